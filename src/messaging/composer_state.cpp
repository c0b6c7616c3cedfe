#include "messaging/composer_state.h"

#include "messaging/chat_connection.h"
#include "messaging/inquiry_rules.h"
#include "messaging/messaging_texts.h"
#include "messaging/record_adapters.h"
#include "messaging/thread_link.h"
#include "platform/diagnostics.h"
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
    post(text, false);
}

void ComposerState::sendInquiryRequest()
{
    post(inquiryButtonHtml(m_thread.conversationId()), true);
}

void ComposerState::post(const QString &text, bool inquiry)
{
    server_access::postForm(QStringLiteral("/conversations/message/send"),
                            {{QStringLiteral("cid"), m_thread.conversationId()}, {QStringLiteral("message"), text}},
                            this, [this, text, inquiry](const ServerReply &reply) {
                                const auto answer = reply.ok() ? postAnswer(reply.body) : std::nullopt;
                                if (!answer) {
                                    if (reply.ok())
                                        diag(QStringLiteral("send answer did not decode"));
                                    failed(text, inquiry);
                                    return;
                                }
                                const QJsonValue message = answer->value(QLatin1String("message"));
                                if (const auto receivers = m_thread.receivers())
                                    SharedChatConnection::emitEventSend(*receivers, message);
                                else
                                    m_thread.reloadQuietly();  // no receivers known yet: show it by reloading
                                emit sent(true);
                            });
}

void ComposerState::failed(const QString &text, bool inquiry)
{
    // The member's words are never dropped: back into an empty input, or kept for a resend. An inquiry
    // request is kept for a resend only: its markup is no text of the member's.
    if (!inquiry && m_text.isEmpty()) {
        setMessageText(text);
    } else {
        m_unsent.append({text, inquiry});
        emit unsentChanged();
    }
    m_thread.showToast(texts::notSent);
    emit sent(false);
}

QStringList ComposerState::unsent() const
{
    QStringList shown;
    for (const Unsent &u : m_unsent)
        shown << (u.inquiry ? plainText(u.text) : u.text);
    return shown;
}

void ComposerState::resend(int index)
{
    if (index < 0 || index >= m_unsent.size())
        return;
    const Unsent u = m_unsent.takeAt(index);
    emit unsentChanged();
    post(u.text, u.inquiry);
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
