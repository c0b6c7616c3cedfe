// A thread open through a chat server outage: another member sends meanwhile, and their live event
// reaches nobody. We time from the chat server's return (the end of its pause) and from the thread's
// reconnection to the first presented frame that holds the missed message, over several outages.
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

#include "../common/frames.h"
#include "../common/percentile.h"
#include "../common/quick_bench_main.h"
#include "../common/sample_session.h"
#include "../common/short_run.h"
#include "demo_server.h"
#include "messaging/send_message_state.h"
#include "platform/diagnostics.h"
#include "platform/socketio/socket_io_client.h"
#include "shell/root.h"
#include "ui/navigator.h"
#include "wait.h"

namespace {

// Searches the item tree depth first, starting with the item itself, and returns the first one
// that has a threadState property. The page is found by what it offers, so its place under the
// navigator doesn't matter. Gives null if no item has it; the starting item must not be null.
QQuickItem *threadPage(QQuickItem *at)
{
    if (at->property("threadState").isValid())
        return at;
    for (QQuickItem *child : at->childItems())
        if (QQuickItem *found = threadPage(child))
            return found;
    return nullptr;
}

// Looks for a row whose text equals the given one exactly. The message is posted inside a
// paragraph tag but looked for without it, so this relies on the model giving plain text.
bool holds(const messaging::ThreadModel &model, const QString &text)
{
    // The role's number is looked up from its name, as a QML delegate would refer to it.
    const int role = model.roleNames().key("text");
    for (int row = 0; row < model.count(); ++row)
        if (model.data(model.index(row), role).toString() == text)
            return true;
    return false;
}

void BM_MissedMessageOnScreenAfterOutage(benchmark::State &state)
{
    const int pauseMs = int(state.range(0));
    test_support::DemoServer server;
    QTemporaryDir store;
    setDiagnosticsSink([](const QString &) {});
    startSignedIn(server, store, {"buyer@demo.ph", "1", "Buyer"});
    // A second session, used only for its token: posts made with it come from the other member
    // while the app stays signed in as the buyer.
    const QString provider = server.signIn(QStringLiteral("provider@demo.ph"));
    QQmlApplicationEngine engine;
    QQuickWindow *window = shell::loadRoot(engine);
    // The signed-in member's home first, as the app starts; the thread opens above it.
    test_support::waitUntil([] { return ui::Navigator::instance()->top() == QLatin1String("BottomNavBar"); });
    bench::waitForFrame(window);
    ui::Navigator::instance()->push(QStringLiteral("SendMessage"), {{QStringLiteral("conversationId"), "1"},
                                                                    {QStringLiteral("name"), "Ana Cruz"},
                                                                    {QStringLiteral("picture"), ""},
                                                                    {QStringLiteral("subtitle"), ""}});
    messaging::SendMessageState *thread = nullptr;
    // The page, its model and its live connection come one after another, so each turn looks again
    // from the window's root until all three are there.
    test_support::waitUntil([&] {
        if (QQuickItem *page = window ? threadPage(window->contentItem()) : nullptr)
            thread = qvariant_cast<messaging::SendMessageState *>(page->property("threadState"));
        return thread && thread->hasModel() && thread->connection() && thread->connection()->isConnected();
    });
    if (!thread || !thread->hasModel()) {
        state.SkipWithError("the thread did not open");
        return;
    }
    std::vector<double> fromReturn, fromReconnection;
    int outage = 0;
    for (auto _ : state) {
        // The number makes each outage's text new, "Missed message 1", then "Missed message 2".
        // The thread stays open throughout, and a repeated text would be found in an earlier
        // outage's row at once.
        const QString text = QStringLiteral("Missed message %1").arg(++outage);
        double reconnectedAt = 0, shownAt = 0;
        bool inModel = false;
        const auto reconnected =
            QObject::connect(thread->connection(), &SocketIoClient::connected, [&] { reconnectedAt = bench::nowNs(); });
        // Runs on each model change but acts only on the first that brings the text. It asks for a
        // redraw because a row outside the visible part might not cause a frame, and the wait
        // below needs one.
        const auto changed = [&] {
            if (!inModel && holds(*thread->messages(), text)) {
                inModel = true;
                window->update();
            }
        };
        // The catch-up may add rows, replace the whole model or change rows in place, so all three
        // signals are followed.
        const QList<QMetaObject::Connection> modelLinks{
            QObject::connect(thread->messages(), &QAbstractItemModel::rowsInserted, changed),
            QObject::connect(thread->messages(), &QAbstractItemModel::modelReset, changed),
            QObject::connect(thread->messages(), &QAbstractItemModel::dataChanged, changed)};
        // A frame counts only once the model holds the message, and only the first such frame is
        // kept.
        const auto presented = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
            if (inModel && shownAt == 0)
                shownAt = bench::nowNs();
        });
        server.interruptChat(pauseMs);
        // The return is worked out, not observed: a pause of 1500 ms adds 1,500,000,000 ns to the
        // present time.
        const double returnAt = bench::nowNs() + pauseMs * 1e6;
        // The post must wait until the thread has noticed the loss. Sent sooner, its event could
        // still arrive over the old connection, and nothing would have been missed.
        test_support::waitUntil([&] { return thread->connectionAway(); });
        server.postAs(provider, QStringLiteral("/conversations/message/send"),
                      {{QStringLiteral("cid"), QStringLiteral("1")},
                       {QStringLiteral("message"), QStringLiteral("<p>%1</p>").arg(text)}});
        const bool shown = test_support::waitUntil([&] { return shownAt > 0; }, 30000);
        // These handlers refer to locals of this iteration, while the thread and window live on.
        // They are cut before the check below, so that leaving the loop early is covered too.
        QObject::disconnect(reconnected);
        QObject::disconnect(presented);
        for (const auto &link : modelLinks)
            QObject::disconnect(link);
        // Without a reconnection stamp the second figure would be counted from zero on the clock,
        // so such an outage is refused as well.
        if (!shown || reconnectedAt == 0) {
            state.SkipWithError("the missed message never showed");
            break;
        }
        // If the message shows 400,000,000 ns after the return, 400 ms is kept for the percentiles
        // and 0.4 s goes to the benchmark's own time.
        fromReturn.push_back((shownAt - returnAt) / 1e6);
        fromReconnection.push_back((shownAt - reconnectedAt) / 1e6);
        state.SetIterationTime((shownAt - returnAt) / 1e9);
        // The next outage starts from a settled connection.
        test_support::waitUntil([&] { return false; }, 300);
    }
    state.counters["return_to_screen_p50_ms"] = bench::percentile(fromReturn, 0.5);
    // The fraction 1.0 picks the slowest outage, which a median would hide.
    state.counters["return_to_screen_max_ms"] = bench::percentile(fromReturn, 1.0);
    state.counters["reconnection_to_screen_p50_ms"] = bench::percentile(fromReconnection, 0.5);
    state.counters["reconnection_to_screen_max_ms"] = bench::percentile(fromReconnection, 1.0);
    setDiagnosticsSink({});
}
// The argument is the pause in milliseconds, and each iteration is one outage on the same open
// thread.
BENCHMARK(BM_MissedMessageOnScreenAfterOutage)
    ->Arg(1500)
    ->UseManualTime()
    ->Iterations(bench::iterations(7))
    ->Unit(benchmark::kMillisecond);

}  // namespace

MARKET_QUICK_BENCHMARK_MAIN()
