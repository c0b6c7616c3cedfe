// One run of the app per preference store: a second launch on the store hands its command line to the
// running app and ends; another store runs on its own; a run that died leaves no obstacle. The socket a
// launch goes through is the member's alone, and takes launches, nothing else.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app_process.h"
#include "wait.h"

using test_support::waitUntil;

namespace {

// The uid of a user other than the one running the tests (Debian's nobody).
constexpr uid_t kOtherUid = 65534;

// The app against an address where no server answers, offscreen, on the configuration folder given.
// Without a runtime folder, XDG_RUNTIME_DIR is unset and the temporary folder is `sharedTemp`, as /tmp is.
class Launch {
public:
    Launch(const QString &configHome, const QString &runtimeDir, const QStringList &extra = {},
           const QString &sharedTemp = {})
    {
        QProcessEnvironment environment = app_test::environmentWithoutDisplay(configHome);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (runtimeDir.isEmpty()) {
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            environment.insert(QStringLiteral("TMPDIR"), sharedTemp);
        } else {
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        }
        m_process.setProcessEnvironment(environment);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                         [this] { m_output += QString::fromLocal8Bit(m_process.readAllStandardOutput()); });
        QObject::connect(&m_process, &QProcess::readyReadStandardError,
                         [this] { m_errors += QString::fromLocal8Bit(m_process.readAllStandardError()); });
        m_process.start(app_test::appPath(),
                        QStringList{QStringLiteral("--server"), QStringLiteral("http://127.0.0.1:9")} + extra);
    }
    ~Launch()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QProcess &process() { return m_process; }
    // Standard output and standard error so far.
    QString output() const { return m_output; }
    QString errors() const { return m_errors; }
    QString both() const { return m_output + QStringLiteral("\n--- stderr:\n") + m_errors; }
    // The store is claimed before its first load, which reports where the bearer token is kept.
    bool holdsItsStore()
    {
        return waitUntil([this] { return m_output.contains(QStringLiteral("Preferences:")); });
    }
    bool ended(int timeoutMs = 15000)
    {
        return waitUntil([this] { return m_process.state() == QProcess::NotRunning; }, timeoutMs);
    }
    bool tookALaunch(const QString &mark, int timeoutMs = 10000)
    {
        return waitUntil(
            [&] {
                return m_output.contains(QStringLiteral("Another launch came to this window")) &&
                       m_output.contains(mark);
            },
            timeoutMs);
    }

private:
    QProcess m_process;
    QString m_output, m_errors;
};

QStringList screenshotTo(const QString &file)
{
    return {QStringLiteral("--screenshot"), file, QStringLiteral("--screenshot-delay"), QStringLiteral("0")};
}

class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_config.isValid() && m_otherConfig.isValid() && m_runtime.isValid() && m_files.isValid());
    }

    QTemporaryDir m_config, m_otherConfig, m_runtime, m_files;
};

TEST_F(SingleInstance, ASecondLaunchOnTheSameStoreHandsOverAndEnds)
{
    Launch first(m_config.path(), m_runtime.path());
    ASSERT_TRUE(first.holdsItsStore()) << first.output().toStdString();

    // The second would write a screenshot if it ran a window of its own.
    const QString notWritten = m_files.filePath(QStringLiteral("second.png"));
    Launch second(m_config.path(), m_runtime.path(), screenshotTo(notWritten));
    ASSERT_TRUE(second.ended(10000)) << second.output().toStdString();
    EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process().exitCode(), 0) << second.output().toStdString();
    EXPECT_FALSE(second.output().contains(QStringLiteral("Preferences:"))) << "the second run opened the store";
    EXPECT_FALSE(QFileInfo::exists(notWritten));

    // The first got the second's command line and goes on.
    EXPECT_TRUE(waitUntil([&] {
        return first.output().contains(QStringLiteral("Another launch came to this window"));
    })) << first.output().toStdString();
    EXPECT_TRUE(first.output().contains(notWritten)) << first.output().toStdString();
    EXPECT_EQ(first.process().state(), QProcess::Running);

    // Another store is another member's app: it runs its own window meanwhile.
    const QString written = m_files.filePath(QStringLiteral("other.png"));
    Launch other(m_otherConfig.path(), m_runtime.path(), screenshotTo(written));
    ASSERT_TRUE(other.ended()) << other.output().toStdString();
    EXPECT_EQ(other.process().exitCode(), 0) << other.output().toStdString();
    EXPECT_TRUE(QFileInfo::exists(written)) << other.output().toStdString();
}

TEST_F(SingleInstance, ARunThatDiedLeavesTheStoreToTheNextLaunch)
{
    {
        Launch crashed(m_config.path(), m_runtime.path());
        ASSERT_TRUE(crashed.holdsItsStore()) << crashed.output().toStdString();
        crashed.process().kill();  // its lock file and socket stay behind
        ASSERT_TRUE(crashed.ended());
    }
    ASSERT_FALSE(QDir(m_runtime.path()).entryList(QDir::System).isEmpty()) << "the socket went with the process";

    const QString written = m_files.filePath(QStringLiteral("next.png"));
    Launch next(m_config.path(), m_runtime.path(), screenshotTo(written));
    ASSERT_TRUE(next.ended()) << next.output().toStdString();
    EXPECT_EQ(next.process().exitCode(), 0) << next.output().toStdString();
    EXPECT_TRUE(QFileInfo::exists(written)) << next.output().toStdString();
}

