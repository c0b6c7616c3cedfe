/*
 * Starts a dbus-daemon for this process and points the session bus variable at it. The first call
 * of shared() does all the work in the constructor: write the configuration, start the daemon,
 * read its address, export it. A step that fails sets m_error and returns with m_address still
 * empty, which is what isRunning() reports.
 */
#include "private_session_bus.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <csignal>
#include <sys/prctl.h>

namespace test_support {

PrivateSessionBus &PrivateSessionBus::shared()
{
    static PrivateSessionBus bus;
    return bus;
}

PrivateSessionBus::PrivateSessionBus()
{
    const QString config = m_dir.filePath(QStringLiteral("session.conf"));
    QFile file(config);
    if (!m_dir.isValid() || !file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write the bus configuration");
        return;
    }
    // The daemon picks the socket's name inside the folder given for %1, so the real address is
    // known only from what it prints.
    file.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                   .arg(m_dir.path())
                   .toUtf8());
    file.close();
    // The daemon goes with this process, even when a test crashes.
    m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // With --nofork the daemon stays the direct child that m_daemon can watch and stop.
    m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config,
                                                   QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(5000)) {
        m_error = QStringLiteral("dbus-daemon did not start: ") + m_daemon.errorString();
        return;
    }
    // Waits for a whole line, so that half an address is never taken, for about five seconds in
    // total.
    const QDeadlineTimer deadline(5000);
    while (!m_daemon.canReadLine() && !deadline.hasExpired())
        m_daemon.waitForReadyRead(100);
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty()) {
        m_error =
            QStringLiteral("dbus-daemon printed no address: ") + QString::fromUtf8(m_daemon.readAllStandardError());
        return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    // Stopped while the application object still exists (QProcess needs it to wait).
    qAddPostRoutine([] { shared().stop(); });
}

PrivateSessionBus::~PrivateSessionBus()
{
    stop();
}

void PrivateSessionBus::stop()
{
    // Runs both at application exit and from the destructor; the second call finds the process
    // gone and does nothing.
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(2000))
            m_daemon.kill();
    }
}

}  // namespace test_support
