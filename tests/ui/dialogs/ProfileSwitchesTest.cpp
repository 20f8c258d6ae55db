// A switch of the profile means one thing: the settings dialog ticks its box exactly when the
// report acts on it, whatever value the profile holds.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <functional>
#include <optional>
#include <string>

#include "UiTestSupport.h"
#include "output/LineStore.h"
#include "stock/StockLayoutCases.h"
#include "stock/StockReport.h"
#include "stock/StockSheet.h"
#include "support/RecordedMessages.h"
#include "support/RecordingSheet.h"
#include "support/TempFolder.h"
#include "ui/dialogs/SettingsDialog.h"
#include "viewer/DisplaySettings.h"
#include "viewer/FileAssociateSettings.h"
#include "viewer/SettingsForReport.h"

namespace ecr::test {
namespace {

// The report files of the cases: a count and a zero count in 13-byte records, and a file that
// both layouts read, whose first shown count is 1.00 in 13-byte records and 2.00 in 33-byte ones.
class SwitchReports {
  public:
    SwitchReports()
        : zeroCount_(folder_.Write("STOCK001.REP", Join({StockRecord(1, {0x00, 0x00, 0x01, 0x00}),
                                                         StockRecord(2, {0, 0, 0, 0})}))),
          alike_(folder_.Write("STOCK002.REP", TwoLayoutsAlike())) {}

    // The screen leaves out the zero count.
    bool SkipsZeroOnScreen(ReportSettings settings) const {
        settings.reportFile = zeroCount_;
        return Lines(settings).size() == 3;
    }
    // The workbook leaves out the zero count.
    bool SkipsZeroInWorkbook(ReportSettings settings) const {
        settings.reportFile = zeroCount_;
        RecordingSheet sheet;
        RecordedMessages messages;
        stock::StockReportState state;
        EXPECT_TRUE(stock::ExportStockSheet(settings, state, sheet, messages));
        return sheet.cells.count({6, 1}) == 0;
    }
    // The file both layouts read is read in 33-byte records.
    bool ReadsDescriptors(ReportSettings settings) const {
        settings.reportFile = alike_;
        return Lines(settings).back() == StockLineText("1", "", "2.00");
    }

  private:
    static std::vector<std::string> Lines(const ReportSettings& settings) {
        LineStore lines;
        RecordedMessages messages;
        stock::StockReportState state;
        EXPECT_TRUE(stock::RebuildStockReport(settings, state, lines, messages));
        std::vector<std::string> texts;
        for (std::size_t row = 0; row < lines.Count(); ++row) {
            texts.emplace_back(lines.Text(row));
        }
        return texts;
    }

    TempFolder folder_;
    std::string zeroCount_;
    std::string alike_;
};

TEST(ProfileSwitches, TheDialogTicksWhatTheReportDoes) {
    struct Switch {
        const char* key;
        int box;
        bool (SwitchReports::*on)(ReportSettings) const;
    };
    const Switch switches[] = {
        {"ZEROSKIP1", 1004, &SwitchReports::SkipsZeroOnScreen},
        {"ZEROSKIP2", 1005, &SwitchReports::SkipsZeroInWorkbook},
        {"HASDESCRIPTOR", 1006, &SwitchReports::ReadsDescriptors},
    };
    struct Value {
        std::optional<std::string> text;  // nothing: the key is missing
        bool on;
    };
    const Value values[] = {
        {"0", false},   {"1", true}, {"2", false},         {"-1", false},
        {"abc", false}, {"", true},  {std::nullopt, true},
    };
    WindowEnvironment environment;
    const SwitchReports reports;
    const TempFolder profileFolder;
    for (const Switch& s : switches) {
        for (const Value& v : values) {
            SCOPED_TRACE(std::string(s.key) + (v.text ? "=" + *v.text : " missing"));
            const std::string path = profileFolder.Write(
                "Shelfcount.INI",
                "[LAST]\n" + (v.text ? std::string(s.key) + "=" + *v.text + "\n" : std::string()));
            DisplaySettings display(Program::Shelfcount, IniProfile(path));
            ui::SettingsDialog dialog(Program::Shelfcount, display, nullptr);
            dialog.show();
            const auto* box = dialog.findChild<QCheckBox*>(QString::number(s.box));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->isChecked(), v.on) << "the dialog";
            dialog.close();

            const FileAssociateSettings files(Program::Shelfcount, IniProfile(path));
            EXPECT_EQ((reports.*s.on)(SettingsForReport(files, display)), v.on) << "the report";
        }
    }
}

}  // namespace
}  // namespace ecr::test
