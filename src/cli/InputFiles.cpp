#include "cli/InputFiles.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/RegisterFile.h"
#include "platform/Utf8Path.h"
#include "register/ReportHeader.h"

namespace ecr::cli {
namespace {

// "gr_tm*.re?" or "gr_tm*.frt"
std::string PatternList(const std::vector<std::string>& patterns) {
    std::string list;
    for (const std::string& pattern : patterns) {
        list += (list.empty() ? "\"" : " or \"") + pattern + "\"";
    }
    return list;
}

std::string CurrentFolder() {
    // The error code keeps a failing lookup from throwing: the messages that use this then say "."
    // instead.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::string(".") : folder.string();
}

// `folder` taken from the current folder, without a "." or ".." in it.
std::string AbsoluteFolder(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(PathFromUtf8(folder), error);
    return error ? folder : Utf8FromPath(path.lexically_normal());
}

struct FileOption {
    // A pointer to member, so that one loop can go through the options that name files.
    std::optional<std::string> CliOptions::*file;
    const char* option;
};

constexpr FileOption kFileOptions[] = {
    {&CliOptions::report, "--report"},
    {&CliOptions::fileTable, "--file-table"},
    {&CliOptions::timePeriods, "--time-periods"},
    {&CliOptions::groups, "--groups"},
    {&CliOptions::descriptorFile, "--descriptor-file"},
    {&CliOptions::journal, "--journal"},
};

}  // namespace

FoundReport FindReport(const std::optional<std::string>& given, const ReportKind& kind) {
    if (given) {
        // Taken without a look at the disk, even if the name fits none of the patterns.
        return {*given, 0};
    }
    const std::vector<std::string> found = FindRegisterFiles("", kind.patterns);
    if (found.size() == 1) {
        return {found.front(), 0};
    }
    const std::string patterns = PatternList(kind.patterns);
    if (found.empty()) {
        std::fprintf(stderr, "ecrreport: no %s in %s: nothing matches %s\n", kind.what,
                     CurrentFolder().c_str(), patterns.c_str());
        return {std::string(), 1};
    }
    std::string names;
    for (const std::string& name : found) {
        names += (names.empty() ? "" : ", ") + name;
    }
    std::fprintf(stderr, "ecrreport: %zu files in %s match %s (%s): choose the %s with %s\n",
                 found.size(), CurrentFolder().c_str(), patterns.c_str(), names.c_str(), kind.what,
                 kind.option);
    return {std::string(), 2};
}

std::string FileOrDefault(const std::optional<std::string>& given,
                          std::span<const char* const> names) {
    if (given) {
        return *given;
    }
    // `names` must not be empty: front() is evaluated even when a present name is found.
    return FirstPresentName("", names).value_or(names.front());
}

RunInputs InputsOfRun(const CliOptions& options, const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    RunInputs inputs;
    for (const std::string& folder : folders.empty() ? std::vector<std::string>{"."} : folders) {
        inputs.folders.push_back(AbsoluteFolder(folder));
    }
    const std::vector<std::string> registerFolders = inputs.folders;
    for (const FileOption& given : kFileOptions) {
        const std::optional<std::string>& file = options.*given.file;
        if (!file) {
            continue;
        }
        for (const std::string& folder : registerFolders) {
            const fs::path path = (PathFromUtf8(folder) / PathFromUtf8(*file)).lexically_normal();
            inputs.files.push_back(Utf8FromPath(path));
            if (given.file == &CliOptions::report) {
                inputs.files.push_back(HeaderFilePath(inputs.files.back()));
                inputs.folders.push_back(Utf8FromPath(path.parent_path()));
            }
        }
    }
    return inputs;
}

bool GivenFilesOpen(const CliOptions& options, const StderrMessages& messages) {
    // The loop goes on after a failure, so one run names each file that cannot be opened.
    bool allOpen = true;
    for (const FileOption& given : kFileOptions) {
        const std::optional<std::string>& file = options.*given.file;
        if (!file || RegisterFile::Open(*file)) {
            continue;
        }
        allOpen = false;
        // A file already named in a message is not reported twice, but it still makes the result
        // false.
        if (!messages.Named(*file)) {
            std::fprintf(stderr, "ecrreport: cannot open %s %s\n", given.option, file->c_str());
        }
    }
    return allOpen;
}

}  // namespace ecr::cli
