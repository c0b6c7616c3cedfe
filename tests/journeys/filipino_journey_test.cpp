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
    void SetUp() override
    {
        // Each journey starts on a new device: no choice stored, so the desktop's language.
        ui::Language::instance()->reloadStored();
        Journey::SetUp();
    }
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
    ASSERT_TRUE(shows(QAccessible::PageTab, "Aking Order"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Maghanap ng Tao", "jose"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Jose Reyes"));
    ASSERT_TRUE(shows(QAccessible::EditableText, "Mag-type ng mensahe!"));
    ASSERT_TRUE(shows(QAccessible::Button, "Ipadala"));
}

TEST_F(FilipinoJourney, OpensAnOrder)
{
    ASSERT_TRUE(signInInFilipino("buyer@demo.ph"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Aking Order"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Aking Order"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Mga Produkto"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Nakabinbin"));
    // The row's date, amount and status are the server's, as it sends them.
    const QString row = "Order#ORD-2024-0001, May 2, 2024, ₱ 3750.00, Pending";
    ASSERT_TRUE(press(QAccessible::ListItem, row));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Detalye ng Order"));
    EXPECT_TRUE(sees("Order#1"));
    EXPECT_TRUE(sees("Produkto"));
    EXPECT_TRUE(sees("Paraan ng Pagbayad"));
    EXPECT_TRUE(sees("Listahan ng Order"));
    EXPECT_TRUE(sees("Kabuuang Halaga"));
    EXPECT_TRUE(sees("₱ 3750.00"));
    EXPECT_TRUE(shows(QAccessible::Button, "Magbayad Na"));
    EXPECT_TRUE(doesNotSee("Pay Now"));
    EXPECT_TRUE(doesNotSee("Payment Method"));
}

// The member changes the language on the profile page: the page, the ones under it and a typed search
// stay; the texts change in place both ways, and the choice is kept for the next start.
TEST_F(FilipinoJourney, SwitchesToEnglishAndBackLive)
{
    ASSERT_TRUE(signInInFilipino("buyer@demo.ph"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Maghanap ng Tao", "jose"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Profile"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Aking Profile"));
    ASSERT_TRUE(press(QAccessible::RadioButton, "English"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "My Profile"));
    EXPECT_TRUE(shows(QAccessible::Button, "Logout"));
    EXPECT_TRUE(sees("Language"));
    EXPECT_FALSE(ui::Language::instance()->filipino());

    ASSERT_TRUE(press(QAccessible::PageTab, "Chat"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Chat"));
    EXPECT_EQ(member().valueOf(QAccessible::EditableText, "Search People"), "jose");
    EXPECT_TRUE(sees("Messages"));

    ASSERT_TRUE(press(QAccessible::PageTab, "Profile"));
    ASSERT_TRUE(press(QAccessible::RadioButton, "Filipino"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Aking Profile"));
    EXPECT_TRUE(shows(QAccessible::Button, "Mag-logout"));
    ASSERT_TRUE(press(QAccessible::RadioButton, "English"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "My Profile"));
    // Kept on the device: the next start is in English although the desktop is in Filipino.
    ui::Language::instance()->reloadStored();
    EXPECT_EQ(ui::Language::instance()->choice(), ui::Language::English);
}

}  // namespace
