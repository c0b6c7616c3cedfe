// A 1,000-invoice list answer of either side: decoding it into records and list rows against the bare
// JSON parse of the same bytes (the ratio rows time both in each iteration of one run), and from the
// answer to the first frame of the invoice tab's list, with the number of row delegates made.
#include <benchmark/benchmark.h>
#include <string>

#include "../common/invoice_list_body.h"
#include "../common/list_rows_bench.h"
#include "../common/quick_bench_main.h"
#include "../common/short_run.h"
#include "invoices/invoice_rows.h"
#include "model/invoices_model.h"
#include "model/my_new_services_model.h"

namespace {

const std::string &body()
{
    static const std::string text = bench::invoiceListBody(1000);
    return text;
}

// What a tab does with the answer: decode into its side's record, then the display rows.
bool customerRows(ui::OrderListModel &model)
{
    auto decoded = invoices_model::invoicesOrderModelFromJson(body());
    if (!decoded.ok())
        return false;
    model.setRows(invoices::invoiceRows(*decoded.value, invoices::NumberLine::Alone));
    return true;
}

bool providerRows(ui::OrderListModel &model)
{
    auto decoded = my_new_services_model::myNewServicesModelFromJson(body());
    if (!decoded.ok())
        return false;
    model.setRows(invoices::invoiceRows(*decoded.value));
    return true;
}

void BM_InvoiceList1000_BareParse(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(body()));
    state.counters["KB"] = double(body().size()) / 1e3;
}
BENCHMARK(BM_InvoiceList1000_BareParse)->Unit(benchmark::kMillisecond);

void BM_InvoiceList1000_CustomerRatio(benchmark::State &state)
{
    bench::decodeRowsOverParse(state, body(), &customerRows);
}
void BM_InvoiceList1000_ProviderRatio(benchmark::State &state)
{
    bench::decodeRowsOverParse(state, body(), &providerRows);
}
BENCHMARK(BM_InvoiceList1000_CustomerRatio)->Unit(benchmark::kMillisecond)->MinTime(bench::minTime(2.0));
BENCHMARK(BM_InvoiceList1000_ProviderRatio)->Unit(benchmark::kMillisecond)->MinTime(bench::minTime(2.0));

void BM_InvoiceList1000_FirstFrame(benchmark::State &state)
{
    bench::answerToFirstFrame(state, &customerRows);
}
BENCHMARK(BM_InvoiceList1000_FirstFrame)
    ->UseManualTime()
    ->Iterations(bench::iterations(5))
    ->Unit(benchmark::kMillisecond);

}  // namespace

MARKET_QUICK_BENCHMARK_MAIN()
