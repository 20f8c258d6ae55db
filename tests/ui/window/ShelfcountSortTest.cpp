// Shelfcount's sorting: the PLU lines by code, descriptor or count, up or down, under the header
// lines that stay on top; a click on the column heading's words; the order through a rebuild; and
// print and the text export in the register's order unless "Print as shown" is ticked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <algorithm>
#include <memory>

#include "OutputDoubles.h"
#include "SampleWindows.h"
#include "stock/StockLine.h"
#include "support/OutputReaders.h"
#include "ui/window/QtText.h"
#include "ui/window/ShelfcountDialog.h"
#include "ui/window/StockLineOrder.h"
#include "viewer/ControlIds.h"

namespace ecr::test {
namespace {

using ui::StockColumn;
using ui::StockOrder;

constexpr const char* kHeading = "                 #           DESCRIPTOR     COUNT";
const std::string kRule(stock::kStockLineWidth, '-');

std::string StockLine(const char* code, const char* descriptor, const char* count) {
    std::string line;
    stock::ComposeStockLine(code, descriptor, count, line);
    return line;
}

TEST(StockLineOrderTest, SortsThePluLinesUnderTheHeaderByEachColumn) {
    LineStore lines;
    for (const std::string& line : {
             std::string("DATE        05/03/2010      TIME   14:30"),  // 0
             std::string("PLU STOCK REPORT"),                          // 1
             std::string(kHeading),                                    // 2
             kRule,                                                    // 3
             StockLine("123", "COLA", "12.50"),                        // 4
             StockLine("45", "butter", "-0.05"),                       // 5
             StockLine("200", "", "?"),                                // 6: a count without number
             StockLine("7", "CAF\xC9", "3.00"),                        // 7
             StockLine("99", "Apple", "12.50"),                        // 8
             StockLine("8", "cafe", "-12.50"),                         // 9
         }) {
        lines.AppendLine(line);
    }
    struct Case {
        StockOrder order;
        std::vector<int> rows;
    };
    for (const Case& c : {
             Case{{StockColumn::Code, false}, {0, 1, 2, 3, 7, 9, 5, 8, 4, 6}},
             Case{{StockColumn::Code, true}, {0, 1, 2, 3, 6, 4, 8, 5, 9, 7}},
             // Without regard to case or accents; equal ones in the register's order.
             Case{{StockColumn::Descriptor, false}, {0, 1, 2, 3, 6, 8, 5, 7, 9, 4}},
             Case{{StockColumn::Descriptor, true}, {0, 1, 2, 3, 4, 7, 9, 5, 8, 6}},
             // As numbers, "?" first; the two counts of 12.50 keep their order both ways.
             Case{{StockColumn::Count, false}, {0, 1, 2, 3, 6, 9, 5, 7, 4, 8}},
             Case{{StockColumn::Count, true}, {0, 1, 2, 3, 4, 8, 7, 5, 9, 6}},
         }) {
        SCOPED_TRACE(static_cast<int>(c.order.column) * 2 + (c.order.descending ? 1 : 0));
        EXPECT_EQ(ui::StockRowsInOrder(lines, c.order), c.rows);
    }
    EXPECT_EQ(ui::StockHeadingRow(lines), 2u);
}

TEST(StockLineOrderTest, AListWithoutTheRuleKeepsItsOrder) {
    LineStore lines;
    lines.AppendLine(StockLine("2", "B", "1.00"));
    lines.AppendLine(StockLine("1", "A", "2.00"));
    EXPECT_EQ(ui::StockHeadingRow(lines), std::nullopt);
    EXPECT_EQ(ui::StockRowsInOrder(lines, {StockColumn::Code, false}), (std::vector<int>{0, 1}));
    EXPECT_EQ(ui::StockRowsInOrder(LineStore(), {StockColumn::Count, true}), std::vector<int>{});
}

class ShelfcountSortTest : public SampleWindowTest {
  protected:
    void SetUp() override {
        auto window = Start(Program::Shelfcount);
        ASSERT_NE(window, nullptr);
        window_.reset(static_cast<ui::ShelfcountDialog*>(window.release()));
        window_->show();
        registerOrder_ = ListTexts(*window_);
        heading_ = static_cast<int>(*ui::StockHeadingRow(window_->Lines()));
        ASSERT_EQ(registerOrder_[static_cast<std::size_t>(heading_)], kHeading);
    }

