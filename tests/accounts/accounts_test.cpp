// Sign-in, password reset, the profile holder and logout against the demo server.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "accounts/forgot_password_screen_state.h"
#include "accounts/login_screen_state.h"
#include "accounts/logout.h"
#include "accounts/profile_provider.h"
#include "accounts/profile_screen_state.h"
#include "demo_server.h"
#include "page_state_names.h"
#include "platform/app_config.h"
#include "platform/diagnostics.h"
#include "platform/member_session.h"
#include "platform/my_prefs.h"
#include "platform/server_access.h"
#include "shell/custom_drawer_state.h"
#include "shell/pages.h"
#include "ui/feedback.h"
#include "ui/navigator.h"
#include "wait.h"

using test_support::waitUntil;
using ui::PageState;

namespace {
// Snapshot of the member entries that sign-in writes to the preferences. stored() fills it by
// position and the five fields share one type, so a change of field order must be made in both
// places or values are silently swapped.
struct Stored {
    QString token, id, userType, name, image;
};
Stored stored()
{
    return {MyPrefs::getToken(), MyPrefs::getid(), MyPrefs::getUserType(), MyPrefs::getName(), MyPrefs::getImage()};
}
}  // namespace

// Each test runs against one demo server shared by the suite, while preferences, navigation and
// the log start afresh. Since the server outlives a test, SetUp also resets its scripted answers
// and received requests; without that, leftovers from one test would count in the next.
class Accounts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new test_support::DemoServer; }
    static void TearDownTestSuite() { delete server; }
    void SetUp() override
    {
        ASSERT_TRUE(server->isRunning());
        server->resetControl();
        // The secret store is switched off and the directory set before clearAll, so the clearing
        // and later writes go to this test's temporary directory and not to the preferences of
        // whoever runs the tests.
        MyPrefs::useSecretStore(false);
        MyPrefs::useStorageDirectory(dir.path());
        MyPrefs::clearAll();
        app_config::setAddresses(app_config::forServerRoot(server->root()));
        server_access::setTransferTimeoutMs(3000);
        shell::registerPages(*ui::Navigator::instance());  // as the app's start does
        // Two screens lie on the stack before each test, so a sign-in that should leave only the
        // home screen has something to remove, and a failed one can be seen to leave LoginScreen
        // on top.
        ui::Navigator::instance()->replaceAll("IntroDuctionScreen");
        ui::Navigator::instance()->push("LoginScreen");
        setDiagnosticsSink([this](const QString &line) { lines << line; });
    }
    void TearDown() override
    {
        // The sink holds a pointer to this fixture; left in place, a line logged after the test
        // would be appended to a destroyed list.
        setDiagnosticsSink({});
        ui::Feedback::instance()->dismissOverlay();  // one failed test must not fail the next
    }

    // The requests the server received to METHOD PATH since the last reset.
    static QList<test_support::ReceivedRequest> requestsTo(const QString &method, const QString &path)
    {
        QList<test_support::ReceivedRequest> matching;
        for (const auto &request : server->receivedRequests())
            if (request.method == method && request.path == path)
                matching << request;
        return matching;
    }

    // Runs one sign-in and waits until the overlay has come and gone.
    void signIn(LoginScreenState &login, const QString &email, const QString &password = "demo1234")
    {
        login.setEmail(email);
        login.setPassword(password);
        // The spy has to exist before checkAPI, which raises the overlay before it returns. The
        // two changes waited for are the overlay shown and then hidden.
        QSignalSpy overlay(ui::Feedback::instance(), &ui::Feedback::overlayVisibleChanged);
        login.checkAPI();
        // A failed ASSERT only leaves this helper, not the test that called it, so callers still
        // check the outcome themselves.
        ASSERT_TRUE(ui::Feedback::instance()->overlayVisible());
        ASSERT_TRUE(waitUntil([&] { return overlay.count() == 2; }));
        EXPECT_FALSE(ui::Feedback::instance()->overlayVisible());
    }

    static test_support::DemoServer *server;
    QTemporaryDir dir;
    QStringList lines;
};
test_support::DemoServer *Accounts::server = nullptr;

