// The name a save dialog offers: the report file's stem with the output's extension.
#include <gtest/gtest.h>

#include "ui/dialogs/SaveFileChooser.h"

namespace ecr::test {
namespace {

TEST(SaveNameTest, TheReportsStemWithTheOutputsExtension) {
    struct Case {
        const char* reportFile;
        const char* suggested;
    };
    const Case cases[] = {
        {"GR_TM001.REP", "GR_TM001.txt"},              // the register's capitals stay
        {"/srv/register/ej_0001.rep", "ej_0001.txt"},  // the folder goes
        {"stock.001.frt", "stock.001.txt"},            // only the last extension goes
        {"keytrail", "keytrail.txt"},                  // a name without one
        {"", ""},                                      // no report file: no name offered
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::SuggestedName(c.reportFile, QStringLiteral("txt")), c.suggested)
            << c.reportFile;
    }
}

}  // namespace
}  // namespace ecr::test
