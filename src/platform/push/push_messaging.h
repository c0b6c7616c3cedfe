#pragma once
#include <QObject>
#include <QString>
#include <functional>

#include "platform/push/remote_message.h"

namespace push {

// The push messaging service as the app uses it: a registration token that can be deleted and renewed,
// messages received in the foreground, the opened-from-notification events and a handler for messages
// that arrive while the app is in the background. Every operation completes later on the caller's event
// loop; an empty error text means success.
class PushMessaging : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const QString &error)>;
    using TokenDone = std::function<void(const QString &token, const QString &error)>;
    using BackgroundHandler = std::function<void(const RemoteMessage &)>;

    // The service of this run (the stream to the app's server unless a test put another one in place).
    static PushMessaging *instance();
    // Tests hand a service of their own; nullptr restores the app's. The caller keeps ownership.
    static void setInstance(PushMessaging *service);

    virtual void initializeApp(Done done) = 0;
    virtual void getToken(TokenDone done) = 0;
    virtual void deleteToken(Done done) = 0;
    // How the platform presents notifications of foreground messages by itself (alerts, badges, sounds).
    virtual void setForegroundNotificationPresentationOptions(bool alert, bool badge, bool sound, Done done) = 0;
    void onBackgroundMessage(BackgroundHandler handler) { m_background = std::move(handler); }

signals:
    void onMessage(const push::RemoteMessage &message);
    void onMessageOpenedApp(const push::RemoteMessage &message);

protected:
    explicit PushMessaging(QObject *parent = nullptr) : QObject(parent) {}
    // A message reached the device: foreground listeners hear it while the app is in the foreground,
    // the background handler otherwise.
    void deliver(const RemoteMessage &message);

private:
    BackgroundHandler m_background;
};

}  // namespace push
