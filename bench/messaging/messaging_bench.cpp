// Figures of the chat screens: a 5,000-message thread decoded and shown, filtering 1,000 conversations
// per keystroke, a walk through 1,000 conversations' pictures and back, a live event applied to 1,000
// conversations, the latency from a server's "chat-message" emit to the message in the thread's model
// against a Node socket.io-client receiving the same event in the same run, and a flood of relayed
// events on an open thread.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "../common/frames.h"
#include "../common/percentile.h"
#include "../common/picture_server.h"
#include "../common/picture_walk.h"
#include "../common/quick_bench_main.h"
#include "../common/short_run.h"
#include "demo_server.h"
#include "messaging/conversation_list_model.h"
#include "messaging/record_adapters.h"
#include "messaging/send_message_state.h"
#include "messaging/thread_model.h"
#include "model/member_model.h"
#include "platform/app_config.h"
#include "platform/diagnostics.h"
#include "platform/my_prefs.h"
#include "shell/root.h"
#include "ui/picture_memory.h"
#include "wait.h"

using namespace messaging;

namespace {
double rssMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::string threadBody(int messages)
{
    std::string body = R"({"status":200,"msg":"Conversation","members_id":[1,3],"messages":[)";
    for (int i = 0; i < messages; ++i) {
        if (i)
            body += ',';
        const bool mine = i % 2 == 0;
        body += R"({"id":)" + std::to_string(1000 + i) + R"(,"conversation_id":"1","message":"<p>Message )" +
                std::to_string(i) + R"( about the aircon cleaning on <b>Saturday</b></p>","created_by":)" +
                (mine ? "1" : "3") +
                R"(,"created_at":"2024-05-01T09:00:00.000000Z","updated_at":"2024-05-01T09:00:00.000000Z",)"
                R"("is_deleted":0,"deleted_users":null,"formatted_date":"May 1, 2024 9:00 AM"})";
    }
    return body + "]}";
}

void BM_DecodeThread5000(benchmark::State &state)
{
    const std::string body = threadBody(5000);
    ThreadModel model;
    model.setContext(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("Buyer"));
    for (auto _ : state) {
        auto decoded = message_detail_model::messageDetailModelFromJson(body);
        model.setMessages(threadMessages(*decoded));
        benchmark::DoNotOptimize(model.count());
    }
}
BENCHMARK(BM_DecodeThread5000)->Unit(benchmark::kMillisecond);

// A thread's bubbles for `model` in a phone-sized window of its own made by `engine`, scrolled to the
// newest; null if it did not load.
QQuickWindow *threadListIn(QQmlApplicationEngine &engine, ThreadModel *model)
{
    shell::prepareEngine(engine);
    engine.rootContext()->setContextProperty(QStringLiteral("threadModel"), model);
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls
        import Market.Messaging
        ApplicationWindow {
            width: 400; height: 800; visible: true
            ListView {
                id: list
                anchors.fill: parent
                model: threadModel
                delegate: ThreadBubble { width: list.width }
                Component.onCompleted: positionViewAtEnd()
            }
        })");
    return qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
}

// From the answer body to the first frame of the thread's list, in a window like the app's.
void BM_ThreadFirstFrame5000(benchmark::State &state)
{
    const std::string body = threadBody(5000);
    double maxGrowth = 0;
    for (auto _ : state) {
        const double rssBefore = rssMiB();
        const double start = bench::nowNs();
        auto decoded = message_detail_model::messageDetailModelFromJson(body);
        auto *model = new ThreadModel;
        model->setContext(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("Buyer"));
        model->setMessages(threadMessages(*decoded));
        QQmlApplicationEngine engine;
        QQuickWindow *window = threadListIn(engine, model);
        if (!window) {
            state.SkipWithError("thread view did not load");
            return;
        }
        bench::waitForFrame(window);
        state.SetIterationTime((bench::nowNs() - start) / 1e9);
        // The first run also pays for loading the views; later runs reuse freed memory.
        maxGrowth = std::max(maxGrowth, rssMiB() - rssBefore);
        state.counters["rss_growth_max_MiB"] = maxGrowth;
        delete window;
        delete model;
    }
}
BENCHMARK(BM_ThreadFirstFrame5000)->UseManualTime()->Iterations(bench::iterations(5))->Unit(benchmark::kMillisecond);

