// A member away from a conversation gets a desktop notification for a new message in it, and opening the
// notification shows the conversation above the member's home: the app's own push stream from the demo
// server, the notification on a private session bus whose fake notification server records it and clicks
// it.
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickWindow>
#include <memory>
#include <optional>

#include "fake_notification_server.h"
#include "journey.h"
#include "launcher_listener.h"
#include "other_member.h"
#include "platform/diagnostics.h"
#include "platform/my_prefs.h"
#include "platform/server_access.h"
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

    // A message from the provider to the buyer's conversation 1 while the buyer is on the profile page:
    // its notification.
    std::optional<test_support::RecordedNotification> notifiedOnTheProfilePage(OtherMember &provider,
                                                                               const QString &html)
    {
        if (!signIn(QStringLiteral("buyer@demo.ph")))
            return std::nullopt;
        memberAuthorization = QStringLiteral("Bearer ") + MyPrefs::getToken();
        if (!pushReady() || !press(QAccessible::PageTab, "Profile") ||
            !shows(QAccessible::TitleBar, QStringLiteral("My Profile")) || !provider.ready()) {
            ADD_FAILURE() << "the member did not reach the profile page with the push stream ready";
            return std::nullopt;
        }
        provider.send(QStringLiteral("1"), html);
        const auto shown = notifications->waitFor(1, 10000);
        if (shown.size() != 1)
            ADD_FAILURE() << shown.size() << " notifications";
        return shown.size() == 1 ? std::optional(shown.first()) : std::nullopt;
    }

    // The messages the member posted to conversation 1 since the journey began, as the server received them.
    QStringList postsToConversation1()
    {
        QStringList posted;
        for (const auto &request : received(QStringLiteral("POST"), QStringLiteral("/conversations/message/send")))
            if (request.authorization == memberAuthorization &&
                request.body.value(QStringLiteral("cid")).toString() == "1")
                posted << request.body.value(QStringLiteral("message")).toString();
        return posted;
    }

    // The desktop's notification server is one that takes replies written into a notification (Plasma's):
    // it replaces the one the journey began with, as when the desktop's server restarts.
    void offerInlineReplies()
    {
        notifications.reset();
        notifications = std::make_unique<FakeNotificationServer>(PrivateSessionBus::shared().address(),
                                                                 FakeNotificationServer::inlineReplyCapabilities());
        ASSERT_TRUE(notifications->isRegistered());
    }

    QString memberAuthorization;  // what the member's own requests carry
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

// The member answers from the notification without leaving the profile page: the conversation is loaded
// for its members, the reply posted once and relayed live to the other member, and the notification
// withdrawn, after which it takes no second reply.
TEST_F(NotificationJourney, AReplyWrittenInTheNotificationReachesTheOtherMemberLiveOnce)
{
    offerInlineReplies();
    OtherMember provider(server(), QStringLiteral("provider@demo.ph"), QStringLiteral("3"));
    const auto shown = notifiedOnTheProfilePage(provider, QStringLiteral("<p>Pwede po ba bukas ng umaga?</p>"));
    ASSERT_TRUE(shown) << server().output().toStdString();
    EXPECT_EQ(shown->actions, QStringList({"default", "Open", "inline-reply", "Reply"}));
    EXPECT_EQ(shown->hints.value("x-kde-reply-placeholder-text").toString(), "Type a message!");
    EXPECT_EQ(shown->hints.value("x-kde-reply-submit-button-text").toString(), "Send");
    const int conversationLoads = memberGets(QStringLiteral("/conversations/1"));

    notifications->reply(shown->id, QStringLiteral("Opo, sige po. Alas nuwebe?"));
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const QJsonValue &m : provider.received())
                if (m.toObject().value("message").toString() == "Opo, sige po. Alas nuwebe?")
                    return true;
            return false;
        },
        10000))
        << server().output().toStdString();
    EXPECT_EQ(postsToConversation1(), QStringList{"Opo, sige po. Alas nuwebe?"});
    EXPECT_EQ(memberGets(QStringLiteral("/conversations/1")), conversationLoads + 1);
    const auto sends = server().waitForChat(QStringLiteral("event-send"));
    ASSERT_FALSE(sends.isEmpty());
    EXPECT_EQ(notifications->waitForClosed(1), QList<uint>{shown->id});
    // The member is where they were.
    EXPECT_TRUE(shows(QAccessible::TitleBar, QStringLiteral("My Profile")));

    notifications->reply(shown->id, QStringLiteral("Opo, sige po. Alas nuwebe?"));
    quiet();
    settle();
    EXPECT_EQ(postsToConversation1().size(), 1);

    // The conversation shows the reply as the member's own.
    ASSERT_TRUE(press(QAccessible::PageTab, QStringLiteral("Chat")));
    ASSERT_TRUE(press(QAccessible::ListItem, QStringLiteral("Ana Cruz")));
    EXPECT_FALSE(nameStarting(QAccessible::Button, QStringLiteral("My message: Opo, sige po. Alas nuwebe?")).isEmpty());
}

