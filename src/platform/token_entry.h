#pragma once
#include <QString>

// Which entry of the desktop's secret service holds the bearer token of a preference store. The keyring
// is the user's, shared by every store the user runs (another HOME or XDG_CONFIG_HOME is another store),
// so each store names its own entry; only the store at the account's default place keeps the name every
// earlier build used for all of them, so that a member signed in there stays signed in.
namespace token_entry {

struct Entry {
    QString service;
    QString key;
    bool operator==(const Entry &) const = default;
};

// The entry of the store whose files are in `storeFolder`, where `defaultFolder` is the account's
// default store folder. Both are compared as the folders they name (through links, `..` and all).
Entry forStore(const QString &storeFolder, const QString &defaultFolder);

// The account's default store folder: the application's settings folder as it is with no
// XDG_CONFIG_HOME, under the home the user database gives the account, whatever HOME says.
QString accountDefaultFolder();

}  // namespace token_entry
