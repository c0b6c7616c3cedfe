// Our client against the real socket.io server.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include "platform/diagnostics.h"
#include "platform/socketio/socket_io_client.h"
#include "socket_io_peer.h"
#include "wait.h"

using test_support::waitUntil;

namespace {

QString text(const QJsonValue &v)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
}

// What one client's listeners were called with, in call order.
struct Seen {
    std::vector<std::pair<QString, QJsonArray>> calls;
    void watch(SocketIoClient &client, const QStringList &events)
    {
        for (const QString &e : events)
            client.on(e, [this, e](const QJsonArray &args) { calls.emplace_back(e, args); });
    }
    int count(const QString &event) const
    {
        return int(std::count_if(calls.begin(), calls.end(), [&](const auto &c) { return c.first == event; }));
    }
    QJsonArray last(const QString &event) const
    {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->first == event)
                return it->second;
        return {};
    }
};

const QStringList lifecycle{QStringLiteral("connect"), QStringLiteral("disconnect"), QStringLiteral("connect_error")};

// Data of the Engine.IO message packets the server received on one connection, in order.
QStringList messagesOn(SocketIoPeer &peer, const QString &eid)
{
    QStringList out;
    for (const QJsonObject &r : peer.records(QStringLiteral("in")))
        if (r.value("eid").toString() == eid && r.value("ptype").toString() == QLatin1String("message"))
            out << r.value("data").toString();
    return out;
}

int countIn(SocketIoPeer &peer, const QString &ptype)
{
    int n = 0;
    for (const QJsonObject &r : peer.records(QStringLiteral("in")))
        n += r.value("ptype").toString() == ptype;
    return n;
}

}  // namespace

TEST(SocketIoClient, HandshakeAndHeartbeatKeepOneSession)
{
    SocketIoPeer peer(100, 100);
    SocketIoClient client{QUrl(peer.url())};
    Seen seen;
    seen.watch(client, lifecycle);
    ASSERT_TRUE(waitUntil([&] { return client.isConnected(); }));
    // The server's report may trail its CONNECT reply.
    ASSERT_TRUE(waitUntil([&] { return !peer.records(QStringLiteral("connection")).empty(); }));
    const auto connections = peer.records(QStringLiteral("connection"));
    ASSERT_EQ(connections.size(), 1u);
    EXPECT_EQ(client.id(), connections[0].value("sid").toString());
    EXPECT_EQ(messagesOn(peer, connections[0].value("eid").toString()), QStringList{QStringLiteral("0")});

    // Ping cycles: every ping answered, none sent, the same session throughout.
    ASSERT_TRUE(waitUntil([&] { return countIn(peer, QStringLiteral("pong")) >= 5; }, 5000));
    EXPECT_TRUE(client.isConnected());
    EXPECT_EQ(countIn(peer, QStringLiteral("ping")), 0);
    EXPECT_EQ(peer.records(QStringLiteral("engine")).size(), 1u);
    EXPECT_EQ(seen.count("connect"), 1);
    EXPECT_EQ(seen.count("disconnect"), 0);
}

TEST(SocketIoClient, EmitsBeforeConnectGoFirstInOrder)
{
    SocketIoPeer peer;
    SocketIoClient client{QUrl(peer.url())};
    client.emitEvent(QStringLiteral("x"), QStringLiteral("hi"));
    client.emitEvent(QStringLiteral("y"), QJsonArray{1, QJsonObject{{"a", true}}});
    client.emitEvent(QStringLiteral("connect"), QStringLiteral("reserved, never sent"));
    client.on(QStringLiteral("connect"), [&](const QJsonArray &) { client.emitEvent(QStringLiteral("from-connect")); });
    ASSERT_TRUE(waitUntil([&] { return peer.events(QStringLiteral("from-connect")).size() == 1; }));
    const QString eid = peer.records(QStringLiteral("connection")).at(0).value("eid").toString();
    EXPECT_EQ(messagesOn(peer, eid),
              (QStringList{QStringLiteral("0"), QStringLiteral(R"(2["x","hi"])"),
                           QStringLiteral(R"(2["y",1,{"a":true}])"), QStringLiteral(R"(2["from-connect"])")}));
}

