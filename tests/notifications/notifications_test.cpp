// Push messages shown as desktop notifications on a private session bus with a fake notification server,
// opened notifications leading to their conversation, and start-up's push steps.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "accounts/logout.h"
#include "demo_server.h"
#include "fake_notification_server.h"
#include "fake_push.h"
#include "notifications/my_notification.h"
#include "notifications/notification_api.h"
#include "platform/app_config.h"
#include "platform/diagnostics.h"
#include "platform/member_session.h"
#include "platform/my_prefs.h"
#include "platform/push/device_registration.h"
#include "platform/push/freedesktop_notifications.h"
#include "platform/push/stream_push_messaging.h"
#include "private_session_bus.h"
#include "shell/my_app_state.h"
#include "shell/pages.h"
#include "shell/push_set_up.h"
#include "ui/navigator.h"
#include "wait.h"

using test_support::FakeNotificationServer;
using test_support::PrivateSessionBus;
using test_support::RecordedNotification;
using test_support::waitUntil;

namespace {

push::RemoteMessage message(const QString &conversation, const QString &title, const QString &body,
                            bool notificationPart = true, bool androidPart = true)
{
    push::RemoteMessage m;
    m.messageId = QStringLiteral("m-") + body;
    if (!conversation.isEmpty())
        m.data = {{QStringLiteral("conversation_id"), conversation}, {QStringLiteral("title"), title}};
    if (notificationPart)
        m.notification =
            push::Notification{title, body, androidPart ? std::optional(push::AndroidNotification{}) : std::nullopt};
    return m;
}

TEST(NotificationFor, OnlyASignedInDeviceShowsMessagesWithTheirNotificationPart)
{
    const struct {
        const char *what;
        QString token;
        push::RemoteMessage message;
        bool shown;
        std::optional<QString> payload;
        bool replyable = false;  // only a conversation takes an answer
    } cases[] = {
        {"signed out", "", message("7", "Ana Cruz", "Hi"), false, {}},
        {"no notification part", "t", message("7", "Ana Cruz", "Hi", false), false, {}},
        {"no part for this platform", "t", message("7", "Ana Cruz", "Hi", true, false), false, {}},
        {"a conversation's message", "t", message("7", "Ana Cruz", "Hi"), true,
         QStringLiteral(R"({"body":"7","member":"5","title":"Ana Cruz"})"), true},
        {"no conversation to open", "t", message("", "Sale", "Today only"), true, std::nullopt, false},
    };
    for (const auto &c : cases) {
        const auto details = MyNotification::notificationFor(c.message, c.token, QStringLiteral("5"));
        ASSERT_EQ(details.has_value(), c.shown) << c.what;
        if (!details)
            continue;
        EXPECT_EQ(details->payload, c.payload) << c.what;
        EXPECT_EQ(details->replyable, c.replyable) << c.what;
        EXPECT_EQ(details->channelId, "high_importance_channel");
        EXPECT_EQ(details->channelName, "High Importance Notifications");
    }
    // The same conversation keeps one notification; another gets its own.
    const auto first = MyNotification::notificationFor(message("7", "Ana Cruz", "Hi"), "t", "5");
    const auto again = MyNotification::notificationFor(message("7", "Ana Cruz", "Are you there?"), "t", "5");
    const auto other = MyNotification::notificationFor(message("8", "Ana Cruz", "Hi"), "t", "5");
    EXPECT_EQ(first->id, again->id);
    EXPECT_NE(first->id, other->id);
}

// The app's notification service on the private bus, with a fake server and a push service the test drives.
class DesktopNotifications : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(PrivateSessionBus::shared().isRunning()) << PrivateSessionBus::shared().error().toStdString();
        MyPrefs::useSecretStore(false);
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        MyPrefs::useStorageDirectory(m_dir.path());
        MyPrefs::clearAll();
        push::PushMessaging::setInstance(&pushService);
        shell::registerPages(*ui::Navigator::instance());  // as the app's start does
        setDiagnosticsSink([this](const QString &line) { lines << line; });
    }

    void TearDown() override
    {
        setDiagnosticsSink({});
        push::PushMessaging::setInstance(nullptr);
    }

    // The root of the app as it starts, with the notification service readied after its first frame.
    std::unique_ptr<MyAppState> startRoot()
    {
        auto root = std::make_unique<MyAppState>();
        root->start();
        root->afterFirstFrame();
        auto *service = static_cast<push::FreedesktopNotifications *>(push::LocalNotifications::instance());
        EXPECT_TRUE(waitUntil([&] { return service->state() == push::FreedesktopNotifications::State::Ready; }, 5000));
        return root;
    }

    QTemporaryDir m_dir;
    FakePush pushService;
    QStringList lines;
};

