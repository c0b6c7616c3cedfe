#pragma once
#include <QPointer>

#include "platform/push/push_messaging.h"

class SocketIoClient;

namespace push {

// The push service of this desktop: no platform service exists, so the device keeps a stream to the app's
// own server (the Socket.IO namespace "/push" beside the chat) named by its registration token, and the
// server sends messages for that token down it. The token is a random text made when first asked for; it
// is kept in the preference store's push token entry, so the next run starts with it, until it is deleted.
class StreamPushMessaging : public PushMessaging {
    Q_OBJECT
public:
    explicit StreamPushMessaging(QObject *parent = nullptr) : PushMessaging(parent) {}
    ~StreamPushMessaging() override;

    void initializeApp(Done done) override;
    void getToken(TokenDone done) override;
    void deleteToken(Done done) override;
    void setForegroundNotificationPresentationOptions(bool alert, bool badge, bool sound, Done done) override;

private:
    void openStream();
    void closeStream();
    void later(std::function<void()> step);

    bool m_initialized = false;
    bool m_deleted = false;  // after a deletion the stored token is the deleted one
    QString m_token;
    QPointer<SocketIoClient> m_stream;
};

}  // namespace push
