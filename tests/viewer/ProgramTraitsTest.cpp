// Each row of the program table holds together: the files its file-association dialog edits are
// the ones its profile keeps, and its descriptor switch goes with a descriptor file.
#include "viewer/ProgramTraits.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/TempFolder.h"

namespace ecr {
namespace {

TEST(ProgramTraits, EveryProgramHasOneRowWithItsOwnName) {
    std::set<std::string_view> names;
    for (const ProgramTraits& traits : AllPrograms()) {
        EXPECT_EQ(&TraitsOf(traits.program), &traits);
        EXPECT_TRUE(names.insert(ProgramName(traits.program)).second)
            << ProgramName(traits.program);
        EXPECT_FALSE(traits.reportTitle(0).empty());
    }
}

// What OK writes, a new start reads back: every path of the dialog, the report's name with it.
TEST(ProgramTraits, EachFileOfTheDialogOutlivesTheRunInTheProfile) {
    for (const ProgramTraits& traits : AllPrograms()) {
        SCOPED_TRACE(std::string(ProgramName(traits.program)));
        const test::TempFolder folder;
        const IniProfile profile((folder.Path() / "program.INI").string());
        FileAssociateSettings files(traits.program, profile);
        bool hasReport = false;
        bool hasDescriptor = false;
        for (const FileFieldControls& row : traits.fileFields) {
            files.Browsed(row.field, "/srv/register/file" + std::to_string(row.editId));
            hasReport = hasReport || row.field == FileField::Report;
            hasDescriptor = hasDescriptor || row.field == FileField::Descriptor;
        }
        EXPECT_EQ(hasReport, traits.AssociatesFiles());
        EXPECT_EQ(hasDescriptor, traits.namesDescriptors);
        EXPECT_EQ(traits.profileKeys.empty(), !traits.AssociatesFiles());
        ASSERT_TRUE(files.Confirm());
        const FileAssociateSettings again(traits.program, IniProfile(profile.Path()));
        EXPECT_EQ(again.Remembered(), files.Edited());
    }
}

}  // namespace
}  // namespace ecr
