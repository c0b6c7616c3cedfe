// Two preference stores of one user, each in its own XDG_CONFIG_HOME, run side by side against the one
// keyring of that user (a private one, from with_test_keyring.sh): each is its own member, signed in
// or not, whatever the other does.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/prctl.h>

#include "journey.h"
#include "platform/my_prefs.h"
#include "wait.h"

using test_support::Journey;
using test_support::waitUntil;

namespace {

class TwoStoresJourney : public Journey {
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

    // The conversation list the server gives the member whose token the store holds.
    ::testing::AssertionResult showsConversationWith(const QString &name)
    {
        if (auto r = shows(QAccessible::TitleBar, "Chat", 10000); !r)
            return r;
        return shows(QAccessible::ListItem, name, 10000);
    }
};

// The second store's part, run as a child process by the journey below while the first store's run
// goes on.
TEST_F(TwoStoresJourney, SecondStore)
{
    if (childStore().isEmpty())
        GTEST_SKIP() << "the second half of EachStoreIsItsOwnMember";
    // Started signed out, though the other store is signed in.
    ASSERT_TRUE(shows(QAccessible::Button, "Lets Go", 10000));
    ASSERT_TRUE(signIn("provider@demo.ph"));
    ASSERT_TRUE(showsConversationWith("Liza Mendoza"));
    MyPrefs::finishPendingWork();
    fputs("signed in\n", stdout);
    fflush(stdout);
}

TEST_F(TwoStoresJourney, EachStoreIsItsOwnMember)
{
    if (!childStore().isEmpty())
        GTEST_SKIP() << "runs the child, is none";
    ASSERT_TRUE(signIn("buyer@demo.ph"));
    ASSERT_TRUE(showsConversationWith("Jose Reyes"));
    MyPrefs::finishPendingWork();  // the token is in the keyring, where the other store could see it

    QTemporaryDir configHome;
    ASSERT_TRUE(configHome.isValid());
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--gtest_filter=TwoStoresJourney.SecondStore")});
    QStringList environment = childEnvironment(configHome.path() + QStringLiteral("/market-client"));
    environment << QStringLiteral("XDG_CONFIG_HOME=") + configHome.path();
    child.setEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    child.start();
    ASSERT_TRUE(child.waitForStarted());
    QByteArray out;
    ASSERT_TRUE(waitUntil(
        [&] {
            out += child.readAllStandardOutput();
            return child.state() == QProcess::NotRunning;
        },
        120000));
    out += child.readAllStandardOutput();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    ASSERT_TRUE(out.contains("\nsigned in\n")) << out.toStdString();

    // The first store, read again from its file and the keyring, is still the buyer it was.
    startAgain();
    EXPECT_TRUE(showsConversationWith("Jose Reyes"));
    EXPECT_EQ(MyPrefs::getUserType(), "Buyer");
}

}  // namespace