void BM_FilterPerKeystroke1000(benchmark::State &state)
{
    std::vector<ConversationRow> rows;
    const char *names[] = {"Ana Cruz", "Jose Reyes", "Maria Santos", "Ramon Garcia", "Liza Mendoza", "Hannah Lim"};
    for (int i = 0; i < 1000; ++i) {
        ConversationRow row;
        row.id = QString::number(i);
        row.title = QString::fromUtf8(names[i % 6]) + QStringLiteral(" ") + QString::number(i);
        row.subTitle = QStringLiteral("Aircon Cleaning");
        row.lastMessage = QStringLiteral("See you on Saturday, 9 AM.");
        rows.push_back(row);
    }
    ConversationListModel model(true);
    model.setRows(rows);
    const QStringList typed{"h", "ha", "han", "hann", "hanna", "hannah", "hanna", "hann", "han", "ha", "h", ""};
    int i = 0;
    for (auto _ : state) {
        model.setKeyword(typed[i++ % typed.size()]);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_FilterPerKeystroke1000)->Unit(benchmark::kMicrosecond);

std::string conversationsBody(int count, int newest, const QStringList &pictures = {})
{
    std::string body = R"({"status":200,"msg":"Conversations","conversations":[)";
    for (int k = 0; k < count; ++k) {
        // The conversation `newest` has the newest message and leads; the others keep their order.
        const int i = k == 0 ? newest : (k <= newest ? k - 1 : k);
        if (k)
            body += ',';
        const std::string last = i == newest ? "<p>New message " + std::to_string(newest) + "</p>"
                                             : "<p>See you on <b>Saturday</b>, 9 AM.</p>";
        body += R"({"id":)" + std::to_string(i + 1) + R"(,"created_by":1,"agent_id":3,"title":"Member )" +
                std::to_string(i) + R"(","sub_title":"Aircon Cleaning","last_message":")" + last +
                R"(","formatted_last_message_date":"2 days ago","updated_at":"2024-05-01T09:00:00.000000Z",)"
                R"("seen":1,"conversation_image_full_url":")" +
                pictures.value(i).toStdString() + R"("})";
    }
    return body + "]}";
}

// The chat tab's list of `rows` in a phone-sized window of its own made by `engine`; null if it did not
// load.
QQuickItem *chatListIn(QQmlApplicationEngine &engine, ConversationListModel &rows, QQuickWindow **window)
{
    shell::prepareEngine(engine);
    engine.rootContext()->setContextProperty(QStringLiteral("rowsModel"), &rows);
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls
        import Market.Messaging
        ApplicationWindow {
            width: 390; height: 800; visible: true
            ListView {
                id: list
                objectName: "list"
                anchors.fill: parent
                model: rowsModel
                delegate: ConversationRow { width: list.width }
            }
        })");
    *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    return *window ? (*window)->findChild<QQuickItem *>(QStringLiteral("list")) : nullptr;
}

// A live event in a list of 1,000 conversations: the reloaded answer (one conversation moved to the top
// with a new last message) applied to the strip and the rows under a ListView, from the decoded answer
// to the view laid out again. Counts model resets, which would throw the member back to the top.
void BM_LiveEventIn1000Conversations(benchmark::State &state)
{
    constexpr int count = 1000;
    std::vector<member_model::MemberModel> answers;
    for (int n = 0; n < 20; ++n)
        answers.push_back(*member_model::memberModelFromJson(conversationsBody(count, 100 + n * 37)));
    ConversationListModel rows(true), recent(false);
    rows.setRows(conversationRows(*member_model::memberModelFromJson(conversationsBody(count, 0))));
    recent.setRows(conversationRows(*member_model::memberModelFromJson(conversationsBody(count, 0))));
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    QQuickItem *list = chatListIn(engine, rows, &window);
    if (!list) {
        state.SkipWithError("list view did not load");
        return;
    }
    list->setProperty("contentY", 2000);
    list->ensurePolished();
    int resets = 0;
    QObject::connect(&rows, &QAbstractItemModel::modelReset, [&] { ++resets; });
    // Arg 0: from the decoded answer (its rows worked out: plain texts, times); arg 1: from the rows.
    const bool fromAnswer = state.range(0) == 0;
    std::vector<std::vector<ConversationRow>> prepared;
    for (const auto &answer : answers)
        prepared.push_back(conversationRows(answer));
    size_t i = 0;
    for (auto _ : state) {
        const size_t n = i++ % answers.size();
        std::vector<ConversationRow> fresh = fromAnswer ? conversationRows(answers[n]) : prepared[n];
        recent.setRows(fresh);
        rows.setRows(std::move(fresh));
        list->ensurePolished();
    }
    state.counters["model_resets"] = resets;
    state.counters["contentY"] = list->property("contentY").toDouble();
}
BENCHMARK(BM_LiveEventIn1000Conversations)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The chat list of 1,000 conversations, each with its member's round picture (a camera-sized JPEG over
// loopback HTTP, a different address each): walked a screen at a time to its end and back, each
// screen's pictures waited for (bench/common/picture_walk.h).
void BM_ChatList1000PicturesScroll(benchmark::State &state)
{
    setDiagnosticsSink([](const QString &) {});
    bench::PictureServer pictures;
    const int conversations = bench::count(1000, 60);
    QStringList addresses;
    for (int i = 0; i < conversations; ++i)
        addresses << pictures.address(i);
    const auto answer = member_model::memberModelFromJson(conversationsBody(conversations, 0, addresses));
    for (auto _ : state) {
        picture_memory::forgetAll();  // each walk starts as the app's first list does
        ConversationListModel rows(true);
        rows.setRows(conversationRows(*answer));
        QQmlApplicationEngine engine;
        QQuickWindow *window = nullptr;
        QQuickItem *list = chatListIn(engine, rows, &window);
        if (!list || !bench::waitForFrame(window)) {
            state.SkipWithError("the list did not show");
            return;
        }
        const double start = bench::nowNs();
        const bench::PictureWalk walk = bench::walkPictures(window, list);
        state.SetIterationTime((bench::nowNs() - start) / 1e9);
        state.counters["rows"] = rows.rowCount();
        bench::countWalk(state, walk);
        delete window;
    }
    setDiagnosticsSink({});
}
BENCHMARK(BM_ChatList1000PicturesScroll)
    ->UseManualTime()
    ->Iterations(bench::iterations(3))
    ->Unit(benchmark::kMillisecond);

