#include "register/RegisterFileList.h"

#include <climits>
#include <cstdint>
#include <string_view>

#include "platform/RegisterFile.h"
#include "register/TextUpToNul.h"
#include "register/WholeRecords.h"

namespace ecr {
namespace {

// A line is read in pieces of at most this many characters.
constexpr std::size_t kPieceLength = 99;

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// One "%d": optional white space, an optional sign and at least one digit. Values beyond the
// range of int are held at its limits.
bool ReadDecimal(const char*& p, const char* end, int& value) {
    while (p != end && IsWhiteSpace(*p)) {
        ++p;
    }
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end || *p < '0' || *p > '9') {
        return false;
    }
    std::int64_t magnitude = 0;
    for (; p != end && *p >= '0' && *p <= '9'; ++p) {
        if (magnitude <= INT_MAX) {
            magnitude = magnitude * 10 + (*p - '0');
        }
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    value = static_cast<int>(signedValue < INT_MIN   ? INT_MIN
                             : signedValue > INT_MAX ? INT_MAX
                                                     : signedValue);
    return true;
}

// The entry of one piece; false for a comment, an empty line or fewer than three numbers. The
// text ends at a NUL byte, as the C library reads it.
bool ParsePiece(const char* piece, std::size_t length, FileListEntry& entry) {
    if (length == 0 || piece[0] == '#' || piece[0] == '\r' || piece[0] == '\n') {
        return false;
    }
    const std::string_view text = TextUpToNul(piece, length);
    const char* p = text.data();
    const char* end = text.data() + text.size();
    return ReadDecimal(p, end, entry.fileNumber) && ReadDecimal(p, end, entry.recordSize) &&
           ReadDecimal(p, end, entry.third);
}

}  // namespace

bool ScanRegisterFileList(const std::string& path,
                          const std::function<bool(const FileListEntry&)>& visit) {
    std::optional<RegisterFile> file = RegisterFile::Open(path);
    if (!file) {
        return false;
    }
    char piece[kPieceLength];
    std::size_t pieceLength = 0;
    FileListEntry entry;
    // Ends the current piece; false when the visitor wants no more entries.
    auto finishPiece = [&] {
        const bool parsed = ParsePiece(piece, pieceLength, entry);
        pieceLength = 0;
        return !parsed || visit(entry);
    };
    WholeRecordReader bytes(*file, 1);
    while (const std::uint8_t* byte = bytes.Next()) {
        const char c = static_cast<char>(*byte);
        piece[pieceLength++] = c;
        if ((c == '\n' || pieceLength == kPieceLength) && !finishPiece()) {
            return true;
        }
    }
    if (pieceLength > 0) {
        finishPiece();
    }
    return true;
}

std::optional<int> FirstRecordSize(const std::string& path, int fileNumber) {
    std::optional<int> size;
    ScanRegisterFileList(path, [&](const FileListEntry& entry) {
        if (entry.fileNumber != fileNumber) {
            return true;
        }
        size = entry.recordSize;
        return false;
    });
    return size;
}

}  // namespace ecr
