// A 1,000-invoice list answer of either side: decoding it into records and list rows against the bare
// JSON parse of the same bytes (the ratio rows time both in each iteration of one run), and from the
// answer to the first frame of the invoice tab's list, with the number of row delegates made.
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <string>

#include "../common/frames.h"
#include "../common/invoice_list_body.h"
#include "../common/quick_bench_main.h"
#include "invoices/invoice_rows.h"
#include "model/invoices_model.h"
#include "model/my_new_services_model.h"
#include "orders/order_list_model.h"
#include "shell/root.h"

namespace {

const std::string &body()
{
    static const std::string text = bench::invoiceListBody(1000);
    return text;
}

// What a tab does with the answer: decode into its side's record, then the display rows.
bool customerRows(orders::OrderListModel &model)
{
    auto decoded = invoices_model::invoicesOrderModelFromJson(body());
    if (!decoded.ok())
        return false;
    model.setRows(invoices::invoiceRows(*decoded.value, invoices::NumberLine::Alone));
    return true;
}

bool providerRows(orders::OrderListModel &model)
{
    auto decoded = my_new_services_model::myNewServicesModelFromJson(body());
    if (!decoded.ok())
        return false;
    model.setRows(invoices::invoiceRows(*decoded.value));
    return true;
}

// The row delegates the list holds after its first frame.
int delegatesMade(QQuickWindow *window)
{
    for (QQuickItem *item : window->findChildren<QQuickItem *>())
        if (item->inherits("QQuickListView"))
            if (auto *content = item->property("contentItem").value<QQuickItem *>())
                return int(content->childItems().size());
    return -1;
}

void BM_InvoiceList1000_BareParse(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(body()));
    state.counters["KB"] = double(body().size()) / 1e3;
}
BENCHMARK(BM_InvoiceList1000_BareParse)->Unit(benchmark::kMillisecond);

// Both in each iteration, alternating, so machine load falls on both alike; the counter is the ratio.
void ratio(benchmark::State &state, bool (*rows)(orders::OrderListModel &))
{
    orders::OrderListModel model;
    double parseNs = 0;
    double oursNs = 0;
    for (auto _ : state) {
        double t = bench::nowNs();
        benchmark::DoNotOptimize(nlohmann::json::parse(body()));
        parseNs += bench::nowNs() - t;
        t = bench::nowNs();
        if (!rows(model))
            state.SkipWithError("the answer did not decode");
        oursNs += bench::nowNs() - t;
    }
    state.counters["decode_rows_over_parse"] = oursNs / parseNs;
    state.counters["rows"] = model.count();
}
void BM_InvoiceList1000_CustomerRatio(benchmark::State &state)
{
    ratio(state, &customerRows);
}
void BM_InvoiceList1000_ProviderRatio(benchmark::State &state)
{
    ratio(state, &providerRows);
}
BENCHMARK(BM_InvoiceList1000_CustomerRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_InvoiceList1000_ProviderRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// From the answer body to the first frame of the list an invoice tab shows, in a phone-sized window; the
// delegates made stay near what fits on screen, however long the list.
void BM_InvoiceList1000_FirstFrame(benchmark::State &state)
{
    for (auto _ : state) {
        const double start = bench::nowNs();
        auto *model = new orders::OrderListModel;
        if (!customerRows(*model)) {
            state.SkipWithError("the answer did not decode");
            return;
        }
        QQmlApplicationEngine engine;
        shell::prepareEngine(engine);
        engine.rootContext()->setContextProperty(QStringLiteral("invoiceRows"), model);
        engine.loadData(R"(
            import QtQuick
            import QtQuick.Controls
            import Market.Orders
            ApplicationWindow {
                width: 390; height: 800; visible: true
                OrderListBody {
                    anchors.fill: parent
                    view: "rows"
                    rows: invoiceRows
                }
            })");
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (!window) {
            state.SkipWithError("the list did not load");
            return;
        }
        if (!bench::waitForFrame(window)) {
            state.SkipWithError("no frame");
            return;
        }
        state.SetIterationTime((bench::nowNs() - start) / 1e9);
        state.counters["rows"] = model->count();
        state.counters["delegates_made"] = delegatesMade(window);
        delete window;
        delete model;
    }
}
BENCHMARK(BM_InvoiceList1000_FirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

MARKET_QUICK_BENCHMARK_MAIN()
