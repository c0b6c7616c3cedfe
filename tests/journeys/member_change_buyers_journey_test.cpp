// Two members on one device. Buyer Maria uses the app, then buyer Liza comes in by each way there is: the
// sign-in screen after Maria's logout, the password reset's sign-in screen, the "Please login" prompt of
// a list while Maria is still signed in, and a notification of her own. Every load of Liza's fails (an
// error status or no answer at all), which is when an app that kept Maria's data would show it: nothing of
// Maria shows by the back key, on the profile, in the order and invoice lists, in the conversation list or
// on the desktop, and Maria's chat connections, push registration and notifications end with her.
#include <QJsonObject>
#include <QQuickWindow>
#include <QSet>
#include <memory>

#include "fake_notification_server.h"
#include "journey.h"
#include "member_change.h"
#include "other_member.h"
#include "platform/my_prefs.h"
#include "private_session_bus.h"
#include "shell/push_set_up.h"
#include "ui/navigator.h"
#include "wait.h"

using test_support::FakeNotificationServer;
using test_support::OtherMember;
using test_support::PrivateSessionBus;
using test_support::waitUntil;

namespace {

using namespace member_change;

// What would give Maria away: her name, address and e-mail (profile), her orders and invoices, and the
// conversations only she has.
const QStringList ofMaria = {"Maria", "Mabini", "buyer@demo.ph", "Order#", "INV-2024-", "Jose Reyes", "Ramon Garcia"};

struct WayInCase {
    const char *name;
    WayIn way;
    Failure failure;
};

const WayInCase cases[] = {
    {"SignInScreenWithErrorStatuses", WayIn::SignInScreen, Failure::Status},
    {"PasswordResetWithoutAnswers", WayIn::PasswordReset, Failure::NoAnswer},
    {"PleaseLoginWithErrorStatuses", WayIn::PleaseLogin, Failure::Status},
    {"PleaseLoginWithoutAnswers", WayIn::PleaseLogin, Failure::NoAnswer},
    {"NotificationClickWithoutAnswers", WayIn::NotificationClick, Failure::NoAnswer},
};

class TwoBuyers : public MemberChangeJourney, public ::testing::WithParamInterface<WayInCase> {
protected:
    void SetUp() override
    {
        // Before anything in this process reaches for the session bus.
        ASSERT_TRUE(PrivateSessionBus::shared().isRunning()) << PrivateSessionBus::shared().error().toStdString();
        // The journey sends messages: it starts from the sample data.
        ASSERT_TRUE(server().reseed());
        notifications = std::make_unique<FakeNotificationServer>(PrivateSessionBus::shared().address());
        ASSERT_TRUE(notifications->isRegistered());
        MemberChangeJourney::SetUp();
    }

    void TearDown() override
    {
        MemberChangeJourney::TearDown();
        notifications.reset();
    }

    // As the app's start-up does once its root is loaded.
    void rootLoaded(QQuickWindow *window) override { shell::runPushSetUpAfterFirstFrame(window); }

    // The device's stream has been registered `streams` times since the server's log began, and the
    // signed-in member registered its token.
    bool pushReady(int streams)
    {
        const QString bearer = QStringLiteral("Bearer ") + MyPrefs::getToken();
        return server().waitForChat(QStringLiteral("push-register"), streams, 10000).size() >= streams &&
               waitUntil([&] {
                   for (const auto &request : received(QStringLiteral("POST"), QStringLiteral("/update-fcm-token")))
                       if (request.authorization == bearer && !request.body.value("fcm_token").toString().isEmpty())
                           return true;
                   return false;
               });
    }

    // The notification shown for a message with this text, waiting for it; 0 when none came.
    uint notificationOf(const QString &text)
    {
        uint id = 0;
        waitUntil([&] {
            for (const auto &shown : notifications->notifications())
                if (shown.body == text)
                    id = shown.id;
            return id != 0;
        });
        return id;
    }

