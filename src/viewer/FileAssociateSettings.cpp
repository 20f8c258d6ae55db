#include "viewer/FileAssociateSettings.h"

#include <algorithm>

#include "platform/System.h"
#include "viewer/ControlIds.h"

namespace ecr {
namespace {

constexpr std::string_view kSection = kDialogSettingsSection;

constexpr std::string_view kFileTableFilter = "File Table|file_tab.pgm; filetab.dat|All file|*.*||";

using HourgridIds = HourgridFileAssociateIds;
using ShelfcountIds = ShelfcountFileAssociateIds;

constexpr FileFieldControls kHourgridFields[] = {
    {FileField::Report, HourgridIds::kReportEdit, HourgridIds::kReportBrowse,
     "Group by Time Period Report|gr_tm*.re?; gr_tm*.frt|All Report(*.re?, *.frt)|*.re?; "
     "*.frt|All file|*.*||"},
    {FileField::TimePeriod, HourgridIds::kTimePeriodEdit, HourgridIds::kTimePeriodBrowse,
     "Time Period PGM File|time_per.pgm|All file|*.*||"},
    {FileField::Group, HourgridIds::kGroupEdit, HourgridIds::kGroupBrowse,
     "GROUP PGM(group.pgm)|group.pgm|All PGM(*.pgm)|*.pgm|All file|*.*||"},
    {FileField::FileTable, HourgridIds::kFileTableEdit, HourgridIds::kFileTableBrowse,
     kFileTableFilter},
};

constexpr FileFieldControls kShelfcountFields[] = {
    {FileField::Report, ShelfcountIds::kReportEdit, ShelfcountIds::kReportBrowse,
     "Group Report(stock*.re?, stock*.frt)|stock*.re?; stock*.frt|All Report(*.re?, *.frt)|*.re?; "
     "*.frt|All file|*.*||"},
    {FileField::Descriptor, ShelfcountIds::kDescriptorEdit, ShelfcountIds::kDescriptorBrowse,
     "PLU PGM(plu.pgm)|plu.pgm|All PGM(*.pgm)|*.pgm|All file|*.*||"},
    {FileField::FileTable, ShelfcountIds::kFileTableEdit, ShelfcountIds::kFileTableBrowse,
     kFileTableFilter},
};

struct ProfileKey {
    std::string_view key;
    std::string AssociatedFiles::*member;
};

// The program's keys in the order OK writes them.
constexpr ProfileKey kHourgridKeys[] = {
    {"REPORT", &AssociatedFiles::reportFile},      {"PGM", &AssociatedFiles::timePeriodFile},
    {"FILE TABLE", &AssociatedFiles::fileTable},   {"GROUP", &AssociatedFiles::groupFile},
    {"REPORT NAME", &AssociatedFiles::reportName},
};
constexpr ProfileKey kShelfcountKeys[] = {
    {"REPORT", &AssociatedFiles::reportFile},
    {"DESCRIPTOR", &AssociatedFiles::descriptorFile},
    {"FILE TABLE", &AssociatedFiles::fileTable},
    {"REPORT NAME", &AssociatedFiles::reportName},
};

std::span<const ProfileKey> KeysOf(Program program) {
    switch (program) {
        case Program::Hourgrid:
            return kHourgridKeys;
        case Program::Shelfcount:
            return kShelfcountKeys;
        case Program::Tapescope:
        case Program::Keytrail:
            break;
    }
    return {};
}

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
    switch (program) {
        case Program::Hourgrid:
            return kHourgridFields;
        case Program::Shelfcount:
            return kShelfcountFields;
        case Program::Tapescope:
        case Program::Keytrail:
            break;
    }
    return {};
}

FileAssociateSettings::FileAssociateSettings(Program program, const IniProfile& profile)
    : program_(program), profilePath_(profile.Path()) {
    for (const ProfileKey& key : KeysOf(program_)) {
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
    for (const ProfileKey& key : KeysOf(program_)) {
        written = profile.SetString(kSection, key.key, remembered_.*key.member) && written;
    }
    return profile.Save() && written;
}

}  // namespace ecr
