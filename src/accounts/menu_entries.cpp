/*
 * Builds the side menu for one user type. The stored text becomes a single bit, each row of a
 * fixed table carries a mask of the types it is shown for, and the rows whose mask holds the bit
 * are copied out in table order. The order of the table is therefore the order of the menu.
 */
#include "accounts/menu_entries.h"

#include "model/user_type.h"

namespace accounts {
namespace {

// Separate powers of two, so that one int can name several types: Agent | Provider | Other is 2 +
// 4 + 8 = 14, and 14 & Buyer is 0, which hides such a row from buyers.
enum Who { Buyer = 1, Agent = 2, Provider = 4, Other = 8 };

struct Row {
    int shownFor;
    MenuEntry entry;
};

int whoIs(const QString &userType)
{
    // A text that matches no type counts as EMPTY and ends as Other, so an unknown user still gets
    // a menu.
    switch (model::userTypeFromText(userType.toStdString()).value_or(model::UserType::EMPTY)) {
    case model::UserType::BUYER: return Buyer;
    case model::UserType::AGENT: return Agent;
    case model::UserType::SERVICES_PROVIDER: return Provider;
    case model::UserType::ADMIN:
    case model::UserType::EMPTY: return Other;
    }
    // Reached only by a value outside the listed cases. With no default label, the compiler can
    // warn when a new user type is not handled above.
    return Other;
}

// The entries are filled by position, so reordering the members of MenuEntry means reordering
// every row here too.
const QList<Row> &rows()
{
    static const QList<Row> table = {
        {Buyer | Agent | Provider | Other,
         {"Chat", ":/assets/images/chat.png", "", "#9E9E9E", 16, MenuAction::Close, ""}},
        {Agent, {"Property", ":/assets/images/services.png", "", "", 18, MenuAction::Push, "MyPropertyScreen"}},
        // The products catalog is otherwise unreachable; providers sell products, so they get it here.
        {Provider,
         {"My Product", ":/assets/images/product.png", "", "", 16, MenuAction::Push, "MyNewProductScreen"}},
        {Agent | Provider | Other,
         {"My Order", ":/assets/images/order.png", "", "", 16, MenuAction::Push, "Example"}},
        {Provider | Other,
         {"My Services", ":/assets/images/services.png", "", "", 16, MenuAction::Push, "MyNewServicesScreen222"}},
        {Provider | Other, {"Wallet", ":/assets/images/wallet.png", "", "", 16, MenuAction::Push, "WalletScreen"}},
        {Agent | Other,
         {"Booked Schedules", "", "\ue598", "#9E9E9E", 16, MenuAction::Push, "BookSchduleScreen"}},
        {Agent | Provider | Other,
         {"Profile", ":/assets/images/profile.png", "", "", 16, MenuAction::Push, "ProfileScreen"}},
        {Provider | Other,
         {"Order", ":/assets/images/order_list.png", "", "", 16, MenuAction::Push, "OrderScreenNew"}},
        {Provider | Other,
         {"Invoices", ":/assets/images/invoice.png", "", "", 16, MenuAction::Push, "AllCreatedInvoicesScreen"}},
        {Buyer | Agent | Provider | Other, {"Logout", "", "\ue9ba", "", 16, MenuAction::Logout, ""}},
    };
    return table;
}

}  // namespace

// Hands out copies, which a caller may change without touching the table. A buyer gets two
// entries, Chat and Logout.
QList<MenuEntry> menuEntriesFor(const QString &userType)
{
    const int who = whoIs(userType);
    QList<MenuEntry> entries;
    for (const Row &row : rows())
        if (row.shownFor & who)
            entries << row.entry;
    return entries;
}

}  // namespace accounts
