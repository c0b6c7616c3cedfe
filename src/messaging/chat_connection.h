#pragma once
#include <QJsonArray>
#include <QJsonValue>
#include <QPointer>
#include <QString>

#include "platform/socketio/socket_io_client.h"
class QObject;

namespace messaging {

// Opens a connection to the chat server (WebSocket only, default reconnection) owned by `owner`,
// announces the member with "set-userid" (queued until the connection is up) and returns it. The owner
// closes it when it goes away, so connections do not pile up as screens come and go; the end of the
// member's session closes it too. A thread names its
// conversation: while the connection lasts the server sends the member no push for that conversation,
// whose messages the thread shows live.
SocketIoClient *openChatConnection(QObject *owner, const QString &memberId, const QString &conversationId = {});

// Closes a connection for good and drops its listeners; it is no longer the shared one. Safe on a null
// pointer.
void closeChatConnection(SocketIoClient *connection);

// The connection the open thread emits on. Each thread that opens replaces it; when that thread closes,
// the connection of the thread beneath it (if any) is the shared one again.
class SharedChatConnection {
public:
    static SocketIoClient *current();
    static void replace(SocketIoClient *connection);
    // "event-send" asking the chat server to deliver `data` as "chat-message" to `receivers`.
    static bool emitEventSend(const QJsonArray &receivers, const QJsonValue &data);
};

}  // namespace messaging
