#pragma once
#include <QJsonObject>
#include <QString>
#include <optional>

namespace messaging {

// One message of a thread, reduced to what the bubbles need, with every JSON value already in its
// text form. Built from a decoded conversation or from a live "chat-message" payload.
struct ThreadMessage {
    std::optional<qint64> id;
    QString conversationId;
    QString body;       // HTML as received; "" when absent
    QString createdBy;  // compared with the member's id
    QString formattedDate;
    bool deleted = false;  // `deleted_users` present
    std::optional<QString> inquiryDataId;
    std::optional<QString> createdInvoiceId;
    friend bool operator==(const ThreadMessage &, const ThreadMessage &) = default;
};

// A live "chat-message" payload as a message; nothing when `id` is not an integer or `message` not a
// text, so a malformed event never lands in a thread.
std::optional<ThreadMessage> threadMessageFromEvent(const QJsonObject &payload);

// The text form of an event value as the thread compares it ("7" for the text 7; numbers never equal
// a text id, so they yield nothing).
std::optional<QString> eventText(const QJsonValue &value);

}  // namespace messaging
