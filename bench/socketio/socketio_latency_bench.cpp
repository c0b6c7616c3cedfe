// Latency from a server's "chat-message" emit to our listener call, against a Node socket.io-client
// receiving the same event in the same run. Both sides stamp with the same monotonic clock.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <signal.h>
#include <sys/prctl.h>

#include "../common/short_run.h"
#include "platform/socketio/socket_io_client.h"

namespace {

// Read in nanoseconds as a double, which counts whole nanoseconds exactly up to 2^53, about 104
// days on the clock.
double nowNs()
{
    return double(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

// Takes its own copy, so sorting leaves the caller's samples in arrival order. The index is
// rounded down with no interpolation: 1000 samples at 0.9 give 899.1, so element 899. The empty
// check also keeps size() - 1 from wrapping.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[size_t(p * double(v.size() - 1))];
}

void BM_ChatMessageLatency(benchmark::State &state)
{
    QProcess peer;
    peer.setProgram(QStringLiteral("node"));
    peer.setArguments({QStringLiteral(MARKET_SOURCE_DIR "/bench/socketio/latency_peer.js")});
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child before node starts, so the kernel kills the peer if the benchmark dies
    // without cleaning up.
    peer.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    peer.start();
    QByteArray out;
    // Blocking read for the time before the event loop runs. The limit applies to each wait, not
    // to the whole line, and bytes after the newline stay in out, which the handler below goes on
    // using.
    auto readLine = [&](int ms) -> QByteArray {
        while (out.indexOf('\n') < 0) {
            if (!peer.waitForReadyRead(ms))
                return {};
            out += peer.readAllStandardOutput();
        }
        const qsizetype end = out.indexOf('\n');
        const QByteArray line = out.left(end);
        out.remove(0, end + 1);
        return line;
    };
    const QByteArray listening = readLine(15000);
    if (!listening.startsWith("listening on ")) {
        state.SkipWithError("latency peer did not start");
        return;
    }
    // 13 is the length of "listening on ", so the rest of the line is the server's address.
    SocketIoClient client{QUrl(QString::fromUtf8(listening.mid(13)))};
    std::vector<double> ours, node;
    bool gotOurs = false;
    client.on(QStringLiteral("chat-message"), [&](const QJsonArray &args) {
        ours.push_back(nowNs() - args.at(0).toObject().value(QLatin1String("t")).toDouble());
        gotOurs = true;
    });
    int nodeLines = 0;
    bool ready = false;
    QEventLoop loop;
    QObject::connect(&peer, &QProcess::readyReadStandardOutput, [&] {
        out += peer.readAllStandardOutput();
        qsizetype end;
        // One read may bring several lines or part of one; an unfinished tail waits in out for the
        // next read.
        while ((end = out.indexOf('\n')) >= 0) {
            const QByteArray line = out.left(end);
            out.remove(0, end + 1);
            if (line == "ready")
                ready = true;
            else if (line.startsWith("node ")) {
                node.push_back(line.mid(5).toDouble());
                ++nodeLines;
            }
        }
        loop.quit();
    });
    client.on(QStringLiteral("chat-message"), [&](const QJsonArray &) { loop.quit(); });
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    auto runUntil = [&](const std::function<bool()> &done, int ms) {
        guard.start(ms);
        while (!done() && guard.isActive())
            loop.exec();
        return done();
    };
    if (!runUntil([&] { return ready && client.isConnected(); }, 10000)) {
        state.SkipWithError("clients did not connect");
        return;
    }

    auto once = [&] {
        gotOurs = false;
        const int before = nodeLines;
        peer.write("emit\n");
        return runUntil([&] { return gotOurs && nodeLines > before; }, 5000);
    };
    for (int i = 0; i < 50; ++i)  // warm-up: both sides' code paths and JITs settle
        once();
    // Drops the warm-up samples from the percentiles; nodeLines runs on, since once() only
    // compares it with its earlier value.
    ours.clear();
    node.clear();
    for (auto _ : state) {
        if (!once()) {
            state.SkipWithError("an event was lost");
            break;
        }
        // Only our latency counts as the iteration's time, in seconds: 250,000 ns is reported as
        // 0.00025.
        state.SetIterationTime(ours.back() / 1e9);
    }
    const double oursMedian = percentile(ours, 0.5), nodeMedian = percentile(node, 0.5);
    state.counters["ours_p50_us"] = oursMedian / 1e3;
    state.counters["ours_p90_us"] = percentile(ours, 0.9) / 1e3;
    state.counters["node_p50_us"] = nodeMedian / 1e3;
    state.counters["node_p90_us"] = percentile(node, 0.9) / 1e3;
    // Above 1 means our client is slower: 150 us against 100 us gives 1.5.
    state.counters["ratio_p50"] = nodeMedian > 0 ? oursMedian / nodeMedian : 0;
    // End of input tells the peer that no more emits will come.
    peer.closeWriteChannel();
    peer.waitForFinished(3000);
}
BENCHMARK(BM_ChatMessageLatency)->UseManualTime()->Iterations(bench::iterations(1000))->Unit(benchmark::kMicrosecond);

}  // namespace

// The application object must exist before the benchmark body uses its event loop and timers.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