    // Each connection the chat server saw announce the member has been closed.
    bool chatConnectionsClosed(const QString &memberId)
    {
        return waitUntil(
            [&] {
                QSet<QString> announced, closed;
                for (const QJsonObject &record : server().chatRecords()) {
                    const QString socket = record.value("socket").toString();
                    if (record.value("type") == "set-userid" && record.value("userId") == memberId)
                        announced << socket;
                    else if (record.value("type") == "disconnect")
                        closed << socket;
                }
                return !announced.isEmpty() && closed.contains(announced);
            },
            20000);  // the chat server records a close late when the machine runs many journeys at once
    }

    std::unique_ptr<FakeNotificationServer> notifications;
};

TEST_P(TwoBuyers, NothingOfTheFirstShowsToTheNext)
{
    const WayInCase &c = GetParam();
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    ASSERT_TRUE(pushReady(1)) << server().output().toStdString();

    // Maria's own data, everywhere it shows. Coming in by the prompt, her first load of all her orders
    // fails, as it must for the prompt to show; the other lists load.
    if (c.way == WayIn::PleaseLogin) {
        ASSERT_TRUE(server().answerNext("GET", "/api/v1/my-orders/all", 500, "{}", 20));
    }
    ASSERT_TRUE(sees("Jose Reyes", 10000));
    ASSERT_TRUE(press(QAccessible::PageTab, "My Order"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Pending"));
    ASSERT_TRUE(shows(QAccessible::ListItem, "Order#ORD-2024-0001, May 2, 2024, ₱ 3750.00, Pending", 10000));
    ASSERT_TRUE(press(QAccessible::PageTab, "Services"));
    ASSERT_TRUE(shows(QAccessible::ListItem, "INV-2024-0505, May 8, 2024, ₱ 750.00, Pending", 10000));
    ASSERT_TRUE(press(QAccessible::PageTab, "Profile"));
    ASSERT_TRUE(sees("Maria Santos", 10000));
    ASSERT_TRUE(sees("Address : 12 Mabini Street, Barangay Kamuning, Quezon City"));

    // A message to Maria while she is elsewhere: a notification on her desktop.
    OtherMember jose(server(), "agent@demo.ph", "2");
    OtherMember ana(server(), "provider@demo.ph", "3");
    ASSERT_TRUE(jose.ready());
    ASSERT_TRUE(ana.ready());
    jose.send("2", "<p>Bukas po ang viewing</p>");
    const uint mariasNotification = notificationOf("Bukas po ang viewing");
    ASSERT_NE(mariasNotification, 0u);

    // Maria leaves.
    if (c.way == WayIn::PleaseLogin) {
        // Still signed in: the prompt of her order list leads to the sign-in screen.
        ASSERT_TRUE(press(QAccessible::PageTab, "My Order"));
        ASSERT_TRUE(press(QAccessible::PageTab, "Products"));
        ASSERT_TRUE(press(QAccessible::Button, "Please login"));
        ASSERT_TRUE(sees("Login Account"));
    } else {
        // Her logout's replacement of the push registration fails at the server.
        ASSERT_TRUE(server().answerNext("POST", "/api/v1/update-fcm-token", 500, "{}"));
        ASSERT_TRUE(press(QAccessible::Button, "Logout"));
        ASSERT_TRUE(press(QAccessible::Button, "Yes"));
        ASSERT_TRUE(sees("Login Account"));
        // The device's stream is registered anew, under a token nobody has registered yet.
        EXPECT_GE(server().waitForChat(QStringLiteral("push-register"), 2, 10000).size(), 2);
    }
    EXPECT_TRUE(chatConnectionsClosed("1")) << "Maria's chat connections stayed open";
    // The back key: nothing of Maria lies below the sign-in screen.
    expectBackKeyFindsNothingOf(ofMaria);

    if (c.way == WayIn::PasswordReset) {
        // The reset's own sign-in screen, over the reset screen; back from it, nothing of Maria either.
        ASSERT_TRUE(press(QAccessible::Button, "Forgot?"));
        ASSERT_TRUE(sees("Please enter your Email to reset your Password"));
        ASSERT_TRUE(doesNotSee("Login Account"));  // the sign-in screen's own "Email" has gone
        ASSERT_TRUE(type(QAccessible::EditableText, "Email", "customer2@demo.ph"));
        for (int round = 1; round <= 2; ++round) {
            ASSERT_TRUE(press(QAccessible::Button, "Send password reset link"));
            ASSERT_TRUE(sees("We have e-mailed your password reset link!", 10000));
            ASSERT_TRUE(press(QAccessible::Button, "OK"));
            ASSERT_TRUE(sees("Login Account"));
            if (round == 1) {
                key(Qt::Key_Escape);
                ASSERT_TRUE(sees("Please enter your Email to reset your Password"));
                EXPECT_TRUE(showsNothingOf(ofMaria));
            }
        }
    }

    // Liza signs in, and every load of hers fails.
    resetServer();
    ASSERT_TRUE(failEveryLoad(c.failure));
    ASSERT_TRUE(signInHere("customer2@demo.ph"));
    ASSERT_EQ(MyPrefs::getid(), "5");
    // Coming in by the prompt, Maria was still signed in: Liza's sign-in renews the device's stream.
    ASSERT_TRUE(pushReady(c.way == WayIn::PleaseLogin ? 1 : 0)) << server().output().toStdString();
    EXPECT_TRUE(notifications->waitForClosed(1).contains(mariasNotification))
        << "Maria's notification stayed on the desktop";

    // Notifications: a message to Maria reaches this desktop no more; Liza's own does.
    jose.send("2", "<p>Para kay Maria lang po</p>");
    ana.send("3", "<p>Para kay Liza po</p>");
    const uint lizasNotification = notificationOf("Para kay Liza po");
    ASSERT_NE(lizasNotification, 0u);
    for (const auto &shown : notifications->notifications())
        EXPECT_NE(shown.body, "Para kay Maria lang po") << "Maria's message showed on Liza's desktop";

    if (c.way == WayIn::NotificationClick) {
        // Maria's old notification opens nothing; Liza's opens her conversation above her home.
        notifications->invokeAction(mariasNotification);
        notifications->invokeAction(lizasNotification);
        ASSERT_TRUE(shows(QAccessible::TitleBar, "Ana Cruz", 10000));
        EXPECT_EQ(ui::Navigator::instance()->screens(), QStringList({"BottomNavBar", "SendMessage"}));
        EXPECT_EQ(memberGets("/conversations/2"), 0) << "Maria's notification opened her conversation";
        ASSERT_TRUE(press(QAccessible::Button, "Back"));
    }

    // The back key, the conversation list, the profile, the order and invoice lists.
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Chat"));
    key(Qt::Key_Escape);
    EXPECT_TRUE(shows(QAccessible::TitleBar, "Chat"));
    EXPECT_EQ(ui::Navigator::instance()->depth(), 1);
    EXPECT_TRUE(placeShowsNothingOf("conversation list", {"/conversations/index"}, {"Messages"}, ofMaria));

    ASSERT_TRUE(press(QAccessible::PageTab, "Profile"));
    EXPECT_TRUE(placeShowsNothingOf("profile", {"/profile"}, {"May Be Internet Issue"}, ofMaria));

    ASSERT_TRUE(press(QAccessible::PageTab, "My Order"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Products"));
    EXPECT_TRUE(placeShowsNothingOf("orders", {"/my-orders/all"}, {"Please login"}, ofMaria));
    ASSERT_TRUE(press(QAccessible::PageTab, "Pending"));
    EXPECT_TRUE(placeShowsNothingOf("pending orders", {"/my-orders/pending"}, {"No Order Found"}, ofMaria));
    ASSERT_TRUE(press(QAccessible::PageTab, "Services"));
    EXPECT_TRUE(placeShowsNothingOf("invoices", {"/my-invoices/all"}, {"No Order Found"}, ofMaria));
}

INSTANTIATE_TEST_SUITE_P(WaysIn, TwoBuyers, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<WayInCase> &info) { return std::string(info.param.name); });

}  // namespace
