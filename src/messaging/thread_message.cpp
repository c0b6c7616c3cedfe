/*
 * Converts loosely typed JSON payloads into thread messages. A wrongly typed id or body rejects
 * the whole payload, while the remaining fields are turned into text whatever their type.
 */
#include "messaging/thread_message.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace messaging {
namespace {
// Live payloads pass through Qt's JSON, which keeps no integer/real distinction; integral numbers show
// as their digits, which is how the server writes ids.
QString textOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // Below 9.0e15 a double holds integers exactly, so 7.0 gives "7". Others keep up to 17
        // significant digits: 2.5 gives "2.5".
        if (std::floor(d) == d && std::abs(d) < 9.0e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default: return {};
    }
}

bool present(const QJsonValue &v)
{
    return !v.isUndefined() && !v.isNull();
}
}  // namespace

std::optional<QString> eventText(const QJsonValue &value)
{
    // Stricter than textOf: nothing is converted, and an empty string still counts as a value.
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<ThreadMessage> threadMessageFromEvent(const QJsonObject &payload)
{
    ThreadMessage m;
    const QJsonValue id = payload.value(QLatin1String("id"));
    if (present(id)) {
        const double d = id.toDouble();
        if (!id.isDouble() || std::floor(d) != d)
            return std::nullopt;
        m.id = qint64(d);
    }
    const QJsonValue body = payload.value(QLatin1String("message"));
    if (present(body)) {
        if (!body.isString())
            return std::nullopt;
        m.body = body.toString();
    }
    // The deletion flag and both invoice fields keep their defaults here.
    m.conversationId = textOf(payload.value(QLatin1String("conversation_id")));
    m.createdBy = textOf(payload.value(QLatin1String("created_by")));
    m.formattedDate = textOf(payload.value(QLatin1String("formatted_date")));
    return m;
}

}  // namespace messaging
