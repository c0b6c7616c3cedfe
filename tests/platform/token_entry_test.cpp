// Which keyring entry holds a store's bearer token: the account's default store keeps the entry older
// builds used for every store, so its member stays signed in; any other store names its own.
#include "platform/token_entry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <pwd.h>
#include <unistd.h>

namespace token_entry {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Entry. Without it a failed comparison would print the entry's raw bytes.
void PrintTo(const Entry &entry, std::ostream *out)
{
    *out << entry.service.toStdString() << " / " << entry.key.toStdString();
}
}  // namespace token_entry

namespace {

// Written out here rather than taken from the tested code, so that changing either value there
// fails the test instead of silently losing tokens already stored.
const token_entry::Entry kOlderBuilds{QStringLiteral("market_client"), QStringLiteral("api_token")};

TEST(TokenEntry, TheDefaultStoreKeepsTheOlderEntryAndEveryOtherStoreHasItsOwn)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString defaultFolder = home.path() + QStringLiteral("/.config/market-client/market-client");
    const QString other = home.path() + QStringLiteral("/profiles/work/market-client/market-client");
    ASSERT_TRUE(QDir().mkpath(defaultFolder));
    ASSERT_TRUE(QDir().mkpath(other));
    // Creates "linked" as a symbolic link to .config, so the default folder can be reached by a
    // second path.
    ASSERT_TRUE(QFile::link(home.path() + QStringLiteral("/.config"), home.path() + QStringLiteral("/linked")));

    struct Case {
        const char *name;
        QString store;
        bool isDefault;
    };
    // Trailing slash, ".." and link all differ from the default folder as text, so comparing
    // strings is not enough. The last folder does not exist, so it can't be resolved on disk, and
    // must still count as a store of its own.
    const Case cases[] = {
        {"the default folder", defaultFolder, true},
        {"with a trailing slash", defaultFolder + QLatin1Char('/'), true},
        {"through ..", home.path() + QStringLiteral("/.config/market-client/../market-client/market-client"), true},
        {"through a link", home.path() + QStringLiteral("/linked/market-client/market-client"), true},
        {"another config home", other, false},
        {"not made yet", home.path() + QStringLiteral("/new/market-client/market-client"), false},
    };
    for (const Case &c : cases) {
        const token_entry::Entry entry = token_entry::forStore(c.store, defaultFolder);
        // The service is the same for all stores; only the key tells them apart.
        EXPECT_EQ(entry.service, kOlderBuilds.service) << c.name;
        if (c.isDefault)
            EXPECT_EQ(entry, kOlderBuilds) << c.name;
        else
            EXPECT_NE(entry.key, kOlderBuilds.key) << c.name;
    }
    // Two stores that are not the default must not share an entry either, while one store spelled
    // two ways must keep one.
    EXPECT_NE(token_entry::forStore(other, defaultFolder), token_entry::forStore(home.path() + "/new", defaultFolder));
    EXPECT_EQ(token_entry::forStore(other, defaultFolder),
              token_entry::forStore(other + QStringLiteral("/."), defaultFolder));
    // Without a default folder to compare with, no store takes the shared entry.
    EXPECT_NE(token_entry::forStore(defaultFolder, QString()), kOlderBuilds);
}

TEST(TokenEntry, TheDefaultFolderIsTheAccountsWhateverHomeAndConfigHomeSay)
{
    const passwd *account = ::getpwuid(::getuid());
    ASSERT_TRUE(account);
    // The environment belongs to the whole process, so both values are saved here and put back at
    // the end for the tests that follow.
    const QByteArray home = qgetenv("HOME");
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    qputenv("HOME", elsewhere.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (elsewhere.path() + QStringLiteral("/config")).toLocal8Bit());
    // Cuts the generic config folder off the front of the application's own, leaving the part Qt
    // adds, with its leading slash. Both are read under the same changed environment, so the
    // lengths match.
    const QString appPart = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                                .mid(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).size());
    EXPECT_EQ(token_entry::accountDefaultFolder(), QString::fromLocal8Bit(account->pw_dir) + "/.config" + appPart);
    qputenv("HOME", home);
    // An unset variable reads as null and has to be removed again; writing it back would leave it
    // set but empty.
    if (configHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configHome);
}

}  // namespace
