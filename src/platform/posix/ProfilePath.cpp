#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/IniProfile.h"

namespace ecr {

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

std::string ProfileLocationText(std::string_view program) {
    const std::string file = std::string(program) + ".INI";
    return "$XDG_CONFIG_HOME/" + file + " (else ~/.config/" + file + ")";
}

}  // namespace ecr