    // A left click on the list at a character of the row `row` shows.
    void ClickAt(int row, int character) {
        ui::ReportListCtrl& list = window_->List();
        const QRect cell = list.visualRect(list.Model().index(row, 0));
        const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list);
        const int width = QFontMetrics(list.font()).horizontalAdvance(QLatin1Char('0'));
        const QPointF at(cell.left() + margin + 1 + character * width + width / 2,
                         cell.center().y());
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent click(type, at, list.viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(list.viewport(), &click);
        }
    }

    // The shown PLU lines are those of the register in the order `order` gives them.
    void ExpectSorted(StockOrder order) {
        const std::vector<QString> shown = ListTexts(*window_);
        ASSERT_EQ(shown.size(), registerOrder_.size());
        const auto top = static_cast<std::ptrdiff_t>(heading_ + 2);
        EXPECT_TRUE(std::equal(shown.begin(), shown.begin() + top, registerOrder_.begin()))
            << "the header lines stay on top";
        LineStore lines;
        for (const QString& line : registerOrder_) {
            lines.AppendLine(ui::ToCp1252(line));
        }
        std::vector<QString> expected;
        for (const int row : ui::StockRowsInOrder(lines, order)) {
            expected.push_back(registerOrder_[static_cast<std::size_t>(row)]);
        }
        EXPECT_EQ(shown, expected);
    }

    // Makes the window's context menu and triggers `item`, in the submenu `submenu` where one is
    // named. The texts of the items that were ticked before, in that (sub)menu.
    QStringList ChooseFromContextMenu(const char* submenu, const char* item) {
        QStringList ticked;
        const std::unique_ptr<QMenu> menu = window_->MakeContextMenu();
        QList<QAction*> actions = menu->actions();
        const auto sub = std::find_if(actions.begin(), actions.end(), [&](QAction* action) {
            return *submenu && action->text() == submenu && action->menu();
        });
        if (sub != actions.end()) {
            actions = (*sub)->menu()->actions();
        }
        for (QAction* action : actions) {
            if (action->isChecked()) {
                ticked.push_back(action->text());
            }
        }
        for (QAction* action : actions) {
            if (action->text() == item) {
                action->trigger();
            }
        }
        return ticked;
    }

    std::string ExportedText() {
        const std::string file = out_.File("stock.txt");
        outputs_.files.Answer(file);
        Click(*window_, AssociatedReportWindowIds::kExportText);
        return FileBytes(file);
    }

    static std::string AsText(const std::vector<QString>& lines) {
        std::string text;
        for (const QString& line : lines) {
            text += ui::ToCp1252(line) + "\r\n";
        }
        return text;
    }

