#include "platform/AssociatedProgram.h"

#include <shlobj.h>
#include <windows.h>

#include <cstdint>

#include "platform/windows/WideText.h"

namespace ecr {

bool OpenWithAssociatedProgram(const std::string& path) {
    // The shell's answer is a number above 32 when the program was started, else the reason
    // (SE_ERR_NOASSOC when nothing is associated).
    const HINSTANCE started =
        ::ShellExecuteW(nullptr, L"open", Widened(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<std::intptr_t>(started) > 32;
}

}  // namespace ecr
