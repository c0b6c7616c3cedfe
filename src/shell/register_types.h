#pragma once
class QQmlEngine;

namespace shell {
// Makes every subsystem's C++ types and singletons known to the QML engine.
// Called by the application and by the view tests, so both see the same types.
void registerTypes(QQmlEngine &engine);
}
