#pragma once
// The register files a report is made from (Hourgrid, Shelfcount): what the file-association
// dialog edits and remembers in section "LAST" of the program's profile. Each path has a
// remembered value, which the reports read, and an edit copy, which the dialog shows and its
// browse buttons change; OK makes the edit copies the remembered values and writes them to the
// profile, Cancel returns the edit copies to the remembered values. Paths are as the file system
// gives them.
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/DialogSettings.h"
#include "core/Program.h"
#include "platform/IniProfile.h"

namespace ecr {

enum class FileField { Report, TimePeriod, Group, Descriptor, FileTable };

// A path row of the dialog: its edit field, its "..." button and the filter of the open-file
// dialog that button shows (in the "text|patterns|...||" form).
struct FileFieldControls {
    FileField field;
    int editId;
    int browseId;
    std::string_view filter;
};

// A key of the program's profile and the path it keeps.
struct ProfileKey {
    std::string_view key;
    std::string AssociatedFiles::*member;
};

// The path rows of the program's dialog, top to bottom; none for Tapescope and Keytrail.
std::span<const FileFieldControls> FileFieldsOf(Program program);

class FileAssociateSettings {
  public:
    // The remembered values from the profile (a missing file or key gives an empty path); the
    // edit copies start equal to them.
    FileAssociateSettings(Program program, const IniProfile& profile);

    int LanguageIndex() const { return languageIndex_; }
    void SetLanguageIndex(int languageIndex) { languageIndex_ = languageIndex; }
    // The working folder from the command line: the browse dialogs open there when it is not
    // empty. Never written to the profile.
    const std::string& Folder() const { return folder_; }
    void SetFolder(std::string folder) { folder_ = std::move(folder); }

    const AssociatedFiles& Remembered() const { return remembered_; }
    const AssociatedFiles& Edited() const { return edited_; }

    // A path given for this run (the command line): remembered value and edit copy, not written.
    void SetForThisRun(FileField field, std::string path);
    // A browse ended with OK: the edit copy of the field.
    // The report file sets its name along with it; a field the program's dialog does not have
    // is left alone.
    void Browsed(FileField field, std::string fullPath);

    // Files found for the dialog, such as a folder's usual ones (an empty path: none found). The
    // edit copy of each of the program's fields takes the found path: with `emptyOnly`, only
    // where the edit copy is empty, otherwise everywhere, empty paths too.
    void Propose(const AssociatedFiles& found, bool emptyOnly);

    // OK: the edit copies become the remembered values and their keys are set, in the program's
    // order, in the profile as it is now, which is then written once. False when a key could
    // not be written (the values are kept for the run).
    bool Confirm();
    // Cancel: the edit copies return to the remembered values; nothing is written.
    void Cancel() { edited_ = remembered_; }

  private:
    bool HasField(FileField field) const;

    Program program_;
    std::string profilePath_;
    int languageIndex_ = 0;
    std::string folder_;
    AssociatedFiles remembered_;
    AssociatedFiles edited_;
};

}  // namespace ecr
