#include "platform/controller_registry.h"
#include "platform/list_controller.h"
#include "platform/screen_load.h"
#include "platform_fixture.h"

#include <QSignalSpy>

namespace {

// A record type for the tests: the body's text, which must be a JSON-looking object.
struct Note {
    std::string text;
};

core::Decoded<Note> noteFromJson(std::string_view body)
{
    if (body.empty() || body.front() != '{')
        return core::Decoded<Note>::failure("not an object");
    return core::Decoded<Note>::success(Note{std::string(body)});
}

// How the server answers, and whether a record results.
struct Outcome {
    const char *name;
    std::function<void(FakeHttpServer &)> arrange;
    bool recordExpected;
};

std::vector<Outcome> outcomes()
{
    return {
        {"200 object", [](FakeHttpServer &s) { s.answerNext(200, "{\"n\":1}"); }, true},
        {"200 undecodable", [](FakeHttpServer &s) { s.answerNext(200, "[1]"); }, false},
        {"201", [](FakeHttpServer &s) { s.answerNext(201, "{\"n\":1}"); }, false},
        {"500", [](FakeHttpServer &s) { s.answerNext(500, "{}"); }, false},
        {"no answer", [](FakeHttpServer &s) { s.dropNext(3); }, false},  // outlasts the client's own resends
    };
}

class ScreenLoadTest : public PlatformTest {};

TEST_F(ScreenLoadTest, ScreenHeldLoadAlwaysEndsItsLoadingState)
{
    for (const Outcome &o : outcomes()) {
        o.arrange(server);
        ScreenLoad<Note> screen(QStringLiteral("/my-services"), &noteFromJson);
        EXPECT_FALSE(screen.loading());
        QSignalSpy changed(&screen, &LoadState::changed);
        screen.load();
        EXPECT_TRUE(screen.loading()) << o.name;
        ASSERT_TRUE(test_support::waitUntil([&] { return !screen.loading(); }, 5000)) << o.name;
        EXPECT_EQ(screen.record().has_value(), o.recordExpected) << o.name;
        EXPECT_EQ(changed.count(), 2) << o.name;  // started, finished
        server.forgetPlans();
    }
    EXPECT_EQ(server.requests.last().target, "/api/v1/my-services");
}

TEST_F(ScreenLoadTest, FailedReloadKeepsTheEarlierRecordAndReportsWhy)
{
    LoadState state;
    std::optional<Note> record;
    QStringList failures;
    auto load = [&] {
        fetchRecord<Note>(QStringLiteral("/profile"), &state, &noteFromJson, [&](Note n) { record = n; },
                          [&](const QString &why) { failures.append(why); });
        test_support::waitUntil([&] { return !state.loading(); });
    };
    server.answerNext(200, "{\"a\":1}");
    load();
    server.answerNext(404, "{}");
    load();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->text, "{\"a\":1}");
    EXPECT_EQ(failures, QStringList{QStringLiteral("status 404")});
}

TEST_F(ScreenLoadTest, ClosedScreenIgnoresTheAnswer)
{
    bool called = false;
    auto *state = new LoadState;
    fetchRecord<Note>(QStringLiteral("/profile"), state, &noteFromJson, [&](Note) { called = true; });
    delete state;
    ASSERT_TRUE(test_support::waitUntil([&] { return server.requests.size() == 1; }));
    test_support::waitUntil([] { return false; }, 200);
    EXPECT_FALSE(called);
}

using NoteController = ListController<Note>;

TEST_F(ScreenLoadTest, ControllerStartsLoadingAndKeepsItsLastRecord)
{
    for (const Outcome &o : outcomes()) {
        NoteController controller(RecordService<Note>(QStringLiteral("/conversations/index"), &noteFromJson));
        EXPECT_TRUE(controller.loading());
        EXPECT_FALSE(controller.hasRecord());
        server.answerNext(200, "{\"first\":1}");
        controller.getDataCalling();
        ASSERT_TRUE(test_support::waitUntil([&] { return !controller.loading(); }, 5000)) << o.name;

        o.arrange(server);
        QSignalSpy changed(&controller, &ListControllerBase::changed);
        controller.getDataCalling();
        EXPECT_TRUE(controller.loading()) << o.name;
        ASSERT_TRUE(test_support::waitUntil([&] { return !controller.loading(); }, 5000)) << o.name;
        ASSERT_TRUE(controller.hasRecord()) << o.name;
        EXPECT_EQ(controller.record()->text, o.recordExpected ? "{\"n\":1}" : "{\"first\":1}") << o.name;
        EXPECT_EQ(changed.count(), 2) << o.name;
        server.forgetPlans();
    }
    EXPECT_EQ(server.requests.last().target, "/api/v1/conversations/index");
}

struct OtherController : QObject {};

TEST(ControllerRegistryTest, OneControllerPerTypeReusedUntilReplacedOrCleared)
{
    EXPECT_EQ(ControllerRegistry::find<OtherController>(), nullptr);
    int made = 0;
    auto make = [&] { ++made; return std::make_unique<OtherController>(); };
    OtherController *first = ControllerRegistry::findOrPut<OtherController>(make);
    EXPECT_EQ(ControllerRegistry::findOrPut<OtherController>(make), first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(ControllerRegistry::find<NoteController>(), nullptr);

    QPointer<OtherController> replaced = first;
    OtherController *second = ControllerRegistry::put(std::make_unique<OtherController>());
    EXPECT_TRUE(replaced.isNull());
    EXPECT_EQ(ControllerRegistry::find<OtherController>(), second);

    ControllerRegistry::clear();
    EXPECT_EQ(ControllerRegistry::find<OtherController>(), nullptr);
}

}  // namespace
