#pragma once
// Long work in the report window (a load, an export) as the user sees it. The work runs on the
// window's own thread and tells its progress now and then; from there the window's events are
// let through every 50 ms or so, so that the window stays responsive. Work that touches no
// widget (the index of a list over a file) runs on a thread of its own instead, while the window
// goes on; each progress it tells waits for the window's thread to take it, so it stops where
// it would have stopped on the window's own. Once the work has run for a moment a bar with a
// Cancel button is laid over the foot of the list. Cancel, or Escape in
// the window, asks the work to stop: it stops at its next progress and keeps what it made. While
// the work runs, the window's command buttons but those that close it are disabled; during an
// export its check boxes too (a load is restarted by them instead). For a moment after the work
// ends, an Escape meant to stop it is still taken as such (JustEnded).
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/Progress.h"

class QAbstractButton;
class QProgressBar;
class QPushButton;

namespace ecr::ui {

class ListFootPlacement;
class ReportListCtrl;

class WorkProgress final : public QWidget {
    Q_OBJECT

  public:
    struct Timing {
        int showAfterMs = 300;   // the bar shows once the work has run this long
        int eventsEveryMs = 50;  // the window's events are let through this often
        int justEndedMs = 500;   // how long after its end the work counts as just ended
    };

    // Over the foot of `list`, in `window` (its parent).
    WorkProgress(ReportListCtrl& list, QWidget& window);

    void SetTiming(const Timing& timing) { timing_ = timing; }
    // The cancel button's text in the window's language.
    void SetLanguage(int languageIndex);

    enum class Kind { Load, Export };
    enum class Thread { Window, Worker };

    // Runs `work` with the progress it is to tell, on the window's thread or on a worker thread.
    // False when it was asked to stop. The window is told of each progress by Told().
    bool Run(Kind kind, const std::function<void(const Progress&)>& work,
             Thread thread = Thread::Window);
    bool Running() const { return running_; }
    // A text beside the bar's percentage until the work ends (the lines read so far).
    void ShowCount(const QString& count);
    // Asks the work that runs to stop; nothing when none runs.
    void Cancel();
    // Whether work ended within Timing::justEndedMs: a key meant to stop it came too late.
    bool JustEnded() const;

  signals:
    // On the window's thread, after each progress the work told.
    void Told();

  private:
    // Runs `work` on a thread of its own; the window's events go on until it ends.
    void RunOnWorker(const std::function<void(const Progress&)>& work);
    bool Tell(std::int64_t done, std::int64_t total);
    void ShowBar();
    // Disables the controls `kind` leaves no use for, or enables again those it disabled.
    void SetControlsEnabled(Kind kind, bool enabled);

    QWidget& window_;
    QProgressBar* bar_;
    QPushButton* cancel_;
    ListFootPlacement* placement_;
    Timing timing_;
    QElapsedTimer clock_;
    QElapsedTimer sinceEnd_;  // started as the last work ended
    qint64 lastEvents_ = 0;
    bool running_ = false;
    bool cancelled_ = false;
    bool onWorker_ = false;                            // the window's events go on by themselves
    std::vector<QPointer<QAbstractButton>> disabled_;  // to be enabled again at the end
};

}  // namespace ecr::ui
