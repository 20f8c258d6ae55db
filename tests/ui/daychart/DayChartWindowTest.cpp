// Hourgrid's day window: opened with Ctrl+G and from the context menu, its chart and grid of the
// report's figures, its print and its pictures; the grid's colours in a light and a dark palette.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>
#include <cmath>
#include <memory>

#include "OutputDoubles.h"
#include "SampleWindows.h"
#include "chartfile/DayChartDrawing.h"
#include "chartfile/PngChart.h"
#include "chartfile/SvgChart.h"
#include "grouptime/PeriodLines.h"
#include "support/OutputReaders.h"
#include "ui/daychart/DayChartWindow.h"
#include "ui/daychart/DayGridDelegate.h"
#include "ui/daychart/DayGridModel.h"
#include "ui/window/HourgridDialog.h"
#include "ui/window/StatusLine.h"

namespace ecr::test {
namespace {

class DayChartWindowTest : public SampleWindowTest {
  protected:
    // Hourgrid on the sample, its day window opened with Ctrl+G on the list.
    ui::DayChartWindow* Open(ui::ReportDialog& window) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier);
        QApplication::sendEvent(&window.List(), &press);
        return window.findChild<ui::DayChartWindow*>();
    }

    static QString Cell(ui::DayChartWindow& day, int row, int column, int role = Qt::DisplayRole) {
        const QAbstractItemModel* model = day.Grid().model();
        return model->data(model->index(row, column), role).toString();
    }
    static QString Header(ui::DayChartWindow& day, int section, Qt::Orientation o) {
        return day.Grid().model()->headerData(section, o).toString();
    }
};

TEST_F(DayChartWindowTest, CtrlGShowsTheReportsPeriodsInAWindowOfItsOwn) {
    auto window = Start(Program::Hourgrid);
    ASSERT_NE(window, nullptr);
    ui::DayChartWindow* day = Open(*window);
    ASSERT_NE(day, nullptr);
    EXPECT_TRUE(day->isWindow());
    EXPECT_TRUE(day->isVisible());
    // The report's caption, which the report window shows before its folder.
    EXPECT_EQ(WindowTitle(day->windowTitle(), window->RegisterFolder()), window->windowTitle());
    EXPECT_LT(day->minimumWidth(), day->maximumWidth());  // resizable
    EXPECT_EQ(day->Tabs().count(), 2);
    EXPECT_EQ(day->Tabs().currentWidget(), &day->ChartView());

    const std::vector<grouptime::test::PeriodLine> shown =
        grouptime::test::PeriodLines(window->Lines());
    ASSERT_EQ(shown.size(), 15u);
    // The chart is ecrreport's drawing of the same day.
    const chartfile::ChartDrawing& drawing = day->ChartView().Drawing();
    EXPECT_EQ(chartfile::SvgText(drawing),
              chartfile::SvgText(
                  chartfile::DrawDayChart(*window->ChartedDay(), window->Lines().Caption(), 0)));
    ASSERT_EQ(drawing.hovers.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i].time);
        EXPECT_TRUE(drawing.hovers[i].text.starts_with(shown[i].time + '\n'));
        EXPECT_EQ(Header(*day, static_cast<int>(i), Qt::Vertical).toStdString(), shown[i].time);
        // The totals column holds the period lines.
        EXPECT_EQ(
            std::llround(
                Cell(*day, static_cast<int>(i), day->Grid().model()->columnCount() - 1).toDouble() *
                100),
            shown[i].amount);
    }

    // A second Ctrl+G brings up the same window.
    EXPECT_EQ(Open(*window), day);
    EXPECT_EQ(window->findChildren<ui::DayChartWindow*>().size(), 1);
}

TEST_F(DayChartWindowTest, TheContextMenuOffersTheChartBeforeTheAboutBox) {
    auto window = Start(Program::Hourgrid);
    ASSERT_NE(window, nullptr);
    QStringList items;
    const std::unique_ptr<QMenu> menu = window->MakeContextMenu();
    QAction* chart = nullptr;
    for (QAction* action : menu->actions()) {
        items << action->text();
        if (action->text() == "Chart of the &day") {
            chart = action;
        }
    }
    if (chart != nullptr) {
        chart->trigger();
    }
    ASSERT_GE(items.size(), 4);
    EXPECT_EQ(items.mid(items.size() - 4),
              (QStringList{"Chart of the &day", "", "&Open Folder...", "&About Hourgrid..."}));
    ASSERT_NE(window->findChild<ui::DayChartWindow*>(), nullptr);
    EXPECT_TRUE(window->findChild<ui::DayChartWindow*>()->isVisible());
}

