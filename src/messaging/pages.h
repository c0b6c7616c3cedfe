/*
 * Declares the call that registers the chat screens with the navigator.
 */
#pragma once

namespace ui {
class Navigator;
}

namespace messaging {
void registerPages(ui::Navigator &navigator);
}
