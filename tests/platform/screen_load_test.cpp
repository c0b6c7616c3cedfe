/*
 * Checks loads that fetch a body over HTTP, decode it into a record and report through a loading
 * flag, a changed signal and a typed error. One table of server answers is run against a load held
 * by a screen and against a list controller, each with a spinner and quietly, so both have to keep
 * the same rules. Later tests turn to timing: reloads asked for while one runs, controllers reset
 * with an answer on its way, and decoding held up at a gate while the event loop goes on. Answers
 * planned on the fake server outlast a round unless dropped, and the controller registry outlasts
 * a test unless cleared.
 */
#include "platform/controller_registry.h"
#include "platform/diagnostics.h"
#include "platform/list_controller.h"
#include "platform/member_session.h"
#include "platform/screen_load.h"
#include "platform_fixture.h"

#include <QSignalSpy>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>

namespace {

// A record type for the tests: the body's text, which must be a JSON-looking object.
struct Note {
    // Holds the whole body, so that a test can tell which answer a record came from.
    std::string text;
};

// Only the first character is looked at: {"n":1} decodes, while [1] and an empty body fail with
// the message the table below expects. The test for emptiness comes first because front() on an
// empty view is undefined.
core::Decoded<Note> noteFromJson(std::string_view body)
{
    if (body.empty() || body.front() != '{')
        return core::Decoded<Note>::failure("not an object");
    return core::Decoded<Note>::success(Note{std::string(body)});
}

// How the server answers, and the record or the failure that results.
struct Outcome {
    const char *name;
    std::function<void(FakeHttpServer &)> arrange;
    bool recordExpected;
    // Left at its default in the row that expects a record, where expectError() returns before
    // comparing it.
    LoadError::Kind kind;  // when no record is expected
    int status;
    const char *decoderMessage;  // for a Decode failure
};

// The 201 row carries a body that would decode, yet it must fail by its status: success here is
// 200, not the whole 2xx range.
std::vector<Outcome> outcomes()
{
    return {
        {"200 object", [](FakeHttpServer &s) { s.answerNext(200, "{\"n\":1}"); }, true, {}, 200, ""},
        {"200 undecodable", [](FakeHttpServer &s) { s.answerNext(200, "[1]"); }, false, LoadError::Decode, 200,
         "not an object"},
        {"201", [](FakeHttpServer &s) { s.answerNext(201, "{\"n\":1}"); }, false, LoadError::Status, 201, ""},
        {"500", [](FakeHttpServer &s) { s.answerNext(500, "{}"); }, false, LoadError::Status, 500, ""},
        // Outlasts the client's own resends.
        {"no answer", [](FakeHttpServer &s) { s.dropNext(3); }, false, LoadError::Network, 0, ""},
    };
}

// The failure a load reports: none after a record, else its kind, status and the reason's source.
void expectError(const Outcome &o, const std::optional<LoadError> &error, const std::string &where)
{
    // Ends the helper when an error is missing or unwanted, so the lines below never read an empty
    // optional.
    ASSERT_EQ(error.has_value(), !o.recordExpected) << where;
    if (!error)
        return;
    EXPECT_EQ(error->kind, o.kind) << where;
    EXPECT_EQ(error->status, o.status) << where;
    if (o.kind == LoadError::Decode) {
        EXPECT_EQ(error->message, QString::fromUtf8(o.decoderMessage)) << where;
    }
    if (o.kind == LoadError::Network) {
        EXPECT_FALSE(error->message.isEmpty()) << where;  // the network layer's reason
    }
}

const LoadMode modes[] = {LoadMode::Spinner, LoadMode::Quiet};

std::string nameOf(const Outcome &o, LoadMode mode)
{
    return std::string(o.name) + (mode == LoadMode::Quiet ? " (quiet)" : "");
}

// Spinner: raised, then cleared. Quiet: one redraw when the load ends.
int redrawsOf(LoadMode mode)
{
    // Callers use this number twice: as the least to wait for, then as the exact count once things
    // are quiet.
    return mode == LoadMode::Spinner ? 2 : 1;
}

class ScreenLoadTest : public PlatformTest {};

TEST_F(ScreenLoadTest, ScreenHeldLoadAlwaysEndsItsLoadingStateAndSaysWhyItFailed)
{
    for (const LoadMode mode : modes) {
        for (const Outcome &o : outcomes()) {
            o.arrange(server);
            // A new screen for each round, so that an earlier record or error can't pass for this
            // one's.
            ScreenLoad<Note> screen(QStringLiteral("/my-services"), &noteFromJson);
            EXPECT_FALSE(screen.loading());
            QSignalSpy changed(&screen, &LoadState::changed);
            bool everLoading = false;
            // Samples the flag at each signal, which catches a quiet load that raises it and
            // lowers it again before the end.
            QObject::connect(&screen, &LoadState::changed, [&] { everLoading |= screen.loading(); });
            const std::string where = nameOf(o, mode);
            screen.load(mode);
            // The spinner is up by the time load() returns, with no turn of the event loop in
            // between.
            EXPECT_EQ(screen.loading(), mode == LoadMode::Spinner) << where;
            // The count is needed beside the flag: a quiet load has loading() false from the
            // start, so the flag alone would end the wait at once.
            ASSERT_TRUE(
                test_support::waitUntil([&] { return changed.count() >= redrawsOf(mode) && !screen.loading(); }, 5000))
                << where;
            // Gives a superfluous signal 50 ms to show up before the exact count is checked.
            test_support::waitUntil([] { return false; }, 50);
            EXPECT_EQ(changed.count(), redrawsOf(mode)) << where;
            EXPECT_EQ(everLoading, mode == LoadMode::Spinner) << where;
            EXPECT_EQ(screen.record().has_value(), o.recordExpected) << where;
            expectError(o, screen.lastError(), where);
            // The client may give up before all three planned drops are used, and the rest would
            // hit the next round.
            server.forgetPlans();
        }
    }
    // The path given to the load is requested below the REST prefix /api/v1.
    EXPECT_EQ(server.requests.last().target, "/api/v1/my-services");
}

TEST_F(ScreenLoadTest, FailedReloadKeepsTheEarlierRecordAndReportsWhy)
{
    LoadState state;
    std::optional<Note> record;
    QList<LoadError> failures;
    // Relies on fetchRecord() raising the flag before it returns; otherwise the wait would end
    // before the answer came.
    auto load = [&] {
        fetchRecord<Note>(
            QStringLiteral("/profile"), &state, &noteFromJson, [&](Note n) { record = n; },
            [&](const LoadError &why) { failures.append(why); });
        test_support::waitUntil([&] { return !state.loading(); });
    };
    server.answerNext(200, "{\"a\":1}");
    load();
    server.answerNext(404, "{}");
    load();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->text, "{\"a\":1}");
    // Just the second load failed. A refusal by status has no message of its own, so text() makes
    // its wording from the number.
    EXPECT_EQ(failures, (QList<LoadError>{{LoadError::Status, 404, {}}}));
    EXPECT_EQ(failures.first().text(), "status 404");
}

