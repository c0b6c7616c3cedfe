/*
 * Declares the function that adds the account screens to a navigator.
 */
#pragma once

namespace ui {
class Navigator;
}

namespace accounts {
void registerPages(ui::Navigator &navigator);
}
