#pragma once
#include <QDBusConnection>
#include <QMutex>
#include <QObject>

#include "fake_notification_server.h"

namespace test_support {

// The object the fake server exports. Its slots are the D-Bus methods.
class NotificationEndpoint : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    NotificationEndpoint(const QString &connectionName, const QStringList &capabilities)
            : m_connectionName(connectionName),
              m_capabilities(capabilities)
    {}

    QList<RecordedNotification> recorded() const
    {
        QMutexLocker lock(&m_mutex);
        return m_recorded;
    }
    QList<uint> closed() const
    {
        QMutexLocker lock(&m_mutex);
        return m_closed;
    }

public slots:
    // Runs on the server's thread: joins the bus there, so the calls arrive there.
    bool registerOnBus(const QString &address);
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout);
    void CloseNotification(uint id);
    QStringList GetCapabilities();
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion);

private:
    QString m_connectionName;
    QStringList m_capabilities;
    mutable QMutex m_mutex;
    QList<RecordedNotification> m_recorded;
    QList<uint> m_closed;
    uint m_lastId = 0;
};

}  // namespace test_support
