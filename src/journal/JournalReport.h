#pragma once
// Tapescope's electronic journal as a report: the journal chosen at start under the transaction
// types ticked now, its workbook and its files' dialogs ("EJ Report").
#include "core/Report.h"
#include "journal/JournalState.h"
#include "journal/TypeFilter.h"

namespace ecr::journal {

class JournalReport final : public Report {
  public:
    // False, with the list empty and no message, when the journal cannot be opened.
    [[nodiscard]] bool Build(ReportLines& lines, UserMessages& messages,
                             const Progress& progress) override;
    // False after "FILE OPEN ERROR" when the journal cannot be opened.
    [[nodiscard]] bool FillSheet(Sheet& sheet, UserMessages& messages,
                                 const Progress& progress) override;
    // False after "FILE OPEN ERROR" when the journal cannot be opened.
    [[nodiscard]] bool FillDataRows(DataRows& rows, UserMessages& messages,
                                    const Progress& progress) override;
    std::span<const DataColumn> DataColumns() const override;
    // The window title "ELECTRONIC JOURNAL" in the journal's language; the pages' header is it
    // after two blanks.
    std::string Caption() const override;
    std::string PrintHeader() const override;
    ReportFilters Filters() const override;
    std::string WorkbookName() const override;

    // The journal, its language and what the last load left.
    JournalState& State() { return state_; }
    const JournalState& State() const { return state_; }
    // The types the next build and sheet fill list.
    void SetTypes(const TypeFilter& types) { types_ = types; }

  private:
    JournalState state_;
    TypeFilter types_;
};

}  // namespace ecr::journal
