#include "shell/pages.h"

#include "accounts/pages.h"
#include "catalog/pages.h"
#include "invoices/pages.h"
#include "messaging/pages.h"
#include "orders/pages.h"
#include "properties/pages.h"
#include "ui/navigator.h"
#include "wallet/pages.h"

namespace shell {

void registerPages(ui::Navigator &navigator)
{
    using namespace ui::routes;
    // Screen name (what other code, payloads and the review tool ask for) and the view that shows it.
    // clang-format off
    navigator.registerRoutes(QStringLiteral("Market.Shell"), {
        {BottomNavBar,         "BottomNavBar"},
        {IntroDuctionScreen,   "IntroductionPage"},
    });
    // clang-format on
    accounts::registerPages(navigator);
    messaging::registerPages(navigator);
    orders::registerPages(navigator);
    invoices::registerPages(navigator);
    properties::registerPages(navigator);
    catalog::registerPages(navigator);
    wallet::registerPages(navigator);
}

}  // namespace shell
