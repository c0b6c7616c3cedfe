/*
 * Opens the agent's property pages, each for the usual agent or for the one with long texts. The
 * name is split into a page and an optional "-long", which picks the account and the row to look
 * for; then the pages are reached in the order a member passes them, and the function returns as
 * soon as the wanted one is there.
 */
#include "property_screens.h"

#include <QQuickWindow>

#include "member.h"
#include "page_script.h"

namespace review {
namespace {
// A page added here also needs its own branch in openPropertyScreen, or it ends at "Add Schedule".
const QStringList pages = {QStringLiteral("property-list"),      QStringLiteral("property-details"),
                           QStringLiteral("property-actions"),   QStringLiteral("property-add-schedule"),
                           QStringLiteral("property-schedules"), QStringLiteral("booked-schedules")};
const QString longSuffix = QStringLiteral("-long");
}  // namespace

QStringList propertyScreenNames()
{
    QStringList names = pages;
    for (const QString &page : pages)
        names << page + longSuffix;
    return names;
}

bool openPropertyScreen(QQuickWindow *window, const QString &name, bool (*signIn)(QQuickWindow *, const QString &))
{
    driver::Member member(window);
    // "property-list-long" becomes the page "property-list" with longNames set, so the branches
    // below compare plain names only.
    const bool longNames = name.endsWith(longSuffix);
    const QString page = longNames ? name.chopped(longSuffix.size()) : name;
    if (!signIn(window, longNames ? QStringLiteral("long-agent") : QStringLiteral("agent")))
        return false;
    // Reached from the side menu, so it has to branch off before the "Property" tab is chosen.
    if (page == QLatin1String("booked-schedules"))
        return activate(member, QAccessible::Button, QStringLiteral("Menu")) &&
               activate(member, QAccessible::ListItem, QStringLiteral("Booked Schedules"));
    if (!activate(member, QAccessible::PageTab, QStringLiteral("Property")))
        return false;
    if (page == QLatin1String("property-list"))
        return true;
    // Has to be the row's whole title as shown, comma included: activateReading matches complete
    // readings, and the options button's name ends with it.
    const QString firstRow = longNames ? QStringLiteral("Azure North Residences Tower Three Penthouse Loft with Roof "
                                                        "Deck, Private Pool and Three Parking Slots")
                                       : QStringLiteral("Avida Towers 2BR Condo");
    if (page == QLatin1String("property-details"))
        return activateReading(member, QAccessible::ListItem, firstRow);
    if (!activate(member, QAccessible::Button, QStringLiteral("Options for ") + firstRow))
        return false;
    if (page == QLatin1String("property-actions"))
        return true;
    if (page == QLatin1String("property-schedules"))
        return activate(member, QAccessible::Button, QStringLiteral("View Schedule"));
    // Left over for "property-add-schedule"; the caller must have checked the name, as openScreen
    // does with propertyScreenNames().
    return activate(member, QAccessible::Button, QStringLiteral("Add Schedule"));
}

}  // namespace review
