// Exports that cannot be written: onto a full disk (/dev/full, and a disk that fills in the
// middle of the write), into a folder without write permission, onto an existing read-only
// file. Every writer says so, and leaves no half-written file: an existing file keeps its
// bytes, and no temporary file stays behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "FaultFolder.h"
#include "ProgramReport.h"
#include "ToolRun.h"
#include "grouptime/GroupReport.h"
#include "grouptime/GroupSheet.h"
#include "output/LineStore.h"
#include "output/PrintLayout.h"
#include "output/TextExport.h"
#include "output/pdf/PdfPages.h"
#include "output/xlsx/XlsxSheet.h"
#include "platform/AtomicFile.h"
#include "sample/JournalSample.h"
#include "support/InFolder.h"
#include "support/PdfBytesInMemory.h"
#include "support/RecordedMessages.h"

namespace ecr {
namespace {

namespace fs = std::filesystem;

// CaseName() uses the value as an index into its names, so a new target goes into both lists at
// the same place.
enum class Target { DevFull, DiskFillsUp, FolderWithoutWritePermission, ReadOnlyFile };

// Files the process writes can grow no further than `bytes` while it lives: a disk that is
// full in the middle of a write (the write fails with EFBIG instead of a signal).
class FileSizeLimit {
  public:
    // SIGXFSZ is ignored before the limit is set, since its default action ends the process. The
    // hard limit stays as it was, so the destructor can raise the soft one again without
    // privileges. A child process started meanwhile inherits both the limit and the ignored
    // signal.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would put the saved limit back a second time, perhaps while another limit is in
    // force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    sighandler_t previousHandler_;
};

// An export writes the report's file at `path`: true when it says it did.
struct Export {
    // Becomes part of the test's name, where GoogleTest takes letters, digits and underscores, so
    // it has no spaces or dashes.
    const char* name;
    std::function<bool(const fs::path& registerFolder, const std::string& path)> write;
};

// Hourgrid's report of the sample folder, as the window holds it after a build.
struct BuiltReport {
    LineStore lines;
    ReportSettings settings = test::WindowSettings(Program::Hourgrid);
    grouptime::GroupReportState state;
};

// The ASSERT leaves just this function: on failure the caller goes on with the report as it is,
// and the test is already marked as failed.
void Build(const fs::path& registerFolder, BuiltReport& report) {
    const test::InFolder here(registerFolder);
    test::RecordedMessages messages;
    ASSERT_TRUE(grouptime::RebuildReport(report.settings, report.lines, messages, report.state));
}

bool ToolWrites(const fs::path& registerFolder, const char* format, const std::string& path) {
    const test::ToolResult result =
        test::RunTool({"hourgrid", "-C", registerFolder.string(), "--format", format, "-o", path});
    // The two checks tie status and messages together: status 0 with text on standard error fails,
    // and so does any other status without a message that names ecrreport.
    EXPECT_FALSE(result.status == 0 && !result.errors.empty()) << result.errors;
    EXPECT_TRUE(result.status == 0 || result.errors.find("ecrreport: ") != std::string::npos)
        << result.errors;
    return result.status == 0;
}

const Export kExports[] = {
    {"TextExport",
     [](const fs::path& folder, const std::string& path) {
         BuiltReport report;
         Build(folder, report);
         const Status written = WriteFileAtomically(path, TextExportBytes(report.lines));
         EXPECT_EQ(written.ok(), written.message().empty()) << written.message();
         return written.ok();
     }},
    {"Workbook",
     [](const fs::path& folder, const std::string& path) {
         BuiltReport report;
         Build(folder, report);
         XlsxSheet sheet;
         test::RecordedMessages messages;
         {
             const test::InFolder here(folder);
             grouptime::FillGroupSheet(report.settings, report.state, sheet, messages);
         }
         const Status written = sheet.SaveAs(path);
         EXPECT_EQ(written.ok(), written.message().empty()) << written.message();
         return written.ok();
     }},
    {"Pages",
     [](const fs::path& folder, const std::string& path) {
         BuiltReport report;
         Build(folder, report);
         const Status written = WritePdf(path, report.lines, report.lines.Caption());
         EXPECT_EQ(written.ok(), written.message().empty()) << written.message();
         return written.ok();
     }},
    {"ToolLines", [](const fs::path& folder,
                     const std::string& path) { return ToolWrites(folder, "lines", path); }},
    {"ToolText", [](const fs::path& folder,
                    const std::string& path) { return ToolWrites(folder, "text", path); }},
    {"ToolWorkbook", [](const fs::path& folder,
                        const std::string& path) { return ToolWrites(folder, "xlsx", path); }},
    {"ToolPages", [](const fs::path& folder,
                     const std::string& path) { return ToolWrites(folder, "pdf", path); }},
};

struct ExportCase {
    const Export* exporter;
    Target target;
};

std::string CaseName(const ::testing::TestParamInfo<ExportCase>& info);

// GoogleTest finds this function by its name and prints the case with it in place of its raw
// bytes. The index 0 is a filler, since CaseName() reads just param.
void PrintTo(const ExportCase& c, std::ostream* out) {
    *out << CaseName({c, 0});
}

class ExportFault : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ExportFault, SaysSoAndLeavesNoHalfWrittenFile) {
    const ExportCase& c = GetParam();
    // Root may write whatever the mode says, so the export would not fail there.
    if (c.target == Target::FolderWithoutWritePermission && !test::CanDenyReading()) {
        GTEST_SKIP() << "every folder can be written as root";
    }
    const test::FaultFolder registers;
    test::TempFolder exports;
    const sample::Bytes earlier{'a', 'n', ' ', 'e', 'a', 'r', 'l', 'i', 'e', 'r', '\r', '\n'};
    std::string path = exports.File("report.out");
    switch (c.target) {
        case Target::DevFull:
            path = "/dev/full";
            break;
        case Target::DiskFillsUp:
            exports.Write("report.out", earlier);
            break;
        case Target::FolderWithoutWritePermission:
            // Read and search permission stay, so the folder can still be listed for the
            // snapshots, while making a new file in it is refused.
            fs::permissions(exports.Path(), fs::perms::owner_read | fs::perms::owner_exec);
            break;
        case Target::ReadOnlyFile:
            // The folder stays writable here. Renaming a temporary file over this one needs no
            // write permission on the file itself, so a writer that replaces files that way has to
            // look at the mode first.
            exports.Write("report.out", earlier);
            fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
            break;
    }
    // Taken after the target is prepared, so that a difference can come from the export alone.
    const auto before = test::Snapshot(exports.Path());

