#include "catalog/pages.h"

#include "ui/navigator.h"

namespace catalog {
void registerPages(ui::Navigator &navigator)
{
    using namespace ui::routes;
    // Screen name (what other code, payloads and the review tool ask for) and the view that shows it.
    // clang-format off
    navigator.registerRoutes(QStringLiteral("Market.Catalog"), {
        {MyNewServicesScreen222,    "ProviderServicesPage"},
        {ServicesDetailsScrenn22,   "ServiceDetailsPage"},
        {MyNewProductScreen,        "MyNewProductScreen"},
        {SS,                        "ProductDetailsPage"},
    });
    // clang-format on
}
}  // namespace catalog
