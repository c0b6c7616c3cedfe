/*
 * Checks the Socket.IO and Engine.IO text codecs against tables of frames, with no server or event
 * loop involved. The decoders hand back a result that is empty for malformed input, so each test
 * asserts that there is one before reading its fields. The two layers nest: decodeEngineFrame()
 * takes off the first digit and leaves a packet that decodePacket() reads, while the encoders
 * write both layers at once. That is why encoded events start with 42 but the packets in the
 * decoding tables start with 2.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/socketio/socket_io_packet.h"

using namespace socketio;

namespace {
// A QJsonDocument holds only an array or an object at its top, so a bare text could not be printed
// directly. The value is wrapped in an array and the outer brackets are cut off again: "nope"
// becomes ["nope"] and then "nope".
QString jsonText(const QJsonValue &v)
{
    // Inside an array an undefined value would turn into null, and a packet without a payload
    // would look like one carrying null.
    if (v.isUndefined())
        return QStringLiteral("undefined");
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}
}  // namespace

TEST(SocketIoPacket, DecodesWellFormedPackets)
{
    struct Case {
        const char *text;
        PacketType type;
        const char *nsp;
        qint64 ackId;  // -1: none
        int attachments;
        // Compared as text, so it has to be in Qt's compact form, with no spaces and with object
        // keys in sorted order.
        const char *data;
    };
    // Only the first digit is the type: 2456["name",1] is type 2 with ack id 456. In 62-9[...] the
    // type is 6, the 2 before the dash counts attachments and the 9 after it is the ack id. A
    // namespace comes before the ack id and ends at its comma, as in 2/admin,7["n"].
    const Case cases[] = {
        {R"(0{"sid":"abc"})", PacketType::Connect, "/", -1, 0, R"({"sid":"abc"})"},
        {"1", PacketType::Disconnect, "/", -1, 0, "undefined"},
        {"1/admin,", PacketType::Disconnect, "/admin", -1, 0, "undefined"},
        {R"(2["chat-message",{"id":1}])", PacketType::Event, "/", -1, 0, R"(["chat-message",{"id":1}])"},
        {R"(2/admin,["a"])", PacketType::Event, "/admin", -1, 0, R"(["a"])"},
        {R"(2456["name",1])", PacketType::Event, "/", 456, 0, R"(["name",1])"},
        {R"(2/admin,7["n"])", PacketType::Event, "/admin", 7, 0, R"(["n"])"},
        {"3456[]", PacketType::Ack, "/", 456, 0, "[]"},
        {R"(4{"message":"nope"})", PacketType::ConnectError, "/", -1, 0, R"({"message":"nope"})"},
        {R"(4"nope")", PacketType::ConnectError, "/", -1, 0, R"("nope")"},
        {R"(51-["bin",{"_placeholder":true,"num":0}])", PacketType::BinaryEvent, "/", -1, 1,
         R"(["bin",{"_placeholder":true,"num":0}])"},
        {R"(62-9[{"_placeholder":true,"num":0},{"_placeholder":true,"num":1}])", PacketType::BinaryAck, "/", 9, 2,
         R"([{"_placeholder":true,"num":0},{"_placeholder":true,"num":1}])"},
        {"2[\"ü\",\"\xF0\x9F\x98\x80\"]", PacketType::Event, "/", -1, 0, "[\"ü\",\"\xF0\x9F\x98\x80\"]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto p = decodePacket(QString::fromUtf8(c.text));
        // Stops the test here, as the lines below dereference the result.
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->type, c.type);
        EXPECT_EQ(p->nsp, QString::fromUtf8(c.nsp));
        EXPECT_EQ(p->ackId.value_or(-1), c.ackId);
        EXPECT_EQ(p->attachments, c.attachments);
        EXPECT_EQ(jsonText(p->data), QString::fromUtf8(c.data));
    }
}

TEST(SocketIoPacket, RejectsMalformedPackets)
{
    // A note at the end of a row also covers the rows above it, back to the previous note. The ack
    // id row holds 1234567890123456, which would fit a qint64, so the accepted range is narrower
    // than the type. In the last row the attachment count, 1234567, is what is too large.
    const char *cases[] = {
        "",  // nothing
        "7[]",
        "x",
        "-1",  // no such type
        "2",
        "2[",
        "2{}",
        "2[]",  // an event needs an array opening with its name
        "2[1]",
        "2[null]",  // ... and the name is a text
        R"(2["connect"])",
        R"(2["disconnect","x"])",
        R"(2["connect_error"])",  // reserved names
        R"(2["a"]junk)",
        R"(2["a"]])",                 // trailing garbage
        R"(21234567890123456["a"])",  // ack id out of range
        "0",
        R"(0"sid")",
        "0[]",  // CONNECT carries an object
        "1{}",
        "1[]",  // DISCONNECT carries nothing
        "3",
        R"(3{"a":1})",  // ACK carries an array
        "4",
        "4[]",
        "41",  // CONNECT_ERROR carries an object or a text
        R"(5["a"])",
        R"(5x-["a"])",
        R"(51["a"])",
        "51-",
        R"(51-[1])",  // attachment count, then an event
        R"(51234567-["a"])",
    };
    for (const char *text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(decodePacket(QString::fromUtf8(text)).has_value());
    }
}

TEST(SocketIoPacket, DecodesEngineFrames)
{
    // A frame of one digit is complete and has empty data. In 42["x"] only the 4 belongs to this
    // layer, and the 2 stays in the data as the packet's type.
    const auto ping = decodeEngineFrame(u"2");
    ASSERT_TRUE(ping);
    EXPECT_EQ(ping->type, EngineType::Ping);
    EXPECT_TRUE(ping->data.isEmpty());
    const auto message = decodeEngineFrame(u"42[\"x\"]");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->type, EngineType::Message);
    EXPECT_EQ(message->data, u"2[\"x\"]");
    // The last one is the Arabic-Indic digit two, which Unicode counts as a digit. Only ASCII
    // digits may name a type.
    for (const char16_t *bad : {u"", u"7", u"a", u"\u0662"})
        EXPECT_FALSE(decodeEngineFrame(bad)) << QString::fromUtf16(bad).toStdString();
}

TEST(SocketIoPacket, DecodesOpenPacket)
{
    const auto open =
        decodeOpen(uR"({"sid":"s1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->sid, QStringLiteral("s1"));
    EXPECT_EQ(open->pingInterval, 25000);
    EXPECT_EQ(open->pingTimeout, 20000);
    EXPECT_EQ(open->maxPayload, 1000000);

    // In order: texts that are no JSON object, a sid that is absent or not a text, then intervals
    // that are a text, absent, negative or too large. 1e300 is a valid JSON number that no integer
    // type holds, so the range has to be checked before converting.
    const char16_t *bad[] = {
        u"",
        u"[]",
        u"{",
        uR"({"pingInterval":1,"pingTimeout":1})",
        uR"({"sid":1,"pingInterval":1,"pingTimeout":1})",
        uR"({"sid":"s","pingInterval":"1","pingTimeout":1})",
        uR"({"sid":"s","pingInterval":1})",
        uR"({"sid":"s","pingInterval":-5,"pingTimeout":1})",
        uR"({"sid":"s","pingInterval":1e300,"pingTimeout":1})",
    };
    for (const char16_t *text : bad)
        EXPECT_FALSE(decodeOpen(text)) << QString::fromUtf16(text).toStdString();
}

TEST(SocketIoPacket, EncodesFrames)
{
    EXPECT_EQ(encodeConnect(QStringLiteral("/")), QStringLiteral("40"));
    // A namespace other than the root is written out and closed with a comma even when no payload
    // follows.
    EXPECT_EQ(encodeConnect(QStringLiteral("/admin")), QStringLiteral("40/admin,"));
    EXPECT_EQ(encodeDisconnect(QStringLiteral("/")), QStringLiteral("41"));
    EXPECT_EQ(encodeEvent(QStringLiteral("/"), QStringLiteral("x"), {QStringLiteral("hi")}),
              QStringLiteral(R"(42["x","hi"])"));
    EXPECT_EQ(encodeEvent(QStringLiteral("/"), QStringLiteral("set-userid"), {QStringLiteral("12")}),
              QStringLiteral(R"(42["set-userid","12"])"));
    EXPECT_EQ(encodeEvent(QStringLiteral("/admin"), QStringLiteral("e"), {}), QStringLiteral(R"(42/admin,["e"])"));
    // A default QJsonValue is null and must stay as an argument, since dropping it would change
    // how many the receiver gets.
    EXPECT_EQ(
        encodeEvent(QStringLiteral("/"), QStringLiteral("e"), {QJsonObject{{"a", QJsonArray{1, true}}}, QJsonValue()}),
        QStringLiteral(R"(42["e",{"a":[1,true]},null])"));
}
