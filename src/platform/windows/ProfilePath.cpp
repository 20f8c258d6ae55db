#include <shlobj.h>
#include <windows.h>

#include "platform/IniProfile.h"
#include "platform/windows/WideText.h"

// The profiles of the user's own settings roam with the user: they are kept in the roaming
// application-data folder.
namespace ecr {

std::string ProfilePathFor(std::string_view program) {
    std::string folder;
    wchar_t* roaming = nullptr;
    if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming) == S_OK) {
        folder = Narrowed(roaming);
    }
    ::CoTaskMemFree(roaming);
    return folder + "\\" + std::string(program) + ".INI";
}

}  // namespace ecr