// Signs in as each kind of member in turn and checks what is stored, the toast and the screen
// stack. Later rounds start with the previous member still signed in, since nothing logs out in
// between.
TEST_F(Accounts, SignInStoresTheMemberAndLeavesOnlyHome)
{
    const struct {
        QString email;
        QString userType;
    } members[] = {{"buyer@demo.ph", "Buyer"},
                   {"agent@demo.ph", "Agent"},
                   {"provider@demo.ph", "Services Provider"},
                   {"admin@demo.ph", "Admin"}};
    QString previousToken;
    for (const auto &m : members) {
        LoginScreenState login;
        QSignalSpy toasts(ui::Feedback::instance(), &ui::Feedback::toastRequested);
        signIn(login, m.email);
        const Stored s = stored();
        EXPECT_EQ(s.userType, m.userType);
        EXPECT_FALSE(s.id.isEmpty());
        EXPECT_FALSE(s.name.isEmpty());
        EXPECT_NE(s.image, "");
        // A stored token is the server's token, "&&" and a device id of five lowercase letters or
        // digits, as in "tok&&ab12c".
        EXPECT_TRUE(QRegularExpression("^.+&&[a-z0-9]{5}$").match(s.token).hasMatch()) << s.token.toStdString();
        EXPECT_NE(s.token, previousToken);  // a new device id at every attempt
        previousToken = s.token;
        ASSERT_EQ(toasts.count(), 1);
        EXPECT_EQ(toasts.at(0).at(0).toString(), "Login Successfully");
        EXPECT_EQ(ui::Navigator::instance()->screens(), QStringList({"BottomNavBar"}));
        ui::Navigator::instance()->push("LoginScreen");
    }
    // Nothing secret reaches the diagnostics.
    for (const QString &line : lines) {
        // previousToken now holds the last member's token. Its parts are sought separately,
        // "ab12c" and "tok" for "tok&&ab12c", because a line that logged just one of them would
        // not contain the whole.
        EXPECT_FALSE(line.contains(previousToken.section("&&", 1))) << line.toStdString();
        EXPECT_FALSE(line.contains(previousToken.section("&&", 0, 0))) << line.toStdString();
        EXPECT_FALSE(line.contains("demo1234")) << line.toStdString();
    }
}

// The scripted user has no name and no image. Both are stored as the text "null" rather than left
// empty, and the numeric id 9 becomes the text "9".
TEST_F(Accounts, AbsentFieldsAreStoredAsNull)
{
    server->answerNext("POST", "/api/v1/login", 200,
                       R"({"status":200,"msg":"ok","user":{"id":9,"api_token":"tok","user_type":"Agent"}})");
    LoginScreenState login;
    signIn(login, "any@demo.ph");
    const Stored s = stored();
    EXPECT_TRUE(s.token.startsWith("tok&&"));
    EXPECT_EQ(s.id, "9");
    EXPECT_EQ(s.userType, "Agent");
    EXPECT_EQ(s.name, "null");
    EXPECT_EQ(s.image, "null");
}

// Each row is a sign-in that must store no token and stay on the login page. The HTTP status
// outranks the body: a 500 whose body says 404 with a msg shows no dialog, while the same body
// under 200 shows that msg.
TEST_F(Accounts, FailedSignInsShowTheirDialogOrNothing)
{
    // A status of 0 scripts no answer. With drop set the request gets no reply; without it the
    // demo server judges the password itself, and since its wording is its own, "__server__" asks
    // only for a dialog text that is not empty.
    const struct {
        const char *what;
        int status;
        QByteArray body;
        bool drop;
        QString dialog;  // "" = no dialog
    } cases[] = {
        {"wrong password", 0, {}, false, "__server__"},
        {"400 with errors", 200, R"({"status":400,"msg":"bad","errors":{"email":["The email field is required."]}})",
         false, "The email field is required."},
        {"404 with msg", 200, R"({"status":404,"msg":"Invalid credentials"})", false, "Invalid credentials"},
        {"400 without errors", 200, R"({"status":400,"msg":"bad"})", false, ""},
        {"other status", 500, R"({"status":404,"msg":"Invalid credentials"})", false, ""},
        {"undecodable", 200, "<html>oops</html>", false, ""},
        {"wrong type", 200, R"({"status":"200","user":{}})", false, ""},
        {"200 without user", 200, R"({"status":200,"msg":"ok"})", false, ""},
        {"no answer", 0, {}, true, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.drop)
            server->dropNext("POST", "/api/v1/login");
        else if (c.status)
            server->answerNext("POST", "/api/v1/login", c.status, c.body);
        LoginScreenState login;
        QSignalSpy dialogs(&login, &LoginScreenState::dialogRequested);
        // The condition groups as (status || drop): rows with a scripted or dropped answer send
        // the right password, and the first row, with 0 and false, sends "wrong-password".
        signIn(login, "buyer@demo.ph", c.status || c.drop ? "demo1234" : "wrong-password");
        EXPECT_EQ(stored().token, "");
        EXPECT_EQ(ui::Navigator::instance()->top(), "LoginScreen");
        EXPECT_EQ(login.email(), "buyer@demo.ph");  // inputs stay as typed
        if (c.dialog.isEmpty()) {
            EXPECT_EQ(dialogs.count(), 0);
        } else {
            ASSERT_EQ(dialogs.count(), 1);
            EXPECT_EQ(dialogs.at(0).at(0).toString(), "Error!");
            if (c.dialog != "__server__")
                EXPECT_EQ(dialogs.at(0).at(1).toString(), c.dialog);
            else
                EXPECT_FALSE(dialogs.at(0).at(1).toString().isEmpty());
        }
    }
}

