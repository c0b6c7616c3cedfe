// GoogleTest entry with a GUI application object, so tests can use the event loop, the network and
// (offscreen) Qt Quick.
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Repeats every failure with its message once the run ends: the app's own log lines can bury them,
// and a log cut to its beginning and end (as CI keeps it) still shows why a test failed.
class FailuresAtTheEnd : public ::testing::EmptyTestEventListener {
    // The test's name comes from its start: asking gtest for the current test while it reports a
    // result would wait for a lock gtest itself holds then.
    void OnTestStart(const ::testing::TestInfo &test) override
    {
        m_test = std::string(test.test_suite_name()) + "." + test.name();
    }
    void OnTestEnd(const ::testing::TestInfo &) override { m_test = "(outside a test)"; }
    void OnTestPartResult(const ::testing::TestPartResult &result) override
    {
        if (!result.failed())
            return;
        std::string message = result.message();
        if (message.size() > 1500)  // a screen's dump, say: its start says enough here
            message = message.substr(0, 1500) + " [...]";
        m_failures.push_back(m_test + "\n  " + (result.file_name() ? result.file_name() : "?") + ":" +
                             std::to_string(result.line_number()) + "\n" + message);
    }
    void OnTestProgramEnd(const ::testing::UnitTest &) override
    {
        if (m_failures.empty())
            return;
        std::printf("\n[ FAILURES ] %zu, once more:\n", m_failures.size());
        for (const std::string &failure : m_failures)
            std::printf("%s\n\n", failure.c_str());
        std::fflush(stdout);
    }
    std::string m_test = "(outside a test)";
    std::vector<std::string> m_failures;
};

// The navigator's complaint about a screen no route table has: the code under test asked for a page
// the app cannot open, whatever the test goes on to check.
QtMessageHandler previousHandler = nullptr;
void failOnUnknownScreens(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg && context.category && std::strcmp(context.category, "market.navigation") == 0)
        ADD_FAILURE() << message.toStdString();
    if (previousHandler)
        previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The payment pages' web engine shares the application's OpenGL context, which Qt makes only when
    // asked before the application object exists. The engine itself loads with the first payment page.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FailuresAtTheEnd);
    previousHandler = qInstallMessageHandler(failOnUnknownScreens);
    return RUN_ALL_TESTS();
}