TEST_F(DesktopNotifications, ShownMessagesReplaceTheirConversationsNotificationAndOpenIt)
{
    FakeNotificationServer server(PrivateSessionBus::shared().address());
    ASSERT_TRUE(server.isRegistered());
    const auto root = startRoot();

    // Nothing for a signed-out device or for a message without its notification part. A call that did go
    // out would reach the server ahead of the one that follows.
    pushService.arrive(message("7", "Ana Cruz", "while signed out"));
    MyPrefs::setToken(QStringLiteral("bearer&&ab12c"));
    MyPrefs::setId(QStringLiteral("1"));
    pushService.arrive(message("7", "Ana Cruz", "data only", false));
    pushService.arrive(message("7", "Ana Cruz", "Hello po"));
    QList<RecordedNotification> shown = server.waitFor(1);
    ASSERT_EQ(shown.size(), 1);
    const RecordedNotification &first = shown.first();
    EXPECT_EQ(first.summary, "Ana Cruz");
    EXPECT_EQ(first.body, "Hello po");
    EXPECT_EQ(first.replacesId, 0u);
    EXPECT_TRUE(first.actions.contains("default"));
    EXPECT_EQ(first.hints.value("urgency").value<uchar>(), 1);
    EXPECT_EQ(first.hints.value("sound-name").toString(), "message-new-instant");
    EXPECT_TRUE(QFileInfo::exists(QUrl(first.appIcon).toLocalFile())) << first.appIcon.toStdString();
    EXPECT_FALSE(first.appName.isEmpty());

    // The same conversation replaces its notification; one that comes before the server has answered for
    // the last waits for that answer, and a newer one for the same conversation takes its place meanwhile.
    // Another conversation gets its own.
    pushService.arrive(message("7", "Ana Cruz", "Nandito na po"));
    pushService.arrive(message("7", "Ana Cruz", "Ano po?"));
    pushService.arrive(message("12", "Liza Mendoza", "Magkano po?"));
    shown = server.waitFor(3);
    QTest::qWait(100);  // room for a fourth, wrong, one
    shown = server.notifications();
    QHash<QString, RecordedNotification> byBody;
    for (const RecordedNotification &n : shown)
        byBody.insert(n.body, n);
    ASSERT_EQ(byBody.keys().size(), 3) << byBody.keys().join(", ").toStdString();
    EXPECT_EQ(byBody.value("Ano po?").replacesId, first.id);
    EXPECT_EQ(byBody.value("Magkano po?").replacesId, 0u);
    const uint other = byBody.value("Magkano po?").id;

    // Only the default action of one of ours opens its conversation, above a fresh home.
    ui::Navigator &nav = *ui::Navigator::instance();
    nav.replaceAll("BottomNavBar");
    nav.push("ProfileScreen");
    QVariantMap opened;
    const auto connection =
        QObject::connect(&nav, &ui::Navigator::pushed, [&](const QUrl &, const QVariantMap &p) { opened = p; });
    int payloads = 0;
    QObject context;
    NotificationApi::onNotification().listen(&context, [&](const std::optional<QString> &) { ++payloads; });
    const int before = payloads;           // a new listener hears the latest payload of an earlier test, if any
    server.invokeAction(first.id + 1000);  // another app's notification
    server.invokeAction(first.id, QStringLiteral("snooze"));  // no action of ours
    server.invokeAction(other);
    ASSERT_TRUE(waitUntil([&] { return nav.top() == "SendMessage"; }, 5000));
    EXPECT_EQ(payloads - before, 1);
    EXPECT_EQ(nav.screens(), QStringList({"BottomNavBar", "SendMessage"}));
    EXPECT_EQ(opened.value("conversationId").toString(), "12");
    EXPECT_EQ(opened.value("name").toString(), "Liza Mendoza");
    EXPECT_TRUE(lines.contains(R"(onSelectNotification: {"body":"12","member":"1","title":"Liza Mendoza"})"))
        << lines.join('\n').toStdString();
    QObject::disconnect(connection);
}

