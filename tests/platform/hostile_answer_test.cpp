// What a hostile or broken server may answer a REST call: a redirect to another server, a body larger
// than any answer should be, a body dripped out a byte at a time. None of it is followed, read whole
// or waited for without end. The other server is the fixture's fake one, which records what reaches it.
#include "demo_server.h"
#include "platform/guarded_network_access_manager.h"
#include "platform/url_origin.h"
#include "platform_fixture.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QNetworkReply>
#include <QPointer>

namespace {

constexpr qint64 kCap = 1024 * 1024;

const QString kGet = QStringLiteral("GET");
const QString kPost = QStringLiteral("POST");
const QString kProfile = QStringLiteral("/api/v1/profile");
const QString kSend = QStringLiteral("/api/v1/conversations/message/send");

void getProfile(ReplyHandler h)
{
    server_access::get(QStringLiteral("/profile"), nullptr, std::move(h));
}

void sendMessage(ReplyHandler h)
{
    server_access::postForm(QStringLiteral("/conversations/message/send"),
                            {{QStringLiteral("conversation_id"), QStringLiteral("1")},
                             {QStringLiteral("message"), QStringLiteral("Salamat po")}},
                            nullptr, std::move(h));
}

class HostileAnswerTest : public PlatformTest {
protected:
    static void SetUpTestSuite() { s_demo = new test_support::DemoServer; }
    static void TearDownTestSuite()
    {
        delete s_demo;
        s_demo = nullptr;
    }
    void SetUp() override
    {
        PlatformTest::SetUp();
        ASSERT_TRUE(s_demo->isRunning()) << s_demo->output().toStdString();
        ASSERT_TRUE(s_demo->resetControl());
        app_config::setAddresses(app_config::forServerRoot(s_demo->root()));
        const QString token = s_demo->signIn(QStringLiteral("buyer@demo.ph"));
        ASSERT_FALSE(token.isEmpty());
        MyPrefs::setToken(token);
        server_access::setTransferTimeoutMs(1000);
        server_access::setDeadlineMs(2000);
        server_access::setMaxAnswerBytes(kCap);
    }
    void TearDown() override
    {
        // The app's own limits for the tests after these.
        server_access::setDeadlineMs(60000);
        server_access::setMaxAnswerBytes(16 * 1024 * 1024);
    }
    int received(const QString &method, const QString &path)
    {
        int n = 0;
        for (const test_support::ReceivedRequest &r : s_demo->receivedRequests())
            n += r.method == method && r.path == path;
        return n;
    }