TEST_F(ScreenLoadTest, ClosedScreenIgnoresTheAnswer)
{
    bool called = false;
    // On the heap so that it can be deleted with its request under way, as happens when a screen
    // closes.
    auto *state = new LoadState;
    fetchRecord<Note>(QStringLiteral("/profile"), state, &noteFromJson, [&](Note) { called = true; });
    delete state;
    // The request still reaches the server after the deletion. The further 200 ms give its answer
    // time to be handled wrongly.
    ASSERT_TRUE(test_support::waitUntil([&] { return server.requests.size() == 1; }));
    test_support::waitUntil([] { return false; }, 200);
    EXPECT_FALSE(called);
}

using NoteController = ListController<Note>;

TEST_F(ScreenLoadTest, ControllerStartsLoadingKeepsItsLastRecordAndSaysWhyItFailed)
{
    for (const LoadMode mode : modes) {
        for (const Outcome &o : outcomes()) {
            NoteController controller(RecordService<Note>(QStringLiteral("/conversations/index"), &noteFromJson));
            EXPECT_TRUE(controller.loading());
            EXPECT_FALSE(controller.hasRecord());
            // Each round starts from a known record: {"first":1} must still be there after a
            // failure, and {"n":1} must have taken its place after a success.
            server.answerNext(200, "{\"first\":1}");
            controller.getDataCalling();
            ASSERT_TRUE(test_support::waitUntil([&] { return !controller.loading(); }, 5000)) << o.name;
            EXPECT_FALSE(controller.lastError().has_value());

            const std::string where = nameOf(o, mode);
            o.arrange(server);
            // Created after the first load, whose signals must not be counted.
            QSignalSpy changed(&controller, &ListControllerBase::changed);
            mode == LoadMode::Spinner ? controller.getDataCalling() : controller.reloadQuietly();
            EXPECT_EQ(controller.loading(), mode == LoadMode::Spinner) << where;
            ASSERT_TRUE(test_support::waitUntil(
                [&] { return changed.count() >= redrawsOf(mode) && !controller.loading(); }, 5000))
                << where;
            test_support::waitUntil([] { return false; }, 50);
            EXPECT_EQ(changed.count(), redrawsOf(mode)) << where;
            ASSERT_TRUE(controller.hasRecord()) << where;
            EXPECT_EQ(controller.record()->text, o.recordExpected ? "{\"n\":1}" : "{\"first\":1}") << where;
            expectError(o, controller.lastError(), where);
            server.forgetPlans();
        }
    }
    EXPECT_EQ(server.requests.last().target, "/api/v1/conversations/index");
}