// Setting the fields leaves the errors empty; login() fills them. Each row leaves at least one
// field blank, so no overlay may appear, which is the sign that no request was started.
TEST_F(Accounts, ValidationComesOnlyFromTheLoginTap)
{
    const struct {
        QString email, password, emailError, passwordError;
    } cases[] = {
        {"", "", "Please enter your email", "Please enter your password"},
        {"a@b.c", "", "", "Please enter your password"},
        {"", "x", "Please enter your email", ""},
    };
    for (const auto &c : cases) {
        LoginScreenState login;
        login.setEmail(c.email);
        login.setPassword(c.password);
        EXPECT_EQ(login.emailError(), "");  // typing does not validate
        QSignalSpy overlay(ui::Feedback::instance(), &ui::Feedback::overlayVisibleChanged);
        login.login();
        EXPECT_EQ(login.emailError(), c.emailError);
        EXPECT_EQ(login.passwordError(), c.passwordError);
        EXPECT_EQ(overlay.count(), 0);
    }
    // Nothing of the refused taps went out: the server's first sign-in is the valid one after them.
    LoginScreenState valid;
    signIn(valid, "buyer@demo.ph");
    // A request sent by a refused tap would have gone out before this one, so waiting for the
    // valid sign-in gives it time to arrive. The count could then reach 4, three refused taps and
    // the valid one, instead of 1.
    EXPECT_EQ(requestsTo("POST", "/api/v1/login").size(), 1);
}