TEST(SocketIoClient, ListenersRunInRegistrationOrderWithTheEventArguments)
{
    SocketIoPeer peer;
    SocketIoClient client{QUrl(peer.url())};
    std::vector<QString> calls;
    for (const char *tag : {"A", "B", "C"})
        client.on(QStringLiteral("chat-message"),
                  [&calls, tag](const QJsonArray &args) { calls.push_back(QString::fromLatin1(tag) + text(args)); });
    client.on(QStringLiteral("new-chat"), [&](const QJsonArray &args) { calls.push_back("new-chat" + text(args)); });
    ASSERT_TRUE(waitUntil([&] { return client.isConnected(); }));
    const QJsonObject message{{"conversation_id", "7"}, {"id", 1}, {"message", "héllo"}};
    ASSERT_TRUE(peer.command({{"cmd", "emit"}, {"name", "chat-message"}, {"args", QJsonArray{message}}}));
    ASSERT_TRUE(peer.command({{"cmd", "emit"}, {"name", "new-chat"}, {"args", QJsonArray{1, "two"}}}));
    ASSERT_TRUE(waitUntil([&] { return calls.size() == 4; }));
    const QString m = text(QJsonArray{message});
    EXPECT_EQ(calls, (std::vector<QString>{"A" + m, "B" + m, "C" + m, R"(new-chat[[1,"two"]])"}));
}

// Acknowledgements it never asked for, binary packets and frames that break the protocol pass by:
// the session and the stream of events go on.
TEST(SocketIoClient, IgnoresAcksBinaryAndMalformedFrames)
{
    SocketIoPeer peer;
    SocketIoClient client{QUrl(peer.url())};
    Seen seen;
    seen.watch(client, lifecycle + QStringList{"chat-message", "bin", "x"});
    ASSERT_TRUE(waitUntil([&] { return client.isConnected(); }));
    const QString sid = client.id();

    const auto frame = [](const char *data) { return QJsonObject{{"cmd", "frame"}, {"data", data}}; };
    const QJsonObject noise[] = {
        frame(R"(43999["unasked"])"),
        QJsonObject{{"cmd", "binary"}},
        frame(R"(451-["x",{"_placeholder":true,"num":0}])"),  // its attachment never comes
        QJsonObject{{"cmd", "frame"}, {"binary", "AQID"}},    // an attachment nobody announced
        frame(""),
        frame("9"),
        frame("4"),
        frame("42"),
        frame("42["),
        frame("42{}"),
        frame("42[1]"),
        frame(R"(42["connect"])"),
        frame(R"(42["disconnect","x"])"),
        frame(R"(42/other,["chat-message",1])"),
        frame(R"(40{"sid":"other"})"),
        frame(R"(44{"message":"late"})"),
        frame(R"(0{"sid":"again"})"),
        frame("3"),
        frame("5"),
        frame("6"),
        frame("4\xF0\x9F\x98\x80"),
    };
    for (const QJsonObject &command : noise)
        ASSERT_TRUE(peer.command(command));
    ASSERT_TRUE(peer.command({{"cmd", "emit"}, {"name", "chat-message"}, {"args", QJsonArray{2}}}));
    ASSERT_TRUE(waitUntil([&] { return seen.count("chat-message") > 0; }));
    QTest::qWait(100);

    EXPECT_EQ(seen.count("chat-message"), 1);
    EXPECT_EQ(seen.last("chat-message"), QJsonArray{2});
    EXPECT_EQ(seen.count("bin") + seen.count("x"), 0);
    EXPECT_EQ(seen.count("connect"), 1);
    EXPECT_EQ(seen.count("disconnect") + seen.count("connect_error"), 0);
    EXPECT_TRUE(client.isConnected());
    EXPECT_EQ(client.id(), sid);
    EXPECT_EQ(peer.records(QStringLiteral("engine")).size(), 1u);
}

