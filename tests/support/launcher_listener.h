#pragma once
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

namespace test_support {

// One com.canonical.Unity.LauncherEntry Update signal as a launcher hears it.
struct LauncherUpdate {
    QString appUri;
    qint64 count = 0;
    bool countVisible = false;
    bool hasCount = false;  // the properties named a count at all
};

// What a task manager or dock hears of the launcher entries on the given bus: every Update, from anyone.
// It can also appear as a launcher (take the name com.canonical.Unity), as a dock that starts does.
class LauncherListener : public QObject {
    Q_OBJECT
public:
    explicit LauncherListener(const QString &busAddress);
    ~LauncherListener() override;

    bool isConnected() const { return m_connected; }
    const QList<LauncherUpdate> &updates() const { return m_updates; }
    // Waits (running the event loop) until at least `count` updates arrived.
    const QList<LauncherUpdate> &waitFor(int count, int timeoutMs = 5000);
    // Waits until the latest update satisfies `is`; false when none does in time.
    bool waitForLatest(const std::function<bool(const LauncherUpdate &)> &is, int timeoutMs = 5000);
    bool appear();
    bool disappear();

private slots:
    void onUpdate(const QString &appUri, const QVariantMap &properties);

private:
    QString m_name;
    bool m_connected = false;
    QList<LauncherUpdate> m_updates;
};

}  // namespace test_support
