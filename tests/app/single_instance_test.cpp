// One run of the app per preference store: a second launch on the store hands its command line to the
// running app and ends; another store runs on its own; a run that died leaves no obstacle.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "app_process.h"
#include "wait.h"

using test_support::waitUntil;

namespace {

// The app against an address where no server answers, offscreen, on the configuration folder given.
class Launch {
public:
    Launch(const QString &configHome, const QString &runtimeDir, const QStringList &extra = {})
    {
        QProcessEnvironment environment = app_test::environmentWithoutDisplay(configHome);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        m_process.setProcessEnvironment(environment);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                         [this] { m_output += QString::fromLocal8Bit(m_process.readAllStandardOutput()); });
        m_process.start(app_test::appPath(), QStringList{QStringLiteral("--server"), QStringLiteral("http://127.0.0.1:9")} + extra);
    }
    ~Launch()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QProcess &process() { return m_process; }
    // Standard output so far.
    QString output() const { return m_output; }
    // The store is claimed before its first load, which reports where the bearer token is kept.
    bool holdsItsStore() { return waitUntil([this] { return m_output.contains(QStringLiteral("Preferences:")); }); }
    bool ended(int timeoutMs = 15000)
    {
        return waitUntil([this] { return m_process.state() == QProcess::NotRunning; }, timeoutMs);
    }

private:
    QProcess m_process;
    QString m_output;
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
    EXPECT_TRUE(waitUntil([&] { return first.output().contains(QStringLiteral("Another launch came to this window")); }))
        << first.output().toStdString();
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

}  // namespace
