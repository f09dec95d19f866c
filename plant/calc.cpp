// The full calculation and the load-case preparation.
#include "plant/calc.h"

#include "plant/arith.h"
#include "plant/clarifier.h"
#include "plant/influent.h"

namespace sedrano {

void CalcAll(TPlantData& plant) {
    for (uint8_t index = 0; index < 4; ++index) {
        PrepareLoadCase(plant, index);
        CalcLoadCase(plant, index);
    }
    // The settling tank handles its own faults; the guard only makes sure that
    // nothing leaves the full calculation.
    Guarded([&] { CalcClarifier(plant, 0); });
}

namespace {

// The preparation of one load case, in the order of its steps.
void PrepareSteps(TPlantData& plant, TLoadCaseData& lc) {
    const TParameters& P = plant.P;
    // Steps 1 and 2, influent conversion: concentrations from loads (when the
    // influent is given as loads) or loads from concentrations.
    if (lc.Flags & FlagsBit::Loads) {
        const Num factor = lc.QD > 0 ? Num(1000) / lc.QD : Num(0);
        for (const TInfluentPair& pair : kInfluentPairs)
            InfluentValue(lc, pair.Concentration) = (Num(InfluentValue(lc, pair.Load)) * factor).v;
    } else {
        const Num factor = Num(lc.QD) / 1000;
        for (const TInfluentPair& pair : kInfluentPairs)
            InfluentValue(lc, pair.Load) = (Num(InfluentValue(lc, pair.Concentration)) * factor).v;
    }
    // Step 3, COD fractions: inert and degradable, dissolved and particulate;
    // b is the inorganic share of the filterable solids.
    const Num b = (plant.VE & VEBit::VK) ? P.fCSB_B_VK : P.fCSB_B;
    lc.XTSizb = (b * lc.XTSzb).v;
    lc.SCSBizb = (Num(P.fCSB_i) * lc.CCSBzb).v;
    lc.XCSBzb = lc.SCSBzb > 0 ? (Num(lc.CCSBzb) - lc.SCSBzb).v
                              : (Num(lc.XTSzb) * P.fCSB_oTS * (Num(1) - b)).v;
    lc.XCSBizb = (Num(P.fCSB_A) * lc.XCSBzb).v;
    lc.CCSBazb = (Num(lc.CCSBzb) - lc.SCSBizb - lc.XCSBizb).v;
    lc.XCSBazb = (Num(lc.XCSBzb) - lc.XCSBizb).v;
    lc.SCSBazb = (Num(lc.CCSBazb) - lc.XCSBazb).v;
}

}  // namespace

void PrepareLoadCase(TPlantData& plant, uint8_t index) {
    if (index > 3) return;
    // The preparation has no division that can fault, but degenerate inputs can
    // overflow (or multiply an infinity by 0): such a fault ends the
    // preparation like a fault ends a load case, and nothing escapes.
    Guarded([&] { PrepareSteps(plant, plant.LC[index]); });
}

}  // namespace sedrano
