#include "shell/menu_entries.h"

#include "model/user_type.h"
#include "ui/routes.h"

namespace shell {
namespace {

enum Who { Buyer = 1, Agent = 2, Provider = 4, Other = 8 };

struct Row {
    int shownFor;
    MenuEntry entry;
};

int whoIs(const QString &userType)
{
    switch (model::userTypeFromText(userType.toStdString()).value_or(model::UserType::EMPTY)) {
    case model::UserType::BUYER: return Buyer;
    case model::UserType::AGENT: return Agent;
    case model::UserType::SERVICES_PROVIDER: return Provider;
    case model::UserType::ADMIN:
    case model::UserType::EMPTY: return Other;
    }
    return Other;
}

const QList<Row> &rows()
{
    using namespace ui::routes;
    static const QList<Row> table = {
        {Buyer | Agent | Provider | Other,
         {.label = "Chat", .image = ":/assets/images/chat.png", .greyIcon = true, .action = MenuAction::Close}},
        {Agent,
         {.label = "Property",
          .image = ":/assets/images/services.png",
          .largeLabel = true,
          .screen = MyPropertyScreen}},
        // The products catalog is otherwise unreachable; providers sell products, so they get it here.
        {Provider, {.label = "My Product", .image = ":/assets/images/product.png", .screen = MyNewProductScreen}},
        {Agent | Provider | Other, {.label = "My Order", .image = ":/assets/images/order.png", .screen = Example}},
        {Provider | Other,
         {.label = "My Services", .image = ":/assets/images/services.png", .screen = MyNewServicesScreen222}},
        {Provider | Other, {.label = "Wallet", .image = ":/assets/images/wallet.png", .screen = WalletScreen}},
        {Agent | Other,
         {.label = "Booked Schedules", .icon = "bookmarkAdd", .greyIcon = true, .screen = BookSchduleScreen}},
        {Agent | Provider | Other,
         {.label = "Profile", .image = ":/assets/images/profile.png", .screen = ProfileScreen}},
        {Provider | Other, {.label = "Order", .image = ":/assets/images/order_list.png", .screen = OrderScreenNew}},
        {Provider | Other,
         {.label = "Invoices", .image = ":/assets/images/invoice.png", .screen = AllCreatedInvoicesScreen}},
        {Buyer | Agent | Provider | Other, {.label = "Logout", .icon = "logout", .action = MenuAction::Logout}},
    };
    return table;
}

}  // namespace

QList<MenuEntry> menuEntriesFor(const QString &userType)
{
    const int who = whoIs(userType);
    QList<MenuEntry> entries;
    for (const Row &row : rows())
        if (row.shownFor & who)
            entries << row.entry;
    return entries;
}

}  // namespace shell