    bool written = false;
    // The limit holds for the whole process, so it is scoped to the export and gone before the
    // checks run.
    if (c.target == Target::DiskFillsUp) {
        // Every export of the report is longer than this.
        const FileSizeLimit limit(2048);
        written = c.exporter->write(registers.Path(), path);
    } else {
        written = c.exporter->write(registers.Path(), path);
    }

    EXPECT_FALSE(written);
    EXPECT_TRUE(test::Snapshot(exports.Path()) == before);
    struct stat device {};
    if (c.target == Target::DevFull) {
        // A writer that renames its temporary file over the path could, as root, turn /dev/full
        // into a plain file; it must still be a character device.
        EXPECT_TRUE(::stat("/dev/full", &device) == 0 && S_ISCHR(device.st_mode));
    }
}

// Seven exports by four targets give 28 cases. The loop takes the exports by reference, as the
// address of a copy would dangle after its step.
std::vector<ExportCase> AllCases() {
    std::vector<ExportCase> cases;
    for (const Export& exporter : kExports) {
        for (const Target target : {Target::DevFull, Target::DiskFillsUp,
                                    Target::FolderWithoutWritePermission, Target::ReadOnlyFile}) {
            cases.push_back({&exporter, target});
        }
    }
    return cases;
}

// An example is Workbook_ReadOnlyFile. The names stand in the order of Target.
std::string CaseName(const ::testing::TestParamInfo<ExportCase>& info) {
    static const char* const kTargets[] = {"DevFull", "DiskFillsUp", "FolderWithoutWritePermission",
                                           "ReadOnlyFile"};
    return std::string(info.param.exporter->name) + "_" +
           kTargets[static_cast<int>(info.param.target)];
}

INSTANTIATE_TEST_SUITE_P(EveryExport, ExportFault, ::testing::ValuesIn(AllCases()), CaseName);

// A disk that fills up under the pages: the message names the file given and the system's reason.
TEST(ExportFaultPages, TheMessageNamesTheTargetAndTheReason) {
    const test::FaultFolder registers;
    test::TempFolder exports;
    const std::string path = exports.File("pages.pdf");
    test::ToolResult result;
    {
        const FileSizeLimit limit(2048);
        result = test::RunTool(
            {"hourgrid", "-C", registers.Path().string(), "--format", "pdf", "-o", path});
    }
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors,
              "ecrreport: cannot write " + path + ": " + std::strerror(EFBIG) + "\n");
    EXPECT_FALSE(fs::exists(path));
}

