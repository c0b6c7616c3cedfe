// The home tabs and side-menu tables per user type, the navigator, and the root's start and
// tapped-notification route.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>

#include "notifications/notification_api.h"
#include "platform/diagnostics.h"
#include "platform/my_prefs.h"
#include "shell/home_tabs.h"
#include "shell/menu_entries.h"
#include "shell/my_app_state.h"
#include "shell/pages.h"
#include "ui/navigator.h"
#include "ui/tinted_image_provider.h"

using namespace shell;

namespace {
// Reduces a table to its labels, so one comparison checks both content and order; the overload
// below does the same for menu entries.
QStringList labels(const QList<HomeTab> &tabs)
{
    QStringList list;
    for (const HomeTab &tab : tabs)
        list << tab.label;
    return list;
}
QStringList labels(const QList<MenuEntry> &entries)
{
    QStringList list;
    for (const MenuEntry &entry : entries)
        list << entry.label;
    return list;
}
// Shared by the rows for Agent and for the user types that match no special case, so a change here
// moves the expectation of all of them at once.
const QStringList fiveOther = {"Chat", "Property", "My Order", "Wallet", "Profile"};
}  // namespace

TEST(HomeTabs, LabelsPerUserType)
{
    // The user type is optional because a type not read yet differs from one stored as empty text;
    // the failure message prints the first as <absent>.
    const struct {
        std::optional<QString> userType;
        QStringList labels;
    } cases[] = {
        {QString("Buyer"), {"Chat", "My Order", "Profile"}},
        {QString("Agent"), fiveOther},
        {QString("Services Provider"), {"Chat", "My Services", "My Order", "Wallet", "Profile"}},
        {QString("Admin"), fiveOther},
        {QString(""), fiveOther},
        {QString("buyer"), fiveOther},  // the stored text decides, exactly
        {std::nullopt, fiveOther},      // before the user type has been read
    };
    for (const auto &c : cases)
        EXPECT_EQ(labels(homeTabsFor(c.userType)), c.labels) << c.userType.value_or("<absent>").toStdString();
}

// Whole tabs are compared, not single fields. A field the expected value leaves out takes its
// default, so a flag set by mistake also fails: agent[0] names neither smallPicture nor
// darkWhenIdle and must therefore have both at their defaults. "My Order" is checked for two user
// types because its picture and size differ between them.
TEST(HomeTabs, PicturesAndTheirLooks)
{
    const QList<HomeTab> buyer = homeTabsFor(QString("Buyer"));
    EXPECT_EQ(buyer[1],
              (HomeTab{.label = "My Order", .image = ":/assets/images/order_list.png", .smallPicture = true}));
    const QList<HomeTab> agent = homeTabsFor(QString("Agent"));
    EXPECT_EQ(agent[0], (HomeTab{.label = "Chat", .image = ":/assets/images/chat.png"}));
    EXPECT_EQ(agent[1], (HomeTab{.label = "Property", .image = ":/assets/images/property.png", .darkWhenIdle = true}));
    EXPECT_EQ(agent[2], (HomeTab{.label = "My Order", .image = ":/assets/images/order.png"}));
    EXPECT_EQ(agent[3], (HomeTab{.label = "Wallet", .image = ":/assets/images/wallet.png", .smallPicture = true}));
    EXPECT_EQ(agent[4], (HomeTab{.label = "Profile", .image = ":/assets/images/profile.png", .smallPicture = true}));
    EXPECT_EQ(homeTabsFor(QString("Services Provider"))[1].image, ":/assets/images/services.png");
}

// The bar's pictures go through the tinting provider, which names their format instead of probing for it.
TEST(HomeTabs, EveryPictureIsReadTintedAtTheAskedSize)
{
    ui::TintedImageProvider provider;
    for (const char *userType : {"Buyer", "Agent", "Services Provider", "Admin"}) {
        for (const HomeTab &tab : homeTabsFor(QString(userType))) {
            SCOPED_TRACE(tab.image.toStdString());
            QSize size;
            // The id is a colour, a slash and the resource path. The # is written %23, and
            // remove(0, 2) takes the leading ":/" off, so ":/assets/images/chat.png" is asked for
            // as "%23ff0000/assets/images/chat.png". The QString(...) copy is needed because
            // remove() edits in place and the tab is const.
            const QImage image =
                provider.requestImage("%23ff0000/" + QString(tab.image).remove(0, 2), &size, QSize(40, 40));
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(size, QSize(40, 40));
            // Without this flag a fully transparent picture would pass, since the colour check
            // inside the loops would never run.
            bool anyOpaque = false;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    // Only fully opaque pixels must be pure red; partly transparent ones, such as
                    // smoothed edges, may carry rounding in their colour and are left out.
                    if (pixel.alpha() == 255) {
                        anyOpaque = true;
                        EXPECT_EQ(pixel.rgb(), qRgb(255, 0, 0));
                    }
                }
            EXPECT_TRUE(anyOpaque);
        }
    }
}

