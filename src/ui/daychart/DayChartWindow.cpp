#include "ui/daychart/DayChartWindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "chartfile/DayChartDrawing.h"
#include "chartfile/PictureName.h"
#include "chartfile/PngChart.h"
#include "chartfile/SvgChart.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "ui/commands/PrintCommand.h"
#include "ui/daychart/DayGridDelegate.h"
#include "ui/daychart/DayGridModel.h"
#include "ui/daychart/GridDrawing.h"
#include "ui/daychart/PaintedChart.h"
#include "ui/window/PathText.h"
#include "ui/window/QtText.h"
#include "ui/window/ReportDialog.h"
#include "viewer/ControlIds.h"
#include "viewer/DayChartTexts.h"

namespace ecr::ui {
namespace {

QString Text(DayChartText text, int languageIndex) {
    return FromCp1252(DayChartTextFor(text, languageIndex));
}

}  // namespace

DayChartWindow::DayChartWindow(ReportDialog& report, PrinterChooser& printers,
                               SaveFileChooser& files)
    : QWidget(&report, Qt::Window),
      report_(report),
      printers_(printers),
      files_(files),
      tabs_(new QTabWidget(this)),
      chartView_(new daychart::ChartPanel(tabs_)),
      grid_(new QTableView(tabs_)),
      status_(new StatusLine(*tabs_, *this)) {
    setObjectName(QStringLiteral("DayChartWindow"));
    grid_->setItemDelegate(new DayGridDelegate(grid_));
    grid_->setMouseTracking(true);  // the figure as a tool tip on hover
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    const int language = report.LanguageIndex();
    tabs_->addTab(chartView_, Text(DayChartText::ChartTab, language));
    tabs_->addTab(grid_, Text(DayChartText::GridTab, language));

    // PRINT in the words of the report window's own button.
    auto* print = new QPushButton(report.ControlText(AssociatedReportWindowIds::kPrint), this);
    auto* save = new QPushButton(Text(DayChartText::Save, language), this);
    connect(print, &QPushButton::clicked, this, &DayChartWindow::Print);
    connect(save, &QPushButton::clicked, this, &DayChartWindow::Save);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
            &DayChartWindow::Print);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            &DayChartWindow::Save);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    resize(chartfile::kChartFileWidth * 3 / 4, chartfile::kChartFileHeight * 3 / 4);
}

void DayChartWindow::Show(const grouptime::DayFigures& day, std::string_view caption) {
    day_ = day;
    caption_ = caption;
    setWindowTitle(FromCp1252(caption));
    const int language = report_.LanguageIndex();
    chartView_->SetDrawing(chartfile::DrawDayChart(day_, caption_, language));
    QAbstractItemModel* old = grid_->model();
    grid_->setModel(new DayGridModel(day_, language, grid_));
    delete old;
    grid_->resizeColumnsToContents();
    show();
    raise();
    activateWindow();
}

chartfile::ChartDrawing DayChartWindow::ShownDrawing() const {
    return ChartShown() ? chartView_->Drawing() : daychart::DrawGrid(*grid_);
}

void DayChartWindow::Print() {
    if (!printers_.HasPrinter()) {
        status_->Show(Confirmation::NoPrinter, report_.LanguageIndex());
        return;
    }
    const std::unique_ptr<QPrinter> printer = printers_.ChoosePrinter(this);
    if (!printer || RefusesFileRead(*printer, report_.Messages())) {
        return;
    }
    QPainter painter;
    if (!painter.begin(printer.get())) {
        return;  // the printer does not take the job
    }
    const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
    // The picture keeps the shape of its files, as wide as the page allows, and its text.
    const chartfile::ChartDrawing drawing = ShownDrawing();
    const QSizeF shape(drawing.width, drawing.height);
    const double scale = std::min(page.width() / shape.width(), page.height() / shape.height());
    daychart::PaintDrawing(drawing, daychart::Lettering::Text, painter,
                           QRectF(QPointF(0, 0), shape * scale));
    painter.end();
    if (printer->outputFileName().isEmpty()) {
        status_->Show(Confirmation::SentToPrinter, report_.LanguageIndex(), printer->printerName());
    } else {
        status_->Show(Confirmation::Saved, report_.LanguageIndex(), printer->outputFileName());
    }
}

void DayChartWindow::Save() {
    const QString extension = SystemExtension("png");
    const std::optional<QString> chosen =
        files_.ChooseFileToSave(this, {Text(DayChartText::PictureFilter, report_.LanguageIndex()),
                                       extension, PathText(report_.Settings().folder),
                                       SuggestedName(report_.LoadedFileName(), extension)});
    if (!chosen) {
        return;
    }
    const std::string path = PathOfText(*chosen);
    const chartfile::PictureFormat format =
        chartfile::PictureFormatOfName(path).value_or(chartfile::PictureFormat::Png);
    // The tab as ecrreport writes its chart.
    const chartfile::ChartDrawing drawing = ShownDrawing();
    const Status written = WriteFileAtomically(path, format == chartfile::PictureFormat::Svg
                                                         ? chartfile::SvgText(drawing)
                                                         : chartfile::PngBytes(drawing));
    if (!written.ok()) {
        report_.Messages().ShowMessage(Utf8ToCp1252(written.message()));
        return;
    }
    status_->Show(Confirmation::Saved, report_.LanguageIndex(), *chosen);
}

void ShowDayChart(ReportDialog& window, PrinterChooser& printers, SaveFileChooser& files) {
    const grouptime::DayFigures* day = window.ChartedDay();
    if (day == nullptr) {
        return;
    }
    auto* dayWindow = window.findChild<DayChartWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (dayWindow == nullptr) {
        dayWindow = new DayChartWindow(window, printers, files);
    }
    dayWindow->Show(*day, window.Lines().Caption());
}

}  // namespace ecr::ui
