#pragma once
// What the app's picture provider gives for an address, as an Image item would ask for it: a null image
// when nothing came within the wait.
#include <QImage>
#include <QObject>
#include <QQuickImageResponse>
#include <memory>

#include "ui/picture_provider.h"
#include "wait.h"

inline QImage providedPicture(ui::PictureShape shape, const QString &address, QSize size = {40, 40})
{
    ui::PictureProvider provider(shape);
    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(address, size));
    bool done = false;
    QObject::connect(response.get(), &QQuickImageResponse::finished, [&] { done = true; });
    if (!test_support::waitUntil([&] { return done; }))
        return QImage();
    std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
    return texture ? texture->image() : QImage();
}
