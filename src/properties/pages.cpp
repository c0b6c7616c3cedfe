#include "properties/pages.h"

#include "ui/navigator.h"

namespace properties {
void registerPages(ui::Navigator &navigator)
{
    using namespace ui::routes;
    // Screen name (what other code, payloads and the review tool ask for) and the view that shows it.
    // clang-format off
    navigator.registerRoutes(QStringLiteral("Market.Properties"), {
        {MyPropertyScreen,          "MyPropertyScreen"},
        {PropertiesDetailsScreen,   "PropertiesDetailsScreen"},
        {ChemberSchduleScreen,      "PropertySchedulesPage"},
        {BookSchduleScreen,         "BookedViewingsPage"},
    });
    // clang-format on
}
}  // namespace properties
