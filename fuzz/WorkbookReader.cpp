/*
 * The reader unpacks the whole archive into memory, a map from entry name to bytes, and works only
 * from that map afterwards. Each part is first parsed once with no handlers, just to prove that it
 * is well-formed XML. Then the shared strings are collected, and after them the worksheet's cells,
 * since a text cell holds only an index into those strings. Both passes are state machines:
 * lambdas given to the XML parser share local variables that say where in the document the parse
 * stands. The first failing step fills the error text and ends the read with no result.
 */
#include "WorkbookReader.h"

#include <expat.h>
#include <unzip.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

namespace ecr::fuzz {
namespace {

using Parts = std::map<std::string, std::string>;

// Every part of the archive by name; false when it cannot be read or a checksum fails.
bool Unzip(const std::string& path, Parts& parts, std::string* error) {
    unzFile zip = unzOpen64(path.c_str());
    if (zip == nullptr) {
        *error = "not a zip archive";
        return false;
    }
    bool ok = true;
    for (int at = unzGoToFirstFile(zip); ok && at == UNZ_OK; at = unzGoToNextFile(zip)) {
        unz_file_info64 info{};
        char name[512];
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) !=
                UNZ_OK ||
            unzOpenCurrentFile(zip) != UNZ_OK) {
            *error = "an unreadable entry";
            ok = false;
            break;
        }
        std::string bytes;
        char block[16384];
        int n = 0;
        // A return of 0 ends the entry and a negative one is a read error, so n still tells the
        // two apart after the loop.
        while ((n = unzReadCurrentFile(zip, block, sizeof block)) > 0) {
            bytes.append(block, static_cast<std::size_t>(n));
        }
        // The checksum can be compared only once all bytes are read, so the library reports a
        // mismatch from the close call, not from the reads.
        if (unzCloseCurrentFile(zip) != UNZ_OK || n < 0) {
            *error = std::string("a damaged part ") + name;
            ok = false;
        }
        parts[name] = std::move(bytes);
    }
    unzClose(zip);
    return ok;
}

// The events of one XML part, as a parse hands them on.
struct XmlEvents {
    // The views and the attribute array belong to the parser and last only for the call; a handler
    // must copy what it keeps.
    std::function<void(std::string_view element, const char** attributes)> start;
    std::function<void(std::string_view element)> end;
    std::function<void(std::string_view text)> text;
};

// The element's name without its namespace prefix.
std::string_view LocalName(const char* name) {
    const std::string_view full(name);
    const std::size_t colon = full.rfind(':');
    return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

// Expat passes names and values alternately, ended by a null, hence the step of two. The whole
// name is compared, so "r" does not match "x:r". Null means the attribute is absent.
const char* Attribute(const char** attributes, std::string_view name) {
    for (; attributes[0] != nullptr; attributes += 2) {
        if (name == attributes[0]) {
            return attributes[1];
        }
    }
    return nullptr;
}

// Handlers left empty are skipped, so passing {} checks well-formedness alone. Expat takes plain
// function pointers, which cannot capture, so the events travel as user data and each lambda casts
// them back.
bool ParseXml(const std::string& name, const std::string& xml, const XmlEvents& events,
              std::string* error) {
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, const_cast<XmlEvents*>(&events));
    XML_SetElementHandler(
        parser,
        [](void* data, const char* element, const char** attributes) {
            const auto* handlers = static_cast<const XmlEvents*>(data);
            if (handlers->start) {
                handlers->start(LocalName(element), attributes);
            }
        },
        [](void* data, const char* element) {
            const auto* handlers = static_cast<const XmlEvents*>(data);
            if (handlers->end) {
                handlers->end(LocalName(element));
            }
        });
    // Expat may deliver one run of text in several calls, so handlers must append rather than
    // assign.
    XML_SetCharacterDataHandler(parser, [](void* data, const char* text, int length) {
        const auto* handlers = static_cast<const XmlEvents*>(data);
        if (handlers->text) {
            handlers->text(std::string_view(text, static_cast<std::size_t>(length)));
        }
    });
    // The document goes in as one final block, so a truncated or empty part is an error instead of
    // a wait for more input.
    const bool parsed =
        XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK;
    // The error code and line live in the parser and must be read before it is freed.
    if (!parsed) {
        *error = name + ": " + XML_ErrorString(XML_GetErrorCode(parser)) + " at line " +
                 std::to_string(XML_GetCurrentLineNumber(parser));
    }
    XML_ParserFree(parser);
    return parsed;
}

