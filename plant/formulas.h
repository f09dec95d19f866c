// The small formulas of the design calculation: oxygen saturation, the
// carbonic acid terms of the pH, the denitrification capacity, the peak
// factors and the share of vertical flow of a settling tank.
//
// Pure functions on the checked arithmetic of plant/arith.h: an argument
// outside the physical range can raise an arithmetic fault, which they throw
// as `Fault` (a temperature at or below -45.93 °C in O2Saturation, -273 °C in
// HenryCO2 and PK1Carbonic, a negative sludge age in the peak factors). The
// load-case and settling-tank calculations catch it.
#pragma once

#include <cstdint>

namespace sedrano {

// Oxygen saturation concentration in the activated sludge tank (mg/l) at T °C.
double O2Saturation(double T);
// Carbon dioxide solubility term of the pH calculation at T °C.
double HenryCO2(double T);
// First dissociation constant of carbonic acid, as pK, at T °C.
double PK1Carbonic(double T);
// Denitrification capacity (nitrate nitrogen per unit of BOD, three decimals)
// of process DV (1..5) at the denitrification share x and T °C.
double DenitCapacity(uint8_t DV, double x, double T);
// Peak factor of carbon respiration, 1.1 to 1.3, at sludge age t (d).
double PeakFactorC(double t);
// Peak factor of nitrification, 1.5 to 2.0, at sludge age t (d) and the
// plant's daily BOD load B (kg/d).
double PeakFactorN(double t, double B);
// Share of vertical flow of a settling tank, 0 to 1, from the ratio x of the
// inlet depth to the horizontal flow path.
double VerticalShare(double x);

}  // namespace sedrano