TEST_F(DesktopNotifications, WithoutANotificationServerOneLineNothingWaitsAndALaterServerShowsTheNext)
{
    push::FreedesktopNotifications service;
    service.initialize([](const std::optional<QString> &) {});
    service.show({1, "Ana Cruz", "Hello", "high_importance_channel", "High Importance Notifications", 4, true, {}});
    ASSERT_TRUE(waitUntil([&] { return service.state() == push::FreedesktopNotifications::State::Unavailable; }, 5000));
    service.show(
        {1, "Ana Cruz", "Hello again", "high_importance_channel", "High Importance Notifications", 4, true, {}});
    QTest::qWait(100);
    EXPECT_EQ(lines.filter("Notifications are not shown: no notification server").size(), 1)
        << lines.join('\n').toStdString();

    // The desktop's server starts after all: the next notification is shown.
    FakeNotificationServer server(PrivateSessionBus::shared().address());
    ASSERT_TRUE(server.isRegistered());
    service.show(
        {1, "Ana Cruz", "Hello at last", "high_importance_channel", "High Importance Notifications", 4, true, {}});
    const QList<RecordedNotification> shown = server.waitFor(1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].body, "Hello at last");
    EXPECT_EQ(service.state(), push::FreedesktopNotifications::State::Ready);
}

// Another member's words reach the desktop as the characters they typed: escaped for a server that draws
// markup, as they are for one that does not. A click counts only from the notification server itself.
TEST_F(DesktopNotifications, MessagesShowAsTypedAndOnlyTheServersClickOpensThem)
{
    const QString title = QStringLiteral("Tom & <b>Jerry</b>");
    const QString body = QStringLiteral(R"(<a href="http://127.0.0.1:9/pay">Pay here</a> & <img src="x.png">)");
    const struct {
        const char *what;
        QStringList capabilities;
        QString summary;
        QString body;
    } cases[] = {
        {"a server that draws markup", FakeNotificationServer::defaultCapabilities() << "body-markup",
         title.toHtmlEscaped(), body.toHtmlEscaped()},
        {"a server that shows plain text", FakeNotificationServer::defaultCapabilities(), title, body},
    };
    for (const auto &c : cases) {
        FakeNotificationServer server(PrivateSessionBus::shared().address(), c.capabilities);
        ASSERT_TRUE(server.isRegistered()) << c.what;
        push::FreedesktopNotifications service;
        QStringList opened;
        service.initialize([&](const std::optional<QString> &payload) { opened << payload.value_or("none"); });
        service.show({1, title, body, "high_importance_channel", "High Importance Notifications", 4, true,
                      QStringLiteral("forged")});
        service.show({2, "Ana Cruz", "Hi", "high_importance_channel", "High Importance Notifications", 4, true,
                      QStringLiteral("clicked")});
        const QList<RecordedNotification> shown = server.waitFor(2);
        ASSERT_EQ(shown.size(), 2) << c.what;
        EXPECT_EQ(shown[0].summary, c.summary) << c.what;
        EXPECT_EQ(shown[0].body, c.body) << c.what;

        // Another client of the bus forges a click on the first; the round trip makes sure it went out
        // before the server's own click on the second.
        QDBusConnection impostor = QDBusConnection::connectToBus(PrivateSessionBus::shared().address(), "impostor");
        QDBusMessage forged = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                         QStringLiteral("org.freedesktop.Notifications"),
                                                         QStringLiteral("ActionInvoked"));
        forged << shown[0].id << QStringLiteral("default");
        ASSERT_TRUE(impostor.send(forged));
        impostor.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications"));
        server.invokeAction(shown[1].id);
        ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); }, 5000)) << c.what;
        EXPECT_EQ(opened, QStringList{"clicked"}) << c.what;
        QDBusConnection::disconnectFromBus("impostor");
    }
}

