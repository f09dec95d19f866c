// Loading and live results of the wizard pages 8 to 16: the settling-tank
// sheet by tank type, the scraper sheet by scraper and tank type, the
// notebooks of the nitrogen and phosphorus balances by the objectives, the
// panels that follow the inputs, and the result texts.
#include <QTest>

#include <gtest/gtest.h>

#include "platform/qt/controls.h"
#include "tests/module/z412late_support.h"

namespace sedrano::test {
namespace {

// --- Sheets by tank and scraper type ---------------------------------------------

TEST(TankSheets, TheTankTypeChoosesSheetAndMessageBox) {
    // Each case in kTankSheetCases pairs a tank type NT with the sheet expected on pcNBGeometrie
    // and the name of the message box it should use. A negative sheet marks a type the wizard does
    // not know. A fresh rig per case keeps one case's changes out of the next.
    for (const TankSheetCase& c : kTankSheetCases) {
        SCOPED_TRACE(testing::Message() << "NT " << int(c.NT));
        WizardRig rig;
        // First a rectangular tank, then the type of the case.
        rig.Open(SetupPlant(PlantSetup::Rectangular), 9);
        // The rectangular setup opens on sheet 2. This sheet and the box, zone text and hint
        // captured below are the baseline that the unknown-type branch compares against.
        ASSERT_EQ(rig.Sheet("pcNBGeometrie"), 2);
        QWidget* boxBefore = rig.dlg->MsgBox;
        const QString zoneBefore = rig.Text("stH1Rect");
        const QString hintBefore = rig.Frame3("VarLNB")->Hinweis();
        // A non-empty zone text keeps the "stays as it was" check below from passing on two empty
        // captions.
        ASSERT_FALSE(zoneBefore.isEmpty());

        // Writing WorkRec directly and calling UpdateNavigation tests the refresh on its own,
        // without typing into an input.
        rig.dlg->WorkRec.NT = c.NT;
        rig.dlg->WorkRec.H1 += 1;  // a recalculation would show another depth
        rig.dlg->UpdateNavigation();
        // The message box is compared by pointer with the control the case names, so a box of
        // another sheet fails even if it looks the same.
        if (c.sheet >= 0) {
            EXPECT_EQ(rig.Sheet("pcNBGeometrie"), c.sheet);
            EXPECT_EQ(rig.dlg->MsgBox, rig.dlg->Ctl<QWidget>(c.msgBox));
        } else {
            // An unknown type: sheet, box, zones and limits stay as they were.
            EXPECT_EQ(rig.Sheet("pcNBGeometrie"), 2);
            EXPECT_EQ(rig.dlg->MsgBox, boxBefore);
            // Because H1 was raised by one, any redraw of the zone texts during the refresh would
            // change this caption.
            EXPECT_EQ(rig.Text("stH1Rect"), zoneBefore);
            EXPECT_EQ(rig.Frame3("VarLNB")->Hinweis(), hintBefore);
        }
    }
}

// Each block builds its own rig with the separator, so both the shown texts and the expected texts
// from F use the same separator.
TEST(TankSheets, ZoneDepthsAndTheHopperTanksDepths) {
    for (char sep : {'.', ','}) {
        SCOPED_TRACE(sep);
        {
            WizardRig rig(sep);
            rig.Open(SetupPlant(PlantSetup::Circular), 9);
            const TPlantData& r = rig.Work();
            // The circular zones show two decimals and the unit. For example, H1 = 1.5 gives "1.50
            // m", or "1,50 m" under ','. "%4.2f" adds no padding at that width.
            EXPECT_EQ(rig.Text("stH1Rund"), F("%4.2f m", r.H1));
            EXPECT_EQ(rig.Text("stH2Rund"), F("%4.2f m", r.H2));
            EXPECT_EQ(rig.Text("stH3Rund"), F("%4.2f m", r.H3));
            EXPECT_EQ(rig.Text("stH4Rund"), F("%4.2f m", r.H4));
            EXPECT_TRUE(rig.dlg->MsgBox->isVisible());  // always, its label by the advice
        }
        {
            WizardRig rig(sep);
            rig.Open(SetupPlant(PlantSetup::Hopper), 9);
            const TPlantData& r = rig.Work();
            EXPECT_EQ(rig.Text("stH4Trichter"), F("%4.2f m", r.H4));
            // The hopper tank's total depth and inlet depth are expected without a unit, unlike
            // stH4Trichter.
            EXPECT_EQ(rig.Text("stHgesTr"), F("%4.2f", r.HNB));
            EXPECT_EQ(rig.Text("stHeinlTr"), F("%4.2f", r.HEinl));
        }
    }
}

TEST(TankSheets, TheNumberOfTanksIsShownRounded) {
    struct Case {
        double a;
        int shown;
    } const cases[] = {{2.6, 3}, {2.5, 2}, {3.5, 4}, {0, 1}, {250, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        TPlantData p = SetupPlant(PlantSetup::Circular);
        p.a = c.a;
        WizardRig rig;
        rig.Open(p, 9);
        EXPECT_EQ(rig.dlg->Ctl<TSpinEdit>("edARund")->Value(), c.shown);
    }
}

// Each case starts from two different sheets, blade circular on sheet 0 and flight rectangular on
// sheet 2. A negative c.sheet then proves the sheet is left where it was, not reset to a fixed
// index.
TEST(ScraperSheets, ScraperAndTankTypeChooseTheSheet) {
    for (const ScraperSheetCase& c : kScraperSheetCases) {
        for (const PlantSetup before : {PlantSetup::BladeCircular, PlantSetup::FlightRect}) {
            SCOPED_TRACE(testing::Message() << "RT " << int(c.RT) << " NT " << int(c.NT));
            WizardRig rig;
            rig.Open(SetupPlant(before), 10);
            const int previous = rig.Sheet("pcRaeumer");
            ASSERT_EQ(previous, before == PlantSetup::BladeCircular ? 0 : 2);
            rig.dlg->WorkRec.RT = c.RT;
            rig.dlg->WorkRec.NT = c.NT;
            rig.dlg->UpdateNavigation();
            EXPECT_EQ(rig.Sheet("pcRaeumer"), c.sheet >= 0 ? c.sheet : previous);
            // Every case, including an unknown type, expects MsgQSR as the message label.
            EXPECT_EQ(rig.dlg->MsgLabel, rig.dlg->Ctl<QWidget>("MsgQSR"));
        }
    }
}

// nTr is a double. The cases expect the box checked for 1.5 and 2 but not for 0 or 1, so only a
// value above one counts as two rows. Each rectangular scraper setup has its own box name.
TEST(ScraperSheets, TheTwoRowsBoxFollowsTheNumberOfRows) {
    struct Case {
        double nTr;
        bool checked;
    } const cases[] = {{0, false}, {1, false}, {2, true}, {1.5, true}};
    for (const Case& c : cases) {
        for (const PlantSetup s : {PlantSetup::BladeRect, PlantSetup::FlightRect}) {
            SCOPED_TRACE(testing::Message() << "nTr " << c.nTr);
            TPlantData p = SetupPlant(s);
            p.nTr = c.nTr;
            WizardRig rig;
            rig.Open(p, 10);
            const char* box = s == PlantSetup::BladeRect ? "chkNTrSchild" : "chkNTrBand";
            EXPECT_EQ(rig.dlg->Ctl<TCheckBox>(box)->Checked(), c.checked);
        }
    }
}

TEST(ScraperSheets, ResultsOfTheScraper) {
    WizardRig rig(',');
    rig.Open(SetupPlant(PlantSetup::BladeCircular), 10);
    const TPlantData& r = rig.Work();
    EXPECT_EQ(rig.Text("stTR"), F("%4.1f", r.tSR));
    EXPECT_EQ(rig.Text("stQRS"), F("%5.0f", r.QRS));
    // TSBS divides the expected st_QSR below; a zero would turn the expectation into an infinity
    // or a NaN.
    ASSERT_GT(r.TSBS, 0);
    // For example, QRS 1000, TSRS 8, Qk 10, TSZN 100 and TSBS 4 give (8000 − 1000) / 4 = 1750,
    // shown as " 1750" by "%5.0f".
    EXPECT_EQ(rig.Text("st_QSR"), F("%5.0f", (r.QRS * r.TSRS - r.Qk * r.TSZN) / r.TSBS));
    EXPECT_EQ(rig.Text("stQSR"), F("%5.0f", r.Qsr));
}

// --- Notebooks of pages 11 and 12 -------------------------------------------------------

TEST(BalanceNotebooks, TheObjectivesChooseTheNitrogenBalance) {
    // Each case gives an objectives byte RZ and the nbNBilanz page it selects. CalcAll runs before
    // Open so the record's results match the changed objectives. The trace prints RZ in hex
    // because it is a bit set.
    for (const BalanceNotebookCase& c : kBalanceNotebookCases) {
        SCOPED_TRACE(testing::Message() << "RZ 0x" << std::hex << int(c.RZ));
        TPlantData p = SetupPlant(PlantSetup::Full);
        p.RZ = c.RZ;
        CalcAll(p);
        WizardRig rig;
        rig.Open(p, 11);
        EXPECT_EQ(rig.Sheet("nbNBilanz"), c.page);
    }
}

TEST(BalanceNotebooks, PrecipitationAndAnaerobicTankChooseThePhosphorusPages) {
    for (const PhosphorusNotebookCase& c : kPhosphorusNotebookCases) {
        SCOPED_TRACE(testing::Message() << c.precipitation << c.anaerobicTank);
        TPlantData p = SetupPlant(PlantSetup::Full);
        // Only the FS bit of RZ and the MB bit of VE change; their other bits stay as in the Full
        // setup. The cast back to uint8_t is needed because the bit operations yield int.
        p.RZ = static_cast<std::uint8_t>((p.RZ & ~RZBit::FS) | (c.precipitation ? RZBit::FS : 0));
        p.VE = static_cast<std::uint8_t>((p.VE & ~VEBit::MB) | (c.anaerobicTank ? VEBit::MB : 0));
        CalcAll(p);
        WizardRig rig;
        rig.Open(p, 12);
        EXPECT_EQ(rig.Sheet("nbPElim"), c.inputs);
        EXPECT_EQ(rig.Sheet("nbPElim1"), c.results);
    }
}

TEST(BalanceNotebooks, NoPrecipitantShowsNoSelection) {
    // cbxFM_2 is expected at index ft − 1. So ft 0 gives −1, meaning no selection, and ft 3 gives
    // index 2.
    for (const std::uint8_t ft : {0, 1, 3}) {
        SCOPED_TRACE(int(ft));
        TPlantData p = SetupPlant(PlantSetup::PrecipBioP);
        p.FT = ft;
        WizardRig rig;
        rig.Open(p, 12);
        EXPECT_EQ(rig.dlg->cbxFM_2->ItemIndex(), ft - 1);
        if (ft == 0) {
            EXPECT_EQ(rig.dlg->cbxFM_1->ItemIndex(), -1);  // neither list has a selection
        }
        // An unchanged FT shows that the −1 list index was not stored back into the record.
        EXPECT_EQ(rig.Work().FT, ft);  // loading writes nothing back
    }
}

TEST(BalanceNotebooks, NitrificationWithoutDenitrificationShowsItsBalance) {
    for (char sep : {'.', ','}) {
        TPlantData p = SetupPlant(PlantSetup::Nitrification);
        // The value 4.26 in every load case gives " 4.3": one decimal, padded to width four. The
        // expected text is written out literally to pin down the separator independently of F.
        for (TLoadCaseData& lc : p.LC) lc.CTKNzb = 4.26;
        WizardRig rig(sep);
        rig.Open(p, 11);
        ASSERT_EQ(rig.Sheet("nbNBilanz"), 1);
        EXPECT_EQ(rig.Text("stN0ges1"), sep == '.' ? " 4.3" : " 4,3");
        const TLoadCaseData& c = rig.Work().LC[0];
        EXPECT_EQ(rig.Text("stNues1"), F("%4.1f", c.XNBM));
        EXPECT_EQ(rig.Text("stSNO3zb1"), F("%4.1f", c.SNO3zb));
        EXPECT_EQ(rig.Text("stNn1"), F("%4.1f", c.SNH4n));
        EXPECT_EQ(rig.Text("stSNO3an_1"), F("%4.1f", c.SNO3an));
    }
}

// resultSheet −1 marks cases where the result line is hidden, so its sheet is not checked.
// Alternating with VBB 0 expects the line hidden, while 1000 expects it shown.
TEST(BalanceNotebooks, TheProcessChoosesTheLineUnderTheBalance) {
    struct Case {
        std::uint8_t process;
        double VBB;
        bool recirculationShown, resultLineShown;
        int resultSheet;
    } const cases[] = {
        {DVBit::PreAnoxic, 6000, true, false, -1},   {DVBit::Cascaded, 6000, false, true, 1},
        {DVBit::Alternating, 0, false, false, 2},    {DVBit::Alternating, 1000, false, true, 2},
        {DVBit::Intermittent, 1000, false, true, 2}, {DVBit::Simultaneous, 6000, false, false, -1},
        {DVBit::None, 6000, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "process " << int(c.process) << " VBB " << c.VBB);
        TPlantData p = SetupPlant(PlantSetup::Denitrification);
        p.VBB = c.VBB;
        for (TLoadCaseData& lc : p.LC) lc.DV = static_cast<std::uint8_t>(c.process);
        CalcAll(p);
        WizardRig rig;
        rig.Open(p, 11);
        // The denitrification setup is expected to show sheet 2 for every process, so only the
        // lines under the balance vary.
        ASSERT_EQ(rig.Sheet("nbNBilanz"), 2);
        EXPECT_EQ(rig.Shown("VarRF"), c.recirculationShown);
        EXPECT_EQ(rig.Shown("pcDeni"), c.resultLineShown);
        if (c.resultSheet >= 0) {
            EXPECT_EQ(rig.Sheet("pcDeni"), c.resultSheet);
        }
        const TLoadCaseData& k = rig.Work().LC[0];
        // The result texts: a number only where the process has one.
        EXPECT_EQ(rig.Text("st_QKask"), c.process == DVBit::Cascaded && k._QKask > 0
                                            ? F("%3.0f", k._QKask)
                                            : QStringLiteral("-"));
        const bool cycle = c.process == DVBit::Alternating || c.process == DVBit::Intermittent;
        EXPECT_EQ(rig.Text("st_TT"), cycle && k._tT > 0 ? F("%4.1f", k._tT) : QStringLiteral("-"));
        EXPECT_EQ(rig.Text("st_RF"), c.process == DVBit::PreAnoxic && k._RF > 0
                                         ? F("%4.0f", 100 * k._RF)
                                         : QStringLiteral("-"));
    }
}

// A case sets the EC bit when chosen, the share VdV and the set point _SNO3an. The cases expect an
// unchosen box to be offered for a missed set point with share 0.5, but not with 0.3.
TEST(BalanceNotebooks, ExternalCarbonIsOfferedWhenTheNitrateSetPointIsMissed) {
    struct Case {
        bool chosen;
        double share;     // VdV
        double setPoint;  // _SNO3an
        bool offered;
    } const cases[] = {
        {true, 0.3, 30, true},    // chosen: always offered
        {false, 0.5, 0.1, true},  // missed with half the volume: offered though not chosen
        {false, 0.3, 0.1, false},
        {false, 0.5, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chosen << " " << c.share << " " << c.setPoint);
        TPlantData p = SetupPlant(PlantSetup::Denitrification);
        for (TLoadCaseData& lc : p.LC) {
            lc.DV = static_cast<std::uint8_t>(DVBit::PreAnoxic | (c.chosen ? DVBit::EC : 0));
            lc.VdV = c.share;
            lc._SNO3an = c.setPoint;
        }
        CalcAll(p);
        WizardRig rig;
        rig.Open(p, 11);
        const TLoadCaseData& k = rig.Work().LC[0];
        if (!c.chosen) {
            // Set point 0.1 must be missed and 200 must be met, as the `setPoint < 1` comparison
            // states. This makes sure the offer, or its absence, follows from the set point and
            // not from the plant.
            ASSERT_EQ(k.SNO3an > k._SNO3an, c.setPoint < 1) << "a plant for the case";
        }
        auto* box = rig.dlg->Ctl<TCheckBox>("chkExtC");
        EXPECT_EQ(box->isVisible(), c.offered);
        EXPECT_EQ(box->Checked(), c.chosen);
        // The carbon panel follows the choice only, not the offer.
        EXPECT_EQ(rig.Shown("pnlExtCSB"), c.chosen);
        // A box that is not offered is expected to take no focus either, so tabbing skips it.
        EXPECT_EQ(box->focusPolicy() != Qt::NoFocus, c.offered);
    }
}

TEST(BalanceNotebooks, DenitrificationCapacityPerBodOrCod) {
    for (const bool cod : {false, true}) {
        TPlantData p = SetupPlant(PlantSetup::Denitrification);
        // The COD bit of BM picks COD as the base of both capacities; otherwise BOD is used.
        p.BM = cod ? BMBit::COD : 0;
        CalcAll(p);
        WizardRig rig;
        rig.Open(p, 11);
        const TLoadCaseData& c = rig.Work().LC[0];
        const double base = cod ? c.CCSBzb : c.CBSBzb;
        // The needed capacity is clamped at zero. For example, SNO3d0 30, _SNO3an 10 and base 200
        // give "0.100", while SNO3d0 below _SNO3an gives "0.000" instead of a negative value.
        EXPECT_EQ(rig.Text("st_DeniKap"), F("%5.3f", std::max(0.0, (c.SNO3d0 - c._SNO3an) / base)));
        EXPECT_EQ(rig.Text("stDeniKap"), F("%5.3f", c.SNO3dmax / base));
        const QString unit = cod ? "kg/kg COD\n" : "kg/kg BOD\n";
        // Both unit labels are expected to hold the same HTML text, trailing newline included.
        EXPECT_EQ(rig.dlg->Ctl<THTMLabel>("einhDK")->HTMLText(), unit);
        EXPECT_EQ(rig.dlg->Ctl<THTMLabel>("einh_DK")->HTMLText(), unit);
        // For example, SNO3zb 40, SNH4n 1 and _SNO3an 10 give 31, shown as "31.0".
        EXPECT_EQ(rig.Text("st_SNO3d"), F("%4.1f", c.SNO3zb + c.SNH4n - c._SNO3an));
    }
}

// --- Results of pages 12 and 13 -------------------------------------------------------------

TEST(VolumePage, ResultsAndPanelsFollowTheObjectives) {
    // Per setup, the cases state which panels are expected: the selector's pair pnlVAS and
    // pnlOCAS, the safety factor pnlSF0, and the volumes pnlVNVD0.
    struct Case {
        PlantSetup setup;
        bool selector, safety, volumes;
    } const cases[] = {
        {PlantSetup::Selector, true, true, true},
        {PlantSetup::Full, true, true, true},
        {PlantSetup::CarbonOnly, true, false, false},
        {PlantSetup::Stabilisation, true, false, true},
        {PlantSetup::Precipitation, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.setup));
        WizardRig rig;
        rig.Open(SetupPlant(c.setup), 13);
        const TPlantData& r = rig.Work();
        const TLoadCaseData& k = r.LC[0];
        EXPECT_EQ(rig.Shown("pnlVAS"), c.selector);
        EXPECT_EQ(rig.Shown("pnlOCAS"), c.selector);
        EXPECT_EQ(rig.Shown("pnlSF0"), c.safety);
        EXPECT_EQ(rig.Shown("pnlVNVD0"), c.volumes);
        // With the selector the tank's group stands at the right.
        const QWidget* vbb = rig.dlg->Ctl<QWidget>("pnlVBB");
        const QWidget* vas = rig.dlg->Ctl<QWidget>("pnlVAS");
        if (c.selector) {
            EXPECT_LT(vas->x(), vbb->x());
        }
        EXPECT_EQ(rig.Text("stTSBB"), F("%5.2f", k.TSBB));
        EXPECT_EQ(rig.Text("st_TTS"), F("%4.2f", r._TTS));
        EXPECT_EQ(rig.Text("stTTS"), F("%4.2f", k.TTS));
        EXPECT_EQ(rig.Text("st_SF"), F("%4.2f", r._SF));
        // The first case's share VdV splits VBB. For example, VBB 6000 and VdV 0.3 give 4200
        // nitrification and 1800 denitrification volume.
        EXPECT_EQ(rig.Text("stVN0"), F("%6.0f", (1 - k.VdV) * r.VBB));
        EXPECT_EQ(rig.Text("stVD0"), F("%6.0f", r.VBB * k.VdV));
        ASSERT_GT(k.TTS, 0);
        // The total sums five masses over TTS, while stUesC uses only MH and MI. The assertion
        // above rules out a division by zero.
        EXPECT_EQ(rig.Text("stUes"), F("%6.0f", (k.MH + k.MX + k.MI + k.MP + k.MF) / k.TTS));
        EXPECT_EQ(rig.Text("stUesC"), F("%6.0f", (k.MH + k.MI) / k.TTS));
        if (c.selector) {
            // For example, VAS 500 gives "2000.0"; "%5.1f" widens past five characters when
            // needed.
            EXPECT_EQ(rig.Text("stOCAS"), F("%5.1f", 4 * r.VAS));
        }
        // The volume input is expected to hold VBB exactly, not a rounded text value.
        EXPECT_EQ(rig.Frame3("VarVBB")->Value(), r.VBB);
    }
}

TEST(PhosphorusPage, TheBalanceOfPrecipitation) {
    WizardRig rig(',');
    rig.Open(SetupPlant(PlantSetup::Full), 12);
    const TPlantData& r = rig.Work();
    const TLoadCaseData& c = r.LC[0];
    // The Full setup is expected to show the precipitation balance on results sheet 1.
    ASSERT_EQ(rig.Sheet("nbPElim1"), 1);
    EXPECT_EQ(rig.Text("stCPzb_1"), F("%5.2f", c.CPzb));
    EXPECT_EQ(rig.Text("stXPBM_1"), F("%5.2f", c.XPBM));
    EXPECT_EQ(rig.Text("stXPBioP_1"), F("%5.2f", c.XPBIOP));
    EXPECT_EQ(rig.Text("stSPO4an_1"), F("%5.2f", c.SPO4an));
    EXPECT_EQ(rig.Text("stPF_1"), F("%5.2f", c.XPF));
    // For example, QD 10000, XPF 0.62 and MolFM 31 give 6.2 × 1 × 1.5 = 9.3, shown as "  9,3" with
    // this rig's ',' separator.
    EXPECT_EQ(rig.Text("stFM_1"), F("%5.1f", c.QD * c.XPF / 1000 * r.MolFM / 31 * 1.5));
}

// --- Pages 14 to 16 ----------------------------------------------------------------------------

TEST(OperationPages, DenitrificationInputsAndTheRecirculationFrame) {
    // The controls of pages 14 to 16 carry the suffix page − 13, so each row checks VarVDV and
    // VarRF of its own page.
    struct Case {
        int page;
        bool deni;
        std::uint8_t process;
        bool shareShown, recirculationShown;
    } const cases[] = {
        // Page 14: the share with denitrification; the recirculation with the
        // pre-anoxic zone when a share is possible at the lowest temperature.
        {14, false, DVBit::PreAnoxic, false, false},
        {14, true, DVBit::PreAnoxic, true, true},
        {14, true, DVBit::Cascaded, true, false},
        {14, true, DVBit::Alternating, true, false},
        // Pages 15 and 16: the recirculation only with the pre-anoxic zone.
        {15, false, DVBit::PreAnoxic, false, false},
        {15, true, DVBit::PreAnoxic, true, true},
        {15, true, DVBit::Cascaded, true, false},
        {16, true, DVBit::Simultaneous, true, false},
        {16, true, DVBit::PreAnoxic, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "page " << c.page << " deni " << c.deni << " process " << int(c.process));
        TPlantData p = SetupPlant(PlantSetup::LargeReactor);
        // Clearing only the DN bit of RZ turns off denitrification for the deni = false rows and
        // keeps the other objectives.
        if (!c.deni) p.RZ = static_cast<std::uint8_t>(p.RZ & ~RZBit::DN);
        for (TLoadCaseData& lc : p.LC) lc.DV = static_cast<std::uint8_t>(c.process);
        CalcAll(p);
        WizardRig rig;
        rig.Open(p, c.page);
        const std::string n = std::to_string(c.page - 13);
        EXPECT_EQ(rig.Shown(("VarVDV" + n).c_str()), c.shareShown);
        EXPECT_EQ(rig.Shown(("VarRF" + n).c_str()), c.recirculationShown);
    }
}

TEST(OperationPages, RecirculationThroughTheAnaerobicTank) {
    struct Case {
        std::uint8_t VE;
        double VMB;
        std::uint8_t process;
        bool shown;
    } const cases[] = {
        {VEBit::MB, 800, DVBit::PreAnoxic, true},
        {0, 800, DVBit::PreAnoxic, false},
        {VEBit::MB, 0, DVBit::PreAnoxic, false},
        {VEBit::MB, 800, DVBit::Cascaded, false},
    };
    // The RM bit is set in every case, so chkRez1 is expected checked even where it is hidden. It
    // is expected shown only with the MB bit, a positive VMB and the pre-anoxic process together.
    for (const Case& c : cases) {
        TPlantData p = SetupPlant(PlantSetup::Full);
        p.VE = c.VE;
        p.VMB = c.VMB;
        for (TLoadCaseData& lc : p.LC) lc.DV = static_cast<std::uint8_t>(c.process | DVBit::RM);
        CalcAll(p);
        WizardRig rig;
        rig.Open(p, 14);
        EXPECT_EQ(rig.Shown("chkRez1"), c.shown);
        EXPECT_TRUE(rig.dlg->Ctl<TCheckBox>("chkRez1")->Checked());
    }
}

TEST(OperationPages, ResultsOfTheOperatingCases) {
    // Each operating page shows load case page − 13 (page 14 shows LC[1]), and CurCase is expected
    // to be that index once the page opens.
    for (const int page : {14, 15, 16}) {
        SCOPED_TRACE(page);
        const int k = page - 13;
        WizardRig rig(',');
        rig.Open(SetupPlant(PlantSetup::LargeReactor), page);
        const TPlantData& r = rig.Work();
        const TLoadCaseData& c = r.LC[k];
        const std::string n = std::to_string(k);
        // The nitrate line names follow no single pattern, so each page's name is spelled out.
        const std::string nitrate = page == 14   ? "stSNO3an1"
                                    : page == 15 ? "stSNO3an_2"
                                                 : "stSNO3an3";
        EXPECT_EQ(rig.Text(nitrate.c_str()), F("%5.1f", c.SNO3an));
        EXPECT_EQ(rig.Text(("stSPO4an" + n).c_str()), F("%5.2f", c.SPO4an));
        EXPECT_EQ(rig.Text(("stTTS" + n).c_str()), F("%5.2f", c.TTS));
        EXPECT_EQ(rig.Text(("stSF" + n).c_str()), F("%5.2f", c.SF));
        // Page 14 shows the case's computed VN and VD. Pages 15 and 16 instead split VBB by the
        // case's share.
        if (page == 14) {
            EXPECT_EQ(rig.Text("stVN1"), F("%6.0f", c.VN));
            EXPECT_EQ(rig.Text("stVD1"), F("%6.0f", c.VD));
        } else {
            EXPECT_EQ(rig.Text(("stVN" + n).c_str()), F("%6.0f", (1 - c.VdV) * r.VBB));
            EXPECT_EQ(rig.Text(("stVD" + n).c_str()), F("%6.0f", r.VBB * c.VdV));
        }
        EXPECT_EQ(rig.dlg->CurCase, k);
    }
}

TEST(OperationPages, TheSafetyFactorLineWithNitrificationOnly) {
    // 0x17 differs from 0x13 by the 0x04 bit, which the load tests tie to chkStab. The
    // safety-factor lines are expected only without it.
    for (const std::uint8_t rz : {0x13, 0x17}) {
        TPlantData p = SetupPlant(PlantSetup::Full);
        p.RZ = rz;
        // Load case 3 is made active before the calculation; the test then expects Next on page 15
        // to reach page 16.
        p.LC[3].Flags |= FlagsBit::Active;
        CalcAll(p);
        WizardRig rig;
        rig.Open(p, 15);
        EXPECT_EQ(rig.Shown("lb16SF"), rz == 0x13);
        EXPECT_EQ(rig.Shown("stSF2"), rz == 0x13);
        // Page 16 is reached through the wizard's own Next action, so lb17SF is checked as that
        // navigation leaves it.
        rig.dlg->DlgNextExecute();
        ASSERT_EQ(rig.Page(), 16);
        EXPECT_EQ(rig.Shown("lb17SF"), rz == 0x13);
    }
}

// --- Result lines: which ones a step fills -------------------------------------------

// The live results fill the result lines of the sheet shown and of their own
// step only, and a line whose condition fails keeps its text: a line of
// another balance sheet, a line the page's loading fills, the safety factor
// without nitrification and the selector's oxygen without a selector.
TEST(ResultLines, TheLiveResultsFillOnlyTheirLines) {
    struct Case {
        PlantSetup setup;
        // Non-negative values replace the setup's RZ before the calculation.
        int rz;  // -1: as set up
        int page;
        const char* line;
        bool kept;
    } const cases[] = {
        {PlantSetup::Full, 0x03, 11, "stSNH4AN1", false},
        {PlantSetup::Full, 0x03, 11, "stSNH4an0", true},  // another sheet
        {PlantSetup::Full, 0x03, 11, "stN0ges2", true},   // another sheet
        {PlantSetup::Full, 0x03, 11, "stSNO3zb1", true},  // filled by loading
        {PlantSetup::Full, -1, 12, "stXPBM_1", false},
        {PlantSetup::Full, -1, 12, "stXPBM_0", true},  // another sheet
        {PlantSetup::Full, -1, 13, "stSF", false},
        {PlantSetup::CarbonOnly, -1, 13, "stSF", true},  // no nitrification
        {PlantSetup::Selector, -1, 13, "stOCAS", false},
        {PlantSetup::Precipitation, -1, 13, "stOCAS", true},  // no selector
        {PlantSetup::Full, -1, 13, "st_SF", true},            // filled by loading
        {PlantSetup::Full, -1, 15, "stExtCSB2", false},
        {PlantSetup::Full, -1, 16, "stVD3", false},
    };
    // No calculation writes this text, so finding it after UpdatePage means the refresh left the
    // line untouched.
    const QString marker = QStringLiteral("marker");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " on page " << c.page);
        TPlantData p = SetupPlant(c.setup);
        if (c.rz >= 0) p.RZ = static_cast<std::uint8_t>(c.rz);
        CalcAll(p);
        WizardRig rig;
        rig.Open(p, c.page);
        // The page must be the one asked for; otherwise another page's refresh would be measured.
        ASSERT_EQ(rig.Page(), c.page);
        auto* label = rig.dlg->Ctl<TLabel>(c.line);
        ASSERT_NE(label, nullptr);
        label->SetCaption(marker);
        // Only the live refresh runs here, not the page's loading, so lines filled by loading are
        // expected to keep the marker.
        rig.dlg->UpdatePage();
        // The streamed caption shows what the line held when the expectation fails.
        EXPECT_EQ(rig.Text(c.line) == marker, c.kept) << rig.Text(c.line).toStdString();
    }
}

}  // namespace
}  // namespace sedrano::test
