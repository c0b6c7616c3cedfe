/*
 * Keeps one set of server addresses for the whole process, starting from the compiled-in defaults
 * until setAddresses replaces it.
 */
#include "platform/app_config.h"

namespace app_config {
namespace {
Addresses &current()
{
    static Addresses value = builtIn();
    return value;
}
}  // namespace

const Addresses &addresses()
{
    return current();
}

void setAddresses(const Addresses &addresses)
{
    // Assigns in place, so references handed out earlier by addresses() see the new values.
    current() = addresses;
}

Addresses builtIn()
{
    return {QStringLiteral(MARKET_DEFAULT_BASE_URL), QStringLiteral(MARKET_DEFAULT_SERVER_ROOT),
            QStringLiteral(MARKET_DEFAULT_WEB_PAYMENT_BASE_URL), QStringLiteral(MARKET_DEFAULT_CHAT_SERVER_URL)};
}

Addresses forServerRoot(const QString &root)
{
    QString trimmed = root;
    // Removes every trailing slash, as the suffixes bring their own: "root//" becomes "root", and
    // the base address "root/api/v1".
    while (trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return {trimmed + QStringLiteral("/api/v1"), trimmed, trimmed + QStringLiteral("/web/api/v1/"), trimmed};
}

QString version()
{
    return QStringLiteral(MARKET_APP_VERSION);
}

}  // namespace app_config