    std::unique_ptr<ui::ShelfcountDialog> window_;
    std::vector<QString> registerOrder_;
    int heading_ = 0;
};

TEST_F(ShelfcountSortTest, AClickOnAHeadingWordSortsByItsColumnAndASecondOneTurnsTheOrder) {
    struct Click {
        int character;  // of the heading line
        StockOrder order;
    };
    for (const Click& click : {
             Click{17, {StockColumn::Code, false}},  // "#"
             Click{17, {StockColumn::Code, true}},
             Click{30, {StockColumn::Descriptor, false}},  // "DESCRIPTOR"
             Click{44, {StockColumn::Count, false}},       // "COUNT"
             Click{46, {StockColumn::Count, true}},
             Click{25, {StockColumn::Descriptor, false}},
             Click{35, {StockColumn::Descriptor, true}},
         }) {
        SCOPED_TRACE(click.character);
        ClickAt(heading_, click.character);
        ASSERT_TRUE(window_->Order());
        EXPECT_EQ(window_->Order()->column, click.order.column);
        EXPECT_EQ(window_->Order()->descending, click.order.descending);
        ExpectSorted(click.order);
    }
    const std::vector<QString> before = ListTexts(*window_);
    ClickAt(heading_ + 3, 30);
    EXPECT_EQ(ListTexts(*window_), before) << "a click on a PLU line only selects it";
    window_->SortBy(std::nullopt);
    EXPECT_EQ(ListTexts(*window_), registerOrder_);
}

// The heading shows the order: an arrow in the cell past the word of the column sorted, pointing
// up for an order up and down for an order down; none in the register's order. Over the heading,
// and only there, the pointer is a pointing hand.
TEST_F(ShelfcountSortTest, TheHeadingShowsTheOrderAsAnArrowAndThePointerAsAHand) {
    ui::ReportListCtrl& list = window_->List();
    // The ink in the character cell `character` of the heading, above and below its middle.
    const auto ink = [&](int character) {
        const QImage image =
            list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect row = list.visualRect(list.Model().index(heading_, 0));
        const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list);
        // The characters' advance is not a whole number of pixels.
        const QFontMetricsF metrics(list.font());
        const auto left = static_cast<int>(
            row.left() + margin + 1 +
            metrics.horizontalAdvance(QString::fromLatin1(kHeading).left(character)));
        const auto width = static_cast<int>(metrics.horizontalAdvance(QLatin1Char('0')));
        const int background = qGray(image.pixel(row.left() + 1, row.top()));
        std::pair<int, int> above_below{0, 0};
        for (int y = row.top(); y <= row.bottom(); ++y) {
            for (int x = left; x < left + width; ++x) {
                if (std::abs(qGray(image.pixel(x, y)) - background) > 64) {
                    (y < row.center().y() ? above_below.first : above_below.second) += 1;
                }
            }
        }
        return above_below;
    };
    // Past "#", "DESCRIPTOR" and "COUNT".
    const int cells[] = {18, 39, 49};
    for (const std::optional<StockOrder> order :
         {std::optional<StockOrder>(), std::optional(StockOrder{StockColumn::Count, true}),
          std::optional(StockOrder{StockColumn::Code, false}),
          std::optional(StockOrder{StockColumn::Descriptor, true})}) {
        SCOPED_TRACE(order ? static_cast<int>(order->column) * 2 + order->descending : -1);
        window_->SortBy(order);
        for (int column = 0; column < 3; ++column) {
            const auto [above, below] = ink(cells[column]);
            if (order && static_cast<int>(order->column) == column) {
                EXPECT_GT(above + below, 4);
                // Wide at the top pointing down, wide at the foot pointing up.
                EXPECT_EQ(above > below, order->descending) << above << " " << below;
            } else {
                EXPECT_EQ(above + below, 0) << column;
            }
        }
    }

    const auto pointerAt = [&](int row) {
        const QPointF at(list.visualRect(list.Model().index(row, 0)).center());
        QMouseEvent move(QEvent::MouseMove, at, list.viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &move);
        return list.viewport()->cursor().shape();
    };
    EXPECT_EQ(pointerAt(heading_), Qt::PointingHandCursor);
    EXPECT_EQ(pointerAt(heading_ + 3), Qt::ArrowCursor);
    EXPECT_EQ(pointerAt(0), Qt::ArrowCursor);
}

