// The sample register folder's key trail is named entirely through its program files.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "KeylogFolder.h"
#include "keylog/Keytrail.h"
#include "sample/Sample.h"

namespace ecr::keylog {
namespace {

TEST(SampleFolder, EveryKeyIsNamed) {
    test::KeylogFolder folder;
    sample::WriteSample(folder.Path(), {});
    LineStore lines(2);
    ASSERT_TRUE(LoadKeytrail(ReadRecordSizes(), 0, lines));
    ASSERT_EQ(lines.Count(), 400u);

    int plus = 0;
    int unnamedPlus = 0;
    for (std::size_t i = 0; i < lines.Count(); ++i) {
        const std::string_view text = lines.Text(i, 1);
        EXPECT_EQ(text.find("KEY CODE"), std::string_view::npos) << text;
        EXPECT_EQ(text.find("KEY LINK"), std::string_view::npos) << text;
        EXPECT_EQ(text.find("[P] NLU"), std::string_view::npos) << text;
        EXPECT_NE(text, "UNKNOWN");
        plus += text.starts_with("[P] ");
        unnamedPlus += text.starts_with("[P] PLU0000");
    }
    EXPECT_GT(plus, 100);
    // Only the keys that still enter a deleted PLU show its digits.
    EXPECT_LT(unnamedPlus, plus / 10);
}

}  // namespace
}  // namespace ecr::keylog
