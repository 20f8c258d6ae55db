#include "platform/DesktopLocale.h"

#include <windows.h>

#include "platform/windows/WideText.h"

namespace ecr {

std::string DesktopLocaleName() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID locale = MAKELCID(::GetUserDefaultUILanguage(), SORT_DEFAULT);
    const int length = ::LCIDToLocaleName(locale, name, LOCALE_NAME_MAX_LENGTH, 0);
    return length > 1 ? Narrowed(std::wstring_view(name, static_cast<std::size_t>(length - 1)))
                      : std::string();
}

}  // namespace ecr
