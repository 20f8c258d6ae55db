/*
 * Checks reading from register files and finding them by name. The fixture opens a ten-byte file
 * for the tests of single reads, and the other tests write their own files to cover whole reads,
 * names in another case, patterns, and things that are not plain files. Open finds its file
 * without regard to case, as ResolveRegisterPath does, and reports failure by an empty result that
 * must be tested before use.
 */
#include "platform/RegisterFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace ecr {
namespace {

using sample::Bytes;

// Adding any length to this offset overflows, so ReadAt must compare with the size without forming
// offset + length.
constexpr std::int64_t kMaxOffset = std::numeric_limits<std::int64_t>::max();

// Ten bytes 0x10..0x19.
Bytes TenBytes() {
    Bytes bytes;
    for (int i = 0; i < 10; ++i) {
        // Each byte tells its place: the one at offset n is 0x10 + n.
        bytes.push_back(static_cast<std::uint8_t>(0x10 + i));
    }
    return bytes;
}

class RegisterFileReads : public ::testing::Test {
  protected:
    void SetUp() override {
        auto opened = RegisterFile::Open(folder_.Write("REC.DAT", TenBytes()));
        // A fatal failure in SetUp keeps the test body from running, so the tests may use file_
        // without testing it.
        ASSERT_TRUE(opened);
        file_.emplace(std::move(*opened));
    }

    // Declared before file_ and so destroyed after it: the file goes before its folder does.
    test::TempFolder folder_;
    std::optional<RegisterFile> file_;
};

TEST_F(RegisterFileReads, ReadAtStopsAtTheEnd) {
    struct Case {
        std::int64_t offset;
        std::size_t length;
        Bytes want;
    };
    // Five bytes asked at offset 8 give only the last two, 0x18 and 0x19. Offsets at the end, past
    // it or below zero give no bytes.
    const std::vector<Case> cases = {
        {0, 3, {0x10, 0x11, 0x12}}, {8, 5, {0x18, 0x19}},    {10, 4, {}}, {11, 4, {}}, {-1, 4, {}},
        {kMaxOffset, 4, {}},        {kMaxOffset - 1, 4, {}}, {3, 0, {}},
    };
    EXPECT_EQ(file_->Size(), 10);
    for (const auto& c : cases) {
        std::array<std::uint8_t, 8> buffer{};
        // The filler 0xEE is no byte of the file, so any write beyond the n bytes reported shows
        // up in the loop below.
        buffer.fill(0xEE);
        const std::size_t n = file_->ReadAt(c.offset, buffer.data(), c.length);
        EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + n), c.want) << "offset " << c.offset;
        for (std::size_t i = n; i < buffer.size(); ++i) {
            EXPECT_EQ(buffer[i], 0xEE) << "offset " << c.offset << " byte " << i;
        }
    }
}

TEST_F(RegisterFileReads, MovedFileKeepsReading) {
    RegisterFile moved = std::move(*file_);
    std::uint8_t byte = 0;
    EXPECT_EQ(moved.ReadAt(9, &byte, 1), 1U);
    EXPECT_EQ(byte, 0x19);
    // The optional still holds the moved-from object, which must answer as a file without content
    // and with size -1 instead of reading through the handle it gave away.
    EXPECT_EQ(file_->ReadAt(9, &byte, 1), 0U);
    EXPECT_EQ(file_->Size(), -1);
}

TEST(RegisterFile, ReadAllReadsEveryBlock) {
    test::TempFolder folder;
    Bytes big;
    // That is 2621443 bytes; the odd three at the end leave a last block that is only partly
    // filled.
    for (std::size_t i = 0; i < (5U << 19) + 3; ++i) {
        // With i * 7 alone the bytes would repeat every 256; the second term shifts them, so that
        // a block read twice or out of place shows.
        big.push_back(static_cast<std::uint8_t>(i * 7 + i / 251));
    }
    auto file = RegisterFile::Open(folder.Write("big.rep", big));
    ASSERT_TRUE(file);
    // The old content must be replaced, not added to; the empty file further down checks the same
    // with a full vector.
    std::vector<unsigned char> all{1, 2, 3};
    ASSERT_TRUE(file->ReadAll(all));
    EXPECT_TRUE(all == big);

    auto empty = RegisterFile::Open(folder.Write("empty.rep", Bytes{}));
    ASSERT_TRUE(empty);
    ASSERT_TRUE(empty->ReadAll(all));
    EXPECT_TRUE(all.empty());
}

