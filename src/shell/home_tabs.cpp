#include "shell/home_tabs.h"

namespace shell {
namespace {

const QString grey = QStringLiteral("#9E9E9E");
const QString grey800 = QStringLiteral("#424242");

HomeTab chat() { return {"Chat", ":/assets/images/chat.png", 30, 30, grey}; }
HomeTab property() { return {"Property", ":/assets/images/property.png", 30, 30, grey800}; }
HomeTab services() { return {"My Services", ":/assets/images/services.png", 30, 30, grey}; }
HomeTab order() { return {"My Order", ":/assets/images/order.png", 30, 30, grey}; }
HomeTab buyerOrder() { return {"My Order", ":/assets/images/order_list.png", 20, 33, grey}; }
HomeTab wallet() { return {"Wallet", ":/assets/images/wallet.png", 20, 33, grey}; }
HomeTab profile() { return {"Profile", ":/assets/images/profile.png", 20, 33, grey}; }

}  // namespace

QList<HomeTab> homeTabsFor(const std::optional<QString> &userType)
{
    if (userType == QStringLiteral("Buyer"))
        return {chat(), buyerOrder(), profile()};
    const HomeTab second = userType == QStringLiteral("Services Provider") ? services() : property();
    return {chat(), second, order(), wallet(), profile()};
}

QString homePageFor(const std::optional<QString> &userType, int index)
{
    if (userType == QStringLiteral("Buyer")) {
        switch (index) {
        case 1: return QStringLiteral("Example");
        case 2: return QStringLiteral("ProfileScreen");
        default: return QStringLiteral("ChatScreen");
        }
    }
    switch (index) {
    case 1:
        return userType == QStringLiteral("Agent") ? QStringLiteral("MyPropertyScreen")
                                                   : QStringLiteral("MyNewServicesScreen222");
    case 2: return QStringLiteral("Example");
    case 3: return QStringLiteral("WalletScreen");
    case 4: return QStringLiteral("ProfileScreen");
    default: return QStringLiteral("ChatScreen");
    }
}

}  // namespace shell
