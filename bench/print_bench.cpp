// Formatting and printing a ten-page report to PDF with the page header and
// footer, beside QTextDocument::print of the same HTML to PDF. Both write
// through a QPdfWriter into memory, so the disk does not take part.
//
// BM_PrintRatio runs both in each iteration and reports `ratio`: our time
// divided by QTextDocument::print's.
#include <chrono>
#include <cstdlib>
#include <memory>

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include "print/pagedecor.h"
#include "print/pagerenderer.h"

namespace sedrano {
namespace {

QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "print_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
    return *app;
}

// Ten pages like the printed results: a heading, a table of values and a few
// lines of text per page, each page after the first starting with a break.
QString TenPageReport() {
    QString html = QStringLiteral("<html><body>");
    for (int page = 1; page <= 10; ++page) {
        html += page == 1 ? QStringLiteral("<h2>")
                          : QStringLiteral("<h2 style=\"page-break-before: always\">");
        html += QStringLiteral("Load case %1: activated sludge tank</h2>").arg(page);
        html += QStringLiteral(
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">"
            "<tr bgcolor=\"#e0e0e0\"><th>Value</th><th>Symbol</th><th>Required</th>"
            "<th>Chosen</th><th>Unit</th></tr>");
        for (int row = 0; row < 24; ++row) {
            html += QStringLiteral(
                        "<tr><td>Design value number %1</td><td>X<sub>%2</sub></td>"
                        "<td align=\"right\">%3</td><td align=\"right\">%4</td>"
                        "<td>kg/m<sup>3</sup></td></tr>")
                        .arg(row)
                        .arg(page)
                        .arg(row * 12.375 + page, 0, 'f', 2)
                        .arg(row * 13.5 + page, 0, 'f', 2);
        }
        html += QStringLiteral(
            "</table><p>The chosen volume meets the required volume for the "
            "sludge age of this load case; the oxygen supply covers the peak "
            "demand with the stated reserve.</p>");
    }
    html += QStringLiteral("</body></html>");
    return html;
}

const QString& Report() {
    static const QString html = TenPageReport();
    return html;
}

void SetA4(QPdfWriter& writer) {
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

// Ours: load, lay out at 96 dpi, print every page with header and footer.
qint64 PrintOurs() {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QPdfWriter writer(&out);
    SetA4(writer);
    TPageRenderer r;
    r.Events().OnHeader = [](QPainter& p, int n, double w, double, bool&) {
        DrawPrintHeader(p, n, w);
    };
    r.Events().OnFooter = [](QPainter& p, int, double w, double, bool&) {
        DrawPrintFooter(p, QStringLiteral("/home/eng/Northfield.gda"),
                        QStringLiteral("Sedrano Version 2.01"), w);
    };
    r.LoadHtml(Report());
    if (r.Print(writer, 1, 99999) != TRunResult::Done) std::abort();
    return out.size();
}

// Qt's own: load and QTextDocument::print.
qint64 PrintQt() {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QPdfWriter writer(&out);
    SetA4(writer);
    QTextDocument doc;
    doc.setHtml(Report());
    doc.print(&writer);
    return out.size();
}

void BM_PrintOurs(benchmark::State& state) {
    App();
    for (auto _ : state) benchmark::DoNotOptimize(PrintOurs());
}
BENCHMARK(BM_PrintOurs)->Unit(benchmark::kMillisecond);

void BM_PrintQTextDocument(benchmark::State& state) {
    App();
    for (auto _ : state) benchmark::DoNotOptimize(PrintQt());
}
BENCHMARK(BM_PrintQTextDocument)->Unit(benchmark::kMillisecond);

void BM_PrintRatio(benchmark::State& state) {
    App();
    using Clock = std::chrono::steady_clock;
    double ours = 0, qt = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(PrintOurs());
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(PrintQt());
        auto t2 = Clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        qt += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = qt > 0 ? ours / qt : 0;
    state.counters["ours_ms"] = ours * 1000 / static_cast<double>(state.iterations());
    state.counters["qt_ms"] = qt * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PrintRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace sedrano