// A file whose claimed size (0) is not its content: everything there is read, nothing more.
TEST(RegisterFile, ReadAllDoesNotTrustTheClaimedSize) {
    auto status = RegisterFile::Open("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->Size(), 0);
    std::vector<unsigned char> all;
    ASSERT_TRUE(status->ReadAll(all));
    const std::string text(all.begin(), all.end());
    // With start 0, rfind can match only at the very beginning of the text.
    EXPECT_EQ(text.rfind("Name:", 0), 0U);
    EXPECT_LT(all.size(), 100000U);
}

TEST(RegisterFile, NamesAreFoundWithoutRegardToCase) {
#ifdef _WIN32
    GTEST_SKIP() << "a Windows folder holds no two names that differ in case alone";
#endif
    test::TempFolder folder;
    const std::string exact = folder.Write("SMODE_OPT.PGM", "A");
    folder.Write("plu.pgm", "B");
    folder.Write("Twice.Dat", "C");
    folder.Write("TWICE.DAT", "D");
    std::filesystem::create_directory(folder.Path() / "GROUP.PGM");
    folder.Write("group.pgm", "E");
    std::filesystem::create_directory(folder.Path() / "sub");
    folder.Write("sub/time_per.pgm", "F");

    struct Case {
        std::string asked;
        std::optional<std::string> found;
    };
    // An exact name decides first: "GROUP.PGM" is a folder, and the file group.pgm beside it is
    // not taken instead. "Group.Pgm" has no exact match, so the search without case runs and finds
    // that file. Two matches, as for "twice.dat", give nothing rather than a guess.
    const std::vector<Case> cases = {
        {exact, exact},
        {folder.File("smode_opt.pgm"), exact},
        {folder.File("PLU.PGM"), folder.File("plu.pgm")},
        {folder.File("twice.dat"), std::nullopt},              // two candidates
        {folder.File("Twice.Dat"), folder.File("Twice.Dat")},  // the exact name wins
        {folder.File("Group.Pgm"), folder.File("group.pgm")},  // a folder is no candidate
        {folder.File("GROUP.PGM"), std::nullopt},              // the name is a folder
        {folder.File("TIME_PER.PGM"), std::nullopt},           // only in the same folder
        {folder.File("SUB/time_per.pgm"), std::nullopt},       // folder names as given
        {folder.File("missing.pgm"), std::nullopt},
        {folder.File("plu.pgm/x"), std::nullopt},
        {folder.File(""), std::nullopt},
        {folder.Path().string() + "/..", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveRegisterPath(c.asked), c.found) << c.asked;
    }

    // The B shows that Open itself found plu.pgm by a name in another case.
    auto file = RegisterFile::Open(folder.File("Plu.Pgm"));
    ASSERT_TRUE(file);
    char byte = 0;
    EXPECT_EQ(file->ReadAt(0, &byte, 1), 1U);
    EXPECT_EQ(byte, 'B');
}

TEST(RegisterFile, FilesAreFoundByTheRegistersPatternsWithoutRegardToCase) {
    test::TempFolder folder;
    for (const char* name :
         {"GR_TM001.REP", "gr_tm002.frt", "Gr_Tm003.Re1", "GR_TM001.inf", "GR_TM001.xlsx",
          "GR_TM001.REP.bak", ".GR_TM001.REP.a1B2c3", "xgr_tm004.rep", "gr_tm.frt", "ej_0001.rep",
          "EJ_0002.REP", "ej_0003.re1", "ej_.rep"}) {
        folder.Write(name, "x");
    }
    std::filesystem::create_directory(folder.Path() / "gr_tm005.rep");
    std::filesystem::create_directory(folder.Path() / "sub");
    folder.Write("sub/GR_TM006.REP", "x");
    const std::string in = folder.Path().string() + "/";

    struct Case {
        std::vector<std::string> patterns;
        std::vector<std::string> found;
    };
    // A pattern must cover the whole name, which rules out "GR_TM001.REP.bak" and "xgr_tm004.rep";
    // * may stand for nothing, as in "gr_tm.frt". The matches of all patterns form one list sorted
    // by bytes: capitals come before small letters, and "." before "0".
    const Case cases[] = {
        {{"gr_tm*.re?", "gr_tm*.frt"},
         {in + "GR_TM001.REP", in + "Gr_Tm003.Re1", in + "gr_tm.frt", in + "gr_tm002.frt"}},
        {{"ej_*.rep"}, {in + "EJ_0002.REP", in + "ej_.rep", in + "ej_0001.rep"}},
        {{"stock*.re?", "stock*.frt"}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.patterns));
        EXPECT_EQ(FindRegisterFiles(in, c.patterns), c.found);
    }
    // A missing folder gives an empty list, even for a pattern that fits any name.
    EXPECT_EQ(FindRegisterFiles(in + "none/", {"*"}), std::vector<std::string>{});
}

TEST(RegisterFile, OnlyPlainFilesOpen) {
#ifdef _WIN32
    GTEST_SKIP() << "a FIFO in a folder and /dev/zero are POSIX's alone";
#else
    test::TempFolder folder;
    const std::string pipe = folder.File("ej_01.rep");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(RegisterFile::Open(pipe));  // and does not wait for a writer
    EXPECT_FALSE(RegisterFile::Open(folder.Path().string()));
    // This device never reaches an end, so reading all of it would not finish.
    EXPECT_FALSE(RegisterFile::Open("/dev/zero"));
    EXPECT_FALSE(RegisterFile::Open(folder.File("none.rep")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("none.rep")));

    const std::string locked = folder.Write("locked.rep", "x");
    // The owner may only read the file, so Open must not ask for the right to write.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    EXPECT_TRUE(RegisterFile::Open(locked));
#endif
}

}  // namespace
}  // namespace ecr
