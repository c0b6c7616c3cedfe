#include "single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QTimer>

#include "launch_message.h"
#include "launch_socket.h"
#include "platform/diagnostics.h"

namespace {
// How long a later launch tries to reach the holder of the store: it may be between taking the lock and
// listening, or busy starting up (the socket is accepted by the system meanwhile).
constexpr int kReachTimeoutMs = 5000;
// A launch writes its few bytes at once; a connection still unfinished after this is not a launch.
constexpr int kFinishWithinMs = 2000;
// Launches come one at a time from a desktop; more connections at once than this are not launches.
constexpr int kMaxConnections = 8;
// The running app's answer once it has the command line, so that a launch says it was handed over only
// when it was.
constexpr char kTaken = '\x06';

SingleInstance::Claim handOver(const QString &socket, const QStringList &arguments, QString *problem)
{
    const std::optional<QByteArray> message = launch_message::encode(arguments);
    if (!message) {
        *problem = QStringLiteral("the command line is longer than %1 bytes").arg(launch_message::kMaxBodyBytes);
        return SingleInstance::Claim::NoAnswer;
    }
    const QDeadlineTimer deadline(kReachTimeoutMs);
    while (!deadline.hasExpired()) {
        // Looked at before every attempt: the holder may not listen yet, and what is there by then must
        // still be this user's own.
        switch (launch_socket::inspect(socket, problem)) {
        case launch_socket::Found::Foreign: return SingleInstance::Claim::Refused;
        case launch_socket::Found::Nothing: QThread::msleep(100); continue;
        case launch_socket::Found::Own: break;
        }
        QLocalSocket peer;
        peer.connectToServer(socket);
        if (peer.waitForConnected(500) && peer.write(*message) == message->size() && peer.waitForBytesWritten(1000) &&
            peer.waitForReadyRead(kFinishWithinMs) && peer.read(1) == QByteArray(1, kTaken))
            return SingleInstance::Claim::HandedOver;
        // Not taken (the holder was starting, or busy with other connections): again while there is time.
        QThread::msleep(100);
    }
    return SingleInstance::Claim::NoAnswer;
}

void drop(QLocalSocket *peer)
{
    peer->abort();
    peer->deleteLater();
}
}  // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::claim(const QString &storePath, const QStringList &arguments)
{
    QDir().mkpath(QFileInfo(storePath).absolutePath());
    const launch_socket::Place socket = launch_socket::forStore(storePath);
    const QString lockPath = storePath + QStringLiteral(".lock");
    m_lock = std::make_unique<QLockFile>(lockPath);
    // The lock is held for the whole run, however long: only a lock whose process is gone is stale.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError) {
            m_lock.reset();
            if (socket.path.isEmpty()) {
                m_problem = socket.problem;
                return Claim::Refused;
            }
            return handOver(socket.path, arguments, &m_problem);
        }
        // A folder the lock cannot be made in cannot take the store's file either: nothing to share.
        diag(QStringLiteral("Single instance: cannot lock ") + lockPath);
    }
    m_socket = socket;
    return Claim::First;
}

void SingleInstance::listen()
{
    if (m_server.isListening())
        return;
    if (m_socket.path.isEmpty()) {
        diag(QStringLiteral("Single instance: ") + m_socket.problem +
             QStringLiteral("; a later launch will not reach this window"));
        return;
    }
    // A socket left by a run that ended without closing it; the folder is this user's alone.
    QLocalServer::removeServer(m_socket.path);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(m_socket.path))
        diag(QStringLiteral("Single instance: cannot listen on ") + m_socket.path + QStringLiteral(" (") +
             m_server.errorString() + QStringLiteral("); a later launch will not reach this window"));
}

void SingleInstance::accept()
{
    while (QLocalSocket *peer = m_server.nextPendingConnection()) {
        if (m_open >= kMaxConnections) {
            drop(peer);
            continue;
        }
        ++m_open;
        connect(peer, &QObject::destroyed, this, [this] { --m_open; });
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        // Past the longest message nothing more is taken in: the peer is refused at its next chunk.
        peer->setReadBufferSize(launch_message::kHeaderBytes + launch_message::kMaxBodyBytes + 1);
        QTimer::singleShot(kFinishWithinMs, peer, [peer] { drop(peer); });
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { read(peer); });
    }
}

void SingleInstance::read(QLocalSocket *peer)
{
    switch (launch_message::reading(peer->peek(launch_message::kHeaderBytes), peer->bytesAvailable())) {
    case launch_message::Reading::Incomplete: return;
    case launch_message::Reading::Refused: drop(peer); return;
    case launch_message::Reading::Complete: break;
    }
    const std::optional<QStringList> arguments = launch_message::decode(peer->readAll());
    disconnect(peer, &QLocalSocket::readyRead, this, nullptr);
    if (!arguments) {
        drop(peer);
        return;
    }
    peer->write(QByteArray(1, kTaken));
    peer->disconnectFromServer();
    emit launched(*arguments);
}
