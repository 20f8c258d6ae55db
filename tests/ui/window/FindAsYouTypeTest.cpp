// The find bar as the user types into it: the search after a short pause, with the count and the
// first match from the current line selected; and the matches marked inside the lines shown while
// the bar is open, in the text column only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>

#include "FindBarOnList.h"
#include "ui/window/PaletteColours.h"

namespace ecr::test {
namespace {

void Type(QWidget& widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &press);
    }
}

// Lets the pause after typing end and the search run; false when it does not within a second.
bool WaitForSearch(const ui::FindBar& find) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (find.TypingPause().isActive() && elapsed.elapsed() < 1000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return !find.TypingPause().isActive();
}

bool MarkedNotFound(const ui::FindBar& find) {
    return find.palette().color(QPalette::Base) == ui::NotFoundBackground(QApplication::palette());
}

TEST(FindAsYouTypeTest, APauseInTypingCountsTheLinesAndSelectsTheFirstFromTheCurrentOne) {
    FindBarOnList bar(ui::ReportListCtrl::Style::Plain,
                      {"CASH SALE", "CAF\xC9 CR\xC8ME", "NO SALE", "caf\xE9 au lait", "CLERK 2"});
    ui::FindBar& find = bar.Find();
    bar.List().setCurrentIndex(bar.List().Model().index(2, 0));
    EXPECT_GT(find.TypingPause().interval(), 0);
    EXPECT_LE(find.TypingPause().interval(), 500);

    Type(find, "caf");
    EXPECT_TRUE(find.TypingPause().isActive());
    EXPECT_EQ(find.CountText(), "") << "nothing searched within the pause";
    EXPECT_EQ(bar.Current(), 2);
    Type(find, "e");
    ASSERT_TRUE(WaitForSearch(find));
    EXPECT_EQ(find.CountText(), "2 of 2");
    EXPECT_EQ(bar.Current(), 3) << "the first match from the current line on";

    Type(find, "x");
    ASSERT_TRUE(WaitForSearch(find));
    EXPECT_EQ(find.CountText(), "0 found");
    EXPECT_EQ(bar.Current(), 3) << "the selection stays";
    EXPECT_TRUE(MarkedNotFound(find));

    Press(find, Qt::Key_Backspace);
    ASSERT_TRUE(WaitForSearch(find));
    EXPECT_EQ(find.CountText(), "2 of 2");
    EXPECT_EQ(bar.Current(), 3) << "the current line holds the text";
    EXPECT_FALSE(MarkedNotFound(find));

    // Enter within the pause searches at once, going round to the first match.
    find.selectAll();
    Type(find, "cr");
    Press(find, Qt::Key_Return);
    EXPECT_FALSE(find.TypingPause().isActive());
    EXPECT_EQ(find.CountText(), "1 of 1");
    EXPECT_EQ(bar.Current(), 1);
}

// The pixels of the marker's amber in `area` of `image`.
int MarkedPixels(const QImage& image, const QRect& area) {
    int marked = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            marked += image.pixel(x, y) == qRgb(0xff, 0xd5, 0x4f) ? 1 : 0;
        }
    }
    return marked;
}

TEST(FindAsYouTypeTest, TheMatchesAreMarkedInsideTheLinesWhileTheBarIsOpen) {
    for (const auto style :
         {ui::ReportListCtrl::Style::Plain, ui::ReportListCtrl::Style::Numbered}) {
        FindBarOnList bar(style, {"CASH 1", "CAF\xC9 CR\xC8ME 1", "NO SALE 1", "caf\xE9 1 cafe"});
        bar.Window().resize(420, 320);
        bar.Window().show();
        ui::ReportListCtrl& list = bar.List();
        list.SetUpColumns();
        const int text = list.TextColumn();
        SCOPED_TRACE(text);
        const auto cell = [&](int row, int column) {
            return list.visualRect(list.Model().index(row, column));
        };
        for (const char* typed : {"caf\xC3\xA9", "1"}) {
            SCOPED_TRACE(typed);
            bar.Find().setText(QString::fromUtf8(typed));
            const QImage image =
                list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QFontMetrics metrics(list.font());
            for (int row = 0; row < 4; ++row) {
                SCOPED_TRACE(row);
                const QString line = bar.Shown(text)[static_cast<std::size_t>(row)].c_str();
                const int marked = MarkedPixels(image, cell(row, text));
                if (std::string_view(typed) == "1") {
                    EXPECT_GT(marked, 0);
                } else {
                    EXPECT_EQ(marked > 0, row == 1 || row == 3);
                }
                if (text == 1) {
                    EXPECT_EQ(MarkedPixels(image, cell(row, 0)), 0) << "not in the numbers";
                }
            }
            // Only the characters that match: "café" of "café 1 cafe" and its last "cafe".
            if (std::string_view(typed) != "1") {
                const QRect last = cell(3, text);
                const int word = metrics.horizontalAdvance(QStringLiteral("caf\u00e9 "));
                EXPECT_GT(MarkedPixels(image, QRect(last.left(), last.top(), word, last.height())),
                          0);
                const int between = metrics.horizontalAdvance(QStringLiteral("1 "));
                EXPECT_EQ(MarkedPixels(image, QRect(last.left() + word + 4, last.top(), between - 8,
                                                    last.height())),
                          0);
            }
        }
        Press(bar.Find(), Qt::Key_Escape);
        const QImage closed =
            list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(MarkedPixels(closed, closed.rect()), 0) << "the bar closed marks nothing";
        bar.Find().Open();
        const QImage open = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_GT(MarkedPixels(open, open.rect()), 0) << "and marks them again when it opens";
    }
}

}  // namespace
}  // namespace ecr::test
