// ecrreport's chart files, drawn without Qt: the bars, figures, times and count line of the
// report's day, in the chart's own colours.
#include "chartfile/DayChartFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <cmath>
#include <stack>

#include "ChartApplication.h"
#include "DayFolder.h"
#include "chartfile/DayChartDrawing.h"
#include "grouptime/GroupReport.h"
#include "grouptime/PeriodLines.h"
#include "support/StatusAssertion.h"
#include "support/TempFolder.h"

namespace ecr::daychart {
namespace {

using chartfile::kChartFileHeight;
using chartfile::kChartFileWidth;
using chartfile::WriteDayChart;
using grouptime::test::GroupFolder;
using grouptime::test::MessageLog;
using grouptime::test::PeriodLine;
using grouptime::test::PeriodLines;
using test::Day;

// What an SVG file draws: its texts in order, its rectangles with the fill of their group, its
// polylines with the stroke of theirs, and the titles a viewer shows under the pointer.
struct SvgDrawing {
    struct Rect {
        QString fill;
        double width;
        double height;
    };
    struct Polyline {
        QString stroke;
        std::vector<QPointF> points;
    };
    std::vector<QString> texts;
    std::vector<QString> titles;
    std::vector<Rect> rects;
    std::vector<Polyline> polylines;
};

SvgDrawing ReadSvg(const std::string& path) {
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    SvgDrawing drawing;
    std::stack<std::pair<QString, QString>> groups;  // fill and stroke
    groups.push({});
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            groups.pop();
        }
        if (!xml.isStartElement()) {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("g")) {
            groups.push(
                {attributes.value("fill").toString(), attributes.value("stroke").toString()});
        } else if (xml.name() == QLatin1String("text")) {
            drawing.texts.push_back(xml.readElementText().trimmed());
        } else if (xml.name() == QLatin1String("title")) {
            drawing.titles.push_back(xml.readElementText());
        } else if (xml.name() == QLatin1String("rect")) {
            drawing.rects.push_back({groups.top().first, attributes.value("width").toDouble(),
                                     attributes.value("height").toDouble()});
        } else if (xml.name() == QLatin1String("polyline")) {
            std::vector<QPointF> points;
            for (const QString& point :
                 attributes.value("points").toString().split(' ', Qt::SkipEmptyParts)) {
                points.emplace_back(point.section(',', 0, 0).toDouble(),
                                    point.section(',', 1, 1).toDouble());
            }
            drawing.polylines.push_back({groups.top().second, points});
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return drawing;
}

class DayChartFileTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { test::EnsureChartApplication(); }

    void SetUp() override {
        ReportSettings settings = Day(folder, 9).Write();
        settings.zeroSkipScreen = 0;
        ASSERT_TRUE(grouptime::RebuildReport(settings, lines, messages, state));
        shown = PeriodLines(lines);
        ASSERT_EQ(shown.size(), 9u);
    }

