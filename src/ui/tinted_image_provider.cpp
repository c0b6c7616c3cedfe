/*
 * Turns an image id into a picture by splitting it at the first slash into a colour and a resource
 * path, then reading, scaling and recolouring the image.
 */
#include "ui/tinted_image_provider.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QUrl>

namespace ui {

TintedImageProvider::TintedImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage TintedImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    // Without a slash, or with one in front, the colour is invalid and the picture keeps its own
    // colours.
    const QColor colour(slash > 0 ? QUrl::fromPercentEncoding(id.left(slash).toUtf8()) : QString());
    // The format comes from the name: probing the image plugins by content would load every one of them.
    const QString path = QStringLiteral(":/") + id.mid(slash + 1);
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        return image;
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (colour.isValid()) {
        QPainter painter(&image);
        // SourceIn keeps the picture's alpha and replaces its colour, so the image must first be
        // in a format with an alpha channel.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), colour);
    }
    if (size)
        *size = image.size();
    return image;
}

}  // namespace ui
