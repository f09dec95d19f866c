// The checked arithmetic and the small design formulas.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "plant/arith.h"
#include "plant/formulas.h"

namespace sedrano::test {
namespace {

// Infinity and quiet NaN are the special operands of the fault tables below; at namespace scope
// the capture-less lambdas can read them without capturing anything.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Runs f and returns the fault kind it raised, or -1 when it ran through.
template <class F>
int FaultOf(F&& f) {
    // Only Fault is caught, so any other exception escapes and fails the test; -1 is the tables'
    // marker for "ran through", so it has to differ from every Fault kind the tables name.
    try {
        f();
    } catch (const Fault& fault) {
        return fault.kind;
    }
    return -1;
}

// Each row calls a formula through a two-argument function pointer; the one-argument formulas are
// wrapped in capture-less lambdas that ignore the second value, which lets them convert to that
// pointer type.
TEST(CalcFormulas, EdgeCases) {
    struct Case {
        const char* what;
        double (*fn)(double, double);
        double a, b;
        double expected;
        double tolerance;
    };
    // The tolerances are half a unit in the last given digit: 5e-5 for the four-decimal values,
    // 5e-4 for the three-decimal Henry constants.
    static const Case cases[] = {
        {"O2Saturation 12", [](double T, double) { return O2Saturation(T); }, 12, 0, 10.7806, 5e-5},
        {"O2Saturation 20", [](double T, double) { return O2Saturation(T); }, 20, 0, 9.0954, 5e-5},
        {"PK1Carbonic 12", [](double T, double) { return PK1Carbonic(T); }, 12, 0, 6.4394, 5e-5},
        {"PK1Carbonic 20", [](double T, double) { return PK1Carbonic(T); }, 20, 0, 6.3753, 5e-5},
        {"HenryCO2 12", [](double T, double) { return HenryCO2(T); }, 12, 0, 50.313, 5e-4},
        {"HenryCO2 20", [](double T, double) { return HenryCO2(T); }, 20, 0, 39.373, 5e-4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.fn(c.a, c.b), c.expected, c.tolerance);
    }

    // Denitrification capacity at 12 °C by process and share; the results are
    // rounded to three decimals, so they are compared to 1e-12.
    struct Denit {
        int process;
        double share, T, expected;
    };
    // Processes 1 and 2 agree, as do 3 and 5, and 4 lies between them; a share of 0.1 and the
    // process numbers 0, 6 and 15 give 0; warming from 12 to 20 °C raises process 1 at share 0.3
    // from 0.13 to 0.141.
    static const Denit denit[] = {
        {1, 0.2, 12, 0.11},  {1, 0.3, 12, 0.13},  {1, 0.4, 12, 0.14},  {1, 0.5, 12, 0.15},
        {2, 0.2, 12, 0.11},  {2, 0.3, 12, 0.13},  {2, 0.4, 12, 0.14},  {2, 0.5, 12, 0.15},
        {3, 0.2, 12, 0.06},  {3, 0.3, 12, 0.09},  {3, 0.4, 12, 0.12},  {3, 0.5, 12, 0.15},
        {5, 0.2, 12, 0.06},  {5, 0.3, 12, 0.09},  {5, 0.4, 12, 0.12},  {5, 0.5, 12, 0.15},
        {4, 0.2, 12, 0.085}, {4, 0.3, 12, 0.11},  {4, 0.4, 12, 0.13},  {4, 0.5, 12, 0.15},
        {1, 0.1, 12, 0.0},   {4, 0.1, 20, 0.0},   {0, 0.3, 12, 0.0},   {6, 0.3, 12, 0.0},
        {15, 0.3, 12, 0.0},  {1, 0.3, 20, 0.141}, {3, 0.3, 20, 0.097},
    };
    for (const Denit& d : denit) {
        SCOPED_TRACE(testing::Message()
                     << "DenitCapacity(" << d.process << ", " << d.share << ", " << d.T << ")");
        EXPECT_NEAR(DenitCapacity(static_cast<uint8_t>(d.process), d.share, d.T), d.expected,
                    1e-12);
    }

    // One table serves both factors: a negative B selects PeakFactorC, which takes only the sludge
    // age t; otherwise PeakFactorN uses t and the load B, e.g. at t 10 a load of 800 gives 2.0
    // while 6000 and 9000 give 1.8.
    struct Peak {
        double t, B, expected;  // B < 0: PeakFactorC
    };
    static const Peak peaks[] = {
        {2, -1, 1.3},    {4, -1, 1.3},    {6, -1, 1.25}, {8, -1, 1.2},    {10, -1, 1.2},
        {15, -1, 1.15},  {20, -1, 1.1},   {40, -1, 1.1}, {5, 1200, 2.0},  {10, 800, 2.0},
        {15, 1200, 2.0}, {20, 1200, 1.7}, {25, 0, 1.5},  {10, 6000, 1.8}, {10, 9000, 1.8},
        {15, 6000, 1.5}, {15, 3600, 1.7},
    };
    for (const Peak& p : peaks) {
        SCOPED_TRACE(testing::Message() << "peak factor t=" << p.t << " B=" << p.B);
        const double v = p.B < 0 ? PeakFactorC(p.t) : PeakFactorN(p.t, p.B);
        EXPECT_NEAR(v, p.expected, 1e-12);
    }

    struct Share {
        double x, expected;
    };
    // The rows fit 6x − 2 held to 0..1: 1/3 gives 0, 0.4 gives 0.4, 0.45 gives 0.7, 0.5 gives 1,
    // and values outside that band (−5, 0.7) saturate.
    static const Share shares[] = {{0.2, 0}, {1.0 / 3, 0}, {0.4, 0.4}, {0.45, 0.7},
                                   {0.5, 1}, {0.7, 1},     {-5, 0}};
    for (const Share& s : shares) {
        SCOPED_TRACE(testing::Message() << "VerticalShare(" << s.x << ")");
        EXPECT_NEAR(VerticalShare(s.x), s.expected, 1e-12);
    }
}

TEST(CalcFormulas, ArgumentsOutsideThePhysicalRangeFault) {
    EXPECT_EQ(FaultOf([] { O2Saturation(-45.93); }), Fault::DivByZero);
    EXPECT_EQ(FaultOf([] { O2Saturation(-50); }), Fault::Invalid);
    EXPECT_EQ(FaultOf([] { HenryCO2(-273); }), Fault::DivByZero);
    EXPECT_EQ(FaultOf([] { PK1Carbonic(-273); }), Fault::DivByZero);
    EXPECT_EQ(FaultOf([] { PeakFactorC(-1); }), Fault::Invalid);
    EXPECT_EQ(FaultOf([] { PeakFactorN(-1, 3000); }), Fault::Invalid);
    EXPECT_EQ(FaultOf([] { DenitCapacity(1, kNaN, 12); }), Fault::Invalid);  // Round of NaN
    EXPECT_EQ(FaultOf([] { O2Saturation(-40); }), -1);
    EXPECT_EQ(FaultOf([] { PeakFactorC(0); }), -1);  // 0^-0.0897 is 0 by the power rule
    // A sludge age of 0 yields the same 1.1 that the peak table gives for the long sludge ages 20
    // and 40.
    EXPECT_DOUBLE_EQ(PeakFactorC(0), 1.1);
}

// Round ties to even in both signs (0.5 → 0, 2.5 → 2, −3.5 → −4), Trunc cuts toward zero, and Pow
// accepts negative bases with integral exponents; 0 to a non-integral negative power is 0, whereas
// 0^−1 faults in the next test.
TEST(CalcArith, RoundTruncAndPower) {
    struct Case {
        const char* what;
        double got, expected;
    };
    const Case cases[] = {
        {"Round 0.5", Round(0.5).v, 0},
        {"Round 1.5", Round(1.5).v, 2},
        {"Round 2.5", Round(2.5).v, 2},
        {"Round 3.5", Round(3.5).v, 4},
        {"Round -2.5", Round(-2.5).v, -2},
        {"Round -3.5", Round(-3.5).v, -4},
        {"Round 2.4999", Round(2.4999).v, 2},
        {"Round 1e300", Round(1e300).v, 1e300},
        {"Trunc 2.7", Trunc(2.7).v, 2},
        {"Trunc -2.7", Trunc(-2.7).v, -2},
        {"(-2)^3", Pow(-2, 3).v, -8},
        {"(-2)^-2", Pow(-2, -2).v, 0.25},
        {"0^0", Pow(0, 0).v, 1},
        {"0^0.5", Pow(0, 0.5).v, 0},
        {"0^-0.5", Pow(0, -0.5).v, 0},
        {"2^0.5", Pow(2, 0.5).v, std::sqrt(2.0)},
        {"1.103^-3", Pow(1.103, -3).v, 1 / (1.103 * 1.103 * 1.103)},
        {"10^-400", Pow(10, -400).v, 0},
        {"inf^-1", Pow(kInf, -1).v, 0},
        {"NaN^0", Pow(kNaN, 0).v, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bound is 1e-15 relative, with a floor of 1e-15 absolute for expected values below 1
        // such as 0.25 or 0.
        EXPECT_NEAR(c.got, c.expected, 1e-15 * std::max(1.0, std::fabs(c.expected)));
    }
    // An infinite base with a positive exponent, and NaN in either operand of a non-zero power,
    // come back as infinity or NaN without a fault; NaN^0 above yields 1 instead.
    EXPECT_EQ(Pow(kInf, 2).v, kInf);
    EXPECT_TRUE(std::isnan(Pow(kNaN, 0.5).v));
    EXPECT_TRUE(std::isnan(Pow(2, kNaN).v));
}

// Each row nests FaultOf in a capture-less lambda so it converts to int(*)(); a nonzero numerator
// over ±0 divides by zero even when infinite, 0/0 and inf − inf are invalid, and finite operands
// with a too-large result overflow.
TEST(CalcArith, FaultsOfEachOperation) {
    struct Case {
        const char* what;
        int (*run)();
        int expected;
    };
    static const Case cases[] = {
        {"1/0", [] { return FaultOf([] { Num(1) / 0.0; }); }, Fault::DivByZero},
        {"-1/-0", [] { return FaultOf([] { Num(-1) / -0.0; }); }, Fault::DivByZero},
        {"inf/0", [] { return FaultOf([] { Num(kInf) / 0.0; }); }, Fault::DivByZero},
        {"0/0", [] { return FaultOf([] { Num(0) / 0.0; }); }, Fault::Invalid},
        {"inf-inf", [] { return FaultOf([] { Num(kInf) - kInf; }); }, Fault::Invalid},
        {"inf*0", [] { return FaultOf([] { Num(kInf) * 0.0; }); }, Fault::Invalid},
        {"inf/inf", [] { return FaultOf([] { Num(kInf) / kInf; }); }, Fault::Invalid},
        {"1e308*10", [] { return FaultOf([] { Num(1e308) * 10; }); }, Fault::Overflow},
        {"1e308+1e308", [] { return FaultOf([] { Num(1e308) + 1e308; }); }, Fault::Overflow},
        {"1e300/1e-300", [] { return FaultOf([] { Num(1e300) / 1e-300; }); }, Fault::Overflow},
        {"sqrt(-1)", [] { return FaultOf([] { Sqrt(-1); }); }, Fault::Invalid},
        {"ln(-1)", [] { return FaultOf([] { Ln(-1); }); }, Fault::Invalid},
        {"ln(0)", [] { return FaultOf([] { Ln(0); }); }, Fault::DivByZero},
        {"log10(0)", [] { return FaultOf([] { Log10(0); }); }, Fault::DivByZero},
        {"Round(NaN)", [] { return FaultOf([] { Round(kNaN); }); }, Fault::Invalid},
        {"Trunc(inf)", [] { return FaultOf([] { Trunc(kInf); }); }, Fault::Invalid},
        {"(-8)^(1/3)", [] { return FaultOf([] { Pow(-8, 1.0 / 3); }); }, Fault::Invalid},
        {"0^-1", [] { return FaultOf([] { Pow(0, -1); }); }, Fault::DivByZero},
        {"10^400", [] { return FaultOf([] { Pow(10, 400); }); }, Fault::Overflow},
        {"10^400.5", [] { return FaultOf([] { Pow(10, 400.5); }); }, Fault::Overflow},
        {"1e-200^-2", [] { return FaultOf([] { Pow(1e-200, -2); }); }, Fault::Overflow},
        // x^n overflows even the wide format before its reciprocal is taken.
        {"10^-5000", [] { return FaultOf([] { Pow(10, -5000); }); }, Fault::Overflow},
        {"(-1.103)^-200001", [] { return FaultOf([] { Pow(-1.103, -200001); }); }, Fault::Overflow},
        // Integral exponents beyond 2147483647 follow the non-integral rule.
        {"(-1.5)^3e9", [] { return FaultOf([] { Pow(-1.5, 3e9); }); }, Fault::Invalid},
        {"1.5^3e9", [] { return FaultOf([] { Pow(1.5, 3e9); }); }, Fault::Overflow},
        {"1^inf", [] { return FaultOf([] { Pow(1, kInf); }); }, Fault::Invalid},
        // Quiet: NaN operands, infinite operands with an infinite result,
        // underflow, comparisons.
        {"NaN+1", [] { return FaultOf([] { Num(kNaN) + 1; }); }, -1},
        {"NaN/2", [] { return FaultOf([] { Num(kNaN) / 2; }); }, -1},
        {"inf+1", [] { return FaultOf([] { Num(kInf) + 1; }); }, -1},
        {"inf*2", [] { return FaultOf([] { Num(kInf) * 2; }); }, -1},
        {"1e-300*1e-300", [] { return FaultOf([] { Num(1e-300) * 1e-300; }); }, -1},
        {"sqrt(NaN)", [] { return FaultOf([] { Sqrt(kNaN); }); }, -1},
        {"NaN<1", [] { return FaultOf([] { (void)(Num(kNaN) < 1); }); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.run(), c.expected);
    }
}

TEST(CalcArith, GuardedKeepsWhatWasStoredBeforeTheFault) {
    double first = 1, second = 2, third = 3;
    // Guarded reports false when its block faulted: the store before the fault keeps 5, the
    // faulting division throws before its assignment so second stays 2, and the line after it
    // never runs.
    const bool ran = Guarded([&] {
        first = (Num(10) / 2).v;
        second = (Num(10) / 0.0).v;
        third = 30;
    });
    EXPECT_FALSE(ran);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(third, 3);
    // A block that runs to its end returns true and keeps its stores.
    EXPECT_TRUE(Guarded([&] { third = (Num(third) * 2).v; }));
    EXPECT_EQ(third, 6);
}

// Max and Min return the wrapped number, read through .v like the other operations.
TEST(CalcArith, MaxAndMin) {
    EXPECT_EQ(Max(1, 2).v, 2);
    EXPECT_EQ(Max(2, 1).v, 2);
    EXPECT_EQ(Min(1, 2).v, 1);
    EXPECT_EQ(Max(20, 25).v, 25);
}

}  // namespace
}  // namespace sedrano::test
