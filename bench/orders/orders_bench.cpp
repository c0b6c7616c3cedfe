// A 1,000-order list answer (the bodies bench_core decodes): decoding it into records and list rows against the bare
// JSON parse of the same bytes (the ratio row times both in each iteration of one run), and from the answer to the
// list's first frame with the number of row delegates made.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

#include "../common/frames.h"
#include "../common/order_list_body.h"
#include "../common/quick_bench_main.h"
#include "model/my_order_model.h"
#include "orders/order_list_model.h"
#include "shell/root.h"
#include "wait.h"

namespace {

const std::string &body()
{
    static const std::string text = bench::orderListBody(1000);
    return text;
}

// What the app does with the answer: decode, then the display rows of the list.
bool decodeIntoRows(orders::OrderListModel &model)
{
    auto decoded = my_order_model::myOrderModelFromJson(body());
    if (!decoded.ok())
        return false;
    model.setRows(orders::orderRows(*decoded.value));
    return true;
}

void BM_OrderList1000_BareParse(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(body()));
    state.counters["KB"] = double(body().size()) / 1e3;
}
BENCHMARK(BM_OrderList1000_BareParse)->Unit(benchmark::kMillisecond);

void BM_OrderList1000_DecodeAndRows(benchmark::State &state)
{
    orders::OrderListModel model;
    for (auto _ : state)
        if (!decodeIntoRows(model))
            state.SkipWithError("the answer did not decode");
}
BENCHMARK(BM_OrderList1000_DecodeAndRows)->Unit(benchmark::kMillisecond);

// Both in each iteration, alternating, so machine load falls on both alike; the counter is the ratio.
void BM_OrderList1000_Ratio(benchmark::State &state)
{
    orders::OrderListModel model;
    double parseNs = 0;
    double oursNs = 0;
    for (auto _ : state) {
        double t = bench::nowNs();
        benchmark::DoNotOptimize(nlohmann::json::parse(body()));
        parseNs += bench::nowNs() - t;
        t = bench::nowNs();
        if (!decodeIntoRows(model))
            state.SkipWithError("the answer did not decode");
        oursNs += bench::nowNs() - t;
    }
    state.counters["decode_rows_over_parse"] = oursNs / parseNs;
}
BENCHMARK(BM_OrderList1000_Ratio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// From the answer body to the first frame of the list of rows, in a phone-sized window; the delegates
// made stay near what fits on screen, however long the list.
void BM_OrderList1000_FirstFrame(benchmark::State &state)
{
    for (auto _ : state) {
        const double start = bench::nowNs();
        auto *model = new orders::OrderListModel;
        if (!decodeIntoRows(*model)) {
            state.SkipWithError("the answer did not decode");
            return;
        }
        QQmlApplicationEngine engine;
        shell::prepareEngine(engine);
        engine.rootContext()->setContextProperty(QStringLiteral("orderRows"), model);
        engine.loadData(R"(
            import QtQuick
            import QtQuick.Controls
            import Market.Orders
            ApplicationWindow {
                property int made: 0
                width: 390; height: 800; visible: true
                ListView {
                    id: list
                    anchors.fill: parent
                    model: orderRows
                    reuseItems: true
                    delegate: OrderRow { width: list.width; Component.onCompleted: ++made }
                }
            })");
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (!window) {
            state.SkipWithError("the list did not load");
            return;
        }
        bench::waitForFrame(window);
        state.SetIterationTime((bench::nowNs() - start) / 1e9);
        state.counters["rows"] = model->count();
        state.counters["delegates_made"] = window->property("made").toInt();
        delete window;
        delete model;
    }
}
BENCHMARK(BM_OrderList1000_FirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

MARKET_QUICK_BENCHMARK_MAIN()