TEST(SocketIoClient, ReconnectsAfterTheServerCutsTheConnection)
{
    SocketIoPeer peer;
    SocketIoClient client{QUrl(peer.url())};
    Seen seen;
    seen.watch(client, lifecycle);
    ASSERT_TRUE(waitUntil([&] { return client.isConnected(); }));

    QElapsedTimer clock;
    ASSERT_TRUE(peer.command({{"cmd", "kill"}}));
    clock.start();
    ASSERT_TRUE(waitUntil([&] { return seen.count("disconnect") == 1; }));
    client.emitEvent(QStringLiteral("while-away"), 1);
    ASSERT_TRUE(waitUntil([&] { return client.isConnected(); }, 4000));
    const qint64 gap = clock.elapsed();
    // The first delay is 1000 ms give or take half: 500..1500, plus the handshake.
    EXPECT_GE(gap, 450);
    EXPECT_LE(gap, 2000);
    EXPECT_EQ(seen.count("connect"), 2);
    EXPECT_EQ(client.reconnectAttempts(), 0);

    ASSERT_TRUE(waitUntil([&] { return peer.records(QStringLiteral("connection")).size() >= 2; }));
    const auto connections = peer.records(QStringLiteral("connection"));
    ASSERT_EQ(connections.size(), 2u);
    EXPECT_EQ(client.id(), connections[1].value("sid").toString());
    ASSERT_TRUE(waitUntil([&] { return peer.events(QStringLiteral("while-away")).size() == 1; }));
    EXPECT_EQ(messagesOn(peer, connections[1].value("eid").toString()).first(), QStringLiteral("0"));
}

// A connection announces itself from its "connect" listener: once per connection, a server that lost
// every connection (as in a restart) hears it once, and what was sent before is not sent again.
TEST(SocketIoClient, AServerThatLostEveryConnectionHearsTheAnnouncementOnce)
{
    SocketIoPeer peer;
    SocketIoClient client{QUrl(peer.url())};
    client.on(QStringLiteral("connect"),
              [&](const QJsonArray &) { client.emitEvent(QStringLiteral("set-userid"), "12"); });
    Seen seen;
    seen.watch(client, {QStringLiteral("chat-message")});
    client.emitEvent(QStringLiteral("hello"), 1);
    ASSERT_TRUE(waitUntil([&] { return peer.events(QStringLiteral("set-userid")).size() == 1; }));
    EXPECT_EQ(peer.events(QStringLiteral("hello")).size(), 1u);

    ASSERT_TRUE(peer.loseEveryConnection());
    ASSERT_TRUE(waitUntil([&] { return peer.events(QStringLiteral("set-userid")).size() == 1; }, 6000));
    EXPECT_EQ(peer.events(QStringLiteral("set-userid")).at(0).value("args").toArray(), QJsonArray{"12"});
    ASSERT_TRUE(peer.command({{"cmd", "emit"}, {"name", "chat-message"}, {"args", QJsonArray{3}}}));
    ASSERT_TRUE(waitUntil([&] { return seen.count("chat-message") == 1; }));
    EXPECT_EQ(peer.events(QStringLiteral("set-userid")).size(), 1u);
    EXPECT_EQ(peer.events(QStringLiteral("hello")).size(), 0u);
    EXPECT_EQ(peer.records(QStringLiteral("connection")).size(), 1u);
}

// The server goes silent without closing anything: only the missing pings tell.
TEST(SocketIoClient, DetectsADeadConnectionByMissingPings)
{
    SocketIoPeer peer(300, 200);
    SocketIoClient client{QUrl(peer.url())};
    Seen seen;
    seen.watch(client, lifecycle);
    ASSERT_TRUE(waitUntil([&] { return client.isConnected(); }));
    QTest::qWait(350);
    peer.freeze();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(waitUntil([&] { return seen.count("disconnect") == 1; }, 3000));
    EXPECT_LE(clock.elapsed(), 300 + 200 + 250);  // slack for a busy machine
    EXPECT_EQ(seen.last("disconnect"), QJsonArray{"ping timeout"});
    EXPECT_FALSE(client.isConnected());

    peer.thaw();
    ASSERT_TRUE(waitUntil([&] { return client.isConnected(); }, 5000));
    EXPECT_EQ(seen.count("connect"), 2);
}

