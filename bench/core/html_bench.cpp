// The two rules that parse HTML from outside, on hostile documents against a flat document of the
// same size, both timed in each iteration of one run so that machine load falls on both alike: the
// counter hostile_over_flat is the ratio (target: at most 3). Hostile: a message of 30,000 unclosed
// <div> around its text, and one of 1 MB; then the worst inside the caps: 1 MB of <div> nested to
// just under the depth cap and closed again, and 1 MB of blocks after a paragraph that left three
// of each formatting element open (the parser would re-open them all in every block). Flat: a chat
// paragraph repeated to the same length.

#include "core/html_text.h"
#include "core/rich_text.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>

namespace {

using Rule = std::string (*)(std::string_view);

std::string nested(std::size_t levels)
{
    std::string html = "<p>Is the unit on Rizal Street still available?</p>";
    for (std::size_t i = 0; i < levels; ++i)
        html += "<div>";
    return html + "See you on Saturday.";
}

std::string flat(std::size_t bytes)
{
    std::string html;
    while (html.size() < bytes)
        html += "<p>Is the unit on Rizal Street still available for viewing this weekend?</p>";
    html.resize(bytes);
    return html;
}

std::string repeatedTo(std::size_t bytes, std::string_view head, std::string_view piece)
{
    std::string html(head);
    while (html.size() < bytes)
        html += piece;
    return html;
}

const std::string &nestedToTheCapRepeated()
{
    static const std::string html = [] {
        std::string piece;
        for (int i = 0; i < 127; ++i)
            piece += "<div>";
        piece += "Hello";
        for (int i = 0; i < 127; ++i)
            piece += "</div>";
        return repeatedTo(1'000'000, "", piece);
    }();
    return html;
}

const std::string &formattingClosedEarly()
{
    static const std::string html = [] {
        std::string head = "<p>";
        for (int i = 0; i < 3; ++i)
            head += "<a><b><big><code><em><font><i><nobr><s><small><strike><strong><tt><u>";
        return repeatedTo(1'000'000, head + "</p>", "<div>Hello</div>");
    }();
    return html;
}

const std::string &nested30000()
{
    static const std::string html = nested(30000);
    return html;
}

const std::string &nested1MB()
{
    static const std::string html = nested(1'000'000 / 5);
    return html;
}

double nowNs()
{
    return double(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

void hostileOverFlat(benchmark::State &state, Rule rule, const std::string &hostile)
{
    const std::string same = flat(hostile.size());
    double hostileNs = 0;
    double flatNs = 0;
    for (auto _ : state) {
        double t = nowNs();
        benchmark::DoNotOptimize(rule(hostile));
        hostileNs += nowNs() - t;
        t = nowNs();
        benchmark::DoNotOptimize(rule(same));
        flatNs += nowNs() - t;
    }
    const double n = double(state.iterations());
    state.counters["KB"] = double(hostile.size()) / 1e3;
    state.counters["hostile_ms"] = hostileNs / n / 1e6;
    state.counters["flat_ms"] = flatNs / n / 1e6;
    state.counters["hostile_over_flat"] = hostileNs / flatNs;
}

std::string plainText(std::string_view html)
{
    return core::getHTMLBodyPlainTextFromHTMLDocument(html);
}

std::string richText(std::string_view html)
{
    return core::safeRichText(html);
}

}  // namespace

BENCHMARK_CAPTURE(hostileOverFlat, PlainText_Nested30000, plainText, nested30000())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hostileOverFlat, PlainText_Nested1MB, plainText, nested1MB())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hostileOverFlat, PlainText_NestedToTheCapRepeated, plainText, nestedToTheCapRepeated())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hostileOverFlat, PlainText_FormattingClosedEarly, plainText, formattingClosedEarly())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hostileOverFlat, RichText_Nested30000, richText, nested30000())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hostileOverFlat, RichText_Nested1MB, richText, nested1MB())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hostileOverFlat, RichText_NestedToTheCapRepeated, richText, nestedToTheCapRepeated())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hostileOverFlat, RichText_FormattingClosedEarly, richText, formattingClosedEarly())
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
