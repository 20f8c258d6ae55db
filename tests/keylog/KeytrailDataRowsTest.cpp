#include "keylog/KeytrailDataRows.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "KeylogFolder.h"

namespace ecr::keylog {
namespace {

// The "file" and "text" fields of every row, as "file|text".
class FileAndText final : public DataRows {
  public:
    void AppendRow(std::span<const std::string_view> fields) override {
        rows.push_back(std::string(fields[0]) + "|" + std::string(fields[3]));
    }

    std::vector<std::string> rows;
};

// Every row names the file the entries were read from: "keytrail.pgm" where there is one, else
// "keytrail_.rep".
TEST(KeytrailDataRows, FileFieldNamesTheTrailRead) {
    test::KeylogFolder folder;
    folder.Write("keytrail_.rep", test::Words({9989}));
    FileAndText onlyRep;
    EXPECT_TRUE(FillKeytrailDataRows({}, 0, onlyRep));
    EXPECT_EQ(onlyRep.rows, (std::vector<std::string>{"keytrail_.rep|POWER FAIL"}));

    folder.Write("keytrail.pgm", test::Words({9991, 9992}));
    FileAndText both;
    EXPECT_TRUE(FillKeytrailDataRows({}, 0, both));
    EXPECT_EQ(both.rows,
              (std::vector<std::string>{"keytrail.pgm|REP MODE", "keytrail.pgm|PGM MODE"}));
}

}  // namespace
}  // namespace ecr::keylog
