#include "ui/circle_image_provider.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace ui {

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
        if (url.scheme() == QLatin1String("qrc") || url.isLocalFile() || url.scheme().isEmpty()) {
            const QString path =
                url.scheme() == QLatin1String("qrc") ? QStringLiteral(":") + url.path() : url.toLocalFile();
            finishWith(QImage(path));
            return;
        }
        m_network = new QNetworkAccessManager(this);
        QNetworkReply *reply = m_network->get(QNetworkRequest(url));
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            reply->deleteLater();
            finishWith(reply->error() == QNetworkReply::NoError ? QImage::fromData(reply->readAll()) : QImage());
        });
    }
    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }

private:
    void finishWith(const QImage &image)
    {
        m_image = circleCut(image, m_side);
        QTimer::singleShot(0, this, [this] { emit finished(); });
    }
    int m_side;
    QImage m_image;
    QNetworkAccessManager *m_network = nullptr;
};

}  // namespace

QQuickImageResponse *CircleImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    return new CircleResponse(QUrl(id), requestedSize);
}

}  // namespace ui
