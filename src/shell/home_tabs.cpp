/*
 * Turns the stored user type into the bottom bar's tabs and into the screen behind each tab index.
 * A tab's place in homeTabsFor's list is the index homePageFor switches on, so adding or moving a
 * tab means changing both functions.
 */
#include "shell/home_tabs.h"

#include "model/user_type.h"
#include "ui/routes.h"

namespace shell {
namespace {

using model::UserType;

// An absent type and a text userTypeFromText does not know both end as an empty optional, which
// equals no UserType, so they take the non-buyer branches below.
std::optional<UserType> typeOf(const std::optional<QString> &userType)
{
    return userType ? model::userTypeFromText(userType->toStdString()) : std::nullopt;
}

// The label is only marked for translation and holds the source text; whoever shows it has to
// translate it.
HomeTab chat()
{
    return {.label = QT_TRANSLATE_NOOP("shell", "Chat"), .image = ":/assets/images/chat.png"};
}
HomeTab property()
{
    return {
        .label = QT_TRANSLATE_NOOP("shell", "Property"), .image = ":/assets/images/property.png", .darkWhenIdle = true};
}
HomeTab services()
{
    return {.label = QT_TRANSLATE_NOOP("shell", "My Services"), .image = ":/assets/images/services.png"};
}
HomeTab order()
{
    return {.label = QT_TRANSLATE_NOOP("shell", "My Order"), .image = ":/assets/images/order.png"};
}
HomeTab buyerOrder()
{
    return {.label = QT_TRANSLATE_NOOP("shell", "My Order"),
            .image = ":/assets/images/order_list.png",
            .smallPicture = true};
}
HomeTab wallet()
{
    return {.label = QT_TRANSLATE_NOOP("shell", "Wallet"), .image = ":/assets/images/wallet.png", .smallPicture = true};
}
HomeTab profile()
{
    return {
        .label = QT_TRANSLATE_NOOP("shell", "Profile"), .image = ":/assets/images/profile.png", .smallPicture = true};
}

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
        // The same index means different pages by type: 2 is ProfileScreen for a buyer but Example
        // otherwise. Index 0 and anything out of range, such as -1, open ChatScreen.
        switch (index) {
        case 1: return ui::routes::Example;
        case 2: return ui::routes::ProfileScreen;
        default: return ui::routes::ChatScreen;
        }
    }
    switch (index) {
    case 1: return type == UserType::AGENT ? ui::routes::MyPropertyScreen : ui::routes::MyNewServicesScreen222;
    case 2: return ui::routes::Example;
    case 3: return ui::routes::WalletScreen;
    case 4: return ui::routes::ProfileScreen;
    default: return ui::routes::ChatScreen;
    }
}

}  // namespace shell
