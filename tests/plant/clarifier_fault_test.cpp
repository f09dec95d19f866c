// Arithmetic faults in the settling tank calculation: each block ends at the
// faulting operation (earlier fields written, later ones kept) and the next
// block runs; degenerate records never crash.
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "tests/plant/clarifier_test_support.h"

namespace sedrano::test {
namespace {

// Quiet NaN used in the inlet depth case and in the degenerate value pool; a NaN input tests that
// no flow class is chosen rather than that a comparison faults.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Positive infinity used for the thickening time case and in the value pool.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Loading and scraper of the circular worked tank over the surface the record
// still holds (the sentinel) after a geometry fault.
const Expects kCircularAfterGeometryFault = {
    {"qA", 1000 / kSentinel}, {"tSR", 0.872665, D(6)}, {"Qsr", 576}, {"Qk", 174}};

// Names all fifteen geometry outputs; several cases share it, either alone or widened by Plus with
// the scraper's sizes.
const std::vector<const char*> kAllGeometry = {"VertShare", "_qA",  "_qSV", "_RV",    "_ANB",
                                               "_dNB",      "_lNB", "ANB",  "ANBEFF", "VNB",
                                               "H1",        "H2",   "H3",   "H4",     "_HNB"};

// Takes the first list by value, so appending to it leaves the shared kAllGeometry unchanged; for
// example, Plus(kAllGeometry, {"bSR", "lW", "lSR", "lB"}) yields 19 names.
std::vector<const char*> Plus(std::vector<const char*> a, std::initializer_list<const char*> b) {
    // Appends the initializer list's names after the copied ones, keeping their order.
    a.insert(a.end(), b);
    return a;
}

// Each row gives a description, an input record (a base tank with overrides via With, or a bare
// field list for tank type 0), expected field values with an optional third number, a list of
// field names, and on some rows a trailing false. Rows are grouped by the block whose operation
// faults.
const Case kFaults[] = {
    // ---- the geometry block
    {"TSZN x ISV = 1000: no tank field written, loading and scraper still run",
     With(kCircular, {{"TSAB0", 10}}),
     Join({{{"TSZN", 10},
            {"TSBS", 12.5992, D(4)},
            {"TSRS", 8.8194, D(4)},
            {"_TSZN", 3.7798, D(4)},
            {"QRS", 750},
            {"qSV", 1000 * 10 * 100 / kSentinel}},
           kCircularAfterGeometryFault}),
     Plus(kAllGeometry, {"bSR", "lW", "lSR", "lB"})},
    {"TSZN x ISV = 1000 in a hopper tank: depth and inlet stay",
     With(kHopper, {{"TSAB0", 10}, {"HNB", kSentinel}, {"HEinl", kSentinel}}),
     {{"HNB", kSentinel}, {"HEinl", kSentinel}, {"qA", 100 / kSentinel}},
     kAllGeometry,
     false},
    {"stilling drum as wide as the tank", With(kCircular, {{"dMB", 40}}),
     Join({kSolidsOut, {{"QRS", 750}, {"qSV", 350000 / kSentinel}}, kCircularAfterGeometryFault}),
     Plus(kAllGeometry, {"bSR", "lW", "lSR", "lB"})},
    // A filled volume below zero (TSZN x ISV above 1000): the cube root of
    // the separation zone's level faults after the tank's size is written.
    {"hopper tank with a negative filled volume",
     With(kHopper, {{"TSAB0", 10.5}, {"HEinl", kSentinel}}),
     Join({kFlowClass6,
           {{"TSZN", 10.5},
            {"TSBS", 12.5992, D(4)},
            {"QRS", 75},
            {"ANB", 78.539816, D(6)},
            {"ANBEFF", 78.539816, D(6)},
            {"VNB", 300.846766, D(6)},
            {"HNB", 8.65},
            {"HEinl", kSentinel},
            {"qA", 1.273240, D(6)},
            {"qSV", 1336.901522, D(6)}}}),
     {"_HNB", "H1", "H2", "H3", "H4", "_ANB", "_dNB", "_lNB"},
     false},
    {"negative flow: square root of a negative required surface",
     With(kCircular, {{"QM", -1000}}),
     Join({kSolidsOut,
           kFlowClass0,
           {{"QRS", -750},
            {"_ANB", -625},
            {"qA", -1000 / kSentinel},
            {"qSV", -350000 / kSentinel},
            {"tSR", 0.872665, D(6)},
            {"Qsr", 576},
            {"Qk", -1326}}}),
     {"_dNB", "ANB", "ANBEFF", "VNB", "H1", "H2", "H3", "H4", "_HNB", "_lNB", "bSR", "lW", "lSR",
      "lB"}},
    // QM x TSZN x ISV overflows in the required surface, after the
    // permitted loadings and before the largest return sludge ratio.
    {"required surface overflows",
     With(kCircular, {{"RV", -0.9}, {"ISV", 2.9e305}}),
     {{"QRS", -900}, {"VertShare", 0}, {"_qA", 1.6}, {"_qSV", 500}},
     {"_ANB", "_RV", "_dNB", "ANB", "ANBEFF", "VNB", "H1", "H2", "H3", "H4", "_HNB"},
     false},
    {"inlet depth NaN: no flow class",
     With(kRectangular, {{"HEinl", kNaN}}),
     Join({kSolidsOut,
           {{"QRS", 750},
            {"VertShare", kNaN},
            {"qA", 1000 / kSentinel},
            {"qSV", 350000 / kSentinel},
            {"bSR", 10},
            {"lW", 60},
            {"lSR", 4.5},
            {"tSR", 1.6},
            {"Qsr", 11.25},
            {"Qk", 738.75}}}),
     {"_qA", "_qSV", "_RV", "_ANB", "_dNB", "_lNB", "ANB", "ANBEFF", "VNB", "H1", "H2", "H3", "H4",
      "_HNB", "lB"}},
    {"overflowing rectangular surface",
     With(kRectangular, {{"bNB", 1e200}, {"lNB", 1e200}, {"RT", 1}}),
     Join({kSolidsOut,
           kFlowClass0,
           {{"QRS", 750},
            {"_ANB", 700},
            {"_lNB", 3.5e-198, 1e-210},
            {"qA", 1000 / kSentinel},
            {"qSV", 350000 / kSentinel}}}),
     {"ANB", "ANBEFF", "VNB", "H1", "H2", "H3", "H4", "_HNB", "_dNB", "tSR", "Qsr", "Qk", "bSR",
      "lW", "lSR", "lB"}},
    // ---- the loading block (tank type 0: no geometry, the surface as stored)
    {"loading: the overflow rate overflows after the sludge loading is written",
     {{"TSAB0", 1e-20},
      {"ISV", 1},
      {"tE", 2},
      {"R2B", 0.7},
      {"RV", 0.75},
      {"QM", 1e300},
      {"a", 2},
      {"ANBEFF", 1e-10},
      {"RT", 1}},
     {{"TSZN", 1e-20}, {"QRS", 7.5e299, 1e286}, {"ANBEFF", 1e-10}, {"qSV", 1e290, 1e277}},
     {"qA", "VertShare", "ANB", "H1", "tSR", "Qsr", "Qk"},
     false},
    {"loading: the sludge loading overflows, neither is written",
     {{"TSAB0", 1e20}, {"ISV", 1}, {"QM", 1e300}, {"a", 2}, {"ANBEFF", 1e-10}, {"RT", 1}},
     {{"TSZN", 1e20}},
     {"qSV", "qA"},
     false},
    // ---- the scraper block
    {"scraper: the circular removal flow overflows after the interval",
     With(kCircular, {{"hSR", 1e300}, {"aR", 1e300}}),
     Join({kSolidsOut,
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
            {"tSR", 0.8727, D(4)}}}),
     {"Qsr", "Qk", "_lNB", "bSR", "lW", "lSR", "lB"}},
    {"scraper: the blade interval overflows after the scraper's sizes",
     With(kRectangular, {{"NT", 7}, {"lNB", 1e300}, {"vSR", 1e-10}}),
     {{"bSR", 10}, {"lW", 1e300, 1e287}, {"lSR", 4.5}},
     {"tSR", "Qsr", "Qk", "lB"},
     false},
    {"scraper: the return flow less the removal flow overflows",
     {{"TSAB0", 3.5},
      {"ISV", 100},
      {"tE", 2},
      {"R2B", 0.7},
      {"RV", 1},
      {"QM", 1e308},
      {"a", 1},
      {"NT", 7},
      {"RT", 3},
      {"lNB", 5},
      {"bNB", 1},
      {"vSR", 10},
      {"hSR", -1e307},
      {"fSR", 1},
      {"nTr", 1}},
     {{"QRS", 1e308, 1e295},
      {"bSR", 1},
      {"lW", 5},
      {"lSR", -1.5e308, 1e295},
      {"lB", 5},
      {"tSR", 0.5},
      {"Qsr", -1e308, 1e295}},
     {"Qk"},
     false},
    // ---- the solids and flows (steps without a guard of their own)
    // A return sludge ratio of -1 divides by zero: the block ends there, the
    // flows keep their old values, and the geometry runs on zero zone volumes.
    {"return sludge ratio -1",
     With(kCircular, {{"RV", -1}, {"a", 0.5}}),
     Join({{{"TSZN", 3.5}, {"TSBS", 12.5992, D(4)}, {"TSRS", 8.8194, D(4)}, {"a", 0.5}},
           kFlowClass0,
           {{"_ANB", 700},
            {"_dNB", 42.220082, D(6)},
            {"ANB", 628.318531, D(6)},
            {"ANBEFF", 628.318531, D(6)},
            {"VNB", 2513.274123, D(6)},
            {"H2", 0},
            {"H3", 0},
            {"H4", 0},
            {"_HNB", 3.0},
            {"H1", 4},
            {"qA", 1.591549, D(6)},
            {"qSV", 557.042301, D(6)},
            {"tSR", 0.872665, D(6)},
            {"Qsr", 144},
            {"Qk", kSentinel - 144}}}),
     {"_TSZN", "QRS", "_lNB", "bSR", "lW", "lSR", "lB"}},
    {"return sludge ratio -1 with no tanks: the tank count stays 0 and the geometry ends",
     With(kCircular, {{"RV", -1}, {"a", 0}}),
     Join({kFlowClass0, {{"a", 0}, {"_ANB", 700}}}),
     {"_TSZN", "QRS", "_dNB", "ANB", "H1"},
     false},
    {"bottom sludge solids overflow (subnormal ISV)",
     With(kCircular, {{"ISV", 1e-320}, {"a", 0.5}}),
     {{"TSZN", 3.5}, {"a", 0.5}},
     {"TSBS", "TSRS", "_TSZN", "QRS"},
     false},
    {"infinite thickening time: infinite solids, no fault before the ratio",
     With(kCircular, {{"tE", kInf}, {"RT", 1}}),
     {{"TSBS", kInf}, {"TSRS", kInf}, {"_TSZN", kInf}, {"QRS", 750}},
     {},
     false},
};

// Runs every row in table order, so a new fault scenario needs only a new row in kFaults.
TEST(CalcClarifierFaults, EachBlockEndsAtTheFaultAndTheNextRuns) {
    for (const Case& c : kFaults) CheckCase(c);
}

// ------------------------------------------------------------ robustness
// Bytes outside the writable fields of the settling tank.
std::vector<bool> WritableMask() {
    // One flag per byte of the record, all false at first, so any byte not claimed by a writable
    // field must stay unchanged.
    std::vector<bool> mask(sizeof(TPlantData), false);
    // Every name from WritableFields is looked up by FieldNamed; the loop marks no byte for a name
    // it does not list.
    for (std::string_view name : WritableFields()) {
        const Field& f = FieldNamed(name);
        // Marks eight bytes from the field's offset, which treats every writable field as a
        // double.
        for (size_t i = 0; i < 8; ++i) mask[f.offset + i] = true;
    }
    return mask;
}

// Draws every value and selector byte from one mt19937_64, so a given seed reproduces the same
// sequence of records.
class Degenerate {
  public:
    explicit Degenerate(uint64_t seed) : rng_(seed) {}

