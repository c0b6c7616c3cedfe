/*
 * Sends the member's texts and keeps each one at hand until its post is answered. reserve() gives
 * a text a serial and files it in m_inFlight, dispatch() posts it, and the reply takes it out
 * again by that serial. A failure goes through failed(), back into the input or into m_unsent,
 * from where resend() starts the round anew. saveDraft() writes the input, the unsent and the
 * in-flight texts together, but only after restoreDraft() has run.
 */
#include "messaging/composer_state.h"

#include "messaging/chat_connection.h"
#include "messaging/inquiry_rules.h"
#include "messaging/messaging_texts.h"
#include "messaging/record_adapters.h"
#include "messaging/thread_link.h"
#include "platform/diagnostics.h"
#include "platform/drafts.h"
#include "platform/server_access.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <utility>

namespace messaging {
namespace {
// Reading and writing share this key; changing it would leave drafts already stored under the old
// one unread.
const QString draftKind = QStringLiteral("conversation");
}  // namespace

ComposerState::ComposerState(ThreadLink &thread, QObject *parent) : QObject(parent), m_thread(thread) {}

// The handlers are moved out before the first is called, so m_outcomes is already empty while they
// run.
ComposerState::~ComposerState()
{
    // Their answers are no longer heard: they may have gone through, as the draft keeps them.
    for (const OutcomeHandler &done : std::exchange(m_outcomes, {}))
        done(SendOutcome::MaybeSent);
}

void ComposerState::setMessageText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_hasText = !text.isEmpty();
    emit messageTextChanged();
    saveDraft();
}

void ComposerState::send()
{
    if (!m_hasText)
        return;
    // Copied before the input is cleared, which in turn comes before the post, so that a failure
    // can find the input empty and put the text back.
    const QString text = m_text;
    setMessageText(QString());
    sendMessage(text);
}

void ComposerState::sendMessage(const QString &text)
{
    post(text, false);
}

void ComposerState::sendMessage(const QString &text, OutcomeHandler done)
{
    dispatch(reserve(text, false, std::move(done)));
}

int ComposerState::reserve(const QString &text, OutcomeHandler done)
{
    return reserve(text, false, std::move(done));
}

void ComposerState::sendInquiryRequest()
{
    post(inquiryButtonHtml(m_thread.conversationId()), true);
}

void ComposerState::post(const QString &text, bool inquiry)
{
    dispatch(reserve(text, inquiry, {}));
}

int ComposerState::reserve(const QString &text, bool inquiry, OutcomeHandler done)
{
    // The first serial is 1, which leaves 0 to mean that no post is under way.
    const Unsent u{text, inquiry, false, ++m_serial};
    m_inFlight.append(u);
    if (done)
        m_outcomes.insert(u.serial, std::move(done));
    // Saved before the caller can dispatch, so the draft already holds the text when the post goes
    // out.
    saveDraft();
    return u.serial;
}

void ComposerState::withhold(int serial)
{
    const Unsent u = takeInFlight(serial);
    // A serial already answered or withheld gives back an entry with serial 0, so withholding it
    // again does nothing.
    if (u.serial == serial)
        failed(u, false);
}

void ComposerState::report(int serial, SendOutcome outcome)
{
    // take() removes the handler before it runs, so it hears one outcome at most; a post without a
    // handler yields an empty function.
    if (const OutcomeHandler done = m_outcomes.take(serial))
        done(outcome);
}

void ComposerState::dispatch(int serial)
{
    // The entry is only looked up here and stays in m_inFlight until the reply; a withheld serial
    // is not found and posts nothing.
    const auto post =
        std::find_if(m_inFlight.cbegin(), m_inFlight.cend(), [serial](const Unsent &u) { return u.serial == serial; });
    if (post == m_inFlight.cend())
        return;
    server_access::postForm(
        QStringLiteral("/conversations/message/send"),
        {{QStringLiteral("cid"), m_thread.conversationId()}, {QStringLiteral("message"), post->text}}, this,
        [this, serial](const ServerReply &reply) {
            // Found by serial, not position, since other posts may have been added or answered
            // meanwhile.
            const Unsent u = takeInFlight(serial);
            const auto answer = reply.ok() ? postAnswer(reply.body) : std::nullopt;
            if (!answer) {
                if (reply.ok())
                    diag(QStringLiteral("send answer did not decode"));
                failed(u, reply.outcomeUnknown());
                return;
            }
            // The text has left m_inFlight, so this save drops it from the draft; otherwise a
            // restart would offer a delivered message again.
            saveDraft();
            const QJsonValue message = answer->value(QLatin1String("message"));
            m_thread.showSent(message.toObject());
            if (const auto receivers = m_thread.receivers())
                SharedChatConnection::emitEventSend(*receivers, message);
            else
                m_thread.reloadQuietly();  // no receivers known yet: show it by reloading
            emit sent(true);
            report(serial, SendOutcome::Sent);
        });
}

ComposerState::Unsent ComposerState::takeInFlight(int serial)
{
    for (qsizetype i = 0; i < m_inFlight.size(); ++i)
        if (m_inFlight[i].serial == serial)
            return m_inFlight.takeAt(i);
    return {};
}