// Sent away by the server (41), refused (44, by the server's middleware or for a namespace it does not
// serve) or closed by the application: no reconnection follows.
TEST(SocketIoClient, StaysAwayAfterServerDisconnectRefusalOrClose)
{
    SocketIoPeer peer;
    SocketIoClient sentAway{QUrl(peer.url())};
    SocketIoClient closed{QUrl(peer.url())};
    Seen seenSentAway, seenClosed, seenRefused;
    seenSentAway.watch(sentAway, lifecycle);
    seenClosed.watch(closed, lifecycle);
    ASSERT_TRUE(waitUntil([&] { return sentAway.isConnected() && closed.isConnected(); }));

    ASSERT_TRUE(peer.command({{"cmd", "disconnect"}, {"sid", sentAway.id()}}));
    closed.close();
    ASSERT_TRUE(peer.command({{"cmd", "refuse"}, {"message", "not allowed"}}));
    SocketIoClient refused{QUrl(peer.url())};
    seenRefused.watch(refused, lifecycle);
    SocketIoClient unknownNamespace{QUrl(peer.url() + "/nowhere")};
    Seen seenUnknown;
    seenUnknown.watch(unknownNamespace, lifecycle);
    ASSERT_TRUE(waitUntil([&] {
        return seenSentAway.count("disconnect") == 1 && seenRefused.count("connect_error") == 1 &&
               seenUnknown.count("connect_error") == 1 && peer.records(QStringLiteral("disconnect")).size() == 2;
    }));
    EXPECT_EQ(seenUnknown.last("connect_error"), (QJsonArray{QJsonObject{{"message", "Invalid namespace"}}}));
    EXPECT_EQ(seenSentAway.last("disconnect"), QJsonArray{"io server disconnect"});
    EXPECT_EQ(seenClosed.last("disconnect"), QJsonArray{"io client disconnect"});
    EXPECT_EQ(seenRefused.last("connect_error"), (QJsonArray{QJsonObject{{"message", "not allowed"}}}));
    QStringList serverReasons;
    for (const QJsonObject &r : peer.records(QStringLiteral("disconnect")))
        serverReasons << r.value("reason").toString();
    serverReasons.sort();
    EXPECT_EQ(serverReasons, (QStringList{"client namespace disconnect", "server namespace disconnect"}));

    EXPECT_EQ(peer.records(QStringLiteral("engine")).size(), 4u);
    for (SocketIoClient *c : {&sentAway, &closed, &refused, &unknownNamespace}) {
        EXPECT_FALSE(c->isConnected());
        EXPECT_FALSE(c->reconnectionPlanned());
    }
    EXPECT_EQ(seenSentAway.count("connect") + seenClosed.count("connect"), 2);
}

// The server ends the whole connection over a frame above its limit; the client drops that one packet.
TEST(SocketIoClient, OversizedEmitIsDroppedNotTheConnection)
{
    SocketIoPeer peer;
    QStringList lines;
    setDiagnosticsSink([&](const QString &line) { lines << line; });
    SocketIoClient client{QUrl(peer.url())};
    Seen seen;
    seen.watch(client, lifecycle);
    ASSERT_TRUE(waitUntil([&] { return client.isConnected(); }));
    client.emitEvent(QStringLiteral("big"), QString(1000000, u'a'));
    client.emitEvent(QStringLiteral("small"), 1);
    ASSERT_TRUE(waitUntil([&] { return peer.events(QStringLiteral("small")).size() == 1; }));
    setDiagnosticsSink({});
    EXPECT_EQ(peer.events(QStringLiteral("big")).size(), 0u);
    EXPECT_TRUE(client.isConnected());
    EXPECT_EQ(seen.count("disconnect"), 0);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("exceeds the server's limit of 1000000")) << lines[0].toStdString();
}

// A chat server's one huge frame ends that connection as soon as it is announced, and the client comes
// back: the frame is never held in memory, and what follows arrives as usual.
TEST(SocketIoClient, AFrameOverTheLimitEndsTheConnectionUnreadAndTheClientReturns)
{
    // The process's high-water mark of resident memory, in MiB, from the moment it was last reset.
    const auto peakMiB = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0.0;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
        return 0.0;
    };
    const auto resetPeak = [] {
        QFile refs(QStringLiteral("/proc/self/clear_refs"));
        return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
    };
    SocketIoPeer peer;
    SocketIoClient client{QUrl(peer.url())};
    Seen seen;
    seen.watch(client, lifecycle + QStringList{QStringLiteral("huge"), QStringLiteral("small")});
    ASSERT_TRUE(waitUntil([&] { return client.isConnected(); }));
    ASSERT_TRUE(resetPeak());
    const double before = peakMiB();
    ASSERT_TRUE(peer.command({{"cmd", "huge"}, {"bytes", 400 * 1024 * 1024}}));
    ASSERT_TRUE(waitUntil([&] { return seen.count("disconnect") == 1; }, 20000));
    ASSERT_TRUE(waitUntil([&] { return seen.count("connect") == 2; }, 10000));
    ASSERT_TRUE(peer.command({{"cmd", "emit"}, {"name", "small"}, {"args", QJsonArray{1}}}));
    ASSERT_TRUE(waitUntil([&] { return seen.count("small") == 1; }));
    EXPECT_EQ(seen.count("huge"), 0);
    EXPECT_LT(peakMiB() - before, 64.0);
}

