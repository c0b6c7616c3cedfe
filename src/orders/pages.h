/*
 * Declares the call that registers the order screens with a navigator.
 */
#pragma once

namespace ui {
class Navigator;
}

namespace orders {
void registerPages(ui::Navigator &navigator);
}
