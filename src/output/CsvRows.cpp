/*
 * Appends CSV records to a caller's string, which is never cleared here, so header and records can
 * be gathered in one buffer. Each value is first brought to UTF-8 or to its flag word as its
 * column type asks, and quoting is then decided on the converted bytes.
 */
#include "output/CsvRows.h"

#include "platform/Cp1252.h"
#include "platform/Utf8Text.h"

namespace ecr {
namespace {

constexpr std::string_view kRecordEnd = "\r\n";

bool NeedsQuotes(std::string_view utf8) {
    for (const char c : utf8) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n') {
            return true;
        }
    }
    return false;
}

void AppendField(std::string& out, std::string_view utf8) {
    if (!NeedsQuotes(utf8)) {
        out += utf8;
        return;
    }
    out += '"';
    // Each pass copies up to and including the next quote, then adds a second one: a"b is written
    // as "a""b".
    for (std::size_t quote; (quote = utf8.find('"')) != std::string_view::npos;) {
        out.append(utf8.data(), quote + 1);
        out += '"';
        utf8.remove_prefix(quote + 1);
    }
    out += utf8;
    out += '"';
}

}  // namespace

void AppendCsvHeader(std::string& out, std::span<const DataColumn> columns) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendField(out, columns[i].name);
    }
    out += kRecordEnd;
}

void AppendCsvRecord(std::string& out, std::span<const DataColumn> columns,
                     std::span<const std::string_view> fields) {
    // A text field in UTF-8; kept from record to record, so that its room is made once.
    thread_local std::string utf8;
    // Stops at the shorter of the two lists, so surplus fields are dropped and missing ones leave
    // the record short.
    for (std::size_t i = 0; i < fields.size() && i < columns.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        const std::string_view field = fields[i];
        switch (columns[i].type) {
            case FieldType::Text:
                utf8.clear();
                AppendCp1252AsUtf8(utf8, field);
                AppendField(out, utf8);
                break;
            case FieldType::Name:
                utf8.clear();
                AppendAsValidUtf8(utf8, field);
                AppendField(out, utf8);
                break;
            case FieldType::Flag:
                // An empty flag stays an empty field, distinct from false; any text other than "0"
                // counts as true.
                out += field.empty() ? "" : field == "0" ? "false" : "true";
                break;
            case FieldType::Number:
            case FieldType::NumberList:
                // Numbers are copied unconverted but still pass the quoting check; the blanks in a
                // list do not call for quotes.
                AppendField(out, field);
                break;
        }
    }
    out += kRecordEnd;
}

}  // namespace ecr
