#include "ui/app/FrontRequest.h"

#include <QApplication>
#include <QWidget>

#include "platform/FrontSocket.h"

namespace ecr::ui {

FrontRequests::FrontRequests(std::string path, std::function<void(const std::string&)> bringToFront)
    : path_(std::move(path)),
      bringToFront_(std::move(bringToFront)),
      listening_(ListenForFrontRequests(path_)) {
    if (listening_ < 0) {
        return;
    }
    const std::intptr_t signal = FrontRequestSignal(listening_);
#ifdef Q_OS_WIN
    notifier_ = std::make_unique<FrontRequestNotifier>(reinterpret_cast<Qt::HANDLE>(signal));
#else
    notifier_ = std::make_unique<FrontRequestNotifier>(signal, QSocketNotifier::Read);
#endif
    connect(notifier_.get(), &FrontRequestNotifier::activated, this, &FrontRequests::Answer);
}

FrontRequests::~FrontRequests() {
    if (listening_ >= 0) {
        notifier_.reset();
        StopFrontRequests(listening_, path_);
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
