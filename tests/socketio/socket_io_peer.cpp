/*
 * Runs a Node server as a child process and turns what it prints into JSON records. The
 * constructor starts it on port 0 and waits for the line naming the real port; m_port stays 0 if
 * that fails, so isRunning() is to be checked first. From then on read() moves complete lines from
 * m_pending to m_records, and the queries all pass through it. Commands go the other way, over
 * standard input, and count as done once a new "done" record arrives.
 */
#include "socket_io_peer.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <signal.h>
#include <sys/prctl.h>

#include "wait.h"

SocketIoPeer::SocketIoPeer(int pingInterval, int pingTimeout) : m_pingInterval(pingInterval), m_pingTimeout(pingTimeout)
{
    start(0);
}

SocketIoPeer::~SocketIoPeer()
{
    kill();
}

QString SocketIoPeer::url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

bool SocketIoPeer::start(int port)
{
    m_process.setProgram(QStringLiteral("node"));
    m_process.setArguments({QStringLiteral(MARKET_SOURCE_DIR "/tests/socketio/peer.js"), QStringLiteral("--port"),
                            QString::number(port), QStringLiteral("--ping-interval"), QString::number(m_pingInterval),
                            QStringLiteral("--ping-timeout"), QString::number(m_pingTimeout)});
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child before node is loaded; the kernel then kills node if the test process dies
    // without reaching the destructor.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start();
    if (!m_process.waitForStarted(10000))
        return false;
    // The newline is part of the match, so a port cut off in mid-number by a partial read is not
    // taken.
    static const QRegularExpression listening(QStringLiteral("^listening on http://127\\.0\\.0\\.1:(\\d+)\\n"));
    test_support::waitUntil(
        [&] {
            m_pending += m_process.readAllStandardOutput();
            const auto match = listening.match(QString::fromUtf8(m_pending));
            if (match.hasMatch()) {
                m_port = match.captured(1).toInt();
                // Only the matched line goes; any records that came with it stay for read().
                m_pending.remove(0, match.capturedLength());
            }
            return m_port != 0 || m_process.state() == QProcess::NotRunning;
        },
        15000);
    return m_port != 0;
}

void SocketIoPeer::read()
{
    m_pending += m_process.readAllStandardOutput();
    qsizetype end;
    // A line still without its newline stays in the buffer until a later call completes it.
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QJsonObject record = QJsonDocument::fromJson(m_pending.left(end)).object();
        m_pending.remove(0, end + 1);
        // A line that is no JSON object parses to an empty one and is dropped.
        if (!record.isEmpty())
            m_records.push_back(record);
    }
}

const std::vector<QJsonObject> &SocketIoPeer::records()
{
    read();
    return m_records;
}

std::vector<QJsonObject> SocketIoPeer::records(const QString &type)
{
    std::vector<QJsonObject> out;
    for (const QJsonObject &r : records())
        if (r.value(QLatin1String("type")).toString() == type)
            out.push_back(r);
    return out;
}

std::vector<QJsonObject> SocketIoPeer::events(const QString &name)
{
    std::vector<QJsonObject> out;
    for (const QJsonObject &r : records(QStringLiteral("event")))
        if (r.value(QLatin1String("name")).toString() == name)
            out.push_back(r);
    return out;
}

bool SocketIoPeer::waitFor(const std::function<bool()> &condition, int ms)
{
    return test_support::waitUntil(condition, ms);
}

bool SocketIoPeer::command(const QJsonObject &command)
{
    // Counted before writing, so the "done" of an earlier command cannot end this wait.
    const size_t before = records(QStringLiteral("done")).size();
    m_process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    return waitFor([&] { return records(QStringLiteral("done")).size() > before; });
}

void SocketIoPeer::kill()
{
    if (m_process.state() != QProcess::NotRunning) {
        thaw();
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool SocketIoPeer::loseEveryConnection()
{
    // Takes in what is already waiting in the pipe, or those old lines would turn up after the
    // clear.
    read();
    m_records.clear();
    return command({{"cmd", "kill"}});
}

void SocketIoPeer::freeze()
{
    ::kill(pid_t(m_process.processId()), SIGSTOP);
}

void SocketIoPeer::thaw()
{
    // With no process the id is 0, and kill() with 0 would signal the test's own process group.
    if (m_process.processId() > 0)
        ::kill(pid_t(m_process.processId()), SIGCONT);
}