// The latency peer (bench/socketio/latency_peer.js): a chat server of its own with a Node receiver,
// beside the demo server's REST, and a thread of conversation 1 open on it as the buyer.
struct ThreadOnLatencyPeer {
    test_support::DemoServer rest;
    QTemporaryDir dir;
    QProcess peer;
    QByteArray out;
    std::vector<double> node;
    bool ready = false, flooded = false;
    QString url, providerToken;
    std::unique_ptr<SendMessageState> thread;

    bool start()
    {
        MyPrefs::useSecretStore(false);
        MyPrefs::useStorageDirectory(dir.path());
        setDiagnosticsSink([](const QString &) {});
        peer.setProgram(QStringLiteral("node"));
        peer.setArguments({QStringLiteral(MARKET_BENCH_DIR "/../socketio/latency_peer.js"),
                           QStringLiteral("--conversation"), QStringLiteral("1")});
        peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        peer.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        peer.start();
        QObject::connect(&peer, &QProcess::readyReadStandardOutput, [this] {
            out += peer.readAllStandardOutput();
            qsizetype end;
            while ((end = out.indexOf('\n')) >= 0) {
                const QByteArray line = out.left(end);
                out.remove(0, end + 1);
                if (line.startsWith("listening on "))
                    url = QString::fromUtf8(line.mid(13));
                else if (line == "ready")
                    ready = true;
                else if (line == "flooded")
                    flooded = true;
                else if (line.startsWith("node "))
                    node.push_back(line.mid(5).toDouble());
            }
        });
        if (!test_support::waitUntil([&] { return !url.isEmpty(); }, 15000) || !rest.isRunning())
            return false;
        app_config::Addresses addresses = app_config::forServerRoot(rest.root());
        addresses.chatServerUrl = url;
        app_config::setAddresses(addresses);
        providerToken = rest.signIn(QStringLiteral("provider@demo.ph"));
        MyPrefs::setToken(rest.signIn(QStringLiteral("buyer@demo.ph")));
        MyPrefs::setId(QStringLiteral("1"));
        MyPrefs::setUserType(QStringLiteral("Buyer"));
        thread = std::make_unique<SendMessageState>();
        thread->setConversationId(QStringLiteral("1"));
        thread->start();
        return test_support::waitUntil(
            [&] { return ready && thread->hasModel() && thread->connection()->isConnected(); }, 15000);
    }
    ~ThreadOnLatencyPeer()
    {
        thread.reset();
        peer.closeWriteChannel();
        peer.waitForFinished(3000);
        setDiagnosticsSink({});
    }
};

