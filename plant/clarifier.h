// The secondary settling tank calculation: solids of the bottom and return
// sludge, return sludge flow, permitted loadings by the share of vertical
// flow, required and existing surface, the four depth zones (the cone
// geometry of a hopper tank), the existing loadings and the scraper's sludge
// removal.
#pragma once

#include <optional>

#include "plant/plantdata.h"

namespace sedrano {

// Dimensions the settling tank of `plant` in place, with the solids of load
// case `loadCase` (0..3; every caller passes 0, the design load) as the tank
// inflow solids. An index outside 0..3 leaves the record as it is.
//
// The calculation runs in four blocks: the solids and flows (TSZN to QRS and
// the number of tanks), the geometry, the loadings and the scraper. An
// arithmetic fault (plant/arith.h) ends its block at the faulting operation:
// the fields the block wrote before keep their new values, the later ones
// keep their old values, and the next block runs. Nothing is reported and no
// fault leaves the function.
void CalcClarifier(TPlantData& plant, int loadCase);

// The sludge removal flow that the solids balance of the scraper requires,
// (QRS x TSRS - Qk x TSZN) / TSBS, in m³/h. nullopt when TSBS is not above 0
// (no bottom solids, or not a number) or the quotient is not a finite number;
// each caller decides what stands in then (the tables leave the cell empty,
// the scraper page counts 0, the advice counts 0 without bottom solids and
// judges an unbounded requirement as not met).
std::optional<double> RequiredSludgeRemovalFlow(const TPlantData& plant);

// True when the calculation forms the scraper's removal flow `Qsr` and so a
// solids balance of the scraper: a blade or flight scraper (`RT` above 1) in a
// tank that is not a hopper tank (`NT` not 2). A suction scraper or a hopper
// tank has none, whatever `Qsr` the record holds.
bool HasScraperBalance(const TPlantData& plant);

}  // namespace sedrano
