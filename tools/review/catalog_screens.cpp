#include "catalog_screens.h"

#include <QQuickWindow>

#include "member.h"
#include "page_script.h"

namespace review {
QStringList catalogScreenNames()
{
    return {QStringLiteral("services-list"), QStringLiteral("service-details"), QStringLiteral("products-list"),
            QStringLiteral("product-details")};
}

bool openCatalogScreen(QQuickWindow *window, const QString &name, bool (*signIn)(QQuickWindow *, const QString &))
{
    driver::Member member(window);
    if (!signIn(window, QStringLiteral("provider")))
        return false;
    if (name.startsWith(QLatin1String("service"))) {
        if (!activate(member, QAccessible::PageTab, QStringLiteral("My Services")))
            return false;
        return name == QLatin1String("services-list") ||
               activate(member, QAccessible::ListItem, QStringLiteral("Aircon Cleaning, ₱1500.00"));
    }
    if (!activate(member, QAccessible::Button, QStringLiteral("Menu")) ||
        !activate(member, QAccessible::ListItem, QStringLiteral("My Product")))
        return false;
    return name == QLatin1String("products-list") ||
           activate(member, QAccessible::ListItem, QStringLiteral("Native Rattan Chair"));
}

}  // namespace review