// With the conversation open, a reply from an older notification goes through the thread itself: it shows
// there at once, posted once, with no extra load of the conversation.
TEST_F(NotificationJourney, AReplyToAConversationOpenInItsThreadShowsThere)
{
    offerInlineReplies();
    OtherMember provider(server(), QStringLiteral("provider@demo.ph"), QStringLiteral("3"));
    const auto shown = notifiedOnTheProfilePage(provider, QStringLiteral("<p>Nasa bahay po kayo?</p>"));
    ASSERT_TRUE(shown) << server().output().toStdString();
    ASSERT_TRUE(press(QAccessible::PageTab, QStringLiteral("Chat")));
    ASSERT_TRUE(press(QAccessible::ListItem, QStringLiteral("Ana Cruz")));
    ASSERT_FALSE(nameStarting(QAccessible::Button, QStringLiteral("Message: Nasa bahay po kayo?")).isEmpty());
    quiet();
    const int conversationLoads = memberGets(QStringLiteral("/conversations/1"));

    notifications->reply(shown->id, QStringLiteral("Opo, nandito po"));
    EXPECT_FALSE(nameStarting(QAccessible::Button, QStringLiteral("My message: Opo, nandito po")).isEmpty());
    EXPECT_EQ(notifications->waitForClosed(1), QList<uint>{shown->id});
    quiet();
    EXPECT_EQ(postsToConversation1(), QStringList{"Opo, nandito po"});
    // Only the thread's own reload for the relayed message.
    EXPECT_LE(memberGets(QStringLiteral("/conversations/1")), conversationLoads + 1);
}

// A reply whose post gets no answer is told on the notification as possibly sent and waits in its
// conversation, marked, with Resend; nothing goes out again by itself.
TEST_F(NotificationJourney, AReplyWithoutAnAnswerWaitsInItsConversationAsPossiblySent)
{
    offerInlineReplies();
    OtherMember provider(server(), QStringLiteral("provider@demo.ph"), QStringLiteral("3"));
    const auto shown = notifiedOnTheProfilePage(provider, QStringLiteral("<p>Magkano po?</p>"));
    ASSERT_TRUE(shown) << server().output().toStdString();
    server_access::setTransferTimeoutMs(1500);
    ASSERT_TRUE(server().overrideNext("POST", "/api/v1/conversations/message/send", QJsonObject{{"hold", true}}));

    notifications->reply(shown->id, QStringLiteral("Tatlong libo po"));
    const auto replaced = notifications->waitFor(2, 10000);
    server_access::setTransferTimeoutMs(30000);
    ASSERT_EQ(replaced.size(), 2);
    EXPECT_EQ(replaced[1].replacesId, shown->id);
    EXPECT_EQ(replaced[1].body, "May have been sent: Tatlong libo po");
    EXPECT_EQ(replaced[1].actions, QStringList({"default", "Open"}));  // no second reply from here
    EXPECT_EQ(postsToConversation1(), QStringList{"Tatlong libo po"});

    // Opening it leads to the conversation, where the text waits marked.
    notifications->invokeAction(replaced[1].id);
    ASSERT_TRUE(shows(QAccessible::TitleBar, QStringLiteral("Ana Cruz")));
    EXPECT_TRUE(sees(QStringLiteral("May have been sent: Tatlong libo po")));
    quiet();
    settle();
    EXPECT_EQ(postsToConversation1().size(), 1);
    ASSERT_TRUE(press(QAccessible::Button, QStringLiteral("Resend")));
    ASSERT_TRUE(waitUntil([&] { return postsToConversation1().size() == 2; }));
}

// A notification of a member who has signed out since takes no reply: nothing is sent for anyone.
TEST_F(NotificationJourney, AReplyToANotificationOfAMemberWhoHasLeftSendsNothing)
{
    offerInlineReplies();
    OtherMember provider(server(), QStringLiteral("provider@demo.ph"), QStringLiteral("3"));
    const auto shown = notifiedOnTheProfilePage(provider, QStringLiteral("<p>Salamat po</p>"));
    ASSERT_TRUE(shown) << server().output().toStdString();
    ASSERT_TRUE(press(QAccessible::Button, QStringLiteral("Logout")));
    ASSERT_TRUE(press(QAccessible::Button, QStringLiteral("Yes")));
    ASSERT_TRUE(sees(QStringLiteral("Login Account")));

    notifications->reply(shown->id, QStringLiteral("Walang anuman po"));
    quiet();
    settle();
    EXPECT_TRUE(postsToConversation1().isEmpty());
    EXPECT_TRUE(received(QStringLiteral("GET"), QStringLiteral("/conversations/1")).isEmpty());
}

