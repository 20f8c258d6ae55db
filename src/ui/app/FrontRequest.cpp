#include "ui/app/FrontRequest.h"

#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <optional>

#include "platform/FrontSocket.h"
#include "platform/InstanceLock.h"

namespace ecr::ui {

std::string FrontSocketPath(const char* lockName) {
    const std::optional<std::string> folder = UserRuntimeFolder();
    return folder ? *folder + "/" + lockName + ".front" : std::string();
}

FrontRequests::FrontRequests(std::string path, std::function<void(const std::string&)> bringToFront)
    : path_(std::move(path)),
      bringToFront_(std::move(bringToFront)),
      listening_(ListenForFrontRequests(path_)) {
    if (listening_ >= 0) {
        notifier_ = std::make_unique<QSocketNotifier>(listening_, QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, &FrontRequests::Answer);
    }
}

FrontRequests::~FrontRequests() {
    if (listening_ >= 0) {
        notifier_.reset();
        ::close(listening_);
        ::unlink(path_.c_str());
    }
}

void FrontRequests::Answer() {
    while (const std::optional<std::string> asker = TakeFrontRequest(listening_)) {
        bringToFront_(*asker);
    }
}

void BringWindowToFront() {
    QWidget* top = QApplication::activeModalWidget();
    if (top == nullptr) {
        return;
    }
    for (QWidget* window = top; window != nullptr;
         window = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
    }
    top->activateWindow();
}

}  // namespace ecr::ui
