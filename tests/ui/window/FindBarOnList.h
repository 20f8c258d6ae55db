#pragma once
// A report list of lines with its find bar, as a window holds them, for the find bar's tests.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/window/FindBar.h"
#include "ui/window/ListComforts.h"

namespace ecr::test {

inline void Press(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&widget, &press);
}

class FindBarOnList {
  public:
    FindBarOnList(ui::ReportListCtrl::Style style, const std::vector<const char*>& texts)
        : list_(new ui::ReportListCtrl(style, &window_)), comforts_(window_, *list_) {
        list_->setGeometry(0, 0, 400, 300);
        list_->Model().Load([&](LineStore& lines) {
            for (const char* text : texts) {
                lines.AppendRow(std::to_string(lines.Count() + 1), text);
            }
        });
        Find().Open();
    }

    QWidget& Window() { return window_; }
    ui::ReportListCtrl& List() { return *list_; }
    ui::FindBar& Find() { return comforts_.Find(); }
    int Current() const { return list_->currentIndex().row(); }

    // Column `column` of every row shown, as screen text.
    std::vector<std::string> Shown(int column) const {
        std::vector<std::string> texts;
        const ui::ReportListModel& model = list_->Model();
        for (int row = 0; row < model.rowCount(); ++row) {
            texts.push_back(
                model.data(model.index(row, column), Qt::DisplayRole).toString().toStdString());
        }
        return texts;
    }

  private:
    struct Application {
        Application() { EnsureApplication(); }
    } application_;  // before the widgets
    QWidget window_;
    ui::ReportListCtrl* list_;
    ui::ListComforts comforts_;
};

}  // namespace ecr::test
