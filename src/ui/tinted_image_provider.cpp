#include "ui/tinted_image_provider.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QUrl>

namespace ui {
namespace {

// The format comes from the name: probing the image plugins by content would load every one of them.
QImage readPicture(const QString &path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Only what readAhead was given, so it stays a handful of small pictures.
struct ReadAhead {
    QMutex mutex;
    QHash<QString, QImage> pictures;
};
ReadAhead &readAheadPictures()
{
    static ReadAhead shared;
    return shared;
}

}  // namespace

TintedImageProvider::TintedImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

void TintedImageProvider::readAhead(const QStringList &resources)
{
    for (const QString &resource : resources) {
        const QString path = resource.startsWith(QLatin1String("qrc:")) ? resource.mid(3) : resource;
        ReadAhead &shared = readAheadPictures();
        {
            const QMutexLocker lock(&shared.mutex);
            if (shared.pictures.contains(path))
                continue;
        }
        const QImage picture = readPicture(path);
        const QMutexLocker lock(&shared.mutex);
        shared.pictures.insert(path, picture);
    }
}

QImage TintedImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    const QColor colour(slash > 0 ? QUrl::fromPercentEncoding(id.left(slash).toUtf8()) : QString());
    const QString path = QStringLiteral(":/") + id.mid(slash + 1);
    QImage image;
    {
        ReadAhead &shared = readAheadPictures();
        const QMutexLocker lock(&shared.mutex);
        image = shared.pictures.value(path);
    }
    if (image.isNull())
        image = readPicture(path);
    if (image.isNull())
        return image;
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (colour.isValid()) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), colour);
    }
    if (size)
        *size = image.size();
    return image;
}

}  // namespace ui
