// ecrreport on many register folders at once (RunFolderBatch), each folder's outcome set beside
// that of the same folder run alone (RunInFolder, in this process). What must hold:
// - the joined stream ("csv", "jsonl") is the header, then each folder's rows in the order the
//   folders were given, as the folder gives them alone; of a folder that fails alone, all of them
//   or none;
// - with --output-dir each folder's file holds what the folder gives alone; a folder that fails
//   alone leaves that or no file; two folders of one name stop the run with 2 before any runs;
// - the exit status is 0 when every folder gives 0 alone, else 1; a failure says something;
// - an -o onto a register file of a folder of the run is refused (1) and changes nothing;
// - nothing else changes: the register files stay as they were, no file appears beside the
//   outputs, the temporary folder is empty again.
//
// Input: a byte of how (bits 0-1 the program; bit 2 --output-dir, else the joined stream; bits
// 3-4 the format: csv or jsonl for the stream, one of the program's for the folder; bits 5-6
// the jobs less one), a byte of where (bits 0-1: the stream to standard output, to a new file,
// onto the first register file of folder "a" (where "a" has it), to a new file in "a";
// --output-dir a new folder, folder "a" or folder "c"), a byte of the folder count less one
// (bits 0-1), two bytes of the folders given (3 bits each, little-endian: a name of
// kFolderNames), then the register folders "a" and "b", a piece each, and "c" as the rest, each
// a folder of the program's layout (kBatchLayouts) without option bytes.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "FuzzLayouts.h"
#include "cli/Commands.h"
#include "cli/FolderBatch.h"
#include "cli/OutputStream.h"
#include "cli/StreamedDataRows.h"

// Where a sanitizer build sends its reports; absent from other builds.
extern "C" [[gnu::weak]] void __sanitizer_set_report_fd(void* fd);

namespace {

using namespace ecr;
namespace fs = std::filesystem;

constexpr std::array<std::string_view, 4> kPrograms = {"hourgrid", "shelfcount", "tapescope",
                                                       "keytrail"};
// The formats each program writes to --output-dir files that come out alike run after run.
constexpr std::array<std::array<std::string_view, 4>, 4> kFileFormats = {{
    {"lines", "text", "csv", "jsonl"},
    {"lines", "text", "csv", "jsonl"},
    {"lines", "text", "csv", "jsonl"},
    {"lines", "csv", "jsonl", "lines"},
}};

// A folder as given on the command line, and the register folder it names (-1: none).
struct FolderName {
    std::string_view name;
    int folder;
};
constexpr std::array<FolderName, 8> kFolderNames = {{
    {"a", 0},
    {"b", 1},
    {"c", 2},
    {"a/", 0},
    {"./b", 1},
    {"c/.", 2},
    {"missing", -1},
    {"b", 1},
}};
constexpr std::array<std::string_view, 3> kRegisterFolders = {"a", "b", "c"};

// Where the run works: the register folders and the outputs in `batch` (the current folder of
// the run), the temporary folder in `tmp`, the folders run alone write into `alone`.
struct Places {
    std::string batch = fuzz::FolderPath("batch");
    std::string tmp = fuzz::FolderPath("tmp");
    std::string alone = fuzz::FolderPath("alone");

    // `path` under `batch` named from there, as TreeOf names it.
    std::string InBatch(const std::string& path) const {
        return fs::path(path).lexically_relative(batch).string();
    }
};

const Places& Fresh() {
    static const Places places = [] {
        Places made;
        ::setenv("TMPDIR", made.tmp.c_str(), 1);
        // A sanitizer's report keeps to the real standard error while the runs' is captured.
        if (__sanitizer_set_report_fd != nullptr) {
            const std::intptr_t reports = ::dup(STDERR_FILENO);
            __sanitizer_set_report_fd(reinterpret_cast<void*>(reports));
        }
        return made;
    }();
    for (const std::string& folder : {places.batch, places.tmp, places.alone}) {
        std::error_code error;
        fs::remove_all(folder, error);
        fs::create_directories(folder, error);
        fuzz::Require(!error, "cannot make the folders of the run");
    }
    return places;
}

// A standard stream into a file while it lives.
class Captured {
  public:
    Captured(int stream, const std::string& path) : stream_(stream), saved_(::dup(stream)) {
        std::fflush(nullptr);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        fuzz::Require(saved_ >= 0 && fd >= 0 && ::dup2(fd, stream) == stream,
                      "cannot capture a standard stream");
        ::close(fd);
    }
    ~Captured() {
        std::fflush(nullptr);
        ::dup2(saved_, stream_);
        ::close(saved_);
    }
    Captured(const Captured&) = delete;
    Captured& operator=(const Captured&) = delete;