    static test_support::DemoServer *s_demo;
};
test_support::DemoServer *HostileAnswerTest::s_demo = nullptr;

QJsonObject redirectTo(int status, const QString &location)
{
    return {{"status", status}, {"headers", QJsonObject{{"Location", location}}}};
}

TEST_F(HostileAnswerTest, ARedirectIsAFailedCallAndTheOtherServerHearsNothing)
{
    struct Case {
        const char *name;
        QString method;
        QString path;
        int status;
        std::function<void(ReplyHandler)> call;
    };
    const Case cases[] = {
        {"profile, 302", kGet, kProfile, 302, getProfile},
        {"profile, 301", kGet, kProfile, 301, getProfile},
        {"message sent, 302", kPost, kSend, 302, sendMessage},
        // 307 and 308 ask for the same POST, body and all, to be made again there.
        {"message sent, 307", kPost, kSend, 307, sendMessage},
        {"message sent, 308", kPost, kSend, 308, sendMessage},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(s_demo->resetControl());
        server.requests.clear();
        ASSERT_TRUE(s_demo->overrideNext(c.method, c.path, redirectTo(c.status, server.root() + "/elsewhere")));
        const QList<ServerReply> replies = callAndWait(c.call);
        ASSERT_EQ(replies.size(), 1) << c.name;
        EXPECT_FALSE(replies[0].ok()) << c.name;
        EXPECT_FALSE(replies[0].networkError) << c.name;
        EXPECT_EQ(replies[0].status, c.status) << c.name;
        EXPECT_TRUE(server.requests.isEmpty())
            << c.name << ": the other server heard " << server.requests.value(0).target.constData();
        EXPECT_EQ(received(c.method, c.path), 1) << c.name;
    }
}

// A limit's failure is a network-type failure whose text says which limit it was.
enum class Limit { Size, Time };

TEST_F(HostileAnswerTest, AnAnswerPastALimitEndsAsANetworkErrorWithoutWaitingForTheRest)
{
    struct Case {
        const char *name;
        QString method;
        QString path;
        QJsonObject shape;
        std::function<void(ReplyHandler)> call;
        Limit limit;
    };
    const Case cases[] = {
        // Announced too large and then dripped: only cutting it off at the announcement ends it early.
        {"announced too large",
         kGet,
         kProfile,
         {{"status", 200}, {"bodyBytes", 2 * kCap}, {"dripMs", 1000}},
         getProfile,
         Limit::Size},
        {"the usual answer, padded", kGet, kProfile, {{"bodyBytes", 4 * kCap}}, getProfile, Limit::Size},
        {"the sent message's answer, padded", kPost, kSend, {{"bodyBytes", 4 * kCap}}, sendMessage, Limit::Size},
        // A byte every 200 ms never lets the idle timeout (1 s) end the call; the deadline (2 s) does.
        {"profile dripped", kGet, kProfile, {{"dripMs", 200}}, getProfile, Limit::Time},
        {"the sent message's answer dripped", kPost, kSend, {{"dripMs", 200}}, sendMessage, Limit::Time},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(s_demo->resetControl());
        ASSERT_TRUE(s_demo->overrideNext(c.method, c.path, c.shape));
        QElapsedTimer clock;
        clock.start();
        const QList<ServerReply> replies = callAndWait(c.call, 10000);
        const qint64 tookMs = clock.elapsed();
        ASSERT_EQ(replies.size(), 1) << c.name;
        EXPECT_TRUE(replies[0].networkError) << c.name;
        EXPECT_FALSE(replies[0].ok()) << c.name;
        EXPECT_TRUE(replies[0].body.isEmpty()) << c.name;
        const bool saysTooLarge = replies[0].errorText.contains(QStringLiteral("too large"));
        EXPECT_EQ(saysTooLarge, c.limit == Limit::Size) << c.name << ": " << replies[0].errorText.toStdString();
        if (c.limit == Limit::Size)
            EXPECT_LT(tookMs, 1500) << c.name;
        else
            EXPECT_GE(tookMs, 1900) << c.name;
        EXPECT_LT(tookMs, 4000) << c.name;
        EXPECT_EQ(received(c.method, c.path), 1) << c.name;
    }
}

TEST_F(HostileAnswerTest, AnAnswerWithoutALengthIsCutOffOnceItPassesTheCap)
{
    app_config::setAddresses(app_config::forServerRoot(server.root()));
    server.streamNext();
    const QList<ServerReply> replies = callAndWait(getProfile);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_TRUE(replies[0].networkError);
    EXPECT_TRUE(replies[0].errorText.contains(QStringLiteral("too large"))) << replies[0].errorText.toStdString();
    // What the server could send before the client hung up: the cap and what the sockets hold.
    EXPECT_LT(server.streamedBytes(), 32 * kCap);
}

TEST(UrlOrigin, SchemeHostAndPortMakeTheOrigin)
{
    struct Case {
        const char *a;
        const char *b;
        bool same;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8765/api/v1", "http://127.0.0.1:8765/storage/x.png", true},
        {"http://market.ph/api/v1", "http://market.ph:80/x", true},
        {"https://market.ph/api/v1", "https://market.ph:443", true},
        {"http://Market.PH/api/v1", "http://market.ph/x", true},
        {"http://member:secret@market.ph/", "http://market.ph/", true},
        {"http://market.ph/", "https://market.ph/", false},
        {"http://127.0.0.1:8765/", "http://127.0.0.1:8766/", false},
        {"http://127.0.0.1:8765/", "http://localhost:8765/", false},
        {"http://market.ph/", "http://market.ph.example/", false},
        {"http://market.ph/", "http://cdn.market.ph/", false},
        {"file:///etc/hosts", "file:///etc/hosts", false},
        {"", "", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sameOrigin(QUrl(c.a), QUrl(c.b)), c.same) << c.a << " / " << c.b;
}

class CredentialOriginTest : public PlatformTest {
protected:
    FakeHttpServer other;
};

TEST_F(CredentialOriginTest, AnAuthorizationHeaderReachesTheNamedOriginOnly)
{
    GuardedNetworkAccessManager manager(AnswerLimits{kCap, 5000}, [this] { return QUrl(server.root() + "/api/v1"); });
    GuardedNetworkAccessManager unnamed(AnswerLimits{kCap, 5000});
    struct Case {
        const char *name;
        GuardedNetworkAccessManager *manager;
        FakeHttpServer *to;
        bool carries;
    };
    const Case cases[] = {
        {"its origin", &manager, &server, true},
        {"another port", &manager, &other, false},
        {"no origin named", &unnamed, &server, false},
    };
    for (const Case &c : cases) {
        server.requests.clear();
        other.requests.clear();
        QNetworkRequest request(QUrl(c.to->root() + "/x"));
        request.setRawHeader("Authorization", "Bearer secret");
        QNetworkReply *reply = c.manager->get(request);
        ASSERT_TRUE(test_support::waitUntil([&] { return reply->isFinished(); })) << c.name;
        reply->deleteLater();
        ASSERT_EQ(c.to->requests.size(), 1) << c.name;
        EXPECT_EQ(c.to->requests[0].headers.contains("authorization"), c.carries) << c.name;
    }

    // An address steered to another origin through the path gets no token either.
    MyPrefs::setToken(QStringLiteral("tok&&ab12c"));
    app_config::setAddresses(
        {QStringLiteral("http://127.0.0.1:1"), server.root(), server.root() + "/web/", server.root()});
    other.requests.clear();
    callAndWait([&](ReplyHandler h) { server_access::get("@" + other.root().mid(7) + "/x", nullptr, h); });
    ASSERT_EQ(other.requests.size(), 1);
    EXPECT_FALSE(other.requests[0].headers.contains("authorization"));
}

}  // namespace

namespace {

// The app's managers live until the application object goes, which can be while a call still waits
// for its answer (quitting during a load).
TEST_F(CredentialOriginTest, AManagerGoneWithACallInFlightTakesItsRepliesAlong)
{
    auto *manager = new GuardedNetworkAccessManager(AnswerLimits{kCap, 5000});
    server.stallNext();
    QPointer<QNetworkReply> reply = manager->get(QNetworkRequest(QUrl(server.root() + "/x")));
    ASSERT_TRUE(test_support::waitUntil([&] { return server.requests.size() == 1; }));
    ASSERT_FALSE(reply->isFinished());
    delete manager;
    EXPECT_TRUE(reply.isNull());
}

}  // namespace
