#include "daychart/Picture.h"

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>

namespace ecr::daychart {

std::optional<PictureFormat> PictureFormatOfName(std::string_view name) {
    if (name.size() < 4) {
        return std::nullopt;
    }
    std::string extension(name.substr(name.size() - 4));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".png") {
        return PictureFormat::Png;
    }
    if (extension == ".svg") {
        return PictureFormat::Svg;
    }
    return std::nullopt;
}

QByteArray PictureBytes(PictureFormat format, QSize size, const PicturePaint& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QRectF target(QPointF(0, 0), size);
    if (format == PictureFormat::Svg) {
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
