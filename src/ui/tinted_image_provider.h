#pragma once
#include <QQuickImageProvider>

namespace ui {

// "image://tinted/<colour>/<resource path>": the picture's shape filled with one colour, as the
// tabs and menu entries tint their pictures.
class TintedImageProvider : public QQuickImageProvider {
public:
    TintedImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

}  // namespace ui
