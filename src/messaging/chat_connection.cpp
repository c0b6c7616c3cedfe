#include "messaging/chat_connection.h"

#include <QJsonObject>
#include <QList>
#include <QUrl>
#include <QUrlQuery>

#include "platform/app_config.h"
#include "platform/diagnostics.h"
#include "platform/member_session.h"
#include "platform/socketio/socket_io_client.h"

namespace messaging {
namespace {
// Every thread's connection, newest last. A thread opened over another (from a notification) takes
// over; once it closes, the thread beneath emits on its own connection again.
QList<QPointer<SocketIoClient>> &shared()
{
    static QList<QPointer<SocketIoClient>> connections;
    return connections;
}
}  // namespace

SocketIoClient *openChatConnection(QObject *owner, const QString &memberId, const QString &conversationId)
{
    SocketIoOptions options;
    options.autoConnect = true;
    QUrl url(app_config::chatServerUrl());
    if (!conversationId.isEmpty()) {
        QUrlQuery query(url);
        query.addQueryItem(QStringLiteral("conversation"), conversationId);
        url.setQuery(query);
    }
    auto *connection = new SocketIoClient(url, options, owner);
    // Announced on every connection, not once per object: after a reconnection (server restart,
    // dropped network) the server no longer knows this socket's member and would deliver nothing.
    // The announcement goes ahead of what waited in the send buffer, or the member's own message sent
    // while the connection was down would be relayed before the server knew them, and never reach them.
    connection->setAnnouncement(QStringLiteral("set-userid"), QJsonArray{memberId});
    // It is the member's: once their session ends it hears nothing more, even before its page has gone.
    QObject::connect(MemberSession::instance(), &MemberSession::ended, connection,
                     [connection] { closeChatConnection(connection); });
    connection->connect();
    return connection;
}

void closeChatConnection(SocketIoClient *connection)
{
    if (!connection)
        return;
    shared().removeAll(QPointer<SocketIoClient>(connection));
    connection->offAll();
    connection->close();
}

SocketIoClient *SharedChatConnection::current()
{
    auto &list = shared();
    list.removeAll(QPointer<SocketIoClient>());
    return list.isEmpty() ? nullptr : list.constLast().data();
}

void SharedChatConnection::replace(SocketIoClient *connection)
{
    shared().append(QPointer<SocketIoClient>(connection));
}

bool SharedChatConnection::emitEventSend(const QJsonArray &receivers, const QJsonValue &data)
{
    SocketIoClient *connection = current();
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
