#include "messaging/send_message_state.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>

#include "messaging/chat_connection.h"
#include "messaging/conversation_list_model.h"
#include "messaging/delete_controller.h"
#include "messaging/messaging_texts.h"
#include "messaging/record_adapters.h"
#include "model/user_type.h"
#include "platform/diagnostics.h"
#include "platform/my_prefs.h"
#include "platform/server_access.h"
#include "platform/socketio/socket_io_client.h"
#include "ui/navigator.h"

namespace messaging {
namespace {
QList<QPointer<SendMessageState>> &openThreads()
{
    static QList<QPointer<SendMessageState>> threads;
    return threads;
}
}  // namespace

SendMessageState *SendMessageState::openThreadOf(const QString &conversationId)
{
    auto &threads = openThreads();
    threads.removeAll(QPointer<SendMessageState>());
    for (auto it = threads.crbegin(); it != threads.crend(); ++it)
        if ((*it)->conversationId() == conversationId)
            return it->data();
    return nullptr;
}

SendMessageState::SendMessageState(QObject *parent)
        : QObject(parent),
          m_userId(MyPrefs::getid()),
          m_userType(MyPrefs::getUserType())
{
    openThreads().append(this);
    connect(&m_load, &LoadState::changed, this, &SendMessageState::loadingChanged);
    DeleteController::obtain();
    connect(&m_watch, &ConnectionWatch::awayChanged, this, &SendMessageState::connectionAwayChanged);
    // Messages sent while the connection was away were relayed to nobody: the thread fetches the
    // conversation once when it is back, quietly, keeping the reader's place and the typed text.
    connect(&m_watch, &ConnectionWatch::cameBack, this,
            [this] { m_load.reloadAfterRunning([this] { load(LoadMode::Quiet, true); }); });
}

SendMessageState::~SendMessageState()
{
    openThreads().removeAll(QPointer<SendMessageState>(this));
    // The thread's connection closes with it, its listeners with it; the next thread opens its own.
    closeChatConnection(m_connection);
}

void SendMessageState::setConversationId(const QString &id)
{
    m_conversationId = id;
    m_messages.setContext(m_conversationId, m_userId, m_userType);
    // The connection names the conversation it follows (the server sends no push for it meanwhile), so
    // it opens once the page knows which one: as the page is made, before it starts.
    if (!m_connection)
        socketConnect();
    // What the member typed here before (and what may not have gone out) is offered again.
    m_composer.restoreDraft();
    emit inputsChanged();
}

QString SendMessageState::pictureSource() const
{
    return m_picture.isEmpty() ? ConversationListModel::placeholder : m_picture;
}

bool SendMessageState::isProvider() const
{
    return model::userTypeFromText(m_userType.toStdString()) == model::UserType::SERVICES_PROVIDER;
}

void SendMessageState::socketConnect()
{
    m_connection = openChatConnection(this, m_userId, m_conversationId);
    SharedChatConnection::replace(m_connection);
    m_watch.watch(m_connection);
    diag(QStringLiteral("connected Val :") +
         (m_connection->isConnected() ? QStringLiteral("true") : QStringLiteral("false")));
    // Anyone can have the chat server relay a "chat-message" naming this conversation, with any sender
    // in it: an event shows nothing itself. It only makes the thread ask the REST server, whose answer
    // is what the member reads (one reload after the running one, however many events come meanwhile).
    m_connection->on(QStringLiteral("chat-message"), [this](const QJsonArray &) { reloadQuietly(); });
}

void SendMessageState::showSent(const QJsonObject &message)
{
    // The REST server's own answer to this member's post to this conversation: shown at once.
    if (!m_hasModel)
        return;
    if (const auto sent = threadMessageFromEvent(message))
        m_messages.prepend(*sent);
}

void SendMessageState::start()
{
    if (!m_connection)
        socketConnect();
    m_userId = MyPrefs::getid();
    m_userType = MyPrefs::getUserType();
    m_messages.setContext(m_conversationId, m_userId, m_userType);
    emit headerChanged();
    getMessageDetail(true);
}

void SendMessageState::getMessageDetail(bool showSpinner)
{
    load(showSpinner ? LoadMode::Spinner : LoadMode::Quiet, false);
}

void SendMessageState::load(LoadMode mode, bool catchUp)
{
    fetchRecord<message_detail_model::MessageDetailModel>(
        QStringLiteral("/conversations/") + server_access::encode(m_conversationId), &m_load,
        &message_detail_model::messageDetailModelFromJson,
        [this, catchUp](message_detail_model::MessageDetailModel model) {
            m_membersId = messaging::receivers(model);
            m_messages.setMessages(threadMessages(model));
            const bool first = !m_hasModel;
            m_hasModel = true;
            if (catchUp && !first)
                emit caughtUp();
            else
                emit loaded();
        },
        [](const LoadError &error) {
            // The network layer has already written the other failures.
            if (error.kind == LoadError::Decode)
                diag(QStringLiteral("conversation answer did not decode: ") + error.message);
        },
        mode);
}

std::optional<QJsonArray> SendMessageState::receivers() const
{
    if (!m_hasModel)
        return std::nullopt;
    return m_membersId;
}

bool SendMessageState::tapBubble(int row)
{
    const ThreadMessage *m = m_messages.at(row);
    if (!m)
        return false;
    if (m->createdInvoiceId) {
        ui::Navigator::instance()->push(ui::routes::MyNewInvoiceDetails222,
                                        {{QStringLiteral("invoiceId"), *m->createdInvoiceId}});
        return false;
    }
    return true;
}

void SendMessageState::copyMessage(const QString &body)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(body);
    diag(QStringLiteral("COPY___") + body);
    showToast(texts::copied());
}

void SendMessageState::showToast(const QString &text)
{
    m_lastToast = text;
    emit toast(text);
}

void SendMessageState::deleteMessage(const QVariant &messageId, const QString &deleteType)
{
    bool isNumber = false;
    const qint64 id = messageId.toLongLong(&isNumber);
    if (!messageId.isValid() || !isNumber)
        return;
    DeleteController::obtain()->getDataCalling(id, deleteType, this, [this] { getMessageDetail(true); });
}

void SendMessageState::createInvoice(int row)
{
    const ThreadMessage *m = m_messages.at(row);
    if (!m || !m->inquiryDataId)
        return;
    ui::Navigator::instance()->push(ui::routes::AddInvoicesScreen, {{QStringLiteral("inquiryId"), *m->inquiryDataId}});
}

void SendMessageState::close()
{
    ui::Navigator::instance()->pop(true);
}

}  // namespace messaging
