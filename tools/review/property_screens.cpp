#include "property_screens.h"

#include <QQuickWindow>

#include "member.h"
#include "page_script.h"

namespace review {
QStringList propertyScreenNames()
{
    return {QStringLiteral("property-list"),      QStringLiteral("property-details"),
            QStringLiteral("property-actions"),   QStringLiteral("property-add-schedule"),
            QStringLiteral("property-schedules"), QStringLiteral("booked-schedules")};
}

bool openPropertyScreen(QQuickWindow *window, const QString &name, bool (*signIn)(QQuickWindow *, const QString &))
{
    driver::Member member(window);
    if (!signIn(window, QStringLiteral("agent")))
        return false;
    if (name == QLatin1String("booked-schedules"))
        return activate(member, QAccessible::Button, QStringLiteral("Menu")) &&
               activate(member, QAccessible::ListItem, QStringLiteral("Booked Schedules"));
    if (!activate(member, QAccessible::PageTab, QStringLiteral("Property")))
        return false;
    if (name == QLatin1String("property-list"))
        return true;
    const QString firstRow = QStringLiteral("Avida Towers 2BR Condo");
    if (name == QLatin1String("property-details"))
        return activate(member, QAccessible::ListItem, firstRow);
    if (!activate(member, QAccessible::Button, QStringLiteral("Options for ") + firstRow))
        return false;
    if (name == QLatin1String("property-actions"))
        return true;
    if (name == QLatin1String("property-schedules"))
        return activate(member, QAccessible::Button, QStringLiteral("View Schedule"));
    return activate(member, QAccessible::Button, QStringLiteral("Add Schedule"));
}

}  // namespace review
