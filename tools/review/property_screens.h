#pragma once
#include <QString>
#include <QStringList>

class QQuickWindow;

namespace review {

// The agent's property pages: "property-list", "property-details", "property-actions",
// "property-add-schedule", "property-schedules", "booked-schedules", each also with "-long": the agent
// with the longest names and texts.
QStringList propertyScreenNames();

// Signs the agent in (with `signIn`) and presses through to the named property page.
bool openPropertyScreen(QQuickWindow *window, const QString &name, bool (*signIn)(QQuickWindow *, const QString &));

}  // namespace review
