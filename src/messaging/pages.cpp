#include "messaging/pages.h"

#include "ui/navigator.h"

namespace messaging {
void registerPages(ui::Navigator &navigator)
{
    using namespace ui::routes;
    // Screen name (what other code, payloads and the review tool ask for) and the view that shows it.
    // clang-format off
    navigator.registerRoutes(QStringLiteral("Market.Messaging"), {
        {ChatScreen,  "ChatScreen"},
        {SendMessage, "SendMessage"},
    });
    // clang-format on
}
}  // namespace messaging
