#include "platform/server_access.h"

#include "platform/answer_reader.h"
#include "platform/app_config.h"
#include "platform/diagnostics.h"
#include "platform/guarded_network_access_manager.h"
#include "platform/guarded_reply.h"
#include "platform/my_prefs.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <QUuid>

#include <memory>

QString ServerReply::serverMessage() const
{
    if (networkError)
        return QString();
    const QJsonValue msg = QJsonDocument::fromJson(body).object().value(QLatin1String("msg"));
    return msg.isString() ? msg.toString().trimmed() : QString();
}

namespace server_access {
namespace {
int g_transferTimeoutMs = 30000;
AnswerLimits g_limits{16 * 1024 * 1024, 60000};
int g_waitingForToken = 0;

enum class Headers { Authorised, Anonymous, AuthorisedJson };

// Redirects are not followed, answers are bounded, and the bearer token reaches the configured
// server's origin only.
QNetworkAccessManager &manager()
{
    static QPointer<GuardedNetworkAccessManager> nam;
    if (!nam) {
        nam = new GuardedNetworkAccessManager(
            g_limits, [] { return QUrl(app_config::baseUrl(), QUrl::TolerantMode); }, QCoreApplication::instance());
    }
    nam->setLimits(g_limits);
    return *nam;
}

// The sign-in answer carries the new bearer token, so it is never echoed.
bool bodyMayBeLogged(const QString &path)
{
    return !(path == QLatin1String("/login") || path.startsWith(QLatin1String("/login?")));
}

// "." and ".." as a segment (written plainly or percent-encoded) would name another resource once the
// address is normalised: an id from outside that is no record's must not reach one.
bool hasDotSegment(const QString &path)
{
    for (const QString &segment : path.section(QLatin1Char('?'), 0, 0).split(QLatin1Char('/'))) {
        const QString decoded = QUrl::fromPercentEncoding(segment.toUtf8());
        if (decoded == QLatin1String(".") || decoded == QLatin1String(".."))
            return true;
    }
    return false;
}

QNetworkRequest makeRequest(const QString &path, Headers headers)
{
    if (hasDotSegment(path)) {
        // An empty address goes nowhere: the call ends as a network error without a request.
        diag(QStringLiteral("Refused an address with a dot segment"));
        return QNetworkRequest(QUrl());
    }
    const QString address = app_config::baseUrl() + path;
    diag(QStringLiteral(" URL..>>>>>") + address);
    QNetworkRequest request(QUrl(address, QUrl::TolerantMode));
    request.setTransferTimeout(g_transferTimeoutMs);
    if (headers != Headers::Anonymous) {
        const QByteArray bearer = "Bearer " + MyPrefs::getToken().toUtf8();
        request.setRawHeader("Authorization", bearer);
    }
    if (headers != Headers::Authorised)
        request.setRawHeader("Accept", "application/json");
    return request;
}

// At start-up the bearer token may still be on its way from the secret store: an authorised call goes
// out once it is known, and counts as in flight meanwhile. One whose context goes first never goes out.
void whenAuthorised(QObject *context, std::function<void()> send)
{
    if (MyPrefs::tokenRead()) {
        send();
        return;
    }
    struct Waiting {
        Waiting() { ++g_waitingForToken; }
        ~Waiting() { --g_waitingForToken; }
        Waiting(const Waiting &) = delete;
        Waiting &operator=(const Waiting &) = delete;
    };
    MyPrefs::whenTokenRead(context, [send = std::move(send), waiting = std::make_shared<Waiting>()] { send(); });
}

ServerReply toServerReply(QNetworkReply *reply)
{
    ServerReply result;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    // Codes below 200 are transport and proxy failures; the rest describe an HTTP answer that arrived.
    const bool transportFailure = error != QNetworkReply::NoError && int(error) < 200;
    if (!status.isValid() || transportFailure) {
        result.networkError = true;
        result.errorText = reply->errorString();
        result.status = status.isValid() ? status.toInt() : 0;
        return result;
    }
    result.status = status.toInt();
    auto *guarded = qobject_cast<GuardedReply *>(reply);
    result.body = guarded ? guarded->takeBody() : reply->readAll();
    return result;
}

void track(QNetworkReply *reply, const QString &path, QObject *context, ReplyHandler handler)
{
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    const bool logBody = bodyMayBeLogged(path);
    auto sent = std::make_shared<bool>(false);
    // A request without a body reports its sending; one with a body, the whole body written.
    QObject::connect(reply, &QNetworkReply::requestSent, reply, [sent] { *sent = true; });
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [sent](qint64 done, qint64 total) {
        if (total > 0 && done == total)
            *sent = true;
    });
    QObject::connect(reply, &QNetworkReply::finished, context ? context : reply,
                     [reply, logBody, sent, handler = std::move(handler)] {
                         ServerReply answer = toServerReply(reply);
                         answer.requestSent = *sent;
                         if (answer.networkError)
                             diag(QStringLiteral("Request failed: ") + answer.errorText);
                         else if (logBody)
                             diagHead(QStringLiteral("Response.body======"), answer.body);
                         else
                             diag(QStringLiteral("Response status ") + QString::number(answer.status));
                         handler(answer);
                     });
}
}  // namespace

