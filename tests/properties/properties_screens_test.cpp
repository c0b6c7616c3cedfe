// The property pages' states against the demo server: what they ask, what they post, and that every
// load ends its spinner whatever the answer.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "demo_server.h"
#include "model_rows.h"
#include "page_state_names.h"
#include "platform/app_config.h"
#include "platform/controller_registry.h"
#include "platform/my_prefs.h"
#include "platform/server_access.h"
#include "properties/add_schedule_form.h"
#include "properties/booked_schedules_state.h"
#include "properties/my_property_screen_state.h"
#include "properties/property_details_state.h"
#include "properties/schedule_list_state.h"
#include "screen_test.h"
#include "ui/navigator.h"
#include "wait.h"

using ui::PageState;
using namespace properties;
using test_support::ReceivedRequest;
using test_support::rowAt;
using test_support::waitUntil;

// Drives the property pages' state objects against a demo server and checks both ends: the state a
// page would show and the requests the server received. Tests start from a reset server and a
// signed-in agent, begin a load or a save, then wait for the state to stop loading or saving
// before they look at the outcome. Special answers are armed on the server for the next matching
// request, so they must be armed before the call that sends it. The failure cases shared by
// several tests come from failures(), and received() reads back what was asked.
class PropertiesScreens : public test_support::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        server.resetControl();
        signInAs("agent@demo.ph");
    }

    // Filters the server's record by method and exact path, keeping its order, so an index into
    // the result follows the order of the record. The path is given without the /api/v1 prefix,
    // which is added here.
    QList<ReceivedRequest> received(const QString &method, const QString &path)
    {
        QList<ReceivedRequest> found;
        for (const ReceivedRequest &r : server.receivedRequests())
            if (r.method == method && r.path == QStringLiteral("/api/v1") + path)
                found << r;
        return found;
    }

    // Each way a load can fail, armed for the next request to `path`.
    std::vector<std::function<void()>> failures(const QString &path)
    {
        const QString full = QStringLiteral("/api/v1") + path;
        const QString get = QStringLiteral("GET");
        // The closures copy the path and method, because these locals are gone by the time a test
        // runs them. Running one sends nothing; it arms the server, and the test must start the
        // load itself. The last two answer with HTTP 200, so the page has to find the failure in
        // the body alone.
        return {
            [=, this] { server.answerNext(get, full, 500, "{\"msg\":\"down\"}"); },
            // Qt resends a GET once when a kept-alive connection drops, so the drop must hit both tries.
            [=, this] { server.dropNext(get, full, 2); },
            [=, this] { server.answerNext(get, full, 200, "not json"); },
            [=, this] { server.answerNext(get, full, 200, "{\"status\":\"x\"}"); },
        };
    }
};

TEST_F(PropertiesScreens, ThePropertyListAsksWithTheEmptyKeywordAndFailuresKeepIt)
{
    MyPropertyScreenState list;
    EXPECT_TRUE(list.loading());  // the spinner from the first frame
    list.start();
    ASSERT_TRUE(waitUntil([&] { return !list.loading(); }));
    ASSERT_EQ(list.pageState(), PageState::Rows);
    EXPECT_EQ(list.rows()->rowCount(), 3);
    for (const std::function<void()> &fail : failures(QStringLiteral("/my-properties"))) {
        fail();
        list.start();
        // start() must raise the spinner before it returns. Otherwise the wait below would be
        // satisfied by the previous load's end and the checks would run before the failure
        // arrived.
        EXPECT_TRUE(list.loading());
        ASSERT_TRUE(waitUntil([&] { return !list.loading(); }, 8000));
        // A failed reload leaves the three rows of the first load on the page instead of replacing
        // them with an error.
        EXPECT_EQ(list.pageState(), PageState::Rows);
        EXPECT_EQ(list.rows()->rowCount(), 3);
    }
    const QList<ReceivedRequest> asked = received(QStringLiteral("GET"), QStringLiteral("/my-properties"));
    // Without this, an empty record would let the loop below pass with nothing checked.
    ASSERT_FALSE(asked.isEmpty());
    for (const ReceivedRequest &r : asked)
        EXPECT_EQ(r.query, QVariantMap({{QStringLiteral("keyword"), QString()}}));
}

