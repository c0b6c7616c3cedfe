#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <functional>

// The outcome of one REST call. A response of any status is an answer, a redirect's too (it is never
// followed); no answer at all (refused, dropped, timed out, cut off for its size) is a network error.
struct ServerReply {
    int status = 0;
    QByteArray body;
    bool networkError = false;
    QString errorText;
    // The whole request reached the network before the call ended: without an answer, the server may
    // have carried it out.
    bool requestSent = false;
    bool ok() const { return !networkError && status == 200; }
    // No answer to a request that went out: it may or may not have gone through, and only the server's
    // data can tell. Doing it again blindly could do it twice.
    bool outcomeUnknown() const { return networkError && requestSent; }
    // The server's own words in the body's `msg` (why it refused, say), trimmed; empty without them.
    QString serverMessage() const;
};

using ReplyHandler = std::function<void(const ServerReply &)>;
using FormFields = QList<QPair<QString, QString>>;

// Calls to the REST server at app_config::baseUrl() + path. Each handler runs exactly once on the
// calling thread's event loop, unless `context` is destroyed first: then it never runs, so a closed
// screen ignores a late answer.
namespace server_access {

// Percent-encodes one path segment or query value (everything but letters, digits and "-._~").
QString encode(const QString &value);

// Authorised calls send only "Authorization: Bearer <token>", the token read from the preferences
// right before sending, and only to the origin of app_config::baseUrl(). One made before the token is
// known (the secret store still answering at start-up) goes out once it is.
void get(const QString &path, QObject *context, ReplyHandler handler);
void del(const QString &path, QObject *context, ReplyHandler handler);
void postForm(const QString &path, const FormFields &fields, QObject *context, ReplyHandler handler);
void postMultipart(const QString &path, const FormFields &fields, QObject *context, ReplyHandler handler);
// Sign-in and password reset: "Accept: application/json" and no token.
void postAnonymousForm(const QString &path, const FormFields &fields, QObject *context, ReplyHandler handler);
// JSON body with its content type, "Accept: application/json" and the token.
void postJson(const QString &path, const QByteArray &json, QObject *context, ReplyHandler handler);

// Longest wait for a call between bytes before it ends as a network error (default 30000 ms).
void setTransferTimeoutMs(int ms);
// Longest a call may take in all, however steadily its bytes come (default 60000 ms).
void setDeadlineMs(int ms);
// Largest answer body read (default 16 MiB); a larger one is cut off as soon as it is announced or
// arrives, and the call ends as a network error saying the answer was too large.
void setMaxAnswerBytes(qint64 bytes);

// Calls sent and not yet answered or ended, and answers still being read into records (tests wait for
// none before asserting that nothing more was asked, or that a late answer changed nothing).
int callsInFlight();

// The urlencoded form body ("a=1&b=x%2By"), UTF-8, every reserved character percent-encoded.
QByteArray formBody(const FormFields &fields);

}  // namespace server_access
