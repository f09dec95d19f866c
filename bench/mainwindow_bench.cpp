// From creating the main window (with the program's plug-ins, so with the
// built-in module once it is there) to the end of its first idle cycle, which
// loads the start page "intro.htm" from the program folder; beside the same
// for a bare QMainWindow holding one QTextBrowser that loads the same page.
//
// Counters:
//   BM_StartUpToFirstIdle: one window per fresh process, as the program
//   starts (fonts, styles and plug-ins load inside the measure for both)
//     time_ratio    main window start-up time / bare window start-up time
//     memory_ratio  resident memory growth from before the window to the
//                   end of the first idle, main / bare
//     main_ms, bare_ms, main_kb, bare_kb  the figures themselves
//     frame_time_ratio, frame_memory_ratio  the same for a plain QMainWindow
//                   with what the program's window must hold around its
//                   viewer (its menus, four toolbars with their icons and
//                   combo boxes, the status bar) and nothing else: how far
//                   the bare window is from any window of that shape
//     frame_ms, frame_kb  its figures
//     program_frame_time_ratio, program_frame_memory_ratio  the program's
//                   window against that plain window of its shape: median
//                   start-up time / median, median memory growth / median
//   BM_MainWindowToFirstIdle: many windows one after the other in one
//   process (everything already loaded: the windows' own cost)
//     warm_time_ratio  main window time / bare window time (per window,
//                   averaged over the iterations)
//     main_ms, bare_ms  the two times per window
//   BM_MainWindowMemory (runs last, once)
//     warm_memory_ratio  resident memory growth of ten main windows / ten
//                   bare windows of the same size, all kept alive
//
// Runs on Qt's offscreen platform with its home, settings and program folder
// in a temporary folder.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/benchworld.h"
#include "platform/qt/styleicon.h"
#include "shell/mainform.h"
#include "shell/paths.h"
#include "shell/settings.h"

namespace sedrano {
namespace {

QString g_programDir;
QSize g_windowSize(780, 560);  // the main window's own size, set at start

long ResidentBytes() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long size = 0, resident = 0;
    if (std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = 0;
    std::fclose(f);
    return resident * sysconf(_SC_PAGESIZE);
}

// Runs the event loop until it goes idle with `done` holding.
template <typename Done>
void RunUntilIdle(Done done) {
    QEventLoop loop;
    auto* dispatcher = QAbstractEventDispatcher::instance();
    const auto c =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
            if (done()) loop.quit();
        });
    loop.exec();
    QObject::disconnect(c);
}

// Shows a plain window at the main window's size with the start page in its
// viewer, and runs to the first idle.
std::unique_ptr<QMainWindow> ShowWithStartPage(std::unique_ptr<QMainWindow> w,
                                               QTextBrowser* viewer) {
    w->resize(g_windowSize);
    w->show();
    viewer->setSearchPaths({g_programDir});
    viewer->setSource(QUrl::fromLocalFile(g_programDir + "/intro.htm"));
    RunUntilIdle([] { return true; });
    return w;
}

std::unique_ptr<QMainWindow> BareWindow() {
    auto w = std::make_unique<QMainWindow>();
    auto* viewer = new QTextBrowser(w.get());
    w->setCentralWidget(viewer);
    return ShowWithStartPage(std::move(w), viewer);
}

// A plain window of the program window's shape: its menus with as many
// entries, the four toolbars with their buttons, icons and combo boxes, the
// status bar, and the viewer with the start page; none of the program.
std::unique_ptr<QMainWindow> FrameWindow() {
    auto w = std::make_unique<QMainWindow>();
    auto* viewer = new QTextBrowser(w.get());
    w->setCentralWidget(viewer);
    const int entries[] = {13, 3, 3, 2, 2};  // File (with Templates), Edit, View, Settings, Help
    for (int m = 0; m < 5; ++m) {
        QMenu* menu = w->menuBar()->addMenu(QStringLiteral("&Menu %1").arg(m + 1));
        for (int a = 0; a < entries[m]; ++a) menu->addAction(QStringLiteral("Entry %1").arg(a + 1));
    }
    auto addBar = [&](int icons) {
        QToolBar* bar = w->addToolBar(QString());
        bar->setIconSize(QSize(16, 16));
        for (int a = 0; a < icons; ++a)
            bar->addAction(StyleIcon(QStyle::SP_FileIcon), QStringLiteral("Tool %1").arg(a + 1));
        return bar;
    };
    addBar(5);
    QToolBar* module = addBar(1);
    auto* modules = new QComboBox(module);
    modules->setFixedWidth(200);
    module->addWidget(modules);
    w->addToolBarBreak();
    QToolBar* report = addBar(2);
    for (int width : {145, 143}) {
        auto* box = new QComboBox(report);
        box->setEditable(true);
        box->setFixedWidth(width);
        report->addWidget(box);
    }
    addBar(1);
    w->statusBar()->setSizeGripEnabled(true);
    return ShowWithStartPage(std::move(w), viewer);
}