TEST_F(PropertiesScreens, AFirstFailedListAsksTheMemberToSignIn)
{
    // Armed before the first load, so there are no earlier rows to fall back on and the 401
    // decides what the page shows.
    server.answerNext(QStringLiteral("GET"), QStringLiteral("/api/v1/my-properties"), 401, "{}");
    MyPropertyScreenState list;
    list.start();
    ASSERT_TRUE(waitUntil([&] { return !list.loading(); }));
    EXPECT_EQ(list.pageState(), PageState::SignIn);
}

TEST_F(PropertiesScreens, DetailsShowOnlyTheRequestedPropertyAndEndTheirSpinner)
{
    PropertiesDetailProvider details;
    details.setPropertyId(QStringLiteral("31"));
    details.fetchData();
    ASSERT_TRUE(waitUntil([&] { return !details.loading(); }));
    EXPECT_EQ(details.pageState(), PageState::Shown);
    EXPECT_EQ(details.name(), "Avida Towers 2BR Condo");
    EXPECT_EQ(details.photos().size(), 3);

    // The member leaves for another property before the first answer arrives: only the second shows,
    // also when the first answer comes last.
    ASSERT_TRUE(server.delayNext(QStringLiteral("GET"), QStringLiteral("/api/v1/my-properties/details/31"), 800));
    PropertiesDetailProvider raced;
    raced.setPropertyId(QStringLiteral("31"));
    raced.fetchData();
    raced.setPropertyId(QStringLiteral("33"));
    raced.fetchData();
    ASSERT_TRUE(waitUntil([&] { return !raced.loading() && raced.pageState() == PageState::Shown; }));
    EXPECT_EQ(raced.name(), "Studio near UP Diliman");
    // The second property is already on show here, but the 800 ms answer for 31 may still be on
    // its way. Waiting until no call is in flight makes the next checks cover the late answer too.
    ASSERT_TRUE(waitUntil([] { return server_access::callsInFlight() == 0; }));  // the first answer has come
    EXPECT_EQ(raced.name(), "Studio near UP Diliman");
    // Property 31 came with three photos above, so an empty list shows that none of them slipped
    // in with the late answer.
    EXPECT_TRUE(raced.photos().isEmpty());

    for (const std::function<void()> &fail : failures(QStringLiteral("/my-properties/details/32"))) {
        // A fresh provider for each failure starts with nothing loaded, so the outcome is Failed
        // and not details kept from an earlier round.
        PropertiesDetailProvider failing;
        failing.setPropertyId(QStringLiteral("32"));
        fail();
        failing.fetchData();
        ASSERT_TRUE(waitUntil([&] { return !failing.loading(); }, 8000));
        EXPECT_EQ(failing.pageState(), PageState::Failed);
    }

    // An answer without the property shows neither the details nor a failure.
    server.answerNext(QStringLiteral("GET"), QStringLiteral("/api/v1/my-properties/details/32"), 200,
                      R"({"status":200})");
    PropertiesDetailProvider without;
    without.setPropertyId(QStringLiteral("32"));
    without.fetchData();
    ASSERT_TRUE(waitUntil([&] { return !without.loading(); }, 8000));
    EXPECT_EQ(without.pageState(), PageState::Empty);
}

TEST_F(PropertiesScreens, ScheduleListAndBookedSchedulesEndTheirSpinners)
{
    ChemberSchduleScreenState schedules;
    schedules.setPropertyId("31");
    schedules.getDashBoardData();
    ASSERT_TRUE(waitUntil([&] { return !schedules.loading(); }));
    EXPECT_EQ(schedules.pageState(), PageState::Rows);
    EXPECT_EQ(schedules.schedules()->count(), 3);

    BookSchduleScreenState booked;
    booked.getAllInvoicesData();
    ASSERT_TRUE(waitUntil([&] { return !booked.loading(); }));
    EXPECT_EQ(booked.pageState(), PageState::Rows);
    // An assertion that stops the test, since reading row 0 below needs at least one row.
    ASSERT_GT(booked.schedules()->count(), 0);
    EXPECT_EQ(rowAt(*booked.schedules(), 0).value("name"), "Avida Towers 2BR Condo");

    for (const std::function<void()> &fail : failures(QStringLiteral("/my-properties/31/schedule/index"))) {
        ChemberSchduleScreenState failing;
        failing.setPropertyId("31");
        fail();
        failing.getDashBoardData();
        ASSERT_TRUE(waitUntil([&] { return !failing.loading(); }, 8000));
        EXPECT_EQ(failing.pageState(), PageState::Failed);
    }
    for (const std::function<void()> &fail : failures(QStringLiteral("/booked-schedules"))) {
        // A new state each round, as for the schedules above: with no rows from an earlier load,
        // the failure itself must show.
        BookSchduleScreenState failing;
        fail();
        failing.getAllInvoicesData();
        ASSERT_TRUE(waitUntil([&] { return !failing.loading(); }, 8000));
        EXPECT_EQ(failing.pageState(), PageState::Failed);
    }
}

