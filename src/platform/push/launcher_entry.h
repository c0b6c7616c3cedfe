#pragma once
#include <QDBusConnection>
#include <QObject>

namespace push {

// The app's entry in the desktop's launcher (Plasma's task manager, the docks): the count on its icon,
// told by the com.canonical.Unity.LauncherEntry `Update` signal that they read. The signal names the
// desktop entry the app is installed under. The bus is reached on a worker thread the first time there
// is something to tell, never before, and every send afterwards is asynchronous; the count is told again
// when a launcher appears on the bus (it did not hear it before). Without a bus nothing is told.
class LauncherEntry : public QObject {
    Q_OBJECT
public:
    static LauncherEntry *instance();
    // The address of the app's desktop entry as launchers know it.
    static QString appUri();

    // Shown on the icon while above zero; zero hides it.
    void setCount(qint64 count);
    qint64 count() const { return m_count; }

signals:
    // The bus was reached, or found missing (tests wait for it).
    void settled();

private slots:
    void onLauncherOwnerChanged(const QString &name, const QString &oldOwner, const QString &newOwner);

private:
    explicit LauncherEntry(QObject *parent = nullptr);
    void reach();
    void send();
    void hideBeforeQuit();

    enum class State { NotStarted, Connecting, Ready, Unavailable } m_state = State::NotStarted;
    QDBusConnection m_bus{QString()};
    qint64 m_count = 0;
    bool m_told = false;  // a count was sent: it is hidden again before the app quits
};

}  // namespace push
