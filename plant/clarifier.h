// The secondary settling tank calculation: solids of the bottom and return
// sludge, return sludge flow, permitted loadings by the share of vertical
// flow, required and existing surface, the four depth zones (the cone
// geometry of a hopper tank), the existing loadings and the scraper's sludge
// removal.
#pragma once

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

}  // namespace sedrano
