/*
 * Turns an image request into a round picture. The id is read as an address, the picture comes
 * from the compiled-in resources or over HTTP, and finishWith cuts it, keeps it for textureFactory
 * and signals the end. Failures take the same path with a null image, so the response still
 * finishes.
 */
#include "ui/circle_image_provider.h"

#include "platform/picture_network.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

namespace ui {

QImage circleCut(const QImage &image, int side)
{
    if (image.isNull() || side <= 0)
        return {};
    // Expanding fits the shorter edge to `side` and lets the longer run over: 400x200 at side 100
    // becomes 200x100.
    const QImage square = image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QImage result(side, side, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(0, 0, side, side);
    painter.setClipPath(circle);
    // The overhang is split evenly: that 200x100 picture is drawn from x = -50.
    painter.drawImage((side - square.width()) / 2, (side - square.height()) / 2, square);
    return result;
}

namespace {

class CircleResponse : public QQuickImageResponse {
public:
    CircleResponse(const QUrl &url, const QSize &requestedSize)
            : m_side(qMax(requestedSize.width(), requestedSize.height()) > 0
                         ? qMax(requestedSize.width(), requestedSize.height())
                         : 160)
    {
        const QString scheme = url.scheme();
        if (scheme == QLatin1String("qrc")) {
            finishWith(QImage(QStringLiteral(":") + url.path()));
        } else if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
            m_reply = picture_network::manager().get(QNetworkRequest(url));
            QNetworkReply *reply = m_reply;
            // The reply is its own context here, so it is freed even when the response goes first.
            connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
            connect(reply, &QNetworkReply::finished, this, [this, reply] {
                const bool ok = reply->error() == QNetworkReply::NoError &&
                                reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
                finishWith(ok ? QImage::fromData(reply->readAll()) : QImage());
            });
        } else {
            // Whatever else an address names (a local file above all) is not the app's to open.
            finishWith(QImage());
        }
    }
    ~CircleResponse() override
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
        // Aborting a running reply makes it emit finished with an error, so a cancelled request
        // also ends in finishWith.
        if (m_reply)
            m_reply->abort();
    }

private:
    void finishWith(const QImage &image)
    {
        m_image = circleCut(image, m_side);
        // Deferred because the constructor can get here before the caller holds the response to
        // connect to it.
        QTimer::singleShot(0, this, [this] { emit finished(); });
    }
    int m_side;
    QImage m_image;
    QPointer<QNetworkReply> m_reply;
};

}  // namespace

QQuickImageResponse *CircleImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    return new CircleResponse(QUrl(id), requestedSize);
}

}  // namespace ui
