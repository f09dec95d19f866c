// Whole plants typed through the wizard as a user does: a new calculation
// ("InitData", then "EDIT" in mode 0 on page 1), each page filled with the
// keyboard and the mouse, Next to the last enabled page, Finish. The stored
// record afterwards equals, byte for byte, the full calculation of a record
// built directly from the same inputs.
#include <functional>
#include <vector>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "plant/calc.h"
#include "platform/qt/controls.h"
#include "tests/module/z412late_support.h"

namespace sedrano::test {
namespace {

// One thing a user does on a page.
struct Input {
    enum Kind { Number, Check, Choose, Spin } kind;
    const char* control;
    const char* text = nullptr;  // Number: the typed text ("." separator)
    int index = 0;               // Choose: the item; Spin: the value
};

Input Num(const char* control, const char* text) {
    return {Input::Number, control, text};
}
Input Tick(const char* control) {
    return {Input::Check, control};
}
Input Choose(const char* control, int index) {
    return {Input::Choose, control, nullptr, index};
}
Input SpinTo(const char* control, int value) {
    return {Input::Spin, control, nullptr, value};
}

struct PageInputs {
    int page;
    std::vector<Input> inputs;
};

struct Plant {
    const char* name;
    std::vector<PageInputs> pages;
    std::vector<int> visited;  // the pages Next goes through, in order
    // The same inputs written into a record directly.
    std::function<void(TPlantData&)> direct;
};

void Do(WizardRig& rig, const Input& in) {
    SCOPED_TRACE(in.control);
    QWidget* w = rig.dlg->Ctl<QWidget>(in.control);
    ASSERT_NE(w, nullptr) << in.control << " missing";
    ASSERT_TRUE(w->isVisible()) << in.control << " not shown";
    switch (in.kind) {
        case Input::Number:
            rig.Type(in.control, in.text);
            break;
        case Input::Check:
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
            break;
        case Input::Choose: {
            auto* combo = static_cast<TComboBox*>(w);
            combo->setFocus();
            int guard = 10;
            while (combo->ItemIndex() != in.index && guard-- > 0) {
                QTest::keyClick(combo, combo->ItemIndex() < in.index ? Qt::Key_Down : Qt::Key_Up);
            }
            ASSERT_EQ(combo->ItemIndex(), in.index);
            break;
        }
        case Input::Spin: {
            auto* spin = static_cast<TSpinEdit*>(w);
            spin->setFocus();
            spin->selectAll();
            QTest::keyClicks(spin, QString::number(in.index));
            ASSERT_EQ(spin->Value(), in.index);
            break;
        }
    }
}

// The typical influent of the design case, typed on page 4.
std::vector<Input> Influent() {
    return {Num("edQD", "5000"),    Num("edQT", "300"),     Num("edQM", "600"),
            Num("edCCSBzb", "600"), Num("edSCSBzb", "250"), Num("edCBSBzb", "300"),
            Num("edXTSzb", "260"),  Num("edCTKNzb", "55"),  Num("edSNH4zb", "40"),
            Num("edSNO3zb", "1"),   Num("edCPzb", "9"),     Num("edSKSzb", "8"),
            Num("edT", "12")};
}

void DirectInfluent(TPlantData& d) {
    TLoadCaseData& c = d.LC[0];
    c.QD = 5000;
    c.QT = 300;
    c.QWet = 600;
    c.CCSBzb = 600;
    c.SCSBzb = 250;
    c.CBSBzb = 300;
    c.XTSzb = 260;
    c.CTKNzb = 55;
    c.SNH4zb = 40;
    c.SNO3zb = 1;
    c.CPzb = 9;
    c.SKSzb = 8;
    c.T = 12;
}

// A load case that takes flows and influent from the design case, with a
// temperature of its own.
void DirectCopied(TPlantData& d, int k, double t) {
    TLoadCaseData& c = d.LC[k];
    const TLoadCaseData& z = d.LC[0];
    c.Flags |= FlagsBit::CopyFlows | FlagsBit::CopyInfluent;
    c.QD = z.QD;
    c.QT = z.QT;
    c.CCSBzb = z.CCSBzb;
    c.SCSBzb = z.SCSBzb;
    c.CBSBzb = z.CBSBzb;
    c.XTSzb = z.XTSzb;
    c.SNH4zb = z.SNH4zb;
    c.CTKNzb = z.CTKNzb;
    c.SNO3zb = z.SNO3zb;
    c.CPzb = z.CPzb;
    c.SKSzb = z.SKSzb;
    c.T = t;
}

// The settling tank's common inputs of page 8.
std::vector<Input> ReturnSludge() {
    return {Num("VarISV", "120"), Num("VarTE", "2"),    Num("VarRV", "0.75"),
            Num("VarR2B", "0.7"), Num("VarQZN", "400"), Num("VarTSZN", "3.5")};
}
void DirectReturnSludge(TPlantData& d) {
    d.ISV = 120;
    d.tE = 2;
    d.RV = 0.75;
    d.R2B = 0.7;
    d.QM = 400;
    d.LC[0].TSAB = 3.5;
}

// What paging through the wizard writes besides the inputs: the carbon
// removal bit (page 1), the number of cascade stages shown (page 2) and the
// activity of the load cases (page enabling).
void DirectPaging(TPlantData& d) {
    d.RZ |= RZBit::Carbon;
    if (d.nKask < 2) d.nKask = 2;
    if (d.nKask > 4) d.nKask = 4;
    d.LC[0].Flags |= FlagsBit::Active;
    d.LC[2].Flags |= FlagsBit::Active;
    if ((d.RZ & RZBit::ObjectiveMask) == 3) {
        d.LC[1].Flags |= FlagsBit::Active;
    } else {
        d.LC[1].Flags &= static_cast<std::uint16_t>(~FlagsBit::Active);
    }
}

std::vector<Plant> Plants() {
    std::vector<Plant> plants;
    // 1. Carbon removal only, circular tank with a suction scraper.
    plants.push_back({"carbon removal only",
                      {
                          {1, {Num("edBDBSB", "1500")}},
                          {4, Influent()},
                          {6, {Tick("chkTransQ2"), Tick("chkTransC2"), Num("edT2", "22")}},
                          {8, ReturnSludge()},
                          {9,
                           {SpinTo("edARund", 2), Num("VarDNB", "30"), Num("VarDEB", "3"),
                            Num("VarHGESrund", "3.5"), Num("VarHEINLrund", "1.8")}},
                          {11, {Num("VarSorgNan_0", "2")}},
                          {13, {Num("VarVBB", "4000")}},
                          {15, {Num("VarTSBB2", "3.2")}},
                          {17, {Num("VarCX", "2")}},
                          {18, {Num("VarSSA", "18"), Num("VarHE", "4.5")}},
                      },
                      {0, 1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 15, 16, 17, 18},
                      [](TPlantData& d) {
                          d.BDBSB = 1500;
                          DirectInfluent(d);
                          DirectCopied(d, 2, 22);
                          DirectReturnSludge(d);
                          d.a = 2;
                          d.dNB = 30;
                          d.dMB = 3;
                          d.HNB = 3.5;
                          d.HEinl = 1.8;
                          for (TLoadCaseData& c : d.LC) c.SorgNan = 2;
                          d.VBB = 4000;
                          d.LC[2].TSAB = 3.2;
                          for (TLoadCaseData& c : d.LC) c.cx = 2;
                          d.SSA = 18;
                          d.HE = 4.5;
                      }});
    // 2. Nitrification with pre-anoxic denitrification, circular tank with a
    // blade scraper.
    plants.push_back({"nitrification with denitrification",
                      {
                          {1, {Num("edBDBSB", "3000"), Tick("chkDeni")}},
                          {2, {Choose("cbxDV", 0), Choose("cbxRT", 1)}},
                          {4, Influent()},
                          {5, {Tick("chkTransQ1"), Tick("chkTransC1"), Num("edT1", "10")}},
                          {6, {Tick("chkTransQ2"), Tick("chkTransC2"), Num("edT2", "20")}},
                          {8, ReturnSludge()},
                          {9,
                           {SpinTo("edARund", 2), Num("VarDNB", "32"), Num("VarDEB", "3"),
                            Num("VarHGESrund", "3.8"), Num("VarHEINLrund", "2")}},
                          {10,
                           {Num("VarVSR0", "100"), Num("VarFSR0", "1.5"), Num("VarAR", "2"),
                            Num("VarHSR0", "0.5")}},
                          {11,
                           {Num("VarSorgNan_2", "2"), Num("VarSNH4an_2", "1"),
                            Num("Var_SNO3an", "8"), Num("VarVDV", "30"), Num("VarRF", "300")}},
                          {13, {Num("VarVBB", "9000")}},
                          {14, {Num("VarTSBB1", "3.4"), Num("VarVDV1", "25")}},
                          {15,
                           {Num("VarTSBB2", "3.3"), Num("VarVDV2", "35"), Num("Var_SNO3an2", "9"),
                            Num("VarRF2", "250")}},
                          {17, {Num("VarCX", "2")}},
                          {18, {Num("VarSSA", "20"), Num("VarHE", "5")}},
                      },
                      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
                      [](TPlantData& d) {
                          d.BDBSB = 3000;
                          d.RZ |= RZBit::Nitrification | RZBit::DN;
                          for (TLoadCaseData& c : d.LC) {
                              c.DV = static_cast<std::uint8_t>((c.DV & 0xF0) | DVBit::PreAnoxic);
                          }
                          d.RT = 2;
                          DirectInfluent(d);
                          DirectCopied(d, 1, 10);
                          DirectCopied(d, 2, 20);
                          DirectReturnSludge(d);
                          d.a = 2;
                          d.dNB = 32;
                          d.dMB = 3;
                          d.HNB = 3.8;
                          d.HEinl = 2;
                          d.vSR = 100;
                          d.fSR = 1.5;
                          d.aR = 2;
                          d.hSR = 0.5;
                          for (TLoadCaseData& c : d.LC) {
                              c.SorgNan = 2;
                              c.SNH4an = 1;
                          }
                          d.LC[0]._SNO3an = 8;
                          d.LC[0].VdV = 0.3;
                          d.LC[0].RF = 3;
                          d.VBB = 9000;
                          d.LC[1].TSAB = 3.4;
                          d.LC[1].VdV = 0.25;
                          d.LC[2].TSAB = 3.3;
                          d.LC[2].VdV = 0.35;
                          d.LC[2]._SNO3an = 9;
                          d.LC[2].RF = 2.5;
                          for (TLoadCaseData& c : d.LC) c.cx = 2;
                          d.SSA = 20;
                          d.HE = 5;
                      }});
    // 3. Aerobic sludge stabilisation, rectangular tank with a flight scraper.
    plants.push_back({"aerobic stabilisation, rectangular tank, flight scraper",
                      {
                          {1, {Num("edBDBSB", "600"), Tick("chkStab")}},
                          {2, {Choose("cbxNT", 2), Choose("cbxRT", 2)}},
                          {4, Influent()},
                          {6, {Tick("chkTransQ2"), Tick("chkTransC2"), Num("edT2", "21")}},
                          {8, ReturnSludge()},
                          {9,
                           {SpinTo("edARect", 2), Num("VarBNB", "6"), Num("VarLNB", "40"),
                            Num("VarHGESrect", "3"), Num("VarHEINLrect", "1.5")}},
                          {10,
                           {Num("VarVSR2", "60"), Num("VarFSR2", "0.8"), Num("VarHSR2", "0.2"),
                            Tick("chkNTrBand")}},
                          {11, {Num("VarSorgNan_1", "2"), Num("VarSNH4an_1", "1")}},
                          {13, {Num("VarVBB", "12000")}},
                          {15, {Num("VarTSBB2", "3.5")}},
                          {17, {Num("VarCX", "1.5")}},
                          {18, {Num("VarSSA", "16"), Num("VarHE", "4")}},
                      },
                      {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18},
                      [](TPlantData& d) {
                          d.BDBSB = 600;
                          d.RZ |= RZBit::Nitrification | RZBit::Stabilisation;
                          d.NT = 3;
                          d.RT = 3;
                          d.VertShare = 0;
                          DirectInfluent(d);
                          DirectCopied(d, 2, 21);
                          DirectReturnSludge(d);
                          d.a = 2;
                          d.bNB = 6;
                          d.lNB = 40;
                          d.HNB = 3;
                          d.HEinl = 1.5;
                          d.vSR = 60;
                          d.fSR = 0.8;
                          d.hSR = 0.2;
                          d.nTr = 2;
                          for (TLoadCaseData& c : d.LC) {
                              c.SorgNan = 2;
                              c.SNH4an = 1;
                          }
                          d.VBB = 12000;
                          d.LC[2].TSAB = 3.5;
                          for (TLoadCaseData& c : d.LC) c.cx = 1.5;
                          d.SSA = 16;
                          d.HE = 4;
                      }});
    return plants;
}

TEST(EndToEnd, ThreePlantsTypedThroughTheWizardEqualTheirDirectCalculation) {
    for (const Plant& plant : Plants()) {
        SCOPED_TRACE(plant.name);
        QTemporaryDir folder;  // no defaults file there: the built-in defaults
        ASSERT_TRUE(folder.isValid());
        WizardRig rig;
        TZ412Dlg& dlg = *rig.dlg;
        ASSERT_TRUE(dlg.Exec(QStringLiteral("InitData"),
                             TExecArg(folder.filePath(QStringLiteral("Sedrano.gdt"))), 0, 0));
        const TPlantData start = dlg.DataModul->Rec;

        // "EDIT" as the shell sends it for a new calculation: mode 0, page 1.
        dlg.EditBegin(QString(), 1, 0);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        std::vector<int> visited;
        for (;;) {
            const int page = rig.Page();
            visited.push_back(page);
            for (const PageInputs& p : plant.pages) {
                if (p.page != page) continue;
                for (const Input& in : p.inputs) Do(rig, in);
            }
            if (!dlg.DlgNext->isEnabled()) break;
            QTest::mouseClick(dlg.BtnNext, Qt::LeftButton);
            ASSERT_NE(rig.Page(), page) << "Next did not move";
        }
        EXPECT_EQ(visited, plant.visited);
        // Finish, shown on the last enabled page only.
        ASSERT_TRUE(dlg.BtnOK->isVisible());
        EXPECT_EQ(dlg.BtnOK->text(), QStringLiteral("&Finish"));
        QTest::mouseClick(dlg.BtnOK, Qt::LeftButton);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), TMainDlg::mrOk);
        ASSERT_TRUE(dlg.EditFinish(dlg.result()));
        EXPECT_TRUE(dlg.DataModified);

        TPlantData direct = start;
        plant.direct(direct);
        DirectPaging(direct);
        // The calculation of a load case reads the peak factor for ammonium
        // that it computes itself at its end (the required safety factor
        // comes before the peak factors), so a record calculated for the
        // first time differs from one calculated before. The wizard's pages
        // calculated the record before Finish; the direct record gets its
        // first calculation here, then the one that counts.
        CalcAll(direct);
        CalcAll(direct);
        EXPECT_TRUE(SameBytes(direct, dlg.DataModul->Rec))
            << "differs at" << Differences(direct, dlg.DataModul->Rec);
    }
}

}  // namespace
}  // namespace sedrano::test
