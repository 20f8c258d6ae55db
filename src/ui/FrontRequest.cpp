#include "ui/FrontRequest.h"

#include <QApplication>
#include <QFile>
#include <QLocalSocket>
#include <QWidget>
#include <optional>

#include "platform/InstanceLock.h"

namespace ecr::ui {
namespace {

// A connection to a listening socket is made at once, whatever the listener is busy with.
constexpr int kConnectMs = 1000;

}  // namespace

QString FrontSocketPath(const char* lockName) {
    const std::optional<std::string> folder = UserRuntimeFolder();
    if (!folder) {
        return {};
    }
    return QFile::decodeName(QByteArray::fromStdString(*folder + "/" + lockName + ".front"));
}

FrontRequests::FrontRequests(const QString& path, std::function<void()> bringToFront)
    : bringToFront_(std::move(bringToFront)) {
    if (path.isEmpty()) {
        return;
    }
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(path);
    if (server_.listen(path)) {
        connect(&server_, &QLocalServer::newConnection, this, &FrontRequests::Answer);
    }
}

void FrontRequests::Answer() {
    while (QLocalSocket* request = server_.nextPendingConnection()) {
        request->disconnectFromServer();
        request->deleteLater();
        bringToFront_();
    }
}

bool AskToComeToFront(const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kConnectMs)) {
        return false;
    }
    socket.disconnectFromServer();
    return true;
}

void BringWindowToFront() {
    QWidget* top = QApplication::activeModalWidget();
    if (top == nullptr) {
        return;
    }
    for (QWidget* window = top; window != nullptr;
         window = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr) {
        // Clears only the minimised bit, so a maximised window comes back maximised.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
    }
    top->activateWindow();
}

}  // namespace ecr::ui
