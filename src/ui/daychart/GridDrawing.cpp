#include "ui/daychart/GridDrawing.h"

#include <QHeaderView>

#include "platform/Cp1252.h"
#include "ui/daychart/DayGridDelegate.h"

namespace ecr::daychart {
namespace {

constexpr double kMargin = 3;

chartfile::Colour ToColour(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

std::string Cp1252(const QString& text) {
    return Utf8ToCp1252(text.toStdString());
}

struct Cell {
    double x;
    double y;
    double width;
    double height;
};

void AddCell(chartfile::ChartDrawing& drawing, const Cell& cell, const QColor& fill,
             const QColor& lines) {
    drawing.shapes.push_back(
        chartfile::FilledRect{cell.x, cell.y, cell.width, cell.height, ToColour(fill)});
    const chartfile::Point corner{cell.x + cell.width, cell.y + cell.height};
    drawing.shapes.push_back(
        chartfile::Line{{cell.x + cell.width, cell.y}, corner, ToColour(lines), 1});
    drawing.shapes.push_back(
        chartfile::Line{{cell.x, cell.y + cell.height}, corner, ToColour(lines), 1});
}

void AddText(chartfile::ChartDrawing& drawing, const Cell& cell, const QString& text,
             chartfile::Anchor anchor, const QColor& colour) {
    const double x = anchor == chartfile::Anchor::Start    ? cell.x + kMargin
                     : anchor == chartfile::Anchor::Middle ? cell.x + cell.width / 2
                                                           : cell.x + cell.width - kMargin;
    drawing.shapes.push_back(chartfile::Label{
        {x, cell.y + cell.height / 2}, Cp1252(text), anchor, false, 1, ToColour(colour)});
}

}  // namespace

chartfile::ChartDrawing DrawGrid(const QTableView& grid) {
    const QPalette& palette = grid.palette();
    const QAbstractItemModel& model = *grid.model();
    const QHeaderView& across = *grid.horizontalHeader();
    const QHeaderView& down = *grid.verticalHeader();
    // The whole grid, however far it is scrolled or however much of it the tab shows.
    const int left = down.width();
    const int top = across.height();
    chartfile::ChartDrawing drawing{left + across.length(),
                                    top + down.length(),
                                    ToColour(palette.color(QPalette::Base)),
                                    {},
                                    {}};
    const QColor button = palette.color(QPalette::Button);
    const QColor lines = palette.color(QPalette::Mid);
    const QColor buttonText = palette.color(QPalette::ButtonText);
    for (int column = 0; column < model.columnCount(); ++column) {
        const Cell cell{static_cast<double>(left + across.sectionPosition(column)), 0,
                        static_cast<double>(grid.columnWidth(column)), static_cast<double>(top)};
        AddCell(drawing, cell, button, lines);
        AddText(drawing, cell, model.headerData(column, Qt::Horizontal).toString(),
                chartfile::Anchor::Middle, buttonText);
    }
    for (int row = 0; row < model.rowCount(); ++row) {
        const double y = top + down.sectionPosition(row);
        const double height = grid.rowHeight(row);
        const Cell header{0, y, static_cast<double>(left), height};
        AddCell(drawing, header, button, lines);
        AddText(drawing, header, model.headerData(row, Qt::Vertical).toString(),
                chartfile::Anchor::Start, buttonText);
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            const ui::CellColours colours = ui::GridCellColours(palette, index);
            const Cell cell{static_cast<double>(left + across.sectionPosition(column)), y,
                            static_cast<double>(grid.columnWidth(column)), height};
            AddCell(drawing, cell, colours.fill, lines);
            AddText(drawing, cell, index.data().toString(), chartfile::Anchor::End, colours.text);
        }
    }
    return drawing;
}

}  // namespace ecr::daychart
