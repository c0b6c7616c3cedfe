#pragma once
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <csignal>
#include <sys/types.h>

namespace test_support {

// Holds the session bus's secret service still, as a keyring waiting for its password does, until
// resumed (at the latest when this goes).
class StalledKeyring {
public:
    StalledKeyring()
    {
        const auto pid =
            QDBusConnection::sessionBus().interface()->servicePid(QStringLiteral("org.freedesktop.secrets"));
        m_pid = pid.isValid() ? pid_t(pid.value()) : 0;
        if (m_pid > 0)
            ::kill(m_pid, SIGSTOP);
    }
    ~StalledKeyring() { resume(); }
    StalledKeyring(const StalledKeyring &) = delete;
    StalledKeyring &operator=(const StalledKeyring &) = delete;
    bool stalled() const { return m_pid > 0; }
    void resume()
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGCONT);
        m_pid = 0;
    }

private:
    pid_t m_pid = 0;
};

}  // namespace test_support
