#include "messaging/pages.h"

#include "ui/navigator.h"

namespace messaging {
void registerPages(ui::Navigator &navigator)
{
    for (const char *page : {"ChatScreen", "SendMessage"})
        navigator.registerScreen(QString::fromLatin1(page), QStringLiteral("Market.Messaging"));
    // Until invoices have pages of their own, the invoice links of a thread lead here.
    if (navigator.urlFor(QStringLiteral("InvoicePlaceholder")).isEmpty())
        navigator.registerScreen(QStringLiteral("InvoicePlaceholder"), QStringLiteral("Market.Messaging"));
}
}  // namespace messaging
