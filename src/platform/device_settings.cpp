/*
 * Keeps small text settings in a JSON file next to the preferences file, with a copy in memory.
 * Reads and writes both go through loaded(), which fills the copy on first use; a changed value is
 * then written out whole.
 */
#include "platform/device_settings.h"

#include "platform/diagnostics.h"
#include "platform/my_prefs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
struct Store {
    bool loaded = false;
    QString path;  // the file the copy was loaded from
    QJsonObject values;
};

Store &store()
{
    static Store s;
    return s;
}

Store &loaded()
{
    Store &s = store();
    const QString path = DeviceSettings::storagePath();
    // The copy serves only the path it came from, so a moved storage location causes a fresh read.
    if (s.loaded && s.path == path)
        return s;
    s = Store{true, path, {}};
    QFile file(path);
    // A file of no more than a few entries: anything larger is not this app's and is ignored.
    if (file.open(QIODevice::ReadOnly) && file.size() < 64 * 1024)
        s.values = QJsonDocument::fromJson(file.readAll()).object();
    return s;
}

void save(const Store &s)
{
    QDir().mkpath(QFileInfo(s.path).path());
    // QSaveFile writes to a temporary file and replaces the real one on commit, so a failed write
    // leaves the earlier settings intact.
    QSaveFile file(s.path);
    if (!file.open(QIODevice::WriteOnly)) {
        diag(QStringLiteral("Device settings: cannot write ") + s.path);
        return;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(s.values).toJson(QJsonDocument::Compact));
    if (!file.commit())
        diag(QStringLiteral("Device settings: cannot save ") + s.path);
}
}  // namespace

QString DeviceSettings::get(const QString &key)
{
    return loaded().values.value(key).toString();
}

void DeviceSettings::set(const QString &key, const QString &value)
{
    Store &s = loaded();
    // Skips the disk when nothing would change, which includes clearing a key that is not there.
    // An empty value means removal, and get returns an empty string for an absent key.
    if (value.isEmpty() ? !s.values.contains(key) : s.values.value(key).toString() == value)
        return;
    if (value.isEmpty())
        s.values.remove(key);
    else
        s.values.insert(key, value);
    save(s);
}

QString DeviceSettings::storagePath()
{
    return QFileInfo(MyPrefs::storagePath()).path() + QStringLiteral("/device.json");
}

void DeviceSettings::reload()
{
    // Clears the loaded flag too, so the next get or set reads the file again.
    store() = Store{};
}
