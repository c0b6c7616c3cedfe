#include "platform/my_prefs.h"

#include "platform/diagnostics.h"
#include "platform/secret_store.h"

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

constexpr int kSecretProbeTimeoutMs = 1500;

struct Store {
    bool loaded = false;
    bool loading = false;
    QString directory;            // empty: the platform's settings location
    bool trySecretStore = true;
    bool tokenInSecretStore = false;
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
    return s.directory.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                                 : s.directory;
}

void save()
{
    Store &s = store();
    QJsonObject object;
    for (auto it = s.values.cbegin(); it != s.values.cend(); ++it) {
        if (s.tokenInSecretStore && it.key() == QLatin1String(kToken))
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

void reportTokenPlace(bool secret)
{
    static bool reported = false;
    if (reported)
        return;
    reported = true;
    diag(secret ? QStringLiteral("Preferences: bearer token kept in the desktop secret store")
                : QStringLiteral("Preferences: no secret service; bearer token kept in the owner-only "
                                 "preferences file"));
}

void load()
{
    Store &s = store();
    if (s.loaded || s.loading)
        return;
    s.loading = true;
    s.values.clear();
    QFile file(MyPrefs::storagePath());
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (it.value().isString())
                s.values.insert(it.key(), it.value().toString());
        }
    }
    s.tokenInSecretStore = false;
    if (s.trySecretStore) {
        const secret_store::ProbeResult probe = secret_store::probe(kSecretProbeTimeoutMs);
        if (probe.available) {
            s.tokenInSecretStore = true;
            const QString fileToken = s.values.value(QLatin1String(kToken));
            if (probe.value) {
                s.values.insert(QLatin1String(kToken), *probe.value);
            } else if (s.values.contains(QLatin1String(kToken))) {
                // Saved by a run without a secret service: move it over.
                secret_store::write(fileToken);
            }
            if (file.exists() && s.values.contains(QLatin1String(kToken)))
                save();  // drops the token from the file
        }
    }
    reportTokenPlace(s.tokenInSecretStore);
    s.loaded = true;
    s.loading = false;
}
}  // namespace

QString MyPrefs::get(const char *key)
{
    load();
    return store().values.value(QLatin1String(key));
}

void MyPrefs::set(const char *key, const QString &value)
{
    load();
    Store &s = store();
    s.values.insert(QLatin1String(key), value);
    if (s.tokenInSecretStore && qstrcmp(key, kToken) == 0)
        secret_store::write(value);
    else
        save();
}

void MyPrefs::clearAll()
{
    load();
    Store &s = store();
    s.values.clear();
    if (s.tokenInSecretStore)
        secret_store::remove();
    save();
}

QString MyPrefs::getToken() { return get(kToken); }
void MyPrefs::setToken(const QString &value) { set(kToken, value); }
QString MyPrefs::getid() { return get(kId); }
void MyPrefs::setId(const QString &value) { set(kId, value); }
QString MyPrefs::getName() { return get(kName); }
void MyPrefs::setName(const QString &value) { set(kName, value); }
QString MyPrefs::getImage() { return get(kImage); }
void MyPrefs::setImage(const QString &value) { set(kImage, value); }
QString MyPrefs::getUserType() { return get(kUserType); }
void MyPrefs::setUserType(const QString &value) { set(kUserType, value); }
QString MyPrefs::getPushToken() { return get(kPushToken); }
void MyPrefs::setPushToken(const QString &value) { set(kPushToken, value); }

void MyPrefs::useStorageDirectory(const QString &dir)
{
    store().directory = dir;
    reload();
}

void MyPrefs::useSecretStore(bool enabled)
{
    store().trySecretStore = enabled;
    reload();
}

void MyPrefs::open() { load(); }

void MyPrefs::reload()
{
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
