// The fault rule of the calculation: a fault ends its guarded block at the
// faulting operation; the fields written before keep their new values, the
// later ones keep their old values, and the next block runs.
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "plant/calc.h"
#include "tests/support/calc_test_support.h"

namespace sedrano::test {
namespace {

constexpr double kSentinel = 777.25;

// A result field of the load-case calculation and the step that writes it
// first.
struct Result {
    const char* name;
    int step;
    double TLoadCaseData::*lc;
    double TPlantData::*plant;
    double TParameters::*param;
};

#define LC_FIELD(n, s)                             \
    Result {                                       \
#n, s, &TLoadCaseData::n, nullptr, nullptr \
    }
#define PL_FIELD(n, s)                          \
    Result {                                    \
#n, s, nullptr, &TPlantData::n, nullptr \
    }
#define PRM_FIELD(n, s)                          \
    Result {                                     \
#n, s, nullptr, nullptr, &TParameters::n \
    }

const std::vector<Result>& Results() {
    static const std::vector<Result> fields = {
        LC_FIELD(FTempA, 3),   LC_FIELD(FTempH, 3),  PL_FIELD(_SF, 4),      LC_FIELD(XNBM, 5),
        LC_FIELD(SNH4n0, 5),   LC_FIELD(SNH4n, 5),   LC_FIELD(SNO3dmax, 5), LC_FIELD(SNO3d, 5),
        LC_FIELD(SNO3d0, 5),   LC_FIELD(SNO3an, 5),  LC_FIELD(SCSBdos, 5),  LC_FIELD(_RF, 5),
        LC_FIELD(_tT, 5),      LC_FIELD(_QKask, 5),  LC_FIELD(VdVmax, 6),   LC_FIELD(XPBM, 7),
        LC_FIELD(XPBIOP, 7),   LC_FIELD(Beta, 7),    LC_FIELD(XPF, 7),      LC_FIELD(FM, 7),
        LC_FIELD(SPO4an, 7),   PL_FIELD(MolFM, 7),   PRM_FIELD(fbP, 7),     PRM_FIELD(fKS, 7),
        LC_FIELD(TSBB, 8),     PL_FIELD(_TTS, 9),    PL_FIELD(_MH, 9),      PL_FIELD(_MX, 9),
        PL_FIELD(_MI, 9),      PL_FIELD(_MP, 9),     PL_FIELD(_MF, 9),      PL_FIELD(_VBB, 9),
        LC_FIELD(TTS, 10),     LC_FIELD(MH, 11),     LC_FIELD(MX, 11),      LC_FIELD(MI, 11),
        LC_FIELD(MP, 11),      LC_FIELD(MF, 11),     LC_FIELD(XCSBBM, 11),  LC_FIELD(XCSBIBM, 11),
        LC_FIELD(XCSBges, 11), LC_FIELD(CCSBOV, 11), LC_FIELD(VD, 11),      LC_FIELD(VN, 11),
        LC_FIELD(SF, 11),      LC_FIELD(fC, 13),     LC_FIELD(fN, 13),      LC_FIELD(OVcb, 14),
        LC_FIELD(OVcc, 14),    LC_FIELD(OVn, 14),    LC_FIELD(OVd, 14),     LC_FIELD(OVges, 14),
        LC_FIELD(OVh, 14),     LC_FIELD(cs, 14),     LC_FIELD(OCh, 14),     LC_FIELD(SKSan, 15),
        LC_FIELD(pH, 15),
    };
    return fields;
}

double& FieldOf(TPlantData& p, int index, const Result& r) {
    if (r.lc) return p.LC[index].*r.lc;
    if (r.plant) return p.*r.plant;
    return p.P.*r.param;
}

// Prepares case `index` and stamps the sentinel into every result field.
void PrepareAndStamp(TPlantData& p, int index) {
    PrepareLoadCase(p, static_cast<uint8_t>(index));
    for (const Result& r : Results()) FieldOf(p, index, r) = kSentinel;
    p.LC[index].WarnFlags = 0xFFFF;
}

// Expects `faulted` to be `good` with every field from `fromStep` on (and the
// fields named in `alsoOld`) at the sentinel, byte for byte elsewhere.
void ExpectStoppedAt(const TPlantData& good, const TPlantData& faulted, int index, int fromStep,
                     std::vector<const char*> alsoOld = {}, std::vector<const char*> alsoNew = {}) {
    TPlantData expected = good;
    for (const Result& r : Results()) {
        bool old = r.step >= fromStep;
        for (const char* n : alsoOld) old = old || std::strcmp(n, r.name) == 0;
        for (const char* n : alsoNew) old = old && std::strcmp(n, r.name) != 0;
        if (old) FieldOf(expected, index, r) = kSentinel;
    }
    for (const Result& r : Results()) {
        SCOPED_TRACE(r.name);
        TPlantData& f = const_cast<TPlantData&>(faulted);
        const double got = FieldOf(f, index, r);
        const double want = FieldOf(expected, index, r);
        EXPECT_TRUE(std::memcmp(&got, &want, 8) == 0) << got << " vs " << want;
    }
    EXPECT_TRUE(SameBytes(expected, faulted));
}

TEST(CalcFault, MueamaxZeroStopsTheDesignCaseAtTheRequiredSludgeAge) {
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which ? "full plant" : "typical plant");
        TPlantData good = which ? FullPlant() : TypicalPlant();
        good.P.Mueamax = 0;
        TPlantData faulted = good;
        good.P.Mueamax = 0.47;
        PrepareAndStamp(good, 0);
        CalcLoadCase(good, 0);
        PrepareAndStamp(faulted, 0);
        CalcLoadCase(faulted, 0);
        EXPECT_EQ(faulted.LC[0].WarnFlags, 0);  // cleared before the fault
        good.P.Mueamax = 0;
        ExpectStoppedAt(good, faulted, 0, 9);
    }
}

