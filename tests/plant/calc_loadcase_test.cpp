// The load-case preparation and calculation on small plants: worked plants,
// the edge cases of each step, and what the calculation reads from earlier
// runs.
#include <cmath>

#include <gtest/gtest.h>

#include "plant/calc.h"
#include "plant/formulas.h"
#include "tests/support/calc_test_support.h"

namespace sedrano::test {
namespace {

// Runs one case the way the other tests expect: preparation first, then calculation, with no
// settling tank step; CalcAll, tested at the end, does this for every case.
void PrepareAndCalc(TPlantData& p, uint8_t index) {
    PrepareLoadCase(p, index);
    CalcLoadCase(p, index);
}

// The bound is relative above magnitude 1 and absolute below: expected 0 allows 1e-9, expected
// 10110.87 allows about 1e-5.
void ExpectRel(double got, double expected, double rel = 1e-9) {
    EXPECT_NEAR(got, expected, rel * std::max(1.0, std::fabs(expected)));
}

// Two plants calculated by hand (an independent transcription of the
// worksheet rules); every listed field must match to 1e-9 relative.
TEST(CalcLoadCase, WorkedPlants) {
    // Columns hold the expected value for case 0 and case 1 of the typical plant, then of the full
    // plant; the two cases differ in fields such as cs, 10.78 against 11.29.
    struct CaseField {
        const char* name;
        double TLoadCaseData::*field;
        double typical0, typical1, full0, full1;
    };
    static const CaseField caseFields[] = {
        {"XNBM", &TLoadCaseData::XNBM, 15, 15, 15, 15},
        {"SNH4n", &TLoadCaseData::SNH4n, 37, 37, 52, 52},
        {"SNO3dmax", &TLoadCaseData::SNO3dmax, 0, 0, 48, 48},
        {"SNO3an", &TLoadCaseData::SNO3an, 38, 38, 13, 13},
        {"SNO3d", &TLoadCaseData::SNO3d, 0, 0, 40, 40},
        {"SCSBdos", &TLoadCaseData::SCSBdos, 0, 0, 45, 45},
        {"_RF", &TLoadCaseData::_RF, 0, 0, 9.4, 9.4},
        {"XPBIOP", &TLoadCaseData::XPBIOP, 0, 0, 1.2, 1.2},
        {"XPF", &TLoadCaseData::XPF, 0, 0, 3.8, 3.8},
        {"FM", &TLoadCaseData::FM, 0, 0, 10.296774193548385, 10.296774193548385},
        {"SPO4an", &TLoadCaseData::SPO4an, 6, 6, 1, 1},
        {"TTS", &TLoadCaseData::TTS, 5.816845610777831, 5.681868054487019, 5.580413184688016,
         5.430121785188552},
        {"MH", &TLoadCaseData::MH, 10110.865016623902, 10363.543002000299, 12166.96204280582,
         12425.58163002333},
        {"MX", &TLoadCaseData::MX, 0, 0, 1134.7425739404393, 1158.8625354425903},
        {"MI", &TLoadCaseData::MI, 10889.1349833761, 10636.4569979997, 8533.413899592233,
         8303.592437447294},
        {"MP", &TLoadCaseData::MP, 0, 0, 241.07384957852227, 234.58126112014543},
        {"MF", &TLoadCaseData::MF, 0, 0, 1723.8076340829818, 1677.3821359666313},
        {"SF", &TLoadCaseData::SF, 1.2733238537195959, 1.022330828773675, 0.8550976917723434,
         0.6839241242898767},
        {"fC", &TLoadCaseData::fC, 1.2, 1.2, 1.25, 1.25},
        {"fN", &TLoadCaseData::fN, 1.8, 1.8, 2.0, 2.0},
        {"OVcb", &TLoadCaseData::OVcb, 3430.4057032111155, 3304.28300248063, 3397.926695888416,
         3269.7321679276715},
        {"OVcc", &TLoadCaseData::OVcc, 3292.586944532399, 3169.3639448280414, 3260.854665675835,
         3135.607472351272},
        {"OVn", &TLoadCaseData::OVn, 1909.2, 1909.2, 2683.2, 2683.2},
        {"OVd", &TLoadCaseData::OVd, 0, 0, -1078.8, -1078.8},
        {"OVh", &TLoadCaseData::OVh, 286.1235709671298, 280.8684584366929, 314.51894440315976,
         309.3003113479696},
        {"cs", &TLoadCaseData::cs, 10.780555430620833, 11.289937521628678, 10.780555430620833,
         11.289937521628678},
        {"OCh", &TLoadCaseData::OCh, 351.2956601881187, 341.3357022223006, 386.1588188708554,
         375.8885549454883},
        {"SKSan", &TLoadCaseData::SKSan, 2.68, 2.68, 3.2961935483870963, 3.2961935483870963},
        {"pH", &TLoadCaseData::pH, 6.527678487171283, 6.517945860551731, 6.617556398148333,
         6.607823771528782},
    };
    struct PlantField {
        const char* name;
        double TPlantData::*field;
        double typical, full;
    };
    static const PlantField plantFields[] = {
        {"_TTS", &TPlantData::_TTS, 7.623246108702126, 10.89035158386018},
        {"_MH", &TPlantData::_MH, 12141.12890005525, 18925.160630221864},
        {"_MX", &TPlantData::_MX, 0, 1765.0408877927127},
        {"_MI", &TPlantData::_MI, 14270.71671549038, 16653.22521854702},
        {"_MP", &TPlantData::_MP, 0, 470.46318842275974},
        {"_MF", &TPlantData::_MF, 0, 3364.064734420809},
        {"_VBB", &TPlantData::_VBB, 7546.241604441609, 11765.12990268719},
        {"MolFM", &TPlantData::MolFM, 0, 56},
    };
    for (int which = 0; which < 2; ++which) {
        TPlantData p = which == 0 ? TypicalPlant() : FullPlant();
        // A copy that runs only case 0 gives the reference for the plant-wide fields checked
        // below.
        TPlantData afterCase0 = p;
        PrepareAndCalc(afterCase0, 0);
        for (uint8_t k = 0; k < 4; ++k) PrepareAndCalc(p, k);
        for (const PlantField& f : plantFields) {
            SCOPED_TRACE(testing::Message() << (which ? "full " : "typical ") << f.name);
            // The plant fields of the design case are written by case 0 only.
            ExpectRel(afterCase0.*f.field, which == 0 ? f.typical : f.full);
            ExpectRel(p.*f.field, which == 0 ? f.typical : f.full);
        }
        for (const CaseField& f : caseFields) {
            SCOPED_TRACE(testing::Message() << (which ? "full " : "typical ") << f.name);
            ExpectRel(p.LC[0].*f.field, which == 0 ? f.typical0 : f.full0);
            ExpectRel(p.LC[1].*f.field, which == 0 ? f.typical1 : f.full1);
        }
        EXPECT_EQ(p.LC[0].WarnFlags, 0);
        ExpectRel(p._SF, 1.66875);  // case 3 left it: 3000 kg/d, no previous fN in range
        // fbP is rewritten only when a precipitant is chosen: for the full plant it is 2.5 × 56 /
        // 31 ≈ 4.52, the value precipitants 1 and 2 give in the precipitation test; the typical
        // plant keeps 0.
        ExpectRel(p.P.fbP, which == 0 ? 0 : 2.5 * 56 / 31.0);
    }
}

// With the loads flag each concentration is load × 1000 / QD (4000 × 1000 / 12000 ≈ 333.3), and QD
// ≤ 0 gives concentration 0 while keeping the load; without it each load is concentration × QD /
// 1000 (300 × 12000 / 1000 = 3600), all 0 at QD 0.
TEST(CalcLoadCase, PreparationConvertsInTheDirectionTheFlagsName) {
    struct Case {
        const char* what;
        bool loads;
        double QD;
        double expectConc, expectLoad;  // for the pair CBSBzb / BDBSBzb
    };
    static const Case cases[] = {
        {"loads given", true, 12000, 4000.0 * 1000 / 12000, 4000},
        {"loads given, QD 0", true, 0, 0, 4000},
        {"loads given, QD negative", true, -5, 0, 4000},
        {"concentrations given", false, 12000, 300, 3600},
        {"concentrations given, QD 0", false, 0, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPlantData p = TypicalPlant();
        TLoadCaseData& lc = p.LC[2];
        lc.QD = c.QD;
        if (c.loads) lc.Flags |= FlagsBit::Loads;
        // All eight loads get the same 4000 so every converted concentration can be checked
        // against one value.
        lc.BDCSBzb = lc.BDSCSBzb = lc.BDXTSzb = lc.BDTKNzb = lc.BDNH4zb = lc.BDNO3zb = lc.BDPzb =
            4000;
        lc.BDBSBzb = 4000;
        PrepareLoadCase(p, 2);
        ExpectRel(lc.CBSBzb, c.expectConc);
        ExpectRel(lc.BDBSBzb, c.expectLoad);
        const double conc[] = {lc.CCSBzb, lc.SCSBzb, lc.CBSBzb, lc.XTSzb,
                               lc.CTKNzb, lc.SNH4zb, lc.SNO3zb, lc.CPzb};
        const double load[] = {lc.BDCSBzb, lc.BDSCSBzb, lc.BDBSBzb, lc.BDXTSzb,
                               lc.BDTKNzb, lc.BDNH4zb,  lc.BDNO3zb, lc.BDPzb};
        if (c.loads) {
            for (double v : conc) ExpectRel(v, c.expectConc);
        } else if (c.QD == 0) {
            for (double v : load) EXPECT_EQ(v, 0);
        }
        // The other cases stay as they were.
        EXPECT_TRUE(SameBytes(p.LC[1], TypicalPlant().LC[1]));
    }
}

// XTSizb is b × XTSzb, with b 0.3, or 0.2 when VEBit::VK is set, and SCSBizb is 0.05 × 600 = 30; a
// positive SCSBzb gives XCSBzb = 600 − 250 = 350, otherwise XCSBzb = 260 × 1.45 × (1 − b), e.g.
// 263.9 with b 0.3.
TEST(CalcLoadCase, PreparationSplitsTheCod) {
    struct Case {
        const char* what;
        bool primarySettling;
        double SCSBzb;
        double XCSBzb;
    };
    // fCSB_oTS 1.45, fCSB_B 0.3, fCSB_B_VK 0.2, XTSzb 260, CCSBzb 600.
    static const Case cases[] = {
        {"dissolved COD given", false, 250, 350},
        {"dissolved COD 0", false, 0, 260 * 1.45 * 0.7},
        {"dissolved COD 0, primary settling", true, 0, 260 * 1.45 * 0.8},
        {"dissolved COD negative", false, -5, 260 * 1.45 * 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPlantData p = TypicalPlant();
        if (c.primarySettling) p.VE |= VEBit::VK;
        TLoadCaseData& lc = p.LC[0];
        lc.SCSBzb = c.SCSBzb;
        PrepareLoadCase(p, 0);
        const double b = c.primarySettling ? 0.2 : 0.3;
        ExpectRel(lc.XTSizb, b * 260);
        ExpectRel(lc.SCSBizb, 0.05 * 600);
        ExpectRel(lc.XCSBzb, c.XCSBzb);
        // The particulate COD splits 25 % into XCSBizb and 75 % into XCSBazb, and CCSBazb is what
        // remains of 600 after 30 and the 25 % part, e.g. 600 − 30 − 87.5 = 482.5 for the first
        // row.
        ExpectRel(lc.XCSBizb, 0.25 * c.XCSBzb);
        ExpectRel(lc.CCSBazb, 600 - 30 - 0.25 * c.XCSBzb);
        ExpectRel(lc.XCSBazb, 0.75 * c.XCSBzb);
        ExpectRel(lc.SCSBazb, lc.CCSBazb - lc.XCSBazb);
    }
}

TEST(CalcLoadCase, RequiredSafetyFactor) {
    struct Case {
        double BDBSB;
        bool std;
        double previousFN;
        double expected;
    };
    static const Case cases[] = {
        {500, false, 0, 1.8},
        {1200, false, 0, 1.8},
        {8000, false, 1.4, 1.45},
        {6000, false, 1.4, 1.45},
        {3000, false, 1.4, 1.559375},
        {3000, false, 0, 1.66875},
        {3000, true, 1.4, 1.66875},
        {3000, false, 1.8, 1.66875},
        {3000, false, 1.0, 1.66875 - 0.21875},
        {3000, false, 0.99, 1.66875},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "BDBSB " << c.BDBSB << " std " << c.std << " fN " << c.previousFN);
        TPlantData p = TypicalPlant();
        p.BDBSB = c.BDBSB;
        TLoadCaseData& lc = p.LC[2];
        lc.fN = c.previousFN;
        lc.fNInput = 1.5;
        if (c.std) lc.Flags |= FlagsBit::StdPeakFactors;
        PrepareAndCalc(p, 2);
        ExpectRel(p._SF, c.expected, 1e-12);
    }
}

// Carbon removal asks 5 days up to 1200 kg/d and 4 from 6000; stabilisation asks 25 with DN at 10
// and 12 °C and 20 at 20 °C, or 20 without DN or with NS; nitrification asks 1.6 × _SF / (Mueamax
// × FTempA), FTempA being 1.103^(T − 15), as the fault test's 1.103^−288 at −273 shows.
TEST(CalcLoadCase, RequiredSludgeAgeByObjective) {
    struct Case {
        const char* what;
        uint8_t RZ;
        uint8_t VE;
        double BDBSB, T;
        double expected;
        double tolerance;
    };
    const uint8_t stab = RZBit::Stabilisation;  // objective value 4
    static const Case cases[] = {
        {"carbon only, 500 kg/d", RZBit::Carbon, 0, 500, 12, 5, 1e-12},
        {"carbon only, 1200 kg/d", RZBit::Carbon, 0, 1200, 12, 5, 1e-12},
        {"carbon only, 6000 kg/d", RZBit::Carbon, 0, 6000, 12, 4, 1e-12},
        {"carbon only, 9000 kg/d", RZBit::Carbon, 0, 9000, 12, 4, 1e-12},
        {"stabilisation with DN, 10 °C", static_cast<uint8_t>(stab | RZBit::DN), 0, 3000, 10, 25,
         1e-12},
        {"stabilisation with DN, 12 °C", static_cast<uint8_t>(stab | RZBit::DN), 0, 3000, 12, 25,
         1e-12},
        {"stabilisation with DN, 15 °C", static_cast<uint8_t>(stab | RZBit::DN), 0, 3000, 15,
         20.293, 5e-4},
        {"stabilisation with DN, 20 °C", static_cast<uint8_t>(stab | RZBit::DN), 0, 3000, 20, 20,
         1e-12},
        {"stabilisation with DN and NS", static_cast<uint8_t>(stab | RZBit::DN), VEBit::NS, 3000,
         10, 20, 1e-12},
        {"stabilisation without DN", stab, 0, 3000, 10, 20, 1e-12},
        {"objective 7 with DN", static_cast<uint8_t>(7 | RZBit::DN), 0, 3000, 12, 25, 1e-12},
        // 1.6 × 1.66875 / 0.47 / 1.103^-3
        {"nitrification", static_cast<uint8_t>(RZBit::Nitrification), 0, 3000, 12,
         1.6 * 1.66875 / 0.47 * (1.103 * 1.103 * 1.103), 1e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPlantData p = TypicalPlant();
        p.RZ = c.RZ;
        p.VE = c.VE;
        p.BDBSB = c.BDBSB;
        p.LC[0].T = c.T;
        p.LC[0].VdV = 0.05;  // below the 0.1 of denitrification, and 1 − VdV divides objective 2/3
        // Nitrification alone is checked at VdV 0 so its sludge age is not divided by an aerobic
        // share, which the next test shows does happen.
        if (c.RZ == RZBit::Nitrification) p.LC[0].VdV = 0;
        PrepareAndCalc(p, 0);
        EXPECT_NEAR(p._TTS, c.expected, c.tolerance);
    }
}

// With pre-anoxic denitrification at VdV 0.4 the nitrification sludge age is divided by the
// aerobic share 1 − 0.4 = 0.6.
TEST(CalcLoadCase, RequiredSludgeAgeDividedByTheAerobicShare) {
    TPlantData p = TypicalPlant();
    p.RZ = RZBit::Carbon | RZBit::Nitrification | RZBit::DN;
    p.LC[0].DV = DVBit::PreAnoxic;
    p.LC[0].VdV = 0.4;
    PrepareAndCalc(p, 0);
    ExpectRel(p._TTS, 1.6 * 1.66875 / 0.47 * (1.103 * 1.103 * 1.103) / 0.6);
    // An objective value outside 1..7 leaves _TTS as it was.
    TPlantData q = TypicalPlant();
    q.RZ = RZBit::DN;  // objective value 0
    q._TTS = 12.5;
    PrepareAndCalc(q, 0);
    EXPECT_EQ(q._TTS, 12.5);
    // 9 lies outside 1..7 as well, so _TTS stays 12.5.
    q.RZ = 9;
    PrepareAndCalc(q, 0);
    EXPECT_EQ(q._TTS, 12.5);
}

// SNH4n0 is the influent 55 less 2 and the 15 of XNBM; with carbon removal only none of it is
// nitrified, so all of it stays as SNH4an and nitrification needs no oxygen.
TEST(CalcLoadCase, CarbonRemovalOnlyNitrifiesNothing) {
    TPlantData p = TypicalPlant();
    p.RZ = RZBit::Carbon;
    PrepareAndCalc(p, 0);
    const TLoadCaseData& lc = p.LC[0];
    ExpectRel(lc.SNH4n0, 55 - 2 - 15);
    EXPECT_EQ(lc.SNH4an, lc.SNH4n0);
    EXPECT_EQ(lc.SNH4n, 0);
    EXPECT_EQ(lc.OVn, 0);
}

TEST(CalcLoadCase, Denitrification) {
    // Without denitrification.
    {
        TPlantData p = TypicalPlant();
        // Without the DN objective bit VdV is reset to 0 whatever the record held.
        p.LC[0].VdVmax = 0.33;
        PrepareAndCalc(p, 0);
        const TLoadCaseData& lc = p.LC[0];
        EXPECT_EQ(lc.VdV, 0);
        EXPECT_EQ(lc.SNO3d, 0);
        ExpectRel(lc.SNO3an, 1 + 37);  // SNO3zb + SNH4n
        EXPECT_EQ(lc.VdVmax, 0.33);    // left alone
    }
    // With denitrification and VdV 0.05.
    {
        // The entered VdV 0.05 is kept but lies below the 0.1 of denitrification, so nothing is
        // removed, while VdVmax is still set to its 0.5 cap.
        TPlantData p = TypicalPlant();
        p.RZ |= RZBit::DN;
        p.LC[0].DV = DVBit::PreAnoxic;
        p.LC[0].VdV = 0.05;
        PrepareAndCalc(p, 0);
        const TLoadCaseData& lc = p.LC[0];
        EXPECT_EQ(lc.VdVmax, 0.5);
        EXPECT_EQ(lc.SNO3dmax, 0);
        EXPECT_EQ(lc.SNO3an, lc.SNO3d0);
        EXPECT_EQ(lc.SNO3d, 0);
        EXPECT_EQ(lc.VdV, 0.05);
    }
    // External carbon covers a shortfall of the capacity (simultaneous: no
    // limits afterwards).
    struct Ec {
        const char* what;
        double setPoint, expectSNO3an;
    };
    // The nitrate to remove, n, is 38 − set point, and the dose covers n − 18 at 5 per unit: set
    // point 8 gives 5 × 12 = 60; a negative set point counts as 0 for the effluent, so −3 doses 5
    // × 23 = 115 yet denitrifies only 38.
    static const Ec ecCases[] = {
        {"set point 8", 8, 8}, {"set point 0", 0, 0}, {"set point -3", -3, 0}};
    for (const Ec& c : ecCases) {
        SCOPED_TRACE(c.what);
        TPlantData p = TypicalPlant();
        p.RZ |= RZBit::DN;
        p.LC[0].DV = DVBit::Simultaneous | DVBit::EC;
        p.LC[0].VdV = 0.2;  // capacity 0.06 × 300 = 18
        p.LC[0]._SNO3an = c.setPoint;
        PrepareAndCalc(p, 0);
        const TLoadCaseData& lc = p.LC[0];
        const double n = 38 - c.setPoint;
        ExpectRel(lc.SCSBdos, 5 * (n - 18));
        ExpectRel(lc.SNO3dmax, n);
        ExpectRel(lc.SNO3an, c.expectSNO3an);
        ExpectRel(lc.SNO3d, 38 - c.expectSNO3an);
    }
}

TEST(CalcLoadCase, DenitrificationByProcess) {
    // Pre-anoxic: case 1 takes the recirculation from the nitrate left, the
    // other cases from the set point; RF limits the effluent nitrate.
    {
        TPlantData p = TypicalPlant();
        p.RZ |= RZBit::DN;
        for (TLoadCaseData& lc : p.LC) {
            lc.DV = DVBit::PreAnoxic;
            lc.VdV = 0.3;  // capacity 0.13 × 300 = 39 > 38: nothing left
            lc.RF = 3;
        }
        // Case 0 removes all 38 and takes _RF from its set point, 37/8 − 1; case 1 leaves 5, so
        // its _RF is 37/5 − 1 = 6.4; the given RF 3 is smaller in both, so the effluent nitrate is
        // 37 / (3 + 1) = 9.25.
        p.LC[1].VdV = 0.2;  // capacity 0.11 × 300 = 33: 5 left
        for (uint8_t k = 0; k < 4; ++k) PrepareAndCalc(p, k);
        ExpectRel(p.LC[0]._RF, 37.0 / 8 - 1);
        ExpectRel(p.LC[0].SNO3an, 37.0 / 4);
        ExpectRel(p.LC[1]._RF, 37.0 / 5 - 1);
        ExpectRel(p.LC[1].SNO3an, 37.0 / 4);
        ExpectRel(p.LC[1].SNO3d, 38 - 37.0 / 4);
    }
    // Cascades.
    struct Cascade {
        double nKask, QKask, tsbbFactor;
    };
    // nKask 2, 3 and 4 give QKask 44, 28 and 20 and set TSBB to 1.14, 1.2 and 1.23 × 3.5; 4.7
    // counts as 4, while 1 and 5 give 0 and leave TSBB at 99; the effluent nitrate is 37 × QKask /
    // 100 / 2, e.g. 8.14 for two cascades.
    static const Cascade cascades[] = {{2, 44, 1.14},   {3, 28, 1.2}, {4, 20, 1.23},
                                       {4.7, 20, 1.23}, {5, 0, 0},    {1, 0, 0}};
    for (const Cascade& c : cascades) {
        SCOPED_TRACE(testing::Message() << "nKask " << c.nKask);
        TPlantData p = TypicalPlant();
        p.RZ |= RZBit::DN;
        p.nKask = c.nKask;
        p.LC[0].DV = DVBit::Cascaded;
        p.LC[0].VdV = 0.3;
        p.LC[0].TSBB = 99;
        PrepareAndCalc(p, 0);
        const TLoadCaseData& lc = p.LC[0];
        ExpectRel(lc._QKask, c.QKask);
        ExpectRel(lc.SNO3an, std::max(0.0, 37 * c.QKask / 100 / 2));
        EXPECT_EQ(lc.TSBB, c.tsbbFactor == 0 ? 99 : c.tsbbFactor * 3.5);
    }
    // Alternating: the largest cycle time.
    {
        TPlantData p = TypicalPlant();
        p.RZ |= RZBit::DN;
        p.LC[0].DV = DVBit::Alternating;
        p.LC[0].VdV = 0.3;  // capacity (0.13 + 0.09) / 2 = 0.11 × 300 = 33: 5 left
        PrepareAndCalc(p, 0);
        // The cycle time scales with the 5 of nitrate left over the 37 nitrified: 5/37 × 6000/700
        // ≈ 1.16.
        ExpectRel(p.LC[0]._tT, 5.0 / 37 * 6000 / 700);
    }
}

TEST(CalcLoadCase, NutrientShortages) {
    TPlantData p = TypicalPlant();
    p.LC[0].CTKNzb = 10;  // XNBM 15 > 10
    p.LC[0].CPzb = 2;     // XPBM 3 > 2
    p.VE = VEBit::MB;
    p.VMB = 500;
    PrepareAndCalc(p, 0);
    const TLoadCaseData& lc = p.LC[0];
    // XNBM is capped at the 10 of influent nitrogen and XPBM at the 2 of phosphorus, each raising
    // its warning bit; with all phosphorus taken by the biomass nothing remains for biological
    // uptake or the effluent.
    EXPECT_EQ(lc.WarnFlags, WarnBit::Nitrogen | WarnBit::Phosphorus);
    EXPECT_EQ(lc.XNBM, 10);
    EXPECT_EQ(lc.XPBM, 2);
    EXPECT_EQ(lc.XPBIOP, 0);
    EXPECT_EQ(lc.SPO4an, 0);
    // The warnings are cleared when the shortage is gone.
    p.LC[0].CTKNzb = 55;
    p.LC[0].CPzb = 9;
    PrepareAndCalc(p, 0);
    EXPECT_EQ(p.LC[0].WarnFlags, 0);
}

TEST(CalcLoadCase, BiologicalPhosphorusUptake) {
    struct Case {
        const char* what;
        uint8_t DV;
        bool DN;
        double VMB, T, SNO3zb;
        double expected;  // × CBSBzb 300
    };
    // Uptake as a share of CBSBzb 300: none with simultaneous DN, 0.005 with pre-anoxic DN or the
    // RM bit, 0.015 with an anaerobic tank, dropping to 0.01 at 10 °C with 15 of nitrate (10.5 °C
    // or 14.9 keep 0.015), and 0 for a tank of no volume.
    static const Case cases[] = {
        {"simultaneous DN", DVBit::Simultaneous, true, 0, 12, 1, 0},
        {"pre-anoxic DN", DVBit::PreAnoxic, true, 0, 12, 1, 0.005},
        {"anaerobic tank", 0, false, 500, 12, 1, 0.015},
        {"anaerobic tank, cold, much nitrate", 0, false, 500, 10, 15, 0.01},
        {"anaerobic tank, cool, much nitrate", 0, false, 500, 10.5, 15, 0.015},
        {"anaerobic tank, cold, little nitrate", 0, false, 500, 10, 14.9, 0.015},
        {"anaerobic tank with recirculation", DVBit::RM, false, 500, 12, 1, 0.005},
        {"anaerobic tank volume 0", 0, false, 0, 12, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPlantData p = TypicalPlant();
        p.VE = VEBit::MB;
        p.VMB = c.VMB;
        // Carbon removal only: the effluent nitrate is the influent nitrate.
        p.RZ = RZBit::Carbon;
        if (c.DN) p.RZ |= RZBit::DN;
        p.LC[0].DV = c.DV;
        p.LC[0].VdV = 0.05;
        p.LC[0].T = c.T;
        p.LC[0].SNO3zb = c.SNO3zb;
        p.LC[0].CPzb = 20;
        PrepareAndCalc(p, 0);
        ExpectRel(p.LC[0].XPBIOP, c.expected * 300);
    }
    // Uptake limited to the phosphorus left.
    TPlantData p = TypicalPlant();
    p.VE = VEBit::MB;
    p.VMB = 500;
    p.LC[0].CPzb = 6;  // 3 + 4.5 > 6
    PrepareAndCalc(p, 0);
    // XPBM 3 plus 0.015 × 300 = 4.5 would exceed the 6 given, so uptake stops at the 3 left and no
    // phosphate reaches the effluent.
    ExpectRel(p.LC[0].XPBIOP, 3);
    EXPECT_EQ(p.LC[0].SPO4an, 0);
}

TEST(CalcLoadCase, Precipitation) {
    struct Case {
        uint8_t FT;
        double MolFM, fbP, fKS;
    };
    // Precipitants 1 and 2 use MolFM 56 and 3 uses 27, with fbP and fKS scaled by MolFM / 31, e.g.
    // 2.5 × 56 / 31 ≈ 4.52; precipitant 0 zeroes all three, and an unknown one leaves the preset
    // 7, 8 and 9.
    static const Case cases[] = {
        {0, 0, 0, 0},
        {1, 56, 2.5 * 56 / 31.0, 0.06 * 56 / 31.0},
        {2, 56, 2.5 * 56 / 31.0, 0.04 * 56 / 31.0},
        {3, 27, 4 * 27 / 31.0, 0.11 * 27 / 31.0},
        {4, 7, 8, 9},  // unknown precipitant: left as they were
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "FT " << int(c.FT));
        TPlantData p = TypicalPlant();
        p.RZ |= RZBit::FS;
        p.FT = c.FT;
        p.MolFM = 7;
        p.P.fbP = 8;
        p.P.fKS = 9;
        p.LC[0]._SPO4an = 1;
        PrepareAndCalc(p, 0);
        const TLoadCaseData& lc = p.LC[0];
        ExpectRel(p.MolFM, c.MolFM);
        ExpectRel(p.P.fbP, c.fbP);
        ExpectRel(p.P.fKS, c.fKS);
        EXPECT_EQ(lc.Beta, 1.5);
        ExpectRel(lc.XPF, 5);  // 9 − 3 − 1
        EXPECT_EQ(lc.SPO4an, 1);
        // FM is Beta × XPF × MolFM / 31, 1.5 × 5 × 56 / 31 ≈ 13.55 for precipitant 1, and _MF
        // grows with fbP and the sludge age _TTS.
        ExpectRel(lc.FM, 1.5 * 5 * c.MolFM / 31);
        ExpectRel(p._MF, 12 * 5 * 1.5 * c.fbP * p._TTS);
        if (c.FT == 0) {
            EXPECT_EQ(lc.FM, 0);
            EXPECT_EQ(p._MF, 0);
            EXPECT_EQ(lc.MF, 0);
        }
    }
    // Without simultaneous precipitation nothing is precipitated.
    TPlantData p = TypicalPlant();
    p.FT = 1;
    PrepareAndCalc(p, 0);
    // Without the FS objective bit XPF and FM stay 0 and the 6 of phosphate remains in the
    // effluent.
    EXPECT_EQ(p.LC[0].XPF, 0);
    EXPECT_EQ(p.LC[0].FM, 0);
    EXPECT_EQ(p.LC[0].SPO4an, 6);
}

TEST(CalcLoadCase, SmallCarbonDoseAddsNoSludge) {
    struct Case {
        double setPoint;
        double dose;
        bool sludge;
    };
    // Simultaneous denitrification at VdV 0.2: capacity 18 of 38 − set point.
    static const Case cases[] = {{18, 10, false}, {17.5, 12.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dose " << c.dose);
        TPlantData p = TypicalPlant();
        p.RZ |= RZBit::DN;
        p.LC[0].DV = DVBit::Simultaneous | DVBit::EC;
        p.LC[0].VdV = 0.2;
        p.LC[0]._SNO3an = c.setPoint;
        PrepareAndCalc(p, 0);
        const TLoadCaseData& lc = p.LC[0];
        ExpectRel(lc.SCSBdos, c.dose);
        EXPECT_EQ(p._MX > 0, c.sludge);
        EXPECT_EQ(lc.MX > 0, c.sludge);
        ExpectRel(lc.OVd, -2.9 * 12 * (lc.SNO3d - c.dose / 5));
    }
}

TEST(CalcLoadCase, OxygenTransferKeptWhenSaturationIsReached) {
    TPlantData p = TypicalPlant();
    p.LC[0].cx = 11;  // above cs 10.78 at 12 °C
    p.LC[0].OCh = 123.5;
    PrepareAndCalc(p, 0);
    // Once cx reaches the saturation cs the oxygen transfer is not recalculated, so the preset
    // 123.5 survives.
    EXPECT_EQ(p.LC[0].OCh, 123.5);
    ExpectRel(p.LC[0].cs, 10.780555430620833);
    // Intermittent denitrification: divided by the aerated share.
    TPlantData q = TypicalPlant();
    q.RZ |= RZBit::DN;
    q.LC[0].DV = DVBit::Intermittent;
    q.LC[0].VdV = 0.3;
    PrepareAndCalc(q, 0);
    const TLoadCaseData& lc = q.LC[0];
    ExpectRel(lc.OCh, lc.OVh * lc.cs / (lc.cs - 2) / 0.7);
}

TEST(CalcLoadCase, PhKeptWithoutOxygenTransferEfficiency) {
    TPlantData p = TypicalPlant();
    // With SSA 0 the pH step is skipped and the preset 7.7 stays; the fault test shows the same
    // with an invalid diffuser depth.
    p.SSA = 0;
    p.LC[0].pH = 7.7;
    PrepareAndCalc(p, 0);
    EXPECT_EQ(p.LC[0].pH, 7.7);
    // A non-positive alkalinity leaves the pH as well.
    TPlantData q = TypicalPlant();
    q.LC[0].SKSzb = 0;
    q.LC[0].pH = 7.7;
    PrepareAndCalc(q, 0);
    // An influent alkalinity of 0 already makes SKSan negative.
    EXPECT_LT(q.LC[0].SKSan, 0);
    EXPECT_EQ(q.LC[0].pH, 7.7);
}

TEST(CalcLoadCase, LargestDenitrificationShareOfTheColdCase) {
    // VdVmax = 1 − 1.92 / (Mueamax × FTempA × TTS); Mueamax is chosen so that
    // the term takes the wanted value for the case's own sludge age.
    struct Case {
        double value, expected;
    };
    // Values up to 0.1 (0.05, 0.0999) give 0, values above 0.5 are held at 0.5, and those between
    // are kept as they are.
    static const Case cases[] = {{0.05, 0},        {0.7, 0.5},  {0.3, 0.3},
                                 {0.1001, 0.1001}, {0.0999, 0}, {0.4999, 0.4999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        TPlantData p = TypicalPlant();
        PrepareAndCalc(p, 1);
        const double tts = p.LC[1].TTS;
        const double fta = p.LC[1].FTempA;
        ASSERT_GT(tts, 0);
        // Solving 1 − 1.92 / (Mueamax × fta × tts) = value gives this Mueamax; for value 0.3 the
        // product is 1.92 / 0.7 ≈ 2.743 and VdVmax = 1 − 0.7 = 0.3.
        p.P.Mueamax = 1.92 / (1 - c.value) / fta / tts;
        PrepareAndCalc(p, 1);
        ASSERT_EQ(p.LC[1].TTS, tts);  // the sludge age does not depend on Mueamax
        EXPECT_NEAR(p.LC[1].VdVmax, c.expected, 1e-9);
    }
}

TEST(CalcLoadCase, ZeroFlowGivesZeroSludgeAgeWithoutFault) {
    TPlantData p = TypicalPlant();
    p.LC[0].QD = 0;
    p.LC[0].pH = 1;
    PrepareAndCalc(p, 0);
    const TLoadCaseData& lc = p.LC[0];
    // With no flow the sludge age is 0 and every sludge mass and oxygen demand follows as 0, yet
    // nothing faults and the last step still rewrites the preset pH 1.
    EXPECT_EQ(lc.TTS, 0);
    for (double v :
         {lc.MH, lc.MX, lc.MI, lc.MP, lc.MF, lc.OVcb, lc.OVcc, lc.OVn, lc.OVd, lc.OVges, lc.OVh})
        EXPECT_EQ(v, 0);
    EXPECT_NE(lc.pH, 1);  // the calculation ran to the end
}

TEST(CalcLoadCase, PeakFactorsFollowTheDesignCase) {
    // In a single-case call fC and fN use the sludge age of case 0 as the
    // record holds it.
    TPlantData p = TypicalPlant();
    p.LC[2].Flags |= FlagsBit::StdPeakFactors;
    p.LC[0].TTS = 10;
    PrepareAndCalc(p, 2);
    EXPECT_EQ(p.LC[2].fC, PeakFactorC(10));
    EXPECT_EQ(p.LC[2].fN, PeakFactorN(10, 3000));
    // Entered factors below 1 are replaced, the others kept.
    TPlantData q = TypicalPlant();
    q.LC[0].TTS = 10;
    q.LC[2].fCInput = 0.5;
    q.LC[2].fNInput = 1.9;
    PrepareAndCalc(q, 2);
    EXPECT_EQ(q.LC[2].fC, PeakFactorC(10));
    EXPECT_EQ(q.LC[2].fN, 1.9);
    // Without a sludge age of case 0 the entered ones stay.
    q.LC[0].TTS = 0;
    PrepareAndCalc(q, 2);
    EXPECT_EQ(q.LC[2].fC, 0.5);
    // The single-case call leaves the required safety factor of its own case.
    q.LC[2].fN = 1.4;
    PrepareAndCalc(q, 2);
    // fN 1.4 lowers the factor as in RequiredSafetyFactor: 1.66875 − 0.21875 × 0.4 / 0.8 =
    // 1.559375.
    ExpectRel(q._SF, 1.559375);
}

TEST(CalcAll, CalculatesAllCasesThenTheSettlingTank) {
    TPlantData p = FullPlant();
    p.LC[2].Flags &= static_cast<uint16_t>(~FlagsBit::Active);
    p.LC[2].TTS = -1;
    p.LC[0].TSAB = 3.25;
    p.TSZN = 0;
    CalcAll(p);
    EXPECT_GT(p.LC[2].TTS, 0);  // inactive, calculated all the same
    EXPECT_EQ(p.TSZN, 3.25);    // the settling tank took the design case's solids
    // Case 3 was given as loads.
    ExpectRel(p.LC[3].CBSBzb, 4000.0 * 1000 / 12000);
    // Case 3 wrote the required safety factor last.
    TPlantData only3 = FullPlant();
    // Running case 3 alone gives the same _SF, so in CalcAll the last case decides the plant-wide
    // factor.
    PrepareAndCalc(only3, 3);
    EXPECT_EQ(p._SF, only3._SF);
}

TEST(CalcAll, SettlesAfterTheSecondRun) {
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        TPlantData p = which == 0 ? TypicalPlant() : FullPlant();
        // The file's fN (1.4) adjusts the required safety factor of the first
        // run; the second run uses the fN the first one computed.
        for (TLoadCaseData& lc : p.LC) {
            lc.Flags &= static_cast<uint16_t>(~FlagsBit::StdPeakFactors);
            lc.fN = 1.4;
        }
        CalcAll(p);
        const TPlantData first = p;
        // The second run reads the fN the first one wrote instead of 1.4 and so leaves _SF at
        // 1.66875; a third run changes no byte, so two runs reach the settled state.
        CalcAll(p);
        const TPlantData second = p;
        CalcAll(p);
        EXPECT_TRUE(SameBytes(p, second));
        EXPECT_FALSE(SameBytes(first, second));
        EXPECT_EQ(first._SF, 1.559375);
        EXPECT_EQ(second._SF, 1.66875);
    }
}

TEST(CalcAll, IndexOutsideTheCasesDoesNothing) {
    TPlantData p = FullPlant();
    const TPlantData before = p;
    // Indexes 4 and 255 lie outside the four cases and leave every byte of the plant as it was.
    PrepareLoadCase(p, 4);
    CalcLoadCase(p, 4);
    PrepareLoadCase(p, 255);
    CalcLoadCase(p, 255);
    EXPECT_TRUE(SameBytes(p, before));
}

}  // namespace
}  // namespace sedrano::test
