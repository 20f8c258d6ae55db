#include "ui/daychart/DayChartWindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "chartfile/DayChartDrawing.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "ui/commands/PrintCommand.h"
#include "ui/daychart/DayChart.h"
#include "ui/daychart/DayGridDelegate.h"
#include "ui/daychart/DayGridModel.h"
#include "ui/daychart/Picture.h"
#include "ui/window/PathText.h"
#include "ui/window/QtText.h"
#include "ui/window/ReportDialog.h"
#include "viewer/ControlIds.h"
#include "viewer/DayChartTexts.h"

namespace ecr::ui {
namespace {

// The palette's window colour tells a dark desktop from a light one.
QChart::ChartTheme ThemeFor(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128 ? QChart::ChartThemeDark
                                                             : QChart::ChartThemeLight;
}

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
      chartView_(new QChartView(tabs_)),
      grid_(new QTableView(tabs_)),
      status_(new StatusLine(*tabs_, *this)) {
    setObjectName(QStringLiteral("DayChartWindow"));
    chartView_->setRenderHint(QPainter::Antialiasing);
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
    chartView_->setChart(
        daychart::MakeDayChart(day_, caption_, language, ThemeFor(palette())).release());
    QAbstractItemModel* old = grid_->model();
    grid_->setModel(new DayGridModel(day_, language, grid_));
    delete old;
    grid_->resizeColumnsToContents();
    show();
    raise();
    activateWindow();
}

void DayChartWindow::PaintShown(QPainter& painter, const QRectF& target) {
    if (ChartShown()) {
        // On paper and in a file the chart keeps its light colours, whatever the desktop's.
        const std::unique_ptr<QChart> chart =
            daychart::MakeDayChart(day_, caption_, report_.LanguageIndex());
        daychart::PaintChart(*chart, painter, target);
        return;
    }
    const QSize size = grid_->size();
    const double scale = std::min(target.width() / size.width(), target.height() / size.height());
    // Recorded at its own size first, so that the scaled grid stays lines and text on paper.
    QPicture picture;
    {
        QPainter recorder(&picture);
        grid_->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    // A picture plays back at the resolution of the device it is drawn on: undone here.
    const double dpiX =
        static_cast<double>(picture.logicalDpiX()) / painter.device()->logicalDpiX();
    const double dpiY =
        static_cast<double>(picture.logicalDpiY()) / painter.device()->logicalDpiY();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale * dpiX, scale * dpiY);
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

void DayChartWindow::Print() {
    const std::unique_ptr<QPrinter> printer = printers_.ChoosePrinter(this);
    if (!printer || RefusesFileRead(*printer, report_.Messages())) {
        return;
    }
    QPainter painter;
    if (!painter.begin(printer.get())) {
        return;  // the printer does not take the job
    }
    const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
    // The picture keeps the shape it has on the screen, as wide as the page allows.
    const QSizeF shape = ChartShown()
                             ? QSizeF(chartfile::kChartFileWidth, chartfile::kChartFileHeight)
                             : QSizeF(grid_->size());
    const double scale = std::min(page.width() / shape.width(), page.height() / shape.height());
    const QRectF target(QPointF(0, 0), shape * scale);
    PaintShown(painter, target);
    painter.end();
    if (printer->outputFileName().isEmpty()) {
        status_->Show(Confirmation::SentToPrinter, report_.LanguageIndex(), printer->printerName());
    } else {
        status_->Show(Confirmation::Saved, report_.LanguageIndex(), printer->outputFileName());
    }
}

void DayChartWindow::Save() {
    const QString folder = PathText(report_.Settings().folder);
    const std::optional<QString> chosen =
        files_.ChooseFileToSave(this, Text(DayChartText::PictureFilter, report_.LanguageIndex()),
                                QStringLiteral("PNG"), folder);
    if (!chosen) {
        return;
    }
    const std::string path = QFile::encodeName(*chosen).toStdString();
    const QSize size = ChartShown() ? QSize(chartfile::kChartFileWidth, chartfile::kChartFileHeight)
                                    : grid_->size();
    const QByteArray bytes = daychart::PictureBytes(
        chartfile::PictureFormatOfName(path).value_or(chartfile::PictureFormat::Png), size,
        [this](QPainter& painter, const QRectF& target) { PaintShown(painter, target); });
    const Status written =
        WriteFileAtomically(path, std::string_view(bytes.constData(), bytes.size()));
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
