/*
 * Plays a second chat member against the demo server, over REST and over a live connection. The
 * constructor signs in and starts connecting, ready() waits until the server knows whose
 * connection it is, and send() then posts a message and announces it live. Messages from others
 * gather in received() as the event loop runs.
 */
#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include "demo_server.h"
#include "platform/socketio/socket_io_client.h"
#include "wait.h"

namespace test_support {

// Another member on their own device: signed in at the REST server, with a chat connection of their own.
class OtherMember {
public:
    OtherMember(DemoServer &server, const QString &email, const QString &id)
            : m_server(server),
              m_id(id),
              m_token(server.signIn(email)),
              m_connection(QUrl(server.root()))
    {
        // Both handlers are in place before connect() is called, so the first event cannot be
        // missed.
        m_connection.on(QStringLiteral("connect"), [this](const QJsonArray &) {
            m_connection.emitEvent(QStringLiteral("set-userid"), QJsonValue(m_id));
        });
        m_connection.on(QStringLiteral("chat-message"),
                        [this](const QJsonArray &args) { m_received.append(args.first()); });
        m_connection.connect();
    }

    bool ready()
    {
        // An open connection is not enough: the server must also have recorded this member's
        // set-userid. An empty token fails at once, without waiting.
        return !m_token.isEmpty() && waitUntil([&] {
            if (!m_connection.isConnected())
                return false;
            for (const QJsonObject &r : m_server.chatRecords())
                if (r.value("type") == "set-userid" && r.value("userId") == m_id)
                    return true;
            return false;
        });
    }

    // What their app does on a send: the REST post, then the live event to the conversation's members.
    QJsonObject send(const QString &conversationId, const QString &html)
    {
        const QJsonObject answer =
            m_server.postAs(m_token, "/conversations/message/send", {{"cid", conversationId}, {"message", html}});
        // The receivers and the message come from the REST answer, so the post has to be finished
        // first.
        m_connection.emitEvent("event-send", QJsonValue(QJsonObject{{"receivers", answer.value("members_id")},
                                                                    {"name", "chat-message"},
                                                                    {"data", answer.value("message")}}));
        return answer.value("message").toObject();
    }

    QJsonObject post(const QString &path, const QList<QPair<QString, QString>> &form)
    {
        return m_server.postAs(m_token, path, form);
    }

    const QJsonArray &received() const { return m_received; }

private:
    // Held by reference, so the server must outlive this member.
    DemoServer &m_server;
    QString m_id, m_token;
    SocketIoClient m_connection;
    QJsonArray m_received;
};

}  // namespace test_support
