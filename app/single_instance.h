#pragma once
#include <QLocalServer>
#include <QObject>
#include <QStringList>
#include <memory>

class QLockFile;

// One running app per preference store, that is per member account on the desktop. The first launch
// locks the store and listens on a local socket named after the user and the store; a later launch on
// the same store hands its command line over that socket and ends. So two processes never write one
// store, and no message is notified twice by two push streams. Another store (another user, or a test's
// throw-away configuration folder) has its own lock and socket.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        First,       // this process holds the store; later launches arrive through launched()
        HandedOver,  // the running app has this launch's command line; this process ends
        NoAnswer,    // the store is held by a process that does not take the hand-over; this one ends
    };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // `storePath` is the preference file; `arguments` this launch's command line.
    Claim claim(const QString &storePath, const QStringList &arguments);

signals:
    // A later launch on the same store, with its command line.
    void launched(const QStringList &arguments);

private:
    void accept();

    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
};
