#pragma once
#include <QString>
#include <QStringList>

class QQuickWindow;

namespace review {

// Every screen a review can ask for by name (scripts/screenshot uses the same names).
QStringList screenNames();

// Brings the running app to the named screen the way a member gets there: signing a sample member of
// the demo server in through the sign-in screen, pressing what a member presses. Returns false, with a
// line on standard error, when the name is unknown or the screen could not be reached.
bool openScreen(QQuickWindow *window, const QString &name);

}  // namespace review
