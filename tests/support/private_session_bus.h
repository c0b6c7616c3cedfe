#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace test_support {

// A session bus of the test process's own: dbus-daemon with a configuration of its own that activates no
// services (so no real notification server can start on it), listening in a throw-away folder. Its
// address goes into DBUS_SESSION_BUS_ADDRESS, so it must start before this process first uses the session
// bus; it then stays for the whole process (Qt keeps its session bus connection for the run).
class PrivateSessionBus {
public:
    static PrivateSessionBus &shared();

    bool isRunning() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }
    QString error() const { return m_error; }

    ~PrivateSessionBus();

private:
    PrivateSessionBus();
    void stop();

    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QString m_error;
};

}  // namespace test_support