TEST_F(DayChartWindowTest, OtherWindowsHaveNoDayWindow) {
    for (const Program program : {Program::Shelfcount, Program::Keytrail}) {
        auto window = Start(program);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Open(*window), nullptr);
    }
}

TEST_F(DayChartWindowTest, TheGridHasTheSellingGroupsAndTheirTotals) {
    auto window = Start(Program::Hourgrid);
    ASSERT_NE(window, nullptr);
    ui::DayChartWindow* day = Open(*window);
    ASSERT_NE(day, nullptr);
    const QAbstractItemModel& grid = *day->Grid().model();
    const auto& figures = static_cast<ui::HourgridDialog&>(*window).Figures();
    const std::vector<int> selling = figures.SellingGroups();
    ASSERT_FALSE(selling.empty());
    ASSERT_EQ(grid.columnCount(), static_cast<int>(selling.size()) + 1);
    ASSERT_EQ(grid.rowCount(), static_cast<int>(figures.periods.size()) + 1);
    const int totalRow = grid.rowCount() - 1;
    const int totalColumn = grid.columnCount() - 1;
    EXPECT_EQ(Header(*day, 0, Qt::Horizontal), "BREAD");
    EXPECT_EQ(Header(*day, totalColumn, Qt::Horizontal), "TOTAL");
    EXPECT_EQ(Header(*day, totalRow, Qt::Vertical), "TOTAL");
    // Each group's total sums its column; the corner is the report's TOTAL line.
    for (int column = 0; column < totalColumn; ++column) {
        SCOPED_TRACE(Header(*day, column, Qt::Horizontal).toStdString());
        long sum = 0;
        for (int row = 0; row < totalRow; ++row) {
            sum += std::lround(Cell(*day, row, column).toDouble() * 100);
        }
        EXPECT_EQ(std::lround(Cell(*day, totalRow, column).toDouble() * 100), sum);
    }
    EXPECT_EQ(std::lround(Cell(*day, totalRow, totalColumn).toDouble() * 100),
              *figures.totalAmount);
    // The figure on hover names its group and period; the intensity is the group cells'.
    EXPECT_EQ(Cell(*day, 0, 0, Qt::ToolTipRole), "BREAD\n07:00 - 07:59\nAMOUNT 9.45\nCOUNT 5");
    double strongest = 0;
    for (int row = 0; row < totalRow; ++row) {
        for (int column = 0; column < totalColumn; ++column) {
            const QVariant intensity =
                grid.data(grid.index(row, column), ui::DayGridModel::kIntensityRole);
            if (intensity.isValid()) {
                EXPECT_GE(intensity.toDouble(), 0.0);
                strongest = std::max(strongest, intensity.toDouble());
            }
        }
    }
    EXPECT_DOUBLE_EQ(strongest, 1.0);
    EXPECT_FALSE(grid.data(grid.index(totalRow, 0), ui::DayGridModel::kIntensityRole).isValid());
}

// What the window's status line says while it shows, else nothing.
QString Confirmed(const ui::DayChartWindow& day) {
    const auto* status = day.findChild<ui::StatusLine*>();
    return status != nullptr && status->isVisible() ? status->text() : QString();
}