// A conversation's message takes an answer: written into the notification where the server takes one
// (Plasma: the inline-reply action with its field's texts), by a button that opens it elsewhere. Only the
// server's own NotificationReplied for a notification of ours reaches the app, once per reply; a
// notification withdrawn (answered) takes none, and one withdrawn before the server answered its Notify
// is closed as soon as it does.
TEST_F(DesktopNotifications, AMessageTakesAReplyInlineWhereTheServerOffersItAndByAButtonElsewhere)
{
    const auto details = [](int id, bool replyable, const QString &payload) {
        push::NotificationDetails d{
            id, "Ana Cruz", "Hello po", "high_importance_channel", "High Importance Notifications", 4, true, payload};
        d.replyable = replyable;
        d.replyLabel = QStringLiteral("Reply");
        d.replyPlaceholder = QStringLiteral("Type a message!");
        d.replySubmit = QStringLiteral("Send");
        return d;
    };
    const struct {
        const char *what;
        QStringList capabilities;
        QStringList actions;  // of a message that takes an answer
        bool hints;
    } cases[] = {
        {"Plasma's server",
         FakeNotificationServer::inlineReplyCapabilities(),
         {"default", "Open", "inline-reply", "Reply"},
         true},
        {"a server without replies",
         FakeNotificationServer::defaultCapabilities(),
         {"default", "Open", "reply", "Reply"},
         false},
    };
    for (const auto &c : cases) {
        FakeNotificationServer server(PrivateSessionBus::shared().address(), c.capabilities);
        ASSERT_TRUE(server.isRegistered()) << c.what;
        push::FreedesktopNotifications service;
        QStringList opened, replies;
        service.initialize([&](const std::optional<QString> &payload) { opened << payload.value_or("none"); });
        service.setReplyHandler([&](int id, const std::optional<QString> &payload, const QString &text) {
            replies << QStringLiteral("%1 %2 %3").arg(id).arg(payload.value_or("none"), text);
        });
        service.show(details(7, true, "seven"));
        service.show(details(8, false, "eight"));
        const QList<RecordedNotification> shown = server.waitFor(2);
        ASSERT_EQ(shown.size(), 2) << c.what;
        EXPECT_EQ(shown[0].actions, c.actions) << c.what;
        EXPECT_EQ(shown[1].actions, QStringList({"default", "Open"})) << c.what;
        EXPECT_EQ(shown[0].hints.value("x-kde-reply-placeholder-text").toString(), c.hints ? "Type a message!" : "")
            << c.what;
        EXPECT_EQ(shown[0].hints.value("x-kde-reply-submit-button-text").toString(), c.hints ? "Send" : "") << c.what;
        EXPECT_FALSE(shown[1].hints.contains("x-kde-reply-placeholder-text")) << c.what;

        // A forged reply from another client of the bus, then the server's own, and one for a notification
        // that is not ours.
        QDBusConnection impostor = QDBusConnection::connectToBus(PrivateSessionBus::shared().address(), "impostor");
        QDBusMessage forged = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                         QStringLiteral("org.freedesktop.Notifications"),
                                                         QStringLiteral("NotificationReplied"));
        forged << shown[0].id << QStringLiteral("forged");
        ASSERT_TRUE(impostor.send(forged));
        impostor.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications"));
        server.reply(shown[1].id + 1000, QStringLiteral("not ours"));
        server.reply(shown[0].id, QStringLiteral("Opo, bukas po"));
        ASSERT_TRUE(waitUntil([&] { return !replies.isEmpty(); }, 5000)) << c.what;
        QTest::qWait(50);
        EXPECT_EQ(replies, QStringList{"7 seven Opo, bukas po"}) << c.what;
        QDBusConnection::disconnectFromBus("impostor");

        // Where a reply is written by opening the conversation, the button opens it as a click does.
        server.invokeAction(shown[0].id, QStringLiteral("reply"));
        ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); }, 5000)) << c.what;
        EXPECT_EQ(opened, QStringList{"seven"}) << c.what;

        // Answered, it is withdrawn and takes no more replies; one withdrawn on its way closes once shown.
        service.withdraw(7);
        service.show(details(9, true, "nine"));
        service.withdraw(9);
        const QList<uint> closed = server.waitForClosed(2);
        ASSERT_EQ(closed.size(), 2) << c.what;
        EXPECT_EQ(closed[0], shown[0].id) << c.what;
        EXPECT_EQ(closed[1], server.waitFor(3).value(2).id) << c.what;
        server.reply(shown[0].id, QStringLiteral("again"));
        server.invokeAction(shown[1].id);  // a round trip after the reply: it went out before the click
        ASSERT_TRUE(waitUntil([&] { return opened.size() == 2; }, 5000)) << c.what;
        EXPECT_EQ(replies.size(), 1) << c.what;
    }
}

