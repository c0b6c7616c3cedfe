/*
 * Declares the call that registers the wallet's screens with a navigator.
 */
#pragma once

namespace ui {
class Navigator;
}

namespace wallet {
void registerPages(ui::Navigator &navigator);
}
