// Advice on sludge age, safety factor, alkalinity and oxygen demand:
// "TTS", "SF", "PH", "OV".
#include "tests/plant/advice_test_support.h"

namespace sedrano::test {
namespace {

// Objective, required sludge age 10 d, required safety factor 1.5 and a
// permissible inflow solids of 4 kg/m³; case 0 holds 3.5 kg/m³.
void Plant(TPlantData& r, uint8_t rz) {
    // This is the shared baseline: the row lambdas call it first and then overwrite case fields.
    // Case 0's solids of 3.5 are the reference for cases 2 and 3 in the TTS table.
    r.RZ = rz;
    r._TTS = 10;
    r._SF = 1.5;
    r._TSZN = 4;
    r.LC[0].TSBB = 3.5;
}

TEST(AdviceTTS, CarbonRemovalOnly) {
    // young returns a setup that leaves case k with a sludge age of 9.8, under the limit 0.99 x 10
    // = 9.9, and the given solids. Solids of 3.9 below the permissible 4 add kSolids, while 4
    // itself does not.
    auto young = [](uint8_t rz, int k, double tsbb) {
        return [=](TPlantData& r) {
            Plant(r, rz);
            r.LC[k].TTS = 9.8;  // below 0.99 x 10
            r.LC[k].TSBB = tsbb;
        };
    };
    // For objective 1 only index 0 yields lines. The index 1 to 3 rows leave case 0 at sludge age
    // 0, below 9.9, and still expect nothing. The zero record passes because 0 is not below 0.99 x
    // 0.
    RunTable("TTS", {
                        {"zero record", nullptr, 0, {}},
                        {"sludge age low, solids low",
                         young(0x01, 0, 3.9),
                         0,
                         {Red(kSludgeAge), Gray(kVolume), Gray(kSolids)}},
                        {"sludge age low, solids at the permissible value",
                         young(0x01, 0, 4),
                         0,
                         {Red(kSludgeAge), Gray(kVolume)}},
                        {"higher bits do not change the objective",
                         young(0x51, 0, 3.9),
                         0,
                         {Red(kSludgeAge), Gray(kVolume), Gray(kSolids)}},
                        {"sludge age 9.91 is enough",
                         [](TPlantData& r) {
                             Plant(r, 0x01);
                             // 9.91 is above 9.9, so no line.
                             r.LC[0].TTS = 9.91;
                         },
                         0,
                         {}},
                        {"index 1 yields nothing", young(0x01, 1, 0), 1, {}},
                        {"index 2 yields nothing", young(0x01, 2, 0), 2, {}},
                        {"index 3 yields nothing", young(0x01, 3, 0), 3, {}},
                    });
}

TEST(AdviceTTS, WithNitrification) {
    // low sets case k's safety factor, share, DV bits, solids and the record's VE, but no sludge
    // age. With nitrification "TTS" therefore judges the safety factor and opens with kSafety.
    auto low = [](int k, double sf, double tsbb, double vdv, uint8_t ve, uint8_t dv) {
        return [=](TPlantData& r) {
            Plant(r, 0x03);
            r.VE = ve;
            auto& c = r.LC[k];
            c.SF = sf;
            c.VdV = vdv;
            c.DV = dv;
            if (k != 0)
                c.TSBB = tsbb;
            else
                r.LC[0].TSBB = tsbb;
        };
    };
    // The design case and case 3 use the required 1.5 minus 0.1, so 1.4 passes and 1.39 fails.
    // Case 1 uses a fixed 1.195. Every failing row adds the volume remedy, adds the share remedy
    // when VdV is above 0, and adds solids when case 0 or 1 is below 4 or case 2 is below case 0.
    RunTable(
        "TTS",
        {
            {"design case, all remedies",
             low(0, 1.3, 3.9, 0.3, 0x02, 0),
             0,
             {Red(kSafety), Gray(kVolume), Gray(kDenitShare), Gray(kSolids)}},
            {"design case, no share, solids enough",
             low(0, 1.3, 4.0, 0, 0, 0),
             0,
             {Red(kSafety), Gray(kVolume)}},
            {"design case, 1.4 is not below 1.5 - 0.1", low(0, 1.4, 3, 0.3, 0, 0), 0, {}},
            {"design case, 1.39 is", low(0, 1.39, 5, 0, 0, 0), 0, {Red(kSafety), Gray(kVolume)}},
            {"case 1 uses 1.195, not the required factor",
             [=](TPlantData& r) {
                 // Case 1 with VE 0x02 and DV lacking 0x40 adds the anaerobic recirculation
                 // remedy. _SF 0 shows the limit does not come from the required factor.
                 low(1, 1.19, 3.4, 0.3, 0x02, 0x01)(r);
                 r._SF = 0;
             },
             1,
             {Red(kSafety), Gray(kVolume), Gray(kDenitShare), Gray(kSolids),
              Gray(kAnaerobicRecirc)}},
            {"case 1, 1.2 is enough whatever the required factor",
             [=](TPlantData& r) {
                 // _SF 5 would make 1.2 fail if case 1 used the required factor.
                 low(1, 1.2, 3.4, 0.3, 0x02, 0)(r);
                 r._SF = 5;
             },
             1,
             {}},
            {"case 1, 1.195 is not below 1.195", low(1, 1.195, 3.4, 0, 0, 0), 1, {}},
            {"case 1, 1.194 is", low(1, 1.194, 3.5, 0, 0, 0), 1, {Red(kSafety), Gray(kVolume)}},
            {"case 1, recirculation through the anaerobic tank already on",
             low(1, 1.0, 3.5, 0, 0x02, 0x40),
             1,
             {Red(kSafety), Gray(kVolume)}},
            {"case 1, no anaerobic tank",
             low(1, 1.0, 3.5, 0, 0x01, 0),
             1,
             {Red(kSafety), Gray(kVolume)}},
            {"case 2 compares solids with case 0, not the permissible value",
             low(2, 1.3, 3.6, 0, 0x02, 0),
             2,
             {Red(kSafety), Gray(kVolume)}},
            {"case 2 with less solids than case 0",
             low(2, 1.3, 3.4, 0, 0x02, 0),
             2,
             {Red(kSafety), Gray(kVolume), Gray(kSolids)}},
            {"case 3 uses the required factor",
             low(3, 1.39, 9, 0.1, 0, 0),
             3,
             {Red(kSafety), Gray(kVolume), Gray(kDenitShare)}},
            {"objective 3 with denitrification and precipitation bits",
             [=](TPlantData& r) {
                 low(0, 1.0, 5, 0, 0, 0)(r);
                 // The bits above the low ones leave objective 3, so the result matches plain
                 // 0x03.
                 r.RZ = 0x53;
             },
             0,
             {Red(kSafety), Gray(kVolume)}},
        });
}

// Objective 7 gives the sludge-age text, and SF 0 shows the safety factor plays no part. Case 0's
// solids are compared with the permissible 4, so 4.1 passes. Cases 2 and 3 are compared with case
// 0's 3.5, so 3.9 in case 3 adds no solids remedy.
TEST(AdviceTTS, WithStabilisationAndOtherObjectives) {
    auto young = [](uint8_t rz, int k, double tsbb) {
        return [=](TPlantData& r) {
            Plant(r, rz);
            r.LC[k].TTS = 9.8;
            r.LC[k].SF = 0;
            if (k != 0)
                r.LC[k].TSBB = tsbb;
            else
                r.LC[0].TSBB = tsbb;
        };
    };
    // Objectives 0, 2, 5, 11 and 15 yield nothing, even though the sludge age of 9.8 is below the
    // limit.
    RunTable("TTS", {
                        {"objective 7, design case, solids low",
                         young(0x07, 0, 3.9),
                         0,
                         {Red(kSludgeAge), Gray(kVolume), Gray(kSolids)}},
                        {"objective 7, design case, solids enough",
                         young(0x07, 0, 4.1),
                         0,
                         {Red(kSludgeAge), Gray(kVolume)}},
                        {"objective 7, case 2 against case 0",
                         young(0x07, 2, 3.4),
                         2,
                         {Red(kSludgeAge), Gray(kVolume), Gray(kSolids)}},
                        {"objective 7, case 3 above case 0 but below permissible",
                         young(0x07, 3, 3.9),
                         3,
                         {Red(kSludgeAge), Gray(kVolume)}},
                        {"objective 7, sludge age enough",
                         [](TPlantData& r) {
                             Plant(r, 0x07);
                             // A sludge age of exactly 10 in case 1 is not below 9.9.
                             r.LC[1].TTS = 10;
                         },
                         1,
                         {}},
                        {"objective 0", young(0x00, 0, 0), 0, {}},
                        {"objective 2", young(0x02, 0, 0), 0, {}},
                        {"objective 5", young(0x05, 0, 0), 0, {}},
                        {"bit 3 set (objective 11)", young(0x0B, 0, 0), 0, {}},
                        {"bit 3 set (objective 15)", young(0x0F, 1, 0), 1, {}},
                    });
}

TEST(AdviceSF, SafetyFactor) {
    // The design limit is 1.5 - 0.01 = 1.49, so 1.49 passes and 1.489 fails. The volume remedy
    // appears only when neither share nor solids is offered. Unlike TTS, case 2 compares solids
    // with the permissible 4, so 3.9 adds kSolids. Objectives 1, 7 and 2 yield nothing even at
    // factor 0.
    auto low = [](uint8_t rz, int k, double sf, double tsbb, double vdv) {
        return [=](TPlantData& r) {
            Plant(r, rz);
            r.LC[k].SF = sf;
            r.LC[k].VdV = vdv;
            if (k != 0)
                r.LC[k].TSBB = tsbb;
            else
                r.LC[0].TSBB = tsbb;
        };
    };
    RunTable("SF", {
                       {"zero record", nullptr, 0, {}},
                       {"share and solids remedies",
                        low(0x03, 0, 1.48, 3.9, 0.25),
                        0,
                        {Red(kSafety), Gray(kDenitShare), Gray(kSolids)}},
                       {"volume remedy when solids are enough",
                        low(0x03, 0, 1.48, 4, 0),
                        0,
                        {Red(kSafety), Gray(kVolume)}},
                       {"1.49 is not below 1.5 - 0.01", low(0x03, 0, 1.49, 3, 0.2), 0, {}},
                       {"1.489 is", low(0x03, 0, 1.489, 5, 0), 0, {Red(kSafety), Gray(kVolume)}},
                       {"case 1 uses the required factor and the permissible solids",
                        low(0x03, 1, 1.3, 3.9, 0),
                        1,
                        {Red(kSafety), Gray(kSolids)}},
                       {"case 2, solids above case 0 but below permissible",
                        low(0x13, 2, 0.5, 3.9, 0.4),
                        2,
                        {Red(kSafety), Gray(kDenitShare), Gray(kSolids)}},
                       {"objective 1", low(0x01, 0, 0, 0, 0.2), 0, {}},
                       {"objective 7", low(0x07, 0, 0, 0, 0.2), 0, {}},
                       {"objective 2", low(0x02, 0, 0, 0, 0.2), 0, {}},
                   });
}

// The limits are strict: alkalinity below 1.5 and pH below 6.6. Case 0's alkalinity counts even
// when inactive, other cases only with Flags bit 0. The pH line needs SSA and HE nonzero and is
// left out when the alkalinity line appears. Each line appears at most once, and the rows use
// indexes 0 to 3 with no effect.
TEST(AdvicePH, AlkalinityAndPh) {
    // All four cases with enough alkalinity and a good pH; case 0 active only.
    auto good = [](TPlantData& r) {
        // good fills all four cases because the topic looks at every active case, not only the
        // indexed one.
        for (auto& c : r.LC) {
            c.SKSan = 1.5;
            c.pH = 6.6;
        }
        r.LC[0].Flags = 0x0001;
        r.SSA = 15;
        r.HE = 4.5;
    };
    // with applies good first and then the row's change on top of it.
    auto with = [good](std::function<void(TPlantData&)> more) {
        return [good, more](TPlantData& r) {
            good(r);
            more(r);
        };
    };
    RunTable("PH", {
                       {"zero record: no alkalinity", nullptr, 0, {Red(kAlkalinity)}},
                       {"all good", good, 0, {}},
                       {"design case low alkalinity",
                        with([](TPlantData& r) { r.LC[0].SKSan = 1.49; }),
                        2,
                        {Red(kAlkalinity)}},
                       {"design case counts even when inactive",
                        with([](TPlantData& r) {
                            r.LC[0].Flags = 0;
                            r.LC[0].SKSan = 1;
                        }),
                        0,
                        {Red(kAlkalinity)}},
                       {"inactive case 1 not examined",
                        with([](TPlantData& r) {
                            r.LC[1].SKSan = 0;
                            r.LC[1].pH = 5;
                        }),
                        1,
                        {}},
                       {"active case 3 low alkalinity",
                        with([](TPlantData& r) {
                            r.LC[3].Flags = 0x0003;
                            r.LC[3].SKSan = 1.2;
                        }),
                        0,
                        {Red(kAlkalinity)}},
                       {"low alkalinity suppresses the pH line",
                        with([](TPlantData& r) {
                            r.LC[0].SKSan = 1;
                            r.LC[0].pH = 6;
                        }),
                        0,
                        {Red(kAlkalinity)}},
                       {"design case low pH",
                        with([](TPlantData& r) { r.LC[0].pH = 6.59; }),
                        3,
                        {Red(kPhLow)}},
                       {"low pH without oxygen transfer input",
                        with([](TPlantData& r) {
                            r.LC[0].pH = 6;
                            r.SSA = 0;
                        }),
                        0,
                        {}},
                       {"low pH without diffuser depth",
                        with([](TPlantData& r) {
                            r.LC[0].pH = 6;
                            r.HE = 0;
                        }),
                        0,
                        {}},
                       {"low pH in an inactive case",
                        with([](TPlantData& r) {
                            r.LC[2].pH = 6;
                            r.LC[2].Flags = 0x0002;
                        }),
                        0,
                        {}},
                       {"low pH in several active cases yields one line",
                        with([](TPlantData& r) {
                            for (auto& c : r.LC) {
                                c.Flags = 0x0001;
                                c.pH = 6;
                            }
                        }),
                        0,
                        {Red(kPhLow)}},
                       {"low alkalinity in several cases yields one line",
                        with([](TPlantData& r) {
                            for (auto& c : r.LC) {
                                c.Flags = 0x0001;
                                c.SKSan = 1;
                            }
                        }),
                        0,
                        {Red(kAlkalinity)}},
                   });
}

// This copy of kOxygen lives in this file's unnamed namespace, apart from the one in
// advice_topic_test.cpp.
const std::string kOxygen =
    "The difference between OU<SUB>d,C,BOD</SUB> und OU<SUB>d,C,COD</SUB> amounts to more than 5%<BR>";
const std::string kCodCalc = "An additional calculation based on COD should be performed.<BR>";

TEST(AdviceOV, OxygenDemandBodAgainstCod) {
    // demand sets Flags and both oxygen demands for one case.
    auto demand = [](int k, uint16_t flags, double cc, double cb) {
        return [=](TPlantData& r) {
            r.LC[k].Flags = flags;
            r.LC[k].OVcc = cc;
            r.LC[k].OVcb = cb;
        };
    };
    auto both = [](std::function<void(TPlantData&)> a, std::function<void(TPlantData&)> b) {
        return [a, b](TPlantData& r) {
            a(r);
            b(r);
        };
    };
    // A line appears when |OVcb - OVcc| exceeds 5 % of OVcc: 95 and 105 are exactly 5 % off and
    // pass, while 94 and 105.1 fail. Cases count by Flags bit 0, so 7 counts and 6 does not, and
    // OVcc at or below 0 is skipped. Index 2 in the second row still judges case 0. Only the 0x02
    // bit of BM suppresses the lines, as 0xFD shows.
    RunTable(
        "OV",
        {
            {"zero record", nullptr, 0, {}},
            {"design case differs by 6 %",
             demand(0, 1, 100, 94),
             2,
             {Blue(kOxygen), Gray(kCodCalc)}},
            {"exactly 5 % below", demand(0, 1, 100, 95), 0, {}},
            {"exactly 5 % above", demand(0, 1, 100, 105), 0, {}},
            {"more than 5 % above", demand(0, 1, 100, 105.1), 0, {Blue(kOxygen), Gray(kCodCalc)}},
            {"inactive case", demand(2, 6, 100, 50), 0, {}},
            {"active case 3", demand(3, 7, 100, 150), 0, {Blue(kOxygen), Gray(kCodCalc)}},
            {"COD demand zero", demand(0, 1, 0, 50), 0, {}},
            {"COD demand negative", demand(0, 1, -100, 50), 0, {}},
            {"several counting cases yield the lines once",
             both(demand(0, 1, 100, 10), demand(1, 1, 100, 200)),
             0,
             {Blue(kOxygen), Gray(kCodCalc)}},
            {"COD basis yields nothing",
             both(demand(0, 1, 100, 10), [](TPlantData& r) { r.BM = 0x02; }),
             0,
             {}},
            {"other bits of the basis do not matter",
             both(demand(0, 1, 100, 10), [](TPlantData& r) { r.BM = 0xFD; }),
             0,
             {Blue(kOxygen), Gray(kCodCalc)}},
        });
}

}  // namespace
}  // namespace sedrano::test
