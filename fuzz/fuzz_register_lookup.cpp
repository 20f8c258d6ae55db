// The lookup of register files in a folder of any names: a name that is not there as given is
// the one plain file whose name matches it without regard to case (ResolveRegisterPath, and the
// register file opened through it), the defaults of ecrreport's file options (FileOrDefault) and
// the files the register's patterns find (FindRegisterFiles). Each result must be what the
// folder's listing gives by the documented rule, and an opened file must be the one found.
//
// Input: a count byte, then as many entries, each a kind byte (0 a file, 1 a folder, 2 a link to
// a file elsewhere, 3 a link to nothing, 4 a pipe) and its name as a piece ("/" and NUL left
// out); then names to look up, one piece each, until the input ends.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "cli/InputFiles.h"
#include "platform/RegisterFile.h"

namespace {

using namespace ecr;

constexpr std::size_t kMostEntries = 16;

// What stat() finds under an entry's name: a link is followed.
enum class Found { PlainFile, Folder, Pipe, Nothing };

struct Entry {
    std::string name;
    Found found;
    std::string bytes;  // of a plain file
};

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        c = LowerAscii(c);
    }
    return text;
}

bool Usable(const std::string& name, const std::vector<Entry>& entries) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (const Entry& entry : entries) {
        if (entry.name == name) {
            return false;
        }
    }
    return true;
}

void Make(const std::string& folder, const Entry& entry, int kind) {
    const std::string path = folder + "/" + entry.name;
    bool made = true;
    switch (kind) {
        case 0: {
            std::ofstream out(path, std::ios::binary);
            out << entry.bytes;
            made = static_cast<bool>(out);
            break;
        }
        case 1:
            made = ::mkdir(path.c_str(), 0755) == 0;
            break;
        case 2:
            made = ::symlink(fuzz::FolderPath("elsewhere").c_str(), path.c_str()) == 0;
            break;
        case 3:
            made = ::symlink(fuzz::FolderPath("nothing here").c_str(), path.c_str()) == 0;
            break;
        default:
            made = ::mkfifo(path.c_str(), 0644) == 0;
            break;
    }
    fuzz::Require(made, "cannot make an entry of the folder");
}

// The rule: the name as given when stat() finds something there (the path if a plain file,
// nothing else), else the one plain file whose name matches it without regard to case.
std::optional<std::string> Resolved(const std::vector<Entry>& entries, const std::string& prefix,
                                    const std::string& name, const Entry** entryFound) {
    if (name.empty() || name == "." || name == "..") {
        return std::nullopt;  // the folder itself, or one above
    }
    for (const Entry& entry : entries) {
        if (entry.name == name && entry.found != Found::Nothing) {
            *entryFound = &entry;
            return entry.found == Found::PlainFile ? std::optional(prefix + name) : std::nullopt;
        }
    }
    const Entry* match = nullptr;
    int matches = 0;
    for (const Entry& entry : entries) {
        if (entry.found == Found::PlainFile && Lower(entry.name) == Lower(name)) {
            match = &entry;
            ++matches;
        }
    }
    if (matches != 1) {
        return std::nullopt;
    }
    *entryFound = match;
    return prefix + match->name;
}

void CheckLookup(const std::vector<Entry>& entries, const std::string& prefix,
                 const std::string& name) {
    const Entry* entry = nullptr;
    const std::optional<std::string> expected = Resolved(entries, prefix, name, &entry);
    fuzz::Require(ResolveRegisterPath(prefix + name) == expected,
                  "a name resolved against the rule");
    std::optional<RegisterFile> file = RegisterFile::Open(prefix + name);
    fuzz::Require(file.has_value() == expected.has_value(),
                  "a register file opened against the rule");
    if (file) {
        std::vector<unsigned char> bytes;
        fuzz::Require(
            file->ReadAll(bytes) && std::string(bytes.begin(), bytes.end()) == entry->bytes,
            "a register file other than the one found");
    }
}

// A shell pattern of "*" and "?" against a name, without regard to case.
bool Matches(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) {
        return name.empty();
    }
    if (pattern.front() == '*') {
        for (std::size_t skipped = 0; skipped <= name.size(); ++skipped) {
            if (Matches(pattern.substr(1), name.substr(skipped))) {
                return true;
            }
        }
        return false;
    }
    return !name.empty() &&
           (pattern.front() == '?' || LowerAscii(pattern.front()) == LowerAscii(name.front())) &&
           Matches(pattern.substr(1), name.substr(1));
}

// The plain files (a link followed) that one of the patterns finds, as paths, sorted.
std::vector<std::string> FoundByPatterns(const std::vector<Entry>& entries,
                                         const std::string& prefix,
                                         const std::vector<std::string>& patterns) {
    std::vector<std::string> found;
    for (const Entry& entry : entries) {
        const bool matches = std::any_of(
            patterns.begin(), patterns.end(),
            [&entry](const std::string& pattern) { return Matches(pattern, entry.name); });
        if (entry.found == Found::PlainFile && matches) {
            found.push_back(prefix + entry.name);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::string folder = fuzz::FolderPath("scan");
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    fuzz::Require(::mkdir(folder.c_str(), 0755) == 0, "cannot make the folder");
    fuzz::PutFile("elsewhere", std::span(reinterpret_cast<const std::uint8_t*>("elsewhere"), 9));

    std::vector<Entry> entries;
    const std::size_t count = input.Byte() % (kMostEntries + 1);
    for (std::size_t i = 0; i < count; ++i) {
        const int kind = input.Byte() % 5;
        const std::string name = fuzz::FileNameFrom(input.PieceText());
        if (!Usable(name, entries)) {
            continue;
        }
        // What stat() finds under each kind of entry.
        constexpr Found kFound[] = {Found::PlainFile, Found::Folder, Found::PlainFile,
                                    Found::Nothing, Found::Pipe};
        Entry entry{name, kFound[kind],
                    kind == 0   ? "entry " + std::to_string(i)
                    : kind == 2 ? "elsewhere"
                                : ""};
        Make(folder, entry, kind);
        entries.push_back(std::move(entry));
    }

    std::vector<std::string> names{"file_tab.pgm", "filetab.dat"};
    while (!input.Empty()) {
        names.push_back(fuzz::FileNameFrom(input.PieceText()));
    }
    for (const std::string& name : names) {
        CheckLookup(entries, folder + "/", name);
    }

    const fuzz::InPrivateFolder here(folder);
    for (const std::string& name : names) {
        CheckLookup(entries, "", name);
    }
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        const Entry* entry = nullptr;
        const std::string& expected = Resolved(entries, "", names[i], &entry)       ? names[i]
                                      : Resolved(entries, "", names[i + 1], &entry) ? names[i + 1]
                                                                                    : names[i];
        const char* const pair[] = {names[i].c_str(), names[i + 1].c_str()};
        fuzz::Require(cli::FileOrDefault(std::nullopt, pair) == expected,
                      "a default file against the rule");
    }
    for (const cli::ReportKind* kind : {&cli::kGroupReport, &cli::kStockReport, &cli::kJournal}) {
        fuzz::Require(
            FindRegisterFiles("", kind->patterns) == FoundByPatterns(entries, "", kind->patterns) &&
                FindRegisterFiles(folder + "/", kind->patterns) ==
                    FoundByPatterns(entries, folder + "/", kind->patterns),
            "reports found against the register's patterns");
    }
    return 0;
}