// Every row runs one index past the five-tab bar, and an index without a tab falls back to
// ChatScreen. A Buyer has three tabs, so indexes 3, 4 and 5 all fall back; for the other types
// only 5 does.
TEST(HomeTabs, PagePerIndex)
{
    const struct {
        std::optional<QString> userType;
        QStringList pages;  // indexes 0..5; 5 is out of range
    } cases[] = {
        {QString("Buyer"), {"ChatScreen", "Example", "ProfileScreen", "ChatScreen", "ChatScreen", "ChatScreen"}},
        {QString("Agent"),
         {"ChatScreen", "MyPropertyScreen", "Example", "WalletScreen", "ProfileScreen", "ChatScreen"}},
        {QString("Services Provider"),
         {"ChatScreen", "MyNewServicesScreen222", "Example", "WalletScreen", "ProfileScreen", "ChatScreen"}},
        {QString("Admin"),
         {"ChatScreen", "MyNewServicesScreen222", "Example", "WalletScreen", "ProfileScreen", "ChatScreen"}},
        {QString(""),
         {"ChatScreen", "MyNewServicesScreen222", "Example", "WalletScreen", "ProfileScreen", "ChatScreen"}},
        {std::nullopt,
         {"ChatScreen", "MyNewServicesScreen222", "Example", "WalletScreen", "ProfileScreen", "ChatScreen"}},
    };
    for (const auto &c : cases)
        for (int index = 0; index < c.pages.size(); ++index)
            EXPECT_EQ(homePageFor(c.userType, index), c.pages[index])
                << c.userType.value_or("<absent>").toStdString() << " index " << index;
}

TEST(MenuEntries, EntriesPerUserType)
{
    // The fallback menu. "Landlord" stands for a type the table doesn't know and must get the same
    // entries as Admin and the empty text.
    const QStringList other = {"Chat",    "My Order", "My Services", "Wallet", "Booked Schedules",
                               "Profile", "Order",    "Invoices",    "Logout"};
    const struct {
        QString userType;
        QStringList labels;
    } cases[] = {
        {"Buyer", {"Chat", "Logout"}},
        {"Agent", {"Chat", "Property", "My Order", "Booked Schedules", "Profile", "Logout"}},
        {"Services Provider",
         {"Chat", "My Product", "My Order", "My Services", "Wallet", "Profile", "Order", "Invoices", "Logout"}},
        {"Admin", other},
        {"", other},
        {"Landlord", other},
    };
    for (const auto &c : cases)
        EXPECT_EQ(labels(menuEntriesFor(c.userType)), c.labels) << c.userType.toStdString();
}

// Entries are picked by position, in the order EntriesPerUserType fixes. Inserting an entry in the
// middle of a menu shifts the indexes below, so both tests have to change together.
TEST(MenuEntries, WhatEachEntryDoes)
{
    const QList<MenuEntry> provider = menuEntriesFor("Services Provider");
    const QList<MenuEntry> agent = menuEntriesFor("Agent");
    EXPECT_EQ(provider.first().action, MenuAction::Close);
    EXPECT_EQ(provider.last().action, MenuAction::Logout);
    const struct {
        // A reference to one of the two lists above, which live until the end of the test, so rows
        // share a list without copying it.
        const QList<MenuEntry> &entries;
        int index;
        QString screen;
        bool largeLabel;
    } pushes[] = {
        {agent, 1, "MyPropertyScreen", true},
        {agent, 3, "BookSchduleScreen", false},
        {provider, 1, "MyNewProductScreen", false},
        {provider, 2, "Example", false},
        {provider, 3, "MyNewServicesScreen222", false},
        {provider, 4, "WalletScreen", false},
        {provider, 5, "ProfileScreen", false},
        {provider, 6, "OrderScreenNew", false},
        {provider, 7, "AllCreatedInvoicesScreen", false},
    };
    for (const auto &p : pushes) {
        EXPECT_EQ(p.entries[p.index].action, MenuAction::Push) << p.screen.toStdString();
        EXPECT_EQ(p.entries[p.index].screen, p.screen);
        EXPECT_EQ(p.entries[p.index].largeLabel, p.largeLabel) << p.screen.toStdString();
    }
}

