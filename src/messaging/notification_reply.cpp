#include "messaging/notification_reply.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include "messaging/chat_connection.h"
#include "messaging/record_adapters.h"
#include "messaging/send_message_state.h"
#include "messaging/thread_link.h"
#include "model/message_detail_model.h"
#include "platform/diagnostics.h"
#include "platform/member_session.h"
#include "platform/my_prefs.h"
#include "platform/screen_load.h"
#include "platform/server_access.h"

namespace messaging {
namespace {

// How long a connection opened for one reply waits for the chat server to relay it back before it
// closes anyway.
constexpr int relayWaitMs = 10000;

// A conversation's send without its page: the page's input row on a thread of its own that only
// loads the conversation once and is gone when its post has ended.
class BackgroundReply : public QObject, private ThreadLink {
public:
    BackgroundReply(const QString &conversationId, const QString &text, ComposerState::OutcomeHandler done)
            : QObject(QCoreApplication::instance()),
              m_conversationId(conversationId)
    {
        // What the member wrote is theirs: the next member's session neither sends nor hears of it.
        connect(MemberSession::instance(), &MemberSession::ended, this, &QObject::deleteLater);
        m_composer.restoreDraft();
        const int serial = m_composer.reserve(text, [this, done = std::move(done)](SendOutcome outcome) {
            done(outcome);
            if (!m_dying)
                finished(outcome);
        });
        // The announcement needs a connection that is up by the time the post is answered: opened now,
        // beside the load, when no thread has one to share.
        if (!SharedChatConnection::current()) {
            m_connection = openChatConnection(this, MyPrefs::getid());
            SharedChatConnection::replace(m_connection);
            // The member is among the receivers: their own message coming back says it was relayed.
            m_connection->on(QStringLiteral("chat-message"), [this](const QJsonArray &) {
                if (m_relayDue)
                    deleteLater();
            });
        }
        fetchRecord<message_detail_model::MessageDetailModel>(
            QStringLiteral("/conversations/") + server_access::encode(m_conversationId), &m_load,
            &message_detail_model::messageDetailModelFromJson,
            [this, serial](message_detail_model::MessageDetailModel model) {
                m_members = messaging::receivers(model);
                m_composer.dispatch(serial);
            },
            [this, serial](const LoadError &error) {
                // Without the conversation (the member is no longer in it, say) nothing is posted: the
                // words wait in its draft.
                diag(QStringLiteral("Reply not sent: the conversation did not load (") + error.message +
                     QLatin1Char(')'));
                m_composer.withhold(serial);
            },
            LoadMode::Quiet);
    }

    ~BackgroundReply() override
    {
        m_dying = true;  // the input row, going, still tells whoever waits
        closeChatConnection(m_connection);
    }

private:
    QString conversationId() const override { return m_conversationId; }
    std::optional<QJsonArray> receivers() const override { return m_members; }
    void reloadQuietly() override {}
    void showSent(const QJsonObject &) override {}
    void showToast(const QString &) override {}

    void finished(SendOutcome outcome)
    {
        if (outcome != SendOutcome::Sent || !m_connection) {
            deleteLater();
            return;
        }
        m_relayDue = true;
        QTimer::singleShot(relayWaitMs, this, &QObject::deleteLater);
    }

    bool m_dying = false;  // first: it outlives the other members
    QString m_conversationId;
    LoadState m_load;
    std::optional<QJsonArray> m_members;
    ComposerState m_composer{*this, this};
    QPointer<SocketIoClient> m_connection;
    bool m_relayDue = false;
};

}  // namespace

void replyToConversation(const QString &conversationId, const QString &text, ComposerState::OutcomeHandler done)
{
    if (SendMessageState *thread = SendMessageState::openThreadOf(conversationId)) {
        thread->composer()->sendMessage(text, std::move(done));
        return;
    }
    new BackgroundReply(conversationId, text, std::move(done));
}

}  // namespace messaging
