#pragma once
#include <QQuickAsyncImageProvider>

namespace ui {

enum class PictureShape { AsIs, Circle };

// "image://picture/<address>" (the picture as it is) and "image://circle/<address>" (cut to a circle,
// for member pictures): every picture whose address a server names goes through here. Only the app's
// own pictures (qrc:) and web addresses (http:, https:, fetched by the picture network) are opened. A
// picture is decoded at the size its item asks for (sourceSize), never at the camera's, and kept in the
// app's picture memory, where a picture coming back into view is found. A picture that cannot be had
// comes back empty, leaving the item's background.
class PictureProvider : public QQuickAsyncImageProvider {
public:
    explicit PictureProvider(PictureShape shape) : m_shape(shape) {}
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

private:
    PictureShape m_shape;
};

// The size to decode a picture of `source` pixels at, for an item asking for `requested` (0 for a side
// it leaves free): the smallest that covers what is asked, in the picture's proportions, and never
// larger than the source; with nothing asked, the source's size up to 1280 pixels on its longer side.
QSize decodeSize(QSize source, QSize requested);

// The square middle of `image` scaled to `side` and cut to a circle.
QImage circleCut(const QImage &image, int side);

}  // namespace ui
