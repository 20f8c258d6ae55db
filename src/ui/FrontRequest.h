#pragma once
// A second start of any program of the suite brings the running one's window to the front. The
// program that holds the suite's lock listens on a local socket beside the lock file, named after
// it with ".front"; a start that finds the lock held connects to that socket, which is the whole
// request, and ends at once.
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>

namespace ecr::ui {

// "<runtime folder>/<lock name>.front"; empty without a runtime folder.
QString FrontSocketPath(const char* lockName);

class FrontRequests final : public QObject {
    Q_OBJECT

  public:
    // Listens at `path` (a socket a run before left there replaced: only the lock's holder
    // listens) and answers each connection with `bringToFront`.
    FrontRequests(const QString& path, std::function<void()> bringToFront);

    bool Listening() const { return server_.isListening(); }

  private:
    void Answer();

    QLocalServer server_;
    std::function<void()> bringToFront_;
};

// Asks the program listening at `path` to come to the front. False when none listens.
bool AskToComeToFront(const QString& path);

// The program's topmost window (the report window, or a dialog open over it) shown again if it
// was minimised, raised and activated, along with the windows under it.
void BringWindowToFront();

}  // namespace ecr::ui
