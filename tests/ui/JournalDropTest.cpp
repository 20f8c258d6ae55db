// A journal file dropped onto Tapescope's window takes the place of the one chosen at start and
// loads with the boxes as they are ticked; anything but one file is refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "UiTestSupport.h"
#include "sample/Bytes.h"
#include "ui/TapescopeDialog.h"

namespace ecr::test {
namespace {

using sample::Bytes;

// Builds small journal files from text and type pairs and drops them on a Tapescope window that
// has already loaded a first journal. The fixture answers the file chooser, starts the window and
// waits for that load, so each test begins with a settled list. A drop is played as a drag-enter
// event followed, if accepted, by a drop event. An accepted drop changes the journal's path at
// once and then loads in the background, so tests wait before they read the list; a refused one
// must leave path, timer and rows alone.
Bytes Journal(std::initializer_list<std::pair<std::string_view, int>> records) {
    Bytes journal;
    for (const auto& [text, typeMask] : records) {
        sample::AppendText(journal, text, 40);
        journal.push_back(0);
        sample::AppendLe16(journal, typeMask);
        sample::AppendBytes(journal, {0, 0});
    }
    return journal;
}

// Drags `urls` over the window and, when the window takes the drag, drops them. Whether the
// window took it.
bool DragAndDrop(QWidget& window, const QList<QUrl>& urls) {
    // Lives on the stack through both events, which only hold a pointer to it.
    QMimeData data;
    data.setUrls(urls);
    const QPoint centre = window.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    // Qt sends no drop to a widget that refused the drag, so the helper stops here as well.
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    return drop.isAccepted();
}

class JournalDropTest : public ::testing::Test {
  protected:
    JournalDropTest() {
        chooser_.Answer(QString::fromStdString(
            folder_.Write("ej_0001.rep", Journal({{"FIRST DAY CASH", 0x0001}}))));
        window_ = std::make_unique<ui::TapescopeDialog>(
            ui::WindowServices{"/usr/bin/Tapescope", &chooser_, &messages_, {}});
        EXPECT_TRUE(window_->Initialise());
        window_->show();
        EXPECT_TRUE(WaitForLoad(*window_));
    }

    WindowEnvironment environment_;
    TempFolder folder_;
    ScriptedFileChooser chooser_;
    RecordingMessages messages_;
    std::unique_ptr<ui::TapescopeDialog> window_;
};

TEST_F(JournalDropTest, DroppedJournalLoadsWithTheBoxesAsTicked) {
    EXPECT_TRUE(window_->acceptDrops());
    Click(*window_, 1005);  // cash off
    // Unticking the box loads the list again. That load must be over before the drop, or the later
    // wait could not be told apart from it.
    ASSERT_TRUE(WaitForLoad(*window_));
    // One record of each kind shows that the box still counts: with cash off the 0x0001 line is
    // left out and the 0x0080 line stays.
    const std::string second = folder_.Write(
        "ej_0002.rep", Journal({{"SECOND DAY CASH", 0x0001}, {"SECOND DAY NO SALE", 0x0080}}));

    ASSERT_TRUE(DragAndDrop(*window_, {QUrl::fromLocalFile(QString::fromStdString(second))}));
    // Checked before the wait: the new path is in place as soon as the drop returns, while the
    // rows come later.
    EXPECT_EQ(window_->JournalState().filePath, second);
    ASSERT_TRUE(WaitForLoad(*window_));
    EXPECT_EQ(ListTexts(*window_, 1),
              (std::vector<QString>{"ELECTRONIC JOURNAL REPORT", "SECOND DAY NO SALE"}));
    EXPECT_TRUE(messages_.texts.empty());
}

// Covers the same file given twice, which counts as two, then a folder, a path with no file, a web
// address and an empty list.
TEST_F(JournalDropTest, AnythingButOneFileIsRefused) {
    const QString other =
        QString::fromStdString(folder_.Write("ej_0002.rep", Journal({{"OTHER", 0x0001}})));
    const QString folder = QString::fromStdString(folder_.Path().string());
    for (const QList<QUrl>& urls :
         {QList<QUrl>{QUrl::fromLocalFile(other), QUrl::fromLocalFile(other)},
          QList<QUrl>{QUrl::fromLocalFile(folder)},
          QList<QUrl>{QUrl::fromLocalFile(folder + "/missing.rep")},
          QList<QUrl>{QUrl("https://example.org/ej_0001.rep")}, QList<QUrl>{}}) {
        EXPECT_FALSE(DragAndDrop(*window_, urls)) << urls.size();
    }
    // Loading is driven by this timer. The rows alone would not reveal a load that had only just
    // been started.
    EXPECT_FALSE(window_->LoadTimer().isActive());
    EXPECT_EQ(ListTexts(*window_, 1),
              (std::vector<QString>{"ELECTRONIC JOURNAL REPORT", "FIRST DAY CASH"}));
}

}  // namespace
}  // namespace ecr::test