void ComposerState::failed(const Unsent &post, bool maybeSent)
{
    // The member's words are never dropped: back into an empty input, or kept for a resend. An inquiry
    // request is kept for a resend only: its markup is no text of the member's. A text that may have
    // gone through is never put back as if new: it waits, marked, until the member has looked.
    Unsent u = post;
    // A serial other than 0 is saved as possibly sent, so it is cleared before the entry is kept;
    // the old value is still needed for the report.
    const int serial = std::exchange(u.serial, 0);
    u.maybeSent = maybeSent;
    if (!u.inquiry && !maybeSent && m_text.isEmpty()) {
        setMessageText(u.text);
    } else {
        // Also reached when the member has begun another text, which the failed one must not
        // overwrite.
        m_unsent.append(u);
        emit unsentChanged();
        saveDraft();
    }
    m_thread.showToast(maybeSent ? texts::maybeSent() : texts::notSent());
    emit sent(false);
    report(serial, maybeSent ? SendOutcome::MaybeSent : SendOutcome::NotSent);
}

QStringList ComposerState::unsent() const
{
    QStringList shown;
    for (const Unsent &u : m_unsent)
        shown << (u.inquiry ? plainText(u.text) : u.text);
    return shown;
}

QVariantList ComposerState::unsentItems() const
{
    QVariantList items;
    // One text per entry in the same order, so an item's index here is the one resend() and
    // dismissUnsent() take.
    const QStringList texts = unsent();
    for (qsizetype i = 0; i < m_unsent.size(); ++i)
        items << QVariantMap{{QStringLiteral("text"), texts[i]}, {QStringLiteral("maybeSent"), m_unsent[i].maybeSent}};
    return items;
}

void ComposerState::saveDraft()
{
    const QString conversation = m_thread.conversationId();
    // A save before the restore would replace the stored draft with a state that has not read it
    // yet.
    if (!m_draftRestored || conversation.isEmpty())
        return;
    QJsonArray unsent;
    // A post under way counts as possibly sent should the app end before its answer.
    for (const QList<Unsent> *list : {&m_unsent, &m_inFlight})
        for (const Unsent &u : *list)
            unsent.append(QJsonObject{{QStringLiteral("text"), u.text},
                                      {QStringLiteral("inquiry"), u.inquiry},
                                      {QStringLiteral("maybeSent"), u.maybeSent || u.serial != 0}});
    QJsonObject draft;
    if (!m_text.isEmpty())
        draft.insert(QStringLiteral("text"), m_text);
    if (!unsent.isEmpty())
        draft.insert(QStringLiteral("unsent"), unsent);
    drafts::write(draftKind, conversation, draft);
}

void ComposerState::restoreDraft()
{
    if (m_draftRestored)
        return;
    // Set before the input is filled, because setMessageText() saves and saveDraft() refuses
    // without it.
    m_draftRestored = true;
    const QJsonObject draft = drafts::read(draftKind, m_thread.conversationId());
    for (const QJsonValue &v : draft.value(QLatin1String("unsent")).toArray()) {
        const QJsonObject o = v.toObject();
        const QString text = o.value(QLatin1String("text")).toString();
        // The serial stays 0: a restored text has no post under way, whatever its maybeSent says.
        if (!text.isEmpty())
            m_unsent.append(
                {text, o.value(QLatin1String("inquiry")).toBool(), o.value(QLatin1String("maybeSent")).toBool()});
    }
    if (!m_unsent.isEmpty())
        emit unsentChanged();
    // Comes after the unsent texts are loaded, as the save inside setMessageText() must include
    // them. Words already typed win over the stored ones.
    const QString text = draft.value(QLatin1String("text")).toString();
    if (!text.isEmpty() && m_text.isEmpty())
        setMessageText(text);
    // Covers words typed before the restore, whose own saves were refused.
    saveDraft();
}

void ComposerState::resend(int index)
{
    if (index < 0 || index >= m_unsent.size())
        return;
    // Removed first, or the draft would hold the text twice once reserve() files it as under way.
    const Unsent u = m_unsent.takeAt(index);
    emit unsentChanged();
    post(u.text, u.inquiry);  // saves the draft, the text now under way
}

void ComposerState::dismissUnsent(int index)
{
    if (index < 0 || index >= m_unsent.size())
        return;
    m_unsent.removeAt(index);
    emit unsentChanged();
    saveDraft();
}

void ComposerState::pickEmoji(const QString &emoji)
{
    m_emoji.picked(emoji);
    // Appended at the end of the text; going through the setter keeps hasText and the draft in
    // step.
    setMessageText(m_text + emoji);
}

void ComposerState::setEmojiPanel(bool shown)
{
    if (shown == m_emojiPanel)
        return;
    m_emojiPanel = shown;
    // Reset on opening only; closing leaves the panel model as it is.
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
    // Unlike the toggle, this does not ask for the keyboard.
    setEmojiPanel(false);
}

}  // namespace messaging