TEST_F(ScreenLoadTest, AQuietFirstLoadStillEndsTheListsFirstSpinner)
{
    // A live event can come before the list's own first load: the spinner shown since the list was made
    // must not stay for good.
    NoteController controller(RecordService<Note>(QStringLiteral("/conversations/index"), &noteFromJson));
    server.answerNext(200, "{\"n\":1}");
    controller.reloadQuietly();
    // The quiet reload raises no flag of its own; this one is still up from construction.
    EXPECT_TRUE(controller.loading());
    ASSERT_TRUE(test_support::waitUntil([&] { return !controller.loading(); }, 5000));
    EXPECT_TRUE(controller.hasRecord());
}

// A burst of live events while a load runs costs one more load after it, not one each; with none running
// an event loads at once.
TEST_F(ScreenLoadTest, EventsWhileALoadRunsMakeOneMoreLoad)
{
    NoteController controller(RecordService<Note>(QStringLiteral("/conversations/index"), &noteFromJson));
    // True once the given number of requests has gone out, the controller is idle and 200 ms pass
    // without another. The second wait is negated because running out of time is the good result
    // there.
    const auto settled = [&](qsizetype requests) {
        return test_support::waitUntil([&] { return server.requests.size() >= requests && !controller.loading(); },
                                       5000) &&
               !test_support::waitUntil([&] { return server.requests.size() > requests; }, 200);
    };
    for (const LoadMode running : modes) {
        server.requests.clear();
        running == LoadMode::Spinner ? controller.getDataCalling() : controller.reloadQuietly();
        // Three events during the running load merge into one reload, so 1 + 1 = 2 requests. The
        // single event sent afterwards brings the total to 3.
        for (int event = 0; event < 3; ++event)
            controller.reloadQuietly();
        EXPECT_TRUE(settled(2)) << server.requests.size() << " requests";
        controller.reloadQuietly();
        EXPECT_TRUE(settled(3)) << server.requests.size() << " requests";
    }
}

// A controller reset (the member's session ended) is as made: no record, its spinner up until a load of
// the next member ends, and the answers to loads asked for before it count for nothing.
TEST_F(ScreenLoadTest, AResetControllerDropsTheAnswersAskedForBefore)
{
    for (const Outcome &o : outcomes()) {
        NoteController controller(RecordService<Note>(QStringLiteral("/conversations/index"), &noteFromJson));
        server.answerNext(200, "{\"first\":1}");
        controller.getDataCalling();
        ASSERT_TRUE(test_support::waitUntil([&] { return controller.hasRecord() && !controller.loading(); })) << o.name;

        server.forgetPlans();
        o.arrange(server);
        // Counted before the load that will be dropped, so that load accounts for one request and
        // a follow-up would make two.
        const qsizetype before = server.requests.size();
        controller.getDataCalling();
        controller.reloadQuietly();  // would follow the running load
        controller.resetRecord();
        EXPECT_FALSE(controller.hasRecord()) << o.name;
        EXPECT_TRUE(controller.loading()) << o.name;
        ASSERT_TRUE(test_support::waitUntil([&] { return server.requests.size() > before; })) << o.name;
        // Time for the old answer to arrive, and for the queued reload to start if the reset had
        // failed to cancel it.
        test_support::waitUntil([] { return false; }, 300);
        // With no answer, extra requests may be resends of the same load, so their number says
        // nothing about a queued reload.
        const bool resent = !o.recordExpected && o.kind == LoadError::Network;  // the client may ask again
        if (!resent) {
            EXPECT_EQ(server.requests.size(), before + 1) << o.name << ": a reload followed the dropped load";
        }
        EXPECT_FALSE(controller.hasRecord()) << o.name;
        EXPECT_FALSE(controller.lastError().has_value()) << o.name;
        // A dropped failure must not lower the spinner either, since the next member's load hasn't
        // ended.
        EXPECT_TRUE(controller.loading()) << o.name;

        // Drops still planned from the row without an answer would swallow the next member's
        // reply.
        server.forgetPlans();
        server.answerNext(200, "{\"next\":1}");
        controller.getDataCalling();
        ASSERT_TRUE(test_support::waitUntil([&] { return !controller.loading(); })) << o.name;
        ASSERT_TRUE(controller.hasRecord()) << o.name;
        EXPECT_EQ(controller.record()->text, "{\"next\":1}") << o.name;
    }
}