TEST_F(PropertiesScreens, SaveChecksItsInputsAndPostsOnceWhatTheInputsShow)
{
    AddScheduleForm form;
    const QString create = QStringLiteral("/my-properties/33/schedule/create");

    // Nothing has been entered yet, so one save reports both fields rather than stopping at the
    // first error.
    form.save("33");
    EXPECT_EQ(form.dateError(), "your Date empty");
    EXPECT_EQ(form.timeError(), "your Time empty");
    form.pickDate(form.todayYear(), 3, 7);
    form.setTimeText(QStringLiteral("half past two"));
    form.save("33");
    // The date picked since then clears its error on the second save, while the unreadable time
    // keeps the form from posting.
    EXPECT_EQ(form.dateError(), "");
    EXPECT_FALSE(form.timeError().isEmpty());
    form.pickDate(form.todayYear() - 6, 12, 31);  // outside the picker's range: ignored
    // The text still holds the earlier pick, March 7 padded to 03-07, which shows that the ignored
    // date did not overwrite it.
    EXPECT_EQ(form.dateText(), QStringLiteral("%1-03-07").arg(form.todayYear()));
    // Nothing in flight and nothing recorded: together these rule out a post that was sent but had
    // not reached the server yet.
    EXPECT_EQ(server_access::callsInFlight(), 0);
    EXPECT_TRUE(received(QStringLiteral("POST"), create).isEmpty());

    // A second tap while the first create runs posts nothing more.
    form.pickTime(14, 5);
    EXPECT_EQ(form.timeText(), "2:05 PM");
    form.save("33");
    // The form counts as saving as soon as save() returns, which is what lets it turn away the
    // second tap that follows at once.
    EXPECT_TRUE(form.saving());
    form.save("33");
    // Also waits for the calls to end, so that a wrongly sent second post would be counted below
    // and not missed for being late.
    ASSERT_TRUE(waitUntil([&] { return !form.saving() && server_access::callsInFlight() == 0; }));
    const QList<ReceivedRequest> posts = received(QStringLiteral("POST"), create);
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts[0].body.value("date"), QStringLiteral("%1-03-07").arg(form.todayYear()));
    // The field shows 2:05 PM, but the server gets the same time as 14:05.
    EXPECT_EQ(posts[0].body.value("time"), "14:05");
    EXPECT_TRUE(posts[0].authorization.startsWith("Bearer "));

    // A typed time is sent as typed, in 24-hour form.
    form.setTimeText(QStringLiteral("9:00 am"));
    form.save("33");
    // The record still holds the first post, so the new one makes two and sits at index 1. The
    // date was not picked again; the form kept it after the first save.
    ASSERT_TRUE(waitUntil([&] { return received(QStringLiteral("POST"), create).size() == 2; }));
    EXPECT_EQ(received(QStringLiteral("POST"), create)[1].body.value("time"), "09:00");
}

TEST_F(PropertiesScreens, AnotherSignInNeverSeesThePreviousMembersProperties)
{
    MyPropertyScreenState agentList;
    agentList.start();
    ASSERT_TRUE(waitUntil([&] { return !agentList.loading(); }));
    ASSERT_EQ(agentList.rows()->rowCount(), 3);

    // Clears the agent's session first and then stores the buyer's token, so the token left in
    // place is the buyer's.
    MyPrefs::clearAll();
    MyPrefs::setToken(server.signIn(QStringLiteral("buyer@demo.ph")));
    MyPropertyScreenState buyerList;
    EXPECT_TRUE(buyerList.loading());
    // Checked before start(), so rows carried over from the agent's list would show up here,
    // before the server has answered for the buyer.
    EXPECT_EQ(buyerList.rows()->rowCount(), 0);
    buyerList.start();
    ASSERT_TRUE(waitUntil([&] { return !buyerList.loading(); }));
    EXPECT_EQ(buyerList.rows()->rowCount(), 0);
    // The page left behind by the sign-out lets go of the old list too.
    ASSERT_TRUE(waitUntil([&] { return agentList.rows()->rowCount() == 0; }));
}
