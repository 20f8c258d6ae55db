#include "platform/IniProfile.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/AtomicFile.h"
#include "platform/System.h"

namespace ecr {
namespace {

// A profile larger than this is no profile: it is read as empty and never rewritten.
constexpr std::size_t kLargestProfile = 16 << 20;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    return EqualIgnoringCase(a, b);
}

// One line of the file as it stands: where it starts, its text and its line end ("\r\n", "\n" or
// none).
struct Line {
    enum class Kind { Other, Section, Key };
    std::size_t offset = 0;
    std::string_view text;
    std::string_view end;
    Kind kind = Kind::Other;
    std::string_view name;  // of the section or key
    std::size_t valueStart = 0;
};

Line Classify(std::size_t offset, std::string_view text, std::string_view end) {
    Line line;
    line.offset = offset;
    line.text = text;
    line.end = end;
    const std::string_view content = Trim(text);
    if (content.empty() || content.front() == ';') {
        return line;
    }
    if (content.front() == '[') {
        const std::size_t close = content.find(']');
        line.kind = Line::Kind::Section;
        line.name = Trim(content.substr(1, close == std::string_view::npos ? close : close - 1));
        return line;
    }
    const std::size_t equals = text.find('=');
    if (equals != std::string_view::npos) {
        line.kind = Line::Kind::Key;
        line.name = Trim(text.substr(0, equals));
        line.valueStart = equals + 1;
    }
    return line;
}

// The lines of a profile that can be a section header or a key, those holding "[" or "=", one
// after another. None is kept, and the lines between are passed over by a byte search, so a
// profile of millions of blank lines costs no more than one look at its text.
class LineWalk {
  public:
    explicit LineWalk(std::string_view bytes)
        : bytes_(bytes), bracket_(bytes.find('[')), equals_(bytes.find('=')) {}

    bool Next(Line& line) {
        if (bracket_ != std::string_view::npos && bracket_ < at_) {
            bracket_ = bytes_.find('[', at_);
        }
        if (equals_ != std::string_view::npos && equals_ < at_) {
            equals_ = bytes_.find('=', at_);
        }
        const std::size_t mark = std::min(bracket_, equals_);
        if (mark == std::string_view::npos) {
            return false;
        }
        const std::size_t previousEnd = bytes_.rfind('\n', mark);
        const std::size_t begin =
            previousEnd == std::string_view::npos || previousEnd < at_ ? at_ : previousEnd + 1;
        const std::size_t newline = bytes_.find('\n', mark);
        std::size_t length = (newline == std::string_view::npos ? bytes_.size() : newline) - begin;
        std::size_t endLength = newline == std::string_view::npos ? 0 : 1;
        if (endLength == 1 && length > 0 && bytes_[begin + length - 1] == '\r') {
            --length;
            ++endLength;
        }
        line =
            Classify(begin, bytes_.substr(begin, length), bytes_.substr(begin + length, endLength));
        at_ = begin + length + endLength;
        return true;
    }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;   // the start of the line after the last one given
    std::size_t bracket_;  // the next "[" from at_ on, or npos
    std::size_t equals_;   // the next "=" from at_ on, or npos
};

// Where the first section called `section` is, and its first key called `key`.
struct Place {
    bool header = false;
    std::optional<Line> key;
    Line lastKey;  // the header, or the section's last key line
};

Place Find(std::string_view bytes, std::string_view section, std::string_view key) {
    Place place;
    LineWalk walk(bytes);
    for (Line line; walk.Next(line);) {
        if (line.kind == Line::Kind::Section) {
            if (place.header) {
                break;
            }
            if (SameName(line.name, section)) {
                place.header = true;
                place.lastKey = line;
            }
        } else if (place.header && line.kind == Line::Kind::Key) {
            place.lastKey = line;
            if (!place.key && SameName(line.name, key)) {
                place.key = line;
            }
        }
    }
    return place;
}

// The line end the file writes first, "\n" for a file without any.
std::string_view FirstLineEnd(std::string_view bytes) {
    const std::size_t newline = bytes.find('\n');
    return newline != std::string_view::npos && newline > 0 && bytes[newline - 1] == '\r' ? "\r\n"
                                                                                          : "\n";
}

// Whether the file's last line lacks its line end.
bool EndsWithoutLineEnd(std::string_view bytes) {
    return !bytes.empty() && bytes.back() != '\n';
}

// The line end given to a last line that has none: after a lone CR it is CR LF, so that the CR
// stays the line's own and is not read as part of its end.
std::string LineEndAfter(std::string_view text, const std::string& newLine) {
    return !text.empty() && text.back() == '\r' ? "\r\n" : newLine;
}

// The whole file; "" when it does not exist, nothing when it cannot be read as a profile.
std::optional<std::string> ReadProfile(const std::string& path) {
    if (KindOfPath(path) == PathKind::Missing) {
        return "";
    }
    const int fd = OpenPlainFileForReading(path);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<std::string> bytes(std::in_place);
    char block[65536];
    for (;;) {
        const std::optional<std::size_t> n =
            ReadSomeAt(fd, block, sizeof block, static_cast<std::int64_t>(bytes->size()));
        if (!n || bytes->size() + *n > kLargestProfile) {
            bytes.reset();
            break;
        }
        if (*n == 0) {
            break;
        }
        bytes->append(block, *n);
    }
    CloseFile(fd);
    return bytes;
}

// The key's value; nothing without the key or without a profile.
std::optional<std::string> LookUp(const std::optional<std::string>& text, std::string_view section,
                                  std::string_view key) {
    if (!text) {
        return std::nullopt;
    }
    const Place place = Find(*text, section, key);
    if (!place.key) {
        return std::nullopt;
    }
    std::string_view value = Trim(place.key->text.substr(place.key->valueStart));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

bool HoldsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Creates the missing folders above `path`, private to the user as configuration folders are.
void CreateParentFolders(const std::string& path) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (IsPathSeparator(path[i])) {
            MakePrivateFolder(path.substr(0, i));
        }
    }
}

}  // namespace

