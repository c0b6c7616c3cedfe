// The chat tab given a conversation list of 60,000 rows, about 12.5 MB (under the 16 MiB answer cap),
// from the demo server: the tab shows the sample member's few conversations, then reloads (as after a
// thread closes) and gets the large list, then reloads again with one conversation moved to the top (as
// after a live event). For each load, from the reload until the rows show in a presented frame: the
// longest the interface thread went without turning its event loop (a 1 ms timer on it), in ms, in
// frames of 60 Hz and over the longest stall of the tab at rest drawing frame after frame (measured just
// before, so a loaded machine weighs on both); the load's own time; and the peak resident memory over
// the resident size before, in MiB and per MiB of the answer. Each iteration is a new tab and list controller; the
// figures are the worst of the iterations.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <string>
#include <unistd.h>

#include "../common/frames.h"
#include "../common/proc_memory.h"
#include "../common/quick_bench_main.h"
#include "../common/sample_session.h"
#include "../common/short_run.h"
#include "demo_server.h"
#include "messaging/chat_screen_state.h"
#include "platform/controller_registry.h"
#include "platform/diagnostics.h"
#include "platform/server_access.h"
#include "shell/root.h"
#include "wait.h"

using namespace messaging;

namespace {
constexpr int kRows = 60000;
constexpr double kFrameMs = 1000.0 / 60.0;

// Rows of the size the hostile list had (about 210 bytes each); each with a message of its own, so no
// plain text is worked out once for all. The conversation `newest` leads.
std::string largeList(int newest)
{
    std::string body = R"({"status":200,"msg":"Conversations","conversations":[)";
    body.reserve(size_t(kRows) * 220);
    for (int k = 0; k < kRows; ++k) {
        const int i = k == 0 ? newest : (k <= newest ? k - 1 : k);
        if (k)
            body += ',';
        const std::string n = std::to_string(i);
        body += R"({"id":)" + std::to_string(i + 1) + R"(,"created_by":1,"title":"Member )" + n +
                R"(","sub_title":"Aircon Cleaning","last_message":"<p>Message )" + n +
                R"(</p>","formatted_last_message_date":"2 days ago","updated_at":"2024-05-01T09:00:00.000000Z",)"
                R"("seen":1})";
    }
    return body + "]}";
}

// The longest gap between the turns of the interface thread's event loop while it runs.
class StallWatch {
public:
    StallWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longestMs = std::max(m_longestMs, double(m_sinceLast.nsecsElapsed()) / 1e6);
            m_sinceLast.restart();
        });
        m_sinceLast.start();
        m_timer.start();
    }
    double longestMs() const { return std::max(m_longestMs, double(m_sinceLast.nsecsElapsed()) / 1e6); }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceLast;
    double m_longestMs = 0;
};

void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

struct LoadFigures {
    double stallMs = 0;
    double restStallMs = 0;
    double loadMs = 0;
    double peakMiB = 0;
};

// The longest stall of the tab at rest over `ms`, drawing a frame each time it can: what one frame costs
// the interface thread on this machine, the measure a load's stalls are taken against.
double restStallMs(QQuickWindow *window, int ms)
{
    const QMetaObject::Connection again = QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [window] { window->update(); }, Qt::QueuedConnection);
    window->update();
    StallWatch stalls;
    test_support::waitUntil([] { return false; }, ms);
    QObject::disconnect(again);
    return stalls.longestMs();
}

