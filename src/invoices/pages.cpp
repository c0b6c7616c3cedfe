#include "invoices/pages.h"

#include "ui/navigator.h"

namespace invoices {
void registerPages(ui::Navigator &navigator)
{
    for (const char *page :
         {"MyServicesScreen", "MyNewServicesScreen", "AddInvoicesScreen", "AllCreatedInvoicesScreen"})
        navigator.registerScreen(QString::fromLatin1(page), QStringLiteral("Market.Invoices"));
    // The invoice details pages are still to come; until then their rows lead to a titled stand-in.
    for (const char *page : {"OrderDetailsInvoice", "MyNewInvoiceDetails"}) {
        const QString name = QString::fromLatin1(page);
        navigator.registerScreen(name, ui::Navigator::viewUrl(QStringLiteral("Market.Invoices"),
                                                              QStringLiteral("InvoiceDetailsPlaceholder")));
        navigator.setDefaultProperties(name, {{QStringLiteral("title"), QStringLiteral("Order Details")}});
    }
}
}  // namespace invoices
