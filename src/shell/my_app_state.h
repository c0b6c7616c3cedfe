#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class MyNotification;

// The root application's state: the home page choice made once per run from the stored bearer token,
// and the tapped-notification route to the conversation screen, above a fresh home.
class MyAppState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool tokenRead READ tokenRead NOTIFY tokenChanged)
public:
    explicit MyAppState(QObject *parent = nullptr);

    // The state starts: the first frame shows the home screen; opened notifications and push messages are
    // listened to.
    Q_INVOKABLE void start();
    // After the first frame: read the token, once the secret store has answered (the introduction screen
    // replaces home when it is ""), and ready the local notification service.
    Q_INVOKABLE void afterFirstFrame();

    bool tokenRead() const { return m_token.has_value(); }
    void listenNotification();
    void onNotificationPayload(const std::optional<QString> &payload);
    // A reply written into a message's notification goes to its conversation, if it is the signed-in
    // member's.
    void onNotificationReply(int id, const std::optional<QString> &payload, const QString &text);

signals:
    void tokenChanged();
    // A notification's conversation replaced the stack: the window comes to the front.
    void conversationOpened();

private:
    MyNotification *m_notification;
    bool m_tokenAsked = false;
    std::optional<QString> m_token;
};
