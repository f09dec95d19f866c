// The worst pages a template can make, as the views take them (cleaned,
// shell/pagehtml.h, and Qt's document checked before its layout): the time
// to clean, read and lay each out in the results page's browser and on
// print pages, and the largest resident size the process reached.
//
// Counters:
//   bytes       size of the page the template wrote
//   max_rss_mb  the process's peak resident size so far, in MB
//
// Runs on Qt's offscreen platform.
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextDocument>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "print/pagerenderer.h"
#include "shell/frameview.h"
#include "shell/pagehtml.h"

namespace sedrano {
namespace {

std::string Repeat(const std::string& s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

// A folder of files the hostile pages name: a picture of 5,600 x 5,600
// pixels and a style sheet of 150,000 rules.
const std::string& Files() {
    static const std::string folder = [] {
        const QString dir = QDir::tempPath() + QStringLiteral("/sedrano_pagebounds_bench");
        QDir().mkpath(dir);
        QImage big(5600, 5600, QImage::Format_RGB32);
        big.fill(Qt::white);
        big.save(dir + QStringLiteral("/big.png"), "PNG");
        QFile css(dir + QStringLiteral("/big.css"));
        if (css.open(QIODevice::WriteOnly))
            css.write(QByteArray("* { color: red }\n").repeated(150000));
        return dir.toStdString();
    }();
    return folder;
}

std::string DataImage() {
    QFile file(QString::fromStdString(Files() + "/big.png"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return "<img src=\"data:image/png;base64," + file.readAll().toBase64().toStdString() + "\">";
}

struct THostile {
    const char* Name;
    std::string Page;
};

// The hostile pages: each is far past a bound, or Qt once read it otherwise
// than the program predicted.
const std::vector<THostile>& Pages() {
    static const std::vector<THostile> pages = [] {
        const std::string big = Files() + "/big.png";
        const auto depth = static_cast<std::size_t>(page::kMaxTableDepth);
        return std::vector<THostile>{
            {"tables18", Repeat("<table border=1><tr><td>x</td><td>", 18) + "deep"},
            {"divs10000", Repeat("<div>a", 10000)},
            {"lists5000", Repeat("<ul><li>a", 5000)},
            {"rows1MB",
             "<table>" +
                 Repeat("<tr><td>Value</td><td align=right>123,45</td><td>mg/l</td></tr>\n",
                        16000) +
                 "</table>"},
            {"paras1MB", Repeat("<p>Some text of the page <b>bold</b> 123,45</p>\n", 22000)},
            {"deepest tables, again",
             Repeat(Repeat("<table border=1><tr><td>x</td><td>", depth) + "y" +
                        Repeat("</td></tr></table>", depth),
                    4000)},
            {"tables18 blank after <", Repeat("< table border=1><tr><td>x</td><td>", 18) + "deep"},
            {"tables18 quote in value", Repeat("<table border=a\"b><tr><td>x</td><td>", 18) + "deep"},
            {"tables18 reference in name",
             Repeat("<t&#97;ble border=1><tr><td>x</td><td>", 18) + "deep"},
            {"digit names 60000", Repeat("<1a>", 60000)},
            {"blank after < 60000", Repeat("< b>", 60000)},
            {"cell outside a table",
             "<td>x" + Repeat("<table border=1><tr><td>x</td><td>", 4) + "deep"},
            {"tall image", "<img width=\"10\" height=\"12000000\"><p>x</p>"},
            {"many tall images",
             Repeat("<p><img width=\"10\" height=\"10000\"></p>", 1000) + "<p>x</p>"},
            {"huge line height",
             "<p style=\"line-height: 100000000%\">" + Repeat("word ", 40) + "</p>"},
            {"huge font size", "<p style=\"font-size: 100000000px\">x</p>"},
            {"2000 rules x 10000 paragraphs",
             "<style>" + Repeat("*{color:red}", 2000) + "</style>" + Repeat("<p>x</p>", 10000)},
            {"linked sheet x 20000 paragraphs",
             "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + Files() + "/big.css\">" +
                 Repeat("<p>x</p>", 20000)},
            {"six spellings of a 31 Mpx image",
             "<img src=\"" + big + "\"><img src=\"" + Files() + "/./big.png\"><img src=\"" +
                 Files() + "//big.png\"><img src=\"file://" + big + "\"><img src=\"" + Files() +
                 "/../" + Files().substr(Files().rfind('/') + 1) + "/big.png\"><img src=\"" + big +
                 "?\">"},
            {"data URL of a 31 Mpx image", DataImage()},
            {"import fan-out",
             "<style>" + Repeat("@import \"" + Files() + "/big.css\";", 50) + "</style><p>x</p>"},
            // Style rules a tag scan did not see.
            {"reference in style name x 10000 paragraphs",
             "<st&#121;le>" + Repeat("*{color:red}", 2000) + "</style>" + Repeat("<p>x</p>", 10000)},
            {"folding letter in style name x 10000 paragraphs",
             "<\u017Ftyle>" + Repeat("*{color:red}", 2000) + "</style>" +
                 Repeat("<p>x</p>", 10000)},
            {"style text twice",
             Repeat("<style>" + Repeat("p{color:red}", 250) + "</style>", 2) +
                 Repeat("<p>x</p>", 10000)},
            {"rules x ancestors",
             "<style>" + Repeat("div p {color:red}", 250) + "</style>" +
                 Repeat(Repeat("<div>", 190) + Repeat("<p>x</p>", 100) + Repeat("</div>", 190),
                        20)},
            // Wide tables.
            {"colspan 2147483647, 5 rows",
             "<table>" + Repeat("<tr><td colspan=\"2147483647\">x</td><td>y</td></tr>", 5) +
                 "</table>"},
            {"a row of 10000 cells, then 10000 rows",
             "<table><tr>" + Repeat("<td>x</td>", 10000) + "</tr>" +
                 Repeat("<tr><td>y</td></tr>", 10000) + "</table>"},
            // Heights an estimate misses.
            {"pre line feeds at line height 100000px",
             "<p style=\"white-space: pre; line-height: 100000px\">" + Repeat("x\n", 50000) +
                 "</p>"},
            {"line breaks at line height 100000px",
             "<p style=\"line-height: 100000px\">" + Repeat("x<br>", 25000) + "</p>"},
            {"line separators at 1000 %",
             "<p style=\"white-space: pre; line-height: 1000%; font-size: 400px\">" +
                 Repeat("x\u2028", 50000) + "</p>"},
            {"negative line heights",
             Repeat("<p style=\"line-height: -100000px\">x</p>", 5000) +
                 "<p style=\"line-height: -1e30%\">" + Repeat("x<br>", 5000) + "</p>"},
            {"images without a source, one side", Repeat("<img width=\"10000\">", 5000)},
            {"sizes past the layout range",
             Repeat("<img width=\"10\" height=\"40000000\">", 1000) +
                 "<p style=\"margin-top: 40000000px\">x</p>"},
        };
    }();
    return pages;
}

void SetCounters(benchmark::State& state, const std::string& page) {
    state.SetLabel(Pages()[static_cast<std::size_t>(state.range(0))].Name);
    state.counters["bytes"] = static_cast<double>(page.size());
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

constexpr int kLastPage = 32;  // Pages().size() - 1

// The page cleaned, set and laid out in the results page's browser.
void BM_ScreenLayout(benchmark::State& state) {
    const std::string& page = Pages()[static_cast<std::size_t>(state.range(0))].Page;
    TLinkBrowser browser;
    browser.resize(800, 600);
    browser.show();
    for (auto _ : state) {
        browser.SetPage(page);
        benchmark::DoNotOptimize(browser.document()->size());
    }
    SetCounters(state, page);
}
BENCHMARK(BM_ScreenLayout)->DenseRange(0, kLastPage)->Unit(benchmark::kMillisecond)->Iterations(3);

// The page cleaned for print and laid out on the report's pages.
void BM_PrintLayout(benchmark::State& state) {
    const std::string& page = Pages()[static_cast<std::size_t>(state.range(0))].Page;
    TPageHtmlOptions options;
    options.ProgramRules = kReportStyleRules;
    for (auto _ : state) {
        TPageRenderer print;
        print.LoadHtml(PageHtml(page, options));
        benchmark::DoNotOptimize(print.PageCount());
    }
    SetCounters(state, page);
}
BENCHMARK(BM_PrintLayout)->DenseRange(0, kLastPage)->Unit(benchmark::kMillisecond)->Iterations(3);

// Print reports past the page bound (print/pagerenderer.h), cleaned, laid
// out and cut to page::kMaxReportPages pages, keeping their first pages.
// Counter `pages`: the pages of the cut report.
QString PastThePageBound(int which) {
    switch (which) {
        case 0:  // a page per paragraph, 1,500 times
            return QStringLiteral("<p style=\"page-break-before: always\">page</p>\n")
                .repeated(1500);
        case 3:  // page breaks in one table cell
            return QStringLiteral("<table border=1><tr><td>") +
                   QStringLiteral("<p style=\"page-break-before: always\">page</p>\n")
                       .repeated(1500) +
                   QStringLiteral("</td><td>beside</td></tr></table>");
        case 4:  // one paragraph of lines higher than the bound
            return QStringLiteral("<p style=\"line-height: 500px\">") +
                   QStringLiteral("line<br>").repeated(20000) + QStringLiteral("</p>");
        case 1:  // 140 bytes of lines each taller than the bound
            return QStringLiteral("<p style=\"line-height: 100000000%\">") +
                   QStringLiteral("word ").repeated(20) + QStringLiteral("</p>");
        default:  // taller than Qt's layout counts
            return QStringLiteral("<img width=\"10\" height=\"2147483647\"><p>x</p>");
    }
}

void BM_PrintPageBound(benchmark::State& state) {
    static const char* const names[] = {"page breaks 1500", "line height 1e8 %",
                                        "image 2147483647 px", "page breaks 1500 in a cell",
                                        "a paragraph of 20000 lines of 500 px"};
    const std::string page = PastThePageBound(static_cast<int>(state.range(0))).toStdString();
    TPageHtmlOptions options;
    options.ProgramRules = kReportStyleRules;
    int pages = 0;
    for (auto _ : state) {
        TPageRenderer print;
        print.LoadHtml(PageHtml(page, options));
        pages = print.PageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.SetLabel(names[state.range(0)]);
    state.counters["pages"] = pages;
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PrintPageBound)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(3);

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
