#include "ui/daychart/Picture.h"

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>

namespace ecr::daychart {

QByteArray PictureBytes(chartfile::PictureFormat format, QSize size, const PicturePaint& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QRectF target(QPointF(0, 0), size);
    if (format == chartfile::PictureFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(target);
        QPainter painter(&svg);
        paint(painter, target);
    } else {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            paint(painter, target);
        }
        image.save(&buffer, "PNG");
    }
    return buffer.data();
}

}  // namespace ecr::daychart
