#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace push {

// One notification to show. `id` is the app's own: showing another one with the same id replaces it.
struct NotificationDetails {
    int id = 0;
    QString title;
    QString body;
    QString channelId;
    QString channelName;
    int importance = 3;  // 1 (min) to 5 (max)
    bool playSound = true;
    std::optional<QString> payload;  // handed back when the member opens the notification
    // A message the member can answer: inline where the notification server takes a reply, else by a
    // button that opens it as the default action does. The texts are what the reply's field and buttons
    // read.
    bool replyable = false;
    QString replyLabel{};
    QString replyPlaceholder{};
    QString replySubmit{};
};

// The platform's local notification service.
class LocalNotifications : public QObject {
    Q_OBJECT
public:
    using TapHandler = std::function<void(const std::optional<QString> &payload)>;
    using LaunchDetails = std::function<void(bool launchedByTap, const std::optional<QString> &payload)>;
    // `id` is the app's id of the notification answered, `text` what the member wrote in it.
    using ReplyHandler = std::function<void(int id, const std::optional<QString> &payload, const QString &text)>;

    // The service of this run (the desktop's notification server on the session bus).
    static LocalNotifications *instance();

    // Readies the service once; `onTap` (the latest one given) receives the payload of every notification
    // the member opens. Never waits: set-up that needs the platform goes on while this returns.
    virtual void initialize(TapHandler onTap) = 0;
    // Whether this run was started by opening a notification, and that notification's payload.
    virtual void launchDetails(LaunchDetails done) = 0;
    virtual void show(const NotificationDetails &details) = 0;
    // The latest handler given receives every reply written into one of the app's notifications.
    virtual void setReplyHandler(ReplyHandler onReply) = 0;
    // Takes one notification off the desktop (or keeps it from showing, when it is still on its way).
    virtual void withdraw(int id) = 0;
    // Withdraws every notification shown so far (and drops those still waiting to be shown), as when the
    // member they were for signs out.
    virtual void cancelAll() = 0;

protected:
    explicit LocalNotifications(QObject *parent = nullptr) : QObject(parent) {}
};

}  // namespace push
