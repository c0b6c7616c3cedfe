#pragma once
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "messaging/connection_watch.h"
#include "messaging/conversation_list_model.h"

#include "platform/socketio/socket_io_client.h"

namespace messaging {

class ChatListController;

// The chat tab: the member's conversations as the Recent strip and the Messages rows, the search
// keyword, and the list connection that reloads the list on live events.
class ChatScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString keyword READ keyword WRITE setKeyword NOTIFY keywordChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY userIdChanged)
    Q_PROPERTY(messaging::ConversationListModel *rows READ rows CONSTANT)
    Q_PROPERTY(messaging::ConversationListModel *recent READ recent CONSTANT)
    Q_PROPERTY(bool started READ started NOTIFY startedChanged)
    // While the list connection is away the list cannot follow live events; the view says so.
    Q_PROPERTY(bool connectionAway READ connectionAway NOTIFY connectionAwayChanged)
public:
    explicit ChatScreenState(QObject *parent = nullptr);
    ~ChatScreenState() override;

    bool loading() const;
    QString keyword() const { return m_keyword; }
    void setKeyword(const QString &keyword);
    QString userId() const { return m_userId; }
    ConversationListModel *rows() { return &m_rows; }
    ConversationListModel *recent() { return &m_recent; }
    bool started() const { return m_started; }
    SocketIoClient *connection() const { return m_connection; }
    bool connectionAway() const { return m_watch.away(); }

    // After the first frame: register the push token, open the list connection, load the list.
    Q_INVOKABLE void start();
    Q_INVOKABLE void reload();
    // Open the thread of a Messages row (the list reloads when it closes with true) or of a Recent item.
    Q_INVOKABLE void openRow(int row);
    Q_INVOKABLE void openRecent(int row);
    // What a thread hands back when it closes.
    void threadClosed(const QVariant &result);

signals:
    void loadingChanged();
    void keywordChanged();
    void userIdChanged();
    void startedChanged();
    void connectionAwayChanged();
    // The list connection saw "chat-message" or "new-chat", or came back after being away ("reconnect"),
    // after the reload started.
    void liveEvent(const QString &event);

private:
    void socketConnect();
    void refresh();

    ChatListController *m_controller;
    ConversationListModel m_rows{true};
    ConversationListModel m_recent{false};
    QString m_keyword;
    QString m_userId;
    bool m_started = false;
    QPointer<SocketIoClient> m_connection;
    ConnectionWatch m_watch;
};

}  // namespace messaging
