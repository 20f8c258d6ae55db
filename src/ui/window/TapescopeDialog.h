#pragma once
// Tapescope's window: the journal the desktop named or the one chosen at start (its folder
// remembered for the next start), listed with a number per row under a title that names it, and
// the fourteen transaction-type boxes with "CHECK ALL" above them. Every click on a box clears
// the list and starts LoadTimer again, so clicks in quick succession end in one load after the
// last; a click while a load runs stops that load and starts the new one. The record at the top
// of the list when the first of those clicks came stays at the top after the load where the
// boxes still list it.
#include "journal/FilterBoxes.h"
#include "journal/JournalReport.h"
#include "ui/window/ReportDialog.h"

namespace ecr::ui {

class TapescopeDialog final : public ReportDialog {
    Q_OBJECT

  public:
    explicit TapescopeDialog(WindowServices services);

    // The journal under the boxes as they are ticked now.
    Report& CurrentReport() override;
    // The journal chosen at start, the language and the title line of the last load.
    journal::JournalState& JournalState() { return report_.State(); }
    const journal::JournalState& JournalState() const { return report_.State(); }
    // The fifteen boxes as they are ticked now.
    journal::FilterBoxes Boxes() const;

  private:
    bool InitialiseProgram() override;
    std::string LoadedFileName() const override;
    void OpenAnother() override;
    // The open dialog of journals, opening in `folder` (the current one when empty).
    std::optional<std::string> ChooseJournal(const std::string& folder);
    // The journal the list is read from, named in the title.
    void TakeJournal(const std::string& path);
    // Another journal, loaded with the boxes as they are ticked; none while an export runs.
    void ReplaceJournal(const std::string& path);
    std::optional<int> RowToKeepInView() override;
    // The journal as a list over its file.
    void LoadReport() override;
    void ShowBoxes(const journal::FilterBoxes& boxes);
    void OnCheckAll();
    void ReloadJournal();

    journal::JournalReport report_;
    journal::TypeFilter shownTypes_;  // the types of the list shown
};

}  // namespace ecr::ui
