#include "platform/my_prefs.h"

#include "platform/diagnostics.h"
#include "platform/secret_store.h"
#include "platform/token_entry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {
// Stored format: these key texts stay fixed so a newer build reads an older file.
constexpr const char *kToken = "api_token";
constexpr const char *kId = "id";
constexpr const char *kName = "name";
constexpr const char *kImage = "image";
constexpr const char *kUserType = "user_type";
constexpr const char *kPushToken = "fcm_token";

// How long start-up waits for the secret service's first answer. When the file holds the token, the file
// decides it and the answer only tells where to keep it, so a short wait will do. Otherwise the keyring
// is the only place the token can be, and giving up would show a signed-in member the introduction
// screen: a keyring that is locked asks for its password first, so the wait leaves a person time to
// answer. Past it, the token is unknown for the run, not absent (see load()).
constexpr int kSecretProbeTimeoutMs = 1500;
constexpr int kSecretAnswerTimeoutMs = 120000;
// How long quitting waits for the secret service to apply the last change of the token.
constexpr int kSecretFlushTimeoutMs = 3000;

enum class Keyring {
    Off,          // not tried
    Unreachable,  // refused, absent, or no answer in time
    Answered,
};

struct Store {
    bool loaded = false;
    bool loading = false;
    int generation = 0;  // counts loads, so that a late keyring answer for an earlier run is ignored
    QString directory;   // empty: the platform's settings location
    bool trySecretStore = true;
    Keyring keyring = Keyring::Off;
    secret_store::Entry entry;  // this store's token in the keyring
    // With a keyring that answered: the file holds the token as well, because the keyring has not yet
    // confirmed the latest value. Whenever the file holds the token, its value wins at the next start.
    bool tokenInFile = false;
    QMap<QString, QString> values;
};

Store &store()
{
    static Store s;
    return s;
}

QString directory()
{
    const Store &s = store();
    return s.directory.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) : s.directory;
}

void save()
{
    Store &s = store();
    QJsonObject object;
    for (auto it = s.values.cbegin(); it != s.values.cend(); ++it) {
        if (s.keyring == Keyring::Answered && !s.tokenInFile && it.key() == QLatin1String(kToken))
            continue;
        object.insert(it.key(), it.value());
    }
    QDir().mkpath(directory());
    // A crash mid-write leaves the previous file: the new content goes to a temporary file that is
    // renamed over the old one only when complete, and it is owner-only before it holds anything.
    QSaveFile file(MyPrefs::storagePath());
    if (!file.open(QIODevice::WriteOnly)) {
        diag(QStringLiteral("Preferences: cannot write ") + file.fileName());
        return;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    if (!file.commit())
        diag(QStringLiteral("Preferences: cannot save ") + file.fileName());
}

void reportTokenPlace(const secret_store::ProbeResult &probe)
{
    static bool reported = false;
    if (reported)
        return;
    reported = true;
    if (probe.available)
        diag(QStringLiteral("Preferences: bearer token kept in the desktop secret store"));
    else if (probe.timedOut)
        diag(QStringLiteral("Preferences: the secret service did not answer in time; bearer token kept in the "
                            "owner-only preferences file for this run"));
    else
        diag(QStringLiteral("Preferences: no secret service; bearer token kept in the owner-only "
                            "preferences file"));
}

// Gives the keyring the token's latest value. The file goes on holding the token until the keyring
// confirms, and takes it back for good if the keyring refuses, so that no outcome of the write, nor a
// quit or crash before it ends, can bring back an older token at the next start.
void sendToKeyring(const QString &token)
{
    const int generation = store().generation;
    auto settle = [generation, token](bool applied) {
        Store &s = store();
        // A later value is on its way and settles the file itself.
        if (s.generation != generation || !s.loaded || s.values.value(QLatin1String(kToken)) != token)
            return;
        if (s.tokenInFile == !applied)
            return;
        s.tokenInFile = !applied;
        save();
    };
    // An empty token is no token: a member who signed out leaves nothing in the keyring.
    if (token.isEmpty())
        secret_store::remove(store().entry, settle);
    else
        secret_store::write(store().entry, token, settle);
}

void finishPendingWorkOnQuit()
{
    static bool connected = false;
    QCoreApplication *app = QCoreApplication::instance();
    if (connected || !app)
        return;
    connected = true;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { MyPrefs::finishPendingWork(); });
}

