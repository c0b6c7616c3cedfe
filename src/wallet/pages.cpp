#include "wallet/pages.h"

#include "ui/navigator.h"

namespace wallet {
void registerPages(ui::Navigator &navigator)
{
    for (const char *page : {"WalletScreen", "TransactionHistory", "CashInWebPaymnet", "WebviewPaymentScreen"})
        navigator.registerScreen(QString::fromLatin1(page), QStringLiteral("Market.Wallet"));
}
}  // namespace wallet