// Runs the reset through a success, a refusal and two answers that give no dialog, then checks
// that an empty address is stopped before sending. As with sign-in the HTTP status decides first:
// 422 with a body saying 200 stays silent.
TEST_F(Accounts, PasswordResetOutcomes)
{
    const struct {
        const char *what;
        QString email;
        int status;
        QByteArray body;
        int dialogs;
        bool success;
        QString text;
    } cases[] = {
        {"sent", "buyer@demo.ph", 200, R"({"status":200,"msg":"sent"})", 1, true,
         "We have e-mailed your password reset link!"},
        {"refused", "x@demo.ph", 200, R"({"status":400,"errors":{"email":["We can't find a user."]}})", 1, false,
         "We can't find a user."},
        {"other status", "buyer@demo.ph", 422, R"({"status":200})", 0, false, ""},
        {"undecodable", "buyer@demo.ph", 200, "nope", 0, false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        server->answerNext("POST", "/api/v1/forgot-password", c.status, c.body);
        ForgotPasswordScreenState reset;
        QSignalSpy dialogs(&reset, &ForgotPasswordScreenState::dialogRequested);
        QSignalSpy overlay(ui::Feedback::instance(), &ui::Feedback::overlayVisibleChanged);
        reset.setEmail(c.email);
        reset.submit();
        ASSERT_TRUE(waitUntil([&] { return overlay.count() == 2; }));
        ASSERT_EQ(dialogs.count(), c.dialogs);
        if (c.dialogs) {
            EXPECT_EQ(dialogs.at(0).at(0).toBool(), c.success);
            EXPECT_EQ(dialogs.at(0).at(2).toString(), c.text);
        }
    }
    // Forgets the four requests of the table above, so the count of 1 at the end covers only what
    // is sent from here on.
    server->resetControl();
    ForgotPasswordScreenState empty;
    empty.submit();
    EXPECT_EQ(empty.emailError(), "Please enter your email");
    EXPECT_FALSE(ui::Feedback::instance()->overlayVisible());
    // Nothing went out: the next reset the server receives is the one sent after the refused tap.
    server->answerNext("POST", "/api/v1/forgot-password", 200, R"({"status":200,"msg":"sent"})");
    ForgotPasswordScreenState filled;
    QSignalSpy dialogs(&filled, &ForgotPasswordScreenState::dialogRequested);
    filled.setEmail("buyer@demo.ph");
    filled.submit();
    ASSERT_TRUE(waitUntil([&] { return dialogs.count() == 1; }));
    const auto resets = requestsTo("POST", "/api/v1/forgot-password");
    ASSERT_EQ(resets.size(), 1);
    EXPECT_EQ(resets.front().body.value("email").toString(), "buyer@demo.ph");
}

// Takes one holder through a sequence in which each step builds on the last: failure before any
// profile, success, a failed status that keeps the profile, an undecodable body that drops it, and
// no answer at all. Reordering the steps would change the expected states.
TEST_F(Accounts, ProfileHolderStates)
{
    server->signIn("provider@demo.ph");
    LoginScreenState login;
    signIn(login, "provider@demo.ph");
    ProfileProvider holder(nullptr);
    ProfileScreenState page;
    page.setProvider(&holder);
    EXPECT_EQ(page.pageState(), PageState::Loading);

    // Before any success, a failed fetch leaves the spinner with a text.
    server->answerNext("GET", "/api/v1/profile", 500, "{}");
    page.start();  // reads the stored entries and fetches
    ASSERT_TRUE(waitUntil([&] { return holder.answered(); }));
    EXPECT_EQ(page.pageState(), PageState::Failed);
    EXPECT_EQ(holder.errorText(), "May Be Internet Issue");

    // Listeners hear a fetch start and end.
    QSignalSpy changed(&holder, &ProfileProvider::changed);
    // fetchData reports its start before it returns: one change with loading set, then a second
    // when the answer has been handled.
    holder.fetchData();
    EXPECT_TRUE(holder.loading());
    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(waitUntil([&] { return !holder.loading(); }));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(holder.error());
    EXPECT_EQ(page.pageState(), PageState::Shown);
    EXPECT_TRUE(holder.map().contains("profile"));
    EXPECT_TRUE(page.showProviderCards());
    EXPECT_TRUE(page.joined().startsWith("Joined "));
    EXPECT_TRUE(page.address().startsWith("Address : "));
    const QString name = page.fullName();

    // Another status keeps the profile; a body that does not decode shows the error's text.
    server->answerNext("GET", "/api/v1/profile", 404, "{}");
    holder.fetchData();
    ASSERT_TRUE(waitUntil([&] { return !holder.loading(); }));
    EXPECT_EQ(page.pageState(), PageState::Shown);
    EXPECT_EQ(page.fullName(), name);
    EXPECT_EQ(holder.errorText(), "May Be Internet Issue");

    // The text "three" as an id makes decoding fail. Unlike a bad status, this clears the map and
    // turns the page to Failed although a profile had been shown.
    server->answerNext("GET", "/api/v1/profile", 200, R"({"status":200,"profile":{"id":"three"}})");
    holder.fetchData();
    ASSERT_TRUE(waitUntil([&] { return !holder.loading(); }));
    EXPECT_TRUE(holder.error());
    EXPECT_EQ(page.pageState(), PageState::Failed);
    EXPECT_FALSE(page.errorText().isEmpty());
    EXPECT_TRUE(holder.map().empty());

    // No answer: the holder does not change. (The network layer retries an idempotent GET once.)
    server->dropNext("GET", "/api/v1/profile", 3);
    holder.fetchData();
    ASSERT_TRUE(waitUntil([&] { return !holder.loading(); })) << lines.join('\n').toStdString();
    EXPECT_TRUE(holder.error());
}

// Deletes the page while its request is out, for sign-in and reset, with and without an answer.
// The overlay belongs to the shared Feedback instance and not to the page, so it must come down
// even when no page is left to hear the reply.
TEST_F(Accounts, OverlayEndsWhenThePageThatRaisedItIsGone)
{
    const QByteArray signedIn = R"({"status":200,"msg":"ok","user":{"id":9,"api_token":"tok","user_type":"Agent"}})";
    const struct {
        const char *what;
        bool reset;  // password reset rather than sign-in
        bool drop;
        QByteArray body;
    } cases[] = {
        {"sign-in answered", false, false, signedIn},
        {"sign-in without answer", false, true, {}},
        {"reset answered", true, false, R"({"status":200,"msg":"sent"})"},
        {"reset without answer", true, true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.reset ? "/api/v1/forgot-password" : "/api/v1/login";
        c.drop ? server->dropNext("POST", path) : server->answerNext("POST", path, 200, c.body);
        // Compared again at the end: the signedIn body would normally switch to the home screen,
        // so an unchanged stack shows that the deleted page did not act on the answer.
        const QStringList screens = ui::Navigator::instance()->screens();
        if (c.reset) {
            auto *reset = new ForgotPasswordScreenState;
            reset->setEmail("buyer@demo.ph");
            reset->submit();
            ASSERT_TRUE(ui::Feedback::instance()->overlayVisible());
            delete reset;  // a tapped notification replaced the stack while the request was out
        } else {
            auto *login = new LoginScreenState;
            login->setEmail("buyer@demo.ph");
            login->setPassword("demo1234");
            login->checkAPI();
            ASSERT_TRUE(ui::Feedback::instance()->overlayVisible());
            delete login;
        }
        // Five seconds leave room for the 3 second transfer timeout in the rows where the server
        // drops the request.
        ASSERT_TRUE(waitUntil([] { return !ui::Feedback::instance()->overlayVisible(); }, 5000));
        // The page's own work went with the page.
        EXPECT_EQ(stored().token, "");
        EXPECT_EQ(ui::Navigator::instance()->screens(), screens);
    }
}

// Each row scripts the first fetch of a new holder and checks the page's state, then lets a second
// page on the same holder fetch normally. An answer of 200 without a profile is no failure, so
// that row stays at Loading.
TEST_F(Accounts, ProfilePageShowsTheSpinnerWhileAFetchRunsAndTheErrorOnlyAfterAFailure)
{
    MyPrefs::setToken(server->signIn("buyer@demo.ph"));
    const QString path = "/api/v1/profile";
    const struct {
        const char *what;
        // Run inside the loop, since a scripted answer must be queued just before the fetch it is
        // meant for; queued while the table is built, the answers would be waiting for the wrong
        // rows.
        std::function<void()> arrange;
        ui::PageState state;
        QString text;  // "" = the decoder's own words
    } firstFetches[] = {
        {"200 without profile",
         [&] { server->answerNext("GET", path, 200, R"({"status":200,"msg":"ok"})"); },
         PageState::Loading,
         {}},
        {"other status", [&] { server->answerNext("GET", path, 500, "{}"); }, PageState::Failed,
         "May Be Internet Issue"},
        {"undecodable",
         [&] { server->answerNext("GET", path, 200, R"({"profile":{"id":"x"}})"); },
         PageState::Failed,
         {}},
        // The network layer may resend an idempotent GET once; what is left of the drops is reset below.
        {"no answer", [&] { server->dropNext("GET", path, 3); }, PageState::Failed, "May Be Internet Issue"},
    };
    for (const auto &c : firstFetches) {
        SCOPED_TRACE(c.what);
        ProfileProvider holder(nullptr);
        ProfileScreenState first;
        first.setProvider(&holder);
        c.arrange();
        first.start();
        EXPECT_EQ(first.pageState(), PageState::Loading);
        ASSERT_TRUE(waitUntil([&] { return holder.answered() && !holder.loading(); }, 8000));
        // Up to three drops were scripted and a fetch may use fewer; a leftover would fail the
        // second visit, which expects the server's real profile.
        server->resetControl();
        EXPECT_EQ(first.pageState(), c.state);
        if (c.state == PageState::Failed && c.text.isEmpty()) {
            EXPECT_FALSE(first.errorText().isEmpty());
            EXPECT_NE(first.errorText(), "May Be Internet Issue");
        } else if (c.state == PageState::Failed) {
            EXPECT_EQ(first.errorText(), c.text);
        }

        // A later visit: its own fetch is running, so the spinner shows, whatever the first one left.
        ProfileScreenState later;
        later.setProvider(&holder);
        later.start();
        EXPECT_EQ(later.pageState(), PageState::Loading);
        // Both pages read the same holder, so the fetch begun by the later one also turns the
        // first back to Loading.
        EXPECT_EQ(first.pageState(), PageState::Loading);
        ASSERT_TRUE(waitUntil([&] { return !holder.loading(); }, 8000));
        EXPECT_EQ(later.pageState(), PageState::Shown);
    }
}

// The profile holder belongs to the member: once their session ends it is as made, the next member's
// failing fetch shows its error rather than the previous profile, and the answer to a fetch asked for
// before the end is dropped.
TEST_F(Accounts, TheProfileHolderForgetsTheMemberWhenTheirSessionEnds)
{
    const QString path = "/api/v1/profile";
    const struct {
        const char *what;
        std::function<void()> arrange;
    } nextFetches[] = {
        {"other status", [&] { server->answerNext("GET", path, 500, "{}"); }},
        {"no answer", [&] { server->dropNext("GET", path, 3); }},
    };
    for (const auto &c : nextFetches) {
        SCOPED_TRACE(c.what);
        MyPrefs::setToken(server->signIn("buyer@demo.ph"));
        ProfileProvider holder(nullptr);
        ProfileScreenState page;
        page.setProvider(&holder);
        page.start();
        ASSERT_TRUE(waitUntil([&] { return page.pageState() == PageState::Shown; }, 8000));
        ASSERT_EQ(page.fullName(), "Maria Santos");

        // A fetch still out when her session ends.
        const auto answersOfMaria = [&] { return lines.filter("Response.body").filter("Maria Santos").size(); };
        // Each logged response naming Maria counts as one. The number before the delayed fetch is
        // the baseline that later tells when its answer has come in.
        const auto answered = answersOfMaria();
        server->delayNext("GET", path, 600);
        page.start();
        // Two requests are the first load and the delayed one. The session ends only once the
        // server has the second, since an answer scripted for the next member any sooner could be
        // used up by it.
        ASSERT_TRUE(waitUntil([&] { return requestsTo("GET", path).size() == 2; }));
        MemberSession::end();
        EXPECT_FALSE(holder.hasProfile());
        EXPECT_FALSE(holder.answered());
        EXPECT_EQ(page.fullName(), "null");

        MyPrefs::setToken(server->signIn("customer2@demo.ph"));
        c.arrange();
        ProfileScreenState next;
        next.setProvider(&holder);
        next.start();
        ASSERT_TRUE(waitUntil([&] { return next.pageState() == PageState::Failed; }, 8000));
        // The late answer has to arrive before the checks below; run earlier they would pass
        // merely because Maria's profile had not come yet.
        ASSERT_TRUE(waitUntil([&] { return answersOfMaria() > answered; }, 5000)) << "the late answer never came";
        EXPECT_EQ(next.pageState(), PageState::Failed);
        EXPECT_EQ(next.errorText(), "May Be Internet Issue");
        EXPECT_FALSE(holder.hasProfile());
        server->resetControl();
    }
}

// A sign-in over a member still signed in (the "Please login" prompt leaves them so) ends their session;
// one after a logout finds it ended already.
TEST_F(Accounts, SigningInOverAMemberEndsTheirSession)
{
    LoginScreenState login;
    signIn(login, "buyer@demo.ph");
    quint64 session = MemberSession::generation();
    signIn(login, "customer2@demo.ph");
    // The generation taken under the first member is no longer current, which is how work begun
    // for that member can be recognised as stale.
    EXPECT_FALSE(MemberSession::isCurrent(session));
    EXPECT_EQ(stored().id, "5");

    accounts::logOutMethod(accounts::LogoutFrom::SideMenu);
    // Taken after the logout, so the check below fails if the sign-in ends a session a second
    // time.
    session = MemberSession::generation();
    signIn(login, "buyer@demo.ph");
    EXPECT_TRUE(MemberSession::isCurrent(session));
    EXPECT_EQ(ui::Navigator::instance()->screens(), QStringList({"BottomNavBar"}));
}

// The only field in the scripted profile is an empty image. Name and email then show as "null",
// while address and joined date show just their labels.
TEST_F(Accounts, ProfileDisplayOfAbsentAndEmptyFields)
{
    MyPrefs::setToken("t&&ab12c");
    MyPrefs::setUserType("Buyer");
    ProfileProvider holder(nullptr);
    ProfileScreenState page;
    page.setProvider(&holder);
    server->answerNext("GET", "/api/v1/profile", 200, R"({"status":200,"profile":{"image":""}})");
    page.start();
    page.setProvider(&holder);
    holder.fetchData();
    ASSERT_TRUE(waitUntil([&] { return page.pageState() == PageState::Shown; }));
    EXPECT_EQ(page.imageUrl(), "qrc:/assets/images/person_no_pic.png");
    EXPECT_EQ(page.fullName(), "null");
    EXPECT_EQ(page.email(), "null");
    EXPECT_EQ(page.address(), "Address : ");
    EXPECT_EQ(page.joined(), "Joined ");
    EXPECT_FALSE(page.showProviderCards());
}

// A picture named by a path from the server root is asked for only when there is a path: an absent,
// empty or null one is the default avatar, in the profile (before its answer too) and in the menu alike.
TEST_F(Accounts, OnlyAPathNamesAPictureToAskFor)
{
    const QString avatar = QStringLiteral("qrc:/assets/images/person_no_pic.png");
    MyPrefs::setToken("t&&ab12c");
    ProfileProvider holder(nullptr);
    ProfileScreenState page;
    page.setProvider(&holder);
    EXPECT_EQ(page.imageUrl(), avatar) << "before the answer";
    const std::pair<const char *, QString> profiles[] = {
        {R"({"image":""})", avatar},
        {R"({})", avatar},
        {R"({"image":null})", avatar},
        {R"({"image":"/storage/m.png"})", server->root() + "//storage/m.png"},
    };
    for (const auto &[profile, expected] : profiles) {
        server->answerNext("GET", "/api/v1/profile", 200, QByteArray(R"({"status":200,"profile":)") + profile + "}");
        holder.fetchData();
        ASSERT_TRUE(waitUntil([&] { return !holder.loading(); })) << profile;
        ASSERT_TRUE(holder.hasProfile()) << profile;
        EXPECT_EQ(page.imageUrl(), expected) << profile;
    }
    // What sign-in stored: a missing path is stored as "null".
    const std::pair<const char *, QString> storedPaths[] = {
        {"", avatar}, {"null", avatar}, {"/storage/m.png", server->root() + "/storage/m.png"}};
    for (const auto &[path, expected] : storedPaths) {
        MyPrefs::setImage(QString::fromUtf8(path));
        EXPECT_EQ(CustomDrawerState().imageUrl(), expected) << path;
    }
}

// Goes through both logout entries. The push token is replaced before the logout because that
// request is authorised with the member's token, which the logout erases.
TEST_F(Accounts, LogoutEmptiesTheStoreAndLeavesSignInAlone)
{
    for (const auto from : {accounts::LogoutFrom::ProfilePage, accounts::LogoutFrom::SideMenu}) {
        // Clears the requests of the first round, so front() below cannot return its push
        // replacement for the second.
        server->resetControl();
        LoginScreenState login;
        signIn(login, "agent@demo.ph");
        MyPrefs::setPushToken("device-push-token");
        const QString memberToken = MyPrefs::getToken();
        ASSERT_NE(memberToken, "");
        accounts::deletePushToken();
        accounts::logOutMethod(from);
        for (const QString &value : {MyPrefs::getToken(), MyPrefs::getid(), MyPrefs::getName(), MyPrefs::getImage(),
                                     MyPrefs::getUserType(), MyPrefs::getPushToken()})
            EXPECT_EQ(value, "");
        EXPECT_EQ(ui::Navigator::instance()->screens(), QStringList({"LoginScreen"}));
        // The replacement went out as the member who left (the store was cleared after it was sent),
        // and the server took it.
        ASSERT_TRUE(waitUntil([&] { return !requestsTo("POST", "/api/v1/update-fcm-token").isEmpty(); }));
        const auto replacement = requestsTo("POST", "/api/v1/update-fcm-token").front();
        EXPECT_EQ(replacement.authorization, "Bearer " + memberToken);
        EXPECT_NE(replacement.body.value("fcm_token").toString(), "device-push-token");
        ASSERT_TRUE(waitUntil([&] { return !lines.filter(QRegularExpression("^Push Res___")).isEmpty(); }))
            << lines.join('\n').toStdString();
        // Without this the second round's wait for a "Push Res___" line would be met at once by
        // the first round's line.
        lines.clear();
    }
}

TEST_F(Accounts, PushReplacementRefusedIsLogged)
{
    server->answerNext("POST", "/api/v1/update-fcm-token", 401, R"({"message":"Unauthenticated."})");
    accounts::deletePushToken();
    // The scripted 401 has to end in a log entry. contains() on a string list compares whole
    // entries, so the line must read exactly "Unauthorized".
    ASSERT_TRUE(waitUntil([&] { return lines.contains("Unauthorized"); }));
}
