// Speed of the page cleaner (parse, bound and write) on pages of the full
// byte bound: each hostile form alone, all of them in one page, and an
// ordinary page of the same size.
//
// Counters:
//   bytes     size of the page read
//   elements  elements of the page written
#include <string>

#include <benchmark/benchmark.h>

#include "platform/html/cleanpage.h"

namespace {

using sedrano::page::CleanPage;
using sedrano::page::kMaxPageBytes;
using sedrano::page::TCleanPage;

std::string Repeat(const std::string& s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

// `unit` repeated up to the byte bound.
std::string Fill(const std::string& head, const std::string& unit) {
    std::string page = head;
    while (page.size() + unit.size() <= kMaxPageBytes) page += unit;
    return page;
}

std::string Rules() {
    std::string css = "<style>";
    for (int i = 0; i < 400; ++i) {
        css += "table.c" + std::to_string(i) + " td { color: red; margin: " + std::to_string(i) +
               "px }\n";
    }
    return css + "</style>";
}

std::string Attributes() {
    std::string tag = "<p";
    for (int i = 0; i < 20000; ++i) tag += " a" + std::to_string(i) + "=" + std::to_string(i);
    return tag + ">x</p>";
}

// The page of every hostile form at once.
std::string Mixed() {
    std::string page = Rules() + Repeat("<div>", 150) + "deep" + Repeat("</div>", 150) +
                       "<table>" + Repeat("<tr><td colspan=99999 rowspan=999>x</td></tr>", 200) +
                       "</table>" + Attributes().substr(0, 60000);
    return Fill(page, "<b>x</b><i></i><br>");
}

void Run(benchmark::State& state, const std::string& page) {
    int elements = 0;
    for (auto _ : state) {
        const TCleanPage clean = CleanPage(page);
        elements = clean.Counts.Elements;
        benchmark::DoNotOptimize(clean.Html.data());
    }
    state.counters["bytes"] = static_cast<double>(page.size());
    state.counters["elements"] = elements;
}

void BM_CleanTinyElements(benchmark::State& state) {
    static const std::string page = Fill("", "<b></b>");
    Run(state, page);
}

void BM_CleanDeepNesting(benchmark::State& state) {
    static const std::string page = Fill("", "<span>");
    Run(state, page);
}

void BM_CleanWideSpans(benchmark::State& state) {
    static const std::string page =
        Fill("<table>", "<tr><td colspan=100000 rowspan=100000>x</td></tr>");
    Run(state, page);
}

void BM_CleanManyAttributes(benchmark::State& state) {
    static const std::string page = Attributes();
    Run(state, page);
}

void BM_CleanManyRules(benchmark::State& state) {
    static const std::string page = Fill(Rules(), "<table class=c1><tr><td>x</td></tr></table>");
    Run(state, page);
}

void BM_CleanEveryFormAtOnce(benchmark::State& state) {
    static const std::string page = Mixed();
    Run(state, page);
}

// An ordinary page of the same size: tables of classed cells with text.
void BM_CleanOrdinaryPage(benchmark::State& state) {
    static const std::string page =
        Fill("<style>td.num { text-align: right }</style>",
             "<table class=\"res\" border=\"0\"><tr><th>Value</th><th>Unit</th></tr><tr><td>"
             "Flow Q<sub>d</sub></td><td class=\"num\">1250.0</td></tr></table>\n");
    Run(state, page);
}

BENCHMARK(BM_CleanTinyElements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CleanDeepNesting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CleanWideSpans)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CleanManyAttributes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CleanManyRules)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CleanEveryFormAtOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CleanOrdinaryPage)->Unit(benchmark::kMillisecond);

}  // namespace