// Start-up's push steps: the token is stored when every step works; a failing step is logged and the
// token stored before stays.
TEST_F(DesktopNotifications, StartUpStoresTheTokenOrKeepsTheStoredOne)
{
    const struct {
        const char *what;
        QString initializeError;
        QString tokenError;
        bool stored;
    } cases[] = {
        {"every step works", "", "", true},
        {"the service does not start", "service unreachable", "", false},
        {"no token", "", "token refused", false},
    };
    for (const auto &c : cases) {
        FakePush service;
        service.initializeError = c.initializeError;
        service.tokenError = c.tokenError;
        push::PushMessaging::setInstance(&service);
        MyPrefs::setPushToken(QStringLiteral("stored-before"));
        lines.clear();
        shell::runPushSetUp();
        if (c.stored) {
            ASSERT_TRUE(waitUntil([] { return MyPrefs::getPushToken() == "device-token-1"; }, 2000)) << c.what;
        } else {
            ASSERT_TRUE(waitUntil([&] { return !lines.filter("Push set-up stopped").isEmpty(); }, 2000)) << c.what;
            EXPECT_EQ(MyPrefs::getPushToken(), "stored-before") << c.what;
        }
        push::PushMessaging::setInstance(&pushService);
    }
}

// The device's registration belongs to the signed-in member: it is renewed when their session ends,
// whatever the server made of logout's replacement, and a replacement the server takes while the member
// stays signed in (they answered "No") renews it as well. A late answer to the replacement renews nothing
// more, and registering at the server waits for a renewal under way.
TEST_F(DesktopNotifications, TheDeviceRegistrationIsRenewedWhenTheMembersSessionEnds)
{
    test_support::DemoServer server;
    ASSERT_TRUE(server.isRunning()) << server.output().toStdString();
    app_config::setAddresses(app_config::forServerRoot(server.root()));
    shell::runPushSetUp();
    ASSERT_TRUE(waitUntil([] { return MyPrefs::getPushToken() == "device-token-1"; }, 2000));
    MyPrefs::setToken(server.signIn(QStringLiteral("buyer@demo.ph")));

    server.answerNext("POST", "/api/v1/update-fcm-token", 401, R"({"message":"Unauthenticated."})");
    accounts::deletePushToken();
    ASSERT_TRUE(waitUntil([&] { return lines.count("Unauthorized") == 1; }, 5000));
    EXPECT_EQ(MyPrefs::getPushToken(), "device-token-1");

    accounts::deletePushToken();
    ASSERT_TRUE(waitUntil([] { return MyPrefs::getPushToken() == "device-token-2"; }, 5000))
        << lines.join('\n').toStdString();

    const struct {
        int status;
        const char *line;
    } logouts[] = {{500, "Unauthorized"}, {200, "Push Res___"}};
    for (const auto &logout : logouts) {
        MyPrefs::setToken(server.signIn(QStringLiteral("buyer@demo.ph")));
        const int made = pushService.tokensMade;
        const auto answered = [&] {
            return std::count_if(lines.begin(), lines.end(),
                                 [&](const QString &l) { return l.startsWith(logout.line); });
        };
        const auto before = answered();
        if (logout.status != 200)
            server.answerNext("POST", "/api/v1/update-fcm-token", logout.status, "{}");
        // Both start together, as the menu's "Yes" does: the answer comes after the session has ended.
        accounts::deletePushToken();
        accounts::logOutMethod(accounts::LogoutFrom::SideMenu);
        const QString renewed = QStringLiteral("device-token-%1").arg(made + 1);
        bool registered = false;
        QObject context;
        push::DeviceRegistration::whenSettled(&context, [&] {
            registered = true;
            EXPECT_EQ(MyPrefs::getPushToken(), renewed) << logout.status;
        });
        EXPECT_FALSE(registered) << logout.status;
        ASSERT_TRUE(waitUntil([&] { return registered; }, 5000)) << logout.status;
        ASSERT_TRUE(waitUntil([&] { return answered() > before; }, 5000)) << logout.status;
        waitUntil([] { return false; }, 100);
        EXPECT_EQ(pushService.tokensMade, made + 1) << logout.status;
        EXPECT_EQ(MyPrefs::getPushToken(), renewed) << logout.status;
    }
}

