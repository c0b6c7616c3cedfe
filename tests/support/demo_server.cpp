/*
 * Runs the demo server as a Node child process and gives tests plain calls for its HTTP interface.
 * start() reads the port from the server's output, and root() and baseUrl() build the addresses
 * from it, so nothing else works before it has succeeded. Calls under /__test set rules for coming
 * answers or fetch what the server recorded, while those under /api/v1 act as a member would. A
 * request blocks its caller in a local event loop, so other events of that thread, the app's
 * included, are still handled meanwhile. Failures come back as false, -1 or something empty.
 */
#include "demo_server.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>
#include <QUrlQuery>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "wait.h"

namespace test_support {
namespace {
// Waits for the answer in a local event loop; `body` null makes it a GET.
QByteArray send(const QString &url, const QByteArray &contentType, const QByteArray *body, int *status)
{
    // Owns the reply, so everything needed is read out before this function returns and the
    // manager goes.
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    // The pointer decides, not the size: an empty body is still a POST.
    if (body)
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setRawHeader("Accept", "application/json");
    // A stalled transfer is aborted, which also emits finished; without this the loop below could
    // wait forever.
    request.setTransferTimeout(10000);
    QNetworkReply *reply = body ? manager.post(request, *body) : manager.get(request);
    QEventLoop loop;
    // The signal is only delivered from the event loop, so it cannot slip by between the request
    // and exec().
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // If no HTTP answer came, the status is 0 by now, so a caller's test for 200 covers network
    // failures too.
    const QByteArray answer = reply->readAll();
    reply->deleteLater();
    return answer;
}

QByteArray post(const QString &url, const QByteArray &contentType, const QByteArray &body, int *status)
{
    // Passing the address is fine, as send() does not return before the request has finished.
    return send(url, contentType, &body, status);
}
}  // namespace

DemoServer::DemoServer(bool testControl) : m_testControl(testControl)
{
    start(0);
}

DemoServer::~DemoServer()
{
    stop();
}

QString DemoServer::root() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}
QString DemoServer::baseUrl() const
{
    return root() + QStringLiteral("/api/v1");
}

bool DemoServer::start(int port)
{
    m_process.setProgram(QStringLiteral("node"));
    QStringList args{QStringLiteral(MARKET_SOURCE_DIR "/server/src/index.js"), QStringLiteral("--port"),
                     QString::number(port)};
    if (m_testControl)
        args << QStringLiteral("--test-control");
    m_process.setArguments(args);
    // Puts both output streams into one, so the line with the port is found whichever it was
    // printed to.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // The server must not outlive a test that crashes.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start();
    if (!m_process.waitForStarted(10000))
        return false;
    static const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)"));
    const bool up = waitUntil(
        [&] {
            // Output arrives in pieces, so the search runs over all of it so far and not just the
            // newest part.
            m_output += QString::fromUtf8(m_process.readAll());
            const auto match = listening.match(m_output);
            if (match.hasMatch())
                m_port = match.captured(1).toInt();
            // A server that exits ends the wait at once instead of using up the 20 s.
            return m_port != 0 || m_process.state() == QProcess::NotRunning;
        },
        20000);
    // The wait also succeeds when the process has died, so the port has to be checked as well.
    return up && m_port != 0;
}

void DemoServer::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        // Waits for the process to be gone, so that it no longer holds its port when this returns.
        m_process.waitForFinished(5000);
    }
}

bool DemoServer::reseed()
{
    return control("{}", "/__test/reseed");
}

bool DemoServer::push(int memberId, const QJsonObject &message)
{
    const QJsonObject rule{{QStringLiteral("memberId"), memberId}, {QStringLiteral("message"), message}};
    return control(QJsonDocument(rule).toJson(QJsonDocument::Compact), "/__test/push");
}

// The shared path for calls that only need a yes or no: whatever the server says besides status
// 200 is lost.
bool DemoServer::control(const QByteArray &json, const char *endpoint)
{
    int status = 0;
    post(root() + QLatin1String(endpoint), "application/json", json, &status);
    return status == 200;
}

