// The private profile: any file content read with any section and key, the settings of the two
// dialogs of Hourgrid and Shelfcount read from it, and one key set and saved, which must then
// read back as written.
//
// Input: a flags byte (bit 0: no profile file at all), the section, the key and the value as
// pieces, then the file's bytes as the rest.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "core/Program.h"
#include "platform/IniProfile.h"
#include "viewer/DisplaySettings.h"
#include "viewer/FileAssociateSettings.h"
#include "viewer/SettingsForReport.h"

namespace {

using namespace ecr;

// A section or key name that a profile line carries unchanged: letters, digits, "_" and inner
// blanks.
bool PlainName(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ') {
        return false;
    }
    for (const char c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == ' ';
        if (!plain) {
            return false;
        }
    }
    return true;
}

// A value that reads back unchanged: no line break, no blank or quote at either end.
bool PlainValue(std::string_view value) {
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        return false;
    }
    auto edge = [](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\''; };
    return value.empty() || (!edge(value.front()) && !edge(value.back()));
}

void ReadSettings(Program program, const std::string& path) {
    const FileAssociateSettings files(program, IniProfile(path));
    const DisplaySettings display(program, IniProfile(path));
    const ReportSettings settings = SettingsForReport(files, display);
    fuzz::Require(settings.currencySymbol.size() <= kCurrencySymbolLength,
                  "a currency symbol over three characters");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const bool noFile = (input.Byte() & 1) != 0;
    const std::string section = input.PieceText();
    const std::string key = input.PieceText();
    const std::string value = input.PieceText();
    const std::string path = fuzz::FolderPath("Hourgrid.INI");
    if (noFile) {
        fuzz::RemoveFile("Hourgrid.INI");
    } else {
        fuzz::PutFile("Hourgrid.INI", input.Rest());
    }

    IniProfile profile(path);
    profile.GetString(section, key, "fallback");
    profile.GetInt(section, key, -1);
    ReadSettings(Program::Hourgrid, path);
    ReadSettings(Program::Shelfcount, path);

    if (PlainName(section) && PlainName(key) && PlainValue(value)) {
        fuzz::Require(profile.SetString(section, key, value) && profile.Save(),
                      "a plain key not written");
        fuzz::Require(profile.GetString(section, key, "fallback") == value,
                      "a written key that reads back otherwise");
    }
    return 0;
}
