#include "invoices/pages.h"

#include "ui/navigator.h"

namespace invoices {
void registerPages(ui::Navigator &navigator)
{
    for (const char *page : {"MyServicesScreen", "MyNewServicesScreen", "OrderDetailsInvoice", "MyNewInvoiceDetails",
                             "MyNewInvoiceDetails222", "AddInvoicesScreen", "AllCreatedInvoicesScreen"})
        navigator.registerScreen(QString::fromLatin1(page), QStringLiteral("Market.Invoices"));
}
}  // namespace invoices