struct stat statOf(const QString &path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

// Every socket under `folder`, however deep.
QStringList socketsUnder(const QString &folder)
{
    QStringList sockets;
    QDirIterator entries(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        if (S_ISSOCK(statOf(path).st_mode))
            sockets << path;
    }
    return sockets;
}

// Runs `command` as another local user.
bool asOtherUser(const QStringList &command)
{
    return QProcess::execute(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=%1").arg(kOtherUid),
                                                                    QStringLiteral("--regid=%1").arg(kOtherUid),
                                                                    QStringLiteral("--clear-groups")} +
                                                            command) == 0;
}

QString userName()
{
    const passwd *user = ::getpwuid(::geteuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString();
}

// A peer of the running app's launch socket that is no launch.
class Peer {
public:
    explicit Peer(const QString &socket) { m_socket.connectToServer(socket); }
    bool connected() { return m_socket.state() == QLocalSocket::ConnectedState || m_socket.waitForConnected(2000); }
    bool open() const { return m_socket.state() == QLocalSocket::ConnectedState; }
    // A message header announcing `bytes`, then `sent` of them.
    void announce(quint32 bytes, qsizetype sent)
    {
        QByteArray header(4, Qt::Uninitialized);
        qToBigEndian<quint32>(bytes, header.data());
        m_socket.write(header + QByteArray(sent, 'x'));
        m_socket.flush();
    }

private:
    QLocalSocket m_socket;
};

class LaunchSocket : public SingleInstance {
protected:
    void SetUp() override
    {
        SingleInstance::SetUp();
        ASSERT_TRUE(m_shared.isValid());
        // As /tmp: everyone may make entries in it.
        ASSERT_EQ(::chmod(QFile::encodeName(m_shared.path()).constData(), 01777), 0);
    }
    static bool asRoot() { return ::geteuid() == 0; }

    // A second launch on the store of `first`, which must end at once without a word to the running app.
    void expectRefused(Launch &first, const QString &runtimeDir, const QString &why)
    {
        Launch second(m_config.path(), runtimeDir, screenshotTo(m_files.filePath(QStringLiteral("second.png"))),
                      m_shared.path());
        ASSERT_TRUE(second.ended(10000)) << second.both().toStdString();
        EXPECT_EQ(second.process().exitCode(), 1) << second.both().toStdString();
        EXPECT_TRUE(second.errors().contains(QStringLiteral("Nothing was sent and no window was brought to the front")))
            << second.both().toStdString();
        EXPECT_TRUE(second.errors().contains(why)) << second.both().toStdString();
        EXPECT_FALSE(second.output().contains(QStringLiteral("brought to the front"))) << second.both().toStdString();
        EXPECT_FALSE(second.output().contains(QStringLiteral("Preferences:"))) << "the second run opened the store";
        EXPECT_FALSE(first.tookALaunch(QStringLiteral("second.png"), 500)) << first.output().toStdString();
    }

    QTemporaryDir m_shared;
};

// Wherever the runtime folder is looked for, the socket lands in a folder that is the member's alone.
TEST_F(LaunchSocket, LivesInAFolderOfTheMembersOwnAndTakesTheLaunch)
{
    const struct Case {
        const char *name;
        bool namesAnotherUsersFolder;  // XDG_RUNTIME_DIR names a folder another user made; unset otherwise
    } cases[] = {
        {"without XDG_RUNTIME_DIR", false},
        {"with XDG_RUNTIME_DIR another user's", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.namesAnotherUsersFolder && !asRoot()) {
            std::printf("[ SKIPPED  ] %s: another user's folder needs a run as root\n", c.name);
            continue;
        }
        QTemporaryDir config;
        QString runtimeDir;
        if (c.namesAnotherUsersFolder) {
            runtimeDir = m_shared.filePath(QStringLiteral("theirs"));
            ASSERT_TRUE(
                asOtherUser({QStringLiteral("mkdir"), QStringLiteral("-m"), QStringLiteral("0777"), runtimeDir}));
        }
        Launch first(config.path(), runtimeDir, {}, m_shared.path());
        ASSERT_TRUE(first.holdsItsStore()) << first.both().toStdString();

        const QStringList sockets = socketsUnder(m_shared.path());
        ASSERT_FALSE(sockets.isEmpty()) << first.both().toStdString();
        for (const QString &socket : sockets) {
            const QString folder = QFileInfo(socket).absolutePath();
            EXPECT_NE(folder.toStdString(), m_shared.path().toStdString()) << "a socket in the shared folder";
            EXPECT_EQ(statOf(folder).st_uid, ::geteuid()) << socket.toStdString();
            EXPECT_EQ(statOf(folder).st_mode & 0777, 0700u) << socket.toStdString();
        }

        Launch second(config.path(), runtimeDir, screenshotTo(m_files.filePath(QStringLiteral("handed.png"))),
                      m_shared.path());
        ASSERT_TRUE(second.ended(10000)) << second.both().toStdString();
        EXPECT_EQ(second.process().exitCode(), 0) << second.both().toStdString();
        EXPECT_TRUE(first.tookALaunch(QStringLiteral("handed.png"))) << first.both().toStdString();
    }
}

// Another local user who made the runtime folder's name first in the shared temporary folder gets nothing:
// the app runs, a later launch says why it cannot reach it, and nothing goes into that folder.
TEST_F(LaunchSocket, ARuntimeFolderAnotherUserMadeFirstIsNeverUsed)
{
    if (!asRoot())
        GTEST_SKIP() << "another user's folder needs a run as root";
    const QString theirs = m_shared.filePath(QStringLiteral("runtime-") + userName());
    ASSERT_TRUE(asOtherUser({QStringLiteral("mkdir"), QStringLiteral("-m"), QStringLiteral("0777"), theirs}));

    Launch first(m_config.path(), {}, {}, m_shared.path());
    ASSERT_TRUE(first.holdsItsStore()) << first.both().toStdString();
    expectRefused(first, {}, QStringLiteral("no runtime folder of your own"));
    EXPECT_TRUE(
        QDir(theirs).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(first.process().state(), QProcess::Running);
}

// A socket of another user's where the running app's was, in the member's runtime folder, is never
// connected to.
TEST_F(LaunchSocket, AnotherUsersSocketInItsPlaceIsNeverWrittenTo)
{
    if (!asRoot())
        GTEST_SKIP() << "another user's socket needs a run as root";
    Launch first(m_config.path(), m_runtime.path());
    ASSERT_TRUE(first.holdsItsStore()) << first.both().toStdString();
    const QStringList sockets = socketsUnder(m_runtime.path());
    ASSERT_EQ(sockets.size(), 1);

    ASSERT_TRUE(QFile::remove(sockets[0]));
    QLocalServer planted;
    ASSERT_TRUE(planted.listen(sockets[0])) << planted.errorString().toStdString();
    ASSERT_EQ(::chown(QFile::encodeName(sockets[0]).constData(), kOtherUid, kOtherUid), 0);
    int connections = 0;
    QObject::connect(&planted, &QLocalServer::newConnection, [&] { ++connections; });

    expectRefused(first, m_runtime.path(), QStringLiteral("belongs to another user (uid %1)").arg(kOtherUid));
    EXPECT_EQ(connections, 0);
    EXPECT_FALSE(planted.hasPendingConnections());
}

// What reaches the running app's socket that is not a launch costs it a few bytes and two seconds at most,
// and launches still get through.
TEST_F(LaunchSocket, TakesLaunchesOnly)
{
    Launch first(m_config.path(), m_runtime.path());
    ASSERT_TRUE(first.holdsItsStore()) << first.both().toStdString();
    const QStringList sockets = socketsUnder(m_runtime.path());
    ASSERT_EQ(sockets.size(), 1);

    // A peer that never finishes its message, and one announcing 2 GiB and streaming: the second is cut
    // off at once, the first at its time limit.
    Peer slow(sockets[0]), huge(sockets[0]);
    ASSERT_TRUE(slow.connected() && huge.connected());
    slow.announce(100, 10);
    huge.announce(0x7fffffff, 64 * 1024);
    EXPECT_TRUE(waitUntil([&] { return !huge.open(); }, 5000)) << "the oversized message was taken in";
    EXPECT_TRUE(slow.open()) << "cut off before its time limit, or at the same time as the oversized one";
    EXPECT_TRUE(waitUntil([&] { return !slow.open(); }, 5000)) << "the unfinished message was waited for on and on";

    // A flood of idle connections: a few are kept while they have time to speak, the rest are closed at
    // once; a launch meanwhile still gets through.
    std::vector<std::unique_ptr<Peer>> idle;
    for (int i = 0; i < 40; ++i)
        idle.push_back(std::make_unique<Peer>(sockets[0]));
    for (const auto &peer : idle)
        peer->connected();
    const auto openCount = [&] {
        return std::count_if(idle.begin(), idle.end(), [](const auto &p) { return p->open(); });
    };
    Launch second(m_config.path(), m_runtime.path(), screenshotTo(m_files.filePath(QStringLiteral("flood.png"))));
    EXPECT_TRUE(waitUntil([&] { return openCount() <= 8; }, 5000)) << openCount() << " idle connections kept";
    EXPECT_GE(openCount(), 1) << "no idle connection was given its time to speak";
    EXPECT_TRUE(waitUntil([&] { return openCount() == 0; }, 5000)) << openCount() << " idle connections kept";
    ASSERT_TRUE(second.ended(10000)) << second.both().toStdString();
    EXPECT_EQ(second.process().exitCode(), 0) << second.both().toStdString();
    EXPECT_TRUE(first.tookALaunch(QStringLiteral("flood.png"))) << first.both().toStdString();
    EXPECT_EQ(first.process().state(), QProcess::Running);
}

}  // namespace
