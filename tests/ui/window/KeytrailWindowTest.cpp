// Keytrail's window: record sizes and the load at start, numbered rows, the about box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include "CommandLineWindowTest.h"
#include "UiTestSupport.h"
#include "sample/Bytes.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/window/KeytrailDialog.h"

namespace ecr::test {
namespace {

class KeytrailWindowTest : public CommandLineWindowTest {
  protected:
    std::unique_ptr<ui::KeytrailDialog> Start(const std::string& options) {
        return StartWindow<ui::KeytrailDialog>("/usr/bin/Keytrail " + options);
    }
};

TEST_F(KeytrailWindowTest, LoadsTheWorkingFoldersTrailWithRecordSizesFromTheFileList) {
    folder_.Write("1000.dat", "# sizes\n2 16 0\n18 12 0\n83 40 0\n");
    sample::Bytes trail;
    for (const int code : {1002, 601}) {
        sample::AppendLe16(trail, code);
    }
    folder_.Write("keytrail.pgm", trail);

    // The language first: a folder name holding "-L" would otherwise be read as the option.
    auto window = Start("-L2*-F" + folder_.Path().string());
    EXPECT_EQ(window->RecordSizes().funcKeyRecordSize, 16);
    EXPECT_EQ(window->RecordSizes().nluRecordSize, 12);
    EXPECT_EQ(window->RecordSizes().pluRecordSize, 40);
    EXPECT_EQ(window->windowTitle(), WindowTitle("KEYTRAIL", folder_.Path()));
    EXPECT_EQ(window->ControlText(2), "SLUIT");
    EXPECT_TRUE(window->Settings().folder.empty()) << "Keytrail keeps no folder";

    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_EQ(ListTexts(*window, 0), (std::vector<QString>{"1", "2"}));
    EXPECT_EQ(ListTexts(*window, 1), (std::vector<QString>{"[P] NLU1", "[K] KEY LINK 1"}));
    EXPECT_TRUE(window->List().selectionModel()->isRowSelected(0, {}));
    const auto& model = window->List().Model();
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "#");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "");
    EXPECT_TRUE(window->List().horizontalHeader()->isVisible());
    EXPECT_EQ(window->List().columnWidth(0), 30);
}

TEST_F(KeytrailWindowTest, WithoutATrailTheListStaysEmpty) {
    auto window = Start("-F" + folder_.Path().string());
    ASSERT_TRUE(WaitForLoad(*window));
    EXPECT_EQ(window->List().Model().rowCount(), 0);
    EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(KeytrailWindowTest, F1ShowsTheAboutBoxWithTheBuildLine) {
    auto window = Start("-F" + folder_.Path().string());
    QString title;
    QString buildLine;
    ModalScript script({[&](QDialog& dialog) {
        title = dialog.windowTitle();
        buildLine = dialog.findChild<QWidget*>("1077")->property("text").toString();
        Click(dialog, 1);
    }});
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&window->List(), &press);
    EXPECT_EQ(script.Opened(), 1);
    EXPECT_EQ(title, "About Keytrail");
    EXPECT_EQ(buildLine, ui::AboutDialog::BuildLine());
}

TEST_F(KeytrailWindowTest, ContextMenuOffersTheAboutBox) {
    auto window = Start("-F" + folder_.Path().string());
    QString item;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || menu->actions().isEmpty()) {
            return;
        }
        poll.stop();
        QAction* about = menu->actions().back();
        item = about->text();
        about->trigger();
        menu->close();
    });
    poll.start();
    QString title;
    ModalScript script({[&](QDialog& dialog) {
        title = dialog.windowTitle();
        Click(dialog, 1);
    }});
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                            window->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(window.get(), &event);
    EXPECT_EQ(item, "&About Keytrail...");
    EXPECT_EQ(title, "About Keytrail");
}

TEST_F(KeytrailWindowTest, EnterInTheListKeepsTheWindowAndEscapeClosesIt) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        auto window = Start("-F" + folder_.Path().string());
        window->Work().SetTiming({300, 50, 0});  // the first load is long over
        window->List().setFocus();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&window->List(), &press);
        EXPECT_EQ(window->isVisible(), key != Qt::Key_Escape) << key;
    }
}

}  // namespace
}  // namespace ecr::test
