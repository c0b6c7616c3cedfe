#include "messaging/chat_connection.h"

#include <QJsonObject>
#include <QUrl>

#include "platform/app_config.h"
#include "platform/diagnostics.h"
#include "platform/socketio/socket_io_client.h"

namespace messaging {
namespace {
QPointer<SocketIoClient> &shared()
{
    static QPointer<SocketIoClient> connection;
    return connection;
}
}  // namespace

SocketIoClient *openChatConnection(QObject *owner, const QString &memberId)
{
    SocketIoOptions options;
    options.autoConnect = true;
    auto *connection = new SocketIoClient(QUrl(app_config::chatServerUrl()), options, owner);
    connection->connect();
    // Once per connection object, queued by the client until the connection is up.
    connection->emitEvent(QStringLiteral("set-userid"), QJsonValue(memberId));
    return connection;
}

void closeChatConnection(SocketIoClient *connection)
{
    if (!connection)
        return;
    connection->offAll();
    connection->close();
}

SocketIoClient *SharedChatConnection::current() { return shared().data(); }

void SharedChatConnection::replace(SocketIoClient *connection) { shared() = connection; }

bool SharedChatConnection::emitEventSend(const QJsonArray &receivers, const QJsonValue &data)
{
    SocketIoClient *connection = shared().data();
    if (!connection) {
        diag(QStringLiteral("event-send skipped: no chat connection"));
        return false;
    }
    const QJsonObject event{{QStringLiteral("receivers"), receivers},
                            {QStringLiteral("name"), QStringLiteral("chat-message")},
                            {QStringLiteral("data"), data}};
    connection->emitEvent(QStringLiteral("event-send"), QJsonValue(event));
    return true;
}

}  // namespace messaging
