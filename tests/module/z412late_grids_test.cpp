// The result grids of the oxygen demand (page 17) and the alkalinity balance
// (page 18): a column per active load case, the cells as the record gives
// them, and the colours that mark a large deviation, a low effluent
// alkalinity and a low pH.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/qt/grid.h"
#include "tests/module/z412late_support.h"

namespace sedrano::test {
namespace {

// Gives the full plant on BOD basis, recalculated. On this basis page 17 shows the second grid
// with the comparison to the COD-based demand, which several tests below need.
TPlantData BodPlant() {
    TPlantData p = SetupPlant(PlantSetup::Full);
    // Assigning 0 clears every bit of BM, the COD bit with the others.
    p.BM = 0;  // BOD basis: the comparison with the COD balance is shown
    CalcAll(p);
    return p;
}

TEST(OxygenGrid, AnInactiveLoadCaseHasNoColumn) {
    // A case can be made inactive in two ways, and each is checked on a fresh plant: case 1
    // through the stabilisation bit in RZ, case 3 by clearing its Active flag.
    for (const int inactive : {1, 3}) {
        SCOPED_TRACE(inactive);
        TPlantData p = BodPlant();
        if (inactive == 1) {
            p.RZ |= RZBit::Stabilisation;  // no lowest-temperature case then
        } else {
            p.LC[inactive].Flags &= static_cast<std::uint16_t>(~FlagsBit::Active);
        }
        WizardRig rig;
        rig.Open(p, 17);
        TStringGrid* g1 = rig.dlg->OVGrid1;
        TStringGrid* g2 = rig.dlg->OVGrid2;
        ASSERT_TRUE(g2->isVisible());
        // Load case k sits in column k+1. The inactive case must have width 0 in both grids, and
        // every other case the grid's default width.
        for (int k = 0; k < 4; ++k) {
            const int width = k == inactive ? 0 : g1->DefaultColWidth();
            EXPECT_EQ(g1->ColWidths(k + 1), width) << "case " << k;
            EXPECT_EQ(g2->ColWidths(k + 1), k == inactive ? 0 : g2->DefaultColWidth());
        }
        // A case made active again gets its column back on the next refresh.
        rig.dlg->WorkRec.LC[inactive].Flags |= FlagsBit::Active;
        // For case 1 the stabilisation bit in RZ is still set, so the test expects the Active flag
        // alone to bring the column back on refresh.
        rig.dlg->DlgRefreshExecute();
        EXPECT_EQ(g1->ColWidths(inactive + 1), g1->DefaultColWidth());
        EXPECT_EQ(g2->ColWidths(inactive + 1), g2->DefaultColWidth());
    }
}

TEST(OxygenGrid, CellsOfEveryActiveCase) {
    for (const bool cod : {false, true}) {
        SCOPED_TRACE(cod);
        TPlantData p = SetupPlant(PlantSetup::Full);
        p.BM = cod ? BMBit::COD : 0;
        CalcAll(p);
        // Runs with a comma as the decimal separator, so the one-decimal rows are formatted under
        // it.
        WizardRig rig(',');
        rig.Open(p, 17);
        TStringGrid* g1 = rig.dlg->OVGrid1;
        for (int k = 0; k < 4; ++k) {
            const TLoadCaseData& c = rig.Work().LC[k];
            const double ovc = cod ? c.OVcc : c.OVcb;
            EXPECT_EQ(g1->Cells(k + 1, 1), F("%6.0f", ovc));
            EXPECT_EQ(g1->Cells(k + 1, 2), F("%6.0f", c.OVn));
            EXPECT_EQ(g1->Cells(k + 1, 3), F("%6.0f", c.OVd));
            EXPECT_EQ(g1->Cells(k + 1, 4), F("%6.0f", c.OVges));
            // The peak is the larger of two sums, divided by 24. With ovc 2400, OVd 600, OVn 1200,
            // fN 2 and fC 1.2: 2400+600+2400 = 5400 against 1.2*3000+1200 = 4800, so the cell
            // shows 225.0.
            const double peak =
                std::max(ovc + c.OVd + c.fN * c.OVn, c.fC * (ovc + c.OVd) + c.OVn) / 24;
            EXPECT_EQ(g1->Cells(k + 1, 5), F("%6.1f", peak));
            EXPECT_EQ(g1->Cells(k + 1, 6), F("%6.1f", c.OCh));
        }
        // On COD basis there is nothing to compare.
        EXPECT_EQ(rig.Shown("OVGrid2"), !cod);
        EXPECT_EQ(rig.Shown("lbOVVergl"), !cod);
    }
}

// The deviation of the BOD- from the COD-based demand of case 0 for a BOD
// concentration, as the page computes it.
double Deviation(const TPlantData& shown, double bod) {
    // Works on a copy, so the rig's record is untouched, and recalculates only case 0 after the
    // BOD change.
    TPlantData q = shown;
    q.LC[0].CBSBzb = bod;
    CalcLoadCase(q, 0);
    const TLoadCaseData& c = q.LC[0];
    // With OVcc 1000 and OVcb 940 this gives 6.0. An OVcc of zero or below yields 0 instead of a
    // division.
    return c.OVcc > 0 ? (c.OVcc - c.OVcb) / c.OVcc * 100 : 0;
}

TEST(OxygenGrid, ADeviationAboveFivePercentIsYellowUntilARefreshBringsItBack) {
    WizardRig rig;
    rig.Open(BodPlant(), 17);
    TStringGrid* g1 = rig.dlg->OVGrid1;
    TStringGrid* g2 = rig.dlg->OVGrid2;
    // BOD concentrations of case 0 that put the deviation above and within 5 %.
    double far = 0, near = 0;
    // Steps the BOD of case 0 by 5 from 50 to 600 until both values are found. The 6 % and 4 %
    // marks keep a point of margin on either side of the 5 % threshold, so rounding cannot decide
    // the colour.
    for (double bod = 50; bod <= 600 && (far == 0 || near == 0); bod += 5) {
        const double d = std::fabs(Deviation(rig.Work(), bod));
        // Only the size of the deviation counts, not its sign.
        if (d > 6 && far == 0) far = bod;
        if (d < 4 && near == 0) near = bod;
    }
    // Stops the test if no BOD in the scanned range gives either deviation.
    ASSERT_GT(far, 0);
    ASSERT_GT(near, 0);

    rig.dlg->WorkRec.LC[0].CBSBzb = far;
    rig.dlg->DlgRefreshExecute();
    // Same formula as Deviation, but without its zero guard. That is harmless here, because far
    // was only picked where OVcc is positive, since Deviation returns 0 otherwise.
    const double d = (rig.Work().LC[0].OVcc - rig.Work().LC[0].OVcb) / rig.Work().LC[0].OVcc * 100;
    EXPECT_EQ(g2->Cells(1, 1), F("%5.1f", d));
    EXPECT_EQ(g2->Cells(1, 0), F("%6.0f", rig.Work().LC[0].OVcc));
    // Above the threshold, both cells of grid 2 turn yellow, and in grid 1 only the carbon row
    // (row 1) does.
    EXPECT_EQ(g2->CellColor(1, 0), clYellow);
    EXPECT_EQ(g2->CellColor(1, 1), clYellow);
    EXPECT_EQ(g1->CellColor(1, 1), clYellow);
    EXPECT_EQ(g1->CellColor(1, 2), g1->Color()) << "only the carbon row";

    // The near value puts the deviation under 4 %, and the refresh must remove all three colours.
    rig.dlg->WorkRec.LC[0].CBSBzb = near;
    rig.dlg->DlgRefreshExecute();
    EXPECT_EQ(g2->CellColor(1, 0), g2->Color());
    EXPECT_EQ(g2->CellColor(1, 1), g2->Color());
    EXPECT_EQ(g1->CellColor(1, 1), g1->Color());
}

TEST(OxygenGrid, TheMessagesNeedCodAndBodOfTheDesignCase) {
    TPlantData p = BodPlant();
    WizardRig rig;
    rig.Open(p, 17);
    const bool withAdvice = rig.dlg->MsgBox->isVisible();
    // Without the advice box visible at the start, the two checks below would prove nothing.
    ASSERT_TRUE(withAdvice) << "a plant that draws the oxygen advice";
    // A BOD of zero in design case 0 hides the messages. Restoring the original value brings them
    // back, so they depend on case 0's BOD.
    rig.dlg->WorkRec.LC[0].CBSBzb = 0;
    rig.dlg->DlgRefreshExecute();
    EXPECT_FALSE(rig.dlg->MsgBox->isVisible());
    rig.dlg->WorkRec.LC[0].CBSBzb = p.LC[0].CBSBzb;
    rig.dlg->DlgRefreshExecute();
    EXPECT_EQ(rig.dlg->MsgBox->isVisible(), withAdvice);
}

TEST(AlkalinityGrid, CellsColumnsAndColours) {
    struct Case {
        double HE;
        double alkalinity;  // SKSzb of every case
    } const cases[] = {{4.5, 8}, {0, 8}, {4.5, 0.8}, {4.5, 2.2}, {4.5, 5.5}};
    for (const Case& t : cases) {
        for (const char sep : {'.', ','}) {
            SCOPED_TRACE(testing::Message()
                         << "HE " << t.HE << " SKSzb " << t.alkalinity << " " << sep);
            TPlantData p = SetupPlant(PlantSetup::Full);
            p.HE = t.HE;
            for (TLoadCaseData& lc : p.LC) lc.SKSzb = t.alkalinity;
            // With case 3 inactive, column 4 has width 0, and only columns 1 to 3 are checked.
            p.LC[3].Flags &= static_cast<std::uint16_t>(~FlagsBit::Active);
            CalcAll(p);
            WizardRig rig(sep);
            rig.Open(p, 18);
            TStringGrid* g = rig.dlg->KSGrid;
            const TPlantData& r = rig.Work();
            EXPECT_EQ(g->ColWidths(4), 0) << "inactive special load";
            for (int k = 0; k < 3; ++k) {
                SCOPED_TRACE(k);
                const TLoadCaseData& c = r.LC[k];
                const int col = k + 1;
                EXPECT_EQ(g->ColWidths(col), g->DefaultColWidth());
                EXPECT_EQ(g->Cells(col, 1), F("%5.2f", c.SKSzb));
                // Rows 2 to 6 are rebuilt from the case's fields with the factors the page uses.
                // For example, CTKNzb 60 and SNH4zb 40 give 0.07*20 = 1.40 in row 2.
                EXPECT_EQ(g->Cells(col, 2), F("%5.2f", 0.07 * (c.CTKNzb - c.SNH4zb)));
                EXPECT_EQ(g->Cells(col, 3), F("%5.2f", -0.07 * (c.XNBM + c.SorgNan)));
                EXPECT_EQ(g->Cells(col, 4), F("%5.2f", -0.14 * c.SNH4n));
                EXPECT_EQ(g->Cells(col, 5), F("%5.2f", 0.07 * (c.SNO3d - c.SCSBdos / 5)));
                EXPECT_EQ(g->Cells(col, 6),
                          F("%5.2f", 0.03 * c.XPF - DoubleAt(r, 0x1A00) * c.Beta * c.XPF));
                EXPECT_EQ(g->Cells(col, 7), F("%5.2f", c.SKSan));
                // The effluent alkalinity is yellow below 1.5 and otherwise takes the grid's
                // colour.
                EXPECT_EQ(g->CellColor(col, 7), c.SKSan < 1.5 ? clYellow : g->Color());
                // The pH row shows a value only with a positive HE and a positive effluent
                // alkalinity, and is yellow below 6.6. Otherwise it shows "-" in the grid's
                // colour.
                if (t.HE > 0 && c.SKSan > 0) {
                    EXPECT_EQ(g->Cells(col, 8), F("%4.2f", c.pH));
                    EXPECT_EQ(g->CellColor(col, 8), c.pH < 6.6 ? clYellow : g->Color());
                } else {
                    EXPECT_EQ(g->Cells(col, 8), QStringLiteral("-"));
                    EXPECT_EQ(g->CellColor(col, 8), g->Color());
                }
            }
        }
    }
}

TEST(AlkalinityGrid, BothColoursAppearAndGoAgain) {
    TPlantData p = SetupPlant(PlantSetup::Full);
    p.HE = 4.5;
    for (TLoadCaseData& lc : p.LC) lc.SKSzb = 5.5;
    CalcAll(p);
    WizardRig rig;
    rig.Open(p, 18);
    TStringGrid* g = rig.dlg->KSGrid;
    const TLoadCaseData& c = rig.Work().LC[0];
    // Guards the premise that SKSzb 5.5 with HE 4.5 gives case 0 both a low effluent alkalinity
    // and a low pH.
    ASSERT_LT(c.SKSan, 1.5) << "a plant with a low effluent alkalinity";
    ASSERT_TRUE(c.SKSan > 0 && c.pH < 6.6) << "and a low pH in the reactor";
    EXPECT_EQ(g->CellColor(1, 7), clYellow);
    EXPECT_EQ(g->CellColor(1, 8), clYellow);
    // The diffusor depth typed as 0: the pH row shows "-" in the grid's colour.
    rig.Type("VarHE", "0");
    EXPECT_EQ(g->Cells(1, 8), QStringLiteral("-"));
    EXPECT_EQ(g->CellColor(1, 8), g->Color());
    // More alkalinity: the effluent cell loses its colour.
    rig.dlg->WorkRec.LC[0].SKSzb = 9;
    rig.dlg->DlgRefreshExecute();
    // Makes sure an alkalinity of 9 lifts SKSan to 1.5 or more before the colour is checked.
    ASSERT_GE(rig.Work().LC[0].SKSan, 1.5);
    EXPECT_EQ(g->CellColor(1, 7), g->Color());
}

}  // namespace
}  // namespace sedrano::test
