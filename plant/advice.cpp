// Advice checks by topic: one function per topic, dispatched from one table in
// the order that "*" runs them. Every comparison is strict where the rule says
// "above" or "below" and works on the record's doubles as they stand, so a NaN
// makes such a test fail quietly instead of firing; a "not above" test is
// written as the negation of "above" and so holds for a NaN limit.
#include "plant/advice.h"

#include <cmath>

#include "plant/advicetexts.h"
#include "plant/clarifier.h"
#include "platform/numtext.h"

namespace sedrano {

namespace {

namespace tx = advicetext;

std::string Wrap(std::string_view open, std::string_view text) {
    std::string line;
    line.reserve(open.size() + text.size() + tx::kClose.size());
    line.append(open).append(text).append(tx::kClose);
    return line;
}

bool Active(const TLoadCaseData& c) {
    return (c.Flags & FlagsBit::Active) != 0;
}

uint8_t Objective(const TPlantData& p) {
    return p.RZ & RZBit::ObjectiveMask;
}

using Lines = std::vector<std::string>;

// ---------------------------------------------------------------- topics

// "RZ": aerobic sludge stabilisation against the size class.
void CheckRZ(const TPlantData& p, uint8_t, Lines& lines) {
    if ((p.RZ & RZBit::Stabilisation) && p.BDBSB > 6000)
        lines.push_back(FontBlue(tx::kStabilisationSize));
}

// "VE": primary settling together with aerobic stabilisation.
void CheckVE(const TPlantData& p, uint8_t, Lines& lines) {
    if ((p.RZ & RZBit::Stabilisation) && (p.VE & VEBit::VK))
        lines.push_back(FontBlue(tx::kPrimarySettling));
}

// "ZB": consistency of the influent values of the given case.
void CheckZB(const TPlantData& p, uint8_t k, Lines& lines) {
    const TLoadCaseData& c = p.LC[k];
    if (c.SCSBzb > c.CCSBzb) lines.push_back(FontRed(tx::kScodAboveCcod));
    if ((p.BM & BMBit::COD) && c.CCSBzb == 0) lines.push_back(FontRed(tx::kCcodRequired));
    if (c.CCSBzb > 0 && c.SCSBzb > 0 && c.CBSBzb > c.CCSBzb)
        lines.push_back(FontRed(tx::kCbodAboveCcod));
    if (c.SNH4zb > c.CTKNzb) lines.push_back(FontRed(tx::kNh4AboveTkn));
}

// "T1": the lowest-temperature case must not be warmer than the design load.
void CheckT1(const TPlantData& p, uint8_t, Lines& lines) {
    if (p.LC[1].T > p.LC[0].T) lines.push_back(FontRed(tx::kTemperatureHigher));
}

// "T2": the highest-temperature case must not be colder than the design load.
void CheckT2(const TPlantData& p, uint8_t, Lines& lines) {
    if (p.LC[2].T < p.LC[0].T) lines.push_back(FontRed(tx::kTemperatureLower));
}

// "NV": nitrogen shortage, effluent nitrate and denitrification.
void CheckNV(const TPlantData& p, uint8_t k, Lines& lines) {
    const TLoadCaseData& c = p.LC[k];
    if (c.WarnFlags & WarnBit::Nitrogen) {
        lines.push_back(FontRed(tx::kNitrogenShortage));
        return;
    }
    if (!(p.RZ & RZBit::DN)) return;
    if (c.SNO3an > 1.1 * c._SNO3an) {
        lines.push_back(FontBlue(tx::kNitrateExceeds));
        if (c.SNO3d0 - c._SNO3an > c.SNO3dmax) {
            // The capacity does not reach the set-point.
            if (c.VdV < c.VdVmax)
                lines.push_back(FontGray(tx::kIncreaseDenitShare));
            else if ((c.DV & DVBit::EC) && c.RF < c._RF)
                lines.push_back(FontGray(tx::kIncreaseRecirculation));
        } else if (c.RF < c._RF) {
            lines.push_back(FontGray(tx::kIncreaseRecirculation));
        } else {
            lines.push_back(FontGray(tx::kExternalCarbon));
        }
    } else if (c.SNO3an < 0.9 * c._SNO3an) {
        lines.push_back(FontBlue(tx::kDenitCapacityHigh));
        lines.push_back(FontGray(tx::kDenitShareReducible));
    }
}

// "PV": phosphorus shortage, anaerobic tank and effluent phosphorus.
void CheckPV(const TPlantData& p, uint8_t k, Lines& lines) {
    const TLoadCaseData& c = p.LC[k];
    if (c.WarnFlags & WarnBit::Phosphorus) {
        lines.push_back(FontRed(tx::kPhosphorusShortage));
        return;
    }
    if ((p.VE & VEBit::MB) && p.VMB < c.QT) lines.push_back(FontRed(tx::kAnaerobicTankSmall));
    if ((p.RZ & RZBit::FS) && c.SPO4an > c._SPO4an)
        lines.push_back(FontBlue(tx::kPhosphorusExceeds));
}

// The solids remedy of the sludge-age and safety-factor advice: the design
// case is held against the permissible inflow solids, the other cases against
// the solids of the design case.
bool SolidsBelowReference(const TPlantData& p, uint8_t k) {
    return k == 0 ? p.LC[0].TSBB < p._TSZN : p.LC[k].TSBB < p.LC[0].TSBB;
}

// "TTS": sludge age or safety factor, by treatment objective.
void CheckTTS(const TPlantData& p, uint8_t k, Lines& lines) {
    const TLoadCaseData& c = p.LC[k];
    switch (Objective(p)) {
        case 1:  // carbon removal only: the design case alone
            if (k == 0 && c.TTS < 0.99 * p._TTS) {
                lines.push_back(FontRed(tx::kSludgeAgeLow));
                lines.push_back(FontGray(tx::kRemedyVolume));
                if (c.TSBB < p._TSZN) lines.push_back(FontGray(tx::kRemedySolids));
            }
            break;
        case 3: {  // with nitrification
            const bool low = k == 1 ? c.SF < 1.195 : c.SF < p._SF - 0.1;
            if (!low) break;
            lines.push_back(FontRed(tx::kSafetyFactorLow));
            lines.push_back(FontGray(tx::kRemedyVolume));
            if (c.VdV > 0) lines.push_back(FontGray(tx::kRemedyDenitShare));
            if (SolidsBelowReference(p, k)) lines.push_back(FontGray(tx::kRemedySolids));
            if (k == 1 && (p.VE & VEBit::MB) && !(c.DV & DVBit::RM))
                lines.push_back(FontGray(tx::kRemedyAnaerobicRecirculation));
            break;
        }
        case 7:  // with aerobic sludge stabilisation
            if (c.TTS < 0.99 * p._TTS) {
                lines.push_back(FontRed(tx::kSludgeAgeLow));
                lines.push_back(FontGray(tx::kRemedyVolume));
                if (SolidsBelowReference(p, k)) lines.push_back(FontGray(tx::kRemedySolids));
            }
            break;
        default:
            break;
    }
}

// "SF": safety factor of nitrification (finer tolerance than "TTS").
void CheckSF(const TPlantData& p, uint8_t k, Lines& lines) {
    const TLoadCaseData& c = p.LC[k];
    if (Objective(p) != 3 || !(c.SF < p._SF - 0.01)) return;
    lines.push_back(FontRed(tx::kSafetyFactorLow));
    if (c.VdV > 0) lines.push_back(FontGray(tx::kRemedyDenitShare));
    if (c.TSBB < p._TSZN)
        lines.push_back(FontGray(tx::kRemedySolids));
    else
        lines.push_back(FontGray(tx::kRemedyVolume));
}

// "PH": alkalinity and pH of the design case and of the active cases 1 to 3.
void CheckPH(const TPlantData& p, uint8_t, Lines& lines) {
    auto any = [&p](auto test) {
        if (test(p.LC[0])) return true;
        for (int k = 1; k <= 3; ++k)
            if (Active(p.LC[k]) && test(p.LC[k])) return true;
        return false;
    };
    if (any([](const TLoadCaseData& c) { return c.SKSan < 1.5; })) {
        lines.push_back(FontRed(tx::kAlkalinityLow));
    } else if (p.SSA > 0 && p.HE > 0 && any([](const TLoadCaseData& c) { return c.pH < 6.6; })) {
        lines.push_back(FontRed(tx::kPhLow));
    }
}

// "TE": solids at the tank bottom and in the return sludge.
void CheckTE(const TPlantData& p, uint8_t, Lines& lines) {
    lines.push_back(FontGray(Format(tx::kBottomAndReturnSolids, {p.TSBS, p.TSRS})));
    if (p.TSZN > 0 && p.TSZN < 0.9 * p._TSZN) lines.push_back(FontBlue(tx::kThickeningTime));
}

// "ANB": surface area, surface overflow rate and sludge volume loading.
void CheckANB(const TPlantData& p, uint8_t, Lines& lines) {
    if (!(p.ANB > 0 && p.QM > 0)) return;
    lines.push_back(FontGray(Format(tx::kSurfaceArea, {p.ANB, p.qA, p.qSV})));
    if (p.qSV > 0 && !(p.qSV > p._qSV))
        lines.push_back(FontGreen(Format(tx::kSludgeVolumeLoadKept, {p._qSV})));
    if (p.qSV > 0 && RoundHalfEven(p.qSV) > 1.01 * RoundHalfEven(p._qSV))
        lines.push_back(FontRed(Format(tx::kSludgeVolumeLoadExceeded, {p._qSV})));
    if (p.qA > 0 && !(p.qA > p._qA))
        lines.push_back(FontGreen(Format(tx::kOverflowRateKept, {p._qA})));
    if (p.qA > 0 && p.qA > 1.01 * p._qA)
        lines.push_back(FontRed(Format(tx::kOverflowRateExceeded, {p._qA})));
}

// "HNB": depth and hopper slope of the settling tank.
void CheckHNB(const TPlantData& p, uint8_t, Lines& lines) {
    if (!(p.HNB > 0)) return;
    if (p.NT == 2) {  // hopper-bottom tank
        if (p.xNB >= 1.4 && p.xNB < 1.6) lines.push_back(FontRed(tx::kHopperSlopeSmall));
        if (p.xNB < 1.4) lines.push_back(FontRed(tx::kHopperSlopeTooSmall));
        if (p.HNB < 0.999 * p._HNB) lines.push_back(FontRed(tx::kHopperDepthInsufficient));
        return;
    }
    // Depths compared in whole centimetres.
    if (RoundHalfEven((p.HNB - 0.5) * 100) < RoundHalfEven((p.H2 + p.H3 + p.H4) * 100))
        lines.push_back(FontRed(tx::kDepthLimiting));
    if ((p.qSV > 0 && p.qSV > 1.01 * p._qSV) || (p.qA > 0 && p.qA > 1.01 * p._qA))
        lines.push_back(FontRed(tx::kLimitsChanged));
    else if (p.qSV > 0 && p.qSV < 0.9 * p._qSV && p.qA > 0 && p.qA < 0.9 * p._qA)
        lines.push_back(FontBlue(tx::kGeometryPermitsMore));
}

// "QSR": solids balance of a blade or flight scraper, one line; none where the
// calculation forms no scraper balance, whatever `Qsr` the record still holds.
// Without bottom solids nothing is required; a requirement that is not a
// finite number is never below the scraper's flow.
void CheckQSR(const TPlantData& p, uint8_t, Lines& lines) {
    if (!HasScraperBalance(p)) return;
    bool fulfilled = false;
    if (!(p.TSBS > 0)) {
        fulfilled = 0.0 < p.Qsr;
    } else {
        const std::optional<double> required = RequiredSludgeRemovalFlow(p);
        fulfilled = required && *required < p.Qsr;
    }
    lines.push_back(fulfilled ? FontGreen(tx::kSolidsBalanceFulfilled)
                              : FontRed(tx::kSolidsBalanceNotFulfilled));
}

// "OV": oxygen demand on BOD basis against that on COD basis, active cases.
void CheckOV(const TPlantData& p, uint8_t, Lines& lines) {
    if (p.BM & BMBit::COD) return;
    for (const TLoadCaseData& c : p.LC) {
        if (Active(c) && c.OVcc > 0 && std::fabs(c.OVcc - c.OVcb) / c.OVcc > 0.05) {
            lines.push_back(FontBlue(tx::kOxygenDemandDiffers));
            lines.push_back(FontGray(tx::kCodCalculationAdvised));
            return;
        }
    }
}

struct TTopicBlock {
    std::string_view Key;
    bool UsesGivenCase;  // reads the load case of the given index
    void (*Check)(const TPlantData&, uint8_t, Lines&);
};

// The topics in the order "*" runs them.
constexpr TTopicBlock kTopicBlocks[] = {
    {"RZ", false, CheckRZ},   {"VE", false, CheckVE},   {"ZB", true, CheckZB},
    {"T1", false, CheckT1},   {"T2", false, CheckT2},   {"NV", true, CheckNV},
    {"PV", true, CheckPV},    {"TTS", true, CheckTTS},  {"SF", true, CheckSF},
    {"PH", false, CheckPH},   {"TE", false, CheckTE},   {"ANB", false, CheckANB},
    {"HNB", false, CheckHNB}, {"QSR", false, CheckQSR}, {"OV", false, CheckOV},
};

}  // namespace

std::string FontRed(std::string_view text) {
    return Wrap(tx::kOpenRed, text);
}
std::string FontBlue(std::string_view text) {
    return Wrap(tx::kOpenBlue, text);
}
std::string FontGreen(std::string_view text) {
    return Wrap(tx::kOpenGreen, text);
}
std::string FontGray(std::string_view text) {
    return Wrap(tx::kOpenGray, text);
}

void CheckTopic(std::string_view topic, TPlantData plant, uint8_t loadCase,
                std::vector<std::string>& lines) {
    std::string key(topic);
    for (char& ch : key)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    const bool all = key == "*";
    for (const TTopicBlock& block : kTopicBlocks) {
        if (!all && key != block.Key) continue;
        if (block.UsesGivenCase && loadCase > 3) continue;
        block.Check(plant, loadCase, lines);
    }
}

}  // namespace sedrano
