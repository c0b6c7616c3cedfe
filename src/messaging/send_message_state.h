#pragma once
#include <QtQml/qqmlregistration.h>
#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>

#include "messaging/emoji_panel_model.h"
#include "messaging/thread_model.h"

#include "platform/screen_load.h"
#include "platform/socketio/socket_io_client.h"

namespace messaging {

// One conversation: its bubbles, the input row, the emoji panel, the shared chat connection,
// deletion and the inquiry exchange.
class SendMessageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString conversationId READ conversationId WRITE setConversationId NOTIFY inputsChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY inputsChanged)
    Q_PROPERTY(QString picture READ picture WRITE setPicture NOTIFY inputsChanged)
    Q_PROPERTY(QString subtitle READ subtitle WRITE setSubtitle NOTIFY inputsChanged)
    Q_PROPERTY(QString pictureSource READ pictureSource NOTIFY inputsChanged)
    Q_PROPERTY(QString subtitleLine READ subtitleLine NOTIFY headerChanged)
    Q_PROPERTY(int titleBarHeight READ titleBarHeight NOTIFY inputsChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY headerChanged)
    Q_PROPERTY(QString userType READ userType NOTIFY headerChanged)
    Q_PROPERTY(bool isProvider READ isProvider NOTIFY headerChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool hasModel READ hasModel NOTIFY loaded)
    Q_PROPERTY(messaging::ThreadModel *messages READ messages CONSTANT)
    Q_PROPERTY(messaging::EmojiPanelModel *emoji READ emoji CONSTANT)
    Q_PROPERTY(QString inputText READ inputText WRITE setInputText NOTIFY inputChanged)
    Q_PROPERTY(bool hasText READ hasText NOTIFY inputChanged)
    Q_PROPERTY(bool emojiPanelShown READ emojiPanelShown NOTIFY emojiPanelShownChanged)
    Q_PROPERTY(QStringList unsent READ unsent NOTIFY unsentChanged)
    Q_PROPERTY(QString inquiryName MEMBER m_inquiryName NOTIFY inquiryChanged)
    Q_PROPERTY(QString inquiryEmail MEMBER m_inquiryEmail NOTIFY inquiryChanged)
    Q_PROPERTY(QString inquiryPhone MEMBER m_inquiryPhone NOTIFY inquiryChanged)
    Q_PROPERTY(QString inquiryAddress MEMBER m_inquiryAddress NOTIFY inquiryChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY inquiryErrorsChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY inquiryErrorsChanged)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY inquiryErrorsChanged)
    Q_PROPERTY(QString addressError READ addressError NOTIFY inquiryErrorsChanged)
public:
    explicit SendMessageState(QObject *parent = nullptr);
    ~SendMessageState() override;

    QString conversationId() const { return m_conversationId; }
    void setConversationId(const QString &id);
    QString name() const { return m_name; }
    void setName(const QString &v) { m_name = v; emit inputsChanged(); }
    QString picture() const { return m_picture; }
    void setPicture(const QString &v) { m_picture = v; emit inputsChanged(); }
    QString subtitle() const { return m_subtitle; }
    void setSubtitle(const QString &v) { m_subtitle = v; emit inputsChanged(); emit headerChanged(); }
    QString pictureSource() const;
    QString subtitleLine() const { return m_subtitle.isEmpty() ? m_userType : m_subtitle; }
    int titleBarHeight() const { return m_subtitle.isEmpty() ? 60 : 75; }
    QString userId() const { return m_userId; }
    QString userType() const { return m_userType; }
    bool isProvider() const;
    bool loading() const { return m_load.loading(); }
    bool hasModel() const { return m_hasModel; }
    ThreadModel *messages() { return &m_messages; }
    EmojiPanelModel *emoji() { return &m_emoji; }
    QString inputText() const { return m_input; }
    void setInputText(const QString &text);
    bool hasText() const { return m_hasText; }
    bool emojiPanelShown() const { return m_emojiPanel; }
    QStringList unsent() const { return m_unsent; }
    QString nameError() const { return m_errors[0]; }
    QString emailError() const { return m_errors[1]; }
    QString phoneError() const { return m_errors[2]; }
    QString addressError() const { return m_errors[3]; }
    QString lastToast() const { return m_lastToast; }
    SocketIoClient *connection() const { return m_connection; }
    QJsonArray membersId() const { return m_membersId; }

    // After the first frame: the first load (with the spinner) and the member's id and type.
    Q_INVOKABLE void start();
    Q_INVOKABLE void getMessageDetail(bool showSpinner);
    Q_INVOKABLE void sendTextMessage();
    Q_INVOKABLE void sendMessage(const QString &text);
    Q_INVOKABLE void resend(int index);
    Q_INVOKABLE void dismissUnsent(int index);
    Q_INVOKABLE void pickEmoji(const QString &emoji);
    Q_INVOKABLE void toggleEmojiKeyboardContainer();
    Q_INVOKABLE void hideEmojiContainer();
    // A tap on an ordinary bubble: opens the invoice it names and returns false, or returns true when
    // the Copy/Delete sheet is to open.
    Q_INVOKABLE bool tapBubble(int row);
    Q_INVOKABLE void copyMessage(int row);
    Q_INVOKABLE void deleteMessage(int row, const QString &deleteType);
    Q_INVOKABLE void sendInquiryRequest();
    // The dialog's Submit: true when every check passed and the post went out (the dialog closes).
    Q_INVOKABLE bool submitInquiry();
    Q_INVOKABLE void inquiryPost(const QString &name, const QString &email, const QString &phone,
                                 const QString &address);
    Q_INVOKABLE void createInvoice(int row);
    // Both back paths close the thread with true, which reloads the conversation list.
    Q_INVOKABLE void close();

signals:
    void inputsChanged();
    void headerChanged();
    void loadingChanged();
    void loaded();  // a load stored a model: the list jumps to its end
    void inputChanged();
    void emojiPanelShownChanged();
    void unsentChanged();
    void inquiryChanged();
    void inquiryErrorsChanged();
    void showKeyboard();
    void hideKeyboard();
    void toast(const QString &text);
    void sent(bool ok);
    void inquiryPosted(bool ok);

private:
    void socketConnect();
    void setEmojiPanel(bool shown);
    void keepUnsent(const QString &text);
    void showToast(const QString &text);

    QString m_conversationId, m_name, m_picture, m_subtitle;
    QString m_userId, m_userType;
    // The thread's loads and their spinner; its answers die with the thread.
    LoadState m_load;
    bool m_hasModel = false;
    QJsonArray m_membersId;
    ThreadModel m_messages;
    EmojiPanelModel m_emoji;
    QString m_input;
    bool m_hasText = false;
    bool m_emojiPanel = false;
    QStringList m_unsent;
    QString m_inquiryName, m_inquiryEmail, m_inquiryPhone, m_inquiryAddress;
    QString m_errors[4];
    QString m_lastToast;
    QPointer<SocketIoClient> m_connection;
};

}  // namespace messaging
