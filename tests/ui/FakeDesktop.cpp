/*
 * Stands in for a desktop inside a temporary folder: PATH and the XDG data variables point there,
 * and small shell scripts take the place of xdg-mime and xdg-open. The opener script notes its
 * arguments in a file, which OpenerArguments waits for and reads back.
 */
#include "FakeDesktop.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace ecr::test {
namespace {

namespace fs = std::filesystem;

std::string Under(const TempFolder& root, const char* name) {
    fs::create_directories(root.Path() / name);
    return root.File(name);
}

}  // namespace

// Under reads root_, so root_ must be declared before the three variables.
FakeDesktop::FakeDesktop()
    : path_("PATH", Under(root_, "bin").c_str()),
      dataHome_("XDG_DATA_HOME", Under(root_, "home-data").c_str()),
      dataDirs_("XDG_DATA_DIRS", (Under(root_, "data1") + ":" + Under(root_, "data2")).c_str()) {}

void FakeDesktop::WriteProgram(const std::string& name, const std::string& script) const {
    const fs::path program = root_.Path() / "bin" / name;
    std::ofstream(program) << "#!/bin/sh\n" << script;
    fs::permissions(program, fs::perms::owner_all);
}

void FakeDesktop::AnswerWorkbookQuery(const std::string& answer, int status) const {
    // Any other query exits with 9, so a wrongly worded call gets no answer.
    WriteProgram("xdg-mime",
                 "[ \"$*\" = 'query default "
                 "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet' ] || exit 9\n"
                 "printf '%s\\n' '" +
                     answer + "'\nexit " + std::to_string(status) + "\n");
}

void FakeDesktop::InstallOpener() const {
    const std::string noted = root_.File("opened");
    // Written aside and then renamed, so the waiting reader never sees half a file. mv needs its
    // full path because PATH holds only the fake bin.
    WriteProgram("xdg-open", "printf '%s\\n' \"$#\" \"$@\" > '" + noted + ".part'\n/bin/mv '" +
                                 noted + ".part' '" + noted + "'\n");
}

void FakeDesktop::AddLauncher(const std::string& path) const {
    const fs::path launcher = root_.Path() / path;
    fs::create_directories(launcher.parent_path());
    std::ofstream(launcher) << "[Desktop Entry]\nType=Application\nExec=calc %f\n";
}

std::optional<std::vector<std::string>> FakeDesktop::OpenerArguments() const {
    const fs::path noted = root_.Path() / "opened";
    // At most 500 waits of 10 ms, about five seconds; then nullopt means nothing was opened.
    for (int wait = 0; wait < 500 && !fs::exists(noted); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(noted);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace ecr::test
