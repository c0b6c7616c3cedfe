// The password reset through the accessibility tree: every outcome of the request with the button that
// ends it, and the ways back to sign-in.
#include <optional>
#include <vector>

#include "journey.h"
#include "wait.h"

using test_support::Journey;

namespace {

// What the server answers instead of its own outcome.
struct Canned {
    int status = 200;
    const char *body = "";
    bool drop = false;
};

struct Outcome {
    const char *name;
    const char *typed;
    std::optional<Canned> answer;
    const char *title;  // of the dialog; none is shown when empty
    const char *text;
};

const std::vector<Outcome> outcomes = {
    // The address goes exactly as typed; the server finds the member all the same.
    {"KnownMember", "buyer@demo.ph ", {}, "Password reset link send", "We have e-mailed your password reset link!"},
    {"UnknownAddress", "stranger@demo.ph", {}, "Error!", "We can't find a user with that email address."},
    {"NotAnAddress", "maria at demo", {}, "Error!", "The email must be a valid email address."},
    {"OtherStatus", "buyer@demo.ph", Canned{500, R"({"status":200,"msg":"ok"})"}, "", ""},
    {"OtherOutcome", "buyer@demo.ph", Canned{200, R"({"status":404,"msg":"No account"})"}, "", ""},
    {"Undecodable", "buyer@demo.ph", Canned{200, "<html>busy</html>"}, "", ""},
    {"NoAnswer", "buyer@demo.ph", Canned{0, "", true}, "", ""},
};

const QString resetPrompt = QStringLiteral("Please enter your Email to reset your Password");

class PasswordReset : public Journey {
protected:
    ::testing::AssertionResult openReset()
    {
        if (auto ok = press(QAccessible::Button, "Lets Go"); !ok)
            return ok;
        if (auto ok = press(QAccessible::Button, "Forgot?"); !ok)
            return ok;
        if (auto ok = sees(resetPrompt); !ok)
            return ok;
        return doesNotSee("Login Account");  // the sign-in screen's own "Email" has gone
    }
};

class ResetOutcome : public PasswordReset, public ::testing::WithParamInterface<Outcome> {};

TEST_P(ResetOutcome, ShowsItsDialogOrNothing)
{
    const Outcome &outcome = GetParam();
    ASSERT_TRUE(openReset());
    if (outcome.answer) {
        const QString path = "/api/v1/forgot-password";
        ASSERT_TRUE(outcome.answer->drop
                        ? server().dropNext("POST", path)
                        : server().answerNext("POST", path, outcome.answer->status, outcome.answer->body));
    }
    ASSERT_TRUE(type(QAccessible::EditableText, "Email", outcome.typed));
    ASSERT_TRUE(press(QAccessible::Button, "Send password reset link"));

    ASSERT_TRUE(test_support::waitUntil([&] { return !received("POST", "/forgot-password").isEmpty(); }, 5000));
    const auto sent = received("POST", "/forgot-password");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].body, (QVariantMap{{"email", outcome.typed}}));
    EXPECT_TRUE(sent[0].authorization.isEmpty());

    if (QString(outcome.title).isEmpty()) {
        // The overlay closes and the member stays on the form, told nothing.
        ASSERT_TRUE(
            test_support::waitUntil([&] { return !member().find(QAccessible::Animation, "Loading", 0); }, 5000));
        EXPECT_TRUE(doesNotSee("Error!"));
        EXPECT_TRUE(doesNotSee("Password reset link send"));
        EXPECT_TRUE(sees(resetPrompt));
        EXPECT_EQ(member().valueOf(QAccessible::EditableText, "Email"), outcome.typed);
        return;
    }
    ASSERT_TRUE(sees(outcome.title));
    ASSERT_TRUE(sees(outcome.text));
    ASSERT_TRUE(press(QAccessible::Button, "OK"));
    ASSERT_TRUE(doesNotSee(outcome.text));
    if (QString(outcome.title) == "Error!") {
        EXPECT_TRUE(sees(resetPrompt));
        EXPECT_TRUE(doesNotSee("Login Account"));
        return;
    }
    // Success: a new sign-in screen on top of this one, which the back action leaves again.
    ASSERT_TRUE(sees("Login Account"));
    ASSERT_TRUE(doesNotSee(resetPrompt));
    key(Qt::Key_Escape);
    ASSERT_TRUE(sees(resetPrompt));
    ASSERT_TRUE(doesNotSee("Login Account"));
    EXPECT_EQ(member().valueOf(QAccessible::EditableText, "Email"), outcome.typed);
    // And once more with the platform's own back key.
    ASSERT_TRUE(press(QAccessible::Button, "Back to Login"));
    ASSERT_TRUE(sees("Login Account"));
    key(Qt::Key_Back);
    ASSERT_TRUE(sees("Hello! Welcome"));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ResetOutcome, ::testing::ValuesIn(outcomes),
                         [](const ::testing::TestParamInfo<Outcome> &info) { return std::string(info.param.name); });

// The spinner overlay is made the first time a request runs and reused after: it shows both times.
TEST_F(PasswordReset, TheSpinnerCoversTheFormWhileEachRequestRuns)
{
    ASSERT_TRUE(openReset());
    ASSERT_TRUE(type(QAccessible::EditableText, "Email", "nobody@demo.ph"));
    const auto spinnerShown = [&] { return member().find(QAccessible::Animation, "Loading", 0) != nullptr; };
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(server().delayNext("POST", "/api/v1/forgot-password", 1200));
        ASSERT_TRUE(press(QAccessible::Button, "Send password reset link"));
        ASSERT_TRUE(test_support::waitUntil(spinnerShown, 1000));
        ASSERT_TRUE(test_support::waitUntil([&] { return !spinnerShown(); }, 5000));
        EXPECT_EQ(received("POST", "/forgot-password").size(), round);
        ASSERT_TRUE(sees("Error!"));
        ASSERT_TRUE(press(QAccessible::Button, "OK"));
        ASSERT_TRUE(doesNotSee("Error!"));
    }
}

TEST_F(PasswordReset, AnEmptyAddressIsAskedForAndNothingIsSent)
{
    ASSERT_TRUE(openReset());
    ASSERT_TRUE(press(QAccessible::Button, "Send password reset link"));
    ASSERT_TRUE(sees("Please enter your email"));
    driver::Member::settle(300);
    EXPECT_TRUE(received("POST", "/forgot-password").isEmpty());
    ASSERT_TRUE(press(QAccessible::Button, "Back to Login"));
    ASSERT_TRUE(sees("Login Account"));
    ASSERT_TRUE(doesNotSee(resetPrompt));
}

}  // namespace
