// The secondary settling tank calculation.
//
// Every operation on record values goes through the checked arithmetic of
// plant/arith.h, so a division by zero, an invalid operation or an overflow
// throws `Fault` at the operation that raised it; each block below runs under
// its own guard and writes its fields one by one in the order of the steps,
// so a fault leaves the earlier fields written and the later ones as they
// were.
#include "plant/clarifier.h"

#include <cmath>

#include "plant/arith.h"
#include "plant/formulas.h"

namespace sedrano {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Tank types (NT) and scraper types (RT).
constexpr uint8_t kCircularTank = 1;
constexpr uint8_t kHopperTank = 2;
constexpr uint8_t kRectangularTank = 3;
constexpr uint8_t kBladeScraper = 2;

Num Sqr(Num x) {
    return Pow(x, 2);
}
Num Cube(Num x) {
    return Pow(x, 3);
}
Num CubeRoot(Num x) {
    return Pow(x, Num(1) / 3);
}

// Solids at the tank bottom and in the return sludge, the highest tank
// solids the return sludge permits, the return sludge flow, and at least one
// tank.
void SolidsAndFlows(TPlantData& p, const TLoadCaseData& lc) {
    p.TSZN = lc.TSAB;
    p.TSBS = (p.ISV > 0 && p.tE >= 0) ? (Num(1000) / p.ISV * CubeRoot(p.tE)).v : 0.0;
    p.TSRS = (Num(p.R2B) * p.TSBS).v;
    // The return sludge ratio -1 divides by zero here: the block ends like a
    // fault in the guarded blocks (the flows keep their old values).
    p._TSZN = (Num(p.TSRS) * p.RV / (Num(1) + p.RV)).v;
    p.QRS = (Num(p.RV) * p.QM).v;
    if (p.a < 1) p.a = 1.0;
}

// Hourly volumes of the separation, storage and thickening zone of all tanks.
struct ZoneVolumes {
    Num V2, V3, V4;
};

ZoneVolumes HourlyZoneVolumes(const TPlantData& p) {
    ZoneVolumes z;
    z.V2 = Num(0.5) * p.QM * (Num(1) + p.RV) / (Num(1) - Num(p.TSZN) * p.ISV / 1000);
    z.V3 = Num(0.45) * p.QM * (Num(1) + p.RV) * p.TSZN * p.ISV / 500;
    z.V4 = p.TSBS > 0 ? Num(p.TSZN) * p.QM * (Num(1) + p.RV) * p.tE / p.TSBS : Num(0);
    return z;
}

// Permitted overflow rate and sludge volume loading from the flow class,
// the required surface, and the largest return sludge ratio.
void PermittedLoadings(TPlantData& p) {
    const Num k = Trunc(Num(6) * p.VertShare);
    p._qA = (Num(1.6) + k / 15).v;
    p._qSV = (Num(500) + Num(25) * k).v;
    p._ANB = Max(Num(p.QM) / p._qA, Num(p.QM) * p.TSZN * p.ISV / p._qSV).v;
    p._RV = (Num(0.75) + k / 24).v;
}

// Depths of the separation, storage and thickening zone from the existing
// surface (kept when there is none), the required depth and the clear water
// zone of the circular and the rectangular tank.
void DepthZones(TPlantData& p, const ZoneVolumes& z) {
    if (p.ANB > 0) {
        p.H2 = (z.V2 / p.ANB).v;
        p.H3 = (z.V3 / p.ANB).v;
        p.H4 = (z.V4 / p.ANB).v;
    }
    const Num required = Num(0.5) + p.H2 + p.H3 + p.H4;
    p._HNB = required < 3.0 ? 3.0 : required.v;
}

// The clear water zone: the rest of the given depth, or of the required depth
// when no depth is given.
void ClearWaterZone(TPlantData& p) {
    const Num depth = p.HNB > 0 ? p.HNB : p._HNB;
    p.H1 = (depth - p.H2 - p.H3 - p.H4).v;
}

void CircularTank(TPlantData& p, const ZoneVolumes& z) {
    p.VertShare = p.dNB > 0 ? VerticalShare((Num(2) * p.HEinl / (Num(p.dNB) - p.dMB)).v) : 0.0;
    PermittedLoadings(p);
    p._dNB = Sqrt(Num(4) * p._ANB / p.a / kPi).v;
    p.ANB = (Num(kPi) * Sqr(Num(p.dNB) / 2) * p.a).v;
    p.ANBEFF = p.ANB;
    p.VNB = (Num(p.ANB) * p.HNB).v;
    DepthZones(p, z);
    ClearWaterZone(p);
}

void RectangularTank(TPlantData& p, const ZoneVolumes& z) {
    p.VertShare = p.lNB > 0 ? VerticalShare((Num(p.HEinl) / p.lNB).v) : 0.0;
    PermittedLoadings(p);
    if (p.bNB > 0) p._lNB = (Num(p._ANB) / p.a / p.bNB).v;
    p.ANB = (Num(p.bNB) * p.lNB * p.a).v;
    p.ANBEFF = p.ANB;
    p.VNB = (Num(p.ANB) * p.HNB).v;
    DepthZones(p, z);
    ClearWaterZone(p);
}

// The hopper tank: a vertical wall above a cone cut off at the bottom
// diameter; the zones fill one tank from the bottom.
void HopperTank(TPlantData& p, const ZoneVolumes& z) {
    p.VertShare = 1.0;
    p._qA = 2.0;
    p._qSV = 650.0;
    p._RV = 1.0;
    p.ANB = (Num(kPi) * Sqr(Num(p.dNB) / 2) * p.a).v;
    p.ANBEFF = p.ANB;

    const Num vTip = Num(kPi) * p.xNB * Cube(p.dSNB) / 24;  // missing tip below the bottom
    const Num vCone = Num(kPi) * p.xNB * Cube(p.dNB) / 24;  // whole cone up to the diameter
    p.VNB = (Num(kPi) * Sqr(Num(p.dNB) / 2) * p.HVNB + vCone - vTip).v;
    p.HNB = ((Num(p.dNB) - p.dSNB) / 2 * p.xNB + p.HVNB).v;

    const Num hc = Num(p.HNB) - p.HVNB;      // height of the hopper part
    const Num ht = Num(p.dSNB) * p.xNB / 2;  // height of the missing tip
    const Num w = p.dNB > 0 ? Num(4) / (Num(kPi) * Sqr(p.dNB)) : Num(0);  // inverse area
    const Num xNB = p.xNB;
    // Level of a filled volume, measured from the bottom.
    auto level = [&](Num vf) {
        Num h = CubeRoot(Num(3) * vf * Sqr(xNB) / kPi) - ht;
        if (h > hc && w > 0) h = (vf - vCone) * w + hc;
        return h;
    };
    Num vf = z.V4 / p.a + vTip;
    const Num l4 = level(vf);
    vf = vf + z.V3 / p.a;
    const Num l3 = level(vf);
    vf = vf + z.V2 / p.a;
    const Num l2 = level(vf);

    const Num required = Num(0.5) + l2;
    p._HNB = required < 3.0 ? 3.0 : required.v;
    p.H4 = l4.v;
    p.H3 = (l3 - l4).v;
    p.H2 = (l2 - l3).v;
    ClearWaterZone(p);
    // The inlet at the middle of the storage zone, to 0.1 m.
    p.HEinl = (Round(Num(10) * (Num(p.H1) + p.H2 + Num(p.H3) / 2)) / 10).v;

    // An inlet deeper than twice the wall height: the effective surface is the
    // hopper's cross-section at half the inlet depth.
    if (Num(p.HEinl) / 2 > p.HVNB) {
        const Num hf = Num(p.HNB) - p.HVNB + Num(p.dSNB) / 2 * p.xNB;  // height of the whole cone
        if (hf > 0) p.ANBEFF = (Num(p.ANB) * Sqr(hf - Num(p.HEinl) / 2 + p.HVNB) / Sqr(hf)).v;
    }
}

void Geometry(TPlantData& p) {
    const ZoneVolumes z = HourlyZoneVolumes(p);
    switch (p.NT) {
        case kCircularTank:
            CircularTank(p, z);
            break;
        case kHopperTank:
            HopperTank(p, z);
            break;
        case kRectangularTank:
            RectangularTank(p, z);
            break;
        default:
            break;  // an unknown tank type: no geometry
    }
}

// Existing sludge volume loading and surface overflow rate.
void Loading(TPlantData& p) {
    if (p.ANBEFF > 0) {
        p.qSV = (Num(p.QM) * p.TSZN * p.ISV / p.ANBEFF).v;
        p.qA = (Num(p.QM) / p.ANBEFF).v;
    }
}

// Sludge removal of a blade or flight scraper and the part of the return
// sludge flow it does not carry. Neither a suction scraper nor a hopper tank
// has one.
void Scraper(TPlantData& p) {
    if (!HasScraperBalance(p)) return;
    if (p.NT == kCircularTank) {
        if (p.vSR > 0) p.tSR = (Num(kPi) * p.dNB / p.vSR).v;
        if (p.fSR > 0) p.Qsr = (Num(p.a) * p.hSR * p.aR * p.vSR * p.dNB / 4 / p.fSR).v;
    } else {
        p.bSR = p.bNB;
        p.lW = p.lNB;
        p.lSR = (Num(15) * p.hSR).v;
        if (p.RT == kBladeScraper) {
            if (p.vSR > 0 && p.vF > 0) p.tSR = (Num(p.lW) / p.vSR + Num(p.lW) / p.vF + p.tS).v;
            if (p.fSR > 0 && p.tSR > 0)
                p.Qsr = (Num(p.a) * p.nTr * p.hSR * p.bSR * p.lSR / p.fSR / p.tSR).v;
        } else {  // flight scraper
            p.lB = p.lNB;
            if (p.vSR > 0) p.tSR = (Num(p.lB) / p.vSR).v;
            if (p.fSR > 0) p.Qsr = (Num(p.a) * p.nTr * p.vSR * p.bSR * p.hSR / p.fSR).v;
        }
    }
    p.Qk = (Num(p.QRS) - p.Qsr).v;
}

}  // namespace

void CalcClarifier(TPlantData& plant, int loadCase) {
    if (loadCase < 0 || loadCase > 3) return;
    Guarded([&] { SolidsAndFlows(plant, plant.LC[loadCase]); });
    Guarded([&] { Geometry(plant); });
    Guarded([&] { Loading(plant); });
    Guarded([&] { Scraper(plant); });
}

bool HasScraperBalance(const TPlantData& plant) {
    return plant.NT != kHopperTank && plant.RT > 1;
}

std::optional<double> RequiredSludgeRemovalFlow(const TPlantData& plant) {
    if (!(plant.TSBS > 0.0)) return std::nullopt;
    const double q = (plant.QRS * plant.TSRS - plant.Qk * plant.TSZN) / plant.TSBS;
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

}  // namespace sedrano
