// Three steps a member feels, on the app's root against the demo server, each timed to the first frame
// presented that shows their outcome: the sign-in screen's "Login" pressed to the home with the
// conversation list drawn; a conversation row pressed to its thread drawn, 200 messages, the newest in
// view; and a live message, from the chat server's emit to the frame showing it in the open thread,
// against a Node socket.io-client receiving the same event in the same run (latency_peer.js).
#include <benchmark/benchmark.h>

#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <signal.h>
#include <string>
#include <sys/prctl.h>
#include <vector>

#include "../common/frames.h"
#include "../common/percentile.h"
#include "../common/quick_bench_main.h"
#include "../common/short_run.h"
#include "demo_server.h"
#include "member.h"
#include "messaging/send_message_state.h"
#include "platform/app_config.h"
#include "platform/controller_registry.h"
#include "platform/diagnostics.h"
#include "platform/my_prefs.h"
#include "platform/socketio/socket_io_client.h"
#include "shell/root.h"
#include "wait.h"

using messaging::SendMessageState;

namespace {

// The steady clock's nanoseconds at the first frame presented in which `shown` held (checked as each
// frame begins, on the interface thread: the offscreen platform draws there), waiting up to timeoutMs;
// 0 when none came.
double frameShowing(QQuickWindow *window, const std::function<bool()> &shown, int timeoutMs = 15000)
{
    bool inFrame = false;
    double at = 0;
    const QMetaObject::Connection synchronising = QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window, [&] { inFrame = inFrame || shown(); },
        Qt::DirectConnection);
    const QMetaObject::Connection swapped = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            if (inFrame && at == 0)
                at = bench::nowNs();
        },
        Qt::DirectConnection);
    window->update();
    test_support::waitUntil([&] { return at != 0; }, timeoutMs);
    QObject::disconnect(synchronising);
    QObject::disconnect(swapped);
    return at;
}

// The thread page's state, among the objects the root's items hold.
SendMessageState *threadStateIn(QQuickItem *item)
{
    if (!item)
        return nullptr;
    if (auto *state = item->findChild<SendMessageState *>(QString(), Qt::FindDirectChildrenOnly))
        return state;
    for (QQuickItem *child : item->childItems())
        if (SendMessageState *state = threadStateIn(child))
            return state;
    return nullptr;
}

bool showsNameStarting(const driver::Member &member, QAccessible::Role role, const QString &prefix)
{
    for (const QString &name : member.namesOf(role))
        if (name.startsWith(prefix))
            return true;
    return false;
}

// The app's root, loaded as the app loads it, on a preference store of its own.
struct App {
    QTemporaryDir store;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    std::unique_ptr<driver::Member> member;

    explicit App(const test_support::DemoServer &server)
    {
        app_config::setAddresses(app_config::forServerRoot(server.root()));
        MyPrefs::useSecretStore(false);
        MyPrefs::useStorageDirectory(store.path());
        setDiagnosticsSink([](const QString &) {});
    }
    ~App()
    {
        stop();
        MyPrefs::clearAll();
        setDiagnosticsSink({});
    }
    bool start()
    {
        // A fresh start of the app: no list controller of an earlier run's member.
        ControllerRegistry::clear();
        engine = std::make_unique<QQmlApplicationEngine>();
        window = shell::loadRoot(*engine);
        if (window)
            member = std::make_unique<driver::Member>(window);
        return window != nullptr;
    }
    void stop()
    {
        member.reset();
        window = nullptr;
        engine.reset();
        driver::Member::settle(50);
    }
    // A signed-in buyer's home with the conversation list shown.
    bool signedInHome(test_support::DemoServer &server)
    {
        MyPrefs::setToken(server.signIn(QStringLiteral("buyer@demo.ph")));
        MyPrefs::setId(QStringLiteral("1"));
        MyPrefs::setUserType(QStringLiteral("Buyer"));
        MyPrefs::setName(QStringLiteral("Maria Santos"));
        return start() && member->find(QAccessible::ListItem, QStringLiteral("Ana Cruz"), 15000);
    }
};

