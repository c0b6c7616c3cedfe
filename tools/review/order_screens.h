#pragma once
#include <QString>
#include <QStringList>

class QQuickWindow;

namespace review {

// The order hubs, every state of their lists and both order pages.
QStringList orderScreenNames();
// Opens one of them; states that need a canned answer ask the demo server's test control for it (start
// the server with --test-control).
bool openOrderScreen(QQuickWindow *window, const QString &name);

}  // namespace review
