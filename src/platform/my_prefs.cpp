#include "platform/my_prefs.h"

#include "platform/diagnostics.h"
#include "platform/secret_store.h"
#include "platform/token_entry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {
// Stored format: these key texts stay fixed so a newer build reads an older file.
constexpr const char *kToken = "api_token";
constexpr const char *kId = "id";
constexpr const char *kName = "name";
constexpr const char *kImage = "image";
constexpr const char *kUserType = "user_type";
constexpr const char *kPushToken = "fcm_token";

// How long the secret service's first answer is waited for. When the file holds the token, the file
// decides it and the answer only tells where to keep it, so a short wait will do. Otherwise the keyring
// is the only place the token can be, and giving up would show a signed-in member the introduction
// screen: a keyring that is locked asks for its password first, so the wait leaves a person time to
// answer. Past it, the token is unknown for the run, not absent (see answered()).
constexpr int kSecretProbeTimeoutMs = 1500;
constexpr int kSecretAnswerTimeoutMs = 120000;
// How long quitting waits for the secret service to apply the last change of the token.
constexpr int kSecretFlushTimeoutMs = 3000;

enum class Keyring {
    Off,          // not tried
    Unasked,      // to be tried when the token is first needed (see ask())
    Asking,       // asked, no answer yet
    Unreachable,  // refused, absent, or no answer in time
    Answered,
};

// Someone to tell when the keyring's answer is in: a caller of whenTokenRead, or a local wait.
struct Waiter {
    QPointer<QObject> context;
    bool hasContext = false;
    std::function<void()> then;
};

struct Store {
    bool loaded = false;
    int generation = 0;  // counts loads, so that a late keyring answer for an earlier run is ignored
    QString directory;   // empty: the platform's settings location
    bool trySecretStore = true;
    Keyring keyring = Keyring::Off;
    secret_store::Entry entry;  // this store's token in the keyring, once asked
    // With a keyring that answered: the file holds the token as well, because the keyring has not yet
    // confirmed the latest value. Whenever the file holds the token, its value wins at the next start.
    bool tokenInFile = false;
    QMap<QString, QString> values;
    std::vector<Waiter> waiting;  // in the order they came
    QObject answers;              // the keyring's answers come to this run's store through it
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
    if (s.loaded)
        return;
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
    s.keyring = s.trySecretStore ? Keyring::Unasked : Keyring::Off;
    s.tokenInFile = false;
    if (s.trySecretStore)
        finishPendingWorkOnQuit();  // a quit before the keyring's answer still hands it the file's token
    else
        reportTokenPlace({});
    s.loaded = true;
}

// Whether the token's value is settled: the keyring is not tried, has answered or cannot, or the file
// holds the token, which outranks the keyring's.
bool tokenKnown()
{
    const Store &s = store();
    return s.loaded && ((s.keyring != Keyring::Unasked && s.keyring != Keyring::Asking) ||
                        s.values.contains(QLatin1String(kToken)));
}

void runWaiters()
{
    std::vector<Waiter> waiting = std::exchange(store().waiting, {});
    for (Waiter &waiter : waiting) {
        if (!waiter.hasContext || waiter.context)
            waiter.then();
    }
}

void answered(int generation, const secret_store::ProbeResult &probe)
{
    Store &s = store();
    if (s.generation != generation || !s.loaded || s.keyring != Keyring::Asking)
        return;
    if (probe.available) {
        s.keyring = Keyring::Answered;
        // A token in the file was written by a run the keyring did not answer, by this one before the
        // answer, or not yet confirmed by the keyring: it is newer than whatever the keyring holds, an
        // empty one (signed out) included.
        if (s.values.contains(QLatin1String(kToken))) {
            s.tokenInFile = true;
            sendToKeyring(s.values.value(QLatin1String(kToken)));
        } else if (probe.value) {
            s.values.insert(QLatin1String(kToken), *probe.value);
        }
    } else {
        // The keyring may still hold a token this run cannot see. Nothing here is taken as its absence:
        // the keyring is left alone, and the token this run ends with goes to the file, which outranks
        // the keyring at the next start.
        s.keyring = Keyring::Unreachable;
    }
    reportTokenPlace(probe);
    runWaiters();
}

// Asks the keyring once per load, in the background: nothing waits for it but those who need the token
// before it answers. Until it answers, every change of the token goes to the file.
void ask()
{
    load();
    Store &s = store();
    if (s.keyring != Keyring::Unasked)
        return;
    s.keyring = Keyring::Asking;
    // Named here rather than at load: naming it reads the user database, which the first frame does
    // without.
    s.entry = token_entry::forStore(directory(), token_entry::accountDefaultFolder());
    const bool fileHasToken = s.values.contains(QLatin1String(kToken));
    secret_store::read(
        s.entry, fileHasToken ? kSecretProbeTimeoutMs : kSecretAnswerTimeoutMs, &s.answers,
        [generation = s.generation](const secret_store::ProbeResult &probe) { answered(generation, probe); });
}

// Waits in a local event loop until `done` holds or the keyring's answer is in, at most timeoutMs.
void waitForAnswer(const std::function<bool()> &done, int timeoutMs)
{
    ask();
    const QDeadlineTimer deadline(timeoutMs);
    while (!done() && store().keyring == Keyring::Asking && !deadline.hasExpired()) {
        QEventLoop loop;
        store().waiting.push_back({&loop, true, [&loop] { loop.quit(); }});
        QTimer::singleShot(deadline.remainingTime(), &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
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
    if (token)
        runWaiters();  // the token is known now, whatever the keyring says later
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
    const bool waitedFor = !tokenKnown();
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
    if (waitedFor && tokenKnown())
        runWaiters();
}

QString MyPrefs::getToken()
{
    load();
    // A caller that did not wait with whenTokenRead waits here, as long as the keyring's answer takes.
    if (!tokenKnown())
        waitForAnswer(tokenKnown, kSecretAnswerTimeoutMs);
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

bool MyPrefs::tokenRead()
{
    load();
    return tokenKnown();
}

void MyPrefs::whenTokenRead(QObject *context, std::function<void()> then)
{
    ask();
    if (tokenKnown()) {
        then();
        return;
    }
    store().waiting.push_back({context, context != nullptr, std::move(then)});
}

void MyPrefs::finishPendingWork()
{
    Store &s = store();
    // The keyring takes changes only once it has answered: a token the file holds goes there now, from a
    // run that had not asked yet too.
    if (s.loaded &&
        (s.keyring == Keyring::Asking || (s.keyring == Keyring::Unasked && s.values.contains(QLatin1String(kToken)))))
        waitForAnswer([] { return false; }, kSecretFlushTimeoutMs);
    if (secret_store::flush(kSecretFlushTimeoutMs))
        return;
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
    // Whoever still waits for the token is told when the next store knows it (after a change of folder
    // or secret store, which follows at once).
    if (!s.waiting.empty()) {
        QTimer::singleShot(0, &s.answers, [] {
            ask();
            if (tokenKnown())
                runWaiters();
        });
    }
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
