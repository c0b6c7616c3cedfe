// The app started while the keyring takes its time (locked, asking for its password; here held still),
// against a private keyring from with_test_keyring.sh: the home screen is on screen at once, whatever the
// keyring does, and stays until the keyring has told whether a member is signed in. Then a signed-in
// member's home loads their conversations with their token, never passing the introduction screen, and
// a signed-out one sees the introduction.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTimer>

#include "journey.h"
#include "platform/my_prefs.h"
#include "stalled_keyring.h"
#include "wait.h"

using test_support::Journey;
using test_support::waitUntil;

namespace {

struct Case {
    const char *name;
    const char *email;  // the member signed in before the restart; nullptr: nobody
    QAccessible::Role thenRole;
    const char *thenName;  // what the member sees once the keyring has answered
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

const Case kCases[] = {
    {"SignedIn", "buyer@demo.ph", QAccessible::ListItem, "Jose Reyes"},
    {"SignedOut", nullptr, QAccessible::Button, "Lets Go"},
};

class SlowKeyringJourney : public Journey, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("MARKET_TEST_KEYRING"))
            GTEST_SKIP() << "needs the private keyring that with_test_keyring.sh sets up";
        MyPrefs::useSecretStore(true);
        Journey::SetUp();
    }
    void TearDown() override
    {
        Journey::TearDown();
        MyPrefs::useSecretStore(false);
    }

    static bool fileHoldsAToken()
    {
        QFile file(MyPrefs::storagePath());
        return file.open(QIODevice::ReadOnly) &&
               QJsonDocument::fromJson(file.readAll()).object().contains(QStringLiteral("api_token"));
    }
};

TEST_P(SlowKeyringJourney, HomeIsShownAtOnceAndTheKeyringDecidesWhatFollows)
{
    const Case &c = GetParam();
    ASSERT_TRUE(shows(QAccessible::Button, "Lets Go", 10000));
    if (c.email) {
        ASSERT_TRUE(signIn(QString::fromLatin1(c.email)));
    }
    MyPrefs::finishPendingWork();
    // Only the keyring can tell the next run whether a member is signed in.
    ASSERT_FALSE(fileHoldsAToken());
    quiet();
    resetServer();

    test_support::StalledKeyring stall;
    ASSERT_TRUE(stall.stalled());
    // A start that waited for the keyring would be let go by this, and found out below.
    QObject guard;
    QTimer::singleShot(3000, &guard, [&stall] { stall.resume(); });
    startAgain();
    EXPECT_TRUE(stall.stalled()) << "the root waited for the keyring";
    bool framed = false;
    QObject::connect(window(), &QQuickWindow::frameSwapped, &guard, [&framed] { framed = true; });
    EXPECT_TRUE(waitUntil([&] { return framed; }, 2000));
    EXPECT_TRUE(stall.stalled()) << "the first frame waited for the keyring";
    EXPECT_TRUE(shows(QAccessible::PageTabList, "Tabs", 0));
    // Nothing is asked of the server in the member's name before the member is known.
    settle(500);
    EXPECT_TRUE(shows(QAccessible::PageTabList, "Tabs", 0));
    EXPECT_EQ(received(QStringLiteral("GET"), QStringLiteral("/conversations/index")).size(), 0);

    stall.resume();
    EXPECT_TRUE(shows(c.thenRole, QString::fromLatin1(c.thenName), 10000));
    if (c.email) {
        const QList<test_support::ReceivedRequest> lists =
            received(QStringLiteral("GET"), QStringLiteral("/conversations/index"));
        ASSERT_FALSE(lists.isEmpty());
        EXPECT_EQ(lists.front().authorization, QStringLiteral("Bearer ") + MyPrefs::getToken());
        EXPECT_FALSE(MyPrefs::getToken().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, SlowKeyringJourney, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

}  // namespace
