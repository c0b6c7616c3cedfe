#include "accounts/pages.h"

#include "ui/navigator.h"

namespace accounts {
void registerPages(ui::Navigator &navigator)
{
    using namespace ui::routes;
    // Screen name (what other code, payloads and the review tool ask for) and the view that shows it.
    // clang-format off
    navigator.registerRoutes(QStringLiteral("Market.Accounts"), {
        {LoginScreen,          "LoginScreen"},
        {ForgotPasswordScreen, "ForgotPasswordScreen"},
        {ProfileScreen,        "ProfileScreen"},
    });
    // clang-format on
}
}  // namespace accounts
