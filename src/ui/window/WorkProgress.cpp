#include "ui/window/WorkProgress.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <future>
#include <thread>

#include "ui/dialogs/TemplateDialog.h"
#include "ui/window/ListFootPlacement.h"
#include "ui/window/QtText.h"
#include "ui/window/ReportListCtrl.h"
#include "ui/window/WaitCursor.h"
#include "viewer/ControlIds.h"
#include "viewer/WorkCancelText.h"

namespace ecr::ui {
namespace {

constexpr int kBarSteps = 1000;

// The buttons that close a report window (CLOSE, EXIT) stay usable while work runs, and a load
// leaves the check boxes, which restart it.
bool StaysEnabled(const QAbstractButton& button, WorkProgress::Kind kind) {
    return button.objectName() == ControlName(ReportWindowIds::kOk) ||
           button.objectName() == ControlName(ReportWindowIds::kCancel) ||
           (kind == WorkProgress::Kind::Load && qobject_cast<const QCheckBox*>(&button) != nullptr);
}

}  // namespace

WorkProgress::WorkProgress(ReportListCtrl& list, QWidget& window)
    : QWidget(&window),
      window_(window),
      bar_(new QProgressBar(this)),
      cancel_(new QPushButton(this)),
      placement_(new ListFootPlacement(*this, list)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(bar_, 1);
    layout->addWidget(cancel_);
    bar_->setRange(0, kBarSteps);
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &WorkProgress::Cancel);
    setAutoFillBackground(true);
    SetLanguage(0);
    hide();
}

void WorkProgress::SetLanguage(int languageIndex) {
    cancel_->setText(FromCp1252(WorkCancelText(languageIndex)));
}

bool WorkProgress::Run(Kind kind, const std::function<void(const Progress&)>& work, Thread thread) {
    running_ = true;
    cancelled_ = false;
    lastEvents_ = 0;
    bar_->reset();
    clock_.start();
    {
        const WaitCursor wait;
        // A disabled button hands the focus on; the one that had it takes it back at the end.
        const QPointer<QWidget> focused = window_.focusWidget();
        SetControlsEnabled(kind, false);
        const Progress progress = [this](std::int64_t done, std::int64_t total) {
            return Tell(done, total);
        };
        if (thread == Thread::Worker) {
            RunOnWorker(work);
        } else {
            work(progress);
        }
        SetControlsEnabled(kind, true);
        if (focused && focused->isEnabled()) {
            focused->setFocus();
        }
    }
    hide();
    bar_->resetFormat();
    running_ = false;
    sinceEnd_.start();
    return !cancelled_;
}

void WorkProgress::RunOnWorker(const std::function<void(const Progress&)>& work) {
    onWorker_ = true;
    QEventLoop loop;
    const Progress progress = [this](std::int64_t done, std::int64_t total) {
        std::promise<bool> goOn;
        std::future<bool> answer = goOn.get_future();
        QMetaObject::invokeMethod(
            this, [&] { goOn.set_value(Tell(done, total)); }, Qt::QueuedConnection);
        return answer.get();
    };
    std::thread worker([&] {
        work(progress);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    onWorker_ = false;
}

void WorkProgress::ShowCount(const QString& count) {
    bar_->setFormat(count + QStringLiteral("  %p%"));
}

bool WorkProgress::JustEnded() const {
    return !running_ && sinceEnd_.isValid() && sinceEnd_.elapsed() < timing_.justEndedMs;
}

void WorkProgress::Cancel() {
    if (running_) {
        cancelled_ = true;
    }
}

bool WorkProgress::Tell(std::int64_t done, std::int64_t total) {
    emit Told();
    const qint64 now = clock_.elapsed();
    if (isHidden() && now >= timing_.showAfterMs) {
        ShowBar();
    }
    if (!isHidden()) {
        // A size the system does not tell, or a file that has grown past it: a busy bar.
        if (total <= 0 || done > total) {
            bar_->setRange(0, 0);
        } else {
            bar_->setRange(0, kBarSteps);
            bar_->setValue(static_cast<int>(done * kBarSteps / std::max<std::int64_t>(total, 1)));
        }
    }
    if (!onWorker_ && now - lastEvents_ >= timing_.eventsEveryMs) {
        lastEvents_ = now;
        QApplication::processEvents();
    }
    return !cancelled_;
}

void WorkProgress::ShowBar() {
    placement_->Place();
    show();
    // The arrow with a busy mark: the window answers meanwhile.
    QApplication::changeOverrideCursor(QCursor(Qt::BusyCursor));
}

void WorkProgress::SetControlsEnabled(Kind kind, bool enabled) {
    if (enabled) {
        for (const QPointer<QAbstractButton>& button : disabled_) {
            if (button) {
                button->setEnabled(true);
            }
        }
        disabled_.clear();
        return;
    }
    for (QAbstractButton* button :
         window_.findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button->isEnabled() && !StaysEnabled(*button, kind)) {
            button->setEnabled(false);
            disabled_.emplace_back(button);
        }
    }
}

}  // namespace ecr::ui