// A disk that fills up under a journal's data rows made on several threads, a few MiB of them:
// the run ends as one thread's does, with its message and no file left.
TEST(ExportFaultDataRows, ADiskThatFillsUnderThreadsSaysSoAsOneThreadDoes) {
    test::TempFolder registers;
    sample::Bytes journal;
    for (int i = 0; i < 200'000; ++i) {
        sample::AppendJournalRecord(journal, "SALE, \"PLU\" " + std::to_string(i), 1 << (i % 3));
    }
    registers.Write("ej_0001.rep", journal);
    test::TempFolder exports;
    for (const char* format : {"csv", "jsonl"}) {
        for (const char* jobs : {"1", "4"}) {
            SCOPED_TRACE(std::string(format) + " -j " + jobs);
            const std::string path = exports.File(std::string("rows.") + format);
            test::ToolResult result;
            {
                const FileSizeLimit limit(1 << 20);
                result = test::RunTool({"tapescope", "-C", registers.Path().string(), "--format",
                                        format, "-j", jobs, "-o", path});
            }
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.errors,
                      "ecrreport: cannot write " + path + ": " + std::strerror(EFBIG) + "\n");
            EXPECT_FALSE(fs::exists(path));
        }
    }
}

// A disk that fills up under the scratch file of the objects' offsets: the pages say why and
// are not whole.
TEST(ExportFaultPages, OffsetsThatCannotBeKeptStopThePages) {
    std::string bytes;
    PdfPages pages(1,
                   [&bytes](std::string_view more) {
                       bytes += more;
                       return Status();
                   },
                   {.offsetsInMemory = 0});
    Status paged;
    {
        const FileSizeLimit limit(4096);
        for (int i = 0; i < 3000 * kLinesPerPage; ++i) {
            pages.AppendLine("LINE");
        }
        paged = pages.Finish("  HEADER");
    }
    EXPECT_EQ(paged.message(),
              std::string("cannot keep the offsets of the PDF's objects in a scratch file: ") +
                  std::strerror(EFBIG));
    EXPECT_EQ(bytes.find("%%EOF"), std::string::npos);
}

// The report on a standard output that is a full disk: the tool says it could not write it.
TEST(ExportFaultStandardOutput, AFullDiskExitsWithOne) {
    const test::FaultFolder registers;
    const std::vector<std::vector<std::string>> outputs = {{"--format", "lines"},
                                                           {"--format", "text"},
                                                           {"--format", "lines", "-o", "-"},
                                                           {"--format", "text", "-o", "-"},
                                                           {"--format", "xlsx", "-o", "-"},
                                                           {"--format", "pdf", "-o", "-"}};
    for (const std::vector<std::string>& output : outputs) {
        SCOPED_TRACE(testing::PrintToString(output));
        std::vector<std::string> arguments{"hourgrid", "-C", registers.Path().string()};
        arguments.insert(arguments.end(), output.begin(), output.end());
        // Opening /dev/full works and writing to it fails with ENOSPC, so with buffered output the
        // error may come as late as the flush.
        const test::ToolResult result = test::RunTool(arguments, "/dev/full");
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.errors.find("cannot write the report to standard output"),
                  std::string::npos)
            << result.errors;
    }
}

}  // namespace
}  // namespace ecr
