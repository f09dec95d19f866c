// The eight influent quantities that a load case holds both as a
// concentration [mg/l] and as a load [kg/d], in the order of the influent
// input: COD, dissolved COD, BOD, filterable solids, TKN, ammonia, nitrate
// and phosphorus. Each pair names its two fields by their offsets within
// TLoadCaseData; InfluentValue reaches a field by such an offset. The
// preparation of a load case converts one side into the other, the wizard
// copies the side being edited from the design load and shows both.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plant/plantdata.h"

namespace sedrano {

struct TInfluentPair {
    std::size_t Concentration;
    std::size_t Load;
};
inline constexpr TInfluentPair kInfluentPairs[8] = {
    {offsetof(TLoadCaseData, CCSBzb), offsetof(TLoadCaseData, BDCSBzb)},
    {offsetof(TLoadCaseData, SCSBzb), offsetof(TLoadCaseData, BDSCSBzb)},
    {offsetof(TLoadCaseData, CBSBzb), offsetof(TLoadCaseData, BDBSBzb)},
    {offsetof(TLoadCaseData, XTSzb), offsetof(TLoadCaseData, BDXTSzb)},
    {offsetof(TLoadCaseData, CTKNzb), offsetof(TLoadCaseData, BDTKNzb)},
    {offsetof(TLoadCaseData, SNH4zb), offsetof(TLoadCaseData, BDNH4zb)},
    {offsetof(TLoadCaseData, SNO3zb), offsetof(TLoadCaseData, BDNO3zb)},
    {offsetof(TLoadCaseData, CPzb), offsetof(TLoadCaseData, BDPzb)},
};
inline double& InfluentValue(TLoadCaseData& lc, std::size_t offset) {
    return *reinterpret_cast<double*>(reinterpret_cast<std::byte*>(&lc) + offset);
}
inline double InfluentValue(const TLoadCaseData& lc, std::size_t offset) {
    return *reinterpret_cast<const double*>(reinterpret_cast<const std::byte*>(&lc) + offset);
}

}  // namespace sedrano
