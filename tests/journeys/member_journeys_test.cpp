// Each sample member, from the introduction to sign-out, through the accessibility tree: what they see,
// every control they press, and what the server received.
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <vector>

#include "journey.h"
#include "platform/my_prefs.h"
#include "wait.h"

using test_support::Journey;
using test_support::ReceivedRequest;

namespace {

constexpr auto password = "demo1234";

// Where a tab or a menu entry leads, and how the member comes back: the page's back arrow, or the
// platform's back action where the page shows the side menu instead.
enum class Leave { BackArrow, BackKey };
struct Destination {
    const char *label;
    const char *title;
    Leave leave = Leave::BackArrow;
};

enum class LogoutFrom { Profile, Menu };

struct MemberCase {
    const char *kind;
    const char *email;
    const char *name;
    const char *userType;
    std::vector<Destination> tabs;     // in bar order; the first is the conversation list
    std::vector<Destination> entries;  // of the side menu, between "Chat" and "Logout"
    LogoutFrom signOutFrom;
};

const Destination chatTab{"Chat", "Chat"};
const Destination myOrderTab{"My Order", "My Order"};
const Destination walletTab{"Wallet", "My Wallet"};
const Destination profileTab{"Profile", "My Profile"};

const std::vector<MemberCase> members = {
    {"buyer", "buyer@demo.ph", "Maria Santos", "Buyer", {chatTab, myOrderTab, profileTab}, {}, LogoutFrom::Profile},
    {"agent",
     "agent@demo.ph",
     "Jose Reyes",
     "Agent",
     {chatTab, {"Property", " My Property"}, myOrderTab, walletTab, profileTab},
     {{"Property", " My Property", Leave::BackKey},
      {"My Order", "My Order", Leave::BackKey},
      {"Booked Schedules", "Booked Schedules"},
      {"Profile", "My Profile"}},
     LogoutFrom::Menu},
    {"provider",
     "provider@demo.ph",
     "Ana Cruz",
     "Services Provider",
     {chatTab, {"My Services", "My Services"}, myOrderTab, walletTab, profileTab},
     {{"My Product", "My Product"},
      {"My Order", "My Order", Leave::BackKey},
      {"My Services", "My Services"},
      {"Wallet", "My Wallet"},
      {"Profile", "My Profile"},
      {"Order", "Order"},
      {"Invoices", "Invoice"}},
     LogoutFrom::Profile},
    // Members of other types see the five-tab bar, whose second tab leads to the services catalog.
    {"admin",
     "admin@demo.ph",
     "Ramon Garcia",
     "Admin",
     {chatTab, {"Property", "My Services"}, myOrderTab, walletTab, profileTab},
     {{"My Order", "My Order", Leave::BackKey},
      {"My Services", "My Services"},
      {"Wallet", "My Wallet"},
      {"Booked Schedules", "Booked Schedules"},
      {"Profile", "My Profile"},
      {"Order", "Order"},
      {"Invoices", "Invoice"}},
     LogoutFrom::Menu},
};

// Five lower-case letters and digits, at least one of each: a device id or a replacement push token.
bool isRandomId(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(?=.*[a-z])(?=.*[0-9])[a-z0-9]{5}$"));
    return pattern.match(text).hasMatch();
}

class MemberJourney : public Journey, public ::testing::WithParamInterface<MemberCase> {
protected:
    const MemberCase &who() const { return GetParam(); }

    // Replacements of the push registration: a random text where the conversation list registers the
    // stored push token (empty here, with no push service).
    QList<ReceivedRequest> replacementsSent()
    {
        QList<ReceivedRequest> replacements;
        for (const ReceivedRequest &request : received("POST", "/update-fcm-token"))
            if (!request.body.value("fcm_token").toString().isEmpty())
                replacements << request;
        return replacements;
    }

    // Opens the side menu of the page on top.
    ::testing::AssertionResult openMenu()
    {
        if (auto pressed = press(QAccessible::Button, QStringLiteral("Menu")); !pressed)
            return pressed;
        return shows(QAccessible::ListItem, QStringLiteral("Logout"));
    }

