#include <shlobj.h>
#include <windows.h>

#include <cstdlib>

#include "platform/IniProfile.h"
#include "platform/windows/WideText.h"

// The profiles of the user's own settings roam with the user: they are kept in the roaming
// application-data folder, which %APPDATA% names (and a test's environment may name another).
namespace ecr {
namespace {

std::string RoamingFolder() {
    if (const wchar_t* named = ::_wgetenv(L"APPDATA"); named != nullptr && named[0] != L'\0') {
        return Narrowed(named);
    }
    std::string folder;
    wchar_t* roaming = nullptr;
    if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming) == S_OK) {
        folder = Narrowed(roaming);
    }
    ::CoTaskMemFree(roaming);
    return folder;
}

}  // namespace

std::string ProfilePathFor(std::string_view program) {
    return RoamingFolder() + "\\" + std::string(program) + ".INI";
}

std::string ProfileLocationText(std::string_view program) {
    return "%APPDATA%\\" + std::string(program) + ".INI";
}

}  // namespace ecr
