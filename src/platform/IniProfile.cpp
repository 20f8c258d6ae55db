#include "platform/IniProfile.h"

#include <fcntl.h>
#include <pwd.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/AtomicFile.h"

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
    return a.size() == b.size() && (a.empty() || ::strncasecmp(a.data(), b.data(), a.size()) == 0);
}

// One line of the file as it stands: its text and its line end ("\r\n", "\n" or none).
struct Line {
    enum class Kind { Other, Section, Key };
    std::string_view text;
    std::string_view end;
    Kind kind = Kind::Other;
    std::string_view name;  // of the section or key
    std::size_t valueStart = 0;
};

Line Classify(std::string_view text, std::string_view end) {
    Line line;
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

std::vector<Line> SplitLines(std::string_view bytes) {
    std::vector<Line> lines;
    while (!bytes.empty()) {
        std::size_t newline = bytes.find('\n');
        std::size_t length = newline == std::string_view::npos ? bytes.size() : newline;
        std::size_t endLength = newline == std::string_view::npos ? 0 : 1;
        if (endLength == 1 && length > 0 && bytes[length - 1] == '\r') {
            --length;
            ++endLength;
        }
        lines.push_back(Classify(bytes.substr(0, length), bytes.substr(length, endLength)));
        bytes.remove_prefix(length + endLength);
    }
    return lines;
}

// Where the first section called `section` is, and its first key called `key`.
struct Place {
    std::optional<std::size_t> header;
    std::optional<std::size_t> key;
    std::size_t lastKey = 0;  // the header, or the section's last key line
};

Place Find(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Place place;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.kind == Line::Kind::Section) {
            if (place.header) {
                break;
            }
            if (SameName(line.name, section)) {
                place.header = i;
                place.lastKey = i;
            }
        } else if (place.header && line.kind == Line::Kind::Key) {
            place.lastKey = i;
            if (!place.key && SameName(line.name, key)) {
                place.key = i;
            }
        }
    }
    return place;
}

// The whole file; "" when it does not exist, nothing when it cannot be read as a profile.
std::optional<std::string> ReadProfile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
    }
    std::optional<std::string> bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.emplace();
        char block[65536];
        for (;;) {
            const ssize_t n = ::read(fd, block, sizeof block);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0 || bytes->size() + static_cast<std::size_t>(n) > kLargestProfile) {
                bytes.reset();
                break;
            }
            if (n == 0) {
                break;
            }
            bytes->append(block, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> LookUp(const std::string& path, std::string_view section,
                                  std::string_view key) {
    const std::optional<std::string> bytes = ReadProfile(path);
    if (!bytes) {
        return std::nullopt;
    }
    const std::vector<Line> lines = SplitLines(*bytes);
    const Place place = Find(lines, section, key);
    if (!place.key) {
        return std::nullopt;
    }
    const Line& line = lines[*place.key];
    std::string_view value = Trim(line.text.substr(line.valueStart));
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
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    }
}

}  // namespace

IniProfile::IniProfile(std::string path) : path_(std::move(path)) {}

std::string IniProfile::GetString(std::string_view section, std::string_view key,
                                  std::string_view fallback) const {
    return LookUp(path_, section, key).value_or(std::string(fallback));
}

int IniProfile::GetInt(std::string_view section, std::string_view key, int fallback) const {
    const std::optional<std::string> value = LookUp(path_, section, key);
    if (!value || value->empty()) {
        return fallback;
    }
    return static_cast<int>(
        std::clamp<long>(std::strtol(value->c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

bool IniProfile::WriteString(std::string_view section, std::string_view key,
                             std::string_view value) {
    if (HoldsLineBreak(section) || HoldsLineBreak(key) || HoldsLineBreak(value) ||
        section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos ||
        Trim(key).empty() || Trim(section).empty()) {
        return false;
    }
    const std::optional<std::string> bytes = ReadProfile(path_);
    if (!bytes) {
        return false;
    }
    const std::vector<Line> lines = SplitLines(*bytes);
    const Place place = Find(lines, section, key);

    std::string_view newLine = "\n";
    for (const Line& line : lines) {
        if (!line.end.empty()) {
            newLine = line.end;
            break;
        }
    }
    const auto lineEnd = [&](const Line& line) { return line.end.empty() ? newLine : line.end; };

    std::string out;
    out.reserve(bytes->size() + section.size() + key.size() + value.size() + 8);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (place.key == i) {
            // The key's own line: its name and blanks as written, the new value.
            std::size_t kept = line.valueStart;
            while (kept < line.text.size() && IsBlank(line.text[kept])) {
                ++kept;
            }
            out.append(line.text.substr(0, kept)).append(value).append(line.end);
            continue;
        }
        out.append(line.text).append(line.end);
        if (place.header && !place.key && place.lastKey == i) {
            out.append(line.end.empty() ? newLine : "");
            out.append(key).append("=").append(value).append(lineEnd(line));
        }
    }
    if (!place.header) {
        if (!lines.empty() && lines.back().end.empty()) {
            out.append(newLine);
        }
        out.append("[").append(section).append("]").append(newLine);
        out.append(key).append("=").append(value).append(newLine);
    }
    CreateParentFolders(path_);
    return WriteFileAtomically(path_, out, nullptr);
}

bool IniProfile::WriteInt(std::string_view section, std::string_view key, int value) {
    return WriteString(section, key, std::to_string(value));
}

std::string ProfilePathFor(std::string_view program) {
    std::string folder;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || home[0] != '/') {
            const passwd* user = ::getpwuid(::getuid());
            home = user != nullptr ? user->pw_dir : "";
        }
        folder = std::string(home) + "/.config";
    }
    return folder + "/" + std::string(program) + ".INI";
}

}  // namespace ecr
