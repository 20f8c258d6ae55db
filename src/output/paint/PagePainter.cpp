/*
 * Converts the page plan from twips to device pixels and draws it with a single QPainter.
 * PaintReport counts the pages, then draws on each one the header and the cells that
 * PrintPageCells gives. Font, mapping and header text are prepared once and serve all pages.
 */
#include "output/paint/PagePainter.h"

#include <QFont>
#include <QPainter>
#include <QString>

#include "output/PrintLayout.h"
#include "platform/Cp1252.h"

namespace ecr {
namespace {

QString ToQString(std::string_view cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// Twips (y negative down the page) to device pixels.
class TwipsMapping {
  public:
    explicit TwipsMapping(const QPaintDevice& device)
        : x_(device.logicalDpiX() / 1440.0), y_(device.logicalDpiY() / 1440.0) {}

    QRectF Rect(const TwipsRect& r) const {
        // The sign of y flips: at 1440 dpi the header box, top -500 and bottom -800, gets y 500
        // and height 300.
        return QRectF(r.left * x_, -r.top * y_, (r.right - r.left) * x_, (r.top - r.bottom) * y_);
    }

  private:
    double x_;
    double y_;
};

QFont FixedPitchFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Courier);
    font.setFixedPitch(true);
    font.setPointSize(10);
    font.setWeight(QFont::Normal);
    return font;
}

void PaintHeader(QPainter& painter, const TwipsMapping& map, const QString& header) {
    const QRectF box = map.Rect(kPrintHeaderRect);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, header);
    painter.drawRect(box);
}

}  // namespace

bool PaintReport(QPagedPaintDevice& device, const LineStore& lines, const std::string& header) {
    const int pages = PrintPageCount(lines.Count());
    // This has to come before begin(), which already starts the first page.
    if (pages == 0) {
        return true;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setFont(FixedPitchFont());
    const TwipsMapping map(device);
    const QString headerText = ToQString(header);
    for (int page = 1; page <= pages; ++page) {
        // Page 1 is open since begin(), so a new page is asked for only from the second on.
        if (page > 1 && !device.newPage()) {
            painter.end();
            return false;
        }
        PaintHeader(painter, map, headerText);
        for (const PrintedCell& cell : PrintPageCells(lines, page)) {
            const QRectF rect = map.Rect(cell.rect);
            // Without the restore, the last cell's clip would still hold when the next page's
            // header is drawn.
            painter.save();
            painter.setClipRect(rect);
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             ToQString(lines.Text(cell.row, cell.column)));
            painter.restore();
        }
    }
    return painter.end();
}

}  // namespace ecr
