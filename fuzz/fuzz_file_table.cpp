// The register's file table and a report's header file: records of any file number and index,
// with whatever count and length the table claims, read into buffers of the report's sizes;
// then the header lines of both programs that print them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "FuzzFolder.h"
#include "FuzzLayouts.h"
#include "FuzzSinks.h"
#include "grouptime/GroupReport.h"
#include "output/LineStore.h"
#include "register/RegisterRecords.h"
#include "register/ReportHeader.h"
#include "stock/StockReport.h"

namespace {

using namespace ecr;
using fuzz::Require;

constexpr std::uint8_t kUntouched = 0xA5;

// The reader's buffer: those of the report (a time period, a group descriptor, a period
// record) or a small one of the input's choice.
std::size_t BufferSize(std::uint8_t choice) {
    switch (choice % 4) {
        case 0:
            return 12;
        case 1:
            return 20;
        case 2:
            return 1100;
        default:
            return choice / 4;
    }
}

// Count and length of `fileNumber` as the table's bytes give them (zeros for what it lacks).
FileTableEntry EntryOf(std::span<const std::uint8_t> table, int fileNumber) {
    std::array<std::uint8_t, 4> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::int64_t at = std::int64_t{fileNumber} * 12 + static_cast<std::int64_t>(i);
        if (at >= 0 && at < static_cast<std::int64_t>(table.size())) {
            bytes[i] = table[static_cast<std::size_t>(at)];
        }
    }
    auto signed16 = [](std::uint8_t low, std::uint8_t high) {
        return static_cast<int>(static_cast<std::int16_t>(low | high << 8));
    };
    return {signed16(bytes[0], bytes[1]), signed16(bytes[2], bytes[3])};
}

// The files as written; nothing for one left out.
std::optional<std::span<const std::uint8_t>> Written(const fuzz::FolderInput& folder,
                                                     std::size_t file) {
    if (folder.Absent(file)) {
        return std::nullopt;
    }
    return folder.files[file];
}

void ReadRecords(fuzz::FolderInput& folder) {
    fuzz::FuzzInput& options = folder.options;
    const std::string tablePath = fuzz::FolderPath("file_tab.pgm");
    const std::string dataPath = fuzz::FolderPath("GR_TM001.REP");
    const std::optional<std::span<const std::uint8_t>> table = Written(folder, 0);
    const std::optional<std::span<const std::uint8_t>> data = Written(folder, 2);
    fuzz::MessageSink messages("FILE OPEN ERROR : ");
    RegisterRecords records(tablePath, messages);
    for (int read = 0; read < 4; ++read) {
        const int fileNumber = options.Signed16();
        const int index = options.Signed16();
        std::vector<std::uint8_t> buffer(BufferSize(options.Byte()), kUntouched);
        const Result<int> count = records.ReadRecordCount(fileNumber);
        const Status result = records.ReadRegisterRecord(fileNumber, index, dataPath, buffer);
        if (!table) {
            Require(!count.ok() && !result.ok(), "a record without a file table");
            continue;
        }
        const FileTableEntry entry = EntryOf(*table, fileNumber);
        Require(count.ok() && *count == entry.recordCount,
                "a record count the table does not hold");
        Require(result.ok() == data.has_value(), "a read result unlike the files");
        // Bytes past the record length and past the end of the file stay as they were.
        std::size_t written = 0;
        if (data && index >= 0 && entry.recordLength > 0) {
            const std::int64_t start = std::int64_t{index} * entry.recordLength;
            const std::int64_t inFile =
                std::max<std::int64_t>(0, static_cast<std::int64_t>(data->size()) - start);
            written = static_cast<std::size_t>(std::min<std::int64_t>(
                {inFile, entry.recordLength, static_cast<std::int64_t>(buffer.size())}));
        }
        Require(std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(written), buffer.end(),
                            [](std::uint8_t b) { return b == kUntouched; }),
                "a read beyond the record or the file");
    }
    Require(messages.Shown() == 0 || !table || !data, "a message while every file opens");
}

void ComposeHeaders(int language, bool hasHeader) {
    const std::string reportPath = fuzz::FolderPath("GR_TM001.REP");
    for (const HeaderWords& words :
         {grouptime::HourgridHeaderWords(language), stock::StockHeaderWords(language)}) {
        LineStore lines;
        KeptHeaderLines kept;
        Require(ComposeHeader(reportPath, words, lines, kept), "a header line refused");
        Require(lines.Count() == (hasHeader ? 5u : 2u), "header lines the header does not give");
        fuzz::RequireCStringLines(lines);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    fuzz::FolderInput folder = fuzz::WriteFolder(input, fuzz::kFileTableLayout);
    const int language = folder.options.Byte() % 12;
    ReadRecords(folder);
    ComposeHeaders(language, !folder.Absent(1));
    return 0;
}
