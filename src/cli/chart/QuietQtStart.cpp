#include "cli/chart/QuietQtStart.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace ecr::cli {
namespace {

constexpr const char* kRuntimeVariable = "XDG_RUNTIME_DIR";

// A message Qt cannot go on after is the tool's last word; the others are dropped.
void KeepQtMessagesOffStandardError(QtMsgType type, const QMessageLogContext&,
                                    const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "ecrreport: %s\n", qPrintable(text));
    }
}

// What Qt accepts as the runtime folder: the user's own folder, closed to everyone else.
bool IsUsableRuntimeFolder(const char* folder) {
    struct stat info {};
    return folder != nullptr && folder[0] == '/' && ::stat(folder, &info) == 0 &&
           S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 0777) == 0700;
}

}  // namespace

QuietQtStart::QuietQtStart() {
    qInstallMessageHandler(KeepQtMessagesOffStandardError);
    const char* runtime = std::getenv(kRuntimeVariable);
    if (IsUsableRuntimeFolder(runtime)) {
        return;
    }
    if (runtime != nullptr) {
        previous_ = runtime;
    }
    runtime_.emplace("ecrreport");
    if (!runtime_->Path().empty()) {
        ::setenv(kRuntimeVariable, runtime_->Path().c_str(), 1);
    }
}

QuietQtStart::~QuietQtStart() {
    if (!runtime_) {
        return;
    }
    if (previous_) {
        ::setenv(kRuntimeVariable, previous_->c_str(), 1);
    } else {
        ::unsetenv(kRuntimeVariable);
    }
}

}  // namespace ecr::cli
