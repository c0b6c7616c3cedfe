#pragma once

namespace ui {
class Navigator;
}

namespace shell {
// Every page the app shows, by name: the shell's own and each subsystem's.
void registerPages(ui::Navigator &navigator);
}  // namespace shell
