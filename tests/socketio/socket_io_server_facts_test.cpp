// What the real server does with a bare WebSocket: the facts our client is built on.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QWebSocket>

#include "platform/socketio/socket_io_packet.h"
#include "socket_io_peer.h"
#include "wait.h"

using test_support::waitUntil;

namespace {
// A WebSocket client that answers nothing by itself: it keeps the text frames in order and
// remembers a close. Both change only while the event loop runs, so tests look at them through
// waitUntil(). The handlers hold a pointer to this object, which must therefore stay where it is.
struct RawSocket {
    QWebSocket ws;
    QStringList frames;
    bool closed = false;
    explicit RawSocket(const QString &url)
    {
        QObject::connect(&ws, &QWebSocket::textMessageReceived, [this](const QString &f) { frames << f; });
        QObject::connect(&ws, &QWebSocket::disconnected, [this] { closed = true; });
        ws.open(QUrl(url));
    }
};
}  // namespace

TEST(SocketIoServerFacts, OpenPacketThenConnectReply)
{
    SocketIoPeer peer;
    ASSERT_TRUE(peer.isRunning());
    RawSocket raw(QStringLiteral("ws://127.0.0.1:%1/socket.io/?EIO=4&transport=websocket").arg(peer.port()));
    ASSERT_TRUE(waitUntil([&] { return !raw.frames.isEmpty(); }));
    const QString open = raw.frames.first();
    ASSERT_TRUE(open.startsWith(u'0')) << open.toStdString();
    // decodeOpen() takes the bare JSON, so the leading 0, the frame's type, is cut off.
    const auto info = socketio::decodeOpen(QStringView(open).mid(1));
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->sid.isEmpty());
    EXPECT_EQ(info->pingInterval, 25000);
    EXPECT_EQ(info->pingTimeout, 20000);
    EXPECT_EQ(info->maxPayload, 1000000);
    EXPECT_TRUE(open.contains(QStringLiteral("\"upgrades\":[]")));

    raw.ws.sendTextMessage(QStringLiteral("40"));
    // With pings 25 s apart, none comes between the two frames, and the reply can be expected at
    // index 1.
    ASSERT_TRUE(waitUntil([&] { return raw.frames.size() >= 2; }));
    EXPECT_TRUE(raw.frames[1].startsWith(QStringLiteral("40{\"sid\":\""))) << raw.frames[1].toStdString();
}

TEST(SocketIoServerFacts, UnansweredPingsEndTheSession)
{
    // A ping is due after 200 ms and its answer within 100 ms more, so the close should come about
    // 300 ms in. The limit of 1500 ms below leaves room for a slow machine.
    SocketIoPeer peer(200, 100);
    RawSocket raw(QStringLiteral("ws://127.0.0.1:%1/socket.io/?EIO=4&transport=websocket").arg(peer.port()));
    ASSERT_TRUE(waitUntil([&] { return !raw.frames.isEmpty(); }));
    raw.ws.sendTextMessage(QStringLiteral("40"));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(waitUntil([&] { return raw.closed; }, 3000));
    EXPECT_TRUE(raw.frames.contains(QStringLiteral("2")));
    EXPECT_LT(clock.elapsed(), 1500);
}

TEST(SocketIoServerFacts, OldProtocolIsRefused)
{
    SocketIoPeer peer;
    RawSocket raw(QStringLiteral("ws://127.0.0.1:%1/socket.io/?EIO=3&transport=websocket").arg(peer.port()));
    // A refused handshake may never have been connected, so the socket's state is checked besides
    // the disconnected signal.
    ASSERT_TRUE(waitUntil([&] { return raw.closed || raw.ws.state() == QAbstractSocket::UnconnectedState; }, 3000));
    EXPECT_TRUE(raw.frames.isEmpty());
}
