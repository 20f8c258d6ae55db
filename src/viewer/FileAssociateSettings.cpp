#include "viewer/FileAssociateSettings.h"

#include <algorithm>

#include "platform/System.h"
#include "viewer/ProgramTraits.h"

namespace ecr {
namespace {

constexpr std::string_view kSection = kDialogSettingsSection;

std::string AssociatedFiles::*MemberOf(FileField field) {
    switch (field) {
        case FileField::Report:
            return &AssociatedFiles::reportFile;
        case FileField::TimePeriod:
            return &AssociatedFiles::timePeriodFile;
        case FileField::Group:
            return &AssociatedFiles::groupFile;
        case FileField::Descriptor:
            return &AssociatedFiles::descriptorFile;
        case FileField::FileTable:
            break;
    }
    return &AssociatedFiles::fileTable;
}

std::string FileNameOf(const std::string& path) {
    return path.substr(FolderPartLength(path));
}

// The path of `field`; the report file brings its name along.
void SetPath(AssociatedFiles& files, FileField field, std::string path) {
    if (field == FileField::Report) {
        files.reportName = FileNameOf(path);
    }
    files.*MemberOf(field) = std::move(path);
}

}  // namespace

std::span<const FileFieldControls> FileFieldsOf(Program program) {
    return TraitsOf(program).fileFields;
}

FileAssociateSettings::FileAssociateSettings(Program program, const IniProfile& profile)
    : program_(program), profilePath_(profile.Path()) {
    for (const ProfileKey& key : TraitsOf(program_).profileKeys) {
        remembered_.*key.member = profile.GetString(kSection, key.key, "");
    }
    edited_ = remembered_;
}

bool FileAssociateSettings::HasField(FileField field) const {
    const std::span<const FileFieldControls> fields = FileFieldsOf(program_);
    return std::any_of(fields.begin(), fields.end(),
                       [field](const FileFieldControls& row) { return row.field == field; });
}

void FileAssociateSettings::SetForThisRun(FileField field, std::string path) {
    if (!HasField(field)) {
        return;
    }
    SetPath(edited_, field, path);
    SetPath(remembered_, field, std::move(path));
}

void FileAssociateSettings::Browsed(FileField field, std::string fullPath) {
    if (!HasField(field)) {
        return;
    }
    SetPath(edited_, field, std::move(fullPath));
}

void FileAssociateSettings::Propose(const AssociatedFiles& found, bool emptyOnly) {
    for (const FileFieldControls& row : FileFieldsOf(program_)) {
        std::string AssociatedFiles::*member = MemberOf(row.field);
        if (!emptyOnly || (edited_.*member).empty()) {
            SetPath(edited_, row.field, found.*member);
        }
    }
}

bool FileAssociateSettings::Confirm() {
    remembered_ = edited_;
    IniProfile profile(profilePath_);
    bool written = true;
    for (const ProfileKey& key : TraitsOf(program_).profileKeys) {
        written = profile.SetString(kSection, key.key, remembered_.*key.member) && written;
    }
    return profile.Save() && written;
}

}  // namespace ecr
