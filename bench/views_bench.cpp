// Regenerating the results page (the default screen template over a
// calculated plant, into the screen viewer) beside QTextBrowser::setHtml of
// the same output into a separate plain QTextBrowser of the viewer's size,
// shown in a window of its own, measured alternately in one run. The plain
// browser is Qt's own, so nothing done to the program's viewer changes the
// baseline.
//
// Counters of BM_RefreshView:
//   ratio       RefreshView time / setHtml time (medians of the runs)
//   refresh_us, sethtml_us  the two median times per run
//
// Runs on Qt's offscreen platform with its home, settings and program folder
// in a temporary folder.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <benchmark/benchmark.h>

#include "bench/benchworld.h"
#include "plant/calc.h"
#include "shell/frameview.h"
#include "shell/mainform.h"
#include "shell/paths.h"
#include "shell/settings.h"
#include "shell/views.h"
#include "tests/support/calc_test_support.h"

namespace sedrano {
namespace {

std::unique_ptr<TMainForm> g_form;
std::unique_ptr<QTextBrowser> g_plain;

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_RefreshView(benchmark::State& state) {
    TViewCommands* views = g_form->Views();
    std::vector<double> refresh, setHtml;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        views->RefreshView();
        refresh.push_back(static_cast<double>(t.nsecsElapsed()));
        const QString html = QString::fromUtf8(g_form->Output);
        t.restart();
        g_plain->setHtml(html);
        setHtml.push_back(static_cast<double>(t.nsecsElapsed()));
        // Both views finish what they left for the event loop, outside the
        // measure.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    const double r = Median(refresh), p = Median(setHtml);
    if (p > 0) {
        state.counters["ratio"] = r / p;
        state.counters["refresh_us"] = r / 1000.0;
        state.counters["sethtml_us"] = p / 1000.0;
    }
}
BENCHMARK(BM_RefreshView)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sedrano

int main(int argc, char** argv) {
    QTemporaryDir world;
    const QString home = world.path() + "/home";
    sedrano::UsePrivateHome(home);
    QApplication app(argc, argv);

    sedrano::ScopedSettingsFile settings(world.path() + "/Sedrano.ini");
    sedrano::InstallProgram(world.path() + "/program", home);

    // A calculated plant with every option, opened as a user would.
    sedrano::g_form =
        sedrano::OpenCalculatedPlant(world.path() + "/plant.gda", sedrano::test::FullPlant());
    if (!sedrano::g_form) return 1;
    sedrano::g_form->Views()->ViewResultExecute();
    QCoreApplication::processEvents();
    // The baseline: Qt's own browser at the viewer's size, showing the same
    // page before the first run as the viewer does.
    QTextBrowser* view = sedrano::g_form->Views()->MainFrameViewer();
    if (!view) return 1;
    sedrano::g_plain = std::make_unique<QTextBrowser>();
    sedrano::g_plain->setFrameShape(view->frameShape());
    sedrano::g_plain->resize(view->size());
    sedrano::g_plain->show();
    sedrano::g_plain->setHtml(QString::fromUtf8(sedrano::g_form->Output));
    QCoreApplication::processEvents();

    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    sedrano::g_plain.reset();
    sedrano::g_form.reset();
    return 0;
}
