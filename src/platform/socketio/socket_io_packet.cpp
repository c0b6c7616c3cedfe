/*
 * Turns received text frames into typed packets and builds the frames to send. A received frame
 * loses its engine digit in decodeEngineFrame; the rest is then input for decodeOpen (the
 * handshake) or decodePacket (a message), and both read their JSON through parseJson. decodePacket
 * consumes its fields strictly left to right and accepts the result only if payloadFits approves
 * the payload for that type. The functions keep no state between calls.
 */
#include "platform/socketio/socket_io_packet.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace socketio {
namespace {

// A JSON text of any kind (the server may send a bare string, e.g. a CONNECT_ERROR message).
std::optional<QJsonValue> parseJson(QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    QJsonParseError error{};
    if (text.startsWith(u'[') || text.startsWith(u'{')) {
        const QJsonDocument doc = QJsonDocument::fromJson(utf8, &error);
        if (error.error != QJsonParseError::NoError)
            return std::nullopt;
        return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    }
    // A bare value is wrapped in an array so that the document parser takes it; requiring exactly
    // one element refuses an empty text ("[]") and a list such as 1,2.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + utf8 + "]", &error);
    if (error.error != QJsonParseError::NoError || doc.array().size() != 1)
        return std::nullopt;
    return doc.array().at(0);
}

// Reads up to `maxDigits` decimal digits at `pos`; none read gives nullopt and leaves `pos` alone.
std::optional<qint64> readNumber(QStringView s, qsizetype &pos, int maxDigits)
{
    qsizetype end = pos;
    // isDigit() also accepts digits outside ASCII, for which subtracting '0' would give a wrong
    // value, hence the limit of 128.
    while (end < s.size() && s[end].isDigit() && s[end].unicode() < 128)
        ++end;
    // A run longer than maxDigits is refused whole, not cut; the limits of 6 and 15 used below
    // keep the results within int and qint64.
    if (end == pos || end - pos > maxDigits)
        return std::nullopt;
    qint64 value = 0;
    for (qsizetype i = pos; i < end; ++i)
        value = value * 10 + (s[i].unicode() - '0');
    pos = end;
    return value;
}

bool payloadFits(PacketType type, const QJsonValue &data)
{
    switch (type) {
    case PacketType::Connect: return data.isObject();
    case PacketType::Disconnect: return data.isUndefined();
    case PacketType::ConnectError: return data.isString() || data.isObject();
    case PacketType::Event:
    case PacketType::BinaryEvent: {
        if (!data.isArray())
            return false;
        // at(0) of an empty array is Undefined, so an event without a name is refused here as
        // well.
        const QJsonValue name = data.toArray().at(0);
        return name.isString() && !isReservedEventName(name.toString());
    }
    case PacketType::Ack:
    case PacketType::BinaryAck: return data.isArray();
    }
    return false;
}

// For type '2' this gives 42 in the root namespace and 42/admin, in /admin, where the comma ends
// the namespace.
QString prefix(char type, const QString &nsp)
{
    QString out = QStringLiteral("4") + QLatin1Char(type);
    if (nsp != QLatin1String("/"))
        out += nsp + QLatin1Char(',');
    return out;
}

}  // namespace

std::optional<EngineFrame> decodeEngineFrame(QStringView frame)
{
    if (frame.isEmpty() || frame[0] < u'0' || frame[0] > u'6')
        return std::nullopt;
    // The data is a view into frame, so the caller's text must outlive the result.
    return EngineFrame{EngineType(frame[0].unicode() - '0'), frame.mid(1)};
}

std::optional<OpenInfo> decodeOpen(QStringView data)
{
    const auto json = parseJson(data);
    if (!json || !json->isObject())
        return std::nullopt;
    const QJsonObject o = json->toObject();
    const QJsonValue sid = o.value(QLatin1String("sid"));
    const QJsonValue interval = o.value(QLatin1String("pingInterval"));
    const QJsonValue timeout = o.value(QLatin1String("pingTimeout"));
    const QJsonValue maxPayload = o.value(QLatin1String("maxPayload"));
    // Timers beyond a day or below zero mean a broken peer, not a slow one.
    const auto sane = [](const QJsonValue &v) { return v.isDouble() && v.toDouble() >= 0 && v.toDouble() <= 86400000; };
    if (!sid.isString() || !sane(interval) || !sane(timeout))
        return std::nullopt;
    OpenInfo info;
    info.sid = sid.toString();
    info.pingInterval = interval.toInt();
    info.pingTimeout = timeout.toInt();
    if (maxPayload.isDouble() && maxPayload.toDouble() > 0)
        info.maxPayload = qint64(maxPayload.toDouble());
    return info;
}

// For example, 51-/admin,7["x"] gives type 5, one attachment, namespace /admin, ackId 7 and the
// array ["x"] as data.
std::optional<Packet> decodePacket(QStringView s)
{
    if (s.isEmpty() || s[0] < u'0' || s[0] > u'6')
        return std::nullopt;
    Packet p;
    p.type = PacketType(s[0].unicode() - '0');
    qsizetype pos = 1;
    if (p.type == PacketType::BinaryEvent || p.type == PacketType::BinaryAck) {
        const auto count = readNumber(s, pos, 6);
        if (!count || pos >= s.size() || s[pos] != u'-')
            return std::nullopt;
        p.attachments = int(*count);
        ++pos;
    }
    if (pos < s.size() && s[pos] == u'/') {
        const qsizetype comma = s.indexOf(u',', pos);
        const qsizetype end = comma < 0 ? s.size() : comma;
        p.nsp = s.mid(pos, end - pos).toString();
        // Without a comma the namespace runs to the end of the text, so 1/admin is a complete
        // disconnect.
        pos = comma < 0 ? end : end + 1;
    }
    if (const auto id = readNumber(s, pos, 15))
        p.ackId = *id;
    if (pos < s.size()) {
        auto json = parseJson(s.mid(pos));
        if (!json)
            return std::nullopt;
        p.data = std::move(*json);
    }
    // Data that is still Undefined, because nothing followed the header, passes only for
    // Disconnect.
    if (!payloadFits(p.type, p.data))
        return std::nullopt;
    return p;
}

QString encodeConnect(const QString &nsp)
{
    return prefix('0', nsp);
}

QString encodeDisconnect(const QString &nsp)
{
    return prefix('1', nsp);
}

// Name and arguments share one array: bid with [5, true] becomes 42["bid",5,true] in the root
// namespace.
QString encodeEvent(const QString &nsp, const QString &event, const QJsonArray &args)
{
    QJsonArray all{event};
    for (const QJsonValue &v : args)
        all.append(v);
    return prefix('2', nsp) + QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact));
}

bool isReservedEventName(QStringView name)
{
    static const QLatin1String reserved[] = {QLatin1String("connect"),     QLatin1String("connect_error"),
                                             QLatin1String("disconnect"),  QLatin1String("disconnecting"),
                                             QLatin1String("newListener"), QLatin1String("removeListener")};
    for (const auto &r : reserved)
        if (name == r)
            return true;
    return false;
}

}  // namespace socketio
