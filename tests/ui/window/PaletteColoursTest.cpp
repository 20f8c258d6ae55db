// The window's own colours in light and dark palettes: the grey odd rows and the find bar's
// "not found" mark, readable in either.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "UiTestSupport.h"
#include "ui/window/FindBar.h"
#include "ui/window/PaletteColours.h"
#include "ui/window/ReportListCtrl.h"

namespace ecr::test {
namespace {

QPalette PaletteOf(const QColor& base, const QColor& text) {
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Window, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

struct PaletteCase {
    const char* name;
    QColor base;
    QColor text;
};

const PaletteCase kDarkPalettes[] = {
    {"Fusion dark", QColor(42, 42, 42), QColor(255, 255, 255)},
    {"Breeze dark", QColor(27, 30, 32), QColor(252, 252, 252)},
    {"black and grey", QColor(0, 0, 0), QColor(200, 200, 200)},
    {"dark blue", QColor(20, 30, 60), QColor(230, 230, 210)},
};

TEST(PaletteColoursTest, ALightPaletteKeepsTheGreyRowsWithBlackTextAndThePinkField) {
    for (const QColor& base :
         {QColor(255, 255, 255), QColor(239, 240, 241), QColor(200, 200, 190)}) {
        const QPalette light = PaletteOf(base, Qt::black);
        EXPECT_FALSE(ui::IsDarkPalette(light)) << base.name().toStdString();
        EXPECT_EQ(ui::OddRowColours(light).background, QColor(220, 220, 220));
        EXPECT_EQ(ui::OddRowColours(light).text, QColor(Qt::black));
        EXPECT_EQ(ui::NotFoundBackground(light), QColor(255, 200, 200));
    }
}

TEST(PaletteColoursTest, ADarkPaletteGivesOddRowsAndTheFieldReadableColoursOfItsOwn) {
    for (const PaletteCase& c : kDarkPalettes) {
        SCOPED_TRACE(c.name);
        const QPalette dark = PaletteOf(c.base, c.text);
        ASSERT_TRUE(ui::IsDarkPalette(dark));
        const ui::RowColours odd = ui::OddRowColours(dark);
        EXPECT_EQ(odd.text, c.text);
        EXPECT_GE(ui::Contrast(odd.text, odd.background), 7.0);
        // Odd and even rows still to be told apart.
        EXPECT_GE(ui::Contrast(odd.background, c.base), 1.15);
        const QColor notFound = ui::NotFoundBackground(dark);
        EXPECT_GE(ui::Contrast(c.text, notFound), 4.5);
        EXPECT_GT(notFound.red(), notFound.green() + 40) << "still red";
    }
}

TEST(PaletteColoursTest, EveryRowReadsAtSevenToOneWhateverThePalettesOwnTextReads) {
    const PaletteCase cases[] = {
        {"Adwaita-Dark", QColor(0x2D, 0x2D, 0x2D), QColor(0x91, 0x91, 0x90)},
        {"dim text on black", QColor(0, 0, 0), QColor(90, 90, 90)},
        {"grey text on white", QColor(255, 255, 255), QColor(150, 150, 150)},
        {"light base, light text", QColor(230, 230, 220), QColor(200, 200, 190)},
        {"Fusion dark", QColor(42, 42, 42), QColor(255, 255, 255)},
    };
    for (const PaletteCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QPalette palette = PaletteOf(c.base, c.text);
        const ui::RowColours even = ui::EvenRowColours(palette);
        const ui::RowColours odd = ui::OddRowColours(palette);
        EXPECT_EQ(even.background, c.base);
        EXPECT_GE(ui::Contrast(even.text, even.background), ui::kLeastRowContrast);
        EXPECT_GE(ui::Contrast(odd.text, odd.background), ui::kLeastRowContrast);
        if (ui::Contrast(c.text, c.base) >= ui::kLeastRowContrast) {
            EXPECT_EQ(even.text, c.text) << "a readable text stays as the palette has it";
        }
    }
}

TEST(PaletteColoursTest, TheListAndTheFindBarTakeTheirColoursFromTheDesktopsPalette) {
    EnsureApplication();
    const QPalette before = QApplication::palette();
    const PaletteCase& c = kDarkPalettes[0];
    QApplication::setPalette(PaletteOf(c.base, c.text));
    {
        QWidget window;
        auto* list = new ui::ReportListCtrl(ui::ReportListCtrl::Style::Plain, &window);
        list->setGeometry(0, 0, 300, 200);
        list->Model().Load([](LineStore& lines) {
            lines.AppendLine("BREAD");
            lines.AppendLine("MILK");
        });
        window.show();
        const ui::ReportListModel& model = list->Model();
        const ui::RowColours odd = ui::OddRowColours(QApplication::palette());
        EXPECT_EQ(model.data(model.index(1, 0), Qt::BackgroundRole).value<QColor>(),
                  odd.background);
        EXPECT_EQ(model.data(model.index(1, 0), Qt::ForegroundRole).value<QColor>(), odd.text);
        const ui::RowColours even = ui::EvenRowColours(QApplication::palette());
        EXPECT_EQ(model.data(model.index(0, 0), Qt::ForegroundRole).value<QColor>(), even.text);

        ui::FindBar find(*list, &window);
        find.Open();
        find.setText("butter");
        EXPECT_FALSE(find.FindNext());
        EXPECT_EQ(find.palette().color(QPalette::Base),
                  ui::NotFoundBackground(QApplication::palette()));

        // Back to a light palette while the window is open; the widgets hear of it in the
        // event loop.
        QApplication::setPalette(PaletteOf(Qt::white, Qt::black));
        QApplication::processEvents();
        EXPECT_EQ(model.data(model.index(1, 0), Qt::BackgroundRole).value<QColor>(),
                  QColor(220, 220, 220));
    }
    QApplication::setPalette(before);
}

}  // namespace
}  // namespace ecr::test
