// The folders of the user's own that the windows make (View on Excel's workbooks) and the
// separator a folder is joined with, on each system.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/System.h"
#include "platform/Utf8Path.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

TEST(UniqueFolder, IsANewFolderOfTheUsersOwnNamedByItsPrefix) {
    const test::TempFolder parent;
    const std::string prefix = "Hourgrid-workbooks-";
    const std::optional<std::string> first = MakeUniqueFolder(parent.Utf8Path(), prefix);
    const std::optional<std::string> second = MakeUniqueFolder(parent.File(""), prefix);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    for (const std::string& made : {*first, *second}) {
        SCOPED_TRACE(made);
        EXPECT_EQ(made.rfind(parent.File(prefix), 0), 0u) << "in the parent, named by the prefix";
        EXPECT_EQ(made.size(), parent.File(prefix).size() + 6);
        EXPECT_TRUE(IsOwnFolder(made));
    }
    EXPECT_FALSE(IsOwnFolder(parent.Write("plain", "x")));
    EXPECT_FALSE(IsOwnFolder(parent.File("missing")));
    EXPECT_FALSE(MakeUniqueFolder(parent.File("missing"), prefix)) << "no parent to make it in";
}

TEST(UniqueFolder, AFolderIsJoinedWithTheSystemsSeparator) {
#ifdef _WIN32
    const std::string own = "\\";
#else
    const std::string own = "/";
#endif
    EXPECT_EQ(WithFolderSeparator(""), "") << "the current folder";
    EXPECT_EQ(WithFolderSeparator("sample"), "sample" + own);
    EXPECT_EQ(WithFolderSeparator("sample/"), "sample/");
    EXPECT_EQ(WithFolderSeparator("sample" + own), "sample" + own);
}

TEST(UniqueFolder, AReadOnlyFileIsWritableByNobody) {
    namespace fs = std::filesystem;
    const test::TempFolder folder;
    const std::string path = folder.Write("viewed.xlsx", "workbook");
    ASSERT_TRUE(MakeFileReadOnly(path).ok());
    const fs::perms perms = fs::status(PathFromUtf8(path)).permissions();
    EXPECT_EQ(perms & fs::perms::all &
                  ~(fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read |
                    fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec),
              fs::perms::none);
    EXPECT_FALSE(MakeFileReadOnly(folder.File("missing")).ok());
}

}  // namespace
}  // namespace ecr
