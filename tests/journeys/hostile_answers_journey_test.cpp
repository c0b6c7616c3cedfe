// What a server or another member sends is data: markup in any text shows as the characters sent and
// fetches nothing, deep nesting does not freeze a page, a redirect is a failure that takes the member's
// token nowhere, and an answer too large or too slow ends the wait with a message.
#include <QJsonArray>
#include <QJsonObject>
#include <utility>
#include <vector>

#include "journey.h"
#include "platform/server_access.h"
#include "wait.h"

using test_support::DemoServer;
using test_support::Journey;
using test_support::waitUntil;

namespace {

class HostileAnswersJourney : public Journey {
protected:
    // The usual answer to GET `path`, with `from` replaced by `to` wherever it is written.
    bool alterNext(const QString &path, const QString &from, const QString &to, int count = 1)
    {
        return server().overrideNext("GET", QStringLiteral("/api/v1") + path,
                                     {{"replace", QJsonArray{QJsonArray{from, to}}}, {"count", count}});
    }
    // A picture address on the demo server that nothing but markup names.
    QString bait(const QString &name) const { return s_root + QStringLiteral("/storage/hostile-") + name + ".png"; }
    bool baitFetched(const QString &name)
    {
        for (const auto &r : server().receivedRequests())
            if (r.path == QStringLiteral("/storage/hostile-") + name + ".png")
                return true;
        return false;
    }
    // A control whose name holds `text` somewhere (rows and bubbles read their whole content).
    bool showsWithin(const QString &text, int timeoutMs = 8000)
    {
        return waitUntil(
            [&] {
                for (auto role : {QAccessible::ListItem, QAccessible::Button, QAccessible::StaticText})
                    for (const QString &name : member().namesOf(role))
                        if (name.contains(text))
                            return true;
                return false;
            },
            timeoutMs);
    }
    void SetUp() override
    {
        Journey::SetUp();
        s_root = server().root();
    }
    static inline QString s_root;
};

// One kind of outside text and the way to the page that shows it.
struct OutsideText {
    const char *what;
    const char *email;
    const char *path;  // the answer that carries the text
    const char *from;
    const char *markup;  // what the server sends instead, with %1 for the bait picture
    std::vector<std::pair<QAccessible::Role, const char *>> steps;  // from the home, after sign-in
};

void PrintTo(const OutsideText &c, std::ostream *out)
{
    *out << c.what;
}

class MarkupInOutsideText : public HostileAnswersJourney, public ::testing::WithParamInterface<OutsideText> {};

// The markup is read as typed, and the picture it names is never asked for.
TEST_P(MarkupInOutsideText, ShowsAsTypedAndFetchesNothing)
{
    const OutsideText &c = GetParam();
    const QString sent = QString::fromUtf8(c.markup).arg(bait("1"));
    // What the member reads: the text as sent, after the message rule's decoding of escapes.
    QString read = sent;
    read.replace("&amp;lt;", "<").replace("&amp;gt;", ">").replace("&quot;", "\"");
    ASSERT_TRUE(alterNext(c.path, c.from, sent, 3));
    ASSERT_TRUE(signIn(c.email));
    for (const auto &[role, name] : c.steps)
        ASSERT_TRUE(press(role, name));
    EXPECT_TRUE(showsWithin(read)) << member().dump().toStdString();
    // A picture named by markup would be asked for as soon as the text is laid out.
    EXPECT_FALSE(waitUntil([&] { return baitFetched("1"); }, 1500));
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, MarkupInOutsideText,
    ::testing::Values(
        OutsideText{
            "ConversationName", "buyer@demo.ph", "/conversations/index", "Ana Cruz", R"(<img src="%1">Ana Cruz)", {}},
        OutsideText{"MessageEscapedTwice",
                    "buyer@demo.ph",
                    "/conversations/2",
                    "Good afternoon!",
                    R"(&amp;lt;img src=&quot;%1&quot;&amp;gt;Good afternoon!)",
                    {{QAccessible::ListItem, "Jose Reyes"}}},
        OutsideText{"OwnNameOnTheProfile",
                    "buyer@demo.ph",
                    "/profile",
                    "Maria Santos",
                    R"(<img src="%1"><font size=7 color=red>Maria</font>)",
                    {{QAccessible::PageTab, "Profile"}}},
        OutsideText{"SellerEmail",
                    "provider@demo.ph",
                    "/my-services/details/11",
                    "provider@demo.ph",
                    R"(<font size=7 color=red>CALL +63 917 000 0000</font><img src="%1">)",
                    {{QAccessible::PageTab, "My Services"}, {QAccessible::ListItem, "Aircon Cleaning, ₱1500.00"}}},
        OutsideText{"ReviewComment",
                    "provider@demo.ph",
                    "/my-products/details/21",
                    "Maganda at matibay!",
                    R"(<img src="%1">Maganda at matibay!)",
                    {{QAccessible::Button, "Menu"},
                     {QAccessible::ListItem, "My Product"},
                     {QAccessible::ListItem, "Name Native Rattan Chair, Price 2450.00, Stock 12"}}},
        OutsideText{"ProductName",
                    "provider@demo.ph",
                    "/my-products",
                    "Native Rattan Chair",
                    R"(<img src="%1">Native Rattan Chair)",
                    {{QAccessible::Button, "Menu"}, {QAccessible::ListItem, "My Product"}}},
        OutsideText{"WalletLine",
                    "agent@demo.ph",
                    "/transaction-history",
                    "Credit Card",
                    R"(<img src="%1">Credit Card)",
                    {{QAccessible::PageTab, "Wallet"}, {QAccessible::Button, "History"}}},
        OutsideText{"PropertyName",
                    "agent@demo.ph",
                    "/my-properties",
                    "Avida Towers 2BR Condo",
                    R"(<img src="%1">Avida Towers 2BR Condo)",
                    {{QAccessible::PageTab, "Property"}}}),
    [](const auto &info) { return std::string(info.param.what); });

// A message thousands of elements deep shows within a moment, cut where it gets too deep.
TEST_F(HostileAnswersJourney, DeeplyNestedMarkupShowsAtOnce)
{
    QString deep;
    for (int i = 0; i < 30000; ++i)
        deep += "<div>";
    ASSERT_TRUE(alterNext("/conversations/2", "Good afternoon!", deep + "Good afternoon!"));
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Jose Reyes"));
    // The rest of the thread and the cut message, both within two seconds of the tap.
    EXPECT_FALSE(nameStarting(QAccessible::Button, "Message: Sure, Maria.", 2000).isEmpty())
        << member().dump().toStdString();
    EXPECT_TRUE(showsWithin(QStringLiteral("…"), 2000)) << member().dump().toStdString();
}

// A sender's id two hundred thousand lists deep (a 400 KB answer, under the size limit) opens the
// thread: that message shows without a sender, the rest as usual.
TEST_F(HostileAnswersJourney, AFieldNestedThousandsDeepShowsAsNothing)
{
    const QString deep = QString(200000, u'[') + QStringLiteral("1") + QString(200000, u']');
    ASSERT_TRUE(server().overrideNext(
        "GET", QStringLiteral("/api/v1/conversations/2"),
        {{"replaceRaw", QJsonArray{QJsonArray{QStringLiteral("\"created_by\":1,"),
                                              QStringLiteral("\"created_by\":") + deep + QStringLiteral(",")}}}}));
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Jose Reyes"));
    EXPECT_FALSE(nameStarting(QAccessible::Button, "Message: Sure, Maria.", 8000).isEmpty())
        << member().dump().toStdString();
    EXPECT_TRUE(showsWithin(QStringLiteral("Good afternoon!"))) << member().dump().toStdString();
}

// A redirect is a failed call: the page says so, and the other server never hears from the app.
TEST_F(HostileAnswersJourney, RedirectsFailWithoutTheTokenLeaving)
{
    DemoServer elsewhere;
    ASSERT_TRUE(elsewhere.isRunning());
    const auto redirectNext = [&](const QString &method, const QString &path) {
        return server().overrideNext(
            method, "/api/v1" + path,
            {{"status", 302}, {"headers", QJsonObject{{"Location", elsewhere.baseUrl() + path}}}});
    };
    ASSERT_TRUE(signIn("provider@demo.ph"));
    ASSERT_TRUE(press(QAccessible::PageTab, "My Services"));
    ASSERT_TRUE(redirectNext("GET", "/my-services/details/11"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Aircon Cleaning, ₱1500.00"));
    EXPECT_TRUE(sees("Could not load this page. Check your connection and try again.", 10000));

    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(press(QAccessible::PageTab, "Chat"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Liza Mendoza"));
    ASSERT_TRUE(redirectNext("POST", "/conversations/message/send"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Type a message!", "Redirected hello"));
    ASSERT_TRUE(press(QAccessible::Button, "Send"));
    EXPECT_TRUE(showsWithin("Not sent", 10000)) << member().dump().toStdString();
    EXPECT_TRUE(elsewhere.receivedRequests().isEmpty());
}

// An answer past the size limit, or one dripped a byte at a time, ends the wait with a message.
TEST_F(HostileAnswersJourney, TooLargeAndDrippedAnswersEndTheWaitWithAMessage)
{
    // Fault injection: the overall deadline is the app's 60 s in use; a journey cannot wait that long.
    server_access::setDeadlineMs(3000);
    ASSERT_TRUE(signIn("provider@demo.ph"));
    ASSERT_TRUE(press(QAccessible::PageTab, "My Services"));
    const struct {
        const char *what;
        QJsonObject reshape;
    } cases[] = {
        {"larger than the limit", {{"status", 200}, {"body", "{}"}, {"bodyBytes", 20 * 1024 * 1024}}},
        {"a byte every 200 ms", {{"dripMs", 200}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(server().overrideNext("GET", "/api/v1/my-services/details/11", c.reshape));
        ASSERT_TRUE(press(QAccessible::ListItem, "Aircon Cleaning, ₱1500.00"));
        EXPECT_TRUE(sees("Could not load this page. Check your connection and try again.", 10000));
        ASSERT_TRUE(press(QAccessible::Button, "Back"));
    }
    server_access::setDeadlineMs(60000);
}

}  // namespace
