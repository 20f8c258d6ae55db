// What the find bar shows fits: its count keeps its room before the field's text does, in a
// large desktop font too, and the number column fits the largest number the filter shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

#include "CommandLineWindowTest.h"
#include "sample/Bytes.h"
#include "ui/window/FindBar.h"
#include "ui/window/KeytrailDialog.h"

namespace ecr::test {
namespace {

class FindBarFitTest : public CommandLineWindowTest {
  protected:
    // Keytrail on a trail of `zeros` keys of code 0 ("[F] KEY CODE 0") and then one key link
    // ("[K] KEY LINK 1"), loaded, in the language `languageIndex`.
    std::unique_ptr<ui::KeytrailDialog> StartOnTrail(int zeros, int languageIndex = 0) {
        sample::Bytes trail;
        for (int key = 0; key < zeros; ++key) {
            sample::AppendLe16(trail, 0);
        }
        sample::AppendLe16(trail, 601);
        folder_.Write("keytrail.pgm", trail);
        auto window =
            StartWindow<ui::KeytrailDialog>("/usr/bin/Keytrail -L" + std::to_string(languageIndex) +
                                            "*-F" + folder_.Path().string());
        EXPECT_TRUE(WaitForLoad(*window));
        return window;
    }

    static int NumberWidth(const ui::ReportListCtrl& list, const char* number) {
        const QFontMetrics metrics(list.font());
        return 30 + metrics.horizontalAdvance(QString::fromLatin1(number)) -
               metrics.horizontalAdvance(QStringLiteral("999"));
    }
};

TEST_F(FindBarFitTest, TheNumberColumnFitsTheLargestNumberTheFilterShows) {
    auto window = StartOnTrail(12000);
    ui::ReportListCtrl& list = window->List();
    ASSERT_EQ(list.Model().rowCount(), 12001);
    ui::FindBar& find = *window->findChild<ui::FindBar*>();
    find.Open();
    find.SetOnlyMatching(true);
    find.setText(QStringLiteral("key link"));
    ASSERT_EQ(list.Model().rowCount(), 1);
    EXPECT_EQ(list.Model().data(list.Model().index(0, 0), Qt::DisplayRole), "12001");
    EXPECT_GE(list.columnWidth(0), NumberWidth(list, "12001"));
    find.setText(QStringLiteral("key code"));
    find.setText(QStringLiteral("key link"));
    EXPECT_GE(list.columnWidth(0), NumberWidth(list, "12001")) << "after another filter";
}

TEST_F(FindBarFitTest, TheCountKeepsItsRoomInALargeDesktopFont) {
    const QFont desktop = QApplication::font();
    QFont large = desktop;
    large.setPointSize(14);
    QApplication::setFont(large);
    auto window = StartOnTrail(40);
    ui::FindBar& find = *window->findChild<ui::FindBar*>();
    find.Open();
    find.setText(QStringLiteral("key code"));
    ASSERT_TRUE(find.FindNext());
    ASSERT_EQ(find.CountText(), "2 of 40");
    QString shown;
    for (const QLabel* label : find.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            shown = label->text();
        }
    }
    EXPECT_EQ(shown, "2 of 40");
    QApplication::setFont(desktop);
}

TEST_F(FindBarFitTest, TheNoteOverTheFilteredLinesShowsWholeOverANarrowList) {
    auto window = StartOnTrail(40, 8);  // German, the longest note
    ui::FindBar& find = *window->findChild<ui::FindBar*>();
    find.Open();
    find.SetOnlyMatching(true);
    find.setText(QStringLiteral("key link"));
    ASSERT_TRUE(find.OutputNote());
    const QLabel* note = nullptr;
    for (const QLabel* label :
         window->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->isVisible() && label->text() == *find.OutputNote()) {
            note = label;
        }
    }
    ASSERT_NE(note, nullptr);
    const QRect room = note->contentsRect();
    const QRect needed =
        note->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10 * room.height()),
                                         note->wordWrap() ? Qt::TextWordWrap : 0, note->text());
    EXPECT_LE(needed.width(), room.width());
    EXPECT_LE(needed.height(), room.height());
    EXPECT_LE(note->geometry().bottom(), find.geometry().top()) << "over the bar, not on it";
}

}  // namespace
}  // namespace ecr::test
