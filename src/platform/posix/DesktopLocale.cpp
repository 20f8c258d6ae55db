#include "platform/DesktopLocale.h"

#include <cstdlib>

namespace ecr {

std::string DesktopLocaleName() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(name);
        if (locale != nullptr && locale[0] != '\0') {
            return locale;
        }
    }
    return {};
}

}  // namespace ecr
