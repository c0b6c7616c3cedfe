#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QVariantMap>

namespace test_support {

// One request as the server read it (test control only).
struct ReceivedRequest {
    QString method;
    QString path;  // without the query, e.g. /api/v1/login
    QVariantMap query;
    QVariantMap body;       // form or JSON fields; a file part as {bytes: N}
    QString authorization;  // the header as sent; empty when absent
};

// The demo marketplace server, started for one test on a free loopback port and stopped with this
// object (and with the test process, should the test crash).
class DemoServer {
public:
    explicit DemoServer(bool testControl = true);
    // The server another process of the test started, at `port` (with test control); this object
    // neither starts nor stops it.
    struct Running {
        int port;
    };
    explicit DemoServer(Running running) : m_port(running.port), m_testControl(true) {}
    ~DemoServer();
    DemoServer(const DemoServer &) = delete;
    DemoServer &operator=(const DemoServer &) = delete;

    bool isRunning() const { return m_port != 0; }
    int port() const { return m_port; }
    QString root() const;     // http://127.0.0.1:PORT
    QString baseUrl() const;  // root + /api/v1
    QString output() const { return m_output; }
    qint64 pid() const { return m_process.processId(); }

    // Test control: the next `count` answers to METHOD PATH come back with this status and body,
    // or the connection is dropped without an answer. PATH is the full path (with /api/v1); it matches
    // without the query string unless it holds one itself.
    bool answerNext(const QString &method, const QString &path, int status, const QByteArray &body, int count = 1);
    bool dropNext(const QString &method, const QString &path, int count = 1);
    // The next `count` requests get their usual answer, `delayMs` late.
    bool delayNext(const QString &method, const QString &path, int delayMs, int count = 1);
    // Any override, with the test control's own fields besides method and path (status, body, count,
    // drop, delayMs, and what reshapes an answer: headers, dripMs, bodyBytes, replace; see
    // server/README.md). Without status, the usual answer is reshaped.
    bool overrideNext(const QString &method, const QString &path, QJsonObject fields);
    // Forgets the overrides and the requests received so far.
    bool resetControl();
    // Every request received since the start or the last reset, in order of arrival.
    QList<ReceivedRequest> receivedRequests();
    // What the chat server saw since the start or the last reset, in order: {type, socket, userId,
    // event, reason} with type "connection", "set-userid", "event-send" or "disconnect".
    QList<QJsonObject> chatRecords();
    // Those of one type, waiting up to timeoutMs until at least `atLeast` of them have arrived.
    QList<QJsonObject> waitForChat(const QString &type, int atLeast = 1, int timeoutMs = 5000);

    // Sends `message` as it is down the push stream of the token registered for the member; false when
    // the member has no token.
    bool push(int memberId, const QJsonObject &message);
    // Cuts the chat connections and refuses new ones for pauseMs (REST stays up).
    bool interruptChat(int pauseMs);
    // Sends every device's push stream away from the server's side; the number sent away, -1 on failure.
    int sendPushAway();
    // A form POST as a signed-in member (another member's device, so to speak); the answer's JSON.
    QJsonObject postAs(const QString &token, const QString &path, const QList<QPair<QString, QString>> &form);
    // A GET as a signed-in member: what the server answers to PATH (after /api/v1), as JSON. It is a
    // request like any other, so it shows in receivedRequests().
    QJsonObject getAs(const QString &token, const QString &path);

    // The sample data as at start, no sign-in and no chat or push connection left, as after a restart but
    // on the same server: nothing waits for a port to be free.
    bool reseed();

    void stop();

    // Signs a sample member in and returns the bearer token text the app would store
    // (api_token + "&&" + device id), or "" on failure.
    QString signIn(const QString &email, const QString &password = QStringLiteral("demo1234"),
                   const QString &deviceId = QStringLiteral("ab12c"));

private:
    bool start(int port);
    bool control(const QByteArray &json, const char *endpoint = "/__test/override");

    QProcess m_process;
    int m_port = 0;
    bool m_testControl;
    QString m_output;
};

}  // namespace test_support
