#include "shell/home_tabs.h"

#include "model/user_type.h"

namespace shell {
namespace {

using model::UserType;

std::optional<UserType> typeOf(const std::optional<QString> &userType)
{
    return userType ? model::userTypeFromText(userType->toStdString()) : std::nullopt;
}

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
    const std::optional<UserType> type = typeOf(userType);
    if (type == UserType::BUYER)
        return {chat(), buyerOrder(), profile()};
    const HomeTab second = type == UserType::SERVICES_PROVIDER ? services() : property();
    return {chat(), second, order(), wallet(), profile()};
}

QString homePageFor(const std::optional<QString> &userType, int index)
{
    const std::optional<UserType> type = typeOf(userType);
    if (type == UserType::BUYER) {
        switch (index) {
        case 1: return QStringLiteral("Example");
        case 2: return QStringLiteral("ProfileScreen");
        default: return QStringLiteral("ChatScreen");
        }
    }
    switch (index) {
    case 1:
        return type == UserType::AGENT ? QStringLiteral("MyPropertyScreen") : QStringLiteral("MyNewServicesScreen222");
    case 2: return QStringLiteral("Example");
    case 3: return QStringLiteral("WalletScreen");
    case 4: return QStringLiteral("ProfileScreen");
    default: return QStringLiteral("ChatScreen");
    }
}

}  // namespace shell
