#pragma once
#include <QUrl>

// Whether two addresses are on one origin: the same scheme, host and port (a missing port counts as
// its scheme's default). Credentials for one server go to that origin and nowhere else.
bool sameOrigin(const QUrl &a, const QUrl &b);
