#pragma once
class QQmlEngine;
class QQuickWindow;

namespace shell {
// Readies an engine for the app's views: every QML module, the picture providers and network, the
// fonts and the pages known to the navigator. The app, the review program and every test that shows a
// view call it, so all of them see the same views.
void prepareEngine(QQmlEngine &engine);

// The app's root window, loaded the way the app loads it (platform first, then the root view), owned
// by the engine, whose url properties open no local file from then on. nullptr when the root view
// failed to load.
QQuickWindow *loadRoot(QQmlEngine &engine);
}  // namespace shell
