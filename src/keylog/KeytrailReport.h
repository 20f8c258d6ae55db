#pragma once
// Keytrail's key and event log as a report: shown and printed, with no export.
#include "core/Report.h"
#include "keylog/RecordSizes.h"

namespace ecr::keylog {

class KeytrailReport final : public Report {
  public:
    // False when neither key-trail file can be opened or read; no row is added then.
    [[nodiscard]] bool Build(ReportLines& lines, UserMessages& messages,
                             const Progress& progress) override;
    // The log has no workbook: always false.
    [[nodiscard]] bool FillSheet(Sheet& sheet, UserMessages& messages,
                                 const Progress& progress) override;
    // The list's rows, as Build reads them.
    [[nodiscard]] bool FillDataRows(DataRows& rows, UserMessages& messages,
                                    const Progress& progress) override;
    std::span<const DataColumn> DataColumns() const override;
    // The window title "KEYTRAIL"; the pages' header is it after two blanks.
    std::string Caption() const override;
    std::string PrintHeader() const override;
    ReportFilters Filters() const override { return {}; }
    std::string WorkbookName() const override { return {}; }

    // What the log is read with: the record sizes "1000.dat" gave at start and the language.
    void SetInputs(const RecordSizes& sizes, int languageIndex) {
        sizes_ = sizes;
        languageIndex_ = languageIndex;
    }
    const RecordSizes& Sizes() const { return sizes_; }

  private:
    RecordSizes sizes_;
    int languageIndex_ = 0;
};

}  // namespace ecr::keylog
