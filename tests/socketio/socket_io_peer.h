#pragma once
#include <QJsonObject>
#include <QProcess>
#include <QString>

#include <functional>
#include <vector>

// The real socket.io server (peer.js) in a child process, with what it observed as JSON records:
// {"type":"engine"|"in"|"engine-close"|"connection"|"event"|"disconnect", ...}.
class SocketIoPeer {
public:
    SocketIoPeer(int pingInterval = 25000, int pingTimeout = 20000);
    ~SocketIoPeer();

    bool isRunning() const { return m_port != 0; }
    QString url() const;
    int port() const { return m_port; }

    bool command(const QJsonObject &command);  // waits until the peer has carried it out
    const std::vector<QJsonObject> &records();
    std::vector<QJsonObject> records(const QString &type);
    std::vector<QJsonObject> events(const QString &name);  // events the clients sent
    bool waitFor(const std::function<bool()> &condition, int ms = 5000);

    void kill();
    // What a restarted server shows its clients, without giving up the port: every connection cut
    // without a close frame, the sessions forgotten, and the records so far cleared.
    bool loseEveryConnection();
    void freeze();  // the process stops: connections stay open and go silent
    void thaw();

private:
    bool start(int port);
    void read();

    int m_pingInterval;
    int m_pingTimeout;
    QProcess m_process;
    int m_port = 0;
    QByteArray m_pending;
    std::vector<QJsonObject> m_records;
};
