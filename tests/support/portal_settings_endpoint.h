/*
 * Declares the D-Bus object of a fake settings portal, which holds one colour scheme and offers
 * slots to join a bus, change the scheme and read a setting.
 */
#pragma once
#include <QDBusContext>
#include <QDBusVariant>
#include <QObject>
#include <atomic>

namespace test_support {

// The object the fake portal exports; its slots are the D-Bus methods.
class PortalSettingsEndpoint : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    PortalSettingsEndpoint(const QString &connectionName, uint colourScheme)
            : m_connectionName(connectionName),
              m_colourScheme(colourScheme)
    {}
    // Atomic, so that another thread can look at the count without a lock.
    std::atomic<int> reads{0};

public slots:
    bool registerOnBus(const QString &address);
    void change(uint colourScheme);
    QDBusVariant Read(const QString &group, const QString &key);

private:
    QString m_connectionName;
    uint m_colourScheme;
};

}  // namespace test_support
