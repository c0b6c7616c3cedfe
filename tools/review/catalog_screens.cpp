#include "catalog_screens.h"

#include <QQuickWindow>
#include <cstdio>

#include "member.h"

namespace review {
namespace {

bool press(driver::Member &member, QAccessible::Role role, const QString &name)
{
    QAccessibleInterface *node = member.find(role, name, 10000);
    if (node && member.tap(node))
        return true;
    std::fprintf(stderr, "review: %s\n", qPrintable(member.lastError()));
    return false;
}

}  // namespace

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
        if (!press(member, QAccessible::PageTab, QStringLiteral("My Services")))
            return false;
        return name == QLatin1String("services-list") ||
               press(member, QAccessible::ListItem, QStringLiteral("Aircon Cleaning"));
    }
    if (!press(member, QAccessible::Button, QStringLiteral("Menu")) ||
        !press(member, QAccessible::ListItem, QStringLiteral("My Product")))
        return false;
    return name == QLatin1String("products-list") ||
           press(member, QAccessible::ListItem, QStringLiteral("Native Rattan Chair"));
}

}  // namespace review
