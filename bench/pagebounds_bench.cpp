// The worst pages a template can make, as the views take them (cut at the
// page bounds, shell/boundedpage.h, and Qt's document bounded before its
// layout): the time to read and lay each out in the results page's browser
// and on print pages, and the largest resident size the process reached.
//
// Counters:
//   bytes       size of the bounded page
//   max_rss_mb  the process's peak resident size so far, in MB
//
// Runs on Qt's offscreen platform.
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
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

// The hostile pages: each is far past a bound before it is cut.
std::string Page(int which) {
    const std::string big = Files() + "/big.png";
    switch (which) {
        case 6:  // 18 nested tables, a blank after "<"
            return Repeat("< table border=1><tr><td>x</td><td>", 18) + "deep";
        case 7:  // 18 nested tables, a quote inside an unquoted value
            return Repeat("<table border=a\"b><tr><td>x</td><td>", 18) + "deep";
        case 8:  // 18 nested tables, a character reference in the name
            return Repeat("<t&#97;ble border=1><tr><td>x</td><td>", 18) + "deep";
        case 9:  // a name that starts with a digit, 60,000 times
            return Repeat("<1a>", 60000);
        case 10:  // a blank after "<", 60,000 times
            return Repeat("< b>", 60000);
        case 11:  // a cell outside a table around 4 nested tables
            return "<td>x" + Repeat("<table border=1><tr><td>x</td><td>", 4) + "deep";
        case 12:  // a tall image
            return "<img width=\"10\" height=\"12000000\"><p>x</p>";
        case 13:  // many tall images
            return Repeat("<p><img width=\"10\" height=\"10000\"></p>", 1000) + "<p>x</p>";
        case 14:  // a huge line height
            return "<p style=\"line-height: 100000000%\">" + Repeat("word ", 40) + "</p>";
        case 15:  // a huge font size
            return "<p style=\"font-size: 100000000px\">x</p>";
        case 16:  // 2,000 rules over 10,000 paragraphs
            return "<style>" + Repeat("*{color:red}", 2000) + "</style>" +
                   Repeat("<p>x</p>", 10000);
        case 17:  // a linked sheet of 150,000 rules over 20,000 paragraphs
            return "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + Files() + "/big.css\">" +
                   Repeat("<p>x</p>", 20000);
        case 18:  // one picture under six spellings
            return "<img src=\"" + big + "\"><img src=\"" + Files() + "/./big.png\"><img src=\"" +
                   Files() + "//big.png\"><img src=\"file://" + big + "\"><img src=\"" + Files() +
                   "/../" + Files().substr(Files().rfind('/') + 1) + "/big.png\"><img src=\"" +
                   big + "?\">";
        case 19:  // the picture as a data URL
            return DataImage();
        case 20:  // a fan-out of imports
            return "<style>" + Repeat("@import \"" + Files() + "/big.css\";", 50) +
                   "</style><p>x</p>";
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

const char* const kNames[] = {"tables18",
                              "divs10000",
                              "lists5000",
                              "rows1MB",
                              "paras1MB",
                              "deepest tables, again",
                              "tables18 blank after <",
                              "tables18 quote in value",
                              "tables18 reference in name",
                              "digit names 60000",
                              "blank after < 60000",
                              "cell outside a table",
                              "tall image",
                              "many tall images",
                              "huge line height",
                              "huge font size",
                              "2000 rules x 10000 paragraphs",
                              "linked sheet x 20000 paragraphs",
                              "six spellings of a 31 Mpx image",
                              "data URL of a 31 Mpx image",
                              "import fan-out"};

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
        browser.SetPage(page);
        benchmark::DoNotOptimize(browser.document()->size());
    }
    SetCounters(state, page);
}
BENCHMARK(BM_ScreenLayout)->DenseRange(0, 20)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrintLayout(benchmark::State& state) {
    const QString page = BoundedPageHtml(Page(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        TPageRenderer print;
        print.LoadHtml(page);
        benchmark::DoNotOptimize(print.PageCount());
    }
    SetCounters(state, page);
}
BENCHMARK(BM_PrintLayout)->DenseRange(0, 20)->Unit(benchmark::kMillisecond)->Iterations(3);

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
