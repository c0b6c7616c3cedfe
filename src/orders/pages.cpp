#include "orders/pages.h"

#include "ui/navigator.h"

namespace orders {
void registerPages(ui::Navigator &navigator)
{
    // The hubs' "Services" tabs show the invoice lists, registered by the invoices subsystem.
    using namespace ui::routes;
    // Screen name (what other code, payloads and the review tool ask for) and the view that shows it.
    // clang-format off
    navigator.registerRoutes(QStringLiteral("Market.Orders"), {
        {Example,          "BuyerOrderHub"},
        {OrderScreenNew,   "OrderScreenNew"},
        {OrderDetails,     "OrderDetails"},
        {OrderD,           "SellerOrderPage"},
    });
    // clang-format on
}
}  // namespace orders
