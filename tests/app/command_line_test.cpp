// The app's command line from outside, with no display at all: what only reads the command line ends
// before the window system is touched, and a wrong option is said on standard error with a failing status.
#include <gtest/gtest.h>

#include <QProcess>

#include "app_process.h"

namespace {

TEST(CommandLine, AnswersWithoutADisplay)
{
    const struct {
        const char *what;
        QStringList arguments;
        bool succeeds;
        QStringList said;  // on standard output when it succeeds, on standard error otherwise
    } cases[] = {
        {"help",
         {"--help"},
         true,
         {"Usage: market-client [options]", "--server <ROOT>", "--base-url <URL>", "--chat-url <URL>",
          "--payment-url <URL>", "--screenshot <FILE>", "--screenshot-delay <MS>", "--version"}},
        {"short help", {"-h"}, true, {"Usage: market-client"}},
        {"version", {"--version"}, true, {"market-client " MARKET_VERSION "\n"}},
        {"Qt's own options are no errors",
         {"-platform", "offscreen", "-name", "x", "--version"},
         true,
         {"market-client " MARKET_VERSION}},
        {"unknown option", {"--bogus"}, false, {"Unknown option 'bogus'", "--help"}},
        {"option without its value", {"--server"}, false, {"Missing value after '--server'"}},
        {"stray argument", {"http://127.0.0.1:9"}, false, {"unexpected argument 'http://127.0.0.1:9'"}},
        {"delay that is no number", {"--screenshot-delay", "soon"}, false, {"--screenshot-delay", "'soon'"}},
    };
    for (const auto &c : cases) {
        QProcess app;
        app.setProcessEnvironment(app_test::environmentWithoutDisplay());
        app.start(app_test::appPath(), c.arguments);
        ASSERT_TRUE(app.waitForFinished(10000)) << c.what;
        const QString out = QString::fromLocal8Bit(app.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(app.readAllStandardError());
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << c.what << ": " << err.toStdString();
        if (c.succeeds) {
            EXPECT_EQ(app.exitCode(), 0) << c.what;
            // Anything here (e.g. "could not connect to display") means the window system was asked.
            EXPECT_TRUE(err.isEmpty()) << c.what << ": " << err.toStdString();
        } else {
            EXPECT_NE(app.exitCode(), 0) << c.what;
            EXPECT_TRUE(out.isEmpty()) << c.what << ": " << out.toStdString();
        }
        for (const QString &text : c.said)
            EXPECT_TRUE((c.succeeds ? out : err).contains(text))
                << c.what << ": no \"" << text.toStdString() << "\" in\n"
                << (out + err).toStdString();
    }
}

}  // namespace