IniProfile::IniProfile(std::string path) : path_(std::move(path)), text_(ReadProfile(path_)) {}

std::string IniProfile::GetString(std::string_view section, std::string_view key,
                                  std::string_view fallback) const {
    return LookUp(text_, section, key).value_or(std::string(fallback));
}

int IniProfile::GetInt(std::string_view section, std::string_view key, int fallback) const {
    const std::optional<std::string> value = LookUp(text_, section, key);
    if (!value || value->empty()) {
        return fallback;
    }
    return static_cast<int>(
        std::clamp<long>(std::strtol(value->c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

bool IniProfile::SetString(std::string_view section, std::string_view key, std::string_view value) {
    if (HoldsLineBreak(section) || HoldsLineBreak(key) || HoldsLineBreak(value) ||
        section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos ||
        Trim(key).empty() || Trim(section).empty() || !text_) {
        return false;
    }
    std::string& bytes = *text_;
    const Place place = Find(bytes, section, key);
    if (place.key) {
        // The key's own line: its name and blanks as written, the new value.
        const Line& line = *place.key;
        std::size_t kept = line.valueStart;
        while (kept < line.text.size() && IsBlank(line.text[kept])) {
            ++kept;
        }
        bytes.replace(line.offset + kept, line.text.size() - kept, value);
        return true;
    }
    const std::string newLine(FirstLineEnd(bytes));
    std::string added;
    if (place.header) {
        // After the section's last key, in that line's own line end.
        const Line& line = place.lastKey;
        const std::string lineEnd = line.end.empty() ? newLine : std::string(line.end);
        added.append(line.end.empty() ? LineEndAfter(line.text, newLine) : "");
        added.append(key).append("=").append(value).append(lineEnd);
        bytes.insert(line.offset + line.text.size() + line.end.size(), added);
        return true;
    }
    added.append(EndsWithoutLineEnd(bytes) ? LineEndAfter(bytes, newLine) : "");
    added.append("[").append(section).append("]").append(newLine);
    added.append(key).append("=").append(value).append(newLine);
    bytes.append(added);
    return true;
}

bool IniProfile::SetInt(std::string_view section, std::string_view key, int value) {
    return SetString(section, key, std::to_string(value));
}

bool IniProfile::Save() const {
    if (!text_) {
        return false;
    }
    CreateParentFolders(path_);
    return WriteFileAtomically(path_, *text_).ok();
}

}  // namespace ecr