    GroupFolder folder;
    ecr::test::TempFolder out;
    LineStore lines;
    MessageLog messages;
    grouptime::GroupReportState state;
    std::vector<PeriodLine> shown;
};

TEST_F(DayChartFileTest, TheSvgDrawsEveryPeriodLineAsALabelledBarAndAPointOfTheCountLine) {
    const std::string path = out.File("day.svg");
    ASSERT_TRUE(ecr::test::Succeeded(WriteDayChart(state.day, lines.Caption(), 0, path)));
    const SvgDrawing drawing = ReadSvg(path);

    // The colours of the light chart's bars and line.
    const QString barFill = QStringLiteral("#209fdf");
    const QString lineStroke = QStringLiteral("#99ca53");

    // The hours under the bars, in the report's order; over each its whole time, amount and
    // count, for the pointer.
    auto text = drawing.texts.begin();
    ASSERT_EQ(drawing.titles.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const PeriodLine& line = shown[i];
        SCOPED_TRACE(line.time);
        text = std::find(text, drawing.texts.end(), QString::fromStdString(line.time.substr(0, 2)));
        EXPECT_NE(text, drawing.texts.end());
        const QStringList title = drawing.titles[i].split('\n');
        ASSERT_EQ(title.size(), 3);
        EXPECT_EQ(title[0].toStdString(), line.time);
        EXPECT_EQ(std::llround(title[1].section(' ', 1).toDouble() * 100), line.amount);
        EXPECT_EQ(title[1].section(' ', 1).section('.', 1).size(), 2) << "two decimals";
        EXPECT_EQ(std::llround(title[2].section(' ', 1).toDouble() * 100), line.count);
    }
    // Every bar of a period with sales carries its amount; a bar's height is its amount.
    std::vector<double> heights;
    for (const SvgDrawing::Rect& rect : drawing.rects) {
        if (rect.fill == barFill && rect.width > 10) {  // not the legend's square
            heights.push_back(rect.height);
        }
    }
    std::vector<const PeriodLine*> selling;
    for (const PeriodLine& line : shown) {
        if (line.amount != 0) {
            selling.push_back(&line);
        }
    }
    ASSERT_EQ(heights.size(), selling.size());
    const double scale = heights.front() / std::abs(static_cast<double>(selling.front()->amount));
    for (std::size_t i = 0; i < selling.size(); ++i) {
        SCOPED_TRACE(selling[i]->time);
        const double amount = static_cast<double>(selling[i]->amount);
        EXPECT_NEAR(heights[i], std::abs(amount) * scale, 1.0);
        const bool labelled =
            std::any_of(drawing.texts.begin(), drawing.texts.end(), [&](const QString& t) {
                bool number = false;
                const double value = t.toDouble(&number);
                return number && std::llround(value * 100) == amount;
            });
        EXPECT_TRUE(labelled);
    }
    // The count line runs from period to period, one segment to the next, each point as high as
    // the period's count.
    std::vector<QPointF> points;
    for (const SvgDrawing::Polyline& line : drawing.polylines) {
        if (line.stroke == lineStroke && line.points.size() == 2) {
            if (points.empty()) {
                points.push_back(line.points[0]);
            }
            EXPECT_EQ(points.back(), line.points[0]);
            points.push_back(line.points[1]);
        }
    }
    ASSERT_EQ(points.size(), shown.size());
    const auto count = [&](std::size_t i) { return static_cast<double>(shown[i].count); };
    const double perCount = (points[0].y() - points[1].y()) / (count(1) - count(0));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i].time);
        EXPECT_NEAR(points[0].y() - points[i].y(), (count(i) - count(0)) * perCount, 1.0);
    }
}

TEST_F(DayChartFileTest, TheNameSaysTheFormatInAnyCase) {
    const struct {
        const char* name;
        const char* format;
    } cases[] = {{"day.png", "PNG"}, {"DAY.PNG", "PNG"}, {"day.svg", "SVG"}, {"Day.Svg", "SVG"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = out.File(c.name);
        ASSERT_TRUE(ecr::test::Succeeded(WriteDayChart(state.day, lines.Caption(), 0, path)));
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (std::string_view(c.format) == "PNG") {
            const QImage image = QImage::fromData(bytes, "PNG");
            EXPECT_EQ(image.size(), QSize(kChartFileWidth, kChartFileHeight));
        } else {
            EXPECT_TRUE(bytes.contains("<svg")) << bytes.left(200).toStdString();
        }
    }
}

TEST_F(DayChartFileTest, AFileThatCannotBeWrittenIsAnErrorAndNothingElse) {
    const Status written =
        WriteDayChart(state.day, lines.Caption(), 0, out.File("missing/day.svg"));
    EXPECT_FALSE(written.ok());
    EXPECT_FALSE(written.message().empty());
    EXPECT_EQ(ecr::test::FileNamesIn(out.Path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace ecr::daychart
