#include "property_screens.h"

#include <QQuickWindow>
#include <cstdio>

#include "member.h"
#include "page_script.h"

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
        return press(member, QAccessible::Button, QStringLiteral("Menu")) &&
               press(member, QAccessible::ListItem, QStringLiteral("Booked Schedules"));
    if (!press(member, QAccessible::PageTab, QStringLiteral("Property")))
        return false;
    if (name == QLatin1String("property-list"))
        return true;
    const QString firstRow = QStringLiteral("Avida Towers 2BR Condo");
    if (name == QLatin1String("property-details"))
        return press(member, QAccessible::ListItem, firstRow);
    if (!press(member, QAccessible::Button, QStringLiteral("Options for ") + firstRow))
        return false;
    if (name == QLatin1String("property-actions"))
        return true;
    if (name == QLatin1String("property-schedules"))
        return press(member, QAccessible::Button, QStringLiteral("View Schedule"));
    return press(member, QAccessible::Button, QStringLiteral("Add Schedule"));
}

}  // namespace review
