#include "output/JsonLinesRows.h"

#include "output/ByteTable.h"
#include "platform/Cp1252.h"

namespace ecr {
namespace {

// The escape of a byte JSON does not take as it is; nothing for every other.
std::string Escape(unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (byte) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            break;
    }
    if (byte >= 0x20) {
        return {};
    }
    return {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0x0F]};
}

// ASCII but for the bytes a string escapes.
constexpr PlainBytes kUnescapedAscii{0x20, 0x80, "\"\\"};

// A register text's bytes, Windows-1252 to UTF-8; every byte of 0x80 or more is a character
// beyond ASCII, never one to escape.
const ByteTable kTextBytes(
    kUnescapedAscii,
    [](unsigned char byte) {
        if (byte >= 0x80) {
            std::string utf8;
            AppendCodePointAsUtf8(utf8, Cp1252CodePoint(byte));
            return utf8;
        }
        const std::string escape = Escape(byte);
        return escape.empty() ? std::string(1, static_cast<char>(byte)) : escape;
    },
    NoMarks);
// The bytes of a name (UTF-8 already), a column name or a number that is none JSON reads.
const ByteTable kAsTheyAre(
    kUnescapedAscii,
    [](unsigned char byte) {
        const std::string escape = Escape(byte);
        return escape.empty() ? std::string(1, static_cast<char>(byte)) : escape;
    },
    NoMarks);

// `text` in double quotes at `to`, through `table`.
char* WriteString(const ByteTable& table, std::string_view text, char* to) {
    *to++ = '"';
    to = Rewrite(table, text, to);
    *to++ = '"';
    return to;
}

// Where `c` is in `text`, as find gives it: a loop, for the few bytes of a number, where a call
// of memchr would take longer.
std::size_t Find(std::string_view text, char c) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == c) {
            return i;
        }
    }
    return std::string_view::npos;
}

// Copies the digits at the start of `text` from `i` on to `to`; returns where they end.
std::size_t CopyDigits(std::string_view text, std::size_t i, char* to) {
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        to[i] = text[i];
    }
    return i;
}

// A number as it is where JSON takes it as one ("-"?, an integer part without leading zeros,
// "." and digits), copied as it is checked; as a string where it is none (the register's digits
// can be any nibbles); null when empty.
char* WriteNumber(std::string_view field, char* to) {
    if (field.empty()) {
        return Put("null", to);
    }
    std::size_t i = 0;
    if (field[0] == '-') {
        to[i++] = '-';
    }
    const std::size_t integer = i;
    i = CopyDigits(field, i, to);
    bool number = i > integer && (i - integer == 1 || field[integer] != '0');
    if (number && i < field.size()) {
        const std::size_t point = i;
        to[i] = field[i];
        i = CopyDigits(field, i + 1, to);
        number = field[point] == '.' && i > point + 1 && i == field.size();
    }
    if (number) {
        return to + field.size();
    }
    return WriteString(kAsTheyAre, field, to);
}

char* WriteNumberList(std::string_view field, char* to) {
    *to++ = '[';
    bool first = true;
    while (!field.empty()) {
        const std::size_t blank = Find(field, ' ');
        if (!first) {
            *to++ = ',';
        }
        to = WriteNumber(field.substr(0, blank), to);
        first = false;
        field = blank == std::string_view::npos ? std::string_view() : field.substr(blank + 1);
    }
    *to++ = ']';
    return to;
}

void AppendString(std::string& out, std::string_view bytes) {
    AppendWritten(out, DataFieldRoom(bytes.size()),
                  [&](char* to) { return WriteString(kAsTheyAre, bytes, to); });
}

char* WriteName(std::string_view name, char* to) {
    return WriteString(kAsTheyAre, NameAsUtf8(name), to);
}

}  // namespace

void AppendJsonLine(std::string& out, std::span<const DataColumn> columns,
                    std::span<const std::string_view> fields) {
    JsonLineWriter(columns).Append(out, fields);
}

JsonLineWriter::JsonLineWriter(std::span<const DataColumn> columns) : names_(columns) {
    for (const DataColumn& column : columns) {
        std::string start = members_.empty() ? "" : ",";
        AppendString(start, column.name);
        start += ':';
        members_.push_back({PaddedText(start), column.type});
    }
}

void JsonLineWriter::AppendNames(std::span<const std::string_view> names, std::string& out) const {
    for (std::size_t i = 0; i < names.size(); ++i) {
        out += members_[i].start.Text();
        AppendWritten(out, DataFieldRoom(names[i].size()),
                      [&](char* to) { return WriteName(names[i], to); });
    }
}

void JsonLineWriter::Append(std::string& out, std::span<const std::string_view> fields) {
    fields = fields.first(std::min(fields.size(), members_.size()));
    std::size_t room = 3 + PaddedText::kMoved;  // the braces, the LF and the names' room
    for (std::size_t i = 0; i < fields.size(); ++i) {
        room += members_[i].start.size() + PaddedText::kMoved + DataFieldRoom(fields[i].size());
    }
    char* to = room_.Make(room);
    *to++ = '{';
    to = names_
             .For(fields, [this](std::span<const std::string_view> names,
                                 std::string& written) { AppendNames(names, written); })
             .Put(to);
    for (std::size_t i = names_.CountIn(fields); i < fields.size(); ++i) {
        const Member& member = members_[i];
        to = member.start.Put(to);
        const std::string_view field = fields[i];
        switch (member.type) {
            case FieldType::Text:
                to = WriteString(kTextBytes, field, to);
                break;
            case FieldType::Name:
                to = WriteName(field, to);
                break;
            case FieldType::Number:
                to = WriteNumber(field, to);
                break;
            case FieldType::Flag:
                to = Put(field.empty() ? "null" : field == "0" ? "false" : "true", to);
                break;
            case FieldType::NumberList:
                to = WriteNumberList(field, to);
                break;
        }
    }
    room_.AppendTo(out, Put("}\n", to));
}

}  // namespace ecr
