#pragma once
#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "messaging/composer_state.h"
#include "messaging/connection_watch.h"
#include "messaging/inquiry_form.h"
#include "messaging/thread_link.h"
#include "messaging/thread_model.h"

#include "platform/screen_load.h"
#include "platform/socketio/socket_io_client.h"

namespace messaging {

// One conversation: its header, its bubbles and their taps, its loads and the shared chat
// connection that triggers them. The input row and the inquiry form are its parts.
class SendMessageState : public QObject, private ThreadLink {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString conversationId READ conversationId WRITE setConversationId NOTIFY inputsChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY inputsChanged)
    Q_PROPERTY(QString picture READ picture WRITE setPicture NOTIFY inputsChanged)
    Q_PROPERTY(QString subtitle READ subtitle WRITE setSubtitle NOTIFY inputsChanged)
    Q_PROPERTY(QString pictureSource READ pictureSource NOTIFY inputsChanged)
    Q_PROPERTY(QString subtitleLine READ subtitleLine NOTIFY headerChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY headerChanged)
    Q_PROPERTY(QString userType READ userType NOTIFY headerChanged)
    Q_PROPERTY(bool isProvider READ isProvider NOTIFY headerChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool hasModel READ hasModel NOTIFY loaded)
    Q_PROPERTY(messaging::ThreadModel *messages READ messages CONSTANT)
    Q_PROPERTY(messaging::ComposerState *composer READ composer CONSTANT)
    Q_PROPERTY(messaging::InquiryForm *inquiry READ inquiry CONSTANT)
    // While the thread's connection is away no live event reaches it; the view says so.
    Q_PROPERTY(bool connectionAway READ connectionAway NOTIFY connectionAwayChanged)
public:
    explicit SendMessageState(QObject *parent = nullptr);
    ~SendMessageState() override;

    QString conversationId() const override { return m_conversationId; }
    void setConversationId(const QString &id);
    QString name() const { return m_name; }
    void setName(const QString &v)
    {
        m_name = v;
        emit inputsChanged();
    }
    QString picture() const { return m_picture; }
    void setPicture(const QString &v)
    {
        m_picture = v;
        emit inputsChanged();
    }
    QString subtitle() const { return m_subtitle; }
    void setSubtitle(const QString &v)
    {
        m_subtitle = v;
        emit inputsChanged();
        emit headerChanged();
    }
    QString pictureSource() const;
    QString subtitleLine() const { return m_subtitle.isEmpty() ? m_userType : m_subtitle; }
    QString userId() const { return m_userId; }
    QString userType() const { return m_userType; }
    bool isProvider() const;
    bool loading() const { return m_load.loading(); }
    bool hasModel() const { return m_hasModel; }
    ThreadModel *messages() { return &m_messages; }
    ComposerState *composer() { return &m_composer; }
    InquiryForm *inquiry() { return &m_inquiry; }
    QString lastToast() const { return m_lastToast; }
    SocketIoClient *connection() const { return m_connection; }
    QJsonArray membersId() const { return m_membersId; }
    bool connectionAway() const { return m_watch.away(); }

    // The newest thread page of that conversation still open, if any.
    static SendMessageState *openThreadOf(const QString &conversationId);

    // After the first frame: the first load (with the spinner) and the member's id and type.
    Q_INVOKABLE void start();
    Q_INVOKABLE void getMessageDetail(bool showSpinner);
    // A tap on an ordinary bubble: opens the invoice it names and returns false, or returns true when
    // the Copy/Delete sheet is to open.
    Q_INVOKABLE bool tapBubble(int row);
    // Copy and the deletion choices act on the message the sheet was opened for (its body, its id).
    Q_INVOKABLE void copyMessage(const QString &body);
    Q_INVOKABLE void deleteMessage(const QVariant &messageId, const QString &deleteType);
    Q_INVOKABLE void createInvoice(int row);
    // Both back paths close the thread with true, which reloads the conversation list.
    Q_INVOKABLE void close();

signals:
    void inputsChanged();
    void headerChanged();
    void loadingChanged();
    void loaded();  // a load stored a model: the list jumps to its end
    // A catch-up after the connection came back stored a model: the list keeps the reader's place (at
    // the end, it shows what came meanwhile).
    void caughtUp();
    void connectionAwayChanged();
    void toast(const QString &text);

private:
    void socketConnect();
    void load(LoadMode mode, bool catchUp);
    std::optional<QJsonArray> receivers() const override;
    void reloadQuietly() override
    {
        m_load.reloadAfterRunning([this] { getMessageDetail(false); });
    }
    void showToast(const QString &text) override;
    void showSent(const QJsonObject &message) override;

    QString m_conversationId, m_name, m_picture, m_subtitle;
    QString m_userId, m_userType;
    // The thread's loads and their spinner; its answers die with the thread.
    LoadState m_load;
    bool m_hasModel = false;
    QJsonArray m_membersId;
    ThreadModel m_messages;
    ComposerState m_composer{*this, this};
    InquiryForm m_inquiry{*this, this};
    QString m_lastToast;
    QPointer<SocketIoClient> m_connection;
    ConnectionWatch m_watch;
};

}  // namespace messaging
