#include "support/BackgroundTool.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace ecr::test {

BackgroundTool::BackgroundTool(const std::vector<std::string>& command,
                               const std::string& temporary, const std::string& errors,
                               const std::function<void()>& inChild, int pipeBytes) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return;
    }
    if (pipeBytes != 0) {
        ::fcntl(fds[1], F_SETPIPE_SZ, pipeBytes);
    }
    capacity_ = ::fcntl(fds[1], F_GETPIPE_SZ);
    std::vector<char*> argv;
    for (const std::string& argument : command) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        if (inChild) {
            inChild();
        }
        ::setenv("TMPDIR", temporary.c_str(), 1);
        ::dup2(fds[1], STDOUT_FILENO);
        const int file = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, STDERR_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    output_ = fds[0];
}

BackgroundTool::~BackgroundTool() {
    CloseOutput();
    if (pid_ > 0 && !waited_) {
        ::kill(pid_, SIGKILL);
        Wait();
    }
}

bool BackgroundTool::WaitUntilFull() const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
        int pending = 0;
        if (::ioctl(output_, FIONREAD, &pending) == 0 && pending >= capacity_) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

std::string BackgroundTool::ReadOutput() {
    std::string output;
    char block[65536];
    for (ssize_t n; output_ >= 0 && (n = ::read(output_, block, sizeof block)) > 0;) {
        output.append(block, static_cast<std::size_t>(n));
    }
    return output;
}

void BackgroundTool::CloseOutput() {
    if (output_ >= 0) {
        ::close(output_);
        output_ = -1;
    }
}

void BackgroundTool::Signal(int signal) const {
    ::kill(pid_, signal);
}

int BackgroundTool::Wait() {
    int status = -1;
    ::waitpid(pid_, &status, 0);
    waited_ = true;
    return status;
}

}  // namespace ecr::test