// One reload of the tab answered with `body`, until its rows show.
bool measureLoad(test_support::DemoServer &server, ChatScreenState *chat, QQuickWindow *window, const std::string &body,
                 LoadFigures &worst)
{
    const QString path = QStringLiteral("/api/v1/conversations/index");
    if (!server.answerNext(QStringLiteral("GET"), path, 200, QByteArray::fromStdString(body)))
        return false;
    test_support::waitUntil([] { return server_access::callsInFlight() == 0; });
    worst.restStallMs = std::max(worst.restStallMs, restStallMs(window, 500));
    const double rssBefore = procMiB(getpid(), "status", "VmRSS:");
    resetPeakMemory();
    QElapsedTimer load;
    load.start();
    StallWatch stalls;
    chat->reload();
    // The rows of this answer are in the model (a moved conversation leads) and on screen.
    const QString first = QString::fromStdString(body.substr(body.find("\"title\":\"") + 9, 12)).section('"', 0, 0);
    const bool shown = test_support::waitUntil(
        [&] {
            return !chat->loading() && chat->rows()->rowCount() == kRows &&
                   chat->rows()->data(chat->rows()->index(0), ConversationListModel::TitleRole).toString() == first;
        },
        60000);
    if (!shown || !bench::waitForFrame(window))
        return false;
    const double loadMs = double(load.nsecsElapsed()) / 1e6;
    test_support::waitUntil([] { return false; }, 200);  // what the load leaves to do afterwards
    worst.stallMs = std::max(worst.stallMs, stalls.longestMs());
    worst.loadMs = std::max(worst.loadMs, loadMs);
    worst.peakMiB = std::max(worst.peakMiB, procMiB(getpid(), "status", "VmHWM:") - rssBefore);
    return true;
}

void report(benchmark::State &state, const char *name, const LoadFigures &f, double answerMiB)
{
    const std::string n(name);
    state.counters[n + "_longest_stall_ms"] = f.stallMs;
    state.counters[n + "_longest_stall_frames"] = f.stallMs / kFrameMs;
    state.counters[n + "_longest_stall_over_rest"] = f.stallMs / f.restStallMs;
    state.counters[n + "_load_ms"] = f.loadMs;
    state.counters[n + "_peak_MiB"] = f.peakMiB;
    state.counters[n + "_peak_per_answer_MiB"] = f.peakMiB / answerMiB;
}

void BM_ChatTab60000Conversations(benchmark::State &state)
{
    // The lines go where standard output would take them, at the same cost, without flooding the figures.
    QFile sink(QStringLiteral("/dev/null"));
    sink.open(QIODevice::WriteOnly);
    setDiagnosticsSink([&sink](const QString &line) { sink.write(line.toUtf8() + '\n'); });
    test_support::DemoServer server;
    QTemporaryDir store;
    startSignedIn(server, store, {"buyer@demo.ph", "1", "Buyer", "Maria Santos"});
    const std::string large = largeList(0);
    const std::string moved = largeList(kRows / 2);
    LoadFigures grown, reloaded;
    for (auto _ : state) {
        ControllerRegistry::clear();
        QQmlApplicationEngine engine;
        shell::prepareEngine(engine);
        engine.loadData(R"(
            import QtQuick
            import QtQuick.Controls
            import Market.Messaging
            ApplicationWindow {
                width: 390; height: 800; visible: true
                ChatScreen { objectName: "chat"; anchors.fill: parent }
            })");
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        QQuickItem *page = window ? window->findChild<QQuickItem *>(QStringLiteral("chat")) : nullptr;
        auto *chat = page ? page->property("chatState").value<ChatScreenState *>() : nullptr;
        if (!chat || !test_support::waitUntil([&] { return chat->started() && !chat->loading(); }) ||
            chat->rows()->rowCount() == 0 || !bench::waitForFrame(window)) {
            state.SkipWithError("the chat tab did not show the sample list");
            break;
        }
        if (!measureLoad(server, chat, window, large, grown) || !measureLoad(server, chat, window, moved, reloaded)) {
            state.SkipWithError("the large list did not show");
            break;
        }
        delete window;
    }
    const double answerMiB = double(large.size()) / (1024.0 * 1024.0);
    state.counters["answer_MiB"] = answerMiB;
    report(state, "grown", grown, answerMiB);
    report(state, "reloaded", reloaded, answerMiB);
    setDiagnosticsSink({});
}
BENCHMARK(BM_ChatTab60000Conversations)->Iterations(bench::iterations(3))->Unit(benchmark::kMillisecond);

}  // namespace

MARKET_QUICK_BENCHMARK_MAIN()
