// A member who uses the keyboard alone: Tab and Shift+Tab in reading order, Return and Space on every
// control they reach, Escape to close and to go back.
#include <QQuickItem>

#include "app_insides.h"
#include "item_search.h"
#include "journey.h"
#include "platform/my_prefs.h"
#include "wait.h"

using test_support::Journey;

namespace {

class KeyboardJourney : public Journey {
protected:
    // Where the focus is once it has settled (a dialog hands it to its first button when it is open).
    ::testing::AssertionResult focusLandsOn(const QString &name)
    {
        if (test_support::waitUntil([&] { return focusedName() == name; }, 2000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the focus is on \"" << focusedName().toStdString() << "\", not on \"" << name.toStdString() << '"';
    }
    // Whether the control with the focus draws its focus ring, as it does when Tab brought the focus there.
    bool focusIsVisible()
    {
        QAccessibleInterface *focused = member().focused();
        return focused && app_insides::drawsFocus(focused->object());
    }
    // Each key in turn, and the name of the control that has the focus after it.
    void expectFocusPath(const std::vector<std::pair<Qt::KeyboardModifiers, QString>> &steps)
    {
        for (const auto &[modifiers, expected] : steps) {
            key(modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
            EXPECT_EQ(focusedName(), expected)
                << (modifiers ? "Shift+Tab" : "Tab") << " towards " << expected.toStdString();
        }
    }
};

constexpr Qt::KeyboardModifiers tab = Qt::NoModifier;
constexpr Qt::KeyboardModifiers backTab = Qt::ShiftModifier;

TEST_F(KeyboardJourney, SignsInMovesAroundAndSignsOut)
{
    ASSERT_TRUE(shows(QAccessible::Button, "Lets Go"));
    ASSERT_TRUE(focusLandsOn("Lets Go"));
    key(Qt::Key_Space);
    ASSERT_TRUE(sees("Login Account"));

    // The form in reading order, both ways round.
    ASSERT_TRUE(focusLandsOn("Email"));
    expectFocusPath({{tab, "Password"},
                     {tab, "Forgot?"},
                     {tab, "Login"},
                     {backTab, "Forgot?"},
                     {backTab, "Password"},
                     {backTab, "Email"}});
    member().typeHere("buyer@demo.ph");
    key(Qt::Key_Return);  // on to the password
    EXPECT_EQ(focusedName(), "Password");
    member().typeHere("demo1234");
    key(Qt::Key_Return);  // signs in
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Chat", 10000));

    // A focused tab opens with Return, Enter or Space.
    const std::vector<std::tuple<QString, Qt::Key, QString>> tabs = {{"Profile", Qt::Key_Return, "My Profile"},
                                                                     {"My Order", Qt::Key_Space, "My Order"},
                                                                     {"Chat", Qt::Key_Enter, "Chat"}};
    for (const auto &[label, pressKey, title] : tabs) {
        ASSERT_TRUE(focus(QAccessible::PageTab, label));
        key(pressKey);
        ASSERT_TRUE(shows(QAccessible::TitleBar, title)) << "tab " << label.toStdString();
    }

    // The side menu and its logout dialog: Space opens, Tab walks the entries, Return answers,
    // Escape closes.
    ASSERT_TRUE(focus(QAccessible::Button, "Menu"));
    key(Qt::Key_Space);
    ASSERT_TRUE(shows(QAccessible::ListItem, "Logout"));
    ASSERT_TRUE(focus(QAccessible::ListItem, "Chat"));
    expectFocusPath({{tab, "Logout"}});
    key(Qt::Key_Return);
    ASSERT_TRUE(sees("Do you want to logout?"));
    ASSERT_TRUE(focusLandsOn("No"));
    expectFocusPath({{tab, "Yes"}, {backTab, "No"}});
    key(Qt::Key_Return);
    ASSERT_TRUE(doesNotSee("Do you want to logout?"));
    EXPECT_FALSE(MyPrefs::getToken().isEmpty());
    key(Qt::Key_Escape);
    ASSERT_TRUE(doesNotSee("App Version 1.0.5"));

    // The profile's logout, answered "Yes" with Space; the sign-in screen is then the only page, so
    // Escape brings back nothing of the member who left.
    ASSERT_TRUE(focus(QAccessible::PageTab, "Profile"));
    key(Qt::Key_Return);
    ASSERT_TRUE(shows(QAccessible::TitleBar, "My Profile"));
    ASSERT_TRUE(focus(QAccessible::Button, "Logout"));
    key(Qt::Key_Space);
    ASSERT_TRUE(sees("Do you want to logout?"));
    key(Qt::Key_Escape);  // Escape closes the dialog too
    ASSERT_TRUE(doesNotSee("Do you want to logout?"));
    ASSERT_TRUE(focus(QAccessible::Button, "Logout"));
    key(Qt::Key_Return);
    ASSERT_TRUE(sees("Do you want to logout?"));
    ASSERT_TRUE(focusLandsOn("No"));
    key(Qt::Key_Tab);
    ASSERT_TRUE(focusLandsOn("Yes"));
    key(Qt::Key_Space);
    ASSERT_TRUE(sees("Login Account"));
    EXPECT_EQ(MyPrefs::getToken(), "");
    key(Qt::Key_Escape);
    EXPECT_TRUE(doesNotSee("My Profile"));
    EXPECT_TRUE(sees("Login Account"));
}

// Tab starts on the first control of the page shown, in reading order: the title bar's, not the tab
// bar under the page. After a tab is chosen, too.
TEST_F(KeyboardJourney, TabStartsOnThePagesFirstControl)
{
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    ASSERT_TRUE(sees("Recent"));
    key(Qt::Key_Tab);
    EXPECT_TRUE(focusLandsOn("Menu"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Profile"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "My Profile"));
    key(Qt::Key_Tab);
    EXPECT_TRUE(focusLandsOn("Back"));
}

// A dialog takes the focus on its first button and shows it there; once it closes, the focus is where it
// was before, so the member goes on where they were.
TEST_F(KeyboardJourney, ADialogShowsItsFocusAndGivesItBack)
{
    ASSERT_TRUE(press(QAccessible::Button, "Lets Go"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Email", "buyer@demo.ph"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Password", "wrong"));
    key(Qt::Key_Return);
    ASSERT_TRUE(sees("These credentials do not match our records.", 8000));
    ASSERT_TRUE(focusLandsOn("OK"));
    EXPECT_TRUE(focusIsVisible());
    key(Qt::Key_Return);
    ASSERT_TRUE(doesNotSee("These credentials do not match our records."));
    ASSERT_TRUE(focusLandsOn("Password"));
    // Typing goes on in the password, and Return there signs in.
    key(Qt::Key_A, Qt::ControlModifier);
    member().typeHere("demo1234");
    key(Qt::Key_Return);
    EXPECT_TRUE(shows(QAccessible::TitleBar, "Chat", 10000));
}

// An opened conversation has the focus in its input: the member types at once.
TEST_F(KeyboardJourney, AThreadOpensWithTheFocusInItsInput)
{
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    const QString row = nameStarting(QAccessible::ListItem, "Ana Cruz");
    ASSERT_FALSE(row.isEmpty());
    ASSERT_TRUE(press(QAccessible::ListItem, row));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Ana Cruz"));
    ASSERT_TRUE(focusLandsOn("Type a message!"));
    member().typeHere("Salamat po");
    EXPECT_EQ(member().valueOf(QAccessible::EditableText, "Type a message!"), "Salamat po");
    key(Qt::Key_Escape);  // from the input too
    EXPECT_TRUE(shows(QAccessible::TitleBar, "Chat"));
    EXPECT_TRUE(doesNotSee("Salamat po"));
}

// Escape closes the menu and the sheet on top, one at a time, and leaves every page with a back arrow:
// as the platform's back where a page lies below (a payment page too, whose web view has the keys),
// by the arrow on a home tab's page.
TEST_F(KeyboardJourney, EscapeClosesSheetsAndLeavesPages)
{
    ASSERT_TRUE(signIn("agent@demo.ph"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Property"));
    ASSERT_TRUE(press(QAccessible::Button, "Options for Avida Towers 2BR Condo"));
    ASSERT_TRUE(shows(QAccessible::Dialog, "Property actions"));
    key(Qt::Key_Escape);
    ASSERT_TRUE(member().doesNotSee("Property actions"));
    ASSERT_TRUE(press(QAccessible::Button, "Options for Avida Towers 2BR Condo"));
    ASSERT_TRUE(press(QAccessible::Button, "Add Schedule"));
    ASSERT_TRUE(shows(QAccessible::Dialog, "Add Schedule"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Date", "2024-12-"));
    // The date picker over the sheet: Escape closes the picker alone, then the sheet.
    ASSERT_TRUE(press(QAccessible::Button, "Pick a date"));
    ASSERT_TRUE(shows(QAccessible::Dialog, "Pick a date"));
    key(Qt::Key_Escape);
    ASSERT_TRUE(test_support::waitUntil([&] { return !member().find(QAccessible::Dialog, "Pick a date", 0); }));
    ASSERT_TRUE(shows(QAccessible::Dialog, "Add Schedule"));
    key(Qt::Key_Escape);
    EXPECT_TRUE(test_support::waitUntil([&] { return !member().find(QAccessible::Dialog, "Add Schedule", 0); }))
        << "the sheet is still open";
    EXPECT_TRUE(shows(QAccessible::TitleBar, " My Property"));

    ASSERT_TRUE(press(QAccessible::Button, "Menu"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Booked Schedules"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Booked Schedules"));
    key(Qt::Key_Escape);
    ASSERT_TRUE(shows(QAccessible::TitleBar, " My Property"));
    EXPECT_TRUE(doesNotSee("Booked Schedules"));

    ASSERT_TRUE(press(QAccessible::PageTab, "Wallet"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "My Wallet"));
    ASSERT_TRUE(press(QAccessible::Button, "Cash in"));
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Cash Payment"));
    // The member clicks into the payment site once it has loaded, as they would to fill it in.
    QQuickItem *web = nullptr;
    ASSERT_TRUE(test_support::waitUntil(
        [&] {
            web = driver::findItemOfClass(window()->contentItem(), "QQuickWebEngineView");
            return web && !web->property("loading").toBool() && web->property("loadProgress").toInt() == 100;
        },
        15000));
    app_insides::tapAt(window(), web, QPointF(web->width() / 2, web->height() - 10));
    ASSERT_TRUE(test_support::waitUntil([&] { return web->hasActiveFocus(); }, 3000));
    key(Qt::Key_Escape);
    ASSERT_TRUE(shows(QAccessible::TitleBar, "My Wallet", 8000));
    EXPECT_TRUE(doesNotSee("Cash Payment"));

    // The wallet is a tab of the only page: its arrow's fresh home.
    key(Qt::Key_Escape);
    EXPECT_TRUE(shows(QAccessible::TitleBar, "Chat"));
    EXPECT_TRUE(doesNotSee("My Wallet"));
}

}  // namespace
