#include "messaging/send_message_state.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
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
QJsonObject jsonObject(const QByteArray &body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    return doc.isObject() ? doc.object() : QJsonObject();
}
}  // namespace

SendMessageState::SendMessageState(QObject *parent)
    : QObject(parent), m_userId(MyPrefs::getid()), m_userType(MyPrefs::getUserType())
{
    connect(&m_load, &LoadState::changed, this, &SendMessageState::loadingChanged);
    DeleteController::obtain();
    socketConnect();
}

SendMessageState::~SendMessageState()
{
    // The thread's connection closes with it, its listeners with it; the next thread opens its own.
    closeChatConnection(m_connection);
}

void SendMessageState::setConversationId(const QString &id)
{
    m_conversationId = id;
    m_messages.setContext(m_conversationId, m_userId, m_userType);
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
    m_connection = openChatConnection(this, m_userId);
    SharedChatConnection::replace(m_connection);
    diag(QStringLiteral("connected Val :") + (m_connection->isConnected() ? QStringLiteral("true") : QStringLiteral("false")));
    // A: an event of this conversation shows at the head at once; B: the reload then replaces it.
    m_connection->on(QStringLiteral("chat-message"), [this](const QJsonArray &args) {
        const QJsonObject payload = args.isEmpty() ? QJsonObject() : args.first().toObject();
        const auto conversation = eventText(payload.value(QLatin1String("conversation_id")));
        if (!m_hasModel || !conversation || *conversation != m_conversationId)
            return;
        if (const auto message = threadMessageFromEvent(payload))
            m_messages.prepend(*message);
    });
    m_connection->on(QStringLiteral("chat-message"), [this](const QJsonArray &) { getMessageDetail(false); });
}

void SendMessageState::start()
{
    m_userId = MyPrefs::getid();
    m_userType = MyPrefs::getUserType();
    m_messages.setContext(m_conversationId, m_userId, m_userType);
    emit headerChanged();
    getMessageDetail(true);
}

void SendMessageState::getMessageDetail(bool showSpinner)
{
    fetchRecord<message_detail_model::MessageDetailModel>(
        QStringLiteral("/conversations/") + server_access::encode(m_conversationId), &m_load,
        &message_detail_model::messageDetailModelFromJson,
        [this](message_detail_model::MessageDetailModel model) {
            m_membersId = messaging::receivers(model);
            m_messages.setMessages(threadMessages(model));
            m_hasModel = true;
            emit loaded();
        },
        [](const LoadError &error) {
            // The network layer has already written the other failures.
            if (error.kind == LoadError::Decode)
                diag(QStringLiteral("conversation answer did not decode: ") + error.message);
        },
        showSpinner ? LoadMode::Spinner : LoadMode::Quiet);
}

void SendMessageState::setInputText(const QString &text)
{
    if (text == m_input)
        return;
    m_input = text;
    m_hasText = !text.isEmpty();
    emit inputChanged();
}

void SendMessageState::sendTextMessage()
{
    if (!m_hasText)
        return;
    const QString text = m_input;
    setInputText(QString());
    sendMessage(text);
}

void SendMessageState::sendMessage(const QString &text)
{
    server_access::postForm(QStringLiteral("/conversations/message/send"),
                            {{QStringLiteral("cid"), m_conversationId}, {QStringLiteral("message"), text}}, this,
                            [this, text](const ServerReply &reply) {
                                if (!reply.ok()) {
                                    keepUnsent(text);
                                    emit sent(false);
                                    return;
                                }
                                const QJsonValue message = jsonObject(reply.body).value(QLatin1String("message"));
                                if (m_hasModel)
                                    SharedChatConnection::emitEventSend(m_membersId, message);
                                else
                                    getMessageDetail(false);  // no receivers known yet: show it by reloading
                                emit sent(true);
                            });
}

void SendMessageState::keepUnsent(const QString &text)
{
    // The member's words are never dropped: back into an empty input, or kept for a resend.
    if (m_input.isEmpty()) {
        setInputText(text);
    } else {
        m_unsent.append(text);
        emit unsentChanged();
    }
    showToast(texts::notSent);
}

void SendMessageState::resend(int index)
{
    if (index < 0 || index >= m_unsent.size())
        return;
    const QString text = m_unsent.takeAt(index);
    emit unsentChanged();
    sendMessage(text);
}

void SendMessageState::dismissUnsent(int index)
{
    if (index < 0 || index >= m_unsent.size())
        return;
    m_unsent.removeAt(index);
    emit unsentChanged();
}

