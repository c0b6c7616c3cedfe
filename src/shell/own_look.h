#pragma once

namespace shell {
// The app's look is its own, whatever theme the desktop has: a palette of the app's colours, light or
// dark as the app's appearance is (ui::Appearance), for everything that reads the palette (a GTK theme
// would otherwise lend its own to Qt Quick). Made once and then kept following the appearance.
void applyOwnLook();
}  // namespace shell
