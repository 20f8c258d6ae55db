// What "View on Excel" leaves behind: at the program's next start the view folders of its earlier
// runs go, and nothing else in the runtime folder, nor anything a link there leads to.
#include "ui/commands/ViewFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UiTestSupport.h"
#include "support/OutputReaders.h"
#include "support/TempFolder.h"

namespace ecr::test {
namespace {

namespace fs = std::filesystem;

enum class Entry { Folder, FolderWithLinkOut, File, LinkToFolder };

struct LeftCase {
    const char* name;
    Entry entry;
    bool removed;
};

TEST(ViewFolderTest, AStartRemovesOnlyTheViewFoldersOfTheProgramsEarlierRuns) {
    const WindowEnvironment environment;  // a runtime folder of the test's own
    const fs::path runtime = std::getenv("XDG_RUNTIME_DIR");
    const LeftCase cases[] = {
        {"Hourgrid-workbooks-a1B2c3", Entry::Folder, true},
        {"Hourgrid-workbooks-Zz9Yy8", Entry::FolderWithLinkOut, true},
        {"Shelfcount-workbooks-a1B2c3", Entry::Folder, false},
        {"Hourgrid-workbooks-notes", Entry::Folder, false},
        {"Hourgrid-workbooks-a1B2c3d", Entry::Folder, false},
        {"Hourgrid-workbooks-a1B2c.", Entry::Folder, false},
        {"Hourgrid-workbooks-Q1w2E3", Entry::File, false},
        {"Hourgrid-workbooks-L1n2K3", Entry::LinkToFolder, false},
        {"VIEWERSET", Entry::File, false},
    };
    const TempFolder outside;
    const std::string kept = outside.Write("kept.xlsx", "the user's workbook");
    for (const LeftCase& c : cases) {
        const fs::path path = runtime / c.name;
        switch (c.entry) {
            case Entry::Folder:
                fs::create_directory(path);
                std::ofstream(path / "GR_TM001.xlsx") << "workbook";
                fs::permissions(path / "GR_TM001.xlsx", fs::perms::owner_read);
                std::ofstream(path / ".~lock.GR_TM001.xlsx#") << "the spreadsheet program's";
                break;
            case Entry::FolderWithLinkOut:
                fs::create_directory(path);
                fs::create_symlink(kept, path / "kept.xlsx");
                fs::create_directory_symlink(outside.Path(), path / "outside");
                break;
            case Entry::File:
                std::ofstream(path) << "not a folder";
                break;
            case Entry::LinkToFolder:
                fs::create_directory_symlink(outside.Path(), path);
                break;
        }
    }

    ui::RemoveEarlierViewFolders("Hourgrid");
    for (const LeftCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fs::exists(fs::symlink_status(runtime / c.name)), !c.removed);
    }
    EXPECT_EQ(FileNamesIn(outside.Path()), std::vector<std::string>{"kept.xlsx"});
    EXPECT_EQ(FileBytes(kept), "the user's workbook");
}

}  // namespace
}  // namespace ecr::test
