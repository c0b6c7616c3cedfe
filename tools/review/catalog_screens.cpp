/*
 * Lists the catalog page names and brings the window to one of them by pressing what a signed-in
 * provider presses. The name steers everything: its "-long" ending picks the account and the item
 * to look for, and the rest picks the route and how deep to go. A failed step ends the run with
 * false.
 */
#include "catalog_screens.h"

#include <QQuickWindow>

#include "member.h"
#include "page_script.h"

namespace review {
namespace {
const QStringList pages = {QStringLiteral("services-list"), QStringLiteral("service-details"),
                           QStringLiteral("products-list"), QStringLiteral("product-details")};
const QString longSuffix = QStringLiteral("-long");
}  // namespace

QStringList catalogScreenNames()
{
    QStringList names = pages;
    for (const QString &page : pages)
        names << page + longSuffix;
    return names;
}

bool openCatalogScreen(QQuickWindow *window, const QString &name, bool (*signIn)(QQuickWindow *, const QString &))
{
    driver::Member member(window);
    // "services-list-long" loses its five-character ending and becomes "services-list", so both
    // variants share the route below.
    const bool longNames = name.endsWith(longSuffix);
    const QString page = longNames ? name.chopped(longSuffix.size()) : name;
    if (!signIn(window, longNames ? QStringLiteral("long-provider") : QStringLiteral("provider")))
        return false;
    // The prefix covers both "services-list" and "service-details". Any other name takes the
    // products route, so callers must pass one from catalogScreenNames().
    if (page.startsWith(QLatin1String("service"))) {
        if (!activate(member, QAccessible::PageTab, QStringLiteral("My Services")))
            return false;
        // The list page is reached already; only the details page needs the second press, on an
        // item the chosen account has to offer.
        return page == QLatin1String("services-list") ||
               activateReading(member, QAccessible::ListItem,
                               longNames ? QStringLiteral("Complete Split-Type Air Conditioner Chemical Cleaning, "
                                                          "Freon Recharge and Electrical Safety Check-up")
                                         : QStringLiteral("Aircon Cleaning"));
    }
    if (!activate(member, QAccessible::Button, QStringLiteral("Menu")) ||
        !activate(member, QAccessible::ListItem, QStringLiteral("My Product")))
        return false;
    // Product rows are looked for with "Name " in front, service rows by the bare name.
    return page == QLatin1String("products-list") ||
           activateReading(member, QAccessible::ListItem,
                           QStringLiteral("Name ") +
                               (longNames ? QStringLiteral("Handwoven Abaca and Native Rattan Lounge Chair with "
                                                           "Water-Resistant Cushion, Cebu Heritage Collection")
                                          : QStringLiteral("Native Rattan Chair")));
}

}  // namespace review
