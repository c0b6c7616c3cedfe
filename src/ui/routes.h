#pragma once
#include <QLatin1String>

// Every screen the navigator opens, by the name that code, notification payloads and the review
// program ask for. The names are a contract and stay exactly as they are spelt, odd spellings included
// ("ServicesDetailsScrenn22", "CashInWebPaymnet"); each constant is made from its own name, so the name
// in the code is the name that travels.
//
// They live here, below every subsystem, and not in each subsystem: many are asked for across a
// subsystem's border (the home tabs and the side menu open every subsystem's pages, the order hubs show
// the invoice lists, a conversation opens the invoice pages, the shared sign-in prompt and details page
// open the sign-in and payment screens), and a name that two subsystems use must lie below both, or one
// would depend on the other. Each subsystem's pages.cpp registers its own group, each name with the view
// that shows it; QML reads the same constants through the `Routes` singleton of Market.Ui.
//
// One list, grouped by the subsystem that shows the screens, read once for the constants, once for the
// list of them all and once for the QML singleton's properties.
// clang-format off
#define MARKET_SCREENS(X)                                                                                \
    /* shell */      X(BottomNavBar) X(IntroDuctionScreen)                                               \
    /* accounts */   X(LoginScreen) X(ForgotPasswordScreen) X(ProfileScreen)                             \
    /* messaging */  X(ChatScreen) X(SendMessage)                                                        \
    /* orders */     X(Example) X(OrderScreenNew) X(OrderDetails) X(OrderD)                              \
    /* invoices */   X(MyServicesScreen) X(MyNewServicesScreen) X(OrderDetailsInvoice)                   \
                     X(MyNewInvoiceDetails) X(MyNewInvoiceDetails222) X(AddInvoicesScreen)               \
                     X(AllCreatedInvoicesScreen)                                                         \
    /* properties */ X(MyPropertyScreen) X(PropertiesDetailsScreen) X(ChemberSchduleScreen)              \
                     X(BookSchduleScreen)                                                                \
    /* catalog */    X(MyNewServicesScreen222) X(ServicesDetailsScrenn22) X(MyNewProductScreen) X(SS)    \
    /* wallet */     X(WalletScreen) X(TransactionHistory) X(CashInWebPaymnet) X(WebviewPaymentScreen)
// clang-format on

namespace ui::routes {

#define MARKET_SCREEN_CONSTANT(name) inline constexpr QLatin1String name{#name};
MARKET_SCREENS(MARKET_SCREEN_CONSTANT)
#undef MARKET_SCREEN_CONSTANT

#define MARKET_SCREEN_ENTRY(name) name,
inline constexpr QLatin1String all[] = {MARKET_SCREENS(MARKET_SCREEN_ENTRY)};
#undef MARKET_SCREEN_ENTRY

}  // namespace ui::routes