  private:
    int stream_;
    int saved_;
};

// Every file and folder under `root` by its path from there, a file with its bytes.
using Tree = std::map<std::string, std::string>;

Tree TreeOf(const std::string& root) {
    Tree tree;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
         it.increment(error)) {
        const std::string path = it->path().lexically_relative(root).string();
        tree[path] = it->is_directory() ? std::string("<folder>") : fuzz::FileBytes(it->path());
    }
    fuzz::Require(!error, "cannot list the folders of the run");
    return tree;
}

// What a folder gives when run alone: its status and what it writes (standard output for the
// stream, else the -o file; absent when it made none).
struct Alone {
    int status = 0;
    bool wrote = false;
    std::string bytes;
};

Alone RunAlone(const cli::CliOptions& options, const std::string& folder, const Places& places,
               std::size_t index) {
    const std::string stem = places.alone + "/" + std::to_string(index);
    cli::CliOptions alone = options;
    alone.folder = folder;
    alone.folders.clear();
    alone.outputDir.clear();
    alone.dataHeader = !options.outputDir.empty();
    alone.output = options.outputDir.empty() ? std::string() : stem + ".file";
    Alone result;
    {
        const Captured out(STDOUT_FILENO, stem + ".out");
        const Captured err(STDERR_FILENO, stem + ".err");
        const fuzz::InPrivateFolder inBatch(places.batch);
        result.status = cli::RunInFolder(alone);
    }
    const std::string written = alone.output.empty() ? stem + ".out" : alone.output;
    result.wrote = fs::exists(written);
    result.bytes = fuzz::FileBytes(written);
    return result;
}

// Whether `stream` is the rows of the folders from `from` on, in order: every row of a folder
// that gave 0 alone, all or none of one that did not.
bool RowsInOrder(std::string_view stream, const std::vector<Alone>& alone, std::size_t from) {
    if (from == alone.size()) {
        return stream.empty();
    }
    const Alone& folder = alone[from];
    if (stream.starts_with(folder.bytes) &&
        RowsInOrder(stream.substr(folder.bytes.size()), alone, from + 1)) {
        return true;
    }
    return folder.status != 0 && RowsInOrder(stream, alone, from + 1);
}

std::string HeaderOf(const cli::CliOptions& options, const Places& places) {
    const std::string path = places.alone + "/header";
    cli::OutputStream out(path);
    cli::WriteDataHeader(*options.format->data,
                         cli::ToolDataColumns(cli::ProgramDataColumns(options.program)), out);
    fuzz::Require(out.Finish().ok(), "cannot write the header");
    return fuzz::FileBytes(path);
}

// Writes the register folders "a", "b" and "c" of the program from the input.
void WriteRegisterFolders(fuzz::FuzzInput& input, std::size_t program) {
    for (std::size_t i = 0; i < kRegisterFolders.size(); ++i) {
        const bool last = i + 1 == kRegisterFolders.size();
        const std::span<const std::uint8_t> bytes = last ? input.Rest() : input.Piece();
        fuzz::FuzzInput folderInput(bytes.data(), bytes.size());
        const std::string folder = "batch/" + std::string(kRegisterFolders[i]);
        fs::create_directory(fuzz::FolderPath(folder));
        fuzz::WriteFolder(folderInput, fuzz::kBatchLayouts[program], folder);
    }
}

// The batch the first bytes of an input ask for: its options and folders, and whether its -o
// is refused.
struct Batch {
    cli::CliOptions options;
    std::vector<std::string> folders;
    bool refused = false;
};

Batch BatchOf(fuzz::FuzzInput& input, const Places& places) {
    const std::uint8_t how = input.Byte();
    const std::uint8_t where = input.Byte() & 3;
    const std::size_t count = (input.Byte() & 3) + 1u;
    const unsigned chosen = input.Byte() | unsigned{input.Byte()} << 8;
    const std::size_t program = how & 3;

    Batch batch;
    cli::CliOptions& options = batch.options;
    options.program = kPrograms[program];
    options.jobs = (how >> 5 & 3) + 1;
    bool folderAGiven = false;
    for (std::size_t i = 0; i < count; ++i) {
        const FolderName& name = kFolderNames[chosen >> (3 * i) & 7];
        batch.folders.emplace_back(name.name);
        folderAGiven = folderAGiven || name.folder == 0;
    }
    if ((how & 4) != 0) {
        options.format = cli::OutputFormatNamed(kFileFormats[program][how >> 3 & 3]);
        options.outputDir = places.batch + (where < 2 ? "/out" : where == 2 ? "/a" : "/c");
        return batch;
    }
    options.format = cli::OutputFormatNamed((how & 8) != 0 ? "jsonl" : "csv");
    const std::string firstRegisterFile =
        places.batch + "/a/" + std::string(fuzz::kBatchLayouts[program].files[0]);
    const bool ontoRegisterFile = where == 2 && fs::exists(firstRegisterFile);
    batch.refused = ontoRegisterFile && folderAGiven;
    options.output = ontoRegisterFile ? firstRegisterFile
                     : where == 0     ? std::string()
                     : where == 1     ? places.batch + "/joined.csv"
                                      : places.batch + "/a/joined.csv";
    return batch;
}

