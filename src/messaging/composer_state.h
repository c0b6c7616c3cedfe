#pragma once
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "messaging/emoji_panel_model.h"

namespace messaging {

class ThreadLink;

// How one post ended: answered, refused or lost before it went out, or gone out without an answer.
enum class SendOutcome { Sent, NotSent, MaybeSent };

// The thread's input row: the text being written, its sending (the inquiry button too), the texts
// that did not go out and the emoji panel that writes into it. The input and every text not known to
// have gone through are kept as the conversation's draft while they change, so a crash loses none of
// them; reopened, they are offered again and nothing goes out until the member sends or resends.
class ComposerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a thread")
    Q_PROPERTY(QString messageText READ messageText WRITE setMessageText NOTIFY messageTextChanged)
    Q_PROPERTY(bool hasText READ hasText NOTIFY messageTextChanged)
    // Each unsent text as {text, maybeSent}: maybeSent when its post went out and no answer came.
    Q_PROPERTY(QVariantList unsentItems READ unsentItems NOTIFY unsentChanged)
    Q_PROPERTY(messaging::EmojiPanelModel *emoji READ emoji CONSTANT)
    Q_PROPERTY(bool emojiPanelShown READ emojiPanelShown NOTIFY emojiPanelShownChanged)
public:
    using OutcomeHandler = std::function<void(SendOutcome)>;

    explicit ComposerState(ThreadLink &thread, QObject *parent = nullptr);
    // Posts still without an answer count as possibly sent for whoever waits on them.
    ~ComposerState() override;

    QString messageText() const { return m_text; }
    void setMessageText(const QString &text);
    bool hasText() const { return m_hasText; }
    // What the member reads of each text that did not go out (an inquiry request by its words, never
    // its markup).
    QStringList unsent() const;
    QVariantList unsentItems() const;
    // Offers what the conversation's draft holds (once the thread knows its conversation).
    void restoreDraft();
    EmojiPanelModel *emoji() { return &m_emoji; }
    bool emojiPanelShown() const { return m_emojiPanel; }

    Q_INVOKABLE void send();
    Q_INVOKABLE void sendMessage(const QString &text);
    // A send whose outcome `done` hears, once.
    void sendMessage(const QString &text, OutcomeHandler done);
    // A send in two steps, for one that must wait before it goes out: reserve keeps the text in the
    // draft as under way (returning its serial), then dispatch posts it or withhold keeps it as not sent.
    int reserve(const QString &text, OutcomeHandler done);
    void dispatch(int serial);
    void withhold(int serial);
    // The provider's inquiry control: the button that opens the customer's form goes in as a message.
    Q_INVOKABLE void sendInquiryRequest();
    Q_INVOKABLE void resend(int index);
    Q_INVOKABLE void dismissUnsent(int index);
    Q_INVOKABLE void pickEmoji(const QString &emoji);
    Q_INVOKABLE void toggleEmojiKeyboardContainer();
    Q_INVOKABLE void hideEmojiContainer();

signals:
    void messageTextChanged();
    void unsentChanged();
    void emojiPanelShownChanged();
    void showKeyboard();
    void hideKeyboard();
    void sent(bool ok);

private:
    struct Unsent {
        QString text;  // as it is sent again
        bool inquiry = false;
        bool maybeSent = false;
        int serial = 0;  // of a post under way
    };
    void post(const QString &text, bool inquiry);
    int reserve(const QString &text, bool inquiry, OutcomeHandler done);
    void failed(const Unsent &u, bool maybeSent);
    void report(int serial, SendOutcome outcome);
    void setEmojiPanel(bool shown);
    void saveDraft();
    Unsent takeInFlight(int serial);

    ThreadLink &m_thread;
    QString m_text;
    bool m_hasText = false;
    QList<Unsent> m_unsent;
    // Posts without an answer yet: kept in the draft, so that after a crash they are offered as
    // possibly sent.
    QList<Unsent> m_inFlight;
    int m_serial = 0;
    QHash<int, OutcomeHandler> m_outcomes;  // by the serial of a post under way
    bool m_draftRestored = false;
    EmojiPanelModel m_emoji;
    bool m_emojiPanel = false;
};

}  // namespace messaging
