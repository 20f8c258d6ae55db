// The key-trail list over the file's bytes gives the rows LoadKeytrail gives, in any order they
// are asked for, across the entries of one, two and three words.
#include "keylog/KeytrailRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KeylogFolder.h"
#include "keylog/Keytrail.h"
#include "output/LineStore.h"

namespace ecr::keylog {
namespace {

// Row `i` as "number|text".
std::string RowText(const LineStore& lines, std::size_t i) {
    return std::string(lines.Text(i, 0)) + "|" + std::string(lines.Text(i, 1));
}

std::vector<std::string> RowsOf(const LineStore& lines) {
    std::vector<std::string> rows(lines.Count());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = RowText(lines, i);
    }
    return rows;
}

// Entries of every size in turn, more than three places' worth, and a date cut off at the end.
sample::Bytes MixedTrail() {
    sample::Bytes trail;
    for (int i = 0; i < 300; ++i) {
        switch (i % 4) {
            case 0:  // a key link alone
                sample::AppendLe16(trail, 601 + i % 50);
                break;
            case 1:  // a sign-on and its clerk
                sample::AppendLe16(trail, 9981);
                sample::AppendLe16(trail, i);
                break;
            case 2:  // a date and time
                sample::AppendLe16(trail, 9986);
                sample::AppendLe16(trail, 29015);
                sample::AppendLe16(trail, 615);
                break;
            default:
                sample::AppendLe16(trail, 9988);
        }
    }
    sample::AppendLe16(trail, 9986);
    sample::AppendLe16(trail, 29015);
    return trail;
}

class KeytrailRowsTest : public ::testing::Test {
  protected:
    void SetUp() override { folder.Write("keytrail.pgm", MixedTrail()); }

    std::vector<std::string> Loaded() {
        LineStore lines(2);
        EXPECT_TRUE(LoadKeytrail({}, 0, lines));
        return RowsOf(lines);
    }

    test::KeylogFolder folder;
};

TEST_F(KeytrailRowsTest, GivesTheRowsOfTheLoad) {
    const std::shared_ptr<KeytrailRows> rows = KeytrailRows::Open({}, 0, 1'000'000);
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(rows->Index({}));
    EXPECT_FALSE(rows->Refused());
    const LineStore shown = LineStore::Over(rows);
    EXPECT_EQ(shown.Caption(), "KEYTRAIL");
    const std::vector<std::string> loaded = Loaded();
    ASSERT_EQ(loaded.size(), 300u);
    EXPECT_EQ(RowsOf(shown), loaded);
}

TEST_F(KeytrailRowsTest, RowsAskedForOutOfOrderAreTheSame) {
    const std::shared_ptr<KeytrailRows> rows = KeytrailRows::Open({}, 0, 1'000'000);
    ASSERT_TRUE(rows->Index({}));
    const std::vector<std::string> loaded = Loaded();
    const LineStore shown = LineStore::Over(rows);
    const auto row = [&](std::size_t i) { return RowText(shown, i); };
    for (std::size_t i = loaded.size(); i-- > 0;) {
        ASSERT_EQ(row(i), loaded[i]) << i;
    }
    for (const std::size_t i : {std::size_t{130}, std::size_t{63}, std::size_t{64}, std::size_t{65},
                                std::size_t{299}, std::size_t{0}}) {
        EXPECT_EQ(row(i), loaded[i]) << i;
    }
}

TEST_F(KeytrailRowsTest, KeepsNoMoreRowsThanItMayAndSaysSo) {
    const std::shared_ptr<KeytrailRows> rows = KeytrailRows::Open({}, 0, 129);
    EXPECT_TRUE(rows->Index({}));
    EXPECT_TRUE(rows->Refused());
    const std::vector<std::string> loaded = Loaded();
    EXPECT_EQ(RowsOf(LineStore::Over(rows)),
              std::vector<std::string>(loaded.begin(), loaded.begin() + 129));
}

TEST(KeytrailRows, AFolderWithoutATrailGivesNone) {
    test::KeylogFolder folder;
    EXPECT_EQ(KeytrailRows::Open({}, 0, 10), nullptr);
}

}  // namespace
}  // namespace ecr::keylog
