#pragma once
// The grid tab as a chart drawing, whole at the sizes of its rows and columns: its headers, its
// cells in the colours the grid gives them and their figures, so that the grid prints and saves as
// the chart does, with the same backends.
#include <QTableView>

#include "chartfile/ChartDrawing.h"

namespace ecr::daychart {

chartfile::ChartDrawing DrawGrid(const QTableView& grid);

}  // namespace ecr::daychart
