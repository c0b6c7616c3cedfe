#include "accounts/pages.h"

#include "ui/navigator.h"

namespace accounts {
void registerPages(ui::Navigator &navigator)
{
    for (const char *page : {"LoginScreen", "ForgotPasswordScreen", "ProfileScreen"})
        navigator.registerScreen(QString::fromLatin1(page), QStringLiteral("Market.Accounts"));
}
}  // namespace accounts
