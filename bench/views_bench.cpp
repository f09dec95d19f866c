// Regenerating the results page (the default screen template over a
// calculated plant, into the screen viewer) beside QTextBrowser::setHtml of
// the same output alone, measured alternately in one run.
//
// Counters of BM_RefreshView:
//   ratio       RefreshView time / setHtml time
//   refresh_us, sethtml_us  the two times per run
//
// Runs on Qt's offscreen platform with its home, settings and program folder
// in a temporary folder.
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

void BM_RefreshView(benchmark::State& state) {
    TViewsPart* views = ViewsPartOf(*g_form);
    TLinkBrowser* view = views->ScreenViewer()->ActiveViewer();
    double refresh = 0, setHtml = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        views->RefreshView();
        refresh += static_cast<double>(t.nsecsElapsed());
        const QString html = QString::fromUtf8(g_form->Output);
        t.restart();
        view->setHtml(html);
        setHtml += static_cast<double>(t.nsecsElapsed());
        ++runs;
    }
    if (runs > 0 && setHtml > 0) {
        state.counters["ratio"] = refresh / setHtml;
        state.counters["refresh_us"] = refresh / static_cast<double>(runs) / 1000.0;
        state.counters["sethtml_us"] = setHtml / static_cast<double>(runs) / 1000.0;
    }
}
BENCHMARK(BM_RefreshView)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sedrano

int main(int argc, char** argv) {
    QTemporaryDir world;
    const QString home = world.path() + "/home";
    QDir().mkpath(home + "/run");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("HOME", home.toUtf8().constData(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8().constData(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/.local/share").toUtf8().constData(), 1);
    ::setenv("XDG_RUNTIME_DIR", (home + "/run").toUtf8().constData(), 1);
    QApplication app(argc, argv);

    const QString program = world.path() + "/program";
    const QString ship = QStringLiteral(SEDRANO_SOURCE_DIR "/resources/ship");
    QDirIterator it(ship, QDir::Files | QDir::NoDotAndDotDot);
    QDir().mkpath(program);
    while (it.hasNext()) {
        const QString src = it.next();
        QFile::copy(src, program + src.mid(ship.size()));
    }
    sedrano::ScopedSettingsFile settings(world.path() + "/Sedrano.ini");
    sedrano::TPathSources sources;
    sources.ProgramFile = program + "/sedrano";
    sources.DocumentsFolder = home;
    sources.AppDataFolder = home + "/.local/share";
    sources.HomeFolder = home;
    {
        const sedrano::TSettings s;
        sedrano::Paths() = sedrano::ComputePaths(sources, s);
    }

    // A calculated plant with every option, opened as a user would.
    sedrano::TPlantData plant = sedrano::test::FullPlant();
    sedrano::CalcAll(plant);
    const QString file = world.path() + "/plant.gda";
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return 1;
    out.write(reinterpret_cast<const char*>(&plant), sizeof plant);
    out.close();
    sedrano::g_form = std::make_unique<sedrano::TMainForm>(QStringList{});
    sedrano::g_form->FirstIdle = false;
    if (!sedrano::g_form->Hooks.OpenFile) return 1;
    sedrano::g_form->Hooks.OpenFile(file);
    sedrano::g_form->show();
    sedrano::ViewsPartOf(*sedrano::g_form)->ViewResultExecute();

    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    sedrano::g_form.reset();
    return 0;
}
