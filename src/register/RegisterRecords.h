#pragma once
// Records of the register's files, located through its file table: entry n of the table (12
// bytes at 12 x n) gives the record count and the record length of register file number n, and
// record k of a file starts at k x its record length.
//
// One object serves one build of a report: the file table and each data file are opened at
// their first use and held until the object goes, so a build opens every file once and the next
// build sees the files as they are then. A file that cannot be opened is not held: every read
// that asks for it tries it again and, failing, reports "FILE OPEN ERROR : %s" again.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "core/UserMessages.h"
#include "platform/Result.h"
#include "register/HeldFile.h"

namespace ecr {

struct FileTableEntry {
    int recordCount = 0;   // 16-bit signed, little-endian
    int recordLength = 0;  // 16-bit signed, little-endian
};

class RegisterRecords {
  public:
    // `heldLimit`: the largest file held in memory whole (see HeldFile).
    RegisterRecords(std::string fileTable, UserMessages& messages,
                    std::int64_t heldLimit = kHeldFileLimit);

    // Record `recordIndex` of register file `fileNumber`, held in `dataFile`, into `dest`;
    // Status::Shown() after the message when the file table or the data file cannot be opened.
    // Reads at most the record length and never past `dest`; bytes past the end of the file, or
    // past a record length of zero or less, leave `dest` as it was.
    Status ReadRegisterRecord(int fileNumber, int recordIndex, const std::string& dataFile,
                              std::span<std::uint8_t> dest);

    // The record count of `fileNumber` as the table holds it (negative too); Status::Shown()
    // after the message when the file table cannot be opened.
    Result<int> ReadRecordCount(int fileNumber);

    // How many files this object has opened (each at most once while it can be opened).
    int FileOpens() const { return fileOpens_; }

  private:
    [[nodiscard]] std::optional<FileTableEntry> Entry(int fileNumber);
    HeldFile* DataFile(const std::string& path);
    [[nodiscard]] std::optional<HeldFile> OpenReported(const std::string& path);

    std::string fileTablePath_;
    UserMessages& messages_;
    std::int64_t heldLimit_;
    std::optional<HeldFile> fileTable_;
    std::map<int, FileTableEntry> entries_;
    std::map<std::string, HeldFile> dataFiles_;
    int fileOpens_ = 0;
};

}  // namespace ecr
