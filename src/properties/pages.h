#pragma once

namespace ui {
class Navigator;
}

namespace properties {
// The property list, its details, the viewing schedules and the booked schedules join the navigator.
void registerPages(ui::Navigator &navigator);
}  // namespace properties
