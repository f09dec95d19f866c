// The settling tank calculation on worked tanks and on the branches that
// leave fields alone.
#include <cstring>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "tests/plant/clarifier_test_support.h"

namespace sedrano::test {
namespace {

// Circular worked tank: the required depth is raised to 3.0 while the clear
// water zone takes the rest of the given 4 m.
const Expects kCircularOut = Join({kSolidsOut,
                                   kFlowClass0,
                                   {{"QRS", 750},
                                    {"_ANB", 700},
                                    {"_dNB", 21.11, D(2)},
                                    {"ANB", 2513.27, D(2)},
                                    {"ANBEFF", 2513.27, D(2)},
                                    {"VNB", 10053.1, D(1)},
                                    {"H2", 0.5356, D(4)},
                                    {"H3", 0.2193, D(4)},
                                    {"H4", 0.3869, D(4)},
                                    {"_HNB", 3.0},
                                    {"H1", 2.8582, D(4)},
                                    {"qSV", 139.26, D(2)},
                                    {"qA", 0.3979, D(4)},
                                    {"tSR", 0.8727, D(4)},
                                    {"Qsr", 576},
                                    {"Qk", 174}}});

// Rectangular worked tank without the scraper results.
const Expects kRectangularOut = Join({kSolidsOut,
                                      kFlowClass0,
                                      {{"QRS", 750},
                                       {"_ANB", 700},
                                       {"_lNB", 35},
                                       {"ANB", 1200},
                                       {"ANBEFF", 1200},
                                       {"VNB", 4200},
                                       {"H2", 1.121795, D(6)},
                                       {"H3", 0.459375, D(6)},
                                       {"H4", 0.810236, D(6)},
                                       {"_HNB", 3.0},
                                       {"H1", 1.108594, D(6)},
                                       {"qA", 0.8333, D(4)},
                                       {"qSV", 291.67, D(2)}}});

// Hopper results shared by the single hopper case; HNB and HEinl are inputs the calculation
// overwrites. HNB = HVNB + (dNB − dSNB) / 2 × xNB = 1 + 4.5 × 1.7 = 8.65, and the zones H1 to H4
// add up to exactly that, while _HNB = 0.5 + H2 + H3 + H4 = 8.9733 lies above the given depth. ANB
// is one tank's circle, π × 10² / 4 = 78.54.
const Expects kHopperOut = Join({kSolidsOut,
                                 kFlowClass6,
                                 {{"QRS", 75},
                                  {"HNB", 8.65},
                                  {"VNB", 300.85, D(2)},
                                  {"H4", 5.6048, D(4)},
                                  {"H3", 1.0404, D(4)},
                                  {"H2", 1.8281, D(4)},
                                  {"H1", 0.1767, D(4)},
                                  {"_HNB", 8.9733, D(4)},
                                  {"HEinl", 2.5},
                                  {"ANB", 78.54, D(2)}}});

// Each case runs CalcClarifier on a fixture whose results hold kSentinel, checks the listed values
// and then the names that must be left untouched. In the circular case QRS = RV × QM = 0.75 × 1000
// = 750, ANB = a × π × 40² / 4 = 2513.27 for both tanks, qA = QM / ANBEFF = 0.3979 and qSV = qA ×
// TSZN × ISV = 139.26. Its scraper runs once round in tSR = π × dNB / vSR = π × 40 / 144 = 0.8727,
// and Qk = QRS − Qsr = 750 − 576 = 174.
const Case kWorkedTanks[] = {
    {"circular tank, blade scraper", kCircular, kCircularOut, {"_lNB", "bSR", "lW", "lSR", "lB"}},
    {"rectangular tank, blade scraper",
     kRectangular,
     Join({kRectangularOut,
           {{"bSR", 10}, {"lW", 60}, {"lSR", 4.5}, {"tSR", 1.6}, {"Qsr", 11.25}, {"Qk", 738.75}}}),
     {"_dNB", "lB"}},
    {"rectangular tank, flight scraper",
     With(kRectangular, {{"RT", 3}, {"vSR", 2}}),
     Join({kRectangularOut,
           {{"bSR", 10},
            {"lW", 60},
            {"lSR", 4.5},
            {"lB", 60},
            {"tSR", 30},
            {"Qsr", 8},
            {"Qk", 742}}}),
     {"_dNB"}},
    // The inlet 2.5 m deep lies below twice the wall height: the effective
    // surface is the cone's cross-section. No scraper for a hopper tank.
    {"hopper tank",
     kHopper,
     Join({kHopperOut,
           {{"ANBEFF", 73.99, D(2)}, {"qA", 1.351575, D(6)}, {"qSV", 473.051166, D(6)}}}),
     {"_ANB", "_dNB", "_lNB", "tSR", "Qsr", "Qk", "bSR", "lW", "lSR", "lB"}},
    // The zones fill each tank: two tanks at twice the flow have the levels
    // of one; VNB is the volume of one tank, the surfaces those of both.
    {"two hopper tanks at twice the flow",
     With(kHopper, {{"a", 2}, {"QM", 200}}),
     Join({kSolidsOut,
           kFlowClass6,
           {{"QRS", 150},
            {"HNB", 8.65},
            {"VNB", 300.846766, D(6)},
            {"H4", 5.604832, D(6)},
            {"H3", 1.040399, D(6)},
            {"H2", 1.828068, D(6)},
            {"H1", 0.176701, D(6)},
            {"_HNB", 8.973299, D(6)},
            {"HEinl", 2.5},
            {"ANB", 157.079633, D(6)},
            {"ANBEFF", 147.975536, D(6)},
            {"qA", 1.351575, D(6)},
            {"qSV", 473.051166, D(6)}}}),
     {"_ANB", "_dNB", "_lNB", "tSR", "Qsr", "Qk", "bSR", "lW", "lSR", "lB"}},
    {"hopper tank whose inlet stays within the wall: the whole surface is effective",
     With(kHopper, {{"HVNB", 5}}),
     Join({kSolidsOut,
           kFlowClass6,
           {{"QRS", 75},
            {"HNB", 12.65},
            {"VNB", 615.006032, D(6)},
            {"H4", 5.604832, D(6)},
            {"H3", 1.040399, D(6)},
            {"H2", 1.828068, D(6)},
            {"H1", 4.176701, D(6)},
            {"_HNB", 8.973299, D(6)},
            {"HEinl", 6.5},
            {"ANB", 78.539816, D(6)},
            {"ANBEFF", 78.539816, D(6)},
            {"qA", 1.27324, D(5)},
            {"qSV", 445.633841, D(6)}}}),
     {"_ANB", "_dNB", "_lNB", "tSR", "Qsr", "Qk", "bSR", "lW", "lSR", "lB"}},
};

// The required surface is the larger of QM / _qA and QM × TSZN × ISV / _qSV: in flow class 0 that
// is max(1000 / 1.6, 350000 / 500) = 700. Per circular tank this gives _dNB = √(4 × 700 / 2 / π) =
// 21.11, and per rectangular tank of width 10 _lNB = 700 / 2 / 10 = 35.
TEST(CalcClarifier, WorkedTanks) {
    // Cases left complete must name every entry of kResults either as an expected value or as
    // kept, so a result the calculation starts writing cannot pass unchecked.
    for (const Case& c : kWorkedTanks) CheckCase(c);
}

const Case kEdgeCases[] = {
    {"inlet ratio 1/2 gives flow class 6, the hopper's values",
     With(kRectangular, {{"HEinl", 30}}),
     Join({kSolidsOut,
           kFlowClass6,
           {{"QRS", 750}, {"_ANB", 538.461538, D(6)}, {"_lNB", 26.923077, D(6)}}}),
     {"_dNB"},
     false},
    {"inlet ratio 0.7 gives flow class 6",
     With(kRectangular, {{"HEinl", 42}}),
     Join({kFlowClass6, {{"_ANB", 538.461538, D(6)}}}),
     {},
     false},
    {"vertical share 0.99 gives flow class 5",
     With(kRectangular, {{"HEinl", 2.99}, {"lNB", 6}}),
     {{"VertShare", 0.99, 1e-12},
      {"_qA", 1.9333, D(4)},
      {"_qSV", 625},
      {"_RV", 0.9583, D(4)},
      {"_ANB", 560},
      {"_lNB", 28},
      {"ANB", 120}},
     {},
     false},
    {"circular vertical share 0.4 gives flow class 2",
     With(kCircular, {{"HEinl", 7.2}}),
     {{"VertShare", 0.4, 1e-12},
      {"_qA", 1.733333, D(6)},
      {"_qSV", 550},
      {"_RV", 0.833333, D(6)},
      {"_ANB", 636.363636, D(6)},
      {"_dNB", 20.127635, D(6)}},
     {},
     false},
    {"overflow rate decides the required surface",
     With(kCircular, {{"ISV", 50}}),
     {{"TSBS", 25.198421, D(6)},
      {"_ANB", 625},
      {"_dNB", 19.947114, D(6)},
      {"qSV", 69.630288, D(6)}},
     {},
     false},
    {"a of 0 is stored as 1 before anything uses it",
     With(kCircular, {{"a", 0}}),
     Join({kSolidsOut,
           kFlowClass0,
           {{"a", 1},
            {"QRS", 750},
            {"_ANB", 700},
            {"_dNB", 29.854107, D(6)},
            {"ANB", 1256.637061, D(6)},
            {"ANBEFF", 1256.637061, D(6)},
            {"VNB", 5026.548246, D(6)},
            {"H2", 1.071235, D(6)},
            {"H3", 0.438671, D(6)},
            {"H4", 0.773718, D(6)},
            {"_HNB", 3.0},
            {"H1", 1.716376, D(6)},
            {"qA", 0.795775, D(6)},
            {"qSV", 278.52115, D(5)},
            {"tSR", 0.872665, D(6)},
            {"Qsr", 288},
            {"Qk", 462}}}),
     {"_lNB", "bSR", "lW", "lSR", "lB"}},
    {"a of 1.5 stays", With(kCircular, {{"a", 1.5}}), {{"a", 1.5}}, {}, false},
    {"ISV of 0: no bottom sludge solids and no thickening zone",
     With(kCircular, {{"ISV", 0}}),
     {{"TSBS", 0},
      {"TSRS", 0},
      {"_TSZN", 0},
      {"H4", 0},
      {"H3", 0},
      {"H2", 0.348151, D(6)},
      {"_ANB", 625},
      {"qSV", 0},
      {"H1", 3.651849, D(6)}},
     {},
     false},
    {"negative thickening time: no bottom sludge solids",
     With(kCircular, {{"tE", -1}}),
     {{"TSBS", 0},
      {"TSRS", 0},
      {"_TSZN", 0},
      {"H4", 0},
      {"H3", 0.219335, D(6)},
      {"H1", 3.245047, D(6)}},
     {},
     false},
    {"thickening time 0: bottom sludge solids 0",
     With(kCircular, {{"tE", 0}}),
     {{"TSBS", 0}, {"TSRS", 0}, {"H4", 0}},
     {},
     false},
    {"no given depth: the clear water zone is the rest of the required depth",
     With(kCircular, {{"HNB", 0}}),
     {{"VNB", 0}, {"_HNB", 3.0}, {"H1", 1.858188, D(6)}},
     {},
     false},
    // No surface: the zone depths keep their old values and feed the required
    // depth; no loading; the scraper still runs on the diameter 0.
    {"circular tank without a diameter",
     With(kCircular, {{"dNB", 0}}),
     Join({kSolidsOut,
           kFlowClass0,
           {{"QRS", 750},
            {"_ANB", 700},
            {"_dNB", 21.11, D(2)},
            {"ANB", 0},
            {"ANBEFF", 0},
            {"VNB", 0},
            {"_HNB", 0.5 + 3 * kSentinel},
            {"H1", 4 - 3 * kSentinel},
            {"tSR", 0},
            {"Qsr", 0},
            {"Qk", 750}}}),
     {"H2", "H3", "H4", "qA", "qSV", "_lNB", "bSR", "lW", "lSR", "lB"}},
    {"rectangular tank without a width",
     With(kRectangular, {{"bNB", 0}}),
     Join({kSolidsOut,
           kFlowClass0,
           {{"QRS", 750},
            {"_ANB", 700},
            {"ANB", 0},
            {"ANBEFF", 0},
            {"VNB", 0},
            {"_HNB", 0.5 + 3 * kSentinel},
            {"H1", 3.5 - 3 * kSentinel},
            {"bSR", 0},
            {"lW", 60},
            {"lSR", 4.5},
            {"tSR", 1.6},
            {"Qsr", 0},
            {"Qk", 750}}}),
     {"_lNB", "_dNB", "H2", "H3", "H4", "qA", "qSV", "lB"}},
    {"rectangular tank without a length",
     With(kRectangular, {{"lNB", 0}}),
     {{"VertShare", 0}, {"_lNB", 35}, {"ANB", 0}, {"lW", 0}, {"tSR", 0.1}},
     {"H2", "H3", "H4", "qA", "qSV"},
     false},
    // An unknown tank type has no geometry; the loading uses the surface the
    // record holds, and the scraper is that of the non-circular tanks.
    {"unknown tank type 7 with a flight scraper",
     With(kRectangular, {{"NT", 7}, {"RT", 3}}),
     Join({kSolidsOut,
           {{"QRS", 750},
            {"qA", 1000 / kSentinel},
            {"qSV", 350000 / kSentinel},
            {"bSR", 10},
            {"lW", 60},
            {"lSR", 4.5},
            {"lB", 60},
            {"tSR", 1},
            {"Qsr", 240},
            {"Qk", 510}}}),
     {"VertShare", "_qA", "_qSV", "_RV", "_ANB", "_dNB", "_lNB", "ANB", "ANBEFF", "VNB", "H1", "H2",
      "H3", "H4", "_HNB"}},
    {"tank type 0 with a blade scraper",
     With(kRectangular, {{"NT", 0}}),
     {{"lSR", 4.5}, {"tSR", 1.6}, {"Qsr", 11.25}, {"Qk", 738.75}},
     {"VertShare", "ANB", "ANBEFF", "H1"},
     false},
    {"suction scraper: no scraper results",
     With(kCircular, {{"RT", 1}}),
     {{"_HNB", 3.0}},
     {"tSR", "Qsr", "Qk", "bSR", "lW", "lSR", "lB"},
     false},
    {"no scraper type: no scraper results",
     With(kRectangular, {{"RT", 0}}),
     {{"_lNB", 35}},
     {"tSR", "Qsr", "Qk", "bSR", "lW", "lSR", "lB"},
     false},
    {"circular tank with a flight scraper uses the circular formulas",
     With(kCircular, {{"RT", 3}}),
     {{"tSR", 0.872665, D(6)}, {"Qsr", 576}, {"Qk", 174}},
     {"bSR", "lW", "lSR", "lB"},
     false},
    {"an unknown scraper type counts as flight scraper",
     With(kRectangular, {{"RT", 9}, {"vSR", 2}}),
     {{"lB", 60}, {"tSR", 30}, {"Qsr", 8}, {"Qk", 742}},
     {},
     false},
    {"circular scraper without velocity keeps the interval",
     With(kCircular, {{"vSR", 0}}),
     {{"Qsr", 0}, {"Qk", 750}},
     {"tSR"},
     false},
    {"circular scraper without removal factor keeps the flow",
     With(kCircular, {{"fSR", 0}}),
     {{"tSR", 0.872665, D(6)}, {"Qk", 750 - kSentinel}},
     {"Qsr"},
     false},
    {"blade scraper without return speed: the old interval gives the flow",
     With(kRectangular, {{"vF", 0}}),
     {{"Qsr", 2 * 0.3 * 10 * 4.5 / 1.5 / kSentinel, 1e-12},
      {"Qk", 750 - 2 * 0.3 * 10 * 4.5 / 1.5 / kSentinel, 1e-9}},
     {"tSR"},
     false},
    {"blade scraper without removal factor: Qk from the old flow",
     With(kRectangular, {{"fSR", 0}}),
     {{"tSR", 1.6}, {"Qk", 750 - kSentinel}},
     {"Qsr"},
     false},
    {"blade scraper with an interval of 0 keeps the flow",
     With(kRectangular, {{"lNB", 0}, {"tS", 0}}),
     {{"tSR", 0}, {"Qk", 750 - kSentinel}},
     {"Qsr"},
     false},
    {"flight scraper without velocity keeps the interval",
     With(kRectangular, {{"RT", 3}, {"vSR", 0}}),
     {{"lB", 60}, {"Qsr", 0}, {"Qk", 750}},
     {"tSR"},
     false},
    // The whole cone's height dNB / 2 x xNB is not above 0: no reduction.
    {"hopper tank with a negative wall slope",
     With(kHopper, {{"xNB", -1.7}}),
     {{"HNB", -6.65},
      {"H4", -3.581551, D(6)},
      {"_HNB", 3.0},
      {"H1", 4.165701, D(6)},
      {"HEinl", 6.2},
      {"ANB", 78.539816, D(6)},
      {"ANBEFF", 78.539816, D(6)}},
     {},
     false},
    // Without a diameter the inverse area is 0: the separation zone's level
    // lies above the hopper part but keeps the cone's formula; no surface,
    // so the loadings stay.
    {"hopper tank without a diameter",
     With(kHopper, {{"dNB", 0}}),
     Join({kSolidsOut,
           kFlowClass6,
           {{"QRS", 75},
            {"ANB", 0},
            {"ANBEFF", 0},
            {"VNB", -0.2225295, D(7)},
            {"HNB", 0.15, 1e-12},
            {"H4", 5.604832, D(6)},
            {"H3", 1.040399, D(6)},
            {"H2", 1.759138, D(6)},
            {"_HNB", 8.904369, D(6)},
            {"H1", -8.254369, D(6)},
            {"HEinl", -6}}}),
     {"_ANB", "_dNB", "_lNB", "qA", "qSV", "tSR", "Qsr", "Qk", "bSR", "lW", "lSR", "lB"}},
    {"hopper tank with a scraper type still has no scraper",
     With(kHopper, {{"RT", 3}}),
     {},
     {"tSR", "Qsr", "Qk", "bSR", "lW", "lSR", "lB"},
     false},
    {"the solids of the named load case feed the tank",
     With(kCircular, {{"TSAB2", 2.0}, {"TSAB1", 9}, {"TSAB3", 9}}),
     {{"TSZN", 2.0}, {"qSV", 1000 * 2.0 * 100 / (3.14159265358979 * 400 * 2), 1e-9}},
     {},
     false,
     2},
};

// Solids of the fixtures: TSBS = 1000 / ISV × tE^(1/3) = 10 × 1.2599 = 12.5992, TSRS = R2B × TSBS
// = 8.8194 and _TSZN = RV × TSRS / (1 + RV) = 3.7798. The unknown tank type shows the loading
// reads whatever ANBEFF holds: qA = 1000 / kSentinel.
TEST(CalcClarifier, EdgeCases) {
    // Depths: _HNB = 0.5 + H2 + H3 + H4, raised to 3.0 when smaller (circular 0.5 + 1.1418 → 3.0),
    // and H1 is HNB less the three zones (4 − 1.1418 = 2.8582), or _HNB less them when HNB is 0
    // (3.0 − 1.1418 = 1.8582). Where the zones keep kSentinel, _HNB becomes 0.5 + 3 × kSentinel.
    for (const Case& c : kEdgeCases) CheckCase(c);
}

// Only load cases 0 to 3 have TSAB fields; for any other index the whole record, sentinels and
// overwritable inputs included, must come back unchanged.
TEST(CalcClarifier, LoadCaseIndexOutsideZeroToThreeLeavesTheRecord) {
    // Just below the range, just above it, and far above it.
    for (int index : {-1, 4, 255}) {
        SCOPED_TRACE(index);
        TPlantData rec = Fixture(kCircular);
        const TPlantData before = rec;
        CalcClarifier(rec, index);
        // A byte comparison also catches a result rewritten with a NaN or a differently signed
        // zero, which a value comparison would miss.
        EXPECT_EQ(std::memcmp(&rec, &before, sizeof rec), 0);
    }
}

// The geometry of another tank type stays when the type changes.
TEST(CalcClarifier, ChangingTheTankTypeKeepsTheOtherTypesResults) {
    // The rectangular run writes _lNB = 35; the circular run then writes _dNB but leaves _lNB, and
    // the hopper run writes neither, although dNB has changed to 10.
    TPlantData rec = Fixture(kRectangular);
    CalcClarifier(rec, 0);
    EXPECT_DOUBLE_EQ(Get(rec, "_lNB"), 35);
    Set(rec, "NT", 1);
    Set(rec, "dNB", 40);
    Set(rec, "dMB", 4);
    CalcClarifier(rec, 0);
    EXPECT_DOUBLE_EQ(Get(rec, "_lNB"), 35);
    EXPECT_NEAR(Get(rec, "_dNB"), 21.11, D(2));
    Set(rec, "NT", 2);
    Set(rec, "dSNB", 1);
    Set(rec, "xNB", 1.7);
    Set(rec, "HVNB", 1);
    Set(rec, "dNB", 10);
    CalcClarifier(rec, 0);
    EXPECT_DOUBLE_EQ(Get(rec, "_lNB"), 35);
    EXPECT_NEAR(Get(rec, "_dNB"), 21.11, D(2));
    // 700 is still the value the circular run wrote.
    EXPECT_DOUBLE_EQ(Get(rec, "_ANB"), 700);  // the hopper has no required surface
}

// The scraper's solids balance: (QRS x TSRS - Qk x TSZN) / TSBS, or no value
// where it cannot be computed (no bottom solids, or a result that is not a
// finite number).
TEST(RequiredSludgeRemovalFlow, FormulaAndWhereItHasNoValue) {
    // Non-finite inputs probe where the formula must give no value instead of a NaN or an
    // infinity.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double qrs, tsrs, qk, tszn, tsbs;
        // Empty means the function must return no value.
        std::optional<double> expected;
    } const cases[] = {
        {"ordinary", 100, 12, 50, 4, 10, 100},
        {"negative requirement", 10, 1, 50, 4, 10, -19},
        {"small bottom solids", 100, 8, 60, 3, 0.001, 620000},
        {"TSBS 0", 100, 12, 50, 4, 0, std::nullopt},
        {"TSBS below 0", 100, 12, 50, 4, -1, std::nullopt},
        {"TSBS not a number", 100, 12, 50, 4, nan, std::nullopt},
        {"QRS not a number", nan, 12, 50, 4, 10, std::nullopt},
        {"QRS infinite", inf, 12, 50, 4, 10, std::nullopt},
        {"infinite minus infinite", inf, 12, inf, 4, 10, std::nullopt},
        {"TSBS infinite", 100, 12, 50, 4, inf, 0},
        {"overflow", 1e300, 1e300, 0, 0, 1, std::nullopt},
    };
    // Ordinary: (100 × 12 − 50 × 4) / 10 = 100; small bottom solids: (800 − 180) / 0.001 = 620000.
    // No value where TSBS is 0, negative or NaN, or where the quotient is not finite: ∞ − ∞ is NaN
    // and 1e300 × 1e300 overflows to ∞. An infinite TSBS still divides a finite numerator to 0,
    // which counts as a value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the five fields the formula reads are set; the rest of the record is zero.
        TPlantData p = ZeroPlantData();
        p.QRS = c.qrs;
        p.TSRS = c.tsrs;
        p.Qk = c.qk;
        p.TSZN = c.tszn;
        p.TSBS = c.tsbs;
        const std::optional<double> q = RequiredSludgeRemovalFlow(p);
        // Stops this case on a mismatch before the next line dereferences an optional that may be
        // empty.
        ASSERT_EQ(q.has_value(), c.expected.has_value());
        if (q) {
            EXPECT_DOUBLE_EQ(*q, *c.expected);
        }
    }
}

}  // namespace
}  // namespace sedrano::test
