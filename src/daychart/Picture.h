#pragma once
// Pictures saved as files: PNG or SVG by the name's extension, written atomically.
#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ecr::daychart {

enum class PictureFormat { Png, Svg };

// By the extension of `name`, in any case: ".png" or ".svg"; nothing for any other.
std::optional<PictureFormat> PictureFormatOfName(std::string_view name);

// What `paint` paints into a picture of `size` pixels (PNG on white), as the file's bytes.
using PicturePaint = std::function<void(QPainter& painter, const QRectF& target)>;
QByteArray PictureBytes(PictureFormat format, QSize size, const PicturePaint& paint);

}  // namespace ecr::daychart
