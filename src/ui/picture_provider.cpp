/*
 * Answers each picture request from the picture memory if it can, otherwise from a bundled
 * resource at once or from the network when the reply finishes. A fresh picture is decoded at a
 * reduced size, cut to a circle if that is the shape, and kept. All these ways end in finishWith,
 * which stores the image before the finished signal lets textureFactory be asked for it; a failure
 * goes the same way with a null image, so the request still ends.
 */
#include "ui/picture_provider.h"

#include "platform/picture_network.h"
#include "ui/picture_memory.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

namespace ui {

QSize decodeSize(QSize source, QSize requested)
{
    if (source.isEmpty())
        return source;
    constexpr int longestSide = 1280;
    const int width = qMax(0, requested.width());
    const int height = qMax(0, requested.height());
    QSize wanted;
    // Expanding makes the picture cover both sides: 4000 x 3000 asked for at 200 x 200 becomes 266
    // x 200. With one side free, INT_MAX keeps that side from limiting the scale, so a width of
    // 400 gives 400 x 300.
    if (width > 0 && height > 0)
        wanted = source.scaled(width, height, Qt::KeepAspectRatioByExpanding);
    else if (width > 0)
        wanted = source.scaled(width, INT_MAX, Qt::KeepAspectRatio);
    else if (height > 0)
        wanted = source.scaled(INT_MAX, height, Qt::KeepAspectRatio);
    else
        wanted = source.scaled(longestSide, longestSide, Qt::KeepAspectRatio);
    // The floor of one pixel is for thin strips: 5000 x 2 with nothing asked scales to 1280 x 0,
    // which becomes 1280 x 1.
    return wanted.width() >= source.width() || wanted.height() >= source.height() ? source : wanted.expandedTo({1, 1});
}

QImage circleCut(const QImage &image, int side)
{
    if (image.isNull() || side <= 0)
        return {};
    const QImage square = image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QImage result(side, side, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(0, 0, side, side);
    painter.setClipPath(circle);
    // The offset is zero or negative and centres the overhang: 400 x 300 at side 100 scales to 133
    // x 100 and is drawn from x = -16.
    painter.drawImage((side - square.width()) / 2, (side - square.height()) / 2, square);
    return result;
}

namespace {

// Reads the picture straight at the size wanted: a JPEG's decoder then does the scaling itself and
// the camera-sized picture never exists in memory.
QImage decodeAt(QImageReader &reader, QSize requested)
{
    const QSize source = reader.size();
    // Must be set before the read. When the format does not tell its size beforehand, the picture
    // is read in full.
    if (source.isValid())
        reader.setScaledSize(decodeSize(source, requested));
    return reader.read();
}

class PictureResponse : public QQuickImageResponse {
public:
    // The key holds shape and size as well as address, since each combination gives a different
    // image. The address is filled in last, so that percent signs in it are not taken for
    // placeholders.
    PictureResponse(const QString &address, QSize requested, PictureShape shape)
            : m_shape(shape),
              m_requested(requested),
              m_key(QStringLiteral("%1 %2x%3 %4")
                        .arg(int(shape))
                        .arg(requested.width())
                        .arg(requested.height())
                        .arg(address))
    {
        if (const QImage kept = picture_memory::find(m_key); !kept.isNull()) {
            finishWith(kept);
            return;
        }
        const QUrl url(address);
        const QString scheme = url.scheme();
        if (scheme == QLatin1String("qrc")) {
            // The reader wants a resource path, not a URL: qrc:/a/b.png is opened as :/a/b.png.
            QImageReader reader(QStringLiteral(":") + url.path());
            finishWith(shaped(reader));
        } else if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
            m_reply = picture_network::manager().get(QNetworkRequest(url));
            QNetworkReply *reply = m_reply;
            // Tied to the reply itself, so it is freed even if this response goes first.
            connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
            connect(reply, &QNetworkReply::finished, this, [this, reply] {
                const bool ok = reply->error() == QNetworkReply::NoError &&
                                reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
                QByteArray bytes = ok ? reply->readAll() : QByteArray();
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::ReadOnly);
                QImageReader reader(&buffer);
                finishWith(ok ? shaped(reader) : QImage());
            });
        } else {
            // Whatever else an address names (a local file above all) is not the app's to open.
            finishWith(QImage());
        }
    }
    ~PictureResponse() override
    {
        if (m_reply)
            m_reply->abort();
    }
    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    void cancel() override
    {
        // Aborting makes the reply finish with an error, so a cancelled request still reaches
        // finishWith.
        if (m_reply)
            m_reply->abort();
    }

private:
    // Decoded at the size asked for, cut to a circle if that is the shape, and kept for next time.
    QImage shaped(QImageReader &reader)
    {
        QImage image;
        if (m_shape == PictureShape::Circle) {
            // The longer side asked for sets the circle: 40 x 60 gives 60, and nothing asked gives
            // 160.
            const int side = qMax(m_requested.width(), m_requested.height()) > 0
                                 ? qMax(m_requested.width(), m_requested.height())
                                 : 160;
            image = circleCut(decodeAt(reader, {side, side}), side);
        } else {
            image = decodeAt(reader, m_requested);
        }
        // A null image is not kept, so a picture that failed to decode is tried again on the next
        // request.
        picture_memory::keep(m_key, image);
        return image;
    }
    void finishWith(const QImage &image)
    {
        m_image = image;
        // Put off to the event loop because the constructor may call this before anyone could
        // connect to the signal. If the response is destroyed first, the timer does nothing.
        QTimer::singleShot(0, this, [this] { emit finished(); });
    }

    PictureShape m_shape;
    QSize m_requested;
    QString m_key;
    QImage m_image;
    QPointer<QNetworkReply> m_reply;
};

}  // namespace

QQuickImageResponse *PictureProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    return new PictureResponse(id, requestedSize, m_shape);
}

}  // namespace ui
