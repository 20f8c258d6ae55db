#pragma once
// A second start of any program of the suite brings the running one's window to the front
// (FrontSocket.h): the program that holds the suite's lock listens at FrontRequestAddress and
// answers each request from its event loop, woken by the system's signal of a waiting request. A
// request names the program that was started; the window that comes to the front says why it,
// and not that one, shows.
#include <QObject>
#include <functional>
#include <memory>
#include <string>
#ifdef Q_OS_WIN
#include <QWinEventNotifier>
#else
#include <QSocketNotifier>
#endif

namespace ecr::ui {

// What wakes the event loop at FrontRequestSignal: an event that is set, or a readable socket.
#ifdef Q_OS_WIN
using FrontRequestNotifier = QWinEventNotifier;
#else
using FrontRequestNotifier = QSocketNotifier;
#endif

class FrontRequests final : public QObject {
    Q_OBJECT

  public:
    // Listens at `path` and answers each request with `bringToFront`, given the name of the
    // program that asked (empty where it named none).
    FrontRequests(std::string path, std::function<void(const std::string&)> bringToFront);
    ~FrontRequests() override;
    FrontRequests(const FrontRequests&) = delete;
    FrontRequests& operator=(const FrontRequests&) = delete;

    bool Listening() const { return listening_ >= 0; }

  private:
    void Answer();

    std::string path_;
    std::function<void(const std::string&)> bringToFront_;
    int listening_;
    std::unique_ptr<FrontRequestNotifier> notifier_;
};

// The program's topmost window (the report window, or a dialog open over it) shown again if it
// was minimised, raised and activated, along with the windows under it.
void BringWindowToFront();

}  // namespace ecr::ui
