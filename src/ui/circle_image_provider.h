#pragma once
#include <QQuickAsyncImageProvider>

namespace ui {

// "image://circle/<address>": the picture at the address cut to a circle, for member pictures. Only
// the app's own pictures (qrc:) and web addresses (http:, https:, fetched by the picture network) are
// opened. A picture that cannot be had comes back empty, leaving the circle's background.
class CircleImageProvider : public QQuickAsyncImageProvider {
public:
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;
};

// The square middle of `image` scaled to `side` and cut to a circle.
QImage circleCut(const QImage &image, int side);

}  // namespace ui