TEST(MenuEntries, PicturesIconsAndGreyOnes)
{
    const QList<MenuEntry> agent = menuEntriesFor("Agent");
    EXPECT_EQ(
        agent[0],
        (MenuEntry{
            .label = "Chat", .image = ":/assets/images/chat.png", .greyIcon = true, .action = MenuAction::Close}));
    // No action is given here, while WhatEachEntryDoes expects Push of this same entry, so the
    // comparison relies on Push being the default action.
    EXPECT_EQ(
        agent[3],
        (MenuEntry{
            .label = "Booked Schedules", .icon = "bookmarkAdd", .greyIcon = true, .screen = "BookSchduleScreen"}));
    EXPECT_EQ(agent[5], (MenuEntry{.label = "Logout", .icon = "logout", .action = MenuAction::Logout}));
    // Comparing the two emptiness flags for inequality is an exclusive or: an entry with both a
    // picture and an icon fails, and so does one with neither.
    for (const MenuEntry &entry : menuEntriesFor("Services Provider"))
        EXPECT_NE(entry.image.isEmpty(), entry.icon.isEmpty()) << entry.label.toStdString();  // one or the other
}

TEST(Navigator, PushPopWithResultReplace)
{
    ui::Navigator &nav = *ui::Navigator::instance();
    shell::registerPages(nav);
    // The navigator is one shared instance and may still hold pages from an earlier test, so the
    // stack is set to a known single page first.
    nav.replaceAll("BottomNavBar");
    QVariant received;
    // The handler is tied to the ProfileScreen page being pushed. The first pop below removes
    // LoginScreen and leaves it uncalled; the second removes ProfileScreen and hands it "done".
    nav.push("ProfileScreen", {}, [&](const QVariant &result) { received = result; });
    nav.push("LoginScreen");
    EXPECT_EQ(nav.screens(), QStringList({"BottomNavBar", "ProfileScreen", "LoginScreen"}));
    nav.pop();
    EXPECT_FALSE(received.isValid());  // the handler belongs to the page above BottomNavBar
    nav.pop(QStringLiteral("done"));
    EXPECT_EQ(received.toString(), "done");
    nav.pop();  // the last page stays
    EXPECT_EQ(nav.screens(), QStringList({"BottomNavBar"}));
    nav.push("ProfileScreen");
    nav.push("WalletScreen");
    nav.showFreshHome();  // one home, however many pages lay below
    EXPECT_EQ(nav.screens(), QStringList({"BottomNavBar"}));
    nav.push("LoginScreen");
    // Swaps only the bottom page and keeps what lies above it, here LoginScreen. startOver and
    // replaceAll, checked next, leave a single page instead.
    nav.replaceRoot("IntroDuctionScreen");
    EXPECT_EQ(nav.screens(), QStringList({"IntroDuctionScreen", "LoginScreen"}));
    nav.startOver("LoginScreen");
    EXPECT_EQ(nav.screens(), QStringList({"LoginScreen"}));
    nav.replaceAll("ForgotPasswordScreen");
    EXPECT_EQ(nav.screens(), QStringList({"ForgotPasswordScreen"}));
}

// Gives each test its own empty preferences in a temporary directory, and collects the diagnostics
// lines written while it runs.
class RootStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        MyPrefs::useSecretStore(false);
        // Set before clearAll(), so the clearing acts on this test's directory.
        MyPrefs::useStorageDirectory(dir.path());
        MyPrefs::clearAll();
        shell::registerPages(*ui::Navigator::instance());  // as the app's start does
        setDiagnosticsSink([this](const QString &line) { lines << line; });
    }
    // The sink captures the fixture, so it has to be taken out before the fixture and its lines
    // are destroyed.
    void TearDown() override { setDiagnosticsSink({}); }
    QTemporaryDir dir;
    QStringList lines;
};