    // Comes back from a page the way the member would.
    ::testing::AssertionResult leave(const Destination &page)
    {
        if (page.leave == Leave::BackArrow)
            return press(QAccessible::Button, QStringLiteral("Back"));
        key(Qt::Key_Escape);
        if (test_support::waitUntil([&] { return !member().namesOf(QAccessible::TitleBar).contains(page.title); },
                                    3000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the back key left " << page.title << " shown:\n"
                                             << member().dump().toStdString();
    }

    bool tabIsHighlighted(const QString &label)
    {
        QAccessibleInterface *tab = member().find(QAccessible::PageTab, label, 2000);
        return tab && tab->state().checked;
    }
};

TEST_P(MemberJourney, FromTheIntroductionToSignOut)
{
    // Introduction to sign-in.
    ASSERT_TRUE(sees("Hello! Welcome"));
    ASSERT_TRUE(press(QAccessible::Button, "Lets Go"));
    ASSERT_TRUE(shows(QAccessible::EditableText, "Email"));
    ASSERT_TRUE(shows(QAccessible::EditableText, "Password"));

    // An empty form shows both messages and sends nothing.
    ASSERT_TRUE(press(QAccessible::Button, "Login"));
    ASSERT_TRUE(sees("Please enter your email"));
    ASSERT_TRUE(sees("Please enter your password"));
    EXPECT_TRUE(received("POST", "/login").isEmpty());

    // A wrong password: the server's message in a dialog that "OK" closes; the inputs stay as typed.
    ASSERT_TRUE(type(QAccessible::EditableText, "Email", who().email));
    ASSERT_TRUE(type(QAccessible::EditableText, "Password", "not-the-password"));
    ASSERT_TRUE(press(QAccessible::Button, "Login"));
    ASSERT_TRUE(sees("Error!"));
    ASSERT_TRUE(sees("These credentials do not match our records."));
    ASSERT_TRUE(press(QAccessible::Button, "OK"));
    ASSERT_TRUE(doesNotSee("These credentials do not match our records."));
    EXPECT_EQ(member().valueOf(QAccessible::EditableText, "Email"), who().email);

    // Sign in.
    ASSERT_TRUE(clear(QAccessible::EditableText, "Password"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Password", password));
    ASSERT_TRUE(press(QAccessible::Button, "Login"));
    ASSERT_TRUE(sees("Login Successfully"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Chat", 10000));
    const QList<ReceivedRequest> logins = received("POST", "/login");
    ASSERT_EQ(logins.size(), 2);
    for (const ReceivedRequest &login : logins) {
        EXPECT_EQ(login.body.value("email").toString(), who().email);
        EXPECT_TRUE(isRandomId(login.body.value("device_id").toString()))
            << login.body.value("device_id").toString().toStdString();
        EXPECT_TRUE(login.authorization.isEmpty());
    }
    EXPECT_EQ(logins[0].body.value("password").toString(), "not-the-password");
    EXPECT_EQ(logins[1].body.value("password").toString(), password);
    EXPECT_NE(logins[0].body.value("device_id"), logins[1].body.value("device_id"));
    const QString token = MyPrefs::getToken();
    EXPECT_TRUE(token.endsWith("&&" + logins[1].body.value("device_id").toString())) << token.toStdString();
    EXPECT_EQ(MyPrefs::getUserType(), who().userType);

    // The tabs of the member's type, and no other; each opens its page, the conversation list last.
    QStringList labels;
    for (const Destination &tab : who().tabs)
        labels << tab.label;
    EXPECT_EQ(member().namesOf(QAccessible::PageTab), labels);
    for (size_t i = 1; i <= who().tabs.size(); ++i) {
        const Destination &tab = who().tabs[i % who().tabs.size()];
        ASSERT_TRUE(press(QAccessible::PageTab, tab.label));
        ASSERT_TRUE(shows(QAccessible::TitleBar, tab.title)) << "tab " << tab.label;
        EXPECT_TRUE(tabIsHighlighted(tab.label)) << "tab " << tab.label;
    }

    // The side menu: the member's header and the entries of their type, each opening its page.
    ASSERT_TRUE(openMenu());
    EXPECT_TRUE(sees(who().name));
    EXPECT_TRUE(sees(who().userType));
    EXPECT_TRUE(sees("App Version 1.0.5"));
    QStringList entries{"Chat"};
    for (const Destination &entry : who().entries)
        entries << entry.label;
    entries << "Logout";
    const QStringList anyEntry{"Chat",   "Property",         "My Product", "My Order", "My Services",
                               "Wallet", "Booked Schedules", "Profile",    "Order",    "Invoices",
                               "Logout"};
    // Under load the entries may still be coming in as the menu slides open.
    QStringList shownEntries;
    driver::waitFor(
        [&] {
            shownEntries.clear();
            for (const QString &name : member().namesOf(QAccessible::ListItem))
                if (anyEntry.contains(name))
                    shownEntries << name;
            return shownEntries == entries;
        },
        3000);
    EXPECT_EQ(shownEntries, entries) << member().dump().toStdString();
    ASSERT_TRUE(press(QAccessible::ListItem, "Chat"));
    ASSERT_TRUE(doesNotSee("App Version 1.0.5"));
    for (const Destination &entry : who().entries) {
        ASSERT_TRUE(openMenu());
        ASSERT_TRUE(press(QAccessible::ListItem, entry.label));
        ASSERT_TRUE(shows(QAccessible::TitleBar, entry.title)) << "menu entry " << entry.label;
        ASSERT_TRUE(leave(entry)) << "leaving " << entry.title;
        ASSERT_TRUE(shows(QAccessible::Button, "Menu"));
    }

    // The menu's logout asks first; "No" keeps the member signed in and sends nothing.
    resetServer();
    ASSERT_TRUE(openMenu());
    ASSERT_TRUE(press(QAccessible::ListItem, "Logout"));
    ASSERT_TRUE(sees("Do you want to logout?"));
    ASSERT_TRUE(press(QAccessible::Button, "No"));
    ASSERT_TRUE(doesNotSee("Do you want to logout?"));
    EXPECT_EQ(MyPrefs::getToken(), token);
    EXPECT_TRUE(replacementsSent().isEmpty());
    key(Qt::Key_Escape);  // the menu closes
    ASSERT_TRUE(doesNotSee("App Version 1.0.5"));

    // The profile, and its logout: "No" keeps the member signed in with their push registration.
    ASSERT_TRUE(press(QAccessible::PageTab, "Profile"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "My Profile"));
    ASSERT_TRUE(sees(who().name, 10000));
    EXPECT_TRUE(sees(who().email));
    EXPECT_TRUE(sees(who().userType));
    ASSERT_TRUE(press(QAccessible::Button, "Logout"));
    ASSERT_TRUE(sees("Logout!"));
    ASSERT_TRUE(press(QAccessible::Button, "No"));
    ASSERT_TRUE(doesNotSee("Do you want to logout?"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "My Profile"));
    EXPECT_EQ(MyPrefs::getToken(), token);
    test_support::waitUntil([&] { return !replacementsSent().isEmpty(); }, 300);
    EXPECT_TRUE(replacementsSent().isEmpty());

    // "Yes" signs out: the sign-in screen alone, and nothing stored. The push registration is replaced
    // once, at "Yes", from the menu and from the profile alike.
    resetServer();
    const bool fromMenu = who().signOutFrom == LogoutFrom::Menu;
    if (fromMenu) {
        ASSERT_TRUE(press(QAccessible::PageTab, "Chat"));  // the profile's title bar has no menu button
        ASSERT_TRUE(openMenu());
        ASSERT_TRUE(press(QAccessible::ListItem, "Logout"));
    } else {
        ASSERT_TRUE(press(QAccessible::Button, "Logout"));
    }
    ASSERT_TRUE(sees("Do you want to logout?"));
    test_support::waitUntil([&] { return !replacementsSent().isEmpty(); }, 300);
    EXPECT_TRUE(replacementsSent().isEmpty());
    ASSERT_TRUE(press(QAccessible::Button, "Yes"));
    ASSERT_TRUE(sees("Login Account"));
    ASSERT_TRUE(shows(QAccessible::EditableText, "Email"));
    ASSERT_TRUE(doesNotSee("Do you want to logout?"));
    for (const QString &stored : {MyPrefs::getToken(), MyPrefs::getid(), MyPrefs::getName(), MyPrefs::getImage(),
                                  MyPrefs::getUserType(), MyPrefs::getPushToken()})
        EXPECT_EQ(stored, "");
    test_support::waitUntil([&] { return !replacementsSent().isEmpty(); }, 5000);
    test_support::waitUntil([&] { return replacementsSent().size() > 1; }, 300);
    const QList<ReceivedRequest> replacements = replacementsSent();
    ASSERT_EQ(replacements.size(), 1);
    EXPECT_TRUE(isRandomId(replacements[0].body.value("fcm_token").toString()));
    EXPECT_EQ(replacements[0].authorization, "Bearer " + token);

    // Nothing of the member lies below it: the back action leaves the sign-in screen where it is.
    key(Qt::Key_Escape);
    EXPECT_TRUE(doesNotSee(who().name));
    EXPECT_TRUE(sees("Login Account"));
    EXPECT_EQ(member().namesOf(QAccessible::TitleBar), QStringList());
}

// What a screen reader has of the password field: a password field by its label, whose text is as
// hidden as on the screen, while what was typed still signs the member in.
using SignInJourney = Journey;

TEST_F(SignInJourney, ThePasswordFieldNeverGivesItsTextToAssistiveTechnology)
{
    ASSERT_TRUE(press(QAccessible::Button, "Lets Go"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Email", "buyer@demo.ph"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Password", password));

    QAccessibleInterface *field = member().find(QAccessible::EditableText, "Password");
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->state().passwordEdit);
    EXPECT_TRUE(field->state().focused);
    const QString secret = QString::fromLatin1(password);
    EXPECT_FALSE(field->text(QAccessible::Value).contains(secret)) << field->text(QAccessible::Value).toStdString();
    EXPECT_FALSE(field->text(QAccessible::Description).contains(secret));
    QAccessibleTextInterface *text = field->textInterface();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->characterCount(), secret.size());  // a screen reader can still tell how much was typed
    EXPECT_EQ(text->cursorPosition(), secret.size());
    const QString all = text->text(0, text->characterCount());
    for (int i = 0; i < secret.size(); ++i)  // not one character of it, anywhere in the text
        EXPECT_NE(all.at(i), secret.at(i)) << "character " << i << " of " << all.toStdString();
    int start = 0;
    int end = 0;
    EXPECT_FALSE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end).contains(secret));
    EXPECT_TRUE(doesNotSee(secret));
    // The e-mail field is an ordinary one.
    QAccessibleInterface *email = member().find(QAccessible::EditableText, "Email");
    ASSERT_TRUE(email);
    EXPECT_FALSE(email->state().passwordEdit);
    EXPECT_EQ(email->text(QAccessible::Value), "buyer@demo.ph");

    ASSERT_TRUE(press(QAccessible::Button, "Login"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Chat", 10000));
    const QList<ReceivedRequest> logins = received("POST", "/login");
    ASSERT_EQ(logins.size(), 1);
    EXPECT_EQ(logins[0].body.value("password").toString(), secret);
}

// A member the server knows no picture of (its answers leave the key out): the profile and the menu
// show the default avatar, and the server is asked for no picture that is not there.
using NoPictureJourney = Journey;

TEST_F(NoPictureJourney, NothingIsAskedForAnAbsentPicture)
{
    const QJsonObject renamed{{"replace", QJsonArray{QJsonArray{"image", "no_picture"}}}};
    ASSERT_TRUE(server().overrideNext("POST", "/api/v1/login", renamed));
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    EXPECT_EQ(MyPrefs::getImage(), "null");
    QJsonObject everyProfile = renamed;
    everyProfile.insert("count", 50);  // the profile page asks again on its rebuilds
    ASSERT_TRUE(server().overrideNext("GET", "/api/v1/profile", everyProfile));
    ASSERT_TRUE(press(QAccessible::Button, "Menu"));
    ASSERT_TRUE(shows(QAccessible::Graphic, "Member picture"));
    key(Qt::Key_Escape);
    ASSERT_TRUE(press(QAccessible::PageTab, "Profile"));
    ASSERT_TRUE(sees("Maria Santos", 10000));
    ASSERT_TRUE(shows(QAccessible::Graphic, "Profile picture"));
    quiet();
    QStringList asked;
    for (const ReceivedRequest &request : server().receivedRequests())
        asked << request.path;
    EXPECT_EQ(asked.filter("null"), QStringList()) << asked.join(' ').toStdString();
    EXPECT_TRUE(asked.contains("/api/v1/profile"));
}

INSTANTIATE_TEST_SUITE_P(SampleMembers, MemberJourney, ::testing::ValuesIn(members),
                         [](const ::testing::TestParamInfo<MemberCase> &info) { return std::string(info.param.kind); });

}  // namespace
