#include "catalog/pages.h"

#include "ui/navigator.h"

namespace catalog {
void registerPages(ui::Navigator &navigator)
{
    for (const char *page : {"MyNewServicesScreen222", "ServicesDetailsScrenn22", "MyNewProductScreen", "SS"})
        navigator.registerScreen(QString::fromLatin1(page), QStringLiteral("Market.Catalog"));
}
}  // namespace catalog
