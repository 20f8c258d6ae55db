// A journal whose records hold control bytes, as a damaged or crafted file does: ecrreport's
// lines and text show each as one visible character and keep one record a line.
#include <gtest/gtest.h>

#include <string>

#include "ToolRun.h"
#include "journal/JournalBytes.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

class ControlBytes : public ::testing::Test {
  protected:
    ControlBytes() {
        // A screen-clearing escape sequence and a window title ended by BEL; DEL, CR, LF, TAB
        // and two bytes Windows-1252 leaves undefined (0x81, 0x9D), the euro sign (0x80) beside
        // them.
        folder_.Write("ej_0001.rep", test::JournalOf({{"CASH \x1B[2J\x1B]0;x\x07 5.00", 0x01},
                                                      {"A\x7F"
                                                       "B\rC\nD\tE\x81"
                                                       "F\x9DG\x80",
                                                       0x01}}));
    }

    std::string Output(const char* format) const {
        const test::ToolResult run =
            test::RunTool({"tapescope", "-C", folder_.Path().string(), "--format", format});
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.errors, "");
        return run.output;
    }

    test::TempFolder folder_;
};

TEST_F(ControlBytes, LinesShowControlPictures) {
    EXPECT_EQ(Output("lines"),
              "0\tELECTRONIC JOURNAL REPORT\n"
              "1\tCASH \xE2\x90\x9B[2J\xE2\x90\x9B]0;x\xE2\x90\x87 5.00\n"
              "2\tA\xE2\x90\xA1"
              "B\xE2\x90\x8D"
              "C\xE2\x90\x8A"
              "D\xE2\x90\x89"
              "E\xEF\xBF\xBD"
              "F\xEF\xBF\xBDG\xE2\x82\xAC\n");
}

TEST_F(ControlBytes, TextShowsAQuestionMarkForEach) {
    EXPECT_EQ(Output("text"),
              "ELECTRONIC JOURNAL REPORT\r\n"
              "CASH ?[2J?]0;x? 5.00\r\n"
              "A?B?C?D?E?F?G\x80\r\n");
}

}  // namespace
}  // namespace ecr
