#pragma once
#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringView>

#include <optional>

// Engine.IO v4 / Socket.IO v5 framing over WebSocket, where every packet is its own frame.
// Decoding is pure and total: a frame that does not follow the protocol yields no packet.
namespace socketio {

enum class EngineType { Open = 0, Close = 1, Ping = 2, Pong = 3, Message = 4, Upgrade = 5, Noop = 6 };
enum class PacketType {
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    ConnectError = 4,
    BinaryEvent = 5,
    BinaryAck = 6
};

struct EngineFrame {
    EngineType type;
    QStringView data;  // what follows the type digit
};
std::optional<EngineFrame> decodeEngineFrame(QStringView frame);

struct OpenInfo {
    QString sid;
    int pingInterval = 0;
    int pingTimeout = 0;
    qint64 maxPayload = 0;  // 0 when the server did not say
};
std::optional<OpenInfo> decodeOpen(QStringView data);

struct Packet {
    PacketType type = PacketType::Event;
    int attachments = 0;
    QString nsp = QStringLiteral("/");
    std::optional<qint64> ackId;
    QJsonValue data = QJsonValue(QJsonValue::Undefined);  // Undefined when the packet carries none
};
// `data` is a Socket.IO packet as it rides in an Engine.IO message (without the leading '4').
std::optional<Packet> decodePacket(QStringView data);

// Whole Engine.IO frames, ready to send.
QString encodeConnect(const QString &nsp);
QString encodeDisconnect(const QString &nsp);
QString encodeEvent(const QString &nsp, const QString &event, const QJsonArray &args);

// Names the client keeps for its own events; they never travel as events.
bool isReservedEventName(QStringView name);

}  // namespace socketio
