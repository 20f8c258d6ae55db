#include "viewer/ProgramTraits.h"

#include "core/ReportTables.h"
#include "viewer/ControlIds.h"

namespace ecr {
namespace {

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

std::vector<DescribedControl> AssociatedReportWindowControls() {
    using Ids = AssociatedReportWindowIds;
    return {{Ids::kClose, AccessibleText::CloseWindowDescription},
            {Ids::kFileAssociate, AccessibleText::FileAssociateDescription},
            {Ids::kExportSheet, AccessibleText::SheetExportDescription},
            {Ids::kViewSheet, AccessibleText::SheetViewDescription},
            {Ids::kPrint, AccessibleText::PrintDescription},
            {Ids::kExportText, AccessibleText::TextExportDescription},
            {Ids::kSettings, AccessibleText::SettingsDescription}};
}

std::vector<DescribedControl> JournalWindowControls() {
    using Ids = JournalWindowIds;
    std::vector<DescribedControl> controls = {
        {Ids::kExit, AccessibleText::CloseWindowDescription},
        {Ids::kPrint, AccessibleText::PrintDescription},
        {Ids::kExportText, AccessibleText::TextExportDescription},
        {Ids::kViewSheet, AccessibleText::SheetViewDescription},
        {Ids::kExportSheet, AccessibleText::SheetExportDescription},
        {Ids::kCheckAll, AccessibleText::CheckAllDescription}};
    for (int box = Ids::kFirstTypeBox; box <= Ids::kLastTypeBox; ++box) {
        controls.push_back({box, AccessibleText::TypeBoxDescription});
    }
    return controls;
}

std::vector<DescribedControl> KeytrailWindowControls() {
    return {{KeytrailWindowIds::kExit, AccessibleText::CloseWindowDescription},
            {KeytrailWindowIds::kPrint, AccessibleText::PrintDescription}};
}

const ProgramTraits kPrograms[] = {
    {Program::Hourgrid, &HourgridTitle, &AssociatedReportWindowCaptions,
     &AssociatedReportWindowControls, kHourgridFields, kHourgridKeys, false, false, true},
    {Program::Shelfcount, &ShelfcountTitle, &AssociatedReportWindowCaptions,
     &AssociatedReportWindowControls, kShelfcountFields, kShelfcountKeys, true, false, true},
    {Program::Tapescope,
     &JournalTitle,
     &JournalWindowCaptions,
     &JournalWindowControls,
     {},
     {},
     false,
     true,
     true},
    {Program::Keytrail,
     &KeytrailTitle,
     &KeytrailWindowCaptions,
     &KeytrailWindowControls,
     {},
     {},
     false,
     false,
     false},
};

}  // namespace

std::span<const ProgramTraits> AllPrograms() {
    return kPrograms;
}

const ProgramTraits& TraitsOf(Program program) {
    for (const ProgramTraits& traits : kPrograms) {
        if (traits.program == program) {
            return traits;
        }
    }
    return kPrograms[0];
}

}  // namespace ecr
