// Arithmetic of the design calculation: checked operations that detect the
// arithmetic faults, and the rounding and power rules.
//
// The rules:
// - An arithmetic fault is a division by zero, an invalid operation or an
//   overflow. Underflow and loss of precision are not faults.
// - A fault ends the guarded block at the faulting operation: whatever the
//   block stored before keeps its new value, everything after keeps its old
//   value. Each calculation step says which blocks it guards.
//
// How to use it:
// - Do every calculation with `Num` values: `Num(lc.QD) / 1000`. The operators
//   + - * / of `Num` check each operation; a fault throws `Fault`. Write a
//   result back with `.v`: `lc.XCSBzb = (Num(lc.CCSBzb) - lc.SCSBzb).v;`.
//   Beware of `double op double`: it is plain, unchecked C++ arithmetic, so
//   the first operand of every expression on record values must be a `Num`.
// - Compare with the plain operators on `.v` (or on `Num`): comparisons are
//   quiet, a NaN compares false and never faults.
// - Guard a block with `Guarded([&] { ... })`: it runs the block, stops it at
//   the first fault and returns false then (true when it ran through).
//   `Fault` never leaves the calculation's entry points.
//
// What counts as a fault (IEEE 754 exceptions of the operation):
// - a / b: b equal to 0 (±0) is always a fault: an invalid operation for 0/0
//   (and NaN/0), a division by zero otherwise.
// - any operation whose result is NaN while no operand is NaN (inf - inf,
//   0 × inf, inf / inf): invalid operation.
// - any operation whose result is infinite while all operands are finite:
//   overflow. An infinite operand may give an infinite result silently.
// - a NaN operand gives a NaN result silently (a quiet NaN propagates).
// - Sqrt of a negative number, Ln/Log10 of a negative number: invalid; Ln/Log10
//   of 0: division by zero.
// - Round/Trunc of NaN or an infinity: invalid (there is no integer).
// - Pow: see below.
//
// Round(v): nearest integer, halves to the even one (2.5 → 2, 3.5 → 4).
// Trunc(v): integer part toward zero.
// Pow(x, y) = x^y: for an integral y with |y| ≤ 2147483647 the product of
//   repeated multiplication (square and multiply), so a negative x is allowed
//   (x^-n = 1 / x^n, so a product x^n that overflows is a fault even for a
//   negative exponent; 0^-n is a division by zero, 0^0 = 1); for any other y:
//   0 when x is 0, a fault when x is negative, otherwise e^(y · ln x).
//   Pow works in the wider long double format inside and faults when the
//   result does not fit a double (overflow) while x and y are finite.
#pragma once

#include <cmath>
#include <cstdint>

namespace sedrano {

// The arithmetic fault thrown by the checked operations.
struct Fault {
    enum Kind : uint8_t { DivByZero, Invalid, Overflow };
    Kind kind;
};

// Throws Fault{kind}. Out of line: the fault path is cold.
[[noreturn]] void RaiseFault(Fault::Kind kind);

namespace detail {
// Slow paths, called only when a result is not finite (or a divisor is 0).
[[noreturn]] void RaiseZeroDivisor(double dividend);
double CheckedResult(double a, double b, double r);  // r = a op b, not finite
}  // namespace detail

// A double whose arithmetic is checked for faults.
struct Num {
    double v;
    constexpr Num(double x = 0.0) : v(x) {}  // NOLINT: implicit on purpose
};

inline Num operator+(Num a, Num b) {
    const double r = a.v + b.v;
    if (!std::isfinite(r)) [[unlikely]]
        return detail::CheckedResult(a.v, b.v, r);
    return r;
}
inline Num operator-(Num a, Num b) {
    const double r = a.v - b.v;
    if (!std::isfinite(r)) [[unlikely]]
        return detail::CheckedResult(a.v, b.v, r);
    return r;
}
inline Num operator*(Num a, Num b) {
    const double r = a.v * b.v;
    if (!std::isfinite(r)) [[unlikely]]
        return detail::CheckedResult(a.v, b.v, r);
    return r;
}
inline Num operator/(Num a, Num b) {
    if (b.v == 0.0) [[unlikely]]
        detail::RaiseZeroDivisor(a.v);
    const double r = a.v / b.v;
    if (!std::isfinite(r)) [[unlikely]]
        return detail::CheckedResult(a.v, b.v, r);
    return r;
}
// Negation never faults.
inline Num operator-(Num a) {
    return -a.v;
}

// Quiet comparisons: false when either side is NaN.
inline bool operator<(Num a, Num b) {
    return a.v < b.v;
}
inline bool operator>(Num a, Num b) {
    return a.v > b.v;
}
inline bool operator<=(Num a, Num b) {
    return a.v <= b.v;
}
inline bool operator>=(Num a, Num b) {
    return a.v >= b.v;
}

// The larger / smaller of two values: a when a > b (a < b), else b.
inline Num Max(Num a, Num b) {
    return a.v > b.v ? a : b;
}
inline Num Min(Num a, Num b) {
    return a.v < b.v ? a : b;
}

Num Sqrt(Num x);
Num Ln(Num x);
Num Log10(Num x);
Num Round(Num x);
Num Trunc(Num x);
Num Pow(Num x, Num y);

// Runs block(); a Fault stops it at the faulting operation. Returns false
// when a fault ended the block, true when it ran through.
template <class Block>
bool Guarded(Block&& block) {
    try {
        block();
        return true;
    } catch (const Fault&) {
        return false;
    }
}

}  // namespace sedrano