// The end of a member's session resets every registered controller.
TEST_F(ScreenLoadTest, TheEndOfAMembersSessionResetsTheRegisteredControllers)
{
    // The registry owns the controller; the returned pointer is borrowed and good until the
    // clear() at the end.
    auto *controller = ControllerRegistry::put(
        std::make_unique<NoteController>(RecordService<Note>(QStringLiteral("/conversations/index"), &noteFromJson)));
    server.answerNext(200, "{\"n\":1}");
    controller->getDataCalling();
    ASSERT_TRUE(test_support::waitUntil([&] { return controller->hasRecord(); }));
    // Taken before the session ends, so that the same number can be shown to be no longer current
    // afterwards.
    const quint64 session = MemberSession::generation();
    QSignalSpy ended(MemberSession::instance(), &MemberSession::ended);
    MemberSession::end();
    EXPECT_FALSE(controller->hasRecord());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(MemberSession::isCurrent(session));
    // The controller is emptied in place and not replaced, so pointers to it stay valid across
    // sessions.
    EXPECT_EQ(ControllerRegistry::find<NoteController>(), controller);
    // The registry outlives the fixture, and the registry test further down expects to find no
    // NoteController in it.
    ControllerRegistry::clear();
}

// Holds the reading of an answer that says "held" until the test lets it go, or a long while has passed
// (a reading done on the interface thread must not hang the test for good).
class ReadingGate {
public:
    // Called by the decoder. The predicate lets it through if open() came first and sends it back
    // to sleep on a spurious wake-up. When the ten seconds run out it returns just the same, and
    // the decoding goes on.
    void wait()
    {
        std::unique_lock lock(m_mutex);
        m_opened.wait_for(lock, std::chrono::seconds(10), [this] { return m_open; });
    }
    // The gate stays open for later readers until close() is called.
    void open()
    {
        {
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        // Notified after the lock is released, so a woken reader doesn't have to wait for it
        // again.
        m_opened.notify_all();
    }
    void close()
    {
        std::lock_guard lock(m_mutex);
        m_open = false;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
};

// The decoder receives nothing but the body, so it and the tests have to meet at one shared gate.
// A function's static is initialised once even when threads reach it together.
ReadingGate &gate()
{
    static ReadingGate g;
    return g;
}

// The body steers the decoder: "held" makes it wait at the gate, "no memory" makes it throw, and
// other text is decoded as usual.
core::Decoded<Note> gatedNoteFromJson(std::string_view body)
{
    if (body.find("held") != std::string_view::npos)
        gate().wait();
    if (body.find("no memory") != std::string_view::npos)
        throw std::bad_alloc();
    return noteFromJson(body);
}

// Answers are read away from the interface thread: it goes on (calls are made and answered) while one
// is read, and what it gets back keeps the rules of loads read where they arrive.
class ReadingAwayTest : public ScreenLoadTest {
protected:
    void SetUp() override
    {
        ScreenLoadTest::SetUp();
        // The tear-down of an earlier test leaves the gate open.
        gate().close();
        // The app reports such a line for each answer that arrives. Counting them shows that an
        // answer is in while its reading is still held, when neither the flag nor a handler has
        // anything to tell.
        setDiagnosticsSink([this](const QString &line) { arrived += line.startsWith("Response.body======"); });
    }
    // The order matters. Held readings can finish only once the gate is open, and the sink, which
    // points at this fixture, may go only when no call is left that could still report a line.
    void TearDown() override
    {
        gate().open();
        test_support::waitUntil([] { return server_access::callsInFlight() == 0; });
        setDiagnosticsSink({});
    }
    // Waits until `count` answers have reached the app.
    bool answersArrived(int count)
    {
        return test_support::waitUntil([&] { return arrived >= count; });
    }
    // A call stays in flight until its answer has been read and dealt with, so after this a test
    // can also check that a handler was not called.
    bool allHandled()
    {
        return test_support::waitUntil([] { return server_access::callsInFlight() == 0; });
    }
    int arrived = 0;
};

TEST_F(ReadingAwayTest, TheLastAnswerToArriveIsHandledLastWhileAnEarlierOneIsStillRead)
{
    LoadState state;
    std::vector<std::string> handled;
    auto load = [&] {
        fetchRecord<Note>(QStringLiteral("/profile"), &state, &gatedNoteFromJson,
                          [&](Note n) { handled.push_back(n.text); });
    };
    server.answerNext(200, R"({"held":1})");
    load();
    ASSERT_TRUE(answersArrived(1));
    server.answerNext(200, R"({"next":1})");
    load();
    ASSERT_TRUE(answersArrived(2));
    // The second body doesn't wait at the gate, but its record must be kept back until the first
    // one has been handled.
    EXPECT_TRUE(handled.empty()) << "an answer was read on the interface thread";
    EXPECT_TRUE(state.loading());
    gate().open();
    ASSERT_TRUE(allHandled());
    EXPECT_EQ(handled, (std::vector<std::string>{R"({"held":1})", R"({"next":1})"}));
    EXPECT_FALSE(state.loading());
}

// A screen closed, or a controller reset, while its answer is read gets nothing from it; a reading that
// throws still ends the load.
TEST_F(ReadingAwayTest, WhatHappensBeforeTheReadingEndsDecidesWhatItCountsFor)
{
    {
        bool called = false;
        auto *state = new LoadState;
        server.answerNext(200, R"({"held":1})");
        fetchRecord<Note>(QStringLiteral("/profile"), state, &gatedNoteFromJson, [&](Note) { called = true; });
        ASSERT_TRUE(answersArrived(1));
        // The answer has arrived and its reading is stuck at the gate, so the state disappears
        // between arrival and handling.
        delete state;
        gate().open();
        ASSERT_TRUE(allHandled());
        EXPECT_FALSE(called) << "closed screen";
    }
    {
        // The block above left the gate open.
        gate().close();
        NoteController controller(RecordService<Note>(QStringLiteral("/conversations/index"), &gatedNoteFromJson));
        server.answerNext(200, R"({"held":1})");
        controller.getDataCalling();
        // Arrivals are counted from the start of the test, and the closed screen's answer was the
        // first.
        ASSERT_TRUE(answersArrived(2));
        controller.resetRecord();
        gate().open();
        ASSERT_TRUE(allHandled());
        EXPECT_FALSE(controller.hasRecord()) << "reset controller";
        EXPECT_TRUE(controller.loading()) << "reset controller";
    }
    {
        LoadState state;
        std::optional<LoadError> failure;
        server.answerNext(200, R"({"no memory":1})");
        fetchRecord<Note>(
            QStringLiteral("/profile"), &state, &gatedNoteFromJson, [](Note) {},
            [&](const LoadError &why) { failure = why; });
        ASSERT_TRUE(allHandled());
        EXPECT_FALSE(state.loading()) << "reading that threw";
        ASSERT_TRUE(failure.has_value());
        // An exception from the decoder is reported in the same way as a body it rejects, so
        // callers have one kind of failure to handle.
        EXPECT_EQ(failure->kind, LoadError::Decode);
    }
}

// A second type beside NoteController, since the registry looks controllers up by type. It is
// empty because only its identity is compared.
struct OtherController : QObject {};

TEST(ControllerRegistryTest, OneControllerPerTypeReusedUntilReplacedOrCleared)
{
    EXPECT_EQ(ControllerRegistry::find<OtherController>(), nullptr);
    int made = 0;
    // Counts its calls, to show that findOrPut() doesn't build a controller when it already has
    // one.
    auto make = [&] {
        ++made;
        return std::make_unique<OtherController>();
    };
    OtherController *first = ControllerRegistry::findOrPut<OtherController>(make);
    EXPECT_EQ(ControllerRegistry::findOrPut<OtherController>(make), first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(ControllerRegistry::find<NoteController>(), nullptr);

    // QPointer turns null when its object is deleted, which proves that put() destroys the
    // controller it replaces. The plain pointer first must not be used after that.
    QPointer<OtherController> replaced = first;
    OtherController *second = ControllerRegistry::put(std::make_unique<OtherController>());
    EXPECT_TRUE(replaced.isNull());
    EXPECT_EQ(ControllerRegistry::find<OtherController>(), second);

    ControllerRegistry::clear();
    EXPECT_EQ(ControllerRegistry::find<OtherController>(), nullptr);
}

}  // namespace