void SendMessageState::pickEmoji(const QString &emoji)
{
    m_emoji.picked(emoji);
    setInputText(m_input + emoji);
}

void SendMessageState::setEmojiPanel(bool shown)
{
    if (shown == m_emojiPanel)
        return;
    m_emojiPanel = shown;
    if (shown)
        m_emoji.reset();
    emit emojiPanelShownChanged();
}

void SendMessageState::toggleEmojiKeyboardContainer()
{
    if (m_emojiPanel) {
        emit showKeyboard();
        setEmojiPanel(false);
    } else {
        emit hideKeyboard();
        setEmojiPanel(true);
    }
}

void SendMessageState::hideEmojiContainer() { setEmojiPanel(false); }

bool SendMessageState::tapBubble(int row)
{
    const ThreadMessage *m = m_messages.at(row);
    if (!m)
        return false;
    if (m->createdInvoiceId) {
        auto *navigator = ui::Navigator::instance();
        const QString screen = navigator->urlFor(QStringLiteral("MyNewInvoiceDetails222")).isEmpty()
            ? QStringLiteral("InvoicePlaceholder") : QStringLiteral("MyNewInvoiceDetails222");
        navigator->push(screen, {{QStringLiteral("invoiceId"), *m->createdInvoiceId}});
        return false;
    }
    return true;
}

void SendMessageState::copyMessage(int row)
{
    const ThreadMessage *m = m_messages.at(row);
    if (!m)
        return;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(m->body);
    diag(QStringLiteral("COPY___") + m->body);
    showToast(texts::copied);
}

void SendMessageState::showToast(const QString &text)
{
    m_lastToast = text;
    emit toast(text);
}

void SendMessageState::deleteMessage(int row, const QString &deleteType)
{
    const ThreadMessage *m = m_messages.at(row);
    if (!m || !m->id)
        return;
    DeleteController::obtain()->getDataCalling(*m->id, deleteType, this, [this] { getMessageDetail(true); });
}

void SendMessageState::sendInquiryRequest() { sendMessage(inquiryButtonHtml(m_conversationId)); }

bool SendMessageState::submitInquiry()
{
    const BasicInformationErrors errors =
        checkBasicInformation(m_inquiryName, m_inquiryEmail, m_inquiryPhone, m_inquiryAddress);
    m_errors[0] = errors.name;
    m_errors[1] = errors.email;
    m_errors[2] = errors.phone;
    m_errors[3] = errors.address;
    emit inquiryErrorsChanged();
    if (!errors.ok())
        return false;
    inquiryPost(m_inquiryName, m_inquiryEmail, m_inquiryPhone, m_inquiryAddress);
    return true;
}

void SendMessageState::inquiryPost(const QString &name, const QString &email, const QString &phone,
                                   const QString &address)
{
    const FormFields fields{{QStringLiteral("conv_id"), m_conversationId},
                            {QStringLiteral("name"), name},
                            {QStringLiteral("email"), email},
                            {QStringLiteral("phone"), phone},
                            {QStringLiteral("address"), address}};
    server_access::postForm(QStringLiteral("/invoice/invoice-inquiry-data"), fields, this,
                            [this](const ServerReply &reply) {
                                if (!reply.ok()) {
                                    // What the member typed stays for the next opening of the dialog.
                                    showToast(texts::inquiryNotSent);
                                    emit inquiryPosted(false);
                                    return;
                                }
                                m_inquiryName.clear();
                                m_inquiryEmail.clear();
                                m_inquiryPhone.clear();
                                m_inquiryAddress.clear();
                                emit inquiryChanged();
                                getMessageDetail(false);
                                const QJsonObject answer = jsonObject(reply.body);
                                SharedChatConnection::emitEventSend(
                                    answer.value(QLatin1String("receivers_id")).toArray(),
                                    answer.value(QLatin1String("message")));
                                emit inquiryPosted(true);
                            });
}

void SendMessageState::createInvoice(int row)
{
    const ThreadMessage *m = m_messages.at(row);
    if (!m || !m->inquiryDataId)
        return;
    auto *navigator = ui::Navigator::instance();
    const QString screen = navigator->urlFor(QStringLiteral("AddInvoicesScreen")).isEmpty()
        ? QStringLiteral("InvoicePlaceholder") : QStringLiteral("AddInvoicesScreen");
    navigator->push(screen, {{QStringLiteral("inquiryId"), *m->inquiryDataId}});
}

void SendMessageState::close() { ui::Navigator::instance()->pop(true); }

}  // namespace messaging