// Only an empty token leads to the introduction. The token's content isn't judged at this point: a
// stale one and a single space both count as signed in.
TEST_F(RootStart, TokenDecidesOnceBetweenHomeAndIntroduction)
{
    const struct {
        QString token;
        QString page;
    } cases[] = {{"", "IntroDuctionScreen"}, {"stale&&ab12c", "BottomNavBar"}, {" ", "BottomNavBar"}};
    for (const auto &c : cases) {
        MyPrefs::setToken(c.token);
        MyAppState root;
        root.start();
        // start() shows the home whatever the token is; the switch to the introduction, if due,
        // comes only with afterFirstFrame().
        EXPECT_EQ(ui::Navigator::instance()->screens(), QStringList({"BottomNavBar"}));  // first frame
        root.afterFirstFrame();
        EXPECT_EQ(ui::Navigator::instance()->screens(), QStringList({c.page})) << c.token.toStdString();
        // Turns the token to its opposite, so a second reading would lead to the other page: ""
        // becomes "now-signed-in", and a non-empty token becomes "".
        MyPrefs::setToken(c.token.isEmpty() ? "now-signed-in" : "");
        root.afterFirstFrame();  // read once per run
        EXPECT_EQ(ui::Navigator::instance()->screens(), QStringList({c.page}));
    }
}

TEST_F(RootStart, TappedPayloadOpensTheConversationAboveAFreshHome)
{
    // The signed-in member that a payload's "member" is held against: "5" and "" don't match and
    // open nothing, while a payload without "member" opens.
    MyPrefs::setId(QStringLiteral("1"));
    MyAppState root;
    root.start();
    ui::Navigator &nav = *ui::Navigator::instance();
    QVariantMap opened;
    auto connection = QObject::connect(&nav, &ui::Navigator::pushed,
                                       [&](const QUrl &, const QVariantMap &properties) { opened = properties; });
    // A body of 42 and one of "42" give the same conversation id, and a missing title or body
    // arrives as the text "null". Input that isn't a JSON object, or no payload at all, must leave
    // the pages alone.
    const struct {
        std::optional<QString> payload;
        bool opens;
        QString conversationId;
        QString name;
    } cases[] = {
        {R"({"title":"Ana Cruz","body":"42"})", true, "42", "Ana Cruz"},
        {R"({"title":"Ana Cruz","body":42})", true, "42", "Ana Cruz"},
        {R"({"body":"7"})", true, "7", "null"},
        {R"({"title":"Jo"})", true, "null", "Jo"},
        {R"({"title":"Ana Cruz","body":"42","member":"1"})", true, "42", "Ana Cruz"},
        // Another member's, or one from before any sign-in: that member has signed out since.
        {R"({"title":"Ana Cruz","body":"42","member":"5"})", false, "", ""},
        {R"({"title":"Ana Cruz","body":"42","member":""})", false, "", ""},
        {R"({"title":"Ana Cruz","body":"42","member":1})", true, "42", "Ana Cruz"},
        {R"(["not","an object"])", false, "", ""},
        {"not json", false, "", ""},
        {std::nullopt, false, "", ""},
    };
    for (const auto &c : cases) {
        // Three pages lie open before every payload. A refused one must leave the depth at 3; an
        // accepted one must end with two, so ProfileScreen and WalletScreen are gone from under
        // the conversation.
        nav.replaceAll("BottomNavBar");
        nav.push("ProfileScreen");
        nav.push("WalletScreen");
        // The pushes just above emit pushed too, so their properties are cleared before the
        // payload is delivered.
        opened.clear();
        // The checks follow without running an event loop, so the route has to finish within this
        // call.
        NotificationApi::onNotification().add(c.payload);
        if (c.opens) {
            EXPECT_EQ(nav.screens(), QStringList({"BottomNavBar", "SendMessage"})) << c.payload->toStdString();
            EXPECT_EQ(opened.value("conversationId").toString(), c.conversationId);
            EXPECT_EQ(opened.value("name").toString(), c.name);
        } else {
            EXPECT_EQ(nav.depth(), 3) << c.payload.value_or("absent").toStdString();
        }
    }
    // The navigator outlives this test, and the connected lambda writes to the local variable
    // opened, so the connection must end here.
    QObject::disconnect(connection);
    // The payload is logged unchanged after its prefix; contains() on a string list matches a
    // whole line, not a part of one.
    EXPECT_TRUE(lines.contains(R"(onNotification: {"title":"Ana Cruz","body":"42"})"));
}