TEST_F(ShelfcountSortTest, TheContextMenuSortsEveryWayAndTicksPrintAsShown) {
    struct Choice {
        const char* submenu;
        const char* item;
        const char* tickedBefore;
        std::optional<StockOrder> order;
        bool asShown;
    };
    for (const Choice& c : {
             Choice{"Sort", "Count, down", "Register's order", StockOrder{StockColumn::Count, true},
                    false},
             Choice{"Sort", "Descriptor, up", "Count, down",
                    StockOrder{StockColumn::Descriptor, false}, false},
             Choice{"Sort", "Descriptor, down", "Descriptor, up",
                    StockOrder{StockColumn::Descriptor, true}, false},
             Choice{"Sort", "Code, down", "Descriptor, down", StockOrder{StockColumn::Code, true},
                    false},
             Choice{"Sort", "Count, up", "Code, down", StockOrder{StockColumn::Count, false},
                    false},
             Choice{"", "Print as shown", "", StockOrder{StockColumn::Count, false}, true},
             Choice{"", "Print as shown", "Print as shown", StockOrder{StockColumn::Count, false},
                    false},
             Choice{"Sort", "Code, up", "Count, up", StockOrder{StockColumn::Code, false}, false},
             Choice{"Sort", "Register's order", "Code, up", std::nullopt, false},
         }) {
        SCOPED_TRACE(c.item);
        const QStringList ticked = ChooseFromContextMenu(c.submenu, c.item);
        EXPECT_EQ(ticked, *c.tickedBefore ? QStringList{c.tickedBefore} : QStringList{});
        ASSERT_EQ(window_->Order().has_value(), c.order.has_value());
        if (c.order) {
            EXPECT_EQ(window_->Order()->column, c.order->column);
            EXPECT_EQ(window_->Order()->descending, c.order->descending);
            ExpectSorted(*c.order);
        } else {
            EXPECT_EQ(ListTexts(*window_), registerOrder_);
        }
        EXPECT_EQ(window_->PrintsAsShown(), c.asShown);
    }
}

TEST_F(ShelfcountSortTest, TheOrderHoldsThroughARebuildFromTheSettings) {
    window_->SortBy(StockOrder{StockColumn::Count, true});
    {
        ModalScript script({[](QDialog& dialog) { Click(dialog, DialogButtonIds::kOk); }});
        Click(*window_, AssociatedReportWindowIds::kSettings);
        EXPECT_EQ(script.Opened(), 1);
    }
    ASSERT_TRUE(WaitForLoad(*window_));
    ExpectSorted({StockColumn::Count, true});
}

TEST_F(ShelfcountSortTest, PrintAndTextExportKeepTheRegistersOrderUnlessPrintedAsShown) {
    window_->SortBy(StockOrder{StockColumn::Descriptor, false});
    EXPECT_FALSE(window_->PrintsAsShown()) << "the register's order by default";
    EXPECT_EQ(ExportedText(), AsText(registerOrder_));
    const std::string pdf = out_.File("stock.pdf");
    outputs_.printers.Answer(pdf);
    Click(*window_, AssociatedReportWindowIds::kPrint);
    // The first PLU line of the register and the first shown, on the pages as pdftotext lays
    // them out, blanks taken as one.
    const QString first = registerOrder_[static_cast<std::size_t>(heading_ + 2)].simplified();
    const QString shownFirst =
        ListTexts(*window_)[static_cast<std::size_t>(heading_ + 2)].simplified();
    ASSERT_NE(first, shownFirst);
    const QString pages = QString::fromStdString(PdfText(pdf)).simplified();
    EXPECT_LT(pages.indexOf(first), pages.indexOf(shownFirst));

    window_->SetPrintAsShown(true);
    EXPECT_EQ(ExportedText(), AsText(ListTexts(*window_)));
    outputs_.printers.Answer(pdf);
    Click(*window_, AssociatedReportWindowIds::kPrint);
    const QString shownPages = QString::fromStdString(PdfText(pdf)).simplified();
    EXPECT_GT(shownPages.indexOf(first), shownPages.indexOf(shownFirst));
    EXPECT_GE(shownPages.indexOf(shownFirst), 0);
}

}  // namespace
}  // namespace ecr::test
