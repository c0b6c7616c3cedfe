#include "properties/pages.h"

#include "ui/navigator.h"

namespace properties {
void registerPages(ui::Navigator &navigator)
{
    for (const char *page :
         {"MyPropertyScreen", "PropertiesDetailsScreen", "ChemberSchduleScreen", "BookSchduleScreen"})
        navigator.registerScreen(QString::fromLatin1(page), QStringLiteral("Market.Properties"));
}
}  // namespace properties
