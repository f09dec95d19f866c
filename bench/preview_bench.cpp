// The print preview of the default plant's report: from the preview command
// (the report generated, formatted under the progress form, the preview
// built) to the preview having painted its first page, beside Qt's
// QPrintPreviewWidget showing the same HTML on the same paper (A4 with the
// report's margins) at the same size, from the HTML to its first painted
// page. Measured alternately in one run; the windows are closed outside the
// measure.
//
// Counters of BM_PreviewToFirstPage:
//   preview_ratio  median preview time / median QPrintPreviewWidget time
//   preview_ms, qt_ms  the two median times
//
// Runs on Qt's offscreen platform with its home, settings and program folder
// in a temporary folder.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "bench/benchworld.h"
#include "plant/calc.h"
#include "plant/defaults.h"
#include "shell/mainform.h"
#include "shell/paths.h"
#include "shell/settings.h"

namespace sedrano {
namespace {

std::unique_ptr<TMainForm> g_form;

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Calls `done` once, from the event loop, right after the first paint of a
// widget that `isPage` accepts has been handled.
class TFirstPaint : public QObject {
  public:
    TFirstPaint(std::function<bool(QObject*)> isPage, std::function<void()> done)
        : isPage_(std::move(isPage)), done_(std::move(done)) {
        qApp->installEventFilter(this);
    }
    ~TFirstPaint() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!seen_ && e->type() == QEvent::Paint && isPage_(watched)) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] { done_(); });
        }
        return false;
    }

  private:
    std::function<bool(QObject*)> isPage_;
    std::function<void()> done_;
    bool seen_ = false;
};

// The preview command until the preview's first page box has painted.
double ProgramPreview() {
    QElapsedTimer t;
    double ns = 0;
    TFirstPaint first([](QObject* o) { return o->objectName() == QLatin1String("PB1"); },
                      [&] {
                          ns = static_cast<double>(t.nsecsElapsed());
                          if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                              d->reject();
                      });
    t.start();
    g_form->Printing()->FilePrintPreviewExecute();
    return ns;
}

// QPrintPreviewWidget over the same HTML until its view has painted a page.
double QtPreview(const QString& html, const QSize& size) {
    QElapsedTimer t;
    t.start();
    QPrinter printer;
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(20, 20, 15, 30), QPageLayout::Millimeter));
    QTextDocument doc;
    doc.setHtml(html);
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview,
                     [&doc](QPrinter* p) { doc.print(p); });
    double ns = 0;
    bool done = false;
    TFirstPaint first(
        [&preview](QObject* o) {
            auto* w = qobject_cast<QWidget*>(o);
            return w && w != &preview && preview.isAncestorOf(w) &&
                   w->metaObject()->className() == QByteArray("QWidget");  // the view's viewport
        },
        [&] {
            ns = static_cast<double>(t.nsecsElapsed());
            done = true;
        });
    preview.resize(size);
    preview.show();
    while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return ns;
}

void BM_PreviewToFirstPage(benchmark::State& state) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    std::vector<double> ours, qt;
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        ours.push_back(ProgramPreview());
        // The same HTML the preview showed.
        const QString html = QString::fromStdString(g_form->Output);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        qt.push_back(QtPreview(html, size));
    }
    const double o = Median(ours), q = Median(qt);
    state.counters["preview_ratio"] = q > 0 ? o / q : 0.0;
    state.counters["preview_ms"] = o / 1e6;
    state.counters["qt_ms"] = q / 1e6;
}
BENCHMARK(BM_PreviewToFirstPage)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
}  // namespace sedrano

int main(int argc, char** argv) {
    QTemporaryDir world;
    const QString home = world.path() + "/home";
    sedrano::UsePrivateHome(home);
    QApplication app(argc, argv);

    sedrano::ScopedSettingsFile settings(world.path() + "/Sedrano.ini");
    sedrano::InstallProgram(world.path() + "/program", home);

    // The default plant, calculated and opened as a user would.
    sedrano::g_form =
        sedrano::OpenCalculatedPlant(world.path() + "/plant.gda", sedrano::BuiltInDefaults());
    if (!sedrano::g_form || !sedrano::g_form->Printing()) return 1;
    QCoreApplication::processEvents();

    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    sedrano::g_form.reset();
    return 0;
}