bool DemoServer::answerNext(const QString &method, const QString &path, int status, const QByteArray &body, int count)
{
    // The body travels as a JSON string, so it has to be UTF-8 text. For GET, /x, 503, {} and 2
    // the rule sent is {"body":"{}","count":2,"method":"GET","path":"/x","status":503}.
    QJsonObject o{{QStringLiteral("method"), method},
                  {QStringLiteral("path"), path},
                  {QStringLiteral("status"), status},
                  {QStringLiteral("body"), QString::fromUtf8(body)},
                  {QStringLiteral("count"), count}};
    return control(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

bool DemoServer::dropNext(const QString &method, const QString &path, int count)
{
    // The rule names no status or body, since a dropped request gets no answer to put them in.
    QJsonObject o{{QStringLiteral("method"), method},
                  {QStringLiteral("path"), path},
                  {QStringLiteral("drop"), true},
                  {QStringLiteral("count"), count}};
    return control(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

bool DemoServer::delayNext(const QString &method, const QString &path, int delayMs, int count)
{
    // Only the delay is set; with no status or body in it, the rule does not say what to answer.
    QJsonObject o{{QStringLiteral("method"), method},
                  {QStringLiteral("path"), path},
                  {QStringLiteral("delayMs"), delayMs},
                  {QStringLiteral("count"), count}};
    return control(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

bool DemoServer::overrideNext(const QString &method, const QString &path, QJsonObject fields)
{
    // Inserted last, so the arguments win over a method or path already among the fields. The
    // object is a copy, and the caller's stays as it was.
    fields.insert(QStringLiteral("method"), method);
    fields.insert(QStringLiteral("path"), path);
    return control(QJsonDocument(fields).toJson(QJsonDocument::Compact));
}

bool DemoServer::resetControl()
{
    int status = 0;
    post(root() + QStringLiteral("/__test/reset"), "application/json", "{}", &status);
    return status == 200;
}

QList<ReceivedRequest> DemoServer::receivedRequests()
{
    int status = 0;
    // The empty content type is unused, as a null body makes this a GET.
    const QByteArray answer = send(root() + QStringLiteral("/__test/requests"), {}, nullptr, &status);
    QList<ReceivedRequest> requests;
    // An empty list can thus also mean that the question failed, not just that no request was
    // received.
    if (status != 200)
        return requests;
    for (const QJsonValue &value : QJsonDocument::fromJson(answer).array()) {
        const QJsonObject o = value.toObject();
        // A query or body that is not a JSON object becomes an empty map, and an absent text
        // becomes an empty string.
        requests.append({o.value(QStringLiteral("method")).toString(), o.value(QStringLiteral("path")).toString(),
                         o.value(QStringLiteral("query")).toObject().toVariantMap(),
                         o.value(QStringLiteral("body")).toObject().toVariantMap(),
                         o.value(QStringLiteral("authorization")).toString()});
    }
    return requests;
}

int DemoServer::sendPushAway()
{
    int status = 0;
    const QByteArray answer = post(root() + QLatin1String("/__test/push-interrupt"), "application/json", "{}", &status);
    // -1 means the call failed, while 0 means it worked but reported no connection cut.
    return status == 200 ? QJsonDocument::fromJson(answer).object().value(QLatin1String("disconnected")).toInt() : -1;
}

bool DemoServer::interruptChat(int pauseMs)
{
    return control(QJsonDocument(QJsonObject{{QStringLiteral("pauseMs"), pauseMs}}).toJson(QJsonDocument::Compact),
                   "/__test/chat-interrupt");
}

QJsonObject DemoServer::postAs(const QString &token, const QString &path, const QList<QPair<QString, QString>> &form)
{
    QUrlQuery query;
    // QUrlQuery leaves a plus sign alone, and a form decoder reads that as a space, so values are
    // encoded beforehand: a+b&c goes in as a%2Bb%26c. Keys go in as given.
    for (const auto &[key, value] : form)
        query.addQueryItem(key, QString::fromUtf8(QUrl::toPercentEncoding(value)));
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(baseUrl() + path)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QNetworkReply *reply = manager.post(request, query.toString(QUrl::FullyEncoded).toUtf8());
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // The status is not looked at, so an error answer in JSON reaches the caller too. An answer
    // that is no JSON object gives an empty one.
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

QJsonObject DemoServer::getAs(const QString &token, const QString &path)
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(baseUrl() + path)};
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    // As in send(), the timeout makes sure that finished comes and the loop ends.
    request.setTransferTimeout(10000);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

QList<QJsonObject> DemoServer::chatRecords()
{
    int status = 0;
    const QByteArray answer = send(root() + QStringLiteral("/__test/chat"), {}, nullptr, &status);
    QList<QJsonObject> records;
    if (status == 200)
        for (const QJsonValue &value : QJsonDocument::fromJson(answer).array())
            records.append(value.toObject());
    return records;
}

QList<QJsonObject> DemoServer::waitForChat(const QString &type, int atLeast, int timeoutMs)
{
    QList<QJsonObject> matching;
    waitUntil(
        [&] {
            // Each round fetches the whole record again, so keeping the earlier matches would
            // count them twice.
            matching.clear();
            for (const QJsonObject &record : chatRecords())
                if (record.value(QLatin1String("type")).toString() == type)
                    matching.append(record);
            return matching.size() >= atLeast;
        },
        timeoutMs);
    // After a timeout this holds what the last round found, perhaps fewer than atLeast, so callers
    // have to check the size.
    return matching;
}

QString DemoServer::signIn(const QString &email, const QString &password, const QString &deviceId)
{
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("email"), email);
    form.addQueryItem(QStringLiteral("password"), password);
    form.addQueryItem(QStringLiteral("device_id"), deviceId);
    int status = 0;
    const QByteArray body = post(baseUrl() + QStringLiteral("/login"), "application/x-www-form-urlencoded",
                                 form.toString(QUrl::FullyEncoded).toUtf8(), &status);
    // Missing steps give empty objects, so an answer without a user, or one that is not JSON, ends
    // as an undefined token and is caught by the check below.
    const QJsonObject user = QJsonDocument::fromJson(body).object().value(QStringLiteral("user")).toObject();
    const QJsonValue token = user.value(QStringLiteral("api_token"));
    if (status != 200 || !token.isString())
        return {};
    // Joins the two parts: token abc and device d1 give abc&&d1. postAs() and getAs() send their
    // token exactly as given and add no device id themselves.
    return token.toString() + QStringLiteral("&&") + deviceId;
}

}  // namespace test_support
