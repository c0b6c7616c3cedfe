// The bearer token kept in a real secret service: the gnome-keyring-daemon that with_test_keyring.sh
// starts on a private bus. Each run of the application is its own process (prefs_run); a run cut off
// from the bus stands for a desktop without a keyring, and a run started while the daemon is stopped
// stands for a keyring that takes its time (locked, asking the member for its password).
#include "demo_server.h"
#include "platform/app_config.h"
#include "platform/my_prefs.h"
#include "platform/secret_store.h"
#include "platform/server_access.h"
#include "platform/token_entry.h"
#include "stalled_keyring.h"
#include "wait.h"

#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Past the short wait start-up allows a keyring when the file already decides the token (1.5 s), so a
// run that gives up on the keyring as soon as that would is caught.
constexpr int kStallMs = 2000;

enum class Keyring { Answers, Missing, Stalled };

struct AppRun {
    Keyring keyring;
    std::string seesToken;  // the token the run starts with
    QStringList actions;    // prefs_run actions
};

struct Case {
    const char *name;
    std::vector<AppRun> runs;
    std::string tokenAfter;  // what the next run with a keyring starts with
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

const std::string kFirst = "first&&device-1";
const std::string kSecond = "second&&device-1";
const std::string kThird = "third&&device-1";

QString setToken(const std::string &token)
{
    return QStringLiteral("set-token=") + QString::fromStdString(token);
}
const QString kClearAll = QStringLiteral("clear-all");

using test_support::StalledKeyring;

class KeyringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The entries the application uses are wiped below: never a member's own.
        if (!qEnvironmentVariableIsSet("MARKET_TEST_KEYRING"))
            GTEST_SKIP() << "needs the private keyring that with_test_keyring.sh sets up";
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(otherDir.isValid());
        for (const secret_store::Entry &entry : {entryOf(dir), entryOf(otherDir), kOlderBuildsEntry}) {
            secret_store::remove(entry);
            ASSERT_TRUE(test_support::waitUntil([&] { return !secret_store::probe(entry, 5000).value; }, 10000));
        }
    }

    static secret_store::Entry entryOf(const QTemporaryDir &folder)
    {
        return token_entry::forStore(folder.path(), token_entry::accountDefaultFolder());
    }

    // Starts the application's run in the test's folder and returns the token it started with.
    std::string runApp(const AppRun &run) { return runAppIn(dir, run); }
    std::string runAppIn(const QTemporaryDir &folder, const AppRun &run)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (run.keyring == Keyring::Missing)
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/nonexistent/market-test-bus"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        std::optional<StalledKeyring> stall;
        if (run.keyring == Keyring::Stalled) {
            stall.emplace();
            EXPECT_TRUE(stall->stalled()) << "no secret service to hold still";
        }
        process.start(QStringLiteral(PREFS_RUN_PATH), QStringList{folder.path()} + run.actions);
        if (stall) {
            process.waitForFinished(kStallMs);
            stall->resume();
        }
        EXPECT_TRUE(process.state() == QProcess::NotRunning || process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        for (const QString &line : out.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("token=[")) && line.endsWith(QLatin1Char(']')))
                return line.mid(7, line.size() - 8).toStdString();
        }
        ADD_FAILURE() << "no token line in: " << out.toStdString();
        return {};
    }

    std::optional<std::string> keyringEntry() { return keyringEntry(entryOf(dir)); }
    std::optional<std::string> keyringEntry(const secret_store::Entry &entry)
    {
        const secret_store::ProbeResult probe = secret_store::probe(entry, 5000);
        EXPECT_TRUE(probe.available);
        return probe.value ? std::optional(probe.value->toStdString()) : std::nullopt;
    }

    QJsonObject fileContent() const
    {
        QFile file(dir.path() + QStringLiteral("/preferences.json"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    QTemporaryDir dir;
    QTemporaryDir otherDir;  // another store of the same user: another XDG_CONFIG_HOME, say
    // Where every build before per-store entries kept the token of every store.
    const secret_store::Entry kOlderBuildsEntry{QStringLiteral("market_client"), QStringLiteral("api_token")};
};

class KeyringRunsTest : public KeyringTest, public ::testing::WithParamInterface<Case> {};

const Case kCases[] = {
    {"SignedInWithAKeyring", {{Keyring::Answers, "", {setToken(kFirst)}}}, kFirst},
    {"SignedOutWithAKeyring",
     {{Keyring::Answers, "", {setToken(kFirst)}}, {Keyring::Answers, kFirst, {kClearAll}}},
     ""},
    {"SignedOutFromTheProfilePageWithAKeyring",
     {{Keyring::Answers, "", {setToken(kFirst)}}, {Keyring::Answers, kFirst, {kClearAll, setToken("")}}},
     ""},
    // A run without the keyring cannot see the token kept there; signing out in it must still stick.
    {"SignedOutWithoutAKeyring", {{Keyring::Answers, "", {setToken(kFirst)}}, {Keyring::Missing, "", {kClearAll}}}, ""},
    {"SignedOutFromTheProfilePageWithoutAKeyring",
     {{Keyring::Answers, "", {setToken(kFirst)}}, {Keyring::Missing, "", {kClearAll, setToken("")}}},
     ""},
    {"SignedInAgainWithoutAKeyring",
     {{Keyring::Answers, "", {setToken(kFirst)}}, {Keyring::Missing, "", {setToken(kSecond)}}},
     kSecond},
    {"SignedInBeforeTheKeyringCame", {{Keyring::Missing, "", {setToken(kFirst)}}}, kFirst},
    {"SlowKeyringIsWaitedFor", {{Keyring::Answers, "", {setToken(kFirst)}}, {Keyring::Stalled, kFirst, {}}}, kFirst},
    {"SignedOutWhileTheKeyringIsSlow",
     {{Keyring::Answers, "", {setToken(kFirst)}}, {Keyring::Stalled, kFirst, {kClearAll}}},
     ""},
    // The file already holds the token here, so the run need not wait; what it writes must win later.
    {"SlowKeyringWhileTheFileHoldsTheToken",
     {{Keyring::Answers, "", {setToken(kFirst)}},
      {Keyring::Missing, "", {setToken(kSecond)}},
      {Keyring::Stalled, kSecond, {setToken(kThird)}}},
     kThird},
    {"SignedOutWithoutAKeyringThenSlowKeyring",
     {{Keyring::Answers, "", {setToken(kFirst)}}, {Keyring::Missing, "", {kClearAll}}, {Keyring::Stalled, "", {}}},
     ""},
};

TEST_P(KeyringRunsTest, NextRunWithTheKeyringStartsWithTheLastTokenAndSettlesIt)
{
    const Case &c = GetParam();
    for (std::size_t i = 0; i < c.runs.size(); ++i)
        EXPECT_EQ(runApp(c.runs[i]), c.runs[i].seesToken) << "run " << i + 1;

    EXPECT_EQ(runApp({Keyring::Answers, c.tokenAfter, {}}), c.tokenAfter);
    // That run finished what earlier runs left for the keyring: a sign-out made there, the token moved
    // there and out of the plain file.
    EXPECT_EQ(keyringEntry(), c.tokenAfter.empty() ? std::nullopt : std::optional(c.tokenAfter));
    EXPECT_FALSE(fileContent().contains(QStringLiteral("api_token")));
    EXPECT_EQ(runApp({Keyring::Answers, c.tokenAfter, {}}), c.tokenAfter);
}

INSTANTIATE_TEST_SUITE_P(Runs, KeyringRunsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// One user, one keyring, two stores: each keeps its own member, and only the account's default store
// answers to the entry older builds kept for all of them.
TEST_F(KeyringTest, TwoStoresOfOneUserAreTwoMembers)
{
    EXPECT_EQ(runAppIn(dir, {Keyring::Answers, "", {setToken(kFirst)}}), "");
    EXPECT_EQ(runAppIn(otherDir, {Keyring::Answers, "", {setToken(kSecond)}}), "");
    EXPECT_EQ(runAppIn(dir, {Keyring::Answers, kFirst, {kClearAll}}), kFirst);
    EXPECT_EQ(runAppIn(otherDir, {Keyring::Answers, kSecond, {}}), kSecond);
    EXPECT_EQ(runAppIn(dir, {Keyring::Answers, "", {}}), "");
    EXPECT_EQ(keyringEntry(entryOf(otherDir)), kSecond);
    EXPECT_EQ(keyringEntry(kOlderBuildsEntry), std::nullopt);
}

TEST_F(KeyringTest, AStoreElsewhereIsNotSignedInByAnOlderBuildsEntry)
{
    bool applied = false;
    secret_store::write(kOlderBuildsEntry, QString::fromStdString(kFirst), [&](bool ok) { applied = ok; });
    ASSERT_TRUE(secret_store::flush(5000));
    ASSERT_TRUE(applied);
    EXPECT_EQ(runApp({Keyring::Answers, "", {}}), "");
    EXPECT_EQ(keyringEntry(kOlderBuildsEntry), kFirst);
    secret_store::remove(kOlderBuildsEntry);
    ASSERT_TRUE(secret_store::flush(5000));
}

// The application's own process from here on, with the changes it hands the keyring in flight.
class KeyringInProcessTest : public KeyringTest {
protected:
    void SetUp() override
    {
        KeyringTest::SetUp();
        if (IsSkipped())
            return;
        MyPrefs::useStorageDirectory(dir.path());
        MyPrefs::useSecretStore(true);
    }
    void TearDown() override { MyPrefs::useSecretStore(false); }

    std::string fileToken() const { return fileContent().value(QStringLiteral("api_token")).toString().toStdString(); }
};

TEST_F(KeyringInProcessTest, FinishPendingWorkHandsTheChangesToTheKeyringBeforeItReturns)
{
    // No event loop runs between the change and the other process's read but the one waiting here.
    MyPrefs::setToken(QString::fromStdString(kFirst));
    MyPrefs::finishPendingWork();
    EXPECT_EQ(runApp({Keyring::Answers, kFirst, {}}), kFirst);
    EXPECT_FALSE(fileContent().contains(QStringLiteral("api_token")));

    MyPrefs::clearAll();
    MyPrefs::finishPendingWork();
    EXPECT_EQ(keyringEntry(), std::nullopt);
    EXPECT_EQ(runApp({Keyring::Answers, "", {}}), "");
}

TEST_F(KeyringInProcessTest, ChangeTheKeyringDoesNotConfirmBeforeQuitStaysInTheFile)
{
    MyPrefs::setToken(QString::fromStdString(kFirst));
    MyPrefs::finishPendingWork();
    {
        StalledKeyring stall;
        ASSERT_TRUE(stall.stalled());
        MyPrefs::setToken(QString::fromStdString(kSecond));
        MyPrefs::finishPendingWork();
        EXPECT_EQ(fileToken(), kSecond);
    }
    EXPECT_EQ(runApp({Keyring::Answers, kSecond, {}}), kSecond);
}

// Start-up asks the keyring in the background. A call made before it answers does not wait for it in a
// local event loop (where another screen's events would run): it counts as in flight and goes out with
// the token kept there once the keyring answers, unless its screen has gone by then.
TEST_F(KeyringInProcessTest, AnAuthorisedCallBeforeTheKeyringAnswersGoesOutWithTheTokenKeptThere)
{
    test_support::DemoServer server;
    ASSERT_TRUE(server.isRunning()) << server.output().toStdString();
    app_config::setAddresses(app_config::forServerRoot(server.root()));
    const QString token = server.signIn(QStringLiteral("buyer@demo.ph"));
    ASSERT_FALSE(token.isEmpty());
    MyPrefs::setToken(token);
    MyPrefs::finishPendingWork();
    ASSERT_FALSE(fileContent().contains(QStringLiteral("api_token")));
    MyPrefs::reload();  // a fresh start: the token is the keyring's alone
    ASSERT_TRUE(server.resetControl());

    StalledKeyring stall;
    ASSERT_TRUE(stall.stalled());
    QObject kept;
    auto gone = std::make_unique<QObject>();
    std::optional<ServerReply> answer;
    bool goneAnswered = false;
    server_access::get(QStringLiteral("/conversations/index"), &kept,
                       [&](const ServerReply &reply) { answer = reply; });
    server_access::get(QStringLiteral("/profile"), gone.get(), [&](const ServerReply &) { goneAnswered = true; });
    EXPECT_FALSE(MyPrefs::tokenRead()) << "a call waited for the keyring";
    EXPECT_EQ(server_access::callsInFlight(), 2);
    gone.reset();

    stall.resume();
    ASSERT_TRUE(test_support::waitUntil([&] { return answer.has_value(); }, 10000));
    EXPECT_EQ(answer->status, 200);
    EXPECT_TRUE(test_support::waitUntil([] { return server_access::callsInFlight() == 0; }, 5000));
    const QList<test_support::ReceivedRequest> requests = server.receivedRequests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.front().path.toStdString(), "/api/v1/conversations/index");
    EXPECT_EQ(requests.front().authorization, QStringLiteral("Bearer ") + token);
    EXPECT_FALSE(goneAnswered);
}

// Locking the keyring cannot be undone here without a person to type its password, so this runs in a
// session of its own.
using LockedKeyringTest = KeyringInProcessTest;

TEST_F(LockedKeyringTest, ChangeTheKeyringRefusesStaysInTheFileAndWinsTheNextRun)
{
    MyPrefs::setToken(QString::fromStdString(kFirst));
    MyPrefs::finishPendingWork();

    QDBusInterface service(QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
                           QStringLiteral("org.freedesktop.Secret.Service"));
    const QDBusReply<QDBusObjectPath> collection = service.call(QStringLiteral("ReadAlias"), QStringLiteral("default"));
    ASSERT_TRUE(collection.isValid()) << collection.error().message().toStdString();
    const QDBusMessage locked =
        service.call(QStringLiteral("Lock"), QVariant::fromValue(QList<QDBusObjectPath>{collection.value()}));
    ASSERT_EQ(locked.type(), QDBusMessage::ReplyMessage) << locked.errorMessage().toStdString();

    // Writing to a locked keyring asks for its password, and with no one to answer it is refused.
    MyPrefs::setToken(QString::fromStdString(kSecond));
    MyPrefs::finishPendingWork();
    EXPECT_EQ(fileToken(), kSecond);
    // The next run finds the keyring still locked, and the file decides.
    EXPECT_EQ(runApp({Keyring::Answers, kSecond, {}}), kSecond);
}

}  // namespace
