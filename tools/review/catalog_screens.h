#pragma once
#include <QString>
#include <QStringList>

class QQuickWindow;

namespace review {

// The provider's catalog pages: "services-list", "service-details", "products-list", "product-details",
// each also with "-long": the provider with the longest names and texts.
QStringList catalogScreenNames();

// Signs the provider in (with `signIn`) and presses through to the named catalog page.
bool openCatalogScreen(QQuickWindow *window, const QString &name, bool (*signIn)(QQuickWindow *, const QString &));

}  // namespace review
