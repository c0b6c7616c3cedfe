#pragma once
#include <QJsonObject>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace push {

// A push message as the push service hands it over: an id, a data map and an optional notification part.
struct AndroidNotification {
    QString channelId;
};

struct Notification {
    std::optional<QString> title;
    std::optional<QString> body;
    std::optional<AndroidNotification> android;
};

struct RemoteMessage {
    QString messageId;
    QVariantMap data;
    std::optional<Notification> notification;
};

// Reads the stream's JSON form; a member of the wrong type reads as absent.
RemoteMessage remoteMessageFromJson(const QJsonObject &json);

}  // namespace push
