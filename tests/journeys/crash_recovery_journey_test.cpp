// The app's process is killed while a member has a text typed in a conversation and an invoice half
// filled. Started again, both are offered where the member left them, and nothing was posted.
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/prctl.h>

#include "journey.h"
#include "wait.h"

using test_support::Journey;
using test_support::waitUntil;

namespace {

// Typed by the child process and compared by the parent; both run the same binary, so they agree
// on it.
const QString typedText = QStringLiteral("Ihahanda ko po ang invoice");

// Two tests form one journey across two processes. childStore() tells them apart: empty in the
// ordinary run, set in the child, so each process skips the other's half.
class CrashRecoveryJourney : public Journey {
protected:
    ::testing::AssertionResult holds(const QString &input, const QString &text)
    {
        // Polls, since a restored text may arrive after its page. On failure the field is read
        // again, so the message gives its last value.
        if (waitUntil([&] { return member().valueOf(QAccessible::EditableText, input) == text; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << input.toStdString() << " holds \"" << member().valueOf(QAccessible::EditableText, input).toStdString()
               << "\"";
    }
    ::testing::AssertionResult openNewInvoice()
    {
        // Each step returns its own failure, so the caller's assertion names the step that broke.
        if (auto r = press(QAccessible::Button, "Menu"); !r)
            return r;
        if (auto r = press(QAccessible::ListItem, "Invoices"); !r)
            return r;
        if (auto r = press(QAccessible::Button, "Create New"); !r)
            return r;
        return shows(QAccessible::EditableText, "Name", 8000);
    }
};

// The member's part before the kill, run as a child process by the journey below, which kills it.
TEST_F(CrashRecoveryJourney, TypesUntilKilled)
{
    if (childStore().isEmpty())
        GTEST_SKIP() << "the first half of TheTypedTextAndTheHalfFilledInvoiceOutliveAKill";
    ASSERT_TRUE(signIn("provider@demo.ph"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Liza Mendoza"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Type a message!", typedText));
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(openNewInvoice());
    ASSERT_TRUE(type(QAccessible::EditableText, "Name", "Liza Mendoza"));
    ASSERT_TRUE(type(QAccessible::EditableText, "Phone", "+63 917 555 0105"));
    ASSERT_TRUE(press(QAccessible::Button, "Selected Services"));
    ASSERT_TRUE(press(QAccessible::ListItem, "Aircon Cleaning"));
    ASSERT_TRUE(shows(QAccessible::Button, "Aircon Cleaning"));
    // The parent kills on seeing this line. Output to a pipe is buffered, so without the flush the
    // parent would wait out its 120 seconds.
    fputs("typed\n", stdout);
    fflush(stdout);
    // The member is still on the form when the kill comes.
    waitUntil([] { return false; }, 120000);
    FAIL() << "not killed";
}

TEST_F(CrashRecoveryJourney, TheTypedTextAndTheHalfFilledInvoiceOutliveAKill)
{
    if (!childStore().isEmpty())
        GTEST_SKIP() << "runs the child, is none";
    // Declared before the process, so it is destroyed after it; the child and the restarted app
    // both use this directory.
    QTemporaryDir store;
    ASSERT_TRUE(store.isValid());
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--gtest_filter=CrashRecoveryJourney.TypesUntilKilled")});
    child.setEnvironment(childEnvironment(store.path()));
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child before it executes the program: if the parent dies first, the kernel kills
    // the child too, so it does not linger on its long wait.
    child.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    child.start();
    QByteArray out;
    ASSERT_TRUE(waitUntil(
        [&] {
            // Output is gathered because the marker may arrive in pieces, such as "ty" then "ped".
            // A child that stops early also ends the wait, and the next assertion prints what it
            // wrote.
            out += child.readAllStandardOutput();
            return out.contains("\ntyped\n") || child.state() == QProcess::NotRunning;
        },
        120000));
    ASSERT_TRUE(out.contains("\ntyped\n")) << out.toStdString();
    resetServer();
    child.kill();  // SIGKILL: nothing of the app runs after this
    ASSERT_TRUE(child.waitForFinished(10000));
    // A killed process reports CrashExit; a normal exit would mean the app had a chance to save on
    // closing.
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);

    startAgain(store.path());
    // No sign-in comes first: the session too has to come back from the store.
    ASSERT_TRUE(shows(QAccessible::TitleBar, "Chat", 10000));
    ASSERT_TRUE(press(QAccessible::ListItem, "Liza Mendoza"));
    EXPECT_TRUE(holds("Type a message!", typedText));
    ASSERT_TRUE(press(QAccessible::Button, "Back"));
    ASSERT_TRUE(openNewInvoice());
    EXPECT_TRUE(holds("Name", "Liza Mendoza"));
    EXPECT_TRUE(holds("Phone", "+63 917 555 0105"));
    // Never typed in, so it must come back empty.
    EXPECT_TRUE(holds("Email", ""));
    EXPECT_TRUE(shows(QAccessible::Button, "Aircon Cleaning"));
    // Gives a late request time to reach the server before the list is read.
    settle(300);
    for (const auto &request : server().receivedRequests())
        EXPECT_FALSE(request.method == "POST" && request.path != "/api/v1/update-fcm-token")
            << "posted " << request.path.toStdString();
}

}  // namespace
