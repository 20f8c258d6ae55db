// The register file list "1000.dat": its entries, the PLU record size of Shelfcount and the
// record sizes of Keytrail. Where its numbers are short enough for the C library to read them
// without overflow, the entries must be those that fgets into 100 bytes and sscanf "%d %d %d"
// find: the list's reading rules are those of that loop, piece by piece.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "FuzzFolder.h"
#include "FuzzLayouts.h"
#include "keylog/RecordSizes.h"
#include "register/RegisterFileList.h"
#include "stock/StockReport.h"

namespace {

using namespace ecr;
using fuzz::Require;

bool SameEntry(const FileListEntry& a, const FileListEntry& b) {
    return a.fileNumber == b.fileNumber && a.recordSize == b.recordSize && a.third == b.third;
}

// False when a run of more than nine digits could overflow "%d".
bool ShortNumbersOnly(std::span<const std::uint8_t> bytes) {
    int run = 0;
    for (const std::uint8_t byte : bytes) {
        run = std::isdigit(byte) != 0 ? run + 1 : 0;
        if (run > 9) {
            return false;
        }
    }
    return true;
}

std::vector<FileListEntry> EntriesAsTheCLibraryReadsThem(const std::string& path) {
    std::vector<FileListEntry> entries;
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) {
        return entries;
    }
    char line[100];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        if (line[0] == '#' || line[0] == '\r' || line[0] == '\n') {
            continue;
        }
        FileListEntry entry;
        if (std::sscanf(line, "%d %d %d", &entry.fileNumber, &entry.recordSize, &entry.third) ==
            3) {
            entries.push_back(entry);
        }
    }
    std::fclose(file);
    return entries;
}

std::optional<int> FirstSizeIn(const std::vector<FileListEntry>& entries, int fileNumber) {
    for (const FileListEntry& entry : entries) {
        if (entry.fileNumber == fileNumber) {
            return entry.recordSize;
        }
    }
    return std::nullopt;
}

// Keytrail's sizes: later entries for 2, 18 and 19 replace earlier ones until the first 83.
keylog::RecordSizes KeytrailSizesIn(const std::vector<FileListEntry>& entries) {
    keylog::RecordSizes sizes;
    for (const FileListEntry& entry : entries) {
        switch (entry.fileNumber) {
            case 2:
                sizes.funcKeyRecordSize = entry.recordSize;
                break;
            case 18:
                sizes.nluRecordSize = entry.recordSize;
                break;
            case 19:
                sizes.rkbdNluRecordSize = entry.recordSize;
                break;
            case kPluProgramFileNumber:
                sizes.pluRecordSize = entry.recordSize;
                return sizes;
            default:
                break;
        }
    }
    return sizes;
}

bool SameSizes(const keylog::RecordSizes& a, const keylog::RecordSizes& b) {
    return a.funcKeyRecordSize == b.funcKeyRecordSize && a.nluRecordSize == b.nluRecordSize &&
           a.rkbdNluRecordSize == b.rkbdNluRecordSize && a.pluRecordSize == b.pluRecordSize;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    fuzz::FolderInput folder = fuzz::WriteFolder(input, fuzz::kFileListLayout);
    const int wanted = folder.options.Signed16();
    const std::string path = fuzz::FolderPath(kRegisterFileListName);

    std::vector<FileListEntry> entries;
    const bool opened = ScanRegisterFileList(path, [&entries](const FileListEntry& entry) {
        entries.push_back(entry);
        return true;
    });
    Require(opened == !folder.Absent(0), "the list opens unlike the folder");
    Require(FirstRecordSize(path, wanted) == FirstSizeIn(entries, wanted),
            "a first record size that is not the first entry's");

    stock::StockReportState state;
    const bool found = stock::ReadPluRecordSize(path, state);
    Require(found == FirstSizeIn(entries, kPluProgramFileNumber).has_value(),
            "a PLU record size unlike the entries");

    keylog::RecordSizes sizes;
    {
        const fuzz::InPrivateFolder here;
        sizes = keylog::ReadRecordSizes();
    }
    Require(SameSizes(sizes, KeytrailSizesIn(entries)), "record sizes unlike the entries");

    if (!folder.Absent(0) && ShortNumbersOnly(folder.files[0])) {
        const std::vector<FileListEntry> expected = EntriesAsTheCLibraryReadsThem(path);
        Require(entries.size() == expected.size() &&
                    std::equal(entries.begin(), entries.end(), expected.begin(), SameEntry),
                "entries other than fgets and sscanf read");
    }
    return 0;
}
