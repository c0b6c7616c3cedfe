/*
 * Declares the function that registers the invoice screens with a navigator.
 */
#pragma once

namespace ui {
class Navigator;
}

namespace invoices {
void registerPages(ui::Navigator &navigator);
}
