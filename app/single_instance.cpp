#include "single_instance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <unistd.h>

#include "platform/diagnostics.h"

namespace {
constexpr auto streamVersion = QDataStream::Qt_6_0;
// How long a later launch tries to reach the holder of the store: it may be between taking the lock and
// listening, or busy starting up (the socket is accepted by the system meanwhile).
constexpr int kReachTimeoutMs = 5000;

// The socket of the store at `storePath` for this user: in the user's runtime folder when there is one,
// otherwise a name in the shared temporary folder, which the user id in the hash keeps apart from
// another user's.
QString socketFor(const QString &storePath)
{
    const QFileInfo store(storePath);
    const QString folder = QFileInfo(store.absolutePath()).canonicalFilePath();
    const QByteArray key = QByteArray::number(::getuid()) + '\n' + (folder + QLatin1Char('/') + store.fileName()).toUtf8();
    const QString name = QStringLiteral("market-client-") +
                         QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
    const QFileInfo runtime(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    const bool usable = !runtime.filePath().isEmpty() && runtime.isDir() && runtime.isWritable();
    return usable ? runtime.filePath() + QLatin1Char('/') + name : name;
}

bool handOver(const QString &socket, const QStringList &arguments)
{
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    out << arguments;
    const QDeadlineTimer deadline(kReachTimeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket peer;
        peer.connectToServer(socket);
        if (peer.waitForConnected(500)) {
            peer.write(message);
            if (!peer.waitForBytesWritten(1000))
                return false;
            peer.disconnectFromServer();
            if (peer.state() != QLocalSocket::UnconnectedState)
                peer.waitForDisconnected(1000);
            return true;
        }
        QThread::msleep(100);
    }
    return false;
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
    const QString socket = socketFor(storePath);
    const QString lockPath = storePath + QStringLiteral(".lock");
    m_lock = std::make_unique<QLockFile>(lockPath);
    // The lock is held for the whole run, however long: only a lock whose process is gone is stale.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError) {
            m_lock.reset();
            return handOver(socket, arguments) ? Claim::HandedOver : Claim::NoAnswer;
        }
        // A folder the lock cannot be made in cannot take the store's file either: nothing to share.
        diag(QStringLiteral("Single instance: cannot lock ") + lockPath);
    }
    // A socket left by a run that ended without closing it.
    QLocalServer::removeServer(socket);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(socket))
        diag(QStringLiteral("Single instance: cannot listen on ") + socket + QStringLiteral(" (") +
             m_server.errorString() + QStringLiteral("); a later launch will not reach this window"));
    return Claim::First;
}

void SingleInstance::accept()
{
    while (QLocalSocket *peer = m_server.nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
            QDataStream in(peer);
            in.setVersion(streamVersion);
            in.startTransaction();
            QStringList arguments;
            in >> arguments;
            if (!in.commitTransaction())
                return;  // the rest is still on its way
            peer->disconnectFromServer();
            emit launched(arguments);
        });
    }
}
