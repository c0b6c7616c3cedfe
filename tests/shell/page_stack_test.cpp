// The root's page stack shows the navigator's stack, page for page, whatever the navigator did, and a
// page left in place by a change below it is the same page, with what the member had done on it.
#include <gtest/gtest.h>

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <vector>

#include "item_search.h"
#include "platform/my_prefs.h"
#include "shell/root.h"
#include "ui/navigator.h"
#include "wait.h"

namespace {

// "LoginScreen" for a page of type LoginScreen_QMLTYPE_12.
QString screenOf(QQuickItem *page)
{
    // A class name without the "_QMLTYPE" mark comes back whole. A null page gives an empty
    // string, so it still takes its place in the list and shows up in a comparison.
    return page ? QString::fromLatin1(page->metaObject()->className()).section(QStringLiteral("_QMLTYPE"), 0, 0)
                : QString();
}

// Lists the pages from the bottom up, so constLast() is the page on top.
QList<QQuickItem *> pagesOf(QQuickItem *stack)
{
    QList<QQuickItem *> pages;
    const int depth = stack->property("depth").toInt();
    for (int i = 0; i < depth; ++i) {
        QQuickItem *page = nullptr;
        // Called by name, as the stack is known here only as a QQuickItem. Index 0 is the bottom
        // page, and a call that fails leaves a null entry.
        QMetaObject::invokeMethod(stack, "get", Q_RETURN_ARG(QQuickItem *, page), Q_ARG(int, i));
        pages << page;
    }
    return pages;
}

QStringList screensOf(QQuickItem *stack)
{
    QStringList screens;
    for (QQuickItem *page : pagesOf(stack))
        screens << screenOf(page);
    return screens;
}

// `name` becomes part of the test's name, so it may hold only letters, digits and underscores.
// `expected` holds screen names, bottom first, not the names of the pages' files.
struct StackCase {
    const char *name;
    std::function<void(ui::Navigator &)> steps;  // from the introduction screen alone
    QStringList expected;
};

// Loads a new root for each test and hands over once the introduction page stands alone on the
// stack.
class RootStack : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // This function runs for each suite built on the fixture, while a static is initialised
        // once. The style has to be chosen before any QML that uses Qt Quick Controls is loaded.
        static const bool styled = (QQuickStyle::setStyle(QStringLiteral("Material")), true);  // once per run
        Q_UNUSED(styled);
    }
    void SetUp() override
    {
        // All three come before loadRoot(), so the root starts without stored values. The
        // directory is set before clearAll(), so that the clearing falls on the temporary store.
        MyPrefs::useSecretStore(false);
        MyPrefs::useStorageDirectory(dir.path());
        MyPrefs::clearAll();
        QQuickWindow *window = shell::loadRoot(engine);
        ASSERT_TRUE(window);
        stack = driver::findItemOfClass(window->contentItem(), "QQuickStackView");
        ASSERT_TRUE(stack);
        // The navigator is one instance shared by every test in the process, so this also makes
        // sure that nothing from the test before is still on the stack.
        ASSERT_TRUE(test_support::waitUntil([&] { return screensOf(stack) == QStringList{"IntroductionPage"}; }, 5000))
            << screensOf(stack).join(' ').toStdString();
    }
    // Declared before the engine and therefore destroyed after it, so the directory exists as long
    // as the pages do.
    QTemporaryDir dir;
    QQmlApplicationEngine engine;
    QQuickItem *stack = nullptr;
};

class PageStack : public RootStack, public ::testing::WithParamInterface<StackCase> {};

TEST_P(PageStack, ShowsTheNavigatorsStack)
{
    ui::Navigator &navigator = *ui::Navigator::instance();
    GetParam().steps(navigator);
    // The navigator's own list is checked at once; the view may need a while to follow and is
    // waited for below.
    EXPECT_EQ(navigator.screens(), GetParam().expected);
    // The stack holds the pages that show those screens, named by their route table.
    QStringList pages;
    // A screen and its page's file can have different names, so the expected page name comes from
    // the route: a file LoginScreen.qml gives "LoginScreen".
    for (const QString &screen : GetParam().expected)
        pages << navigator.urlFor(screen).fileName().section(QLatin1Char('.'), 0, 0);
    // A timeout is not checked here, since the comparison after it fails with both lists printed.
    test_support::waitUntil([&] { return screensOf(stack) == pages; }, 3000);
    EXPECT_EQ(screensOf(stack), pages);
}

