#include "orders/pages.h"

#include "ui/navigator.h"

namespace orders {
void registerPages(ui::Navigator &navigator)
{
    // The hubs' "Services" tabs show the invoice lists, registered by the invoices subsystem.
    for (const char *page : {"Example", "OrderScreenNew", "OrderDetails", "OrderD"})
        navigator.registerScreen(QString::fromLatin1(page), QStringLiteral("Market.Orders"));
}
}  // namespace orders
