// Test tables for the wizard pages 8 to 18 (settling tank, balances, volume,
// operation, oxygen and alkalinity), typed from the worksheet's documents and
// never derived from the program's own page rows.
//
// Offsets are those of the calculation file: plant fields from the start of
// the record, load-case fields from the start of one load case (the record
// holds load case k at 0x2E0 + k * 0x530).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "plant/calc.h"
#include "plant/plantdata.h"
#include "tests/support/calc_test_support.h"
#include "tests/support/recordbytes.h"
#include "tests/support/wizardplants.h"

namespace sedrano::test {

// One numeric input: typed text (with "." as the separator; the tests type
// the regional separator instead), where it lands and the value stored.
struct HandlerCase {
    const char* control;
    int page;
    PlantSetup setup;
    const char* typed;
    std::size_t offset;  // plant: from the record's start; load case: within the case
    bool loadCase;
    unsigned cases;  // load-case fields: bit k set = case k written
    double stored;   // the value expected at the offset
};

inline constexpr unsigned kCase0Only = 0x1, kCase1Only = 0x2, kCase2Only = 0x4, kCase3Only = 0x8,
                          kAllCases = 0xF;

// Every numeric input of pages 8 to 18.
inline const HandlerCase kHandlerCases[] = {
    // Page 8: return sludge and suspended solids.
    {"VarISV", 8, PlantSetup::Full, "120", 0x17F8, false, 0, 120},
    {"VarTE", 8, PlantSetup::Full, "2.5", 0x1800, false, 0, 2.5},
    {"VarRV", 8, PlantSetup::Full, "0.8", 0x1810, false, 0, 0.8},
    {"VarR2B", 8, PlantSetup::Full, "0.6", 0x1840, false, 0, 0.6},
    {"VarQZN", 8, PlantSetup::Full, "1100", 0x17A8, false, 0, 1100},
    {"VarTSZN", 8, PlantSetup::Full, "3.8", 0x3A0, true, kCase0Only, 3.8},
    // Page 9: the three tank sheets share their fields.
    {"VarDNB", 9, PlantSetup::Circular, "42", 0x18B8, false, 0, 42},
    {"VarDEB", 9, PlantSetup::Circular, "5", 0x18C8, false, 0, 5},
    {"VarHGESrund", 9, PlantSetup::Circular, "4.2", 0x1898, false, 0, 4.2},
    {"VarHEINLrund", 9, PlantSetup::Circular, "2.1", 0x18A8, false, 0, 2.1},
    {"VarDNBtr", 9, PlantSetup::Hopper, "12", 0x18B8, false, 0, 12},
    {"VarDEBtr", 9, PlantSetup::Hopper, "2", 0x18C8, false, 0, 2},
    {"VarHV", 9, PlantSetup::Hopper, "1.5", 0x1900, false, 0, 1.5},
    {"VarXtrichter", 9, PlantSetup::Hopper, "1.8", 0x18F8, false, 0, 1.8},
    {"VarDS", 9, PlantSetup::Hopper, "0.8", 0x18F0, false, 0, 0.8},
    {"VarBNB", 9, PlantSetup::Rectangular, "8", 0x18D0, false, 0, 8},
    {"VarLNB", 9, PlantSetup::Rectangular, "45", 0x18D8, false, 0, 45},
    {"VarHGESrect", 9, PlantSetup::Rectangular, "3.8", 0x1898, false, 0, 3.8},
    {"VarHEINLrect", 9, PlantSetup::Rectangular, "1.9", 0x18A8, false, 0, 1.9},
    // Page 10: the scraper sheets share their fields.
    {"VarVSR0", 10, PlantSetup::BladeCircular, "100", 0x1958, false, 0, 100},
    {"VarFSR0", 10, PlantSetup::BladeCircular, "1.4", 0x1918, false, 0, 1.4},
    {"VarAR", 10, PlantSetup::BladeCircular, "2", 0x1910, false, 0, 2},
    {"VarHSR0", 10, PlantSetup::BladeCircular, "0.5", 0x1928, false, 0, 0.5},
    {"VarVSR1", 10, PlantSetup::BladeRect, "90", 0x1958, false, 0, 90},
    {"VarFSR1", 10, PlantSetup::BladeRect, "0.9", 0x1918, false, 0, 0.9},
    {"VarVRET", 10, PlantSetup::BladeRect, "320", 0x1960, false, 0, 320},
    {"VarHSR1", 10, PlantSetup::BladeRect, "0.6", 0x1928, false, 0, 0.6},
    {"VarTHS", 10, PlantSetup::BladeRect, "0.07", 0x1938, false, 0, 0.07},
    {"VarVSR2", 10, PlantSetup::FlightRect, "60", 0x1958, false, 0, 60},
    {"VarFSR2", 10, PlantSetup::FlightRect, "0.8", 0x1918, false, 0, 0.8},
    {"VarHSR2", 10, PlantSetup::FlightRect, "0.2", 0x1928, false, 0, 0.2},
    // Page 11: effluent organic nitrogen and ammonium go into all four cases.
    {"VarSorgNan_0", 11, PlantSetup::CarbonOnly, "1.5", 0x340, true, kAllCases, 1.5},
    {"VarSorgNan_1", 11, PlantSetup::Nitrification, "1.7", 0x340, true, kAllCases, 1.7},
    {"VarSNH4an_1", 11, PlantSetup::Nitrification, "0.5", 0x320, true, kAllCases, 0.5},
    {"VarSorgNan_2", 11, PlantSetup::Denitrification, "1.2", 0x340, true, kAllCases, 1.2},
    {"VarSNH4an_2", 11, PlantSetup::Denitrification, "0.8", 0x320, true, kAllCases, 0.8},
    {"Var_SNO3an", 11, PlantSetup::Denitrification, "9", 0x338, true, kCase0Only, 9},
    {"VarVDV", 11, PlantSetup::Denitrification, "35", 0x448, true, kCase0Only, 0.35},
    {"VarRF", 11, PlantSetup::Denitrification, "150", 0x480, true, kCase0Only, 1.5},
    // Page 12.
    {"VarVMB_0", 12, PlantSetup::BioP, "900", 0x2A8, false, 0, 900},
    {"Var_SPO4an_1", 12, PlantSetup::Precipitation, "0.8", 0x350, true, kCase0Only, 0.8},
    {"VarVMB_2", 12, PlantSetup::PrecipBioP, "950", 0x2A8, false, 0, 950},
    {"Var_SPO4an_2", 12, PlantSetup::PrecipBioP, "0.7", 0x350, true, kCase0Only, 0.7},
    // Page 13.
    {"VarVBB", 13, PlantSetup::Full, "6500", 0x278, false, 0, 6500},
    {"VarVAS", 13, PlantSetup::Selector, "350", 0x2B8, false, 0, 350},
    // Page 14, load case 1.
    {"VarTSBB1", 14, PlantSetup::Full, "3.2", 0x3A0, true, kCase1Only, 3.2},
    {"VarVDV1", 14, PlantSetup::Full, "40", 0x448, true, kCase1Only, 0.4},
    {"VarRF1", 14, PlantSetup::LargeReactor, "250", 0x480, true, kCase1Only, 2.5},
    {"Var_SPO4an1", 14, PlantSetup::Full, "0.9", 0x350, true, kCase1Only, 0.9},
    // Page 15, load case 2.
    {"VarTSBB2", 15, PlantSetup::Full, "3.3", 0x3A0, true, kCase2Only, 3.3},
    {"VarVDV2", 15, PlantSetup::Full, "45", 0x448, true, kCase2Only, 0.45},
    {"Var_SNO3an2", 15, PlantSetup::Full, "7", 0x338, true, kCase2Only, 7},
    {"VarRF2", 15, PlantSetup::Full, "200", 0x480, true, kCase2Only, 2.0},
    {"Var_SPO4an2", 15, PlantSetup::Full, "0.6", 0x350, true, kCase2Only, 0.6},
    // Page 16, load case 3.
    {"VarTSBB3", 16, PlantSetup::Full, "3.1", 0x3A0, true, kCase3Only, 3.1},
    {"VarVDV3", 16, PlantSetup::Full, "25", 0x448, true, kCase3Only, 0.25},
    {"Var_SNO3an3", 16, PlantSetup::Full, "6", 0x338, true, kCase3Only, 6},
    {"VarRF3", 16, PlantSetup::Full, "120", 0x480, true, kCase3Only, 1.2},
    {"Var_SPO4an3", 16, PlantSetup::Full, "0.5", 0x350, true, kCase3Only, 0.5},
    // Page 17: the oxygen concentration goes into all four cases.
    {"VarCX", 17, PlantSetup::Full, "1.5", 0x4E0, true, kAllCases, 1.5},
    // Page 18.
    {"VarSSA", 18, PlantSetup::Full, "20", 0x298, false, 0, 20},
    {"VarHE", 18, PlantSetup::Full, "5", 0x2A0, false, 0, 5},
};

// The spin edits of page 9: the number of tanks, stored as a double.
struct SpinCase {
    const char* control;
    PlantSetup setup;
    int typed;
};
inline const SpinCase kSpinCases[] = {
    {"edARund", PlantSetup::Circular, 3},
    {"edATricht", PlantSetup::Hopper, 4},
    {"edARect", PlantSetup::Rectangular, 5},
};
inline constexpr std::size_t kOffsetA = 0x17B0;

// Check boxes, radio buttons and drop-down lists of pages 8 to 16: a bit (or
// a value) at one offset.
enum class ClickKind { Check, Radio, Combo };
struct ClickCase {
    const char* control;
    int page;
    PlantSetup setup;
    ClickKind kind;
    int comboIndex;      // Combo: the item chosen
    std::size_t offset;  // plant offset, or offset within the case
    bool loadCase;
    int loadCaseIndex;
    std::uint8_t mask;  // Check/Radio: the bit written; Combo: 0xFF (the whole byte)
    int after;          // Check/Radio: the bit's state afterwards (0/1); Combo: the byte
};
// The full plant has external carbon in every case and recirculation through
// the anaerobic tank, so clicking the boxes clears their bits.
inline const ClickCase kClickCases[] = {
    {"rbGU", 8, PlantSetup::Full, ClickKind::Radio, 0, 0x213, false, 0, 0x01, 1},
    {"chkExtC", 11, PlantSetup::Denitrification, ClickKind::Check, 0, 0x478, true, 0, 0x80, 0},
    {"chkExtC2", 15, PlantSetup::Full, ClickKind::Check, 0, 0x478, true, 2, 0x80, 0},
    {"chkExtC3", 16, PlantSetup::Full, ClickKind::Check, 0, 0x478, true, 3, 0x80, 0},
    {"chkRez1", 14, PlantSetup::Full, ClickKind::Check, 0, 0x478, true, 1, 0x40, 0},
    {"cbxFM_1", 12, PlantSetup::Precipitation, ClickKind::Combo, 2, 0x225, false, 0, 0xFF, 3},
    {"cbxFM_2", 12, PlantSetup::PrecipBioP, ClickKind::Combo, 1, 0x225, false, 0, 0xFF, 2},
};

// The two-rows boxes of page 10 store 2.0 when checked, 1.0 when not.
struct RowsCase {
    const char* control;
    PlantSetup setup;
};
inline const RowsCase kRowsCases[] = {
    {"chkNTrSchild", PlantSetup::BladeRect},
    {"chkNTrBand", PlantSetup::FlightRect},
};
inline constexpr std::size_t kOffsetNTr = 0x1848;

// The cubic-metre symbol of the hints and units.
inline constexpr const char* kM3 = R"(m<font face="small fonts" size="6"><sup>3</sup></font>)";

// A bound of a limit set: a constant, or a value of the record shown.
struct Bound {
    double constant = 0;
    double (*of)(const TPlantData&) = nullptr;
};

// A limit set: the hint line and the four bounds Min, Lo, Hi, Max after the
// page is shown. A hint pattern with "%" conversions is formatted with the
// hint values (the regional decimal separator); one without is literal.
// `hintOnly`: the bounds the frame had before stay as they were.
struct LimitCase {
    const char* frame;
    int page;
    PlantSetup setup;
    void (*tweak)(TPlantData&);  // applied to the setup's record, then calculated again
    const char* hint;            // "{m3}" stands for the cubic-metre symbol
    double (*hintValue1)(const TPlantData&);
    double (*hintValue2)(const TPlantData&);
    int decimals;
    Bound min, lo, hi, max;
    bool hintOnly = false;
};

namespace v {
inline double RV_(const TPlantData& p) {
    return DoubleAt(p, 0x1818);
}  // _RV
inline double TSZN_(const TPlantData& p) {
    return DoubleAt(p, 0x1828);
}  // _TSZN
inline double QWet0(const TPlantData& p) {
    return DoubleAt(p, CaseOffset(0, 0x218));
}
inline double dNB_(const TPlantData& p) {
    return DoubleAt(p, 0x18C0);
}  // _dNB
inline double HNB_(const TPlantData& p) {
    return DoubleAt(p, 0x18A0);
}  // _HNB
inline double lNB_(const TPlantData& p) {
    return DoubleAt(p, 0x18E0);
}  // _lNB
// The rule value of the inlet depth: Round(10 (H1 + H2 + H3 / 2)) / 10.
inline double InletRule(const TPlantData& p) {
    const double h = 10 * (DoubleAt(p, 0x1878) + DoubleAt(p, 0x1880) + DoubleAt(p, 0x1888) / 2);
    return std::nearbyint(h) / 10;
}
inline double RF_100(const TPlantData& p, int k) {
    return 100 * DoubleAt(p, CaseOffset(k, 0x488));
}
inline double RF0(const TPlantData& p) {
    return RF_100(p, 0);
}
inline double RF1(const TPlantData& p) {
    return RF_100(p, 1);
}
inline double RF2(const TPlantData& p) {
    return RF_100(p, 2);
}
inline double RF3(const TPlantData& p) {
    return RF_100(p, 3);
}
inline double HalfQ(const TPlantData& p) {
    return 0.5 * 2 * DoubleAt(p, CaseOffset(0, 0x210));
}
inline double ThreeQuarterQ(const TPlantData& p) {
    return 0.75 * 2 * DoubleAt(p, CaseOffset(0, 0x210));
}
inline double SelectorRule(const TPlantData& p) {
    return DoubleAt(p, CaseOffset(0, 0x258)) * DoubleAt(p, CaseOffset(0, 0x208)) / 10000;
}
inline double VBB_(const TPlantData& p) {
    return DoubleAt(p, 0x280);
}  // _VBB
inline double VdVmax1(const TPlantData& p) {
    return 100 * DoubleAt(p, CaseOffset(1, 0x450));
}
inline double TSAB0(const TPlantData& p) {
    return DoubleAt(p, CaseOffset(0, 0x3A0));
}
}  // namespace v

namespace tw {
inline void Nothing(TPlantData&) {}
inline void GU(TPlantData& p) {
    p.GE = 1;
}
inline void Stab(TPlantData& p) {
    p.RZ = 0x07;
}
inline void StabGU(TPlantData& p) {
    p.RZ = 0x07;
    p.GE = 1;
}
inline void NoNitri(TPlantData& p) {
    p.RZ = 0x01;
}
inline void NitriOnly(TPlantData& p) {
    p.RZ = 0x03;
}
inline void NitriDeni(TPlantData& p) {
    p.RZ = 0x13;
}
inline void RT0(TPlantData& p) {
    p.RT = 0;
}
inline void RT1(TPlantData& p) {
    p.RT = 1;
}
inline void RT2(TPlantData& p) {
    p.RT = 2;
}
inline void RT3(TPlantData& p) {
    p.RT = 3;
}
}  // namespace tw

// Every limit set of pages 8 to 18.
inline const LimitCase kLimitCases[] = {
    // Page 8.
    {"VarISV",
     8,
     PlantSetup::Full,
     tw::Nothing,
     "Rule value: 100..150 l/kg",
     nullptr,
     nullptr,
     0,
     {0},
     {100},
     {150},
     {0}},
    {"VarISV",
     8,
     PlantSetup::Full,
     tw::GU,
     "Rule value: 120..180 l/kg",
     nullptr,
     nullptr,
     0,
     {0},
     {120},
     {180},
     {0}},
    {"VarISV",
     8,
     PlantSetup::Full,
     tw::Stab,
     "Rule value: 75..120 l/kg",
     nullptr,
     nullptr,
     0,
     {0},
     {75},
     {120},
     {0}},
    {"VarISV",
     8,
     PlantSetup::Full,
     tw::StabGU,
     "Rule value: 100..150 l/kg",
     nullptr,
     nullptr,
     0,
     {0},
     {100},
     {150},
     {0}},
    {"VarRV",
     8,
     PlantSetup::Full,
     tw::Nothing,
     "Maximum:%4.2f",
     v::RV_,
     nullptr,
     2,
     {0},
     {0},
     {0},
     {0, v::RV_}},
    {"VarTSZN",
     8,
     PlantSetup::Full,
     tw::Nothing,
     "Maximum: %6.2f kg/{m3}",
     v::TSZN_,
     nullptr,
     2,
     {0},
     {0},
     {0},
     {0, v::TSZN_}},
    {"VarTE",
     8,
     PlantSetup::Full,
     tw::NoNitri,
     "Rule value: 1,5 - 2,0 h",
     nullptr,
     nullptr,
     1,
     {0},
     {1.5},
     {2.0},
     {0}},
    {"VarTE",
     8,
     PlantSetup::Full,
     tw::NitriOnly,
     "Rule value: 1,0 - 1,5 h",
     nullptr,
     nullptr,
     1,
     {0},
     {1.0},
     {1.5},
     {0}},
    {"VarTE",
     8,
     PlantSetup::Full,
     tw::NitriDeni,
     "Rule value: 2,0 - (2,5) h",
     nullptr,
     nullptr,
     1,
     {0},
     {2.0},
     {2.5},
     {0}},
    {"VarR2B",
     8,
     PlantSetup::Full,
     tw::RT0,
     "Rule value: 1",
     nullptr,
     nullptr,
     2,
     {0},
     {0},
     {0},
     {0}},
    {"VarR2B",
     8,
     PlantSetup::Full,
     tw::RT1,
     "Rule value: 0,5 - 0,7",
     nullptr,
     nullptr,
     2,
     {0},
     {0.5},
     {0.7},
     {0}},
    {"VarR2B",
     8,
     PlantSetup::Full,
     tw::RT2,
     "Rule value: 0,7",
     nullptr,
     nullptr,
     2,
     {0},
     {0},
     {0},
     {0}},
    {"VarR2B",
     8,
     PlantSetup::Full,
     tw::RT3,
     "Rule value: 0,7",
     nullptr,
     nullptr,
     2,
     {0},
     {0},
     {0},
     {0}},
    {"VarQZN",
     8,
     PlantSetup::Full,
     tw::Nothing,
     "Available: %5.0f {m3}/h",
     v::QWet0,
     nullptr,
     0,
     {0},
     {0},
     {0},
     {0}},
    // Page 9.
    {"VarDNB",
     9,
     PlantSetup::Circular,
     tw::Nothing,
     "Required:%6.2f m",
     v::dNB_,
     nullptr,
     2,
     {0, v::dNB_},
     {0},
     {0},
     {0}},
    {"VarHGESrund",
     9,
     PlantSetup::Circular,
     tw::Nothing,
     "Required:%5.2f m",
     v::HNB_,
     nullptr,
     2,
     {0, v::HNB_},
     {0},
     {0},
     {0}},
    {"VarHEINLrund",
     9,
     PlantSetup::Circular,
     tw::Nothing,
     "Rule value:%5.2f m",
     v::InletRule,
     nullptr,
     2,
     {0},
     {0},
     {0},
     {0}},
    {"VarLNB",
     9,
     PlantSetup::Rectangular,
     tw::Nothing,
     "Required:%4.2f m",
     v::lNB_,
     nullptr,
     1,
     {0, v::lNB_},
     {0},
     {0},
     {0}},
    {"VarHGESrect",
     9,
     PlantSetup::Rectangular,
     tw::Nothing,
     "Required:%4.2f m",
     v::HNB_,
     nullptr,
     2,
     {0, v::HNB_},
     {0},
     {0},
     {0}},
    {"VarHEINLrect",
     9,
     PlantSetup::Rectangular,
     tw::Nothing,
     "Rule value:%4.2f m",
     v::InletRule,
     nullptr,
     2,
     {0},
     {0},
     {0},
     {0}},
    {"VarDS",
     9,
     PlantSetup::Hopper,
     tw::Nothing,
     "Rule value: 0,5 - 1 m",
     nullptr,
     nullptr,
     0,
     {0},
     {0},
     {0},
     {0},
     true},
    {"VarXtrichter",
     9,
     PlantSetup::Hopper,
     tw::Nothing,
     "Rule value: 1,7",
     nullptr,
     nullptr,
     1,
     {0},
     {1.6},
     {0},
     {0}},
    // Page 10.
    {"VarVSR0",
     10,
     PlantSetup::BladeCircular,
     tw::Nothing,
     "Rule value: 72 - 144 m/h",
     nullptr,
     nullptr,
     0,
     {0},
     {72},
     {144},
     {0}},
    {"VarFSR0",
     10,
     PlantSetup::BladeCircular,
     tw::Nothing,
     "Rule value: 1,5",
     nullptr,
     nullptr,
     1,
     {0},
     {0},
     {0},
     {0}},
    {"VarHSR0",
     10,
     PlantSetup::BladeCircular,
     tw::Nothing,
     "Rule value: 0,4 - 0,6 m",
     nullptr,
     nullptr,
     1,
     {0},
     {0.4},
     {0.6},
     {0}},
    {"VarVSR1",
     10,
     PlantSetup::BladeRect,
     tw::Nothing,
     "Maximum: 108 m/h",
     nullptr,
     nullptr,
     0,
     {0},
     {0},
     {0},
     {108}},
    {"VarFSR1",
     10,
     PlantSetup::BladeRect,
     tw::Nothing,
     "Rule value: =&lt; 1",
     nullptr,
     nullptr,
     0,
     {0},
     {0},
     {1},
     {0}},
    {"VarHSR1",
     10,
     PlantSetup::BladeRect,
     tw::Nothing,
     "Rule value: 0,4 - 0,9 m",
     nullptr,
     nullptr,
     1,
     {0},
     {0.4},
     {0.9},
     {0}},
    {"VarVRET",
     10,
     PlantSetup::BladeRect,
     tw::Nothing,
     "Maximum: 324 m/h",
     nullptr,
     nullptr,
     0,
     {0},
     {0},
     {0},
     {324}},
    {"VarVSR2",
     10,
     PlantSetup::FlightRect,
     tw::Nothing,
     "Rule value: 36 - 108 m/h",
     nullptr,
     nullptr,
     0,
     {0},
     {36},
     {108},
     {0}},
    {"VarFSR2",
     10,
     PlantSetup::FlightRect,
     tw::Nothing,
     "Rule value: =&lt; 1",
     nullptr,
     nullptr,
     1,
     {0},
     {0},
     {1},
     {0}},
    {"VarHSR2",
     10,
     PlantSetup::FlightRect,
     tw::Nothing,
     "Rule value: 0,15 - 0,30 m",
     nullptr,
     nullptr,
     2,
     {0},
     {0.15},
     {0.3},
     {0}},
    // Page 11.
    {"VarSorgNan_0",
     11,
     PlantSetup::CarbonOnly,
     tw::Nothing,
     "Rule value: 1 - 2 mg/l",
     nullptr,
     nullptr,
     0,
     {0},
     {0},
     {0},
     {0}},
    {"VarSorgNan_1",
     11,
     PlantSetup::Nitrification,
     tw::Nothing,
     "Rule value: 1 - 2 mg/l",
     nullptr,
     nullptr,
     0,
     {0},
     {0},
     {0},
     {0}},
    {"VarSNH4an_1",
     11,
     PlantSetup::Nitrification,
     tw::Nothing,
     "Rule value: 0 mg/l",
     nullptr,
     nullptr,
     0,
     {0},
     {0},
     {0},
     {0}},
    {"VarSorgNan_2",
     11,
     PlantSetup::Denitrification,
     tw::Nothing,
     "Rule value: 1 - 2 mg/l",
     nullptr,
     nullptr,
     0,
     {0},
     {0},
     {0},
     {0}},
    {"VarSNH4an_2",
     11,
     PlantSetup::Denitrification,
     tw::Nothing,
     "Rule value: 0 mg/l",
     nullptr,
     nullptr,
     0,
     {0},
     {0},
     {0},
     {0}},
    {"VarVDV",
     11,
     PlantSetup::Denitrification,
     tw::Nothing,
     "Maximum: 50 %",
     nullptr,
     nullptr,
     0,
     {0},
     {0},
     {0},
     {50}},
    {"VarRF",
     11,
     PlantSetup::Denitrification,
     tw::Nothing,
     "Minimum:%5.0f %%",
     v::RF0,
     nullptr,
     0,
     {0},
     {0},
     {0},
     {0},
     true},
    // Page 12.
    {"VarVMB_0",
     12,
     PlantSetup::BioP,
     tw::Nothing,
     "Rule value: %5.0f - %5.0f {m3}",
     v::HalfQ,
     v::ThreeQuarterQ,
     1,
     {0, v::HalfQ},
     {0},
     {0, v::ThreeQuarterQ},
     {0}},
    {"VarVMB_2",
     12,
     PlantSetup::PrecipBioP,
     tw::Nothing,
     "Rule value: %5.0f - %5.0f {m3}",
     v::HalfQ,
     v::ThreeQuarterQ,
     1,
     {0, v::HalfQ},
     {0},
     {0, v::ThreeQuarterQ},
     {0}},
    // Page 13.
    {"VarVAS",
     13,
     PlantSetup::Selector,
     tw::Nothing,
     "Rule value: %5.0f {m3}",
     v::SelectorRule,
     nullptr,
     0,
     {0},
     {0},
     {0},
     {0}},
    {"VarVBB",
     13,
     PlantSetup::Full,
     tw::Nothing,
     "Minimum:%6.0f {m3}",
     v::VBB_,
     nullptr,
     0,
     {0, v::VBB_},
     {0},
     {0},
     {0}},
    // Page 14: for the lowest temperature the ratio is the largest useful one
    // ("Maximum:"); pages 11, 15 and 16 show the least that works ("Minimum:").
    {"VarVDV1",
     14,
     PlantSetup::LargeReactor,
     tw::Nothing,
     "Maximum:%5.1f %%",
     v::VdVmax1,
     nullptr,
     1,
     {0},
     {0},
     {0},
     {0, v::VdVmax1}},
    {"VarRF1",
     14,
     PlantSetup::LargeReactor,
     tw::Nothing,
     "Maximum:%4.0f %%",
     v::RF1,
     nullptr,
     0,
     {0},
     {0},
     {0},
     {0},
     true},
    {"VarTSBB1",
     14,
     PlantSetup::Full,
     tw::Nothing,
     "Maximum: %5.2f kg/{m3}",
     v::TSAB0,
     nullptr,
     2,
     {0},
     {0},
     {0},
     {0, v::TSAB0}},
    // Pages 15 and 16.
    {"VarTSBB2",
     15,
     PlantSetup::Full,
     tw::Nothing,
     "Maximum: %5.2f kg/{m3}",
     v::TSAB0,
     nullptr,
     2,
     {0},
     {0},
     {0},
     {0, v::TSAB0}},
    {"VarVDV2",
     15,
     PlantSetup::Full,
     tw::Nothing,
     "Maximum: 50 %",
     nullptr,
     nullptr,
     0,
     {0},
     {0},
     {0},
     {50}},
    {"VarRF2",
     15,
     PlantSetup::Full,
     tw::Nothing,
     "Minimum:%5.0f %%",
     v::RF2,
     nullptr,
     0,
     {0},
     {0},
     {0},
     {0},
     true},
    {"VarTSBB3",
     16,
     PlantSetup::Full,
     tw::Nothing,
     "Maximum: %5.2f kg/{m3}",
     v::TSAB0,
     nullptr,
     2,
     {0},
     {0},
     {0},
     {0, v::TSAB0}},
    {"VarVDV3",
     16,
     PlantSetup::Full,
     tw::Nothing,
     "Maximum: 50 %",
     nullptr,
     nullptr,
     0,
     {0},
     {0},
     {0},
     {50}},
    {"VarRF3",
     16,
     PlantSetup::Full,
     tw::Nothing,
     "Minimum:%5.0f %%",
     v::RF3,
     nullptr,
     0,
     {0},
     {0},
     {0},
     {0},
     true},
};

// The settling-tank sheet of page 9 by the tank type, with its message box;
// -1: the sheet and box shown before stay.
struct TankSheetCase {
    std::uint8_t NT;
    int sheet;
    const char* msgBox;
};
inline const TankSheetCase kTankSheetCases[] = {
    {1, 0, "MsgBoxNBTiefe0"}, {2, 1, "MsgBoxNBTiefe1"}, {3, 2, "MsgBoxNBTiefe2"},
    {0, -1, nullptr},         {4, -1, nullptr},
};

// The scraper sheet of page 10 by scraper and tank type; -1: the sheet shown
// before stays.
struct ScraperSheetCase {
    std::uint8_t RT, NT;
    int sheet;
};
inline const ScraperSheetCase kScraperSheetCases[] = {
    {2, 1, 0}, {2, 0, 0}, {2, 3, 1},  {2, 2, -1}, {3, 1, 2},
    {3, 2, 2}, {3, 3, 2}, {1, 1, -1}, {0, 2, -1}, {4, 3, -1},
};

// The notebook page of page 11 by the objectives (p = bits 0 + 1 + 4 of RZ,
// minus 1; -1: no page shown).
struct BalanceNotebookCase {
    std::uint8_t RZ;
    int page;
};
inline const BalanceNotebookCase kBalanceNotebookCases[] = {
    {0x01, 0}, {0x03, 1}, {0x13, 2}, {0x07, 1}, {0x17, 2},
    {0x11, 1}, {0x12, 1}, {0x43, 1}, {0x53, 2}, {0x00, -1},
};

// The notebooks of page 12 by precipitation (RZ bit 6) and anaerobic tank
// (VE bit 1).
struct PhosphorusNotebookCase {
    bool precipitation, anaerobicTank;
    int inputs;   // nbPElim: 2 f + m
    int results;  // nbPElim1: f
};
inline const PhosphorusNotebookCase kPhosphorusNotebookCases[] = {
    {false, false, 0, 0},
    {false, true, 1, 0},
    {true, false, 2, 1},
    {true, true, 3, 1},
};

}  // namespace sedrano::test
