// A 1,000-order list answer (the bodies bench_core decodes): decoding it into records and list rows against the bare
// JSON parse of the same bytes (the ratio row times both in each iteration of one run), and from the answer to the
// list's first frame with the number of row delegates made.
#include <benchmark/benchmark.h>
#include <string>

#include "../common/list_rows_bench.h"
#include "../common/order_list_body.h"
#include "../common/quick_bench_main.h"
#include "../common/short_run.h"
#include "model/my_order_model.h"
#include "orders/order_rows.h"

namespace {

const std::string &body()
{
    static const std::string text = bench::orderListBody(1000);
    return text;
}

// What the app does with the answer: decode, then the display rows of the list.
bool decodeIntoRows(ui::OrderListModel &model)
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
    ui::OrderListModel model;
    for (auto _ : state)
        if (!decodeIntoRows(model))
            state.SkipWithError("the answer did not decode");
}
BENCHMARK(BM_OrderList1000_DecodeAndRows)->Unit(benchmark::kMillisecond);

void BM_OrderList1000_Ratio(benchmark::State &state)
{
    bench::decodeRowsOverParse(state, body(), &decodeIntoRows);
}
BENCHMARK(BM_OrderList1000_Ratio)->Unit(benchmark::kMillisecond)->MinTime(bench::minTime(2.0));

// From the answer body to the first frame of the list an order tab shows.
void BM_OrderList1000_FirstFrame(benchmark::State &state)
{
    bench::answerToFirstFrame(state, &decodeIntoRows);
}
BENCHMARK(BM_OrderList1000_FirstFrame)
    ->UseManualTime()
    ->Iterations(bench::iterations(5))
    ->Unit(benchmark::kMillisecond);

}  // namespace

MARKET_QUICK_BENCHMARK_MAIN()