TEST(SocketIoClient, ConnectFailureIsOneDiagnosticLineAndAConnectError)
{
    QStringList lines;
    setDiagnosticsSink([&](const QString &line) { lines << line; });
    // A port nobody listens on: take a free one from a server that is then gone.
    QString url;
    {
        SocketIoPeer peer;
        url = peer.url();
    }
    SocketIoClient client{QUrl(url)};
    Seen seen;
    seen.watch(client, lifecycle);
    ASSERT_TRUE(waitUntil([&] { return seen.count("connect_error") == 1; }));
    client.close();
    setDiagnosticsSink({});
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("socket.io: cannot connect to " + url)) << lines[0].toStdString();
    EXPECT_FALSE(lines[0].contains(u'\n'));
    EXPECT_TRUE(seen.last("connect_error").at(0).isString());
    EXPECT_FALSE(client.reconnectionPlanned());  // closed while waiting: the planned attempt is off
    EXPECT_EQ(seen.count("connect_error"), 1);
}

// The announcement leads every connection, ahead of what waited in the send buffer, so the server
// knows who a connection is before it acts on the rest, also after a reconnection.
TEST(SocketIoClient, TheAnnouncementGoesAheadOfTheSendBufferOnEveryConnection)
{
    SocketIoPeer peer;
    SocketIoClient client{QUrl(peer.url())};
    client.setAnnouncement(QStringLiteral("set-userid"), QJsonArray{"12"});
    client.emitEvent(QStringLiteral("event-send"), 1);
    ASSERT_TRUE(waitUntil([&] { return peer.events(QStringLiteral("event-send")).size() == 1; }));
    ASSERT_TRUE(peer.command({{"cmd", "kill"}}));
    ASSERT_TRUE(waitUntil([&] { return !client.isConnected(); }));
    client.emitEvent(QStringLiteral("event-send"), 2);
    ASSERT_TRUE(waitUntil([&] { return peer.events(QStringLiteral("event-send")).size() == 2; }, 8000));
    const auto connections = peer.records(QStringLiteral("connection"));
    ASSERT_EQ(connections.size(), 2u);
    const QStringList expected[] = {{"0", "2[\"set-userid\",\"12\"]", "2[\"event-send\",1]"},
                                    {"0", "2[\"set-userid\",\"12\"]", "2[\"event-send\",2]"}};
    for (size_t i = 0; i < connections.size(); ++i)
        EXPECT_EQ(messagesOn(peer, connections[i].value("eid").toString()).mid(0, 3), expected[i]) << i;
}

// How a client ends: from inside one of its own listeners or by its owner, connected or still trying an
// invalid address. A connected one says goodbye (the server sees the client leave, not a dropped
// transport); one still trying reports nothing more.
TEST(SocketIoClient, AClientThatGoesAwaySaysGoodbyeWhereverItIsDestroyed)
{
    SocketIoPeer peer;
    auto fromListener = std::make_unique<SocketIoClient>(QUrl(peer.url()));
    fromListener->on(QStringLiteral("bye"), [&](const QJsonArray &) { fromListener.reset(); });
    auto byOwner = std::make_unique<SocketIoClient>(QUrl(peer.url()));
    ASSERT_TRUE(waitUntil([&] { return fromListener->isConnected() && byOwner->isConnected(); }));
    ASSERT_TRUE(waitUntil([&] { return peer.records(QStringLiteral("connection")).size() == 2; }));
    ASSERT_TRUE(peer.command({{"cmd", "emit"}, {"name", "bye"}}));
    ASSERT_TRUE(waitUntil([&] { return !fromListener; }));
    byOwner.reset();
    ASSERT_TRUE(waitUntil([&] { return peer.records(QStringLiteral("disconnect")).size() == 2; }));
    for (const QJsonObject &r : peer.records(QStringLiteral("disconnect")))
        EXPECT_EQ(r.value("reason").toString(), QStringLiteral("client namespace disconnect"));

    SocketIoClient invalid{QUrl(QStringLiteral("nowhere:/at/all"))};
    Seen seen;
    seen.watch(invalid, lifecycle);
    invalid.connect();
    invalid.close();
    QTest::qWait(100);
    EXPECT_EQ(seen.count("connect_error"), 0);
}

