// From a push on the app's stream to the desktop notification server's Notify, how long the
// user-interface thread is held by the notification service's D-Bus work, and a reply written into a
// notification until the other member's device receives it: against the demo server's push stream and
// a fake notification server on a private session bus.
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "demo_server.h"
#include "fake_notification_server.h"
#include "frames.h"
#include "notifications/my_notification.h"
#include "notifications/notification_api.h"
#include "other_member.h"
#include "platform/app_config.h"
#include "platform/diagnostics.h"
#include "platform/my_prefs.h"
#include "platform/push/freedesktop_notifications.h"
#include "platform/push/push_messaging.h"
#include "private_session_bus.h"
#include "quick_bench_main.h"
#include "shell/my_app_state.h"
#include "short_run.h"
#include "wait.h"

using namespace test_support;

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

// The longest time the thread's event loop went without running a 1 ms timer while `work` ran.
struct LoopWatch {
    QTimer timer;
    double last = 0, longest = 0;
    LoopWatch()
    {
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const double now = bench::nowNs();
            longest = std::max(longest, now - last);
            last = now;
        });
        last = bench::nowNs();
        timer.start();
    }
};

// Everything the app has at the moment a member is signed in: the push stream registered at the server
// and the notification service ready.
struct World {
    PrivateSessionBus &bus = PrivateSessionBus::shared();
    DemoServer server;
    QTemporaryDir store;
    std::unique_ptr<FakeNotificationServer> fake;
    std::unique_ptr<MyAppState> root;  // where a reply is sent from, as in the app
    std::unique_ptr<MyNotification> handler;
    double initCallNs = 0;
    double deliveredAt = 0;
    bool ready = false;

    World()
    {
        if (!bus.isRunning() || !server.isRunning())
            return;
        app_config::setAddresses(app_config::forServerRoot(server.root()));
        MyPrefs::useSecretStore(false);
        MyPrefs::useStorageDirectory(store.path());
        fake =
            std::make_unique<FakeNotificationServer>(bus.address(), FakeNotificationServer::inlineReplyCapabilities());
        const QString bearer = server.signIn(QStringLiteral("buyer@demo.ph"));
        MyPrefs::setToken(bearer);
        MyPrefs::setId(QStringLiteral("1"));
        root = std::make_unique<MyAppState>();

        push::PushMessaging *service = push::PushMessaging::instance();
        QObject::connect(service, &push::PushMessaging::onMessage, [this] { deliveredAt = bench::nowNs(); });
        handler = std::make_unique<MyNotification>(push::LocalNotifications::instance());
        handler->remoteMessage();
        handler->listenReplies([this](const MyNotification::Reply &reply) {
            root->onNotificationReply(reply.id, reply.payload, reply.text);
        });
        const double before = bench::nowNs();
        NotificationApi::init();
        initCallNs = bench::nowNs() - before;

        QString token;
        service->initializeApp([service, &token](const QString &) {
            service->getToken([&token](const QString &t, const QString &) { token = t; });
        });
        waitUntil([&] { return !token.isEmpty(); }, 5000);
        server.postAs(bearer, QStringLiteral("/update-fcm-token"), {{QStringLiteral("fcm_token"), token}});
        auto *notifications = static_cast<push::FreedesktopNotifications *>(push::LocalNotifications::instance());
        ready = !server.waitForChat(QStringLiteral("push-register")).isEmpty() &&
                waitUntil([&] { return notifications->state() == push::FreedesktopNotifications::State::Ready; });
    }
};

// Kept to the end of the process: its pieces must not go after the application object.
World &world()
{
    static World *w = new World;
    return *w;
}

QJsonObject chatPush(int n)
{
    return {{"messageId", QStringLiteral("bench-%1").arg(n)},
            {"data", QJsonObject{{"conversation_id", QString::number(1 + n % 3)}, {"title", "Ana Cruz"}}},
            {"notification", QJsonObject{{"title", "Ana Cruz"},
                                         {"body", QStringLiteral("Message %1").arg(n)},
                                         {"android", QJsonObject{}}}}};
}

// A push reaches the app (its stream delivered it) -> the notification server received Notify.
void BM_PushDeliveredToNotify(benchmark::State &state)
{
    World &w = world();
    if (!w.ready) {
        state.SkipWithError("no bus, server or push stream");
        return;
    }
    std::vector<double> ms, endToEnd;
    int n = 0;
    for (auto _ : state) {
        const int before = int(w.fake->notifications().size());
        const double sent = bench::nowNs();
        if (!w.server.push(1, chatPush(n++))) {
            state.SkipWithError("push refused");
            return;
        }
        const auto shown = w.fake->waitFor(before + 1, 5000);
        if (int(shown.size()) <= before) {
            state.SkipWithError("no Notify");
            return;
        }
        const double notified = double(
            std::chrono::duration_cast<std::chrono::nanoseconds>(shown.last().receivedAt.time_since_epoch()).count());
        ms.push_back((notified - w.deliveredAt) / 1e6);
        endToEnd.push_back((notified - sent) / 1e6);
        state.SetIterationTime((notified - w.deliveredAt) / 1e9);
    }
    state.counters["delivered_to_notify_median_ms"] = median(ms);
    state.counters["delivered_to_notify_max_ms"] = *std::max_element(ms.begin(), ms.end());
    state.counters["server_push_to_notify_median_ms"] = median(endToEnd);
}
BENCHMARK(BM_PushDeliveredToNotify)->UseManualTime()->Iterations(bench::iterations(100))->Unit(benchmark::kMillisecond);