TEST(CalcFault, MueamaxZeroInTheColdCaseOnlyZeroesTheLargestShare) {
    // Case 1 has no required sludge age; its SF becomes 0 and the guard of the
    // largest denitrification share catches 1.92 / 0, so the case runs on.
    TPlantData good = FullPlant();
    good.P.Mueamax = 2;
    TPlantData faulted = good;
    faulted.P.Mueamax = 0;
    PrepareAndStamp(good, 1);
    CalcLoadCase(good, 1);
    PrepareAndStamp(faulted, 1);
    CalcLoadCase(faulted, 1);
    ASSERT_EQ(good.LC[1].VdVmax, 0.5);
    good.P.Mueamax = 0;
    good.LC[1].SF = 0;
    good.LC[1].VdVmax = 0;
    ExpectStoppedAt(good, faulted, 1, 99);
}

TEST(CalcFault, DiffuserDepthMinus30StopsAtThePh) {
    TPlantData good = TypicalPlant();
    TPlantData faulted = good;
    faulted.HE = -30;
    PrepareAndStamp(good, 0);
    CalcLoadCase(good, 0);
    PrepareAndStamp(faulted, 0);
    CalcLoadCase(faulted, 0);
    good.HE = -30;
    ExpectStoppedAt(good, faulted, 0, 99, {"pH"});
    // Without an oxygen transfer efficiency the depth is not used.
    TPlantData noSSA = TypicalPlant();
    noSSA.SSA = 0;
    noSSA.HE = -30;
    PrepareAndStamp(noSSA, 0);
    CalcLoadCase(noSSA, 0);
    EXPECT_EQ(noSSA.LC[0].pH, kSentinel);
    EXPECT_NE(noSSA.LC[0].SKSan, kSentinel);
}

