#include "platform/token_entry.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace token_entry {
namespace {
// The names every build before per-store entries used, for every store.
const QString kService = QStringLiteral("market_client");
const QString kKey = QStringLiteral("api_token");

// A folder as one name: the canonical path when it exists, else the cleaned absolute one, so that a
// store reached through a link or a relative XDG_CONFIG_HOME is still the same store.
QString folderName(const QString &folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}
}  // namespace

Entry forStore(const QString &storeFolder, const QString &defaultFolder)
{
    const QString store = folderName(storeFolder);
    if (!defaultFolder.isEmpty() && store == folderName(defaultFolder))
        return {kService, kKey};
    return {kService, kKey + QLatin1Char(':') + store};
}

QString accountDefaultFolder()
{
    // The application's part of its settings path (organisation and application names) under the
    // settings root, whichever root the environment picked.
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (!own.startsWith(root))
        return {};
    const passwd *account = ::getpwuid(::getuid());
    if (!account || !account->pw_dir || !*account->pw_dir)
        return {};
    return QString::fromLocal8Bit(account->pw_dir) + QStringLiteral("/.config") + own.mid(root.size());
}

}  // namespace token_entry