std::unique_ptr<TMainForm> MainWindow() {
    auto w = std::make_unique<TMainForm>();
    w->show();
    TMainForm* p = w.get();
    RunUntilIdle([p] { return !p->FirstIdle; });
    return w;
}

struct MemoryRatio {
    double Ratio = 0;
    MemoryRatio() {
        constexpr int kWindows = 10;
        // One of each first, so that one-time costs (fonts, styles, plug-ins)
        // count for neither.
        auto warmMain = MainWindow();
        g_windowSize = warmMain->size();
        auto warmBare = BareWindow();
        std::vector<std::unique_ptr<QMainWindow>> bare;
        std::vector<std::unique_ptr<TMainForm>> main;
        const long r0 = ResidentBytes();
        for (int i = 0; i < kWindows; ++i) bare.push_back(BareWindow());
        const long r1 = ResidentBytes();
        for (int i = 0; i < kWindows; ++i) main.push_back(MainWindow());
        const long r2 = ResidentBytes();
        Ratio = r1 > r0 ? double(r2 - r1) / double(r1 - r0) : 0.0;
    }
};

void BM_MainWindowToFirstIdle(benchmark::State& state) {
    double mainNs = 0, bareNs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto bare = BareWindow();
        bareNs += double(t.nsecsElapsed());
        // Each window is timed alone: a second shown window slows the first.
        state.PauseTiming();
        bare.reset();
        state.ResumeTiming();
        t.restart();
        auto main = MainWindow();
        mainNs += double(t.nsecsElapsed());
        state.PauseTiming();
        main.reset();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["main_ms"] = mainNs / n / 1e6;
    state.counters["bare_ms"] = bareNs / n / 1e6;
    state.counters["warm_time_ratio"] = bareNs > 0 ? mainNs / bareNs : 0.0;
}
BENCHMARK(BM_MainWindowToFirstIdle)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Runs after the timing: many windows alive slow down every later window.
void BM_MainWindowMemory(benchmark::State& state) {
    double ratio = 0;
    for (auto _ : state) ratio = MemoryRatio().Ratio;
    state.counters["warm_memory_ratio"] = ratio;
}
BENCHMARK(BM_MainWindowMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// One start-up in a fresh process, as the program starts: the child creates
// its window (after QApplication) and reports the time to the end of the
// first idle and the growth of its resident memory.
struct StartUp {
    double Ms = 0;
    double Bytes = 0;
};

StartUp RunChild(const QString& which) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SEDRANO_BENCH_CHILD", which);
    env.insert("SEDRANO_BENCH_SIZE",
               QString("%1 %2").arg(g_windowSize.width()).arg(g_windowSize.height()));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    child.waitForFinished(60000);
    const QStringList parts = QString::fromUtf8(child.readAllStandardOutput()).split(' ');
    StartUp s;
    if (parts.size() >= 2) {
        s.Ms = parts[0].toDouble();
        s.Bytes = parts[1].toDouble();
    }
    return s;
}

