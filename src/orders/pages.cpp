#include "orders/pages.h"

#include "ui/navigator.h"

namespace orders {
void registerPages(ui::Navigator &navigator)
{
    for (const char *page : {"Example", "OrderScreenNew", "OrderDetails", "OrderD"})
        navigator.registerScreen(QString::fromLatin1(page), QStringLiteral("Market.Orders"));
    // The hubs' "Services" tabs show the invoice lists; until those are registered, a stand-in.
    for (const char *page : {"MyServicesScreen", "MyNewServicesScreen"}) {
        const QString name = QString::fromLatin1(page);
        if (navigator.urlFor(name).isEmpty())
            navigator.registerScreen(name, ui::Navigator::viewUrl(QStringLiteral("Market.Orders"),
                                                                  QStringLiteral("ServicesTabPlaceholder")));
    }
}
}  // namespace orders
