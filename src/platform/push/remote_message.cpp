/*
 * Turns a push message's JSON into a RemoteMessage without ever failing: a field that is missing
 * or of the wrong type becomes an empty value or an absent optional.
 */
#include "platform/push/remote_message.h"

namespace push {
namespace {
std::optional<QString> text(const QJsonObject &json, QLatin1String key)
{
    const QJsonValue value = json.value(key);
    // An absent key gives an undefined value, so it ends as nullopt too, while "" stays a present,
    // empty text.
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}
}  // namespace

RemoteMessage remoteMessageFromJson(const QJsonObject &json)
{
    RemoteMessage message;
    message.messageId = json.value(QLatin1String("messageId")).toString();
    message.data = json.value(QLatin1String("data")).toObject().toVariantMap();
    const QJsonValue notification = json.value(QLatin1String("notification"));
    if (notification.isObject()) {
        const QJsonObject part = notification.toObject();
        Notification n{text(part, QLatin1String("title")), text(part, QLatin1String("body")), std::nullopt};
        const QJsonValue android = part.value(QLatin1String("android"));
        // An object without a text channelId still sets `android`, with an empty channelId.
        if (android.isObject())
            n.android = AndroidNotification{android.toObject().value(QLatin1String("channelId")).toString()};
        message.notification = n;
    }
    return message;
}

}  // namespace push
