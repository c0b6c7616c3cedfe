#include "messaging/composer_state.h"

#include "messaging/chat_connection.h"
#include "messaging/inquiry_rules.h"
#include "messaging/messaging_texts.h"
#include "messaging/record_adapters.h"
#include "messaging/thread_link.h"
#include "platform/server_access.h"

namespace messaging {

ComposerState::ComposerState(ThreadLink &thread, QObject *parent) : QObject(parent), m_thread(thread) {}

void ComposerState::setMessageText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_hasText = !text.isEmpty();
    emit messageTextChanged();
}

void ComposerState::send()
{
    if (!m_hasText)
        return;
    const QString text = m_text;
    setMessageText(QString());
    sendMessage(text);
}

void ComposerState::sendMessage(const QString &text)
{
    server_access::postForm(QStringLiteral("/conversations/message/send"),
                            {{QStringLiteral("cid"), m_thread.conversationId()}, {QStringLiteral("message"), text}},
                            this, [this, text](const ServerReply &reply) {
                                if (!reply.ok()) {
                                    keepUnsent(text);
                                    emit sent(false);
                                    return;
                                }
                                const QJsonValue message = answerObject(reply.body).value(QLatin1String("message"));
                                if (const auto receivers = m_thread.receivers())
                                    SharedChatConnection::emitEventSend(*receivers, message);
                                else
                                    m_thread.reloadQuietly();  // no receivers known yet: show it by reloading
                                emit sent(true);
                            });
}

void ComposerState::sendInquiryRequest()
{
    sendMessage(inquiryButtonHtml(m_thread.conversationId()));
}

void ComposerState::keepUnsent(const QString &text)
{
    // The member's words are never dropped: back into an empty input, or kept for a resend.
    if (m_text.isEmpty()) {
        setMessageText(text);
    } else {
        m_unsent.append(text);
        emit unsentChanged();
    }
    m_thread.showToast(texts::notSent);
}

void ComposerState::resend(int index)
{
    if (index < 0 || index >= m_unsent.size())
        return;
    const QString text = m_unsent.takeAt(index);
    emit unsentChanged();
    sendMessage(text);
}

void ComposerState::dismissUnsent(int index)
{
    if (index < 0 || index >= m_unsent.size())
        return;
    m_unsent.removeAt(index);
    emit unsentChanged();
}

void ComposerState::pickEmoji(const QString &emoji)
{
    m_emoji.picked(emoji);
    setMessageText(m_text + emoji);
}

void ComposerState::setEmojiPanel(bool shown)
{
    if (shown == m_emojiPanel)
        return;
    m_emojiPanel = shown;
    if (shown)
        m_emoji.reset();
    emit emojiPanelShownChanged();
}

void ComposerState::toggleEmojiKeyboardContainer()
{
    if (m_emojiPanel) {
        emit showKeyboard();
        setEmojiPanel(false);
    } else {
        emit hideKeyboard();
        setEmojiPanel(true);
    }
}

void ComposerState::hideEmojiContainer()
{
    setEmojiPanel(false);
}

}  // namespace messaging