std::string threadBody(int messages)
{
    std::string body = R"({"status":200,"msg":"Conversation","members_id":[1,3],"messages":[)";
    for (int i = 0; i < messages; ++i) {
        if (i)
            body += ',';
        body += R"({"id":)" + std::to_string(1000 + i) + R"(,"conversation_id":"1","message":"<p>Message )" +
                std::to_string(i) + R"( about the aircon cleaning on <b>Saturday</b></p>","created_by":)" +
                (i % 2 == 0 ? "1" : "3") +
                R"(,"created_at":"2024-05-01T09:00:00.000000Z","updated_at":"2024-05-01T09:00:00.000000Z",)"
                R"("is_deleted":0,"deleted_users":null,"formatted_date":"May 1, 2024 9:00 AM"})";
    }
    return body + "]}";
}

// "Login" pressed with the buyer's e-mail and password typed, to the first frame of the home whose
// conversation list shows the buyer's conversations; the sign-in answer and the list's load included.
void BM_SignInPressToHomeListDrawn(benchmark::State &state)
{
    test_support::DemoServer server;
    if (!server.isRunning()) {
        state.SkipWithError("the demo server did not start");
        return;
    }
    App app(server);
    for (auto _ : state) {
        MyPrefs::clearAll();
        if (!app.start() || !app.member->press(QAccessible::Button, QStringLiteral("Lets Go"), 10000) ||
            !app.member->type(QAccessible::EditableText, QStringLiteral("Email"), QStringLiteral("buyer@demo.ph")) ||
            !app.member->type(QAccessible::EditableText, QStringLiteral("Password"), QStringLiteral("demo1234"))) {
            state.SkipWithError("the sign-in screen did not come");
            return;
        }
        driver::Member::settle(300);  // the screen's own slide ends before the press
        const double pressed = bench::nowNs();
        if (!app.member->press(QAccessible::Button, QStringLiteral("Login"), 0)) {
            state.SkipWithError("no Login button");
            return;
        }
        const double drawn = frameShowing(app.window, [&] {
            return showsNameStarting(*app.member, QAccessible::ListItem, QStringLiteral("Ana Cruz"));
        });
        if (drawn == 0) {
            state.SkipWithError("the home's list was not drawn");
            return;
        }
        state.SetIterationTime((drawn - pressed) / 1e9);
        app.stop();
    }
}
BENCHMARK(BM_SignInPressToHomeListDrawn)
    ->UseManualTime()
    ->Iterations(bench::iterations(10))
    ->Unit(benchmark::kMillisecond);

// The conversation row pressed on the home's list, to the first frame of its thread with the newest of
// its 200 messages drawn; the thread's answer (200 messages, about 100 KB) included.
void BM_ConversationRowToThreadDrawn200(benchmark::State &state)
{
    test_support::DemoServer server;
    if (!server.isRunning()) {
        state.SkipWithError("the demo server did not start");
        return;
    }
    App app(server);
    if (!app.signedInHome(server)) {
        state.SkipWithError("the buyer's home did not show the conversation");
        return;
    }
    const QByteArray body = QByteArray::fromStdString(threadBody(200));
    for (auto _ : state) {
        server.answerNext(QStringLiteral("GET"), QStringLiteral("/api/v1/conversations/1"), 200, body, 1);
        driver::Member::settle(300);
        const double pressed = bench::nowNs();
        if (!app.member->press(QAccessible::ListItem, QStringLiteral("Ana Cruz"), 5000)) {
            state.SkipWithError("no conversation row");
            return;
        }
        const double drawn = frameShowing(app.window, [&] {
            return showsNameStarting(*app.member, QAccessible::StaticText, QStringLiteral("Message: Message 199 "));
        });
        if (drawn == 0) {
            state.SkipWithError("the thread's newest message was not drawn");
            return;
        }
        state.SetIterationTime((drawn - pressed) / 1e9);
        if (!app.member->press(QAccessible::Button, QStringLiteral("Back")) ||
            !app.member->find(QAccessible::ListItem, QStringLiteral("Ana Cruz"), 10000)) {
            state.SkipWithError("back did not lead to the list");
            return;
        }
    }
}
BENCHMARK(BM_ConversationRowToThreadDrawn200)
    ->UseManualTime()
    ->Iterations(bench::iterations(10))
    ->Unit(benchmark::kMillisecond);

// The latency peer (a Socket.IO server with a Node client of its own) as the chat server.
struct LatencyPeer {
    QProcess process;
    QByteArray out;
    QString url;
    bool ready = false;
    std::vector<double> node;

