#include "core/ReportCaption.h"

#include <gtest/gtest.h>

#include <string>

#include "core/ReportTables.h"
#include "platform/Cp1252.h"
#include "support/ReportFileNames.h"

namespace ecr {
namespace {

TEST(ReportCaption, JoinsTitleAndFileName) {
    EXPECT_EQ(TitleAndFileName(HourgridTitle(0), "GR_TM001.REP"),
              "  GROUP BY TIME PERIOD : GR_TM001.REP");
    EXPECT_EQ(TitleAndFileName(ShelfcountTitle(2), ""), "  PLU VOORRAAD : ");
}

TEST(ReportCaption, HoldsTheFileNamesCodePageForm) {
    for (const test::ReportNameCase& c : test::ReportNameCases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Cp1252ToUtf8(
                      TitleAndFileName(HourgridTitle(0), test::ReportNameWith("GR_TM", c.letter))),
                  "  GROUP BY TIME PERIOD : " + test::ReportNameWith("GR_TM", c.shown));
    }
}

}  // namespace
}  // namespace ecr
