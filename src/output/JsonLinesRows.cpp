#include "output/JsonLinesRows.h"

#include <cctype>

#include "platform/Cp1252.h"
#include "platform/Utf8Text.h"

namespace ecr {
namespace {

// The escape of a character JSON does not take as it is; empty for every other.
std::string_view Escape(char c, char (&unicode)[7]) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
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
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20) {
        return {};
    }
    unicode[4] = kHex[byte >> 4];
    unicode[5] = kHex[byte & 0x0F];
    return std::string_view(unicode, 6);
}

// The runs between escapes are copied whole.
void AppendString(std::string& out, std::string_view utf8) {
    char unicode[7] = "\\u00";
    out += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const std::string_view escape = Escape(utf8[i], unicode);
        if (!escape.empty()) {
            out.append(utf8.data() + run, i - run);
            out += escape;
            run = i + 1;
        }
    }
    out.append(utf8.data() + run, utf8.size() - run);
    out += '"';
}

bool IsDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

// What JSON takes as a number: "-"?, an integer part without leading zeros, "." and digits.
bool IsJsonNumber(std::string_view text) {
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view integer = text.substr(0, point);
    if (!IsDigits(integer) || (integer.size() > 1 && integer.front() == '0')) {
        return false;
    }
    return point == std::string_view::npos || IsDigits(text.substr(point + 1));
}

// A number as it is, or as a string where it is none JSON reads (the register's digits can be
// any nibbles); null when empty.
void AppendNumber(std::string& out, std::string_view field) {
    if (field.empty()) {
        out += "null";
    } else if (IsJsonNumber(field)) {
        out += field;
    } else {
        AppendString(out, field);
    }
}

void AppendNumberList(std::string& out, std::string_view field) {
    out += '[';
    bool first = true;
    while (!field.empty()) {
        const std::size_t blank = field.find(' ');
        if (!first) {
            out += ',';
        }
        AppendNumber(out, field.substr(0, blank));
        first = false;
        field = blank == std::string_view::npos ? std::string_view() : field.substr(blank + 1);
    }
    out += ']';
}

}  // namespace

void AppendJsonLine(std::string& out, std::span<const DataColumn> columns,
                    std::span<const std::string_view> fields) {
    // A text field in UTF-8; kept from record to record, so that its room is made once.
    thread_local std::string utf8;
    out += '{';
    for (std::size_t i = 0; i < fields.size() && i < columns.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendString(out, columns[i].name);
        out += ':';
        const std::string_view field = fields[i];
        switch (columns[i].type) {
            case FieldType::Text:
                utf8.clear();
                AppendCp1252AsUtf8(utf8, field);
                AppendString(out, utf8);
                break;
            case FieldType::Name:
                utf8.clear();
                AppendAsValidUtf8(utf8, field);
                AppendString(out, utf8);
                break;
            case FieldType::Number:
                AppendNumber(out, field);
                break;
            case FieldType::Flag:
                out += field.empty() ? "null" : field == "0" ? "false" : "true";
                break;
            case FieldType::NumberList:
                AppendNumberList(out, field);
                break;
        }
    }
    out += "}\n";
}

}  // namespace ecr