    bool start()
    {
        process.setProgram(QStringLiteral("node"));
        process.setArguments({QStringLiteral(MARKET_BENCH_DIR "/../socketio/latency_peer.js"),
                              QStringLiteral("--conversation"), QStringLiteral("1")});
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        QObject::connect(&process, &QProcess::readyReadStandardOutput, [this] {
            out += process.readAllStandardOutput();
            qsizetype end;
            while ((end = out.indexOf('\n')) >= 0) {
                const QByteArray line = out.left(end);
                out.remove(0, end + 1);
                if (line.startsWith("listening on "))
                    url = QString::fromUtf8(line.mid(13));
                else if (line == "ready")
                    ready = true;
                else if (line.startsWith("node "))
                    node.push_back(line.mid(5).toDouble());
            }
        });
        process.start();
        return test_support::waitUntil([&] { return !url.isEmpty(); }, 15000);
    }
    ~LatencyPeer()
    {
        process.closeWriteChannel();
        process.waitForFinished(3000);
    }
};

// The provider's message posted to the REST server, then the chat server's emit: from that emit to the
// first frame of the buyer's open thread showing the message (the event makes the thread load the
// conversation, whose answer has it), against a Node socket.io-client's receipt of the same event.
void BM_LiveMessageToScreen(benchmark::State &state)
{
    test_support::DemoServer server;
    LatencyPeer peer;
    if (!server.isRunning() || !peer.start()) {
        state.SkipWithError("the demo server or the latency peer did not start");
        return;
    }
    App app(server);
    app_config::Addresses addresses = app_config::forServerRoot(server.root());
    addresses.chatServerUrl = peer.url;
    app_config::setAddresses(addresses);
    const QString providerToken = server.signIn(QStringLiteral("provider@demo.ph"));
    if (!app.signedInHome(server) || !app.member->press(QAccessible::ListItem, QStringLiteral("Ana Cruz")) ||
        !app.member->find(QAccessible::EditableText, QStringLiteral("Type a message!"), 10000)) {
        state.SkipWithError("the buyer's thread did not open");
        return;
    }
    SendMessageState *thread = threadStateIn(app.window->contentItem());
    if (!thread || !test_support::waitUntil([&] { return peer.ready && thread->connection()->isConnected(); }, 15000)) {
        state.SkipWithError("the thread is not connected to the peer");
        return;
    }
    double stamp = 0;  // the emit's, carried in its payload
    thread->connection()->on(QStringLiteral("chat-message"), [&](const QJsonArray &args) {
        stamp = args.at(0).toObject().value(QLatin1String("t")).toDouble();
    });
    int posted = 0;
    std::vector<double> ours;
    auto once = [&] {
        server.postAs(providerToken, QStringLiteral("/conversations/message/send"),
                      {{QStringLiteral("cid"), QStringLiteral("1")},
                       {QStringLiteral("message"), QStringLiteral("<p>live %1</p>").arg(++posted)}});
        stamp = 0;
        const size_t before = peer.node.size();
        peer.process.write("emit\n");
        const QString text = QStringLiteral("Message: live %1,").arg(posted);
        const double drawn = frameShowing(
            app.window, [&] { return showsNameStarting(*app.member, QAccessible::StaticText, text); }, 5000);
        if (drawn == 0 || stamp == 0 || !test_support::waitUntil([&] { return peer.node.size() > before; }, 5000))
            return false;
        ours.push_back(drawn - stamp);
        return true;
    };
    for (int i = 0; i < 10; ++i)  // both receivers warm
        once();
    ours.clear();
    peer.node.clear();
    for (auto _ : state) {
        if (!once()) {
            state.SkipWithError("a message was not drawn");
            return;
        }
        state.SetIterationTime(ours.back() / 1e9);
    }
    const double oursMedian = bench::percentile(ours, 0.5), nodeMedian = bench::percentile(peer.node, 0.5);
    state.counters["ours_p50_ms"] = oursMedian / 1e6;
    state.counters["node_p50_ms"] = nodeMedian / 1e6;
    state.counters["ours_p90_ms"] = bench::percentile(ours, 0.9) / 1e6;
    state.counters["node_p90_ms"] = bench::percentile(peer.node, 0.9) / 1e6;
    state.counters["ratio_p50"] = nodeMedian > 0 ? oursMedian / nodeMedian : 0;
}
BENCHMARK(BM_LiveMessageToScreen)->UseManualTime()->Iterations(bench::iterations(30))->Unit(benchmark::kMillisecond);

}  // namespace

MARKET_QUICK_BENCHMARK_MAIN()
