#include "ui/window/HourgridDialog.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include "viewer/ProgramMenuTexts.h"

namespace ecr::ui {
namespace {

const QKeySequence kDayChartKey(Qt::CTRL | Qt::Key_G);

}  // namespace

HourgridDialog::HourgridDialog(WindowServices services)
    : AssociatedReportDialog(Program::Hourgrid, std::move(services)) {}

void HourgridDialog::AddContextCommands(QMenu& menu) {
    QAction* chart = menu.addAction(CommandText(ProgramMenuText::ChartOfTheDay), this,
                                    [this] { RunOutput(&OutputHooks::dayChart); });
    chart->setShortcut(kDayChartKey);
    menu.addSeparator();
}

void HourgridDialog::keyPressEvent(QKeyEvent* event) {
    if (QKeySequence(event->keyCombination()) == kDayChartKey) {
        RunOutput(&OutputHooks::dayChart);
        return;
    }
    AssociatedReportDialog::keyPressEvent(event);
}

}  // namespace ecr::ui
