#include "plant/arith.h"

#include <cfloat>
#include <cstdint>

namespace sedrano {

void RaiseFault(Fault::Kind kind) {
    throw Fault{kind};
}

namespace detail {

void RaiseZeroDivisor(double dividend) {
    RaiseFault(dividend == 0.0 || std::isnan(dividend) ? Fault::Invalid : Fault::DivByZero);
}

// r = a op b is NaN or infinite. NaN from non-NaN operands is an invalid
// operation; infinity from finite operands an overflow; otherwise the
// non-finite operand carried through and nothing faults.
double CheckedResult(double a, double b, double r) {
    if (std::isnan(r)) {
        if (!std::isnan(a) && !std::isnan(b)) RaiseFault(Fault::Invalid);
    } else if (std::isfinite(a) && std::isfinite(b)) {
        RaiseFault(Fault::Overflow);
    }
    return r;
}

}  // namespace detail

Num Sqrt(Num x) {
    if (x.v < 0.0) RaiseFault(Fault::Invalid);
    return std::sqrt(x.v);
}

Num Ln(Num x) {
    if (x.v < 0.0) RaiseFault(Fault::Invalid);
    if (x.v == 0.0) RaiseFault(Fault::DivByZero);
    return std::log(x.v);
}

Num Log10(Num x) {
    if (x.v < 0.0) RaiseFault(Fault::Invalid);
    if (x.v == 0.0) RaiseFault(Fault::DivByZero);
    return std::log10(x.v);
}

Num Round(Num x) {
    if (!std::isfinite(x.v)) RaiseFault(Fault::Invalid);
    // The default rounding mode is to nearest, halves to even.
    return std::nearbyint(x.v);
}

Num Trunc(Num x) {
    if (!std::isfinite(x.v)) RaiseFault(Fault::Invalid);
    return std::trunc(x.v);
}

namespace {

// A long double result of x^y back to a double: overflow when it does not fit
// while both arguments were finite.
double NarrowPower(long double r, double x, double y) {
    if (std::isnan(r)) {
        if (!std::isnan(x) && !std::isnan(y)) RaiseFault(Fault::Invalid);
        return static_cast<double>(r);
    }
    const bool finiteArgs = std::isfinite(x) && std::isfinite(y);
    if (std::isinf(r) || std::fabs(r) > static_cast<long double>(DBL_MAX)) {
        if (finiteArgs) RaiseFault(Fault::Overflow);
        return r > 0 ? HUGE_VAL : -HUGE_VAL;
    }
    return static_cast<double>(r);
}

}  // namespace

Num Pow(Num xn, Num yn) {
    const double x = xn.v;
    const double y = yn.v;
    if (std::trunc(y) == y && std::fabs(y) <= 2147483647.0) {
        // Integral exponent: repeated multiplication by squaring.
        uint64_t n = static_cast<uint64_t>(std::fabs(y));
        long double base = x;
        long double r = 1.0L;
        while (n != 0) {
            if (n & 1u) r *= base;
            n >>= 1;
            if (n != 0) base *= base;
        }
        if (y < 0) {
            // The product x^n itself overflowed: the fault comes before the
            // reciprocal could turn it into 0.
            if (std::isinf(r) && std::isfinite(x)) RaiseFault(Fault::Overflow);
            if (r == 0.0L) {
                if (x == 0.0) RaiseFault(Fault::DivByZero);
                // A nonzero x whose power vanished: the reciprocal overflows.
                RaiseFault(Fault::Overflow);
            }
            r = 1.0L / r;  // an infinite x gives 0: underflow, no fault
        }
        return NarrowPower(r, x, y);
    }
    // Non-integral exponent (or beyond the integral range, NaN, infinite).
    if (x == 0.0) return 0.0;
    if (x < 0.0) RaiseFault(Fault::Invalid);
    if (std::isnan(x)) return x;
    const long double lx = std::log(static_cast<long double>(x));
    const long double t = static_cast<long double>(y) * lx;
    if (std::isnan(t) && !std::isnan(y)) RaiseFault(Fault::Invalid);  // ±inf × ln 1
    return NarrowPower(std::exp(t), x, y);
}

}  // namespace sedrano
