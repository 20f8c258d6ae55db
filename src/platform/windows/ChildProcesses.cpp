#include "platform/ChildProcesses.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/System.h"
#include "platform/Utf8Path.h"
#include "platform/WorkStatus.h"
#include "platform/windows/WideText.h"

namespace ecr {
namespace {

// A work of Start, waiting for its turn.
struct KeptWork {
    long id;
    std::function<int()> work;
    std::string output;
};

void FlushStandardStreams() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
}

// Descriptor `fd` (1 or 2) written to the file `path` while the object lives, and back to what it
// was afterwards; binary in both.
class RedirectedDescriptor {
  public:
    RedirectedDescriptor(int fd, const std::string& path) : fd_(fd), saved_(::_dup(fd)) {
        const int file = ::_wopen(Widened(path).c_str(),
                                  _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT,
                                  _S_IREAD | _S_IWRITE);
        redirected_ = file >= 0 && ::_dup2(file, fd_) == 0;
        if (file >= 0) {
            ::_close(file);
        }
        ::_setmode(fd_, _O_BINARY);
    }
    ~RedirectedDescriptor() {
        if (saved_ < 0) {
            ::_close(fd_);  // it was closed before
            return;
        }
        ::_dup2(saved_, fd_);
        ::_close(saved_);
        ::_setmode(fd_, _O_BINARY);
    }
    RedirectedDescriptor(const RedirectedDescriptor&) = delete;
    RedirectedDescriptor& operator=(const RedirectedDescriptor&) = delete;

    bool Redirected() const { return redirected_; }

  private:
    int fd_;
    int saved_;
    bool redirected_ = false;
};

std::wstring CurrentFolder() {
    const DWORD length = ::GetCurrentDirectoryW(0, nullptr);
    if (length == 0) {
        return {};
    }
    std::wstring folder(length, L'\0');
    folder.resize(::GetCurrentDirectoryW(length, folder.data()));
    return folder;
}

// What a child does on a POSIX system, in this process: the work may enter another folder and
// writes to both streams, and none of that may stay for the next one. Standard error waits in
// the file `errors` until it is read back.
int RunRedirected(const KeptWork& kept, const std::string& errors) {
    FlushStandardStreams();
    const std::wstring folder = CurrentFolder();
    int status = 1;
    {
        const RedirectedDescriptor output(1, kept.output);
        const RedirectedDescriptor error(2, errors);
        if (output.Redirected() && error.Redirected()) {
            // An exception ends the work as a child that did not exit by itself, status 1, after
            // a line that says what happened, on the work's own standard error.
            status = StatusOfWork(kept.work, "");
        }
        FlushStandardStreams();
    }
    ::SetCurrentDirectoryW(folder.c_str());
    return status;
}

std::string ReadAndRemove(const std::string& path) {
    std::string text;
    {
        std::ifstream file(PathFromUtf8(path), std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }  // Windows removes no file that is open
    std::error_code error;
    std::filesystem::remove(PathFromUtf8(path), error);
    return text;
}

}  // namespace

struct ChildProcesses::State {
    std::function<int(std::size_t)> work;
    std::deque<KeptWork> kept;
    long lastId = 0;
};

ChildProcesses::ChildProcesses(bool /*watchStandardOutput*/, std::function<int(std::size_t)> work,
                               std::size_t /*together*/)
    : state_(std::make_unique<State>()) {
    state_->work = std::move(work);
}

ChildProcesses::~ChildProcesses() = default;

long ChildProcesses::Start(std::size_t index, const std::string& output) {
    const std::function<int(std::size_t)>& work = state_->work;
    state_->kept.push_back({++state_->lastId, [&work, index] { return work(index); }, output});
    return state_->lastId;
}

bool ChildProcesses::StarterEnded() const {
    return false;
}

ChildEnd ChildProcesses::WaitForOne(bool /*mayKeepPipe*/) {
    std::deque<KeptWork>& kept = state_->kept;
    if (kept.empty()) {
        return {};
    }
    const KeptWork next = std::move(kept.front());
    kept.pop_front();
    const std::string errors = next.output + ".err";
    ChildEnd end;
    end.id = next.id;
    end.code = RunRedirected(next, errors);
    end.errors = ReadAndRemove(errors);
    return end;
}

void ChildProcesses::Release(int pipe) {
    CloseFile(pipe);  // never one of a ChildEnd here: every output is in its file
}

void ChildProcesses::EndAll() {
    state_->kept.clear();
}

ChildProcesses::OutputWrite::OutputWrite() = default;  // Ctrl+C ends the program at once

ChildProcesses::OutputWrite::~OutputWrite() = default;

int ChildProcesses::StopSignal() const {
    return 0;  // Ctrl+C and the console's closing end the program at once
}

void EndBySignal(int /*signal*/) {}

}  // namespace ecr
