// Advice on objectives, influent, temperatures, nitrogen and phosphorus:
// "RZ", "VE", "ZB", "T1", "T2", "NV", "PV".
#include "tests/plant/advice_test_support.h"

namespace sedrano::test {
namespace {

// Tests the advice for objectives, influent, load-case temperatures, nitrogen and phosphorus, with
// one RunTable per key. Each row sets only the fields its check reads. RZ, VE, BM, DV and
// WarnFlags are set as raw hex masks, and the row names say which bit matters. Rows with an index
// other than 0 show which case each key reads: ZB, NV and PV read LC[k] of the given case, while
// T1 and T2 compare fixed cases whatever the index. Expected lines appear in the order the key
// emits them.
const std::string kSizeClass =
    "With respect to the given size class<br>simultaneous aerobic sludge stabilization<BR>is not "
    "recommended.<BR>";
const std::string kPrimary =
    "Primary settling is not sensible<BR>in conjunction with aerobic sludge stabilization.<BR>";

// The notice needs RZ bit 0x04 and BDBSB strictly above 6000. The load case index plays no part.
TEST(AdviceRZ, StabilisationAgainstSizeClass) {
    RunTable("RZ", {
                       {"zero record", nullptr, 0, {}},
                       {"stabilisation, large plant",
                        [](TPlantData& r) {
                            r.RZ = 0x07;
                            r.BDBSB = 6000.5;
                        },
                        0,
                        {Blue(kSizeClass)}},
                       {"bit 2 alone is enough",
                        [](TPlantData& r) {
                            r.RZ = 0x04;
                            r.BDBSB = 1e6;
                        },
                        3,
                        {Blue(kSizeClass)}},
                       {"exactly 6000 is not above",
                        [](TPlantData& r) {
                            r.RZ = 0x07;
                            r.BDBSB = 6000;
                        },
                        0,
                        {}},
                       {"no stabilisation",
                        [](TPlantData& r) {
                            // 0x53 lacks bit 0x04, so even 9000 gives no notice.
                            r.RZ = 0x03 | 0x10 | 0x40;
                            r.BDBSB = 9000;
                        },
                        0,
                        {}},
                   });
}

// The notice needs both RZ bit 0x04 and VE bit 0x01. Other VE bits, such as 0x02 for the anaerobic
// tank, do not count.
TEST(AdviceVE, PrimarySettlingWithStabilisation) {
    RunTable("VE", {
                       {"zero record", nullptr, 0, {}},
                       {"both set",
                        [](TPlantData& r) {
                            r.RZ = 0x05;
                            r.VE = 0x01;
                        },
                        0,
                        {Blue(kPrimary)}},
                       {"primary settling only",
                        [](TPlantData& r) {
                            r.RZ = 0x03;
                            r.VE = 0x01;
                        },
                        0,
                        {}},
                       {"anaerobic tank is not primary settling",
                        [](TPlantData& r) {
                            r.RZ = 0x07;
                            r.VE = 0x02 | 0x04 | 0x20;
                        },
                        0,
                        {}},
                   });
}

const std::string kScod = "S<SUB>COD</SUB> exceeds C<SUB>COD</SUB> !<BR>";
const std::string kCcodReq = "Value of CCODiat is<br>required for<br>COD-based calculation !<br>";
const std::string kCbod = "C<SUB>BOD</SUB> exceeds C<SUB>COD</SUB> !<BR>";
const std::string kNh4 = "NH4 exceeds TKN !<BR>";

// ZB reads only LC[k] of the given case and emits up to four red lines in a fixed order. They are:
// dissolved COD strictly above total, COD missing under BM 0x02, BOD above COD, and NH4 strictly
// above TKN.
TEST(AdviceZB, InfluentConsistency) {
    RunTable("ZB", {
                       {"zero record", nullptr, 0, {}},
                       {"consistent values",
                        [](TPlantData& r) {
                            auto& c = r.LC[0];
                            c.CCSBzb = 600;
                            c.SCSBzb = 250;
                            c.CBSBzb = 300;
                            c.SNH4zb = 40;
                            c.CTKNzb = 55;
                        },
                        0,
                        {}},
                       {"dissolved above total COD",
                        [](TPlantData& r) {
                            r.LC[0].CCSBzb = 500;
                            r.LC[0].SCSBzb = 500.1;
                        },
                        0,
                        {Red(kScod)}},
                       {"COD basis without COD",
                        [](TPlantData& r) {
                            // BM 0x02 with CCSBzb left at 0 asks for a COD value. BM 0x01 with the
                            // same data stays silent.
                            r.BM = 0x02;
                            r.LC[0].CBSBzb = 300;
                        },
                        0,
                        {Red(kCcodReq)}},
                       {"COD basis with COD",
                        [](TPlantData& r) {
                            r.BM = 0x02;
                            r.LC[0].CCSBzb = 600;
                        },
                        0,
                        {}},
                       {"BOD basis without COD",
                        [](TPlantData& r) {
                            r.BM = 0x01;
                            r.LC[0].CBSBzb = 300;
                        },
                        0,
                        {}},
                       {"BOD above COD",
                        [](TPlantData& r) {
                            auto& c = r.LC[0];
                            c.CCSBzb = 400;
                            c.SCSBzb = 100;
                            c.CBSBzb = 401;
                        },
                        0,
                        {Red(kCbod)}},
                       {"BOD above COD needs a dissolved COD",
                        [](TPlantData& r) {
                            // With SCSBzb at 0, the BOD line is not expected even though 401
                            // exceeds 400.
                            auto& c = r.LC[0];
                            c.CCSBzb = 400;
                            c.SCSBzb = 0;
                            c.CBSBzb = 401;
                        },
                        0,
                        {}},
                       {"ammonium above TKN",
                        [](TPlantData& r) {
                            // Strictly greater: 50 against 49.9 warns, and 50 against 50 does not.
                            r.LC[0].SNH4zb = 50;
                            r.LC[0].CTKNzb = 49.9;
                        },
                        0,
                        {Red(kNh4)}},
                       {"ammonium equal to TKN",
                        [](TPlantData& r) {
                            r.LC[0].SNH4zb = 50;
                            r.LC[0].CTKNzb = 50;
                        },
                        0,
                        {}},
                       {"first, third and fourth in order",
                        [](TPlantData& r) {
                            // Total COD 400 is below both 450 and 500, and CTKNzb stays 0 below
                            // SNH4zb 1. BM is 0, so the COD-basis line stays out.
                            auto& c = r.LC[0];
                            c.CCSBzb = 400;
                            c.SCSBzb = 450;
                            c.CBSBzb = 500;
                            c.SNH4zb = 1;
                        },
                        0,
                        {Red(kScod), Red(kCbod), Red(kNh4)}},
                       {"first, second and fourth in order",
                        [](TPlantData& r) {
                            // Total COD stays 0 under BM 0x02. The COD-basis line is expected, but
                            // no BOD line, although 500 exceeds 0.
                            r.BM = 0x02;
                            auto& c = r.LC[0];
                            c.SCSBzb = 10;
                            c.CBSBzb = 500;
                            c.SNH4zb = 1;
                        },
                        0,
                        {Red(kScod), Red(kCcodReq), Red(kNh4)}},
                       {"the given case is examined",
                        [](TPlantData& r) { r.LC[2].SNH4zb = 5; },
                        2,
                        {Red(kNh4)}},
                       {"other cases are not examined",
                        [](TPlantData& r) {
                            r.LC[2].SNH4zb = 5;
                            r.LC[2].SCSBzb = 5;
                        },
                        0,
                        {}},
                       {"inactive given case is still examined",
                        [](TPlantData& r) {
                            // Clearing Flags, as for an inactive case, does not stop ZB from
                            // reading case 3 when it is the given index.
                            r.LC[3].Flags = 0;
                            r.LC[3].SCSBzb = 5;
                        },
                        3,
                        {Red(kScod)}},
                   });
}

const std::string kHigher = "The given temperature is higher<BR>than at design load !<BR>";
const std::string kLower = "The given temperature is lower<BR>than at design load !<BR>";

TEST(AdviceT1T2, TemperaturesAgainstDesignLoad) {
    // Fills only cases 0 to 2. T1 warns when case 1 is strictly warmer than case 0, and T2 when
    // case 2 is strictly colder, so equal values give nothing.
    auto temps = [](double t0, double t1, double t2) {
        return [=](TPlantData& r) {
            r.LC[0].T = t0;
            r.LC[1].T = t1;
            r.LC[2].T = t2;
        };
    };
    RunTable("T1",
             {
                 {"zero record", nullptr, 0, {}},
                 {"usual temperatures", temps(12, 10, 20), 0, {}},
                 {"lowest case warmer", temps(12, 12.1, 20), 0, {Red(kHigher)}},
                 {"any index, also for an inactive case", temps(12, 13, 20), 3, {Red(kHigher)}},
                 {"equal", temps(12, 12, 12), 1, {}},
                 {"case 2 plays no part", temps(12, 10, 5), 2, {}},
             });
    RunTable("T2", {
                       {"zero record", nullptr, 0, {}},
                       {"usual temperatures", temps(12, 10, 20), 0, {}},
                       {"highest case colder", temps(12, 10, 11.9), 0, {Red(kLower)}},
                       {"any index", temps(12, 10, -1), 1, {Red(kLower)}},
                       {"equal", temps(12, 12, 12), 2, {}},
                       {"case 1 plays no part", temps(12, 30, 20), 1, {}},
                   });
}

const std::string kNShort = "Not enough nitrogen<br>for forming of biomass !<BR>";
const std::string kNitrateHigh =
    "The concentration of nitrate in the effluent exceeds the set-point.<BR>";
const std::string kMoreShare = "You should increase the denitrification share.<BR>";
const std::string kMoreRecirc = "The internal recirculation should be increased.<BR>";
const std::string kCarbon = "External carbon-addition should be provided.<BR>";
const std::string kCapacityHigh = "The denitrification capacity is higher than required.<BR>";
const std::string kLessShare = "The denitrification share can be reduced.<BR>";

// Load case k with denitrification and an effluent nitrate of `an` against a
// set-point of 10; `short_` makes the capacity miss the set-point.
std::function<void(TPlantData&)> Nitrate(int k, double an, bool short_, double vdv, double vdvmax,
                                         uint8_t dv, double rf, double rfReq) {
    // The "no denitrification" row swaps 0x13 for 0x03 and gets nothing, so bit 0x10 is what
    // enables the nitrate advice.
    return [=](TPlantData& r) {
        r.RZ = 0x13;
        auto& c = r.LC[k];
        c._SNO3an = 10;
        c.SNO3an = an;
        c.SNO3d0 = 40;
        c.SNO3dmax = short_ ? 29.9 : 30;  // 40 - 10 above 29.9, not above 30
        c.VdV = vdv;
        c.VdVmax = vdvmax;
        c.DV = dv;
        c.RF = rf;
        c._RF = rfReq;
    };
}

// The nitrogen shortage bit 0x0001 of the given case yields only its red line, hiding the nitrate
// advice. Otherwise, nitrate strictly above 1.1 x the set-point gives the blue line plus at most
// one gray hint. With short capacity and VdV below VdVmax, raise the share. At the maximum, with
// DV bit 0x80 and RF below _RF, raise recirculation. With enough capacity, low RF asks for more
// recirculation, else carbon. Nitrate strictly below 0.9 x the set-point gives the capacity-high
// pair.
TEST(AdviceNV, NitrogenAndNitrate) {
    RunTable("NV",
             {
                 {"zero record", nullptr, 0, {}},
                 {"nitrogen shortage alone",
                  [](TPlantData& r) { r.LC[0].WarnFlags = 0x0001; },
                  0,
                  {Red(kNShort)}},
                 {"nitrogen shortage hides the nitrate advice",
                  [=](TPlantData& r) {
                      // 0x0011 holds both shortage bits. The nitrogen bit alone hides nitrate 20,
                      // which would otherwise warn.
                      Nitrate(0, 20, true, 0.2, 0.5, 0, 1, 3)(r);
                      r.LC[0].WarnFlags = 0x0011;
                  },
                  0,
                  {Red(kNShort)}},
                 {"phosphorus warning is not a nitrogen warning",
                  [](TPlantData& r) { r.LC[0].WarnFlags = 0x0010; },
                  0,
                  {}},
                 {"no denitrification: nothing",
                  [=](TPlantData& r) {
                      Nitrate(0, 20, true, 0.2, 0.5, 0, 1, 3)(r);
                      r.RZ = 0x03;
                  },
                  0,
                  {}},
                 {"short capacity, share can grow",
                  Nitrate(0, 11.5, true, 0.3, 0.5, 0x80, 1, 3),
                  0,
                  {Blue(kNitrateHigh), Gray(kMoreShare)}},
                 {"short capacity, share at max, carbon dosed, recirculation low",
                  Nitrate(0, 11.5, true, 0.5, 0.5, 0x81, 1, 3),
                  0,
                  {Blue(kNitrateHigh), Gray(kMoreRecirc)}},
                 {"short capacity, share at max, no external carbon",
                  Nitrate(0, 11.5, true, 0.6, 0.5, 0x41, 1, 3),
                  0,
                  {Blue(kNitrateHigh)}},
                 {"short capacity, share at max, carbon dosed, recirculation enough",
                  Nitrate(0, 11.5, true, 0.5, 0.5, 0x80, 3, 3),
                  0,
                  {Blue(kNitrateHigh)}},
                 {"capacity enough, recirculation low",
                  Nitrate(0, 11.5, false, 0.5, 0.5, 0, 2.9, 3),
                  0,
                  {Blue(kNitrateHigh), Gray(kMoreRecirc)}},
                 {"capacity enough, recirculation enough",
                  Nitrate(0, 11.5, false, 0.1, 0.5, 0, 3, 3),
                  0,
                  {Blue(kNitrateHigh), Gray(kCarbon)}},
                 {"11.0 is not above 1.1 x 10", Nitrate(0, 11.0, true, 0.3, 0.5, 0, 1, 3), 0, {}},
                 {"9.0 is not below 0.9 x 10", Nitrate(0, 9.0, true, 0.3, 0.5, 0, 1, 3), 0, {}},
                 {"capacity higher than required",
                  Nitrate(0, 8.9, true, 0.3, 0.5, 0, 1, 3),
                  0,
                  {Blue(kCapacityHigh), Gray(kLessShare)}},
                 {"the given case is examined",
                  [=](TPlantData& r) {
                      // Case 3 carries the nitrate data, while only case 0 has the shortage flag,
                      // so another case's flag does not hide the advice.
                      Nitrate(3, 20, false, 0.1, 0.5, 0, 3, 3)(r);
                      r.LC[0].WarnFlags = 0x0001;
                  },
                  3,
                  {Blue(kNitrateHigh), Gray(kCarbon)}},
             });
}

const std::string kPShort = "Not enough phosphorus<br>for forming of biomass !<BR>";
const std::string kAnaerobic = "The volume of the anaerobic tank ist insufficient.<BR>";
const std::string kPHigh =
    "The concentration of phosphorus in the effluent exceeds the set-point.<BR>";

// PV emits, in order, an anaerobic line when VE bit 0x02 is set and VMB is strictly below QT of
// the given case, and a blue line when RZ bit 0x40 is set and SPO4an exceeds _SPO4an. The shortage
// flag 0x0010 yields its red line alone, hiding both.
TEST(AdvicePV, Phosphorus) {
    // Sets VE bit 0x02 with anaerobic volume VMB and the hourly flow QT of case 0.
    auto tank = [](double vmb, double qt) {
        return [=](TPlantData& r) {
            r.VE = 0x02;
            r.VMB = vmb;
            r.LC[0].QT = qt;
        };
    };
    RunTable("PV",
             {
                 {"zero record", nullptr, 0, {}},
                 {"phosphorus shortage alone",
                  [=](TPlantData& r) {
                      // VMB 10 against QT 100 and SPO4an 2 against 1 would each warn, yet the
                      // shortage flag leaves only its own line.
                      tank(10, 100)(r);
                      r.RZ = 0x43;
                      r.LC[0].SPO4an = 2;
                      r.LC[0]._SPO4an = 1;
                      r.LC[0].WarnFlags = 0x0010;
                  },
                  0,
                  {Red(kPShort)}},
                 {"anaerobic tank smaller than hourly flow", tank(99.9, 100), 0, {Red(kAnaerobic)}},
                 {"anaerobic tank equal to hourly flow", tank(100, 100), 0, {}},
                 {"no anaerobic tank",
                  [](TPlantData& r) {
                      r.VE = 0x01;
                      r.VMB = 0;
                      r.LC[0].QT = 100;
                  },
                  0,
                  {}},
                 {"effluent phosphorus above set-point",
                  [](TPlantData& r) {
                      r.RZ = 0x41;
                      r.LC[0].SPO4an = 1.01;
                      r.LC[0]._SPO4an = 1;
                  },
                  0,
                  {Blue(kPHigh)}},
                 {"effluent phosphorus without precipitation objective",
                  [](TPlantData& r) {
                      // 0x17 lacks bit 0x40, so effluent phosphorus five times the set-point stays
                      // silent.
                      r.RZ = 0x17;
                      r.LC[0].SPO4an = 5;
                      r.LC[0]._SPO4an = 1;
                  },
                  0,
                  {}},
                 {"effluent phosphorus at set-point",
                  [](TPlantData& r) {
                      r.RZ = 0x41;
                      r.LC[0].SPO4an = 1;
                      r.LC[0]._SPO4an = 1;
                  },
                  0,
                  {}},
                 {"both tests in order, given case",
                  [](TPlantData& r) {
                      r.VE = 0x02;
                      r.VMB = 50;
                      r.RZ = 0x41;
                      r.LC[2].QT = 80;
                      r.LC[2].SPO4an = 3;
                      r.LC[2]._SPO4an = 2;
                      // The shortage flag sits on case 0 while case 2 is examined, so both lines
                      // appear: 50 below 80, and 3 above 2.
                      r.LC[0].WarnFlags = 0x0010;
                  },
                  2,
                  {Red(kAnaerobic), Blue(kPHigh)}},
             });
}

}  // namespace
}  // namespace sedrano::test
