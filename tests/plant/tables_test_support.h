// Shared by the table tests: the tests' own list of table fields with the
// record offset each one carries, and a record stamped with distinct values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "plant/plantdata.h"
#include "tests/support/recordbytes.h"

namespace sedrano::test {

struct Mapped {
    const char* Name;
    std::size_t Offset;  // from the start of the record (plant, parameters) or of one load case
};

// Plant table fields that carry a double of the record unchanged.
inline const std::vector<Mapped> kPlantFloats = {
    {"Qsr", 6248},  {"BDBSB", 536}, {"_TSBB", 552},   {"_TSBA", 560}, {"_TTS", 568},
    {"_TTSa", 568}, {"_SF", 584},   {"VBB", 632},     {"_VBB", 640},  {"nKask", 648},
    {"VMB", 680},   {"VAS", 696},   {"HE", 672},      {"QM", 6056},   {"QZN", 6056},
    {"a", 6064},    {"ANB", 6072},  {"ANBEFF", 6080}, {"_ANB", 6088}, {"VNB", 6096},
    {"qA", 6104},   {"_qA", 6112},  {"qSV", 6120},    {"_qSV", 6128}, {"ISV", 6136},
    {"tE", 6144},   {"RV", 6160},   {"_RV", 6168},    {"TSRS", 6192}, {"TSBS", 6200},
    {"R2B", 6208},  {"TSZN", 6176}, {"_TSZN", 6184},  {"Qk", 6240},   {"QRS", 6256},
    {"H1", 6264},   {"H2", 6272},   {"H3", 6280},     {"H4", 6288},   {"HNB", 6296},
    {"_HNB", 6304}, {"HVNB", 6400}, {"HEinl", 6312},  {"dNB", 6328},  {"_dNB", 6336},
    {"dMB", 6344},  {"bNB", 6352},  {"lNB", 6360},    {"_lNB", 6368}, {"dSNB", 6384},
    {"xNB", 6392},  {"aR", 6416},   {"fSR", 6424},    {"bSR", 6432},  {"hSR", 6440},
    {"tSR", 6448},  {"tS", 6456},   {"lB", 6464},     {"lW", 6472},   {"lSR", 6480},
    {"vSR", 6488},  {"vF", 6496},   {"nTr", 6216},
};

// Plant table fields that carry a whole byte of the record.
inline const std::vector<Mapped> kPlantBytes = {
    {"GE", 531}, {"VE", 532}, {"FT", 549}, {"NT", 6048}, {"RT", 6408},
};

// Load-case table fields that carry a double of their load case unchanged.
inline const std::vector<Mapped> kLoadCaseFloats = {
    {"QD", 520},      {"QT", 528},      {"CCSBzb", 544},   {"SCSBzb", 552},  {"SCSBizb", 568},
    {"XCSBzb", 560},  {"XCSBizb", 576}, {"SCSBazb", 584},  {"XCSBazb", 592}, {"SCSBdos", 616},
    {"CBSBzb", 600},  {"XTSzb", 624},   {"XTSizb", 632},   {"CTKNzb", 656},  {"SNH4zb", 640},
    {"SNO3zb", 648},  {"CPzb", 664},    {"SKSzb", 672},    {"SNH4an", 800},  {"SNO3an", 816},
    {"_SNO3an", 824}, {"SorgNan", 832}, {"SPO4an", 840},   {"_SPO4an", 848}, {"SKSan", 856},
    {"XNBM", 1032},   {"SNH4n0", 864},  {"SNH4n", 872},    {"SNO3d0", 880},  {"SNO3dmax", 888},
    {"SNO3d", 896},   {"XCSBBM", 1008}, {"XCSBIBM", 1016}, {"XPBM", 1040},   {"XPBIOP", 1048},
    {"XPF", 912},     {"FM", 1088},     {"Beta", 1080},    {"TSBB", 920},    {"TSAB", 928},
    {"T", 936},       {"TTS", 944},     {"TTSa", 952},     {"SF", 960},      {"MH", 968},
    {"MX", 976},      {"MI", 984},      {"MP", 992},       {"MF", 1000},     {"VdV", 1096},
    {"RF", 1152},     {"_RF", 1160},    {"tT", 1168},      {"_tT", 1176},    {"QKask", 1184},
    {"_QKask", 1192}, {"fC", 1216},     {"fN", 1232},      {"cs", 1256},     {"cx", 1248},
    {"OVcb", 1272},   {"OVcc", 1304},   {"OVn", 1280},     {"OVd", 1288},    {"OVh", 1312},
    {"OCh", 1320},
};

// Parameter table fields with their parameter's offset (6,504 + 8 x i).
inline const std::vector<Mapped> kParameterFloats = {
    {"fTh", 6504},       {"fTa", 6544},        {"fTd", 6584},      {"Yh", 6512},
    {"Bh", 6520},        {"Ya", 6552},         {"Ba", 6560},       {"Mueamax", 6568},
    {"kN", 6576},        {"fOVs", 6592},       {"fOVe", 6600},     {"fP", 6624},
    {"fI", 6632},        {"fdP", 6640},        {"fbP", 6648},      {"fKS", 6656},
    {"fXNBM", 6664},     {"fXNBM_C", 6672},    {"fXPBM", 6680},    {"fXPBM_C", 6688},
    {"fXPBIOP", 6696},   {"fXPBIOP_C", 6704},  {"fXPBIOPD", 6712}, {"fXPBIOPD_C", 6720},
    {"fXPBIOPT", 6728},  {"fXPBIOPT_C", 6736}, {"fCSB_A", 6744},   {"fCSB_B", 6752},
    {"fCSB_B_VK", 6760}, {"fCSB_i", 6768},     {"fCSB_oTS", 6776},
};

// True for the offsets inside the short strings (project, person, the load-case names).
inline bool InShortString(std::size_t offset) {
    if (offset >= 8 && offset < 520) return true;
    if (offset >= kLoadCaseStart && offset < kLoadCaseStart + 4 * kLoadCaseSize) {
        return (offset - kLoadCaseStart) % kLoadCaseSize < 512;
    }
    return false;
}

// Every 8-byte slot outside the short strings holds a distinct double
// (offset / 8 + 0.5); then the byte fields get distinct bytes: BM 0x06,
// RZ 0xB3 (objective 3, DN, reserved bits 5 and 7), GE 0xA1, VE 0x27, FT 0x02, NT 0x01, RT 0x03; load case k gets
// Flags 0x11 + 0x12 k (active), DV 0xC1 + k. Strings: "Projekt & Co",
// "Bearbeiter", names "n<k>" and "t<k>".
inline TPlantData StampedRecord() {
    TPlantData rec = ZeroPlantData();
    for (std::size_t off = 0; off + 8 <= sizeof rec; off += 8) {
        if (!InShortString(off)) SetDoubleAt(rec, off, static_cast<double>(off) / 8.0 + 0.5);
    }
    rec.FileKind = 1;
    rec.BM = 0x06;
    rec.RZ = 0xB3;
    rec.GE = 0xA1;
    rec.VE = 0x27;
    rec.FT = 0x02;
    rec.NT = 0x01;
    rec.RT = 0x03;
    rec.Projekt.Set("Projekt & Co");
    rec.Bearbeiter.Set("Bearbeiter");
    for (int k = 0; k < 4; ++k) {
        rec.LC[k].Flags = static_cast<uint16_t>(0x11 + 0x12 * k);
        rec.LC[k].DV = static_cast<uint8_t>(0xC1 + k);
        rec.LC[k].Bezeichn.Set("n" + std::to_string(k));
        rec.LC[k].Text.Set("t" + std::to_string(k));
    }
    return rec;
}

// Offsets at which two records differ.
inline std::vector<std::size_t> DiffOffsets(const TPlantData& a, const TPlantData& b) {
    std::vector<std::size_t> out;
    const auto* pa = reinterpret_cast<const unsigned char*>(&a);
    const auto* pb = reinterpret_cast<const unsigned char*>(&b);
    for (std::size_t i = 0; i < sizeof(TPlantData); ++i) {
        if (pa[i] != pb[i]) out.push_back(i);
    }
    return out;
}

}  // namespace sedrano::test