TEST(CalcFault, TemperatureMinus273StopsAtTheOxygenSaturation) {
    // The saturation concentration raises a negative base to a non-integral
    // power already (step 14), before the pH divides by T + 273.
    TPlantData p = TypicalPlant();
    p.LC[0].T = -273;
    PrepareAndStamp(p, 0);
    CalcLoadCase(p, 0);
    const TLoadCaseData& lc = p.LC[0];
    EXPECT_DOUBLE_EQ(lc.FTempA, std::pow(1.103, -288));
    EXPECT_NE(lc.OVh, kSentinel);
    EXPECT_NE(lc.TTS, kSentinel);
    EXPECT_EQ(lc.cs, kSentinel);
    EXPECT_EQ(lc.OCh, kSentinel);
    EXPECT_EQ(lc.SKSan, kSentinel);
    EXPECT_EQ(lc.pH, kSentinel);
}

TEST(CalcFault, NegativeRadicandStopsAtTheExistingSludgeAge) {
    // With an inert share fI above 1 and a negative volume the solids balance
    // has no real root: TTS is set to 0, then the square root faults.
    TPlantData good = TypicalPlant();
    good.P.fI = 2;
    TPlantData faulted = good;
    faulted.VBB = -5000;
    PrepareAndStamp(good, 0);
    CalcLoadCase(good, 0);
    PrepareAndStamp(faulted, 0);
    CalcLoadCase(faulted, 0);
    EXPECT_EQ(faulted.LC[0].TTS, 0);
    good.VBB = -5000;
    good.LC[0].TTS = 0;
    ExpectStoppedAt(good, faulted, 0, 11, {}, {"TTS"});
}

TEST(CalcFault, FaultInOneCaseLetsTheOthersAndTheSettlingTankRun) {
    TPlantData p = FullPlant();
    p.LC[0].T = -273;  // case 0 stops at step 14
    p.LC[0].TSAB = 3.25;
    p.RV = 0.5;
    p.TSZN = 0;
    p.QRS = 0;
    for (TLoadCaseData& lc : p.LC) lc.pH = kSentinel;
    CalcAll(p);
    EXPECT_EQ(p.LC[0].pH, kSentinel);
    for (int k = 1; k < 4; ++k) EXPECT_NE(p.LC[k].pH, kSentinel) << k;
    EXPECT_EQ(p.TSZN, 3.25);
    EXPECT_EQ(p.QRS, 500);
}

TEST(CalcFault, PreparationStopsAtAnOverflow) {
    // The preparation has no division that can fault; a load of 1e306 with a
    // tiny flow overflows. The preparation then stops like a load case.
    TPlantData p = TypicalPlant();
    TLoadCaseData& lc = p.LC[1];
    lc.Flags |= FlagsBit::Loads;
    lc.QD = 1e-3;
    lc.BDCSBzb = 1;
    lc.BDSCSBzb = 2;
    lc.BDBSBzb = 3;
    lc.BDXTSzb = 1e306;
    lc.XTSzb = lc.CTKNzb = lc.XTSizb = lc.SCSBazb = kSentinel;
    PrepareLoadCase(p, 1);
    EXPECT_EQ(lc.CCSBzb, 1e6);
    EXPECT_EQ(lc.SCSBzb, 2e6);
    EXPECT_EQ(lc.CBSBzb, 3e6);
    EXPECT_EQ(lc.XTSzb, kSentinel);
    EXPECT_EQ(lc.CTKNzb, kSentinel);
    EXPECT_EQ(lc.XTSizb, kSentinel);
    EXPECT_EQ(lc.SCSBazb, kSentinel);
    // An infinite load with no flow: inf × 0 is an invalid operation.
    TPlantData q = TypicalPlant();
    q.LC[1].Flags |= FlagsBit::Loads;
    q.LC[1].QD = 0;
    q.LC[1].BDCSBzb = 5;
    q.LC[1].BDSCSBzb = INFINITY;
    q.LC[1].SCSBzb = kSentinel;
    PrepareLoadCase(q, 1);
    EXPECT_EQ(q.LC[1].CCSBzb, 0);
    EXPECT_EQ(q.LC[1].SCSBzb, kSentinel);
}

}  // namespace
}  // namespace sedrano::test
