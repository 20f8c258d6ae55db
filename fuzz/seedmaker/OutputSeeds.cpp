#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FuzzLines.h"
#include "SheetCalls.h"
#include "grouptime/GroupReport.h"
#include "grouptime/GroupSheet.h"
#include "journal/JournalLoad.h"
#include "journal/JournalSheet.h"
#include "keylog/Keytrail.h"
#include "keylog/RecordSizes.h"
#include "output/LineStore.h"
#include "output/PrintLayout.h"
#include "seedmaker/SeedWriter.h"
#include "seedmaker/Seeds.h"
#include "stock/StockReport.h"
#include "stock/StockSheet.h"

namespace ecr::fuzz {
namespace {

namespace fs = std::filesystem;

// A report of the sample that could not be made.
void Made(bool made, const char* what) {
    // `what` ends the sentence begun in the exception, so callers pass a bare noun such as
    // "journal".
    if (!made) {
        throw std::runtime_error(std::string("cannot make the sample's ") + what);
    }
}

// A register file that cannot be read while a seed is made.
class ThrowingMessages final : public UserMessages {
  public:
    // The exception leaves through the report code that gave the message, so a message ends the
    // seed making even where that code would have gone on.
    void ShowMessage(std::string_view text) override {
        throw std::runtime_error("the sample gives the message " + std::string(text));
    }
};

// The group report's settings on the sample's few periods.
ReportSettings GroupSettings(const fs::path& few) {
    ReportSettings settings;
    settings.fileTable = (few / "file_tab.pgm").string();
    settings.timePeriodFile = (few / "time_per.pgm").string();
    settings.groupFile = (few / "group.pgm").string();
    settings.reportFile = (few / "GR_TM001.REP").string();
    settings.reportName = "GR_TM001.REP";
    return settings;
}

// The stock report's settings on the sample, its PLU names left out.
ReportSettings StockSettings(const fs::path& sample) {
    ReportSettings settings;
    settings.reportFile = (sample / "STOCK001.REP").string();
    settings.reportName = "STOCK001.REP";
    settings.descriptorFile = (sample / "plu.pgm").string();
    settings.hasDescriptor = 0;
    return settings;
}

// The stock report's start: the PLU record size of the sample's "1000.dat".
stock::StockReportState StockStateOf(const fs::path& sample) {
    stock::StockReportState state;
    if (!ReadPluRecordSize((sample / "1000.dat").string(), state)) {
        throw std::runtime_error("no PLU record size in the sample");
    }
    return state;
}

// The calls of the three report fills on the sample (the group report on a few periods), and
// hand-made ones: markup, a text past a cell's length, a cell past the last row.
void WriteWorkbookSeeds(const fs::path& corpus, const fs::path& sample, const fs::path& few) {
    SeedWriter seeds(corpus, "fuzz_workbook");
    ThrowingMessages messages;
    {
        ReportSettings settings = GroupSettings(few);
        settings.zeroSkipExcel = 0;
        LineStore lines;
        grouptime::GroupReportState state;
        Made(grouptime::RebuildReport(settings, lines, messages, state), "group report");
        SheetCallWriter calls;
        grouptime::FillGroupSheet(settings, state, calls, messages);
        seeds.Write(calls.Bytes());
    }
    {
        const ReportSettings settings = StockSettings(sample);
        stock::StockReportState state = StockStateOf(sample);
        LineStore lines;
        Made(stock::RebuildStockReport(settings, state, lines, messages), "stock report");
        SheetCallWriter calls;
        Made(stock::ExportStockSheet(settings, state, calls, messages), "stock workbook");
        seeds.Write(calls.Bytes());
    }
    {
        journal::JournalState state;
        state.filePath = (sample / "ej_0001.rep").string();
        LineStore lines(2);
        Made(journal::LoadJournal(state, journal::TypeFilter{}, lines), "journal");
        SheetCallWriter calls;
        Made(journal::FillJournalSheet(state, journal::TypeFilter{}, calls, messages),
             "journal workbook");
        seeds.Write(calls.Bytes());
    }
    SheetCallWriter markup;
    markup.SetText(1, 1, "<b>A & B</b> \"quoted\" 'single' ]]>");
    markup.SetText(2, 1, "  blanks at both ends  ");
    markup.SetText(3, 2, "TAB\tand LF\nand \x80\x81\xE9\xFF");
    markup.SetText(4, 3, "=SUM(A1:A3)");
    markup.SetNumber(5, 4, -1234.5);
    markup.SetNumberFormat(5, 4, "0.00");
    markup.SetBold(5, 4);
    markup.SetBottomBorder(6, 1, 4, kLineStyleDouble, kBorderWeightThick);
    seeds.Write(markup.Bytes());

    SheetCallWriter longCell;
    longCell.SetText(1, 1, "\x80LONG ");
    sample::Bytes repeated = longCell.Bytes();
    repeated.back() = 130;  // repeated to 33,280 characters
    seeds.Write(repeated);

    SheetCallWriter pastTheEnd;
    pastTheEnd.SetText(1, 1, "DATE");
    pastTheEnd.SetText(kLastRow + 1, 2, "VEGETABLES");
    seeds.Write(pastTheEnd.Bytes());
}

// The four reports of the sample as their windows show them.
struct SampleReports {
    LineStore group;
    LineStore stock;
    LineStore journal{2};
    LineStore keytrail{2};
};

SampleReports ReportsOf(const fs::path& sample, const fs::path& few) {
    SampleReports reports;
    ThrowingMessages messages;
    ReportSettings group = GroupSettings(few);
    group.currencySymbol = "\x80";
    grouptime::GroupReportState groupState;
    Made(grouptime::RebuildReport(group, reports.group, messages, groupState), "group report");

    const ReportSettings stock = StockSettings(sample);
    stock::StockReportState stockState = StockStateOf(sample);
    Made(stock::RebuildStockReport(stock, stockState, reports.stock, messages), "stock report");

    journal::JournalState journalState;
    journalState.filePath = (sample / "ej_0001.rep").string();
    Made(journal::LoadJournal(journalState, journal::TypeFilter{}, reports.journal), "journal");

    const fs::path before = fs::current_path();
    fs::current_path(sample);
    Made(keylog::LoadKeytrail(keylog::ReadRecordSizes(), 0, reports.keytrail), "key trail");
    fs::current_path(before);
    return reports;
}

// The first `rows` rows of `lines`, caption included.
LineStore FirstRows(const LineStore& lines, std::size_t rows) {
    LineStore first(lines.Columns());
    first.SetCaption(lines.Caption());
    for (std::size_t row = 0; row < lines.Count() && row < rows; ++row) {
        // Takes the first and the last column. With two columns these are 0 and 1; with one column
        // both are 0 and the same text is passed twice.
        first.AppendRow(lines.Text(row, 0), lines.Text(row, lines.Columns() - 1));
    }
    return first;
}

void WriteReportSeeds(const fs::path& corpus, const fs::path& sample, const fs::path& few) {
    const SampleReports reports = ReportsOf(sample, few);
    SeedWriter text(corpus, "fuzz_text_output");
    SeedWriter pages(corpus, "fuzz_pdf_pages");
    const std::pair<Program, const LineStore*> all[] = {{Program::Hourgrid, &reports.group},
                                                        {Program::Shelfcount, &reports.stock},
                                                        {Program::Tapescope, &reports.journal},
                                                        {Program::Keytrail, &reports.keytrail}};
    for (const auto& [program, lines] : all) {
        // One row more than two full pages, so a long report runs on to a third page while the
        // seed stays small. A shorter report is taken whole.
        const LineStore some = FirstRows(*lines, 2 * kLinesPerPage + 1);
        // Four programs in two formats make eight text seeds, beside four page seeds.
        for (const std::uint8_t format : {0, 1}) {  // lines, text
            text.Write(ReportSeed(program, 0, format, some));
        }
        pages.Write(ReportSeed(program, 8, 0, some));
    }
}

}  // namespace

void WriteOutputSeeds(const fs::path& corpus, const fs::path& sample, const fs::path& few) {
    WriteWorkbookSeeds(corpus, sample, few);
    WriteReportSeeds(corpus, sample, few);
}

}  // namespace ecr::fuzz
