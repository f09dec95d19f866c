// The worst pages a template can make, as the views take them (cut at the
// page bounds, shell/boundedpage.h): the time to lay each out in the results
// page's browser and on print pages, and the largest resident size the
// process reached.
//
// Counters:
//   bytes       size of the bounded page
//   max_rss_mb  the process's peak resident size so far, in MB
//
// Runs on Qt's offscreen platform.
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "print/pagerenderer.h"
#include "shell/boundedpage.h"
#include "shell/frameview.h"

namespace sedrano {
namespace {

std::string Repeat(const std::string& s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

// The hostile pages: each is far past a bound before it is cut.
std::string Page(int which) {
    switch (which) {
        case 0:  // 18 nested tables
            return Repeat("<table border=1><tr><td>x</td><td>", 18) + "deep";
        case 1:  // 10,000 nested divs
            return Repeat("<div>a", 10000);
        case 2:  // nested lists
            return Repeat("<ul><li>a", 5000);
        case 3:  // one table of 1 MB of rows
            return "<table>" +
                   Repeat("<tr><td>Value</td><td align=right>123,45</td><td>mg/l</td></tr>\n",
                          16000) +
                   "</table>";
        case 4:  // 1 MB of paragraphs
            return Repeat("<p>Some text of the page <b>bold</b> 123,45</p>\n", 22000);
        default: {  // tables as deep as the bounds let them, again and again
            const auto depth = static_cast<std::size_t>(TPageBounds{}.MaxTableDepth);
            return Repeat(Repeat("<table border=1><tr><td>x</td><td>", depth) + "y" +
                              Repeat("</td></tr></table>", depth),
                          4000);
        }
    }
}

const char* const kNames[] = {"tables18", "divs10000", "lists5000",
                              "rows1MB",  "paras1MB",  "deepest tables, again"};

void SetCounters(benchmark::State& state, const QString& page) {
    state.SetLabel(kNames[state.range(0)]);
    state.counters["bytes"] = static_cast<double>(page.toUtf8().size());
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ScreenLayout(benchmark::State& state) {
    const QString page = BoundedPageHtml(Page(static_cast<int>(state.range(0))));
    TLinkBrowser browser;
    browser.resize(800, 600);
    browser.show();
    for (auto _ : state) {
        browser.setHtml(page);
        benchmark::DoNotOptimize(browser.document()->size());
    }
    SetCounters(state, page);
}
BENCHMARK(BM_ScreenLayout)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrintLayout(benchmark::State& state) {
    const QString page = BoundedPageHtml(Page(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        TPageRenderer print;
        print.LoadHtml(page);
        benchmark::DoNotOptimize(print.PageCount());
    }
    SetCounters(state, page);
}
BENCHMARK(BM_PrintLayout)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(3);

// Print reports past the page bound (print/pagerenderer.h), laid out and cut
// to kMaxReportPages pages. Counter `pages`: the pages of the cut report.
QString PastThePageBound(int which) {
    switch (which) {
        case 0:  // a page per paragraph, 1,500 times
            return QStringLiteral("<p style=\"page-break-before: always\">page</p>\n")
                .repeated(1500);
        case 1:  // 140 bytes of lines each taller than the bound
            return QStringLiteral("<p style=\"line-height: 100000000%\">") +
                   QStringLiteral("word ").repeated(20) + QStringLiteral("</p>");
        default:  // taller than Qt's layout counts
            return QStringLiteral("<img width=\"10\" height=\"2147483647\"><p>x</p>");
    }
}

void BM_PrintPageBound(benchmark::State& state) {
    static const char* const names[] = {"page breaks 1500", "line height 1e8 %",
                                        "image 2147483647 px"};
    const QString page = PastThePageBound(static_cast<int>(state.range(0)));
    int pages = 0;
    for (auto _ : state) {
        TPageRenderer print;
        print.LoadHtml(page);
        pages = print.PageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.SetLabel(names[state.range(0)]);
    state.counters["pages"] = pages;
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PrintPageBound)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace sedrano

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
