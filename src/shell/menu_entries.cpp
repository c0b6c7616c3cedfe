/*
 * Builds the side menu by filtering one fixed table. whoIs turns the user type text into a single
 * bit, a row carries a mask of the bits it is shown for, and menuEntriesFor copies the matching
 * rows in table order. Who sees what, and in which order, is therefore decided in rows() alone.
 */
#include "shell/menu_entries.h"

#include "model/user_type.h"
#include "ui/routes.h"

namespace shell {
namespace {

// One bit per kind of member, so a row can name several at once. Agent | Other is 2 | 8 = 10: an
// agent passes (2 & 10 = 2), a provider does not (4 & 10 = 0).
enum Who { Buyer = 1, Agent = 2, Provider = 4, Other = 8 };

struct Row {
    int shownFor;
    MenuEntry entry;
};

int whoIs(const QString &userType)
{
    // Text without a known type counts as EMPTY and gets the same entries as an admin. With no
    // default here, the compiler can warn when a new UserType has no case.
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
    // Built on the first call and shared afterwards. A row that sets no action is a Push and needs
    // a screen. The Buyer bit is in the first and last rows only, so a buyer gets just Chat and
    // Logout.
    static const QList<Row> table = {
        {Buyer | Agent | Provider | Other,
         {.label = QT_TRANSLATE_NOOP("shell", "Chat"),
          .image = ":/assets/images/chat.png",
          .greyIcon = true,
          .action = MenuAction::Close}},
        {Agent,
         {.label = QT_TRANSLATE_NOOP("shell", "Property"),
          .image = ":/assets/images/services.png",
          .largeLabel = true,
          .screen = MyPropertyScreen}},
        // The products catalog is otherwise unreachable; providers sell products, so they get it here.
        {Provider,
         {.label = QT_TRANSLATE_NOOP("shell", "My Product"),
          .image = ":/assets/images/product.png",
          .screen = MyNewProductScreen}},
        {Agent | Provider | Other,
         {.label = QT_TRANSLATE_NOOP("shell", "My Order"), .image = ":/assets/images/order.png", .screen = Example}},
        {Provider | Other,
         {.label = QT_TRANSLATE_NOOP("shell", "My Services"),
          .image = ":/assets/images/services.png",
          .screen = MyNewServicesScreen222}},
        {Provider | Other,
         {.label = QT_TRANSLATE_NOOP("shell", "Wallet"),
          .image = ":/assets/images/wallet.png",
          .screen = WalletScreen}},
        {Agent | Other,
         {.label = QT_TRANSLATE_NOOP("shell", "Booked Schedules"),
          .icon = "bookmarkAdd",
          .greyIcon = true,
          .screen = BookSchduleScreen}},
        {Agent | Provider | Other,
         {.label = QT_TRANSLATE_NOOP("shell", "Profile"),
          .image = ":/assets/images/profile.png",
          .screen = ProfileScreen}},
        {Provider | Other,
         {.label = QT_TRANSLATE_NOOP("shell", "Order"),
          .image = ":/assets/images/order_list.png",
          .screen = OrderScreenNew}},
        {Provider | Other,
         {.label = QT_TRANSLATE_NOOP("shell", "Invoices"),
          .image = ":/assets/images/invoice.png",
          .screen = AllCreatedInvoicesScreen}},
        {Buyer | Agent | Provider | Other,
         {.label = QT_TRANSLATE_NOOP("shell", "Logout"), .icon = "logout", .action = MenuAction::Logout}},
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
