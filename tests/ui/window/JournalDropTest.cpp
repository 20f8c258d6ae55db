// A journal file dropped onto Tapescope's window takes the place of the one chosen at start and
// loads with the boxes as they are ticked; anything but one file that the open dialog's journal
// filter lists is refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <filesystem>

#include "CommandLineWindowTest.h"
#include "UiTestSupport.h"
#include "sample/Bytes.h"
#include "ui/window/TapescopeDialog.h"

namespace ecr::test {
namespace {

using sample::Bytes;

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
    QMimeData data;
    data.setUrls(urls);
    const QPoint centre = window.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    return drop.isAccepted();
}

class JournalDropTest : public CommandLineWindowTest {
  protected:
    JournalDropTest() {
        chooser_.Answer(folder_.Write("ej_0001.rep", Journal({{"FIRST DAY CASH", 0x0001}})));
        window_ = StartWindow<ui::TapescopeDialog>("/usr/bin/Tapescope");
        EXPECT_TRUE(WaitForLoad(*window_));
    }

    std::unique_ptr<ui::TapescopeDialog> window_;
};

TEST_F(JournalDropTest, DroppedJournalLoadsWithTheBoxesAsTicked) {
    EXPECT_TRUE(window_->acceptDrops());
    Click(*window_, 1005);  // cash off
    ASSERT_TRUE(WaitForLoad(*window_));
    const std::string second = folder_.Write(
        "ej_0002.rep", Journal({{"SECOND DAY CASH", 0x0001}, {"SECOND DAY NO SALE", 0x0080}}));

    ASSERT_TRUE(DragAndDrop(*window_, {QUrl::fromLocalFile(QString::fromStdString(second))}));
    EXPECT_EQ(window_->JournalState().filePath, second);
    ASSERT_TRUE(WaitForLoad(*window_));
    EXPECT_EQ(ListTexts(*window_, 1),
              (std::vector<QString>{"ELECTRONIC JOURNAL REPORT", "SECOND DAY NO SALE"}));
    EXPECT_TRUE(messages_.texts.empty());
}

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
    EXPECT_FALSE(window_->LoadTimer().isActive());
    EXPECT_EQ(ListTexts(*window_, 1),
              (std::vector<QString>{"ELECTRONIC JOURNAL REPORT", "FIRST DAY CASH"}));
}

struct DropCase {
    const char* what;
    std::vector<std::string> names;  // dropped together; a name ending in "/" is a folder
    bool taken;
};

TEST_F(JournalDropTest, ADropIsTakenOnlyWhereTheOpenDialogWouldListIt) {
    const DropCase cases[] = {
        {"a journal", {"ej_0002.rep"}, true},
        {"a journal named in capitals, listed as the dialog lists it", {"EJ_0003.REP"}, true},
        {"the PLU program", {"plu.pgm"}, false},
        {"a stock report, listed only under All Report", {"stock001.rep"}, false},
        {"a name without extension", {"ej_0004"}, false},
        {"a folder named like a journal", {"ej_0005.rep/"}, false},
        {"two journals", {"ej_0006.rep", "ej_0007.rep"}, false},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = window_->JournalState().filePath;
        QList<QUrl> urls;
        std::string dropped;
        for (const std::string& name : c.names) {
            if (name.back() == '/') {
                std::filesystem::create_directory(folder_.Path() / name);
                dropped = folder_.File(name.substr(0, name.size() - 1));
            } else {
                dropped = folder_.Write(name, Journal({{"DROPPED " + name, 0x0001}}));
            }
            urls.append(QUrl::fromLocalFile(QString::fromStdString(dropped)));
        }

        const std::vector<QString> rowsBefore = ListTexts(*window_, 1);
        EXPECT_EQ(DragAndDrop(*window_, urls), c.taken);
        if (c.taken) {
            EXPECT_EQ(window_->JournalState().filePath, dropped);
            ASSERT_TRUE(WaitForLoad(*window_));
            EXPECT_EQ(ListTexts(*window_, 1),
                      (std::vector<QString>{"ELECTRONIC JOURNAL REPORT",
                                            QString::fromStdString("DROPPED " + c.names[0])}));
        } else {
            EXPECT_EQ(window_->JournalState().filePath, before);
            EXPECT_FALSE(window_->LoadTimer().isActive());
            EXPECT_EQ(ListTexts(*window_, 1), rowsBefore);
        }
    }
    EXPECT_TRUE(messages_.texts.empty());
}

}  // namespace
}  // namespace ecr::test
