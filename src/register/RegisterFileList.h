#pragma once
// The register file list "1000.dat": a text file with one line per program file of the register,
// "file number  record size  third number". It is where the record sizes of the program files
// ("plu.pgm" is file 83) are found.
//
// Reading rules: lines are taken in pieces of at most 99 characters (a longer line gives several
// pieces); a piece whose first character is "#", CR or LF is a comment or an empty line; any other
// piece is read as three decimal integers separated by white space ("%d %d %d"), text after the
// third ignored, and is skipped when it does not yield three numbers. A last line without a line
// end counts.
#include <functional>
#include <optional>
#include <string>

namespace ecr {

inline constexpr char kRegisterFileListName[] = "1000.dat";
inline constexpr int kPluProgramFileNumber = 83;

struct FileListEntry {
    int fileNumber = 0;
    int recordSize = 0;
    int third = 0;  // not used by the viewers
};

// Calls `visit` with every entry of the list at `path`, in line order, until it returns false.
// False when the file cannot be opened.
bool ScanRegisterFileList(const std::string& path,
                          const std::function<bool(const FileListEntry&)>& visit);

// The record size of the first entry for `fileNumber`; nothing when the list cannot be opened or
// holds no such entry.
[[nodiscard]] std::optional<int> FirstRecordSize(const std::string& path, int fileNumber);

}  // namespace ecr
