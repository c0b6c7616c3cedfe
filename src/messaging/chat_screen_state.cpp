/*
 * Feeds one conversation list into two models, the strip and the searchable rows, and keeps it
 * current from a chat socket. The list controller is obtained, not owned; its changed signal
 * drives refresh(), which hands the same rows to both models. start() takes effect once: it
 * registers the push token, opens the socket and asks for the list. Later socket events, a
 * reconnect or a thread closing with true make the controller load again, and the result arrives
 * through changed.
 */
#include "messaging/chat_screen_state.h"

#include "messaging/chat_connection.h"
#include "messaging/chat_list_controller.h"
#include "messaging/push_registration.h"
#include "platform/diagnostics.h"
#include "platform/my_prefs.h"
#include "platform/socketio/socket_io_client.h"
#include "ui/navigator.h"

namespace messaging {

ChatScreenState::ChatScreenState(QObject *parent)
        : QObject(parent),
          m_controller(ChatListController::obtain()),
          m_userId(MyPrefs::getid())
{
    // The models are filled before loadingChanged goes out, so a view reacting to it finds the new
    // rows.
    connect(m_controller, &ListControllerBase::changed, this, [this] {
        refresh();
        emit loadingChanged();
    });
    // The controller may already hold a list, which is then shown before start() asks for a new
    // one.
    refresh();
    diag(QStringLiteral("UserID_____") + m_userId);
    connect(&m_watch, &ConnectionWatch::awayChanged, this, &ChatScreenState::connectionAwayChanged);
    // Conversations that changed while the connection was away sent events nobody heard: the list
    // catches up once, quietly, when it is back.
    connect(&m_watch, &ConnectionWatch::cameBack, this, [this] {
        m_controller->reloadQuietly();
        emit liveEvent(QStringLiteral("reconnect"));
    });
}

ChatScreenState::~ChatScreenState()
{
    // The tab's connection goes with the tab; a later tab opens its own.
    closeChatConnection(m_connection);
}

bool ChatScreenState::loading() const
{
    return m_controller->loading();
}

void ChatScreenState::setKeyword(const QString &keyword)
{
    // Compared as typed, while the model compares in lower case: going from "Ann" to "ann" emits
    // keywordChanged but leaves the rows alone.
    if (keyword == m_keyword)
        return;
    m_keyword = keyword;
    m_rows.setKeyword(keyword);
    emit keywordChanged();
}

void ChatScreenState::start()
{
    if (m_started)
        return;
    m_started = true;
    emit startedChanged();
    setPushToken(this);
    socketConnect();
    m_controller->getDataCalling();
}

void ChatScreenState::reload()
{
    m_controller->getDataCalling();
}

void ChatScreenState::refresh()
{
    // During a load the models keep the rows they have.
    if (m_controller->loading())
        return;
    const auto &record = m_controller->record();
    // Without a record this is a null pointer, which setRows takes as an empty list.
    const ConversationRows rows = record ? record->rows : ConversationRows();
    m_recent.setRows(rows);
    m_rows.setRows(rows);
}

void ChatScreenState::socketConnect()
{
    // Read again, as the stored id may have changed since construction.
    m_userId = MyPrefs::getid();
    emit userIdChanged();
    m_connection = openChatConnection(this, m_userId);
    m_watch.watch(m_connection);
    diag(QStringLiteral("TestUSERID___") + m_userId);
    m_connection->on(QStringLiteral("connect"), [](const QJsonArray &args) {
        diag(QStringLiteral(" Message__") +
             (args.isEmpty() ? QStringLiteral("null") : args.first().toVariant().toString()));
        diag(QStringLiteral(" Connect"));
    });
    diag(QStringLiteral("connected Val :") +
         (m_connection->isConnected() ? QStringLiteral("true") : QStringLiteral("false")));
    // The listeners belong to the connection, which this state owns and closes: they never outlive it.
    m_connection->on(QStringLiteral("chat-message"), [this](const QJsonArray &) {
        m_controller->reloadQuietly();
        diag(QStringLiteral("chat list: chat-message"));
        emit liveEvent(QStringLiteral("chat-message"));
    });
    m_connection->on(QStringLiteral("new-chat"), [this](const QJsonArray &args) {
        diag(QStringLiteral("NEW__") + (args.isEmpty() ? QString() : args.first().toVariant().toString()));
        m_controller->reloadQuietly();
        emit liveEvent(QStringLiteral("new-chat"));
    });
}

void ChatScreenState::openRow(int row)
{
    const QVariantMap args = m_rows.threadArgs(row);
    if (args.isEmpty())
        return;
    // The thread can close after this state is destroyed; the guarded pointer is then null and the
    // result is dropped.
    QPointer<ChatScreenState> self(this);
    ui::Navigator::instance()->push(ui::routes::SendMessage, args, [self](const QVariant &result) {
        if (self)
            self->threadClosed(result);
    });
}

void ChatScreenState::openRecent(int row)
{
    const QVariantMap args = m_recent.threadArgs(row);
    if (!args.isEmpty())
        ui::Navigator::instance()->push(ui::routes::SendMessage, args);
}

void ChatScreenState::threadClosed(const QVariant &result)
{
    diag(QStringLiteral("Result__") + result.toString());
    // The type is tested too, because a string "true" would also convert to true.
    if (result.typeId() == QMetaType::Bool && result.toBool())
        m_controller->getDataCalling();
}

}  // namespace messaging
