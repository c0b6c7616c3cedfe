#pragma once

namespace ui {
class Navigator;
}

namespace shell {
// Every page the app shows, by name: each subsystem's own, and a placeholder for a page whose
// subsystem has not joined yet.
void registerPages(ui::Navigator &navigator);
}  // namespace shell