// Codes come from four hex digits, so they end at 0xFFFF and three bytes are enough. For example,
// 0xE9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A stored text as the spreadsheet program shows it: "_xHHHH_" stands for the character HHHH.
std::string Unescaped(std::string_view stored) {
    std::string out;
    for (std::size_t i = 0; i < stored.size();) {
        // The length test comes before the reads at i + 2 to i + 6 and keeps them inside the text.
        // A "_x" that starts no full escape is copied as it is.
        if (stored.compare(i, 2, "_x") == 0 && i + 7 <= stored.size() && stored[i + 6] == '_' &&
            std::all_of(stored.begin() + static_cast<std::ptrdiff_t>(i + 2),
                        stored.begin() + static_cast<std::ptrdiff_t>(i + 6),
                        [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; })) {
            AppendUtf8(out, static_cast<unsigned>(
                                std::stoul(std::string(stored.substr(i + 2, 4)), nullptr, 16)));
            // Output is never scanned again, so "_x005F_x000A_" gives the literal text "_x000A_":
            // the first seven characters become "_" and the rest is copied.
            i += 7;
            continue;
        }
        out += stored[i++];
    }
    return out;
}

// The texts of xl/sharedStrings.xml in order: each <si> is its <t> runs joined (phonetic runs
// left out).
bool ReadSharedStrings(const Parts& parts, std::vector<std::string>& strings, std::string* error) {
    const auto part = parts.find("xl/sharedStrings.xml");
    // A workbook without texts may lack this part. The list then stays empty, and a cell that
    // refers to it fails in ReadCells.
    if (part == parts.end()) {
        return true;
    }
    bool inText = false;
    int phonetic = 0;
    XmlEvents events;
    events.start = [&](std::string_view element, const char**) {
        if (element == "si") {
            strings.emplace_back();
        } else if (element == "rPh") {
            ++phonetic;
        } else if (element == "t") {
            // The check for an empty list protects strings.back() from a <t> that comes before the
            // first <si>.
            inText = phonetic == 0 && !strings.empty();
        }
    };
    events.end = [&](std::string_view element) {
        if (element == "rPh") {
            --phonetic;
        } else if (element == "t") {
            inText = false;
        }
    };
    events.text = [&](std::string_view text) {
        if (inText) {
            strings.back() += text;
        }
    };
    if (!ParseXml(part->first, part->second, events, error)) {
        return false;
    }
    // Escapes are undone only after the parse, because one may arrive split between two text
    // calls.
    for (std::string& text : strings) {
        text = Unescaped(text);
    }
    return true;
}

// "B12" to row 12, column 2; false for anything else.
bool CellReference(const char* reference, int& row, int& column) {
    row = 0;
    column = 0;
    const char* at = reference;
    // Letters count in base 26 with A as 1, so "AB" is 1 * 26 + 2 = 28. The bound stops the sum
    // before an int could overflow; a letter left over then fails the final test.
    for (; *at >= 'A' && *at <= 'Z' && column <= 16384; ++at) {
        column = column * 26 + (*at - 'A' + 1);
    }
    for (; *at >= '0' && *at <= '9' && row <= 1048576; ++at) {
        row = row * 10 + (*at - '0');
    }
    return *at == '\0' && row >= 1 && column >= 1;
}

