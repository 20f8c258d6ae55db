#include "output/CsvRows.h"

#include <cstring>

#include "output/ByteTable.h"
#include "platform/Cp1252.h"

namespace ecr {
namespace {

constexpr std::string_view kRecordEnd = "\r\n";

// The mark of a byte that puts its field in quotes.
int QuoteMark(unsigned char byte) {
    return byte == ',' || byte == '"' || byte == '\r' || byte == '\n' ? 1 : 0;
}

// A double quote doubled: a field that holds one is quoted.
std::string Doubled(std::string bytes) {
    return bytes == "\"" ? "\"\"" : bytes;
}

// ASCII but for the bytes that put a field in quotes.
constexpr PlainBytes kUnquotedAscii{0x00, 0x80, ",\"\r\n"};

// A register text's bytes, Windows-1252 to UTF-8.
const ByteTable kTextBytes(
    kUnquotedAscii,
    [](unsigned char byte) {
        std::string utf8;
        AppendCodePointAsUtf8(utf8, Cp1252CodePoint(byte));
        return Doubled(utf8);
    },
    QuoteMark);
// The bytes of a name (UTF-8 already), a number or a column name.
const ByteTable kAsTheyAre(
    kUnquotedAscii,
    [](unsigned char byte) { return Doubled(std::string(1, static_cast<char>(byte))); }, QuoteMark);

// Writes `field` through `table` at `to` (DataFieldRoom(field.size()) of room), in quotes when
// it holds a byte that needs them; the quotes are put around it after it is written, so that a
// field without them is written once.
char* WriteField(const ByteTable& table, std::string_view field, char* to) {
    if (field.empty()) {
        return to;
    }
    std::uint8_t marks = 0;
    char* const end = Rewrite(table, field, to, marks);
    if (marks == 0) {
        return end;
    }
    std::memmove(to + 1, to, static_cast<std::size_t>(end - to));
    *to = '"';
    end[1] = '"';
    return end + 2;
}

void AppendField(std::string& out, const ByteTable& table, std::string_view field) {
    AppendWritten(out, DataFieldRoom(field.size()),
                  [&](char* to) { return WriteField(table, field, to); });
}

char* WriteName(std::string_view name, char* to) {
    return WriteField(kAsTheyAre, NameAsUtf8(name), to);
}

// A number or a list of them: as a rule digits, signs, points and blanks, none of which needs
// quotes, copied as they are checked; at any other byte the field is written as any other.
char* WriteNumbers(std::string_view field, char* to) {
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if ((c < '0' || c > '9') && c != '-' && c != '.' && c != ' ') {
            return WriteField(kAsTheyAre, field, to);
        }
        to[i] = c;
    }
    return to + field.size();
}

// The names at the start of a record, each after the comma that follows the one before.
void AppendNames(std::span<const std::string_view> names, std::string& out) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendWritten(out, DataFieldRoom(names[i].size()),
                      [&](char* to) { return WriteName(names[i], to); });
    }
}

}  // namespace

void AppendCsvHeader(std::string& out, std::span<const DataColumn> columns) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendField(out, kAsTheyAre, columns[i].name);
    }
    out += kRecordEnd;
}

void AppendCsvRecord(std::string& out, std::span<const DataColumn> columns,
                     std::span<const std::string_view> fields) {
    CsvRecordWriter(columns).Append(out, fields);
}

CsvRecordWriter::CsvRecordWriter(std::span<const DataColumn> columns) : names_(columns) {
    for (const DataColumn& column : columns) {
        types_.push_back(column.type);
    }
}

void CsvRecordWriter::Append(std::string& out, std::span<const std::string_view> fields) {
    fields = fields.first(std::min(fields.size(), types_.size()));
    std::size_t room = kRecordEnd.size() + PaddedText::kMoved;
    for (const std::string_view field : fields) {
        room += DataFieldRoom(field.size()) + 1;
    }
    char* to = room_.Make(room);
    to = names_.For(fields, AppendNames).Put(to);
    for (std::size_t i = names_.CountIn(fields); i < fields.size(); ++i) {
        if (i > 0) {
            *to++ = ',';
        }
        const std::string_view field = fields[i];
        switch (types_[i]) {
            case FieldType::Text:
                to = WriteField(kTextBytes, field, to);
                break;
            case FieldType::Name:
                to = WriteName(field, to);
                break;
            case FieldType::Flag:
                to = Put(field.empty() ? "" : field == "0" ? "false" : "true", to);
                break;
            case FieldType::Number:
            case FieldType::NumberList:
                to = WriteNumbers(field, to);
                break;
        }
    }
    room_.AppendTo(out, Put(kRecordEnd, to));
}

}  // namespace ecr
