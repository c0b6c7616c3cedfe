#include "shell/pages.h"

#include "accounts/pages.h"
#include "catalog/pages.h"
#include "invoices/pages.h"
#include "messaging/pages.h"
#include "orders/pages.h"
#include "properties/pages.h"
#include "ui/navigator.h"
#include "wallet/pages.h"

#include <array>

namespace shell {
namespace {

// How a placeholder's title bar leads away: the side menu, a fresh home, or back.
enum class Leading { Menu, Home, Back };

struct PlannedPage {
    const char *name;
    const char *title;
    Leading leading;
};

// Pages the home tabs and the side menu lead to whose subsystems are still to come.
constexpr std::array<PlannedPage, 0> plannedPages{};

void registerPlaceholder(ui::Navigator &navigator, const PlannedPage &page)
{
    const QString name = QString::fromLatin1(page.name);
    navigator.registerScreen(name,
                             ui::Navigator::viewUrl(QStringLiteral("Market.Shell"), QStringLiteral("PlaceholderPage")));
    navigator.setDefaultProperties(name, {{QStringLiteral("title"), QString::fromUtf8(page.title)},
                                          {QStringLiteral("hasMenu"), page.leading == Leading::Menu},
                                          {QStringLiteral("backToHome"), page.leading == Leading::Home}});
}

}  // namespace

void registerPages(ui::Navigator &navigator)
{
    for (const PlannedPage &page : plannedPages)
        registerPlaceholder(navigator, page);
    navigator.registerScreen(QStringLiteral("BottomNavBar"), QStringLiteral("Market.Shell"));
    navigator.registerScreen(QStringLiteral("IntroDuctionScreen"), QStringLiteral("Market.Shell"));
    accounts::registerPages(navigator);
    messaging::registerPages(navigator);
    orders::registerPages(navigator);
    invoices::registerPages(navigator);
    properties::registerPages(navigator);
    catalog::registerPages(navigator);
    wallet::registerPages(navigator);
}

}  // namespace shell
