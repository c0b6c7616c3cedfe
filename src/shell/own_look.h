#pragma once

namespace shell {
// The app's look is its own, whatever theme the desktop has: a light palette of the app's colours for
// everything that reads the palette (a dark GTK theme would otherwise lend its own to Qt Quick). The
// style's light theme is pinned beside it, in qtquickcontrols2.conf.
void applyOwnLook();
}  // namespace shell