// A live message on the screen: the provider's post reaches the REST server, then the chat server
// emits its event; we time from that emit until the thread's model holds the message (the event makes
// the thread fetch the conversation, whose answer has it), and a Node socket.io-client's receipt of
// the same event, which shows nothing.
void BM_ChatMessageToThreadModel(benchmark::State &state)
{
    ThreadOnLatencyPeer s;
    if (!s.start()) {
        state.SkipWithError("peer, demo server or thread did not start");
        return;
    }
    SendMessageState &thread = *s.thread;
    std::vector<double> ours;
    bool changed = false;
    double lastStamp = 0;
    // The stamp rides in the payload; this listener runs after the thread's own.
    thread.connection()->on(QStringLiteral("chat-message"), [&](const QJsonArray &args) {
        lastStamp = args.at(0).toObject().value(QLatin1String("t")).toDouble();
    });
    double changedAt = 0;
    int posted = 0;
    const auto shown = [&] {
        if (changed || lastStamp == 0)
            return;
        const ThreadModel &m = *thread.messages();
        for (int i = 0; i < m.count(); ++i)
            if (m.data(m.index(i), m.roleNames().key("text")).toString() == QStringLiteral("live %1").arg(posted)) {
                changedAt = bench::nowNs();
                changed = true;
                return;
            }
    };
    QObject::connect(thread.messages(), &QAbstractItemModel::rowsInserted, shown);
    QObject::connect(thread.messages(), &QAbstractItemModel::modelReset, shown);
    // Wait in a real event loop (woken by either receiver), not by polling, so the harness adds no delay.
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&s.peer, &QProcess::readyReadStandardOutput, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QObject::connect(thread.messages(), &QAbstractItemModel::modelReset, &loop, &QEventLoop::quit);
    QObject::connect(thread.messages(), &QAbstractItemModel::rowsInserted, &loop, &QEventLoop::quit);
    auto once = [&] {
        s.rest.postAs(s.providerToken, QStringLiteral("/conversations/message/send"),
                      {{QStringLiteral("cid"), QStringLiteral("1")},
                       {QStringLiteral("message"), QStringLiteral("<p>live %1</p>").arg(++posted)}});
        changed = false;
        lastStamp = 0;
        const size_t before = s.node.size();
        s.peer.write("emit\n");
        auto done = [&] { return changed && s.node.size() > before; };
        guard.start(5000);
        while (!done() && guard.isActive())
            loop.exec();
        if (done())
            ours.push_back(changedAt - lastStamp);
        return done();
    };
    for (int i = 0; i < 20; ++i)
        once();
    ours.clear();
    s.node.clear();
    for (auto _ : state) {
        if (!once()) {
            state.SkipWithError("an event was lost");
            break;
        }
        state.SetIterationTime(ours.back() / 1e9);
    }
    const double oursMedian = bench::percentile(ours, 0.5), nodeMedian = bench::percentile(s.node, 0.5);
    state.counters["ours_p50_us"] = oursMedian / 1e3;
    state.counters["node_p50_us"] = nodeMedian / 1e3;
    state.counters["ours_p90_us"] = bench::percentile(ours, 0.9) / 1e3;
    state.counters["node_p90_us"] = bench::percentile(s.node, 0.9) / 1e3;
    state.counters["ratio_p50"] = nodeMedian > 0 ? oursMedian / nodeMedian : 0;
}
BENCHMARK(BM_ChatMessageToThreadModel)
    ->UseManualTime()
    ->Iterations(bench::iterations(100))
    ->Unit(benchmark::kMicrosecond);

// Ten seconds of relayed events at 100 a second, 100 KB each, with the thread on screen: the longest
// the interface thread went without running a 1 ms timer, the conversation reloads it cost, and the
// memory it took.
void BM_RelayFloodOnOpenThread(benchmark::State &state)
{
    ThreadOnLatencyPeer s;
    if (!s.start()) {
        state.SkipWithError("peer, demo server or thread did not start");
        return;
    }
    QQmlApplicationEngine engine;
    QQuickWindow *window = threadListIn(engine, s.thread->messages());
    if (!window) {
        state.SkipWithError("thread view did not load");
        return;
    }
    bench::waitForFrame(window);
    for (auto _ : state) {
        const auto gets = [&] {
            int n = 0;
            for (const auto &r : s.rest.receivedRequests())
                n += r.method == "GET" && r.path == QStringLiteral("/api/v1/conversations/1");
            return n;
        };
        const int getsBefore = gets();
        const double rssBefore = rssMiB();
        double peakRss = rssBefore, longestMs = 0, last = bench::nowNs();
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const double now = bench::nowNs();
            longestMs = std::max(longestMs, (now - last) / 1e6);
            last = now;
            peakRss = std::max(peakRss, rssMiB());
        });
        s.flooded = false;
        const double began = last;
        tick.start(1);
        s.peer.write(bench::shortRun() ? "flood 100 100000 10\n" : "flood 1000 100000 10\n");
        test_support::waitUntil([&] { return s.flooded; }, 60000);
        test_support::waitUntil([] { return false; }, 1000);  // what the last events started
        tick.stop();
        state.SetIterationTime((bench::nowNs() - began) / 1e9);
        state.counters["longest_stall_ms"] = longestMs;
        state.counters["reloads"] = gets() - getsBefore;
        state.counters["peak_rss_growth_MiB"] = peakRss - rssBefore;
    }
}
BENCHMARK(BM_RelayFloodOnOpenThread)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

MARKET_QUICK_BENCHMARK_MAIN()
