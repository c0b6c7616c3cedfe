// Invoice creation opened from an inquiry while the provider offers 200 services: from the last answer's
// arrival to the form's first frame, against the same page with the four seeded services (both in one
// run), and the decode of the 200-service answer into the choice's names.
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

#include "../common/frames.h"
#include "../common/quick_bench_main.h"
#include "../common/short_run.h"
#include "demo_server.h"
#include "invoices/add_invoices_state.h"
#include "model/my_services_model.h"
#include "platform/diagnostics.h"
#include "screen_fixture.h"
#include "shell/root.h"
#include "wait.h"

namespace {

// Writes the answer by hand, numbering services from 0: ids start at 1000 and prices at 500.00.
// With a count of 200 the last one is id 1199, "Service number 199 with a longer name", at 699.00,
// so no two names are alike.
std::string servicesBody(int count)
{
    std::string body = R"({"status":200,"msg":"Services","description":"Services","services":[)";
    for (int i = 0; i < count; ++i) {
        // The comma goes before each entry but the first, so a count of 0 or 1 still gives valid
        // JSON.
        if (i)
            body += ',';
        body += R"({"id":)" + std::to_string(1000 + i) + R"(,"name":"Service number )" + std::to_string(i) +
                R"( with a longer name","price":")" + std::to_string(500 + i) +
                R"(.00","first_image":"http://127.0.0.1/storage/services/s.png"})";
    }
    return body + "]}";
}

void BM_Services200_DecodeToNames(benchmark::State &state)
{
    // Built once, outside the timed loop, so that putting the text together doesn't weigh on the
    // decode.
    const std::string body = servicesBody(200);
    for (auto _ : state) {
        auto decoded = my_services_model::mySerivicesModelFromJson(body);
        if (!decoded.ok())
            state.SkipWithError("the answer did not decode");
        QStringList names;
        // A service without a name adds an empty string, which keeps one entry per service.
        for (const auto &service : *decoded.value->services)
            names << QString::fromStdString(service.name.value_or(std::string()));
        // Nothing reads the names afterwards; without this the compiler could drop part of the
        // work being timed.
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(BM_Services200_DecodeToNames)->Unit(benchmark::kMicrosecond);

// Argument: how many services the provider has (4 = the seeded ones, as the server sends them).
void BM_AddInvoices_LastAnswerToFirstFrame(benchmark::State &state)
{
    test_support::DemoServer server;
    QTemporaryDir store;
    if (!server.isRunning()) {
        state.SkipWithError("the demo server did not start");
        return;
    }
    test_support::prepareScreens(server, store);
    MyPrefs::setToken(server.signIn(QStringLiteral("provider@demo.ph")));
    const int services = int(state.range(0));
    // Each answer overwrites the stamp, so once the form is complete it holds the arrival of the
    // latest one. Both it and the frame's stamp come from the same nanosecond clock.
    double lastAnswer = 0;
    // The raw body is written as it arrives, before it is decoded: its stamp is the answer's arrival.
    setDiagnosticsSink([&](const QString &line) {
        if (line.startsWith(QLatin1String("Response.body======{")))
            lastAnswer = bench::nowNs();
    });
    for (auto _ : state) {
        // With 4 the test stops at its first half and the server sends its own list. Any other
        // count has its body handed over again in each iteration, before the page loads and asks
        // for it.
        if (services != 4 && !server.answerNext(QStringLiteral("GET"), QStringLiteral("/api/v1/my-services"), 200,
                                                QByteArray::fromStdString(servicesBody(services)))) {
            state.SkipWithError("the server took no canned answer");
            return;
        }
        QQmlApplicationEngine engine;
        shell::prepareEngine(engine);
        engine.loadData(R"(
            import QtQuick
            import QtQuick.Controls
            import Market.Invoices
            ApplicationWindow {
                width: 390; height: 800; visible: true
                property alias page: page
                AddInvoicesScreen { id: page; anchors.fill: parent; inquiryId: "301" }
            })");
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (!window) {
            state.SkipWithError("the page did not load");
            return;
        }
        auto *page = window->property("page").value<QObject *>();
        auto *invoice = page->property("invoiceState").value<invoices::AddInvoicesScreenState *>();
        // The form needs both its lines and the customer's name. Testing the two together means
        // the order in which their answers come doesn't matter.
        const auto done = [&] { return invoice->linesReady() && !invoice->customer()->name().isEmpty(); };
        double firstFrame = 0;
        // Frames drawn while answers are still due are passed over, and the zero test keeps the
        // first complete frame from being replaced by later ones.
        QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
            if (firstFrame == 0 && done())
                firstFrame = bench::nowNs();
        });
        if (!test_support::waitUntil([&] { return firstFrame != 0; }, 10000)) {
            state.SkipWithError("the form was not drawn");
            return;
        }
        // Nanoseconds become the seconds that manual timing takes: a difference of 25,000,000
        // gives 0.025, reported as 25 ms.
        state.SetIterationTime((firstFrame - lastAnswer) / 1e9);
        // Shows how many names the choice really held, to be compared with the argument.
        state.counters["services"] = double(invoice->serviceNames().size());
        // The frame handler refers to this iteration's locals, which go before the engine does.
        // Deleting the window here ends the handler while they still exist.
        delete window;
    }
    setDiagnosticsSink({});
}
// Manual time leaves the engine's set-up and the page's loading before the last answer out of the
// figure.
BENCHMARK(BM_AddInvoices_LastAnswerToFirstFrame)
    ->Arg(4)
    ->Arg(200)
    ->UseManualTime()
    ->Iterations(bench::iterations(10))
    ->Unit(benchmark::kMillisecond);

}  // namespace

MARKET_QUICK_BENCHMARK_MAIN()
