#pragma once
// A finished report as a fuzz input, for the targets of what leaves the program (text, lines,
// PDF pages): a byte naming the program (Tapescope and Keytrail have two columns, a number and a
// text), the language byte, a byte of choices for the target, the caption as a piece, then the
// rows until the input ends, each one piece a column. The seed maker writes the reports of the
// sample in the same form.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "core/Program.h"
#include "core/Progress.h"
#include "core/Report.h"
#include "core/ReportLines.h"
#include "output/LineStore.h"

namespace ecr::fuzz {

struct ReportInput {
    Program program;
    int languageIndex;
    std::uint8_t choices;
    LineStore lines;
};

// The program's name on ecrreport's command line.
inline std::string CommandName(Program program) {
    std::string name(ProgramName(program));
    name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return name;
}

inline int ColumnsOf(Program program) {
    return program == Program::Tapescope || program == Program::Keytrail ? 2 : 1;
}

inline ReportInput TakeReport(FuzzInput& input, std::size_t mostRows) {
    const auto program = static_cast<Program>(input.Byte() % 4);
    const int languageIndex = input.Byte() % 12;
    const std::uint8_t choices = input.Byte();
    ReportInput report{program, languageIndex, choices, LineStore(ColumnsOf(program))};
    report.lines.SetCaption(input.PieceText());
    while (!input.Empty() && report.lines.Count() < mostRows) {
        if (report.lines.Columns() == 2) {
            const std::string number = input.PieceText();
            report.lines.AppendRow(number, input.PieceText());
        } else {
            report.lines.AppendLine(input.PieceText());
        }
    }
    return report;
}

// The input's report as ecrreport hands it to its outputs: its build gives the input's caption
// and rows; it has no workbook, and its caption stands over the printed pages.
class BuiltReport final : public Report {
  public:
    explicit BuiltReport(const LineStore& rows) : rows_(rows) {}

    bool Build(ReportLines& lines, UserMessages&, const Progress&) override {
        lines.Clear();
        lines.SetCaption(rows_.Caption());
        for (std::size_t row = 0; row < rows_.Count(); ++row) {
            if (rows_.Columns() == 2) {
                lines.AppendRow(rows_.Text(row, 0), rows_.Text(row, 1));
            } else {
                lines.AppendLine(rows_.Text(row, 0));
            }
        }
        return true;
    }
    bool FillSheet(Sheet&, UserMessages&, const Progress&) override { return false; }
    bool FillDataRows(DataRows&, UserMessages&, const Progress&) override { return false; }
    std::span<const DataColumn> DataColumns() const override { return {}; }
    std::string Caption() const override { return rows_.Caption(); }
    std::string PrintHeader() const override { return rows_.Caption(); }
    ReportFilters Filters() const override { return {}; }
    std::string WorkbookName() const override { return "report"; }

  private:
    const LineStore& rows_;
};

// The writing side, for the seeds.
inline std::vector<std::uint8_t> ReportSeed(Program program, int languageIndex,
                                            std::uint8_t choices, const LineStore& lines) {
    std::vector<std::uint8_t> seed{static_cast<std::uint8_t>(program),
                                   static_cast<std::uint8_t>(languageIndex), choices};
    AppendPiece(seed, lines.Caption());
    for (std::size_t row = 0; row < lines.Count(); ++row) {
        for (int column = 0; column < lines.Columns(); ++column) {
            AppendPiece(seed, lines.Text(row, column));
        }
    }
    return seed;
}

}  // namespace ecr::fuzz
