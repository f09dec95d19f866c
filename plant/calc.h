// The design calculation of a plant record: the four load cases and the
// secondary settling tank.
//
// Every entry point works in place on the record it is given and returns
// nothing; none of them lets an arithmetic fault (plant/arith.h) escape.
// A load-case index is 0 (design load), 1 (lowest temperature), 2 (highest
// temperature) or 3 (the fourth case); a larger index does nothing.
#pragma once

#include <cstdint>

#include "plant/clarifier.h"
#include "plant/plantdata.h"

namespace sedrano {

// The full calculation: for the cases 0, 1, 2, 3 in this order
// PrepareLoadCase and CalcLoadCase, active or not, then the settling tank
// (CalcClarifier for case 0).
void CalcAll(TPlantData& plant);

// Converts the influent of one case between concentrations and loads (in the
// direction Flags bit 7 names) and splits the COD into its fractions.
void PrepareLoadCase(TPlantData& plant, uint8_t index);

// Calculates one load case: nitrogen and phosphorus balance, sludge age,
// volume (design case), sludge masses, safety factors, peak factors, oxygen,
// alkalinity and pH. An arithmetic fault ends the case silently at the
// faulting operation: what was written before keeps its new value, the rest
// keeps its old value.
void CalcLoadCase(TPlantData& plant, uint8_t index);

}  // namespace sedrano