// Where the notification server takes no reply (GNOME), the message's "Reply" button opens its
// conversation with the input ready for the answer.
TEST_F(NotificationJourney, TheReplyButtonOpensTheConversationReadyToWrite)
{
    OtherMember provider(server(), QStringLiteral("provider@demo.ph"), QStringLiteral("3"));
    const auto shown = notifiedOnTheProfilePage(provider, QStringLiteral("<p>May tanong po ako</p>"));
    ASSERT_TRUE(shown) << server().output().toStdString();
    EXPECT_EQ(shown->actions, QStringList({"default", "Open", "reply", "Reply"}));
    EXPECT_FALSE(shown->hints.contains("x-kde-reply-placeholder-text"));

    notifications->invokeAction(shown->id, QStringLiteral("reply"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, QStringLiteral("Ana Cruz")));
    ASSERT_FALSE(nameStarting(QAccessible::Button, QStringLiteral("Message: May tanong po ako")).isEmpty());
    EXPECT_TRUE(waitUntil([&] { return focusedName() == "Type a message!"; })) << focusedName().toStdString();
    EXPECT_TRUE(postsToConversation1().isEmpty());
}

// The launcher's icon counts the conversations the latest list the app loaded shows as not seen: after
// the sign-in's list, one fewer once a conversation is read and the list loaded on the way back, told
// again to a dock that starts later, and hidden at sign-out.
TEST_F(NotificationJourney, TheLauncherCountsTheConversationsNotSeenInTheLatestList)
{
    test_support::LauncherListener dock(PrivateSessionBus::shared().address());
    ASSERT_TRUE(dock.isConnected());
    ASSERT_TRUE(dock.appear());  // a dock is there from the start (it also hears what an earlier run left)
    const auto counting = [](qint64 count) {
        return [count](const test_support::LauncherUpdate &u) {
            return u.appUri == "application://ph.kolvane.MarketClient.desktop" && u.hasCount && u.count == count &&
                   u.countVisible == (count > 0);
        };
    };
    ASSERT_TRUE(signIn(QStringLiteral("buyer@demo.ph")));
    const auto unseen = [&] {
        int n = 0;
        for (const QJsonValue &c :
             server().getAs(MyPrefs::getToken(), "/conversations/index")["conversations"].toArray())
            n += c.toObject().value("seen").toInt() != 1;
        return n;
    };
    const int before = unseen();
    ASSERT_GT(before, 1);
    ASSERT_TRUE(sees(QStringLiteral("Ana Cruz"), 10000));
    ASSERT_TRUE(dock.waitForLatest(counting(before))) << dock.updates().size();

    // The row, which reloads the list when the thread closes (the Recent strip's item does not).
    const QString row = nameStarting(QAccessible::ListItem, QStringLiteral("Ana Cruz, "));
    ASSERT_FALSE(row.isEmpty());
    ASSERT_TRUE(press(QAccessible::ListItem, row));
    ASSERT_TRUE(shows(QAccessible::TitleBar, QStringLiteral("Ana Cruz")));
    quiet();  // the conversation's load has marked it seen
    ASSERT_TRUE(press(QAccessible::Button, QStringLiteral("Back")));
    ASSERT_TRUE(shows(QAccessible::TitleBar, QStringLiteral("Chat")));
    ASSERT_TRUE(dock.waitForLatest(counting(before - 1), 10000)) << dock.updates().last().count;
    EXPECT_EQ(unseen(), before - 1);

    test_support::LauncherListener late(PrivateSessionBus::shared().address());
    ASSERT_TRUE(dock.disappear());
    ASSERT_TRUE(late.appear());
    EXPECT_TRUE(late.waitForLatest(counting(before - 1)));

    ASSERT_TRUE(press(QAccessible::PageTab, QStringLiteral("Profile")));
    ASSERT_TRUE(press(QAccessible::Button, QStringLiteral("Logout")));
    ASSERT_TRUE(press(QAccessible::Button, QStringLiteral("Yes")));
    ASSERT_TRUE(sees(QStringLiteral("Login Account")));
    EXPECT_TRUE(dock.waitForLatest(counting(0))) << dock.updates().last().count;
}

}  // namespace
