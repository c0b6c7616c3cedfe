// A member away from a conversation gets a desktop notification for a new message in it, and opening the
// notification shows the conversation above the member's home: the app's own push stream from the demo
// server, the notification on a private session bus whose fake notification server records it and clicks
// it.
#include <QJsonObject>
#include <QQuickWindow>
#include <memory>

#include "fake_notification_server.h"
#include "journey.h"
#include "other_member.h"
#include "platform/diagnostics.h"
#include "private_session_bus.h"
#include "shell/push_set_up.h"
#include "ui/navigator.h"
#include "wait.h"

using test_support::FakeNotificationServer;
using test_support::Journey;
using test_support::OtherMember;
using test_support::PrivateSessionBus;
using test_support::waitUntil;

namespace {

class NotificationJourney : public Journey {
protected:
    static void SetUpTestSuite()
    {
        // Before anything in this process reaches for the session bus.
        ASSERT_TRUE(PrivateSessionBus::shared().isRunning()) << PrivateSessionBus::shared().error().toStdString();
        Journey::SetUpTestSuite();
    }

    void SetUp() override
    {
        // The journey sends a message: it starts from the sample data.
        ASSERT_TRUE(server().reseed());
        notifications = std::make_unique<FakeNotificationServer>(PrivateSessionBus::shared().address());
        ASSERT_TRUE(notifications->isRegistered());
        Journey::SetUp();
    }

    void TearDown() override
    {
        Journey::TearDown();
        notifications.reset();
    }

    // As the app's start-up does once its root is loaded.
    void rootLoaded(QQuickWindow *window) override { shell::runPushSetUpAfterFirstFrame(window); }

    // The app's push stream is registered at the server, and the chat tab registered its token.
    bool pushReady()
    {
        return !server().waitForChat(QStringLiteral("push-register"), 1, 10000).isEmpty() && waitUntil([&] {
            for (const auto &request : received(QStringLiteral("POST"), QStringLiteral("/update-fcm-token")))
                if (!request.body.value(QStringLiteral("fcm_token")).toString().isEmpty())
                    return true;
            return false;
        });
    }

    std::unique_ptr<FakeNotificationServer> notifications;
};

TEST_F(NotificationJourney, AMessageFromAnotherMemberOpensItsConversationFromTheNotification)
{
    ASSERT_TRUE(signIn(QStringLiteral("buyer@demo.ph")));
    ASSERT_TRUE(pushReady()) << server().output().toStdString();
    ASSERT_TRUE(press(QAccessible::PageTab, QStringLiteral("Profile")));
    ASSERT_TRUE(shows(QAccessible::TitleBar, QStringLiteral("My Profile")));

    OtherMember provider(server(), QStringLiteral("provider@demo.ph"), QStringLiteral("3"));
    ASSERT_TRUE(provider.ready());
    provider.send(QStringLiteral("1"), QStringLiteral("<p>Pwede po ba bukas ng umaga?</p>"));

    const auto shown = notifications->waitFor(1, 10000);
    ASSERT_EQ(shown.size(), 1) << server().output().toStdString();
    EXPECT_EQ(shown.first().summary, "Ana Cruz");
    EXPECT_EQ(shown.first().body, "Pwede po ba bukas ng umaga?");
    // The member is still where they were until they open it.
    EXPECT_TRUE(shows(QAccessible::TitleBar, QStringLiteral("My Profile")));

    notifications->invokeAction(shown.first().id);
    ASSERT_FALSE(nameStarting(QAccessible::Button, QStringLiteral("Message: Pwede po ba bukas ng umaga?")).isEmpty())
        << member().dump().toStdString();
    EXPECT_TRUE(shows(QAccessible::TitleBar, QStringLiteral("Ana Cruz")));
    EXPECT_EQ(ui::Navigator::instance()->screens(), QStringList({"BottomNavBar", "SendMessage"}));
    EXPECT_EQ(memberGets(QStringLiteral("/conversations/1")), 1);

    // With the thread open (once its chat connection has named the conversation), the next message shows
    // there live and brings no notification.
    ASSERT_TRUE(waitUntil([&] {
        for (const QJsonObject &record : server().chatRecords())
            if (record.value("type") == "set-userid" && record.value("userId") == "1" &&
                record.value("conversation") == "1")
                return true;
        return false;
    }));
    provider.send(QStringLiteral("1"), QStringLiteral("<p>Mga alas nuwebe po</p>"));
    ASSERT_FALSE(nameStarting(QAccessible::Button, QStringLiteral("Message: Mga alas nuwebe po")).isEmpty());
    EXPECT_EQ(notifications->notifications().size(), 1);

    // The conversation lies above the member's home: back leads to the conversation list and its tabs.
    ASSERT_TRUE(press(QAccessible::Button, QStringLiteral("Back")));
    ASSERT_TRUE(shows(QAccessible::TitleBar, QStringLiteral("Chat")));
    EXPECT_TRUE(shows(QAccessible::PageTab, QStringLiteral("Profile")));
    EXPECT_TRUE(sees(QStringLiteral("Ana Cruz"), 10000));
    // The fresh home's list has its side menu, as the first home's had.
    ASSERT_TRUE(press(QAccessible::Button, QStringLiteral("Menu")));
    EXPECT_TRUE(shows(QAccessible::ListItem, QStringLiteral("Logout")));
}

// The server sends the device's push stream away: the stream comes back by itself, registers the
// device's token again, and the next message still brings a notification. The outage is one line of
// diagnostics, not one per try.
TEST_F(NotificationJourney, APushStreamSentAwayByTheServerStillBringsTheNextMessage)
{
    ASSERT_TRUE(signIn(QStringLiteral("buyer@demo.ph")));
    ASSERT_TRUE(pushReady()) << server().output().toStdString();
    ASSERT_TRUE(press(QAccessible::PageTab, QStringLiteral("Profile")));
    ASSERT_TRUE(shows(QAccessible::TitleBar, QStringLiteral("My Profile")));
    const int registered = int(server().waitForChat(QStringLiteral("push-register")).size());
    QStringList lines;
    setDiagnosticsSink([&](const QString &line) { lines << line; });

    ASSERT_EQ(server().sendPushAway(), 1);
    const bool back = server().waitForChat(QStringLiteral("push-register"), registered + 1, 10000).size() > registered;
    OtherMember provider(server(), QStringLiteral("provider@demo.ph"), QStringLiteral("3"));
    ASSERT_TRUE(provider.ready());
    provider.send(QStringLiteral("1"), QStringLiteral("<p>Nandito pa rin po</p>"));
    const auto shown = back ? notifications->waitFor(1, 10000) : QList<test_support::RecordedNotification>{};
    setDiagnosticsSink({});
    ASSERT_TRUE(back) << "the push stream did not register again";
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().body, "Nandito pa rin po");
    EXPECT_EQ(lines.filter(QStringLiteral("/push")).size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
