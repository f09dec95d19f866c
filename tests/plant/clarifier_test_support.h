// Shared helpers of the settling tank tests: the tank's fields addressed by
// their byte offsets in the record (so a value written to the wrong member is
// caught), fixture records, and a runner for tables of cases.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plant/clarifier.h"
#include "plant/plantdata.h"
#include "tests/support/recordbytes.h"

namespace sedrano::test {

struct Field {
    const char* name;
    size_t offset;
    bool isByte = false;
};

constexpr size_t kTSAB = 0x3a0;

// Inputs and results of the settling tank calculation at their offsets.
inline const Field kFields[] = {
    {"NT", 0x17a0, true},
    {"RT", 0x1908, true},
    {"QM", 0x17a8},
    {"a", 0x17b0},
    {"ANB", 0x17b8},
    {"ANBEFF", 0x17c0},
    {"_ANB", 0x17c8},
    {"VNB", 0x17d0},
    {"qA", 0x17d8},
    {"_qA", 0x17e0},
    {"qSV", 0x17e8},
    {"_qSV", 0x17f0},
    {"ISV", 0x17f8},
    {"tE", 0x1800},
    {"RV", 0x1810},
    {"_RV", 0x1818},
    {"TSZN", 0x1820},
    {"_TSZN", 0x1828},
    {"TSRS", 0x1830},
    {"TSBS", 0x1838},
    {"R2B", 0x1840},
    {"nTr", 0x1848},
    {"VertShare", 0x1850},
    {"Qk", 0x1860},
    {"Qsr", 0x1868},
    {"QRS", 0x1870},
    {"H1", 0x1878},
    {"H2", 0x1880},
    {"H3", 0x1888},
    {"H4", 0x1890},
    {"HNB", 0x1898},
    {"_HNB", 0x18a0},
    {"HEinl", 0x18a8},
    {"dNB", 0x18b8},
    {"_dNB", 0x18c0},
    {"dMB", 0x18c8},
    {"bNB", 0x18d0},
    {"lNB", 0x18d8},
    {"_lNB", 0x18e0},
    {"dSNB", 0x18f0},
    {"xNB", 0x18f8},
    {"HVNB", 0x1900},
    {"aR", 0x1910},
    {"fSR", 0x1918},
    {"bSR", 0x1920},
    {"hSR", 0x1928},
    {"tSR", 0x1930},
    {"tS", 0x1938},
    {"lB", 0x1940},
    {"lW", 0x1948},
    {"lSR", 0x1950},
    {"vSR", 0x1958},
    {"vF", 0x1960},
    {"TSAB0", CaseOffset(0, kTSAB)},
    {"TSAB1", CaseOffset(1, kTSAB)},
    {"TSAB2", CaseOffset(2, kTSAB)},
    {"TSAB3", CaseOffset(3, kTSAB)},
};

// The pure results: a fixture stamps them with kSentinel, so a field the
// calculation leaves alone is seen to keep its old value.
inline const char* const kResults[] = {
    "TSZN", "TSBS", "TSRS", "_TSZN",  "QRS", "VertShare", "_qA", "_qSV", "_RV", "_ANB",
    "_dNB", "_lNB", "ANB",  "ANBEFF", "VNB", "H1",        "H2",  "H3",   "H4",  "_HNB",
    "qA",   "qSV",  "tSR",  "Qsr",    "bSR", "lW",        "lSR", "lB",   "Qk"};

// Every field the calculation may write: the results and the three inputs it
// overwrites (the number of tanks, and depth and inlet depth of a hopper).
inline std::vector<std::string_view> WritableFields() {
    std::vector<std::string_view> names(std::begin(kResults), std::end(kResults));
    names.insert(names.end(), {"a", "HNB", "HEinl"});
    return names;
}

inline constexpr double kSentinel = 777.25;

inline const Field& FieldNamed(std::string_view name) {
    for (const Field& f : kFields)
        if (name == f.name) return f;
    ADD_FAILURE() << "no field " << name;
    return kFields[0];
}

inline double Get(const TPlantData& rec, std::string_view name) {
    const Field& f = FieldNamed(name);
    return f.isByte ? ByteAt(rec, f.offset) : DoubleAt(rec, f.offset);
}

inline void Set(TPlantData& rec, std::string_view name, double v) {
    const Field& f = FieldNamed(name);
    if (f.isByte)
        SetByteAt(rec, f.offset, static_cast<uint8_t>(v));
    else
        SetDoubleAt(rec, f.offset, v);
}

using Inputs = std::vector<std::pair<const char*, double>>;

// Later entries override earlier ones.
inline Inputs With(Inputs base, const Inputs& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// A zero record whose results hold kSentinel, then the inputs.
inline TPlantData Fixture(const Inputs& inputs) {
    TPlantData rec;
    std::memset(&rec, 0, sizeof rec);
    for (const char* name : kResults) Set(rec, name, kSentinel);
    for (const auto& [name, v] : inputs) Set(rec, name, v);
    return rec;
}

// Tolerances: half a unit of the last printed decimal.
constexpr double D(int decimals) {
    return decimals <= 0 ? 0.5 : D(decimals - 1) / 10;
}
constexpr double kExact = 1e-9;

struct Expect {
    const char* field;
    double value;  // NaN: the field must hold a NaN; an infinity: exactly it
    double tol = kExact;
};

using Expects = std::vector<Expect>;

inline Expects Join(std::initializer_list<Expects> parts) {
    Expects all;
    for (const Expects& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

struct Case {
    const char* name;
    Inputs inputs;
    Expects expect;
    std::vector<const char*> kept;  // results that must still hold kSentinel
    bool complete = true;           // every result is in expect or kept
    int loadCase = 0;
};

inline void CheckCase(const Case& c) {
    SCOPED_TRACE(c.name);
    TPlantData rec = Fixture(c.inputs);
    CalcClarifier(rec, c.loadCase);
    for (const Expect& e : c.expect) {
        SCOPED_TRACE(e.field);
        const double got = Get(rec, e.field);
        if (std::isnan(e.value))
            EXPECT_TRUE(std::isnan(got)) << got;
        else if (std::isinf(e.value))
            EXPECT_EQ(got, e.value);
        else
            EXPECT_NEAR(got, e.value, e.tol);
    }
    for (const char* name : c.kept) {
        const double got = Get(rec, name);
        EXPECT_EQ(std::memcmp(&got, &kSentinel, sizeof got), 0) << name << " changed to " << got;
    }
    if (c.complete) {
        for (const char* name : kResults) {
            bool listed = false;
            for (const Expect& e : c.expect) listed = listed || std::string_view(e.field) == name;
            for (const char* k : c.kept) listed = listed || std::string_view(k) == name;
            EXPECT_TRUE(listed) << "case lists nothing for " << name;
        }
    }
}

// ------------------------------------------------------------ common inputs
// Solids and flows of the worked examples.
inline const Inputs kSolids = {{"TSAB0", 3.5}, {"ISV", 100}, {"tE", 2}, {"R2B", 0.7},
                               {"RV", 0.75},   {"QM", 1000}, {"a", 2}};
inline const Inputs kCircular = With(kSolids, {{"NT", 1},
                                               {"dNB", 40},
                                               {"dMB", 4},
                                               {"HEinl", 2},
                                               {"HNB", 4},
                                               {"RT", 2},
                                               {"vSR", 144},
                                               {"fSR", 1.5},
                                               {"hSR", 0.3},
                                               {"aR", 1}});
inline const Inputs kRectangular = With(kSolids, {{"NT", 3},
                                                  {"lNB", 60},
                                                  {"bNB", 10},
                                                  {"HEinl", 2.5},
                                                  {"HNB", 3.5},
                                                  {"RT", 2},
                                                  {"vSR", 60},
                                                  {"vF", 120},
                                                  {"tS", 0.1},
                                                  {"fSR", 1.5},
                                                  {"hSR", 0.3},
                                                  {"nTr", 1}});
inline const Inputs kHopper = With(kSolids, {{"NT", 2},
                                             {"QM", 100},
                                             {"a", 1},
                                             {"dNB", 10},
                                             {"dSNB", 1},
                                             {"xNB", 1.7},
                                             {"HVNB", 1},
                                             {"RT", 2}});

// Solids of the worked examples (TSAB 3.5, ISV 100, tE 2, R2B 0.7, RV 0.75).
inline const Expects kSolidsOut = {
    {"TSZN", 3.5}, {"TSBS", 12.5992, D(4)}, {"TSRS", 8.8194, D(4)}, {"_TSZN", 3.7798, D(4)}};
inline const Expects kFlowClass0 = {{"VertShare", 0}, {"_qA", 1.6}, {"_qSV", 500}, {"_RV", 0.75}};
inline const Expects kFlowClass6 = {{"VertShare", 1}, {"_qA", 2.0}, {"_qSV", 650}, {"_RV", 1.0}};

}  // namespace sedrano::test
