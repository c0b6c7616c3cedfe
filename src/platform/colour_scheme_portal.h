#pragma once
#include <QDBusConnection>
#include <QObject>

class QDBusVariant;

// The desktop's light or dark preference, from the desktop portal's settings
// (org.freedesktop.appearance color-scheme). Asked once, asynchronously, and followed live through the
// portal's SettingChanged. The user-interface thread never waits for the bus: reaching it happens on a
// worker thread, as for notifications. No bus, no portal or no answer: the preference stays light.
class ColourSchemePortal : public QObject {
    Q_OBJECT
public:
    enum class Scheme { NoPreference, Dark, Light };

    explicit ColourSchemePortal(QObject *parent = nullptr) : QObject(parent) {}

    void start();
    Scheme scheme() const { return m_scheme; }
    bool answered() const { return m_answered; }

    // The portal's value (0 no preference, 1 dark, 2 light) to a scheme; anything else is no preference.
    static Scheme fromPortalValue(const QVariant &value);

signals:
    void schemeChanged();
    // The first Read has been answered or refused, or there is no bus (tests wait for it).
    void settled();

private slots:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void reached(const QDBusConnection &bus);
    void read();
    void take(const QVariant &value);
    void settle();

    QDBusConnection m_bus{QString()};
    Scheme m_scheme = Scheme::NoPreference;
    bool m_started = false;
    bool m_answered = false;
    bool m_settled = false;
};
