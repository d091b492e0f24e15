/*
 * Renders a widget into an image scaled by its device pixel ratio and encodes the result as PNG
 * bytes in memory.
 */
#include "gui/ChartImage.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace haldrim {

std::optional<QByteArray> pngOf(QWidget& view) {
    const qreal ratio = view.devicePixelRatioF();
    QImage image((QSizeF(view.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(view.palette().color(QPalette::Base));
    {
        // The inner scope ends the painter before the image is saved.
        QPainter painter(&image);
        view.render(&painter);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        return std::nullopt;
    }
    return png;
}

}  // namespace haldrim