// The user-interface thread's share of showing notifications and of clicks on them: how long each call
// into the service takes (wall time, and the part of it off the CPU, which is where a wait on the bus
// would show), and the longest the event loop went unserved meanwhile (which also counts any other work
// and the machine's load).
void BM_UiThreadHeldByDbus(benchmark::State &state)
{
    World &w = world();
    if (!w.ready) {
        state.SkipWithError("no bus, server or push stream");
        return;
    }
    push::LocalNotifications *service = push::LocalNotifications::instance();
    double longestGap = 0;
    std::vector<double> calls, waits;
    int n = 0;
    for (auto _ : state) {
        LoopWatch watch;
        const int before = int(w.fake->notifications().size());
        for (int i = 0; i < 20; ++i, ++n) {
            const double start = bench::nowNs();
            const double cpuStart = threadCpuNs();
            service->show({n, QStringLiteral("Ana Cruz"), QStringLiteral("Message %1").arg(n),
                           QStringLiteral("high_importance_channel"), QStringLiteral("High Importance Notifications"),
                           4, true, QStringLiteral(R"({"title":"Ana Cruz","body":"%1"})").arg(n)});
            const double wall = bench::nowNs() - start;
            calls.push_back(wall / 1e6);
            waits.push_back((wall - (threadCpuNs() - cpuStart)) / 1e6);
        }
        const auto shown = w.fake->waitFor(before + 20, 5000);
        for (int i = before; i < shown.size(); ++i)
            w.fake->invokeAction(shown[i].id, QStringLiteral("other"));  // clicks that open nothing
        QTest::qWait(20);
        longestGap = std::max(longestGap, watch.longest);
    }
    std::sort(calls.begin(), calls.end());
    std::sort(waits.begin(), waits.end());
    state.counters["call_median_ms"] = median(calls);
    state.counters["call_p99_ms"] = calls[calls.size() * 99 / 100];
    state.counters["call_max_ms"] = calls.back();
    state.counters["off_cpu_in_call_max_ms"] = waits.back();
    state.counters["longest_loop_gap_ms"] = longestGap / 1e6;
    state.counters["init_call_ms"] = w.initCallNs / 1e6;
}
BENCHMARK(BM_UiThreadHeldByDbus)->Iterations(bench::iterations(20))->Unit(benchmark::kMillisecond);

// A reply written into a notification (NotificationReplied sent by the notification server) -> the POST
// going out, and -> the other member's device receiving it as "chat-message". No thread of the
// conversation is open: the reply loads it first and announces itself on a connection of its own.
void BM_NotificationReplyToOtherMember(benchmark::State &state)
{
    World &w = world();
    if (!w.ready) {
        state.SkipWithError("no bus, server or push stream");
        return;
    }
    OtherMember provider(w.server, QStringLiteral("provider@demo.ph"), QStringLiteral("3"));
    if (!provider.ready()) {
        state.SkipWithError("the other member's connection did not come up");
        return;
    }
    double postAt = 0;
    setDiagnosticsSink([&](const QString &line) {
        if (line.endsWith(QLatin1String("/conversations/message/send")) && postAt == 0)
            postAt = bench::nowNs();
    });
    std::vector<double> toPost, toOther;
    int n = 0;
    for (auto _ : state) {
        const int before = int(w.fake->notifications().size());
        provider.send(QStringLiteral("1"), QStringLiteral("<p>Question %1</p>").arg(n));
        const auto shown = w.fake->waitFor(before + 1, 5000);
        if (int(shown.size()) <= before) {
            state.SkipWithError("no Notify");
            break;
        }
        QTest::qWait(20);  // the Notify's answer reaches the app
        const QString text = QStringLiteral("Answer %1").arg(n++);
        const int received = int(provider.received().size());
        postAt = 0;
        const double sent = bench::nowNs();
        w.fake->reply(shown.last().id, text);
        double arrived = 0;
        waitUntil(
            [&] {
                for (int i = received; i < provider.received().size(); ++i)
                    if (provider.received()[i].toObject().value("message").toString() == text)
                        return (arrived = bench::nowNs()) > 0;
                return false;
            },
            10000);
        if (arrived == 0 || postAt == 0) {
            state.SkipWithError("the reply did not arrive");
            break;
        }
        toPost.push_back((postAt - sent) / 1e6);
        toOther.push_back((arrived - sent) / 1e6);
        state.SetIterationTime((arrived - sent) / 1e9);
        QTest::qWait(50);  // the reply's own connection closes once relayed
    }
    setDiagnosticsSink({});
    if (toOther.empty())
        return;
    state.counters["replied_to_post_median_ms"] = median(toPost);
    state.counters["replied_to_other_member_median_ms"] = median(toOther);
    state.counters["replied_to_other_member_max_ms"] = *std::max_element(toOther.begin(), toOther.end());
}
BENCHMARK(BM_NotificationReplyToOtherMember)
    ->UseManualTime()
    ->Iterations(bench::iterations(20))
    ->Unit(benchmark::kMillisecond);

}  // namespace

MARKET_QUICK_BENCHMARK_MAIN()