// Once the server has sent a client away (41) or refused it (44), an emit is refused with one
// diagnostics line instead of waiting for ever; nothing of it goes out on a later connection.
TEST(SocketIoClient, AfterTheServerEndsItAnEmitIsRefusedNotBuffered)
{
    SocketIoPeer peer;
    SocketIoClient client{QUrl(peer.url())};
    ASSERT_TRUE(waitUntil([&] { return client.isConnected(); }));
    ASSERT_TRUE(peer.command({{"cmd", "disconnect"}}));
    ASSERT_TRUE(waitUntil([&] { return !client.isConnected(); }));
    QStringList lines;
    setDiagnosticsSink([&](const QString &line) { lines << line; });
    client.emitEvent(QStringLiteral("late"), 1);
    setDiagnosticsSink({});
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("\"late\" not sent"))) << lines[0].toStdString();
    client.connect();
    client.emitEvent(QStringLiteral("after"), 1);
    ASSERT_TRUE(waitUntil([&] { return peer.events(QStringLiteral("after")).size() == 1; }));
    EXPECT_EQ(peer.events(QStringLiteral("late")).size(), 0u);
}

// A stream that must come back (the push stream) returns after being sent away and after a refusal,
// with the ordinary backoff, and what it says first goes out again on each new connection.
TEST(SocketIoClient, AStreamThatComesBackReturnsAfterBeingSentAwayOrRefused)
{
    SocketIoPeer peer;
    SocketIoOptions options;
    options.comeBackAfterServerEnd = true;
    SocketIoClient client{QUrl(peer.url()), options};
    client.setAnnouncement(QStringLiteral("push-register"), QJsonArray{"t1"});
    Seen seen;
    seen.watch(client, lifecycle);
    ASSERT_TRUE(waitUntil([&] { return client.isConnected(); }));

    ASSERT_TRUE(peer.command({{"cmd", "refuse"}, {"message", "busy"}}));
    ASSERT_TRUE(peer.command({{"cmd", "disconnect"}}));
    ASSERT_TRUE(waitUntil([&] { return seen.count("disconnect") == 1 && seen.count("connect_error") >= 1; }, 4000));
    EXPECT_EQ(seen.last("disconnect"), QJsonArray{"io server disconnect"});
    ASSERT_TRUE(peer.command({{"cmd", "refuse"}, {"message", QJsonValue::Null}}));
    ASSERT_TRUE(waitUntil([&] { return client.isConnected(); }, 8000));
    EXPECT_EQ(seen.count("connect"), 2);
    ASSERT_TRUE(waitUntil([&] { return peer.events(QStringLiteral("push-register")).size() == 2; }));
    client.emitEvent(QStringLiteral("after"), 1);
    ASSERT_TRUE(waitUntil([&] { return peer.events(QStringLiteral("after")).size() == 1; }));
}

// However many attempts an outage takes, it is one diagnostics line; the next outage is one more.
TEST(SocketIoClient, AnOutageIsOneLineHoweverManyAttempts)
{
    SocketIoPeer peer;
    SocketIoOptions options;
    options.reconnectionDelay = 50;
    options.reconnectionDelayMax = 100;
    options.comeBackAfterServerEnd = true;  // tries on through the refusals
    SocketIoClient client{QUrl(peer.url()), options};
    Seen seen;
    seen.watch(client, lifecycle);
    ASSERT_TRUE(waitUntil([&] { return client.isConnected(); }));
    QStringList lines;
    setDiagnosticsSink([&](const QString &line) { lines << line; });
    for (int outage = 1; outage <= 2; ++outage) {
        ASSERT_TRUE(peer.command({{"cmd", "refuse"}, {"message", "busy"}}));
        ASSERT_TRUE(peer.command({{"cmd", "kill"}}));
        const int errorsBefore = seen.count("connect_error");
        ASSERT_TRUE(waitUntil([&] { return seen.count("connect_error") >= errorsBefore + 4; }, 5000));
        ASSERT_TRUE(peer.command({{"cmd", "refuse"}, {"message", QJsonValue::Null}}));
        ASSERT_TRUE(waitUntil([&] { return client.isConnected(); }, 5000));
        EXPECT_EQ(lines.size(), outage) << lines.join('\n').toStdString();
    }
    setDiagnosticsSink({});
    EXPECT_TRUE(lines.value(0).startsWith("socket.io: lost the connection to " + peer.url()))
        << lines.value(0).toStdString();
}
