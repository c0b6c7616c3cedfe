#include "invoices/pages.h"

#include "ui/navigator.h"

namespace invoices {
void registerPages(ui::Navigator &navigator)
{
    using namespace ui::routes;
    // Screen name (what other code, payloads and the review tool ask for) and the view that shows it.
    // clang-format off
    navigator.registerRoutes(QStringLiteral("Market.Invoices"), {
        {MyServicesScreen,           "MyServicesScreen"},
        {MyNewServicesScreen,        "MyNewServicesScreen"},
        {OrderDetailsInvoice,        "OrderDetailsInvoice"},
        {MyNewInvoiceDetails,        "MyNewInvoiceDetails"},
        {MyNewInvoiceDetails222,     "CustomerInvoicePage"},
        {AddInvoicesScreen,          "AddInvoicesScreen"},
        {AllCreatedInvoicesScreen,   "AllCreatedInvoicesScreen"},
    });
    // clang-format on
}
}  // namespace invoices