void load()
{
    Store &s = store();
    if (s.loaded || s.loading)
        return;
    s.loading = true;
    ++s.generation;
    s.values.clear();
    QFile file(MyPrefs::storagePath());
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (it.value().isString())
                s.values.insert(it.key(), it.value().toString());
        }
    }
    s.keyring = Keyring::Off;
    s.tokenInFile = false;
    s.entry = token_entry::forStore(directory(), token_entry::accountDefaultFolder());
    if (s.trySecretStore) {
        // A token in the file was written by a run the keyring did not answer, or not yet confirmed by
        // the keyring: it is newer than whatever the keyring holds, an empty one (signed out) included.
        const bool fileHasToken = s.values.contains(QLatin1String(kToken));
        const secret_store::ProbeResult probe =
            secret_store::probe(s.entry, fileHasToken ? kSecretProbeTimeoutMs : kSecretAnswerTimeoutMs);
        if (probe.available) {
            s.keyring = Keyring::Answered;
            finishPendingWorkOnQuit();
            s.tokenInFile = fileHasToken;
            if (fileHasToken)
                sendToKeyring(s.values.value(QLatin1String(kToken)));
            else if (probe.value)
                s.values.insert(QLatin1String(kToken), *probe.value);
        } else {
            // The keyring may still hold a token this run cannot see. Nothing here is taken as its
            // absence: the keyring is left alone, and the token this run ends with goes to the file,
            // which outranks the keyring at the next start.
            s.keyring = Keyring::Unreachable;
        }
        reportTokenPlace(probe);
    } else {
        reportTokenPlace({});
    }
    s.loaded = true;
    s.loading = false;
}

// Every program that keeps a store hides its secrets in the diagnostics lines from its start; the lines
// themselves know nothing of the store.
[[maybe_unused]] const bool secretsHidden = (setDiagnosticsSecrets(&MyPrefs::secrets), true);
}  // namespace

QString MyPrefs::get(const char *key)
{
    return getEntry(QLatin1String(key));
}

void MyPrefs::set(const char *key, const QString &value)
{
    load();
    Store &s = store();
    s.values.insert(QLatin1String(key), value);
    const bool token = qstrcmp(key, kToken) == 0;
    if (token && s.keyring == Keyring::Answered)
        sendToKeyring(value);
    if (!token || s.keyring != Keyring::Answered || s.tokenInFile)
        save();
}

QString MyPrefs::getEntry(const QString &key)
{
    load();
    return store().values.value(key);
}

void MyPrefs::setEntry(const QString &key, const QString &value)
{
    load();
    Store &s = store();
    if (value.isEmpty() ? !s.values.contains(key) : s.values.value(key) == value)
        return;  // nothing changes: no write
    if (value.isEmpty())
        s.values.remove(key);
    else
        s.values.insert(key, value);
    save();
}

void MyPrefs::removeEntriesStartingWith(const QString &prefix)
{
    load();
    Store &s = store();
    bool removed = false;
    for (auto it = s.values.begin(); it != s.values.end();) {
        if (it.key().startsWith(prefix)) {
            it = s.values.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    if (removed)
        save();
}

void MyPrefs::clearAll()
{
    load();
    Store &s = store();
    s.values.clear();
    if (s.keyring != Keyring::Off) {
        // Signing out outlasts the run even where the keyring's copy cannot be removed now: the empty
        // token in the file outranks it, and the next run the keyring answers removes it there.
        s.values.insert(QLatin1String(kToken), QString());
        if (s.keyring == Keyring::Answered) {
            s.tokenInFile = true;
            sendToKeyring(QString());
        }
    }
    save();
}

QString MyPrefs::getToken()
{
    return get(kToken);
}
void MyPrefs::setToken(const QString &value)
{
    set(kToken, value);
}
QString MyPrefs::getid()
{
    return get(kId);
}
void MyPrefs::setId(const QString &value)
{
    set(kId, value);
}
QString MyPrefs::getName()
{
    return get(kName);
}
void MyPrefs::setName(const QString &value)
{
    set(kName, value);
}
QString MyPrefs::getImage()
{
    return get(kImage);
}
void MyPrefs::setImage(const QString &value)
{
    set(kImage, value);
}
QString MyPrefs::getUserType()
{
    return get(kUserType);
}
void MyPrefs::setUserType(const QString &value)
{
    set(kUserType, value);
}
QString MyPrefs::getPushToken()
{
    return get(kPushToken);
}
void MyPrefs::setPushToken(const QString &value)
{
    set(kPushToken, value);
}

void MyPrefs::useStorageDirectory(const QString &dir)
{
    reload();
    store().directory = dir;
}

void MyPrefs::useSecretStore(bool enabled)
{
    reload();
    store().trySecretStore = enabled;
}

void MyPrefs::open()
{
    load();
}

void MyPrefs::finishPendingWork()
{
    if (secret_store::flush(kSecretFlushTimeoutMs))
        return;
    Store &s = store();
    // The keyring did not confirm in time: the file's copy outranks it at the next start.
    if (s.loaded && s.keyring == Keyring::Answered && !s.tokenInFile) {
        s.tokenInFile = true;
        save();
    }
}

void MyPrefs::reload()
{
    // A run ends by quitting, which finishes the keyring's work; the next one starts from what is stored.
    finishPendingWork();
    Store &s = store();
    s.loaded = false;
    s.values.clear();
}

QStringList MyPrefs::secrets()
{
    const Store &s = store();
    if (!s.loaded)
        return {};
    const QString token = s.values.value(QLatin1String(kToken));
    QStringList result{token, s.values.value(QLatin1String(kPushToken))};
    result += token.split(QStringLiteral("&&"));
    result.removeAll(QString());
    std::sort(result.begin(), result.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return result;
}

QString MyPrefs::storagePath()
{
    return directory() + QStringLiteral("/preferences.json");
}
