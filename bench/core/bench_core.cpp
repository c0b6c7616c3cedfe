// Decoding answers into records against the bare JSON parse of the same body, and the plain text
// of one chat message. Compare the *_Records rows with the *_BareParse rows of the same run.

#include "../common/order_list_body.h"
#include "core/html_text.h"
#include "core/json_read.h"
#include "model/message_detail_model.h"
#include "model/my_order_model.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Message i takes its shape from its index: even ones are created by 31 and odd ones by 12, every
// 50th is an entity-escaped inquiry with an invoice_inquiry_data_id, and every 97th has "12" in
// deleted_users. Message 0 is therefore both, while 97 has only deleted_users set and 100 is only
// an inquiry.
std::string conversationBody(int messages)
{
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < messages; ++i) {
        const bool inquiry = i % 50 == 0;
        list.push_back({
            {"id", 100000 + i},
            {"conversation_id", 42},
            {"message", inquiry ? "&lt;p&gt;Name: Juan Dela Cruz&lt;br&gt;Email: juan@example.com&lt;br&gt;Phone: "
                                  "0917 555 0000&lt;/p&gt;"
                                : "<p>Hello, is the unit on Rizal Street still available for viewing this "
                                  "weekend? Message number " +
                                      std::to_string(i) + ".</p>"},
            {"created_by", i % 2 ? 12 : 31},
            {"created_at", "2023-03-07T03:00:00.000000Z"},
            {"updated_at", "2023-03-07T03:00:00.000000Z"},
            {"is_deleted", 0},
            {"deleted_users", i % 97 == 0 ? nlohmann::json("12") : nlohmann::json(nullptr)},
            {"invoice_inquiry_data_id", inquiry ? nlohmann::json(7) : nlohmann::json(nullptr)},
            {"created_invoice_id", nullptr},
            {"formatted_date", "07 Mar 2023 11:00 AM"},
            {"deleted_users_array", nlohmann::json::array()},
            {"view_invoice_link", nullptr},
        });
    }
    // Pairs that start with a string make this an object, while {12, 31} starts with a number and
    // becomes an array. dump() without an indent writes no spaces, which
    // BM_DeepSender_BoundedParse counts on when it cuts this text.
    nlohmann::json body = {{"status", 200},
                           {"msg", "Conversation"},
                           {"description", "Messages"},
                           {"members_id", {12, 31}},
                           {"messages", list}};
    return body.dump();
}

// The body is built on the first call and kept until the program ends. Google Benchmark may call a
// benchmark function several times to settle its iteration count; those calls, and the other
// benchmarks on this text, then get the same bytes without building them again.
const std::string &conversation()
{
    static const std::string body = conversationBody(5000);
    return body;
}

const std::string &orderList()
{
    static const std::string body = bench::orderListBody(2200);
    return body;
}

// Fetching the body before the loop keeps its building out of the timing. What is timed is the
// parse and also the freeing of its result, a temporary that dies within each iteration.
void BM_Conversation_BareParse(benchmark::State &state)
{
    const std::string &body = conversation();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(body));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
    state.counters["MB"] = static_cast<double>(body.size()) / 1e6;
}

// The reading every answer goes through, with its depth limit, against the bare parse above.
void BM_Conversation_BoundedParse(benchmark::State &state)
{
    const std::string &body = conversation();
    for (auto _ : state)
        benchmark::DoNotOptimize(core::parseJson(body));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}

// A conversation answer whose first sender is nested half a million lists deep (1 MB more), read with the
// limit: against BM_Conversation_BoundedParse, the price of the deep part alone.
void BM_DeepSender_BoundedParse(benchmark::State &state)
{
    static const std::string body = [] {
        std::string b = conversation();
        // The key with its quotes and colon is 13 characters long, so `at` is where the value
        // starts and `end` is the comma after it. In message 0 the value 31 ends up between
        // 500,000 opening and 500,000 closing brackets, with the rest of the text unchanged.
        const auto at = b.find("\"created_by\":") + 13;
        const auto end = b.find(',', at);
        return b.substr(0, at) + std::string(500000, '[') + b.substr(at, end - at) + std::string(500000, ']') +
               b.substr(end);
    }();
    for (auto _ : state)
        benchmark::DoNotOptimize(core::parseJson(body));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
    state.counters["MB"] = static_cast<double>(body.size()) / 1e6;
}

// The decoder is given the raw text, so parsing counts in this time too, as does destroying the
// records at the end of each iteration. A body it refuses makes the run report the decoder's
// error, so conversationBody has to keep to what it accepts.
void BM_Conversation_Records(benchmark::State &state)
{
    const std::string &body = conversation();
    for (auto _ : state) {
        auto d = message_detail_model::messageDetailModelFromJson(body);
        if (!d)
            state.SkipWithError(d.error.c_str());
        benchmark::DoNotOptimize(d);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}

void BM_OrderList_BareParse(benchmark::State &state)
{
    const std::string &body = orderList();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(body));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
    state.counters["MB"] = static_cast<double>(body.size()) / 1e6;
}

// Has to use the same orderList() text as BM_OrderList_BareParse, or the two rows no longer
// compare.
void BM_OrderList_Records(benchmark::State &state)
{
    const std::string &body = orderList();
    for (auto _ : state) {
        auto d = my_order_model::myOrderModelFromJson(body);
        if (!d)
            state.SkipWithError(d.error.c_str());
        benchmark::DoNotOptimize(d);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}

// Both branches hold the same message, so the two rows differ only by what the escaped tags cost.
void BM_MessagePlainText(benchmark::State &state)
{
    const std::string body = state.range(0) ? "&lt;p&gt;Hello, is the unit on Rizal Street still available for "
                                              "viewing this weekend?&lt;br&gt;Thanks!&lt;/p&gt;"
                                            : "<p>Hello, is the unit on Rizal Street still available for viewing "
                                              "this weekend?<br>Thanks!</p>";
    for (auto _ : state)
        benchmark::DoNotOptimize(core::getHTMLBodyPlainTextFromHTMLDocument(body));
    state.SetLabel(state.range(0) ? "escaped once" : "plain markup");
}

}  // namespace

BENCHMARK(BM_Conversation_BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Conversation_BoundedParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepSender_BoundedParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Conversation_Records)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderList_BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderList_Records)->Unit(benchmark::kMillisecond);
// Registers one run for each branch on state.range(0); any argument other than 0 would count as
// escaped.
BENCHMARK(BM_MessagePlainText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