TEST_F(RootStack, APageAboveASwappedRootIsTheSamePage)
{
    ui::Navigator &navigator = *ui::Navigator::instance();
    navigator.push(QStringLiteral("LoginScreen"));
    ASSERT_TRUE(test_support::waitUntil([&] { return !stack->property("busy").toBool(); }, 3000));
    // A QPointer turns null when its page is deleted, so a page that was made anew cannot pass for
    // the old one.
    QPointer<QQuickItem> top = pagesOf(stack).constLast();
    // Stands for something the member did on the page; a new LoginScreen would not carry it.
    top->setObjectName(QStringLiteral("typed into"));
    navigator.replaceRoot(QStringLiteral("ForgotPasswordScreen"));
    test_support::waitUntil([&] { return !stack->property("busy").toBool(); }, 3000);
    ASSERT_EQ(screensOf(stack), (QStringList{"ForgotPasswordScreen", "LoginScreen"}));
    ASSERT_TRUE(top);
    EXPECT_EQ(pagesOf(stack).constLast(), top.data());
    EXPECT_EQ(top->objectName(), "typed into");
    EXPECT_TRUE(top->isVisible());
}

// A new start leaves the new page alone on the stack, and the pages it replaced are gone, not kept below.
TEST_F(RootStack, StartingOverDeletesEveryPageBelow)
{
    ui::Navigator &navigator = *ui::Navigator::instance();
    navigator.push(QStringLiteral("LoginScreen"));
    navigator.push(QStringLiteral("ForgotPasswordScreen"));
    ASSERT_TRUE(test_support::waitUntil([&] { return !stack->property("busy").toBool(); }, 3000));
    // The pointers clear themselves as the pages are deleted, which is what the wait below looks
    // for.
    QList<QPointer<QQuickItem>> before;
    for (QQuickItem *page : pagesOf(stack))
        before << page;
    // The introduction and two pushes. The count matters because all_of() is true for an empty
    // list.
    ASSERT_EQ(before.size(), 3);
    // LoginScreen is on the stack already, so its name alone could not show whether the old page
    // was kept or a new one made.
    navigator.startOver(QStringLiteral("LoginScreen"));
    EXPECT_TRUE(test_support::waitUntil(
        [&] { return std::all_of(before.begin(), before.end(), [](const auto &page) { return page.isNull(); }); },
        3000));
    EXPECT_EQ(screensOf(stack), QStringList{"LoginScreen"});
    EXPECT_EQ(stack->property("depth").toInt(), 1);
}

// Screens that need no server, so nothing here leaves the machine.
const std::vector<StackCase> cases = {
    {"RootSwappedUnderTwoPages",
     [](ui::Navigator &n) {
         n.push("LoginScreen");
         n.push("ForgotPasswordScreen");
         // Only the bottom entry changes, which leaves the same screen on the stack twice, at the
         // root and on top.
         n.replaceRoot("ForgotPasswordScreen");
     },
     {"ForgotPasswordScreen", "LoginScreen", "ForgotPasswordScreen"}},
    {"RootSwappedAlone", [](ui::Navigator &n) { n.replaceRoot("LoginScreen"); }, {"LoginScreen"}},
    {"PopAfterASwapReachesTheNewRoot",
     [](ui::Navigator &n) {
         n.push("LoginScreen");
         n.replaceRoot("ForgotPasswordScreen");
         // Takes LoginScreen off, so what appears must be the new root and not the introduction it
         // replaced.
         n.pop();
     },
     {"ForgotPasswordScreen"}},
    {"PushAfterASwap",
     [](ui::Navigator &n) {
         n.push("LoginScreen");
         n.replaceRoot("ForgotPasswordScreen");
         n.push("IntroDuctionScreen");
     },
     {"ForgotPasswordScreen", "LoginScreen", "IntroDuctionScreen"}},
    {"StartOverAboveSeveralPages",
     [](ui::Navigator &n) {
         n.push("LoginScreen");
         n.push("ForgotPasswordScreen");
         n.startOver("LoginScreen");
     },
     {"LoginScreen"}},
    {"PushAfterStartingOver",
     [](ui::Navigator &n) {
         n.push("LoginScreen");
         n.startOver("LoginScreen");
         n.push("ForgotPasswordScreen");
     },
     {"LoginScreen", "ForgotPasswordScreen"}},
    {"ReplaceAllAfterASwap",
     [](ui::Navigator &n) {
         n.push("LoginScreen");
         n.replaceRoot("LoginScreen");
         // Clears the swapped root as well as the page above it, leaving one entry.
         n.replaceAll("ForgotPasswordScreen");
     },
     {"ForgotPasswordScreen"}},
};

INSTANTIATE_TEST_SUITE_P(Steps, PageStack, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<StackCase> &info) { return std::string(info.param.name); });

}  // namespace
