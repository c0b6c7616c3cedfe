#include "wallet/pages.h"

#include "ui/navigator.h"

namespace wallet {
void registerPages(ui::Navigator &navigator)
{
    using namespace ui::routes;
    // Screen name (what other code, payloads and the review tool ask for) and the view that shows it.
    // clang-format off
    navigator.registerRoutes(QStringLiteral("Market.Wallet"), {
        {WalletScreen,           "WalletScreen"},
        {TransactionHistory,     "TransactionHistory"},
        {CashInWebPaymnet,       "CashInPaymentPage"},
        {WebviewPaymentScreen,   "WebviewPaymentScreen"},
    });
    // clang-format on
}
}  // namespace wallet
