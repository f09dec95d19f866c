// Degenerate records through the calculation: NaN, infinities, huge,
// negative and random values must neither crash nor let anything escape, and
// the result must not depend on anything but the record.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "plant/calc.h"
#include "tests/support/calc_test_support.h"

namespace sedrano::test {
namespace {

const double kOddValues[] = {0.0,    -0.0,  1.0,    -1.0,    0.1,      0.5,          1e-310,
                             1e-300, 1e300, -1e300, DBL_MAX, -DBL_MAX, INFINITY,     -INFINITY,
                             NAN,    -NAN,  1200,   6000,    -273,     -30,          -45.93,
                             2.0,    3.0,   1e9,    -1e9,    4.0,      2147483648.0, 1.0 / 3};

// Calculates a copy twice from the same bytes and expects the same bytes.
void CalcTwiceAndCompare(const TPlantData& input) {
    TPlantData a = input;
    TPlantData b = input;
    EXPECT_NO_THROW(CalcAll(a));
    EXPECT_NO_THROW(CalcAll(b));
    EXPECT_TRUE(SameBytes(a, b));
}

TEST(CalcRobustness, OddValuesInEveryField) {
    // Every double of the record in turn takes every odd value.
    const TPlantData base = FullPlant();
    for (size_t off = 520; off + 8 <= sizeof(TPlantData); off += 8) {
        for (double v : kOddValues) {
            TPlantData p = base;
            std::memcpy(reinterpret_cast<char*>(&p) + off, &v, 8);
            TPlantData q = p;
            CalcAll(p);
            CalcAll(q);
            ASSERT_TRUE(SameBytes(p, q)) << "offset " << off << " value " << v;
        }
    }
}

TEST(CalcRobustness, RandomDegenerateRecords) {
    std::mt19937_64 rng(20240611);
    std::uniform_int_distribution<int> pick(0, sizeof(kOddValues) / sizeof(kOddValues[0]) - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_real_distribution<double> unit(0, 1);
    const TPlantData full = FullPlant();
    for (int round = 0; round < 4000; ++round) {
        TPlantData p = full;
        char* bytes = reinterpret_cast<char*>(&p);
        switch (round % 4) {
            case 0:  // random bytes everywhere
                for (size_t i = 0; i < sizeof p; ++i) bytes[i] = static_cast<char>(byte(rng));
                break;
            case 1:  // odd values in a fifth of the doubles, random selector bytes
                for (size_t off = 520; off + 8 <= sizeof p; off += 8)
                    if (unit(rng) < 0.2) std::memcpy(bytes + off, &kOddValues[pick(rng)], 8);
                p.RZ = static_cast<uint8_t>(byte(rng));
                p.VE = static_cast<uint8_t>(byte(rng));
                p.BM = static_cast<uint8_t>(byte(rng));
                p.FT = static_cast<uint8_t>(byte(rng) % 6);
                p.NT = static_cast<uint8_t>(byte(rng) % 5);
                p.RT = static_cast<uint8_t>(byte(rng) % 5);
                for (TLoadCaseData& lc : p.LC) lc.DV = static_cast<uint8_t>(byte(rng));
                break;
            case 2:  // sensible plant, values scaled by huge or tiny factors, signs flipped
                for (size_t off = 520; off + 8 <= sizeof p; off += 8) {
                    double v;
                    std::memcpy(&v, bytes + off, 8);
                    const double r = unit(rng);
                    if (r < 0.1)
                        v = -v;
                    else if (r < 0.15)
                        v *= 1e250;
                    else if (r < 0.2)
                        v *= 1e-250;
                    std::memcpy(bytes + off, &v, 8);
                }
                break;
            default:  // random doubles of any magnitude
                for (size_t off = 520; off + 8 <= sizeof p; off += 8) {
                    const double v =
                        std::ldexp(unit(rng) - 0.5, static_cast<int>(unit(rng) * 2100) - 1050);
                    std::memcpy(bytes + off, &v, 8);
                }
                break;
        }
        SCOPED_TRACE(round);
        CalcTwiceAndCompare(p);
        // Single cases and the wizard's order of calls.
        const uint8_t index = static_cast<uint8_t>(byte(rng) % 6);
        EXPECT_NO_THROW(PrepareLoadCase(p, index));
        EXPECT_NO_THROW(CalcLoadCase(p, index));
        EXPECT_NO_THROW(CalcClarifier(p, 0));
    }
}

}  // namespace
}  // namespace sedrano::test
