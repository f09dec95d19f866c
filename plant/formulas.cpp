/*
 * Closed-form relations of temperature, load and geometry that the plant calculations use. Each is
 * evaluated in the checked Num arithmetic, so a faulting step throws Fault instead of returning a
 * non-finite double, and each result leaves as a plain double through .v.
 */
#include "plant/formulas.h"

#include "plant/arith.h"

namespace sedrano {

double O2Saturation(double T) {
    return (Num(2234.34) / Pow(Num(T) + 45.93, 1.31403)).v;
}

double HenryCO2(double T) {
    const Num tk = Num(T) + 273;
    return (Num(1000) * Pow(10, Num(2385.73) / tk - 14.0184 + Num(0.01526) * tk)).v;
}

double PK1Carbonic(double T) {
    const Num tk = Num(T) + 273;
    return (Num(3404.7) / tk - 14.8435 + Num(0.03276) * tk).v;
}

double DenitCapacity(uint8_t DV, double xd, double T) {
    const Num x = xd;
    // A share of 0.1 or less gives no capacity, and the polynomial is not evaluated.
    if (x <= 0.1) return 0.0;
    Num fT = 1;
    // The factor rises only above 12 °C; for example, T = 22 gives 1.01^10.
    if (T > 12) fT = Pow(1.01, Num(T) - 12);
    const Num x2 = x * x;
    const Num x3 = x2 * x;
    const Num x4 = x2 * x2;
    const Num A =
        (Num(4.1667) * x4 - Num(4.1667) * x3 + Num(0.9583) * x2 + Num(0.2417) * x + 0.05) * fT;
    const Num B = Num(0.3) * x * fT;
    Num v;
    // DV 1 and 2 use the polynomial A, DV 3 and 5 use the linear B, DV 4 uses their mean, and any
    // other DV gives 0; the result is rounded to three decimals.
    switch (DV) {
        case 1:
        case 2:
            v = A;
            break;
        case 3:
        case 5:
            v = B;
            break;
        case 4:
            v = (A + B) / 2;
            break;
        default:
            return 0.0;
    }
    return (Round(v * 1000) / 1000).v;
}

double PeakFactorC(double t) {
    // Rounding before the division by 20 gives steps of 0.05; for example, t = 1 gives 29 / 20 =
    // 1.45, which is then cut to 1.3.
    Num v = Round(Num(29.32) * Pow(t, -0.0897)) / 20;
    if (v < 1.1) v = 1.1;
    if (v > 1.3) v = 1.3;
    return v.v;
}

double PeakFactorN(double t, double Bd) {
    Num B = Bd;
    if (B >= 6000) B = 6000;
    if (B < 1200) B = 1200;
    // p runs from 0 at B = 1200 to 1 at B = 6000, so B = 3600 gives 0.5 and weights both power
    // terms equally.
    const Num p = (B - 1200) / 4800;
    Num v =
        Round(Num(90.394) * Pow(t, -0.5577) * (Num(1) - p) + Num(51.626) * Pow(t, -0.4567) * p) /
        10;
    if (v < 1.5) v = 1.5;
    if (v > 2.0) v = 2.0;
    return v.v;
}

double VerticalShare(double xd) {
    Num x = xd;
    // Clamping x to 1/3..1/2 keeps the result between 0 and 1; for example, x = 0.4 gives 0.4.
    if (x >= Num(1) / 2) x = Num(1) / 2;
    if (x < Num(1) / 3) x = Num(1) / 3;
    return (Num(6) * x - 2).v;
}

}  // namespace sedrano
