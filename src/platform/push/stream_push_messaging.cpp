#include "platform/push/stream_push_messaging.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <array>

#include "platform/app_config.h"
#include "platform/my_prefs.h"
#include "platform/socketio/socket_io_client.h"

namespace push {
namespace {
// 32 bytes from the system's secure source: a token nobody can guess, so nobody can subscribe to
// another device's messages.
QString newToken()
{
    std::array<quint32, 8> words;
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray bytes(reinterpret_cast<const char *>(words.data()), int(sizeof(words)));
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QUrl streamUrl()
{
    QUrl url(app_config::chatServerUrl());
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/push"));
    return url;
}
}  // namespace

StreamPushMessaging::~StreamPushMessaging()
{
    closeStream();
}

void StreamPushMessaging::later(std::function<void()> step)
{
    QTimer::singleShot(0, this, std::move(step));
}

void StreamPushMessaging::initializeApp(Done done)
{
    const QUrl url(app_config::chatServerUrl());
    m_initialized = url.isValid() && !url.host().isEmpty();
    const QString error = m_initialized ? QString() : QStringLiteral("the push service has no valid address");
    later([done = std::move(done), error] { done(error); });
}

void StreamPushMessaging::getToken(TokenDone done)
{
    if (!m_initialized) {
        later([done = std::move(done)] { done(QString(), QStringLiteral("the push service is not initialised")); });
        return;
    }
    if (m_token.isEmpty()) {
        // The registration outlives a run, as a platform push service's does: the server may hold it from
        // the last one, and the chat tab may register it again before this set-up stores it.
        if (!m_deleted)
            m_token = MyPrefs::getPushToken();
        if (m_token.isEmpty())
            m_token = newToken();
        openStream();
    }
    later([done = std::move(done), token = m_token] { done(token, QString()); });
}

void StreamPushMessaging::deleteToken(Done done)
{
    closeStream();
    m_token.clear();
    m_deleted = true;
    later([done = std::move(done)] { done(QString()); });
}

void StreamPushMessaging::setForegroundNotificationPresentationOptions(bool, bool, bool, Done done)
{
    // Nothing on this desktop shows a foreground message by itself; the app shows its own notifications.
    later([done = std::move(done)] { done(QString()); });
}

void StreamPushMessaging::openStream()
{
    closeStream();
    // Whatever ends the stream at the other end (a server restart, a dropped network, the server sending
    // it away), the device keeps trying with the chat connection's backoff: a platform push service never
    // stops delivering because its server once hung up. Each outage is one diagnostics line.
    SocketIoOptions options;
    options.comeBackAfterServerEnd = true;
    m_stream = new SocketIoClient(streamUrl(), options, this);
    // Sent on every connection: after a reconnection the server must learn the token again.
    m_stream->setAnnouncement(QStringLiteral("push-register"), QJsonArray{m_token});
    m_stream->on(QStringLiteral("push-message"), [this](const QJsonArray &args) {
        if (!args.isEmpty() && args.first().isObject())
            deliver(remoteMessageFromJson(args.first().toObject()));
    });
    m_stream->connect();
}

void StreamPushMessaging::closeStream()
{
    if (!m_stream)
        return;
    m_stream->offAll();
    m_stream->close();
    m_stream->deleteLater();
    m_stream = nullptr;
}

}  // namespace push