// The member's notifications go when their session ends: those shown are closed on the desktop, and one
// whose Notify is still unanswered is closed once it is.
TEST_F(DesktopNotifications, TheMembersNotificationsAreWithdrawnWhenTheirSessionEnds)
{
    FakeNotificationServer server(PrivateSessionBus::shared().address());
    ASSERT_TRUE(server.isRegistered());
    const auto root = startRoot();
    MyPrefs::setToken(QStringLiteral("bearer&&ab12c"));
    MyPrefs::setId(QStringLiteral("1"));
    pushService.arrive(message("7", "Ana Cruz", "Hello po"));
    pushService.arrive(message("8", "Jose Reyes", "Magandang araw"));
    ASSERT_EQ(server.waitFor(2).size(), 2);
    pushService.arrive(message("9", "Ramon Garcia", "Kumusta?"));  // its Notify is on its way
    MemberSession::end();
    const QList<uint> closed = server.waitForClosed(3);
    QList<uint> shown;
    for (const RecordedNotification &n : server.notifications())
        shown << n.id;
    EXPECT_EQ(QSet<uint>(closed.begin(), closed.end()), QSet<uint>(shown.begin(), shown.end()));
    EXPECT_EQ(shown.size(), 3);

    // The next member's own notification is a new one, not a replacement of a withdrawn one.
    pushService.arrive(message("7", "Ana Cruz", "Para kay Liza"));
    const auto after = server.waitFor(4);
    ASSERT_EQ(after.size(), 4);
    EXPECT_EQ(after.last().replacesId, 0u);
}

// The device's registration lasts from run to run, as a platform service's does, until it is deleted.
TEST_F(DesktopNotifications, TheDeviceTokenOutlivesTheRunUntilDeleted)
{
    app_config::setAddresses(app_config::forServerRoot(QStringLiteral("http://127.0.0.1:9")));
    MyPrefs::setPushToken(QStringLiteral("kept-from-the-last-run"));
    push::StreamPushMessaging service;
    QString token, error = QStringLiteral("none yet");
    const auto ask = [&] {
        token.clear();
        error = QStringLiteral("none yet");
        service.getToken([&](const QString &t, const QString &e) { token = t, error = e; });
        return waitUntil([&] { return !token.isEmpty() || error.isEmpty(); }, 2000);
    };
    service.initializeApp([](const QString &) {});
    ASSERT_TRUE(ask());
    EXPECT_EQ(token, "kept-from-the-last-run");
    bool deleted = false;
    service.deleteToken([&](const QString &) { deleted = true; });
    ASSERT_TRUE(waitUntil([&] { return deleted; }, 2000));
    ASSERT_TRUE(ask());
    EXPECT_NE(token, "kept-from-the-last-run");
    EXPECT_GE(token.size(), 40);  // 32 random bytes
}

// With no session bus at all (run alone, by its own ctest entry).
TEST(NoBus, NotificationsGiveUpWithOneLineAndTheRootStillOpensConversations)
{
    if (!qEnvironmentVariableIsSet("MARKET_TEST_NO_BUS"))
        GTEST_SKIP() << "runs as notifications_no_bus_test";
    QStringList lines;
    setDiagnosticsSink([&](const QString &line) { lines << line; });
    push::FreedesktopNotifications service;
    service.initialize([](const std::optional<QString> &) {});
    service.show({1, "Ana Cruz", "Hello", "high_importance_channel", "High Importance Notifications", 4, true, {}});
    ASSERT_TRUE(waitUntil([&] { return service.state() == push::FreedesktopNotifications::State::Unavailable; }, 5000));
    EXPECT_EQ(lines.filter("Notifications are not shown: no session bus").size(), 1) << lines.join('\n').toStdString();
    setDiagnosticsSink({});
}

}  // namespace