bool ReadCells(const Parts& parts, const std::vector<std::string>& strings, WorkbookCells& cells,
               std::string* error) {
    const auto part = parts.find("xl/worksheets/sheet1.xml");
    if (part == parts.end()) {
        *error = "no worksheet";
        return false;
    }
    // A handler cannot return a failure, so it clears this flag, and no cell is stored from then
    // on.
    bool ok = true;
    int row = 0;
    int column = 0;
    std::string type;
    std::string value;
    bool inValue = false;
    bool hasValue = false;
    XmlEvents events;
    events.start = [&](std::string_view element, const char** attributes) {
        if (element == "c") {
            const char* reference = Attribute(attributes, "r");
            const char* kind = Attribute(attributes, "t");
            // A cell without a "t" attribute is a number.
            type = kind != nullptr ? kind : "n";
            hasValue = false;
            if (reference == nullptr || !CellReference(reference, row, column)) {
                *error = "a cell without its place";
                ok = false;
            }
        } else if (element == "v" || element == "is") {
            // Text directly inside <is> is not collected; its <t> elements switch that on.
            // Clearing here and not at <t> lets several runs of one inline string join.
            inValue = element == "v";
            hasValue = true;
            value.clear();
        } else if (element == "t" && type == "inlineStr") {
            inValue = true;
        }
    };
    events.end = [&](std::string_view element) {
        if (element == "v" || element == "t") {
            // Without a <v> or <is> the cell is blank and is passed over.
            inValue = false;
        } else if (element == "c" && hasValue && ok) {
            WorkbookCell cell;
            if (type == "s") {
                char* end = nullptr;
                const unsigned long index = std::strtoul(value.c_str(), &end, 10);
                // The empty text needs its own test, since strtoul stops at its terminator and
                // would pass it as index 0. "-1" wraps to the largest value and fails the range
                // test.
                if (value.empty() || *end != '\0' || index >= strings.size()) {
                    *error = "a text cell without its shared string";
                    ok = false;
                    return;
                }
                cell.isText = true;
                // The shared strings are already unescaped; doing it again would change a text
                // that spells out an escape.
                cell.text = strings[index];
            } else if (type == "inlineStr") {
                cell.isText = true;
                cell.text = Unescaped(value);
            } else if (type == "n") {
                char* end = nullptr;
                cell.number = std::strtod(value.c_str(), &end);
                if (value.empty() || *end != '\0') {
                    *error = "a number cell holding " + value;
                    ok = false;
                    return;
                }
            } else {
                *error = "a cell of type " + type;
                ok = false;
                return;
            }
            // The map refuses a key it already holds, which exposes a second cell at the same
            // place.
            if (!cells.emplace(std::pair{row, column}, std::move(cell)).second) {
                *error = "a cell written twice";
                ok = false;
            }
        }
    };
    events.text = [&](std::string_view text) {
        if (inValue) {
            value += text;
        }
    };
    // The parse must stand on the left, because its handlers are what set ok.
    return ParseXml(part->first, part->second, events, error) && ok;
}

}  // namespace

std::optional<WorkbookCells> ReadWorkbookCells(const std::string& path, std::string* error) {
    Parts parts;
    if (!Unzip(path, parts, error)) {
        return std::nullopt;
    }
    for (const char* needed : {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml"}) {
        if (parts.count(needed) == 0) {
            *error = std::string("no part ") + needed;
            return std::nullopt;
        }
    }
    // This covers every entry, so one that is not XML fails the whole read, even if no cell
    // depends on it.
    for (const auto& [name, bytes] : parts) {
        if (!ParseXml(name, bytes, {}, error)) {
            return std::nullopt;
        }
    }
    std::vector<std::string> strings;
    WorkbookCells cells;
    if (!ReadSharedStrings(parts, strings, error) || !ReadCells(parts, strings, cells, error)) {
        return std::nullopt;
    }
    return cells;
}

}  // namespace ecr::fuzz
