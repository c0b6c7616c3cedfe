// Walks the accessibility tree of the running app, as a screen reader would see it, and finds every
// text and control of the introduction, sign-in and home screens by its role and name.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <iostream>

#include "platform/my_prefs.h"
#include "shell/root.h"
#include "ui/navigator.h"
#include "wait.h"

using test_support::waitUntil;

namespace {

using Node = QPair<QAccessible::Role, QString>;

// Reads the accessibility tree of the running app and compares it with the roles and names
// expected on three screens. collect() walks the tree into a set, visibleTree() starts that walk
// at the window, and expectAll() repeats it until the expected nodes are there or time runs out.
// An invisible node is left out of the set, but its children are still visited. The walk stops at
// a null interface or below depth 80, and equal role and name pairs count once.
void collect(QAccessibleInterface *node, QSet<Node> &found, int depth = 0)
{
    if (!node || depth > 80)
        return;
    if (!node->state().invisible)
        found.insert({node->role(), node->text(QAccessible::Name)});
    // Setting DUMP_TREE prints the nodes as they are visited, invisible ones included, which helps
    // to find out why an expected name is missing.
    if (qEnvironmentVariableIsSet("DUMP_TREE"))
        std::cerr << std::string(depth * 2, ' ') << node->role() << " " << node->text(QAccessible::Name).toStdString()
                  << (node->state().invisible ? " (invisible)" : "") << " "
                  << (node->object() ? node->object()->metaObject()->className() : "") << "\n";
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), found, depth + 1);
}

QSet<Node> visibleTree(QQuickWindow *window)
{
    QSet<Node> found;
    collect(QAccessible::queryAccessibleInterface(window), found);
    return found;
}

// Prepares style and storage before start() loads the interface, because Qt Quick Controls takes
// its style when the controls are first loaded.
class Accessibility : public ::testing::Test {
protected:
    void SetUp() override
    {
        QQuickStyle::setStyle("Material");
        MyPrefs::useSecretStore(false);
        MyPrefs::useStorageDirectory(dir.path());
        MyPrefs::clearAll();
    }
    QQuickWindow *start() { return shell::loadRoot(engine); }
    // Waits for the stack's animation to end and checks every expected node is there.
    void expectAll(QQuickWindow *window, const QList<Node> &expected)
    {
        QSet<Node> tree;
        // The result is not checked on purpose: after a timeout, the loop below names the missing
        // nodes one by one, using the last tree read.
        waitUntil(
            [&] {
                tree = visibleTree(window);
                for (const Node &node : expected)
                    if (!tree.contains(node))
                        return false;
                return true;
            },
            5000);
        for (const Node &node : expected)
            EXPECT_TRUE(tree.contains(node))
                << "missing role " << node.first << " \"" << node.second.toStdString() << '"';
    }
    // Declared before the engine and so destroyed after it, which keeps the storage directory in
    // place while the engine shuts down.
    QTemporaryDir dir;
    QQmlApplicationEngine engine;
};

}  // namespace

TEST_F(Accessibility, IntroductionLoginAndHomeAreNamed)
{
    QQuickWindow *window = start();
    ASSERT_TRUE(window);
    ui::Navigator &nav = *ui::Navigator::instance();
    ASSERT_TRUE(waitUntil([&] { return nav.top() == "IntroDuctionScreen"; }));
    // Names are compared whole, so the trailing space in the last piece of the welcome text
    // counts.
    expectAll(window, {{QAccessible::Button, "Lets Go"},
                       {QAccessible::StaticText, "Hello! Welcome"},
                       {QAccessible::StaticText, "The one stop marketplace for Real Estate in the"},
                       {QAccessible::StaticText, "Philippines "},
                       {QAccessible::Graphic, "Kolvane"},
                       {QAccessible::Graphic, "Welcome picture"}});

    nav.push("LoginScreen");
    expectAll(window, {{QAccessible::StaticText, "Login Account"},
                       {QAccessible::StaticText, "Discover your social & try to login"},
                       {QAccessible::Graphic, "Kolvane"},
                       {QAccessible::EditableText, "Email"},
                       {QAccessible::EditableText, "Password"},
                       {QAccessible::Button, "Forgot?"},
                       {QAccessible::Button, "Login"}});

    // The user type is stored before the home screen is opened, so that its tabs can be built for
    // a buyer.
    MyPrefs::setUserType("Buyer");
    MyPrefs::setName("Maria Santos");
    nav.replaceAll("BottomNavBar");
    // The home tabs read as tabs; every other clickable control as a button.
    expectAll(window, {{QAccessible::PageTab, "Chat"},
                       {QAccessible::PageTab, "My Order"},
                       {QAccessible::PageTab, "Profile"},
                       {QAccessible::Button, "Menu"}});
    // Read after the buyer's tabs were looked for, so that a missing Wallet tab is not just a page
    // that has yet to appear.
    const QSet<Node> home = visibleTree(window);
    EXPECT_FALSE(home.contains({QAccessible::PageTab, "Wallet"}));  // a buyer has three tabs
}