int ChildMain(const QString& which) {
    QElapsedTimer t;
    t.start();
    const long r0 = ResidentBytes();
    std::unique_ptr<QMainWindow> window;
    if (which == "main") {
        window = MainWindow();
    } else if (which == "frame") {
        window = FrameWindow();
    } else {
        window = BareWindow();
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    const long r1 = ResidentBytes();
    std::printf("%.3f %ld\n", ms, r1 - r0);
    std::fflush(stdout);
    return 0;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_StartUpToFirstIdle(benchmark::State& state) {
    double mainMs = 0, bareMs = 0, mainBytes = 0, bareBytes = 0, frameMs = 0, frameBytes = 0;
    std::vector<double> mainTimes, frameTimes, mainSizes, frameSizes;
    for (auto _ : state) {
        const StartUp bare = RunChild("bare");
        const StartUp main = RunChild("main");
        const StartUp frame = RunChild("frame");
        bareMs += bare.Ms;
        mainMs += main.Ms;
        frameMs += frame.Ms;
        bareBytes += bare.Bytes;
        mainBytes += main.Bytes;
        frameBytes += frame.Bytes;
        mainTimes.push_back(main.Ms);
        frameTimes.push_back(frame.Ms);
        mainSizes.push_back(main.Bytes);
        frameSizes.push_back(frame.Bytes);
    }
    const double n = double(state.iterations());
    state.counters["main_ms"] = mainMs / n;
    state.counters["bare_ms"] = bareMs / n;
    state.counters["main_kb"] = mainBytes / n / 1024;
    state.counters["bare_kb"] = bareBytes / n / 1024;
    state.counters["time_ratio"] = bareMs > 0 ? mainMs / bareMs : 0.0;
    state.counters["memory_ratio"] = bareBytes > 0 ? mainBytes / bareBytes : 0.0;
    state.counters["frame_ms"] = frameMs / n;
    state.counters["frame_kb"] = frameBytes / n / 1024;
    state.counters["frame_time_ratio"] = bareMs > 0 ? frameMs / bareMs : 0.0;
    state.counters["frame_memory_ratio"] = bareBytes > 0 ? frameBytes / bareBytes : 0.0;
    const double frameTime = Median(frameTimes), frameSize = Median(frameSizes);
    state.counters["program_frame_time_ratio"] =
        frameTime > 0 ? Median(mainTimes) / frameTime : 0.0;
    state.counters["program_frame_memory_ratio"] =
        frameSize > 0 ? Median(mainSizes) / frameSize : 0.0;
}
BENCHMARK(BM_StartUpToFirstIdle)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace
}  // namespace sedrano

int main(int argc, char** argv) {
    const QString child = qEnvironmentVariable("SEDRANO_BENCH_CHILD");
    // The child runs in its parent's temporary world.
    std::unique_ptr<QTemporaryDir> ownWorld;
    QString worldPath = qEnvironmentVariable("SEDRANO_BENCH_WORLD");
    if (child.isEmpty()) {
        ownWorld = std::make_unique<QTemporaryDir>();
        worldPath = ownWorld->path();
        ::setenv("SEDRANO_BENCH_WORLD", worldPath.toUtf8().constData(), 1);
    }
    const QString home = worldPath + "/home";
    sedrano::UsePrivateHome(home);
    QApplication app(argc, argv);

    sedrano::g_programDir = worldPath + "/program";
    sedrano::ScopedSettingsFile settings(worldPath + "/Sedrano.ini");
    const sedrano::TPathSources sources = sedrano::PrivatePathSources(sedrano::g_programDir, home);
    if (!child.isEmpty()) {
        const QStringList size = qEnvironmentVariable("SEDRANO_BENCH_SIZE").split(' ');
        if (size.size() == 2) sedrano::g_windowSize = QSize(size[0].toInt(), size[1].toInt());
        {
            const sedrano::TSettings s;
            sedrano::Paths() = sedrano::ComputePaths(sources, s);
        }
        return sedrano::ChildMain(child);
    }

    // The program folder: the shipped files and a start page.
    const QString ship = QStringLiteral(SEDRANO_SOURCE_DIR "/resources/ship");
    QDirIterator it(ship, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = sedrano::g_programDir + src.mid(ship.size());
        QDir().mkpath(QFileInfo(dst).absolutePath());
        QFile::copy(src, dst);
    }
    QDir().mkpath(sedrano::g_programDir);
    QFile intro(sedrano::g_programDir + "/intro.htm");
    if (intro.open(QIODevice::WriteOnly)) {
        intro.write(
            "<html><body><h1>Sedrano</h1><p>Design of single-stage activated-sludge "
            "plants.</p><ul><li>New calculation</li><li>Open a calculation</li></ul>"
            "</body></html>");
        intro.close();
    }
    {
        const sedrano::TSettings s;
        sedrano::Paths() = sedrano::ComputePaths(sources, s);
    }
    // Both windows get the main window's size.
    sedrano::g_windowSize = sedrano::MainWindow()->size();

    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
