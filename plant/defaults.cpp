#include "plant/defaults.h"

#include <cstring>

namespace sedrano {

namespace {

struct LoadCaseDefaults {
    const char* ShortName;
    const char* LongName;
    uint16_t Flags;
    double T;
};

constexpr LoadCaseDefaults kLoadCases[4] = {
    {"Dimens.", "Dimensioning", FlagsBit::Active, 12.0},
    {"Lowest temperature", "Proof of nitrification at lowest temperature",
     FlagsBit::Active | FlagsBit::Default1 | FlagsBit::Default2, 10.0},
    {"Highest temperature", "Calculation of oxygen uptake at highest temperature",
     FlagsBit::Active | FlagsBit::Default1, 20.0},
    {"Special load", "Special load", FlagsBit::Active | FlagsBit::Default1, 0.0},
};

// P0..P34; P17 (fdP), P18 (fbP) and P19 (fKS) start at 0.
constexpr double kParams[prm::Count] = {
    1.072, 0.75,  0.17,  0.67,  0.0,    // fTh Yh Bh Yh_C P4
    1.103, 0.15,  0.17,  0.47,  1.0,    // fTa Ya Ba Mueamax kN
    1.072, 0.56,  0.15,  0.75,  0.2,    // fTd fOVs fOVe P13 P14
    0.6,   0.2,   0.0,   0.0,   0.0,    // fP fI fdP fbP fKS
    0.05,  0.025, 0.01,  0.005, 0.015,  // fXNBM fXNBM_C fXPBM fXPBM_C fXPBIOP
    0.007, 0.005, 0.002, 0.01,  0.005,  // fXPBIOP_C fXPBIOPD fXPBIOPD_C fXPBIOPT fXPBIOPT_C
    0.25,  0.3,   0.2,   0.05,  1.45,   // fCSB_A fCSB_B fCSB_B_VK fCSB_i fCSB_oTS
};

bool ValidCase(int k) {
    return k >= 0 && k < 4;
}

}  // namespace

const char* BuiltInLoadCaseShortName(int k) {
    return ValidCase(k) ? kLoadCases[k].ShortName : "";
}
const char* BuiltInLoadCaseLongName(int k) {
    return ValidCase(k) ? kLoadCases[k].LongName : "";
}

void SetBuiltInLoadCaseNames(TPlantData& rec) {
    for (int k = 0; k < 4; ++k) {
        rec.LC[k].Bezeichn.Set(kLoadCases[k].ShortName);
        rec.LC[k].Text.Set(kLoadCases[k].LongName);
    }
}

void BuiltInDefaults(TPlantData& rec) {
    std::memset(&rec, 0, sizeof rec);
    rec.FileKind = 1;
    rec.NT = 1;
    rec.a = 1.0;
    rec.nTr = 1.0;
    rec.RT = 1;
    rec.aR = 1.0;
    for (int k = 0; k < 4; ++k) {
        rec.LC[k].Flags = kLoadCases[k].Flags;
        rec.LC[k].T = kLoadCases[k].T;
    }
    SetBuiltInLoadCaseNames(rec);
    for (int i = 0; i < prm::Count; ++i) rec.P[i] = kParams[i];
}

TPlantData BuiltInDefaults() {
    TPlantData rec;
    BuiltInDefaults(rec);
    return rec;
}

}  // namespace sedrano
