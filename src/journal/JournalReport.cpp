#include "journal/JournalReport.h"

#include <filesystem>

#include "core/ReportTables.h"
#include "journal/JournalDataRows.h"
#include "journal/JournalLoad.h"
#include "journal/JournalSheet.h"
#include "output/PrintLayout.h"

namespace ecr::journal {

bool JournalReport::Build(ReportLines& lines, UserMessages&, const Progress& progress) {
    const bool loaded = LoadJournal(state_, types_, lines, progress);
    // Set whether or not the load succeeded, so an empty list still has its caption.
    lines.SetCaption(Caption());
    return loaded;
}

bool JournalReport::FillSheet(Sheet& sheet, UserMessages& messages, const Progress& progress) {
    return FillJournalSheet(state_, types_, sheet, messages, progress);
}

bool JournalReport::FillDataRows(DataRows& rows, UserMessages& messages, const Progress& progress) {
    return FillJournalDataRows(state_, types_, rows, messages, progress);
}

std::span<const DataColumn> JournalReport::DataColumns() const {
    return kJournalDataColumns;
}

std::string JournalReport::Caption() const {
    return JournalTitle(state_.languageIndex);
}

std::string JournalReport::PrintHeader() const {
    // The qualifier is needed: the plain name would find this member, which takes no arguments.
    return ecr::PrintHeader(Caption(), "");
}

ReportFilters JournalReport::Filters() const {
    // Each string holds pairs of label and pattern separated by '|', with "||" at the end.
    return {"EJ Report(*.txt)|*.txt|All file|*.*||", "PLU Report(*.xlsx)|*.xlsx|All file|*.*||",
            "EJ Report(ej_*.rep)|ej_*.*|All Report(*.re?, *.frt)|*.re?; *.frt|All file|*.*||"};
}

std::string JournalReport::WorkbookName() const {
    // Drops the folder and the last extension: "ej_1.rep" gives "ej_1".
    return std::filesystem::path(state_.filePath).stem().string();
}

}  // namespace ecr::journal
