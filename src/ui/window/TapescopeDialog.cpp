#include "ui/window/TapescopeDialog.h"

#include <QCheckBox>
#include <QFile>
#include <filesystem>

#include "journal/JournalRows.h"
#include "platform/Utf8Path.h"
#include "ui/dialogs/FileFilter.h"
#include "ui/window/FileDrop.h"
#include "ui/window/PathText.h"
#include "ui/window/QtText.h"
#include "viewer/ControlIds.h"
#include "viewer/LastFolder.h"

namespace ecr::ui {
TapescopeDialog::TapescopeDialog(WindowServices services)
    : ReportDialog(Program::Tapescope, std::move(services)) {
    OnClickedOutput(JournalWindowIds::kPrint, &OutputHooks::print);
    OnClickedOutput(JournalWindowIds::kExportText, &OutputHooks::exportText);
    OnClickedOutput(JournalWindowIds::kExportSheet, &OutputHooks::exportSheet);
    OnClickedOutput(JournalWindowIds::kViewSheet, &OutputHooks::viewSheet);
    for (const int box : JournalWindowIds::kFilterBoxes) {
        if (box == JournalWindowIds::kCheckAll) {
            OnClicked(box, [this] { OnCheckAll(); });
        } else {
            OnClicked(box, [this] { ReloadJournal(); });
        }
    }
    // A journal dropped onto the window takes the place of the one chosen at start; the drop
    // takes what the open dialog's journal filter lists.
    new FileDrop(*this, FirstFilterPatterns(FromUtf8(report_.Filters().open)),
                 [this](const QString& path) { ReplaceJournal(PathOfText(path)); });
}

bool TapescopeDialog::InitialiseProgram() {
    const CommandLineOptions options = ScanCommandLine();
    JournalState().languageIndex = LanguageIndex();
    // Without "-F" the open dialog starts in the folder of the journal opened last.
    const std::optional<std::string> chosen =
        FileArgument() ? FileArgument()
                       : ChooseJournal(options.folder ? std::string() : LastFolder(ProgramId()));
    if (!chosen) {
        return false;  // Cancel ends the program quietly, as the other programs' start dialogs do
    }
    TakeJournal(*chosen);
    List().SetUpColumns();
    ShowWindowCaptions();
    ShowBoxes(journal::FilterBoxes{});
    StartLoadTimer();
    return true;
}

std::optional<std::string> TapescopeDialog::ChooseJournal(const std::string& folder) {
    return Files().ChooseFileToOpen(this, FromUtf8(report_.Filters().open), folder);
}

void TapescopeDialog::TakeJournal(const std::string& path) {
    JournalState().filePath = path;
    const std::filesystem::path journal = PathFromUtf8(path);
    SetTitleTail(PathText(Utf8FromPath(journal.filename())));
    static_cast<void>(RememberFolder(
        ProgramId(), Utf8FromPath(std::filesystem::absolute(journal).parent_path())));
}

void TapescopeDialog::ReplaceJournal(const std::string& path) {
    const std::string previous = JournalState().filePath;
    TakeJournal(path);
    if (RestartLoad()) {
        JournalState().recordToFind.reset();  // another journal's records
    } else {
        TakeJournal(previous);  // an export of the journal runs
    }
}

void TapescopeDialog::OpenAnother() {
    const std::string folder = Utf8FromPath(PathFromUtf8(JournalState().filePath).parent_path());
    if (const std::optional<std::string> chosen = ChooseJournal(folder)) {
        ReplaceJournal(*chosen);
    }
}

// The journal numbers the boxes in the order of kFilterBoxes.
static_assert(JournalWindowIds::kFilterBoxes.size() == journal::kFilterBoxCount);
static_assert(JournalWindowIds::kFilterBoxes[journal::kCheckAllBox] == JournalWindowIds::kCheckAll);
static_assert(JournalWindowIds::kFilterBoxes[journal::TypeBox(0)] ==
              JournalWindowIds::kFirstTypeBox);

journal::FilterBoxes TapescopeDialog::Boxes() const {
    journal::FilterBoxes boxes;
    for (int number = 0; number < journal::kFilterBoxCount; ++number) {
        const auto* box = ControlAs<QCheckBox>(JournalWindowIds::kFilterBoxes[number]);
        journal::SetBoxTicked(boxes, number, box != nullptr && box->isChecked());
    }
    return boxes;
}

void TapescopeDialog::ShowBoxes(const journal::FilterBoxes& boxes) {
    for (int number = 0; number < journal::kFilterBoxCount; ++number) {
        if (auto* box = ControlAs<QCheckBox>(JournalWindowIds::kFilterBoxes[number])) {
            box->setChecked(journal::IsBoxTicked(boxes, number));
        }
    }
}

void TapescopeDialog::OnCheckAll() {
    journal::FilterBoxes boxes = Boxes();
    journal::OnCheckAll(boxes);
    ShowBoxes(boxes);
    ReloadJournal();
}

void TapescopeDialog::ReloadJournal() {
    // The first click after a load marks the record at the top of its list; the clicks that
    // follow before the next load ends keep that mark.
    const int top = List().TopRow();
    if (!JournalState().recordToFind && top >= 0) {
        JournalState().recordToFind = journal::ListedRecord{shownTypes_, top};
    }
    RestartLoad();
}

void TapescopeDialog::LoadReport() {
    CurrentReport();  // the types ticked now
    const journal::TypeFilter types = Boxes().types;
    const std::shared_ptr<journal::JournalRows> rows =
        journal::JournalRows::Open(JournalState(), MostRows());
    if (!rows) {
        ReportDialog::LoadReport();  // an empty list, as a journal that cannot be opened gives
        return;
    }
    const std::optional<journal::ListedRecord> toFind = JournalState().recordToFind;
    journal::JournalListing listing;
    RunIndexedLoad(
        rows,
        [&](const Progress& progress) {
            listing = rows->Index(types, toFind, progress);
            return rows->Refused();
        },
        [&] {
            JournalState().journalTitleLine = listing.titleLine;
            JournalState().rowFound = listing.rowFound;
        });
}

std::optional<int> TapescopeDialog::RowToKeepInView() {
    shownTypes_ = Boxes().types;
    const std::optional<std::int64_t> found = JournalState().rowFound;
    JournalState().recordToFind.reset();
    JournalState().rowFound.reset();
    if (!found) {
        return std::nullopt;
    }
    return static_cast<int>(*found);
}

std::string TapescopeDialog::LoadedFileName() const {
    return Utf8FromPath(PathFromUtf8(report_.State().filePath).filename());
}

Report& TapescopeDialog::CurrentReport() {
    report_.SetTypes(Boxes().types);
    return report_;
}

}  // namespace ecr::ui
