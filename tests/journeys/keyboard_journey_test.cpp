// A member who uses the keyboard alone: Tab and Shift+Tab in reading order, Return and Space on every
// control they reach, Escape to close and to go back.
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

}  // namespace