// At the size of the chart files, the chart tab shows the PNG ecrreport writes: the same bars,
// figures and lettering pixel for pixel, but for the smoothing of the slanted count line.
TEST_F(DayChartWindowTest, TheChartTabShowsThePictureOfTheChartFile) {
    auto window = Start(Program::Hourgrid);
    ASSERT_NE(window, nullptr);
    ui::DayChartWindow* day = Open(*window);
    ASSERT_NE(day, nullptr);
    day->ChartView().resize(chartfile::kChartFileWidth, chartfile::kChartFileHeight);
    const QImage shown = day->ChartView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::string png = chartfile::PngBytes(day->ChartView().Drawing());
    const QImage file = QImage::fromData(QByteArray::fromStdString(png), "PNG")
                            .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), file.size());
    long long differing = 0;
    for (int y = 0; y < file.height(); ++y) {
        for (int x = 0; x < file.width(); ++x) {
            differing += shown.pixel(x, y) != file.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_LT(differing, file.width() * file.height() / 200) << differing << " pixels differ";

    // A narrower window keeps the chart's shape, centred on its background.
    day->ChartView().resize(chartfile::kChartFileWidth / 2, chartfile::kChartFileHeight);
    const QImage narrow = day->ChartView().grab().toImage();
    EXPECT_EQ(narrow.pixel(0, 0), qRgb(0xff, 0xff, 0xff));
    EXPECT_EQ(narrow.pixel(narrow.width() / 2, narrow.height() - 1), qRgb(0xff, 0xff, 0xff));
}

// The bars name only their hour; the pointer resting over one, at any size of the tab, shows the
// period's whole time with its amount and count, and nothing over the title.
TEST_F(DayChartWindowTest, ThePointerOverAPeriodShowsItsWholeTimeAmountAndCount) {
    auto window = Start(Program::Hourgrid);
    ASSERT_NE(window, nullptr);
    ui::DayChartWindow* day = Open(*window);
    ASSERT_NE(day, nullptr);
    daychart::ChartPanel& chart = day->ChartView();
    const chartfile::HoverText& first = chart.Drawing().hovers.front();
    const chartfile::HoverText& last = chart.Drawing().hovers.back();
    for (const double scale : {1.0, 0.5}) {
        SCOPED_TRACE(scale);
        chart.resize(static_cast<int>(chartfile::kChartFileWidth * scale),
                     static_cast<int>(chartfile::kChartFileHeight * scale));
        const auto rest = [&](double x, double y) {
            const QPoint at(static_cast<int>(x * scale), static_cast<int>(y * scale));
            QHelpEvent help(QEvent::ToolTip, at, chart.mapToGlobal(at));
            QApplication::sendEvent(&chart, &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        EXPECT_EQ(rest(first.x + first.width / 2, 500), "07:00 - 07:59\nAMOUNT 89.70\nCOUNT 4");
        EXPECT_EQ(rest(last.x + 2, chartfile::kChartFileHeight - 5),
                  "21:00 - 21:59\nAMOUNT 95.96\nCOUNT 5");
        EXPECT_EQ(chart.HoverAt(QPoint(static_cast<int>(chartfile::kChartFileWidth * scale / 2),
                                       static_cast<int>(20 * scale))),
                  std::nullopt);
    }
}

TEST_F(DayChartWindowTest, PrintSendsTheTabShownOnOnePageAndRefusesARegisterFile) {
    auto window = Start(Program::Hourgrid);
    ASSERT_NE(window, nullptr);
    ui::DayChartWindow* day = Open(*window);
    ASSERT_NE(day, nullptr);
    for (const int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        day->Tabs().setCurrentIndex(tab);
        const std::string pdf = out_.File("day" + std::to_string(tab) + ".pdf");
        outputs_.printers.Answer(pdf);
        day->findChildren<QPushButton*>().front()->click();  // PRINT
        EXPECT_EQ(PdfPageCount(pdf), 1);
        EXPECT_EQ(Confirmed(*day), "Saved: " + QString::fromStdString(pdf));
    }
    EXPECT_NE(PdfText(out_.File("day0.pdf")).find("1056.45"), std::string::npos);  // 12:00
    EXPECT_NE(PdfText(out_.File("day1.pdf")).find("BREAD"), std::string::npos);

    const std::string registerFile = sample_.File("GR_TM001.REP");
    const std::string before = FileBytes(registerFile);
    outputs_.printers.Answer(registerFile);
    day->Print();
    EXPECT_EQ(FileBytes(registerFile), before);
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_NE(messages_.texts.front().find("the report was read from this file"),
              std::string::npos);

    outputs_.printers.Answer("");  // Cancel
    day->Print();
    EXPECT_EQ(outputs_.printers.Shown(), 4);
}

TEST_F(DayChartWindowTest, SaveWritesThePictureTheNameAsks) {
    auto window = Start(Program::Hourgrid);
    ASSERT_NE(window, nullptr);
    ui::DayChartWindow* day = Open(*window);
    ASSERT_NE(day, nullptr);
    const struct {
        int tab;
        const char* name;
        const char* format;
    } cases[] = {{0, "day.png", "PNG"},
                 {0, "day.svg", "SVG"},
                 {1, "grid.png", "PNG"},
                 {1, "grid.SVG", "SVG"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        day->Tabs().setCurrentIndex(c.tab);
        outputs_.files.Answer(out_.File(c.name));
        day->findChildren<QPushButton*>().back()->click();  // SAVE
        const std::string bytes = FileBytes(out_.File(c.name));
        EXPECT_EQ(Confirmed(*day), "Saved: " + QString::fromStdString(out_.File(c.name)));
        if (std::string_view(c.format) == "PNG") {
            EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(bytes), "PNG").isNull());
        } else {
            EXPECT_NE(bytes.find("<svg"), std::string::npos);
            EXPECT_NE(bytes.find(c.tab == 0 ? "12:00 - 12:59" : "BREAD"), std::string::npos);
        }
    }
    const ScriptedSaveChooser::Request& asked = outputs_.files.Requests().front();
    EXPECT_EQ(asked.filter, "PNG picture(*.png)|*.png|SVG picture(*.svg)|*.svg||");
    EXPECT_EQ(asked.defaultExtension, "png");
    EXPECT_EQ(asked.suggestedName, "GR_TM001.png");
    EXPECT_EQ(asked.folder.toStdString(), sample_.Path().string());

    // Cancel writes nothing; a register file is refused with a message.
    const std::vector<std::string> written = FileNamesIn(out_.Path());
    day->Save();
    EXPECT_EQ(FileNamesIn(out_.Path()), written);
    const std::string before = FileBytes(sample_.File("group.pgm"));
    outputs_.files.Answer(sample_.File("group.pgm"));
    day->Save();
    EXPECT_EQ(FileBytes(sample_.File("group.pgm")), before);
    EXPECT_EQ(messages_.texts.size(), 1u);
}

// A palette as a dark desktop gives it.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    dark.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
    return dark;
}

QPalette LightPalette() {
    QPalette light;
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    light.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    light.setColor(QPalette::HighlightedText, Qt::white);
    return light;
}

TEST(DayGridColours, TheFigureStandsOutFromEveryIntensityInALightAndADarkPalette) {
    const struct {
        const char* name;
        QPalette palette;
    } cases[] = {{"light", LightPalette()}, {"dark", DarkPalette()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int previous = -1;
        for (int step = 0; step <= 10; ++step) {
            SCOPED_TRACE(step);
            const ui::CellColours colours = ui::GridCellColours(c.palette, step / 10.0);
            EXPECT_GE(std::abs(colours.text.lightness() - colours.fill.lightness()), 90);
            // The fill moves steadily from the base towards the highlight.
            const int distance =
                std::abs(colours.fill.red() - c.palette.color(QPalette::Base).red()) +
                std::abs(colours.fill.blue() - c.palette.color(QPalette::Base).blue());
            EXPECT_GE(distance, previous);
            previous = distance;
        }
        EXPECT_EQ(ui::GridCellColours(c.palette, 1).fill, c.palette.color(QPalette::Highlight));
        EXPECT_EQ(ui::GridCellColours(c.palette, 0).fill, c.palette.color(QPalette::Base));
    }
}

TEST(DayGridColours, AFigureIsWrittenOnlyWhereItFits) {
    EnsureApplication();
    const QFontMetrics metrics(QFont{});
    const QString figure = "1234.56";
    const int width = metrics.horizontalAdvance(figure);
    EXPECT_TRUE(ui::FigureFits(metrics, figure, width + 6));
    EXPECT_FALSE(ui::FigureFits(metrics, figure, width + 5));
    EXPECT_FALSE(ui::FigureFits(metrics, figure, 0));
}

}  // namespace
}  // namespace ecr::test
