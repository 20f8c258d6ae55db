// drive-window COMMAND ...: acts on the windows of the suite's programs as a person would, for the
// end-to-end test under Wine (window_end_to_end.sh). The windows are found by a part of their
// title; every text is UTF-8.
//   wait TITLE SECONDS   waits until a visible window's title holds TITLE, and prints the title
//   keys TITLE KEY...    brings that window to the front (none for "") and types each KEY:
//                        "Return", "Down", "Apps", a letter or digit, with "ctrl+", "shift+",
//                        "alt+" before it
//   choose PATH          fills the file dialog that is open in the foreground with PATH and
//                        presses Return
//   clipboard            prints the clipboard's text
// Exit status 0, or 1 with a reason on standard error when the window is not there.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

std::wstring Wide(const std::string& utf8) {
    const int length =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          length);
    return wide;
}

std::string Utf8(const std::wstring& wide) {
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                             nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                          length, nullptr, nullptr);
    return utf8;
}

std::wstring TitleOf(HWND window) {
    wchar_t title[1024] = {};
    ::GetWindowTextW(window, title, 1024);
    return title;
}

struct Search {
    std::wstring part;
    HWND found = nullptr;
};

BOOL CALLBACK Visit(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    if (::IsWindowVisible(window) && TitleOf(window).find(search->part) != std::wstring::npos) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindByTitle(const std::wstring& part, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        Search search{part};
        ::EnumWindows(&Visit, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr || std::chrono::steady_clock::now() > end) {
            return search.found;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void Press(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    ::SendInput(1, &input, sizeof input);
}

WORD KeyCode(const std::string& name) {
    if (name == "Return")
        return VK_RETURN;
    if (name == "Escape")
        return VK_ESCAPE;
    if (name == "Down")
        return VK_DOWN;
    if (name == "Up")
        return VK_UP;
    if (name == "Tab")
        return VK_TAB;
    if (name == "Apps")
        return VK_APPS;
    if (name.size() == 1)
        return static_cast<WORD>(std::toupper(static_cast<unsigned char>(name[0])));
    return 0;
}

// "ctrl+shift+o" pressed and let go.
bool Type(const std::string& spec) {
    std::vector<WORD> held;
    std::size_t start = 0;
    for (std::size_t plus = spec.find('+'); plus != std::string::npos && plus + 1 < spec.size();
         plus = spec.find('+', start)) {
        const std::string modifier = spec.substr(start, plus - start);
        held.push_back(modifier == "ctrl" ? VK_CONTROL : modifier == "shift" ? VK_SHIFT : VK_MENU);
        start = plus + 1;
    }
    const WORD key = KeyCode(spec.substr(start));
    if (key == 0) {
        return false;
    }
    for (WORD modifier : held)
        Press(modifier, false);
    Press(key, false);
    Press(key, true);
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        Press(*it, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    return true;
}

BOOL CALLBACK FindEdit(HWND child, LPARAM data) {
    wchar_t kind[64] = {};
    ::GetClassNameW(child, kind, 64);
    if (::lstrcmpiW(kind, L"Edit") == 0 && ::IsWindowVisible(child)) {
        *reinterpret_cast<HWND*>(data) = child;
        return FALSE;
    }
    return TRUE;
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "drive-window: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "wait" && argc == 4) {
        const HWND window = FindByTitle(Wide(argv[2]), std::atof(argv[3]));
        if (window == nullptr) {
            return Fail(std::string("no window holds \"") + argv[2] + "\" in its title");
        }
        std::printf("%s\n", Utf8(TitleOf(window)).c_str());
        return 0;
    }
    if (command == "keys" && argc >= 3) {
        // An empty title types into what is in front now: a menu or dialog the last keys opened.
        if (argv[2][0] != '\0') {
            const HWND window = FindByTitle(Wide(argv[2]), 10);
            if (window == nullptr) {
                return Fail(std::string("no window holds \"") + argv[2] + "\" in its title");
            }
            ::SetForegroundWindow(window);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        for (int i = 3; i < argc; ++i) {
            if (!Type(argv[i])) {
                return Fail(std::string("no key ") + argv[i]);
            }
        }
        return 0;
    }
    if (command == "choose" && argc == 3) {
        // The file dialog comes up a moment after the command that opens it.
        HWND edit = nullptr;
        HWND dialog = nullptr;
        for (int attempt = 0; attempt < 100 && edit == nullptr; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            dialog = ::GetForegroundWindow();
            if (dialog != nullptr) {
                ::EnumChildWindows(dialog, &FindEdit, reinterpret_cast<LPARAM>(&edit));
            }
        }
        if (edit == nullptr) {
            return Fail("no file dialog with a name to fill in");
        }
        // The name box has the focus: Return takes the name as typed (a folder's name chosen,
        // where the dialog asks for a folder).
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(argv[2]).c_str()));
        ::SetForegroundWindow(dialog);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Type("Return");
        return 0;
    }
    if (command == "clipboard" && argc == 2) {
        if (!::OpenClipboard(nullptr)) {
            return Fail("the clipboard cannot be opened");
        }
        const HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
        const auto* text =
            data != nullptr ? static_cast<const wchar_t*>(::GlobalLock(data)) : nullptr;
        const std::string utf8 = text != nullptr ? Utf8(text) : std::string();
        if (text != nullptr) {
            ::GlobalUnlock(data);
        }
        ::CloseClipboard();
        std::fwrite(utf8.data(), 1, utf8.size(), stdout);
        return 0;
    }
    return Fail("usage: drive-window wait|keys|choose|clipboard ...");
}
