// A member whose desktop is in Filipino (the test's LANGUAGE=fil): sign-in, the chat list and an order
// in Filipino, found by their Filipino names; the server's names, values and dates as the server sends
// them; and the switch to English on the profile page, live, with the pages and the typed text kept.
#include "journey.h"
#include "ui/language.h"
#include "wait.h"

using test_support::Journey;

namespace {

class FilipinoJourney : public Journey {
protected:
    ::testing::AssertionResult signInInFilipino(const QString &email)
    {
        if (auto r = press(QAccessible::Button, "Tara Na"); !r)
            return r;
        if (auto r = type(QAccessible::EditableText, "Email", email); !r)
            return r;
        if (auto r = type(QAccessible::EditableText, "Password", "demo1234"); !r)
            return r;
        if (auto r = press(QAccessible::Button, "Mag-login"); !r)
            return r;
        return shows(QAccessible::TitleBar, "Chat", 10000);
    }
};

TEST_F(FilipinoJourney, SignsInAndFindsAConversation)
{
    ASSERT_TRUE(ui::Language::instance()->filipino()) << "the test runs with LANGUAGE=fil";
    ASSERT_TRUE(shows(QAccessible::Button, "Tara Na"));
    EXPECT_TRUE(sees("Kumusta! Maligayang pagdating"));
    ASSERT_TRUE(press(QAccessible::Button, "Tara Na"));
    // The form's own checks in Filipino.
    ASSERT_TRUE(press(QAccessible::Button, "Mag-login"));
    EXPECT_TRUE(sees("Pakilagay ang iyong email"));
    EXPECT_TRUE(sees("Pakilagay ang iyong password"));
    EXPECT_TRUE(doesNotSee("Please enter your email"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Email", "buyer@demo.ph"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Password", "demo1234"));
    ASSERT_TRUE(press(QAccessible::Button, "Mag-login"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Chat", 10000));

    // The chat list: its own words in Filipino, the members' names as the server sends them.
    EXPECT_TRUE(sees("Kamakailan"));
    EXPECT_TRUE(sees("Mga Mensahe"));
    ASSERT_TRUE(shows(QAccessible::PageTab, "Mga Order"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Maghanap ng Tao", "jose"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Jose Reyes"));
    ASSERT_TRUE(shows(QAccessible::EditableText, "Mag-type ng mensahe!"));
    ASSERT_TRUE(shows(QAccessible::Button, "Ipadala"));
}

TEST_F(FilipinoJourney, OpensAnOrder)
{
    ASSERT_TRUE(signInInFilipino("buyer@demo.ph"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Mga Order"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Aking Order"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Mga Produkto"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Nakabinbin"));
    // The row's date, amount and status are the server's, as it sends them.
    const QString row = "Order#ORD-2024-0001, May 2, 2024, ₱ 3750.00, Pending";
    ASSERT_TRUE(press(QAccessible::ListItem, row));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Detalye ng Order"));
    EXPECT_TRUE(sees("Order#1"));
    EXPECT_TRUE(sees("Produkto"));
    EXPECT_TRUE(sees("Paraan ng Bayad"));
    EXPECT_TRUE(sees("Listahan ng Order"));
    EXPECT_TRUE(sees("Kabuuang Halaga"));
    EXPECT_TRUE(sees("₱ 3750.00"));
    EXPECT_TRUE(shows(QAccessible::Button, "Magbayad Na"));
    EXPECT_TRUE(doesNotSee("Pay Now"));
    EXPECT_TRUE(doesNotSee("Payment Method"));
}

// The member changes the language on the profile page: the texts change in place both ways, and the
// choice is kept for the next start.
TEST_F(FilipinoJourney, SwitchesOnTheProfilePage)
{
    ASSERT_TRUE(signInInFilipino("buyer@demo.ph"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Profile"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Aking Profile"));
    ASSERT_TRUE(sees("Wika"));
    ASSERT_TRUE(press(QAccessible::PageTab, "English"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "My Profile"));
    EXPECT_TRUE(shows(QAccessible::Button, "Logout"));
    EXPECT_TRUE(sees("Language"));
    EXPECT_TRUE(shows(QAccessible::PageTab, "My Order"));
    EXPECT_FALSE(ui::Language::instance()->filipino());

    ASSERT_TRUE(press(QAccessible::PageTab, "Filipino"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Aking Profile"));
    EXPECT_TRUE(shows(QAccessible::Button, "Mag-logout"));
    EXPECT_TRUE(shows(QAccessible::PageTab, "Mga Order"));
    ASSERT_TRUE(press(QAccessible::PageTab, "English"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "My Profile"));
    // Kept on the device: the next start is in English although the desktop is in Filipino.
    ui::Language::instance()->reloadStored();
    EXPECT_EQ(ui::Language::instance()->choice(), ui::Language::English);
}

// A switch while a thread is open over the chat list, a message half typed: the same pages stay, the
// typed text with them, and their words change in place.
TEST_F(FilipinoJourney, ASwitchKeepsThePagesAndTheTypedText)
{
    ASSERT_TRUE(signInInFilipino("buyer@demo.ph"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Jose Reyes"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Mag-type ng mensahe!", "Kumusta po"));

    ui::Language::instance()->setChoice(ui::Language::English);  // as the profile page's choice sets it
    ASSERT_TRUE(shows(QAccessible::EditableText, "Type a message!"));
    EXPECT_EQ(member().valueOf(QAccessible::EditableText, "Type a message!"), "Kumusta po");
    EXPECT_TRUE(shows(QAccessible::Button, "Send"));
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Chat"));
    EXPECT_TRUE(sees("Messages"));
}

}  // namespace
