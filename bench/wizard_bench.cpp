// Speed of one confirmed input in the worksheet wizard: the text of a numeric
// input is set, Enter is pressed, and the handler writes the value, the page
// recalculates (its load case, the settling tank, or all four load cases with
// the oxygen grid) and the window repaints, on Qt's offscreen platform.
//
// Run: wizard_bench --benchmark_filter=BM_ConfirmInput
#include <cstdlib>

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include "module/editfloat.h"
#include "module/varframe.h"
#include "module/z412dlg.h"
#include "plant/datamodul.h"
#include "platform/qt/pagecontrol.h"
#include "tests/support/wizardplants.h"

namespace {

using sedrano::test::PlantSetup;

// Opens the wizard on `page`, then confirms `frame`'s input again and again,
// switching between two values so that every input changes the record.
void ConfirmInput(benchmark::State& state, int page, PlantSetup setup, const char* frame,
                  const char* a, const char* b) {
    sedrano::TZ412Dlg dlg;
    dlg.DataModul->Rec = sedrano::test::SetupPlant(setup);
    dlg.EditBegin(QString(), page + 1, 1);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    (void)QTest::qWaitForWindowExposed(&dlg);
    sedrano::TEditFloat* edit = dlg.Ctl<sedrano::TVarFrameBase>(frame)->Edit;
    edit->setFocus();
    QApplication::processEvents();
    bool flip = false;
    for (auto _ : state) {
        edit->setText(QString::fromLatin1(flip ? a : b));
        flip = !flip;
        QTest::keyClick(edit, Qt::Key_Return);
        dlg.repaint();
    }
    if (dlg.PageControl1->ActivePageIndex() != page) state.SkipWithError("the page changed");
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // Page 15: the operation at the highest temperature (load case 2).
    benchmark::RegisterBenchmark("BM_ConfirmInput/LoadCasePage", ConfirmInput, 15, PlantSetup::Full,
                                 "VarTSBB2", "3.1", "3.3")
        ->Unit(benchmark::kMicrosecond);
    // Page 9: the dimensions of a circular settling tank.
    benchmark::RegisterBenchmark("BM_ConfirmInput/SettlingTankPage", ConfirmInput, 9,
                                 PlantSetup::Circular, "VarDNB", "38", "42")
        ->Unit(benchmark::kMicrosecond);
    // Page 17: the oxygen demand of all four load cases in its grids.
    benchmark::RegisterBenchmark("BM_ConfirmInput/OxygenGridPage", ConfirmInput, 17,
                                 PlantSetup::Full, "VarCX", "1.5", "2")
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
