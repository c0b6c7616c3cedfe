#pragma once
#include <QLocalServer>
#include <QObject>
#include <QStringList>
#include <memory>

#include "launch_socket.h"

class QLocalSocket;
class QLockFile;

// One running app per preference store, that is per member account on the desktop. The first launch
// locks the store and listens on a local socket named after the store in the user's private runtime
// folder; a later launch on the same store hands its command line over that socket and ends. So two
// processes never write one store, and no message is notified twice by two push streams. Another store
// (another user, or a test's throw-away configuration folder) has its own lock and socket.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        First,       // this process holds the store; later launches arrive through launched()
        HandedOver,  // the running app took this launch's command line; this process ends
        NoAnswer,    // the store is held by a process that does not take the hand-over; this one ends
        Refused,     // the store is held, but its socket is not this user's own: nothing was sent
    };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // `storePath` is the preference file; `arguments` this launch's command line. Decided by the store's
    // lock alone when this is the first run, which listens only when listen() is called.
    Claim claim(const QString &storePath, const QStringList &arguments);
    // After a First claim: takes later launches from now on. Until then a later launch waits for the
    // socket (a few seconds at most), so the app calls this once its first frame is up.
    void listen();
    // Why the claim was NoAnswer or Refused, when there is more to say than that.
    QString problem() const { return m_problem; }

signals:
    // A later launch on the same store, with its command line.
    void launched(const QStringList &arguments);

private:
    void accept();
    void read(QLocalSocket *peer);

    std::unique_ptr<QLockFile> m_lock;
    launch_socket::Place m_socket;  // after a First claim
    QString m_problem;
    int m_open = 0;  // connections being read; before the server, whose sockets count down as they go
    QLocalServer m_server;
};
