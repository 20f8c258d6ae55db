#pragma once
// Pictures saved as files: PNG or SVG by the name's extension, written atomically.
#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <functional>

#include "chartfile/PictureName.h"

namespace ecr::daychart {

// What `paint` paints into a picture of `size` pixels (PNG on white), as the file's bytes.
using PicturePaint = std::function<void(QPainter& painter, const QRectF& target)>;
QByteArray PictureBytes(chartfile::PictureFormat format, QSize size, const PicturePaint& paint);

}  // namespace ecr::daychart
