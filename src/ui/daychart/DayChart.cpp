#include "ui/daychart/DayChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>

#include "core/ReportTables.h"
#include "platform/Cp1252.h"

namespace ecr::daychart {
namespace {

// Past this many periods the times stand upright under their bars.
constexpr qsizetype kLevelLabels = 8;
// Enough significant digits for any amount of the report.
constexpr int kLabelPrecision = 15;

QString FromCp1252(std::string_view text) {
    return QString::fromStdString(Cp1252ToUtf8(text));
}

// An axis from zero (or the lowest value below it) to the highest value, with room above the
// bars for their figures.
QValueAxis* ValueAxis(const QString& title, double lowest, double highest) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(std::min(0.0, lowest), std::max(1.0, highest * 1.15));
    axis->applyNiceNumbers();
    return axis;
}

}  // namespace

std::unique_ptr<QChart> MakeDayChart(const grouptime::DayFigures& day, std::string_view caption,
                                     int languageIndex, QChart::ChartTheme theme) {
    const QString amountWord = FromCp1252(ColumnWords(languageIndex, ColumnWord::Amount));
    const QString countWord = FromCp1252(ColumnWords(languageIndex, ColumnWord::Count));

    auto* amounts = new QBarSet(amountWord);
    auto* counts = new QLineSeries;
    counts->setName(countWord);
    counts->setPointsVisible(true);
    QStringList times;
    double lowestAmount = 0;
    double highestAmount = 0;
    double highestCount = 0;
    for (const grouptime::PeriodFigures& period : day.periods) {
        const double amount = grouptime::AsNumber(period.amount);
        const double count = grouptime::AsNumber(period.count);
        counts->append(static_cast<double>(times.size()), count);
        times << FromCp1252(period.time);
        *amounts << amount;
        lowestAmount = std::min(lowestAmount, amount);
        highestAmount = std::max(highestAmount, amount);
        highestCount = std::max(highestCount, count);
    }

    auto* bars = new QBarSeries;
    bars->append(amounts);
    bars->setLabelsFormat(QStringLiteral("@value"));
    bars->setLabelsPrecision(kLabelPrecision);
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    bars->setLabelsAngle(-90);

    auto chart = std::make_unique<QChart>();
    chart->setTheme(theme);
    chart->setTitle(FromCp1252(caption).trimmed());
    chart->addSeries(bars);
    chart->addSeries(counts);

    auto* periodAxis = new QBarCategoryAxis;
    periodAxis->append(times);
    if (times.size() > kLevelLabels) {
        periodAxis->setLabelsAngle(-90);
    }
    chart->addAxis(periodAxis, Qt::AlignBottom);
    QValueAxis* amountAxis = ValueAxis(amountWord, lowestAmount, highestAmount);
    chart->addAxis(amountAxis, Qt::AlignLeft);
    QValueAxis* countAxis = ValueAxis(countWord, 0, highestCount);
    chart->addAxis(countAxis, Qt::AlignRight);
    bars->attachAxis(periodAxis);
    bars->attachAxis(amountAxis);
    counts->attachAxis(periodAxis);
    counts->attachAxis(countAxis);
    // The figures stand above the bars, in the colour of the axes' own.
    amounts->setLabelColor(amountAxis->labelsColor());
    bars->setLabelsVisible(true);
    return chart;
}

void PaintChart(QChart& chart, QPainter& painter, const QRectF& target) {
    QGraphicsScene scene;
    scene.addItem(&chart);
    chart.setGeometry(QRectF(QPointF(0, 0), target.size()));
    scene.setSceneRect(chart.geometry());
    scene.render(&painter, target, scene.sceneRect());
    scene.removeItem(&chart);
}

}  // namespace ecr::daychart