QString encode(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QByteArray formBody(const FormFields &fields)
{
    QByteArray body;
    for (const auto &[name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

void get(const QString &path, QObject *context, ReplyHandler handler)
{
    whenAuthorised(context, [path, context, handler = std::move(handler)] {
        track(manager().get(makeRequest(path, Headers::Authorised)), path, context, handler);
    });
}

void del(const QString &path, QObject *context, ReplyHandler handler)
{
    whenAuthorised(context, [path, context, handler = std::move(handler)] {
        track(manager().deleteResource(makeRequest(path, Headers::Authorised)), path, context, handler);
    });
}

namespace {
// A request body that can be read once and never rewound. The HTTP client silently sends a request
// again when the connection closes before any answer; for a POST that could deliver a message or an
// invoice twice, so the body is made impossible to resend and such a call ends as a network error.
class OneShotBody : public QIODevice {
public:
    explicit OneShotBody(QByteArray data) : m_data(std::move(data)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_data.size() - m_position + QIODevice::bytesAvailable(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        const qint64 n = qMin(max, qint64(m_data.size()) - m_position);
        memcpy(out, m_data.constData() + m_position, size_t(n));
        m_position += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_position = 0;
};

void send(QNetworkRequest request, const QByteArray &body, const QString &path, QObject *context, ReplyHandler handler)
{
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto *device = new OneShotBody(body);
    QNetworkReply *reply = manager().post(request, device);
    device->setParent(reply);
    track(reply, path, context, std::move(handler));
}

void sendForm(const QString &path, const FormFields &fields, Headers headers, QObject *context, ReplyHandler handler)
{
    QNetworkRequest request = makeRequest(path, headers);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArray("application/x-www-form-urlencoded; charset=utf-8"));
    send(request, formBody(fields), path, context, std::move(handler));
}
}  // namespace

void postForm(const QString &path, const FormFields &fields, QObject *context, ReplyHandler handler)
{
    whenAuthorised(context, [path, fields, context, handler = std::move(handler)] {
        sendForm(path, fields, Headers::Authorised, context, handler);
    });
}

void postAnonymousForm(const QString &path, const FormFields &fields, QObject *context, ReplyHandler handler)
{
    sendForm(path, fields, Headers::Anonymous, context, std::move(handler));
}

void postJson(const QString &path, const QByteArray &json, QObject *context, ReplyHandler handler)
{
    whenAuthorised(context, [path, json, context, handler = std::move(handler)] {
        QNetworkRequest request = makeRequest(path, Headers::AuthorisedJson);
        request.setRawHeader("Content-Type", "application/json; charset=UTF-8");
        send(request, json, path, context, handler);
    });
}

void postMultipart(const QString &path, const FormFields &fields, QObject *context, ReplyHandler handler)
{
    // Built by hand rather than with QHttpMultiPart, which adds a MIME-Version header of its own.
    const QByteArray boundary = "----market" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray body;
    for (const auto &[name, value] : fields) {
        QByteArray quoted = name.toUtf8();
        quoted.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + quoted + "\"\r\n\r\n" +
                value.toUtf8() + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    whenAuthorised(context, [path, body, boundary, context, handler = std::move(handler)] {
        QNetworkRequest request = makeRequest(path, Headers::Authorised);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("multipart/form-data; boundary=" + boundary));
        send(request, body, path, context, handler);
    });
}

void setTransferTimeoutMs(int ms)
{
    g_transferTimeoutMs = ms;
}

void setDeadlineMs(int ms)
{
    g_limits.deadlineMs = ms;
}

void setMaxAnswerBytes(qint64 bytes)
{
    g_limits.maxBytes = bytes;
}

int callsInFlight()
{
    int calls = answer_reader::pending() + g_waitingForToken;
    for (const QNetworkReply *reply : manager().findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly))
        calls += reply->isRunning();
    return calls;
}

}  // namespace server_access
