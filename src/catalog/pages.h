#pragma once

namespace ui {
class Navigator;
}

namespace catalog {
// The member's services and products join the navigator.
void registerPages(ui::Navigator &navigator);
}  // namespace catalog