// Every file of `before` as it was in `after`, and none added, but for `outputs`.
void RequireOnlyOutputsChanged(const Tree& before, const Tree& after,
                               const std::set<std::string>& outputs) {
    for (const auto& [path, bytes] : before) {
        const auto it = after.find(path);
        fuzz::Require(outputs.count(path) != 0 || (it != after.end() && it->second == bytes),
                      "a file of the run changed or gone");
    }
    for (const auto& [path, bytes] : after) {
        fuzz::Require(outputs.count(path) != 0 || before.count(path) != 0,
                      "a file the run should not have made");
    }
}

void RequireFolderFiles(const Batch& batch, const std::vector<Alone>& alone, const Tree& after,
                        const Places& places) {
    for (std::size_t i = 0; i < batch.folders.size(); ++i) {
        const std::string file =
            cli::OutputDirFile(batch.options.outputDir, batch.folders[i], *batch.options.format);
        const auto it = after.find(places.InBatch(file));
        const bool same =
            alone[i].wrote ? it != after.end() && it->second == alone[i].bytes : it == after.end();
        const bool none = alone[i].status != 0 && it == after.end();
        fuzz::Require(same || none, "a folder's file unlike the folder alone");
    }
}

void RequireJoinedStream(const Batch& batch, const std::vector<Alone>& alone, bool allWell,
                         const Places& places) {
    const std::string& output = batch.options.output;
    const std::string stream =
        fuzz::FileBytes(output.empty() ? places.alone + "/batch.out" : output);
    const std::string header = HeaderOf(batch.options, places);
    const bool none = !allWell && !output.empty() && !fs::exists(output);
    fuzz::Require(none || (stream.starts_with(header) &&
                           RowsInOrder(std::string_view(stream).substr(header.size()), alone, 0)),
                  "a joined stream unlike the folders alone");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::span<const std::uint8_t> choices = input.Take(5);
    const Places& places = Fresh();
    WriteRegisterFolders(input, choices.empty() ? 0 : choices[0] & 3);
    fuzz::FuzzInput choiceInput(choices.data(), choices.size());
    const Batch batch = BatchOf(choiceInput, places);
    const cli::CliOptions& options = batch.options;
    const bool toFolder = !options.outputDir.empty();

    std::vector<Alone> alone;
    bool allWell = true;
    std::set<std::string> outputFiles;
    for (std::size_t i = 0; i < batch.folders.size(); ++i) {
        alone.push_back(RunAlone(options, batch.folders[i], places, i));
        allWell = allWell && alone.back().status == 0;
        if (toFolder) {
            outputFiles.insert(
                cli::OutputDirFile(options.outputDir, batch.folders[i], *options.format));
        }
    }
    const bool sameName = outputFiles.size() < batch.folders.size() && toFolder;

    const Tree before = TreeOf(places.batch);
    int status = 0;
    {
        const Captured out(STDOUT_FILENO, places.alone + "/batch.out");
        const Captured err(STDERR_FILENO, places.alone + "/batch.err");
        const fuzz::InPrivateFolder inBatch(places.batch);
        status = cli::RunFolderBatch(options, batch.folders);
    }
    const Tree after = TreeOf(places.batch);
    fuzz::Require(fs::is_empty(places.tmp), "a scratch file left behind");
    const int expected = sameName ? 2 : batch.refused || !allWell ? 1 : 0;
    fuzz::Require(status == expected, "a batch ending in another status");
    fuzz::Require(status == 0 || !fuzz::FileBytes(places.alone + "/batch.err").empty(),
                  "a failed batch that says nothing");

    // What may have changed: the -o file or the --output-dir files, unless refused.
    std::set<std::string> outputs;
    if (batch.refused || sameName) {
        RequireOnlyOutputsChanged(before, after, outputs);
        return 0;
    }
    if (toFolder) {
        outputs.insert(places.InBatch(options.outputDir));
        for (const std::string& file : outputFiles) {
            outputs.insert(places.InBatch(file));
        }
        RequireOnlyOutputsChanged(before, after, outputs);
        RequireFolderFiles(batch, alone, after, places);
        return 0;
    }
    if (!options.output.empty()) {
        outputs.insert(places.InBatch(options.output));
    }
    RequireOnlyOutputsChanged(before, after, outputs);
    RequireJoinedStream(batch, alone, allWell, places);
    return 0;
}