    // Returns a pool value for 23 of 32 picks, a uniform value in [-100, 100) for 5 of 32, and a
    // raw 64-bit pattern for the last 4.
    double Value() {
        // The pool mixes both zeros, both infinities, both NaN signs, subnormals, the largest
        // finite doubles and ordinary plant magnitudes; it holds 23 entries.
        static const double kPool[] = {0.0,
                                       -0.0,
                                       1.0,
                                       -1.0,
                                       0.5,
                                       2.0,
                                       1000.0,
                                       -1000.0,
                                       1e-320,
                                       -1e-320,
                                       1e-300,
                                       1e300,
                                       -1e300,
                                       1.7976931348623157e308,
                                       -1.7976931348623157e308,
                                       kInf,
                                       -kInf,
                                       kNaN,
                                       -kNaN,
                                       3.5,
                                       100.0,
                                       1.0 / 3.0,
                                       0.5 + 1e-16};
        // Because 2^64 is a multiple of 32, the remainder is uniform over 0..31.
        const uint64_t pick = rng_() % 32;
        // Picks 0..22 index the pool directly, since std::size(kPool) is 23.
        if (pick < std::size(kPool)) return kPool[pick];
        // Picks 23..27 build a fresh distribution on each call; it still draws from rng_, so the
        // sequence stays tied to the seed.
        if (pick < 28) return std::uniform_real_distribution<double>(-100, 100)(rng_);
        // Picks 28..31 reinterpret 64 random bits, which can give any double, including NaN
        // payloads, subnormals and infinities.
        uint64_t bits = rng_();
        double v;
        // Copying with memcpy reinterprets the bits without breaking aliasing rules.
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // Only one branch of the conditional is evaluated, so each call makes exactly two draws; about
    // one call in five yields any byte 0..255, the rest yield 0..4.
    uint8_t Byte() { return static_cast<uint8_t>(rng_() % 5 == 0 ? rng_() : rng_() % 5); }
    // Raw engine output, used for fully random bytes and for the calculation index.
    uint64_t Next() { return rng_(); }

  private:
    std::mt19937_64 rng_;
};

// Random and degenerate records: no crash, nothing outside the tank's fields
// changes, and a second run gives the same bytes (no field is read before
// this run has written it).
TEST(CalcClarifierFaults, DegenerateRecordsNeverCrash) {
    // The mask depends only on the field table, so it is built once for all runs.
    const std::vector<bool> writable = WritableMask();
    // A fixed seed makes any failure reproducible from the run number in its message.
    Degenerate gen(20240611);
    for (int run = 0; run < 20000; ++run) {
        // Left uninitialised here because both branches below write every byte before it is read.
        TPlantData rec;
        auto* bytes = reinterpret_cast<unsigned char*>(&rec);
        // Every fourth run fills all bytes at random, including selectors and bytes outside any
        // named field.
        if (run % 4 == 0) {
            for (size_t i = 0; i < sizeof rec; ++i)
                bytes[i] = static_cast<unsigned char>(gen.Next());
        } else {
            // Zeroing first gives defined values to bytes that no entry in kFields covers, so the
            // byte comparison below never reads indeterminate memory.
            std::memset(&rec, 0, sizeof rec);
            // One-byte fields take mostly small selector values from Byte; every other field takes
            // a double from Value through Set.
            for (const Field& f : kFields) {
                if (f.isByte)
                    bytes[f.offset] = gen.Byte();
                else
                    Set(rec, f.name, gen.Value());
            }
        }
        // The index passed to CalcClarifier ranges over 0..3.
        const int index = static_cast<int>(gen.Next() % 4);
        // A byte-for-byte copy taken before the call, so the mask check can compare against it.
        const TPlantData before = rec;
        CalcClarifier(rec, index);
        const unsigned char* after = reinterpret_cast<const unsigned char*>(&rec);
        const unsigned char* old = reinterpret_cast<const unsigned char*>(&before);
        // The check compares every byte, including padding, so a write that strays outside the
        // tank's fields is caught even when no named field changes.
        for (size_t i = 0; i < sizeof rec; ++i) {
            if (!writable[i] && after[i] != old[i]) {
                ADD_FAILURE() << "run " << run << ": byte " << i << " changed";
                // The first offending byte ends the whole test, so one bad run cannot flood the
                // output with up to 20000 failures.
                return;
            }
        }
        // The second calculation starts from the first run's output, so a field read before it is
        // written would see that output and change the result.
        TPlantData again = rec;
        CalcClarifier(again, index);
        // Compares whole records byte for byte, so a NaN result still counts as equal when its
        // bits match.
        if (!SameBytes(again, rec)) {
            ADD_FAILURE() << "run " << run << ": a second run changed the record";
            // Like the mask failure, this ends the test at the first run that is not repeatable.
            return;
        }
    }
}

}  // namespace
}  // namespace sedrano::test
