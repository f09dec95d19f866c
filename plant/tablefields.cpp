// The field lists of the plant, load-case and parameter tables, with the
// record field each one is filled from, and the texts of the derived fields.
#include <cstddef>

#include "plant/tablelayout.h"
#include "plant/tables.h"

namespace sedrano {

namespace tablelayout {

namespace {

// Plant table `d`: name, type, size, display format, visible, source, offset, written back.
const FieldLayout kPlant[] = {
    {"Program", TFieldType::String, 20, "", true, Fill::Derived, 0, false},
    {"Version", TFieldType::String, 20, "", true, Fill::Derived, 0, false},
    {"File", TFieldType::String, 20, "", true, Fill::None, 0, false},
    {"Projekt", TFieldType::String, 255, "", true, Fill::Text, offsetof(TPlantData, Projekt), true},
    {"Bearbeiter", TFieldType::String, 80, "", false, Fill::Text, offsetof(TPlantData, Bearbeiter),
     true},
    {"Datum", TFieldType::Date, 0, "", false, Fill::Derived, 0, true},
    {"ID", TFieldType::Integer, 0, "", false, Fill::None, 0, false},
    {"PATH", TFieldType::String, 20, "", true, Fill::Derived, 0, false},
    {"Modus", TFieldType::Integer, 0, "", false, Fill::None, 0, false},
    {"BM", TFieldType::Integer, 0, "", true, Fill::Derived, 0, false},
    {"RZ", TFieldType::Integer, 0, "", false, Fill::Derived, 0, true},
    {"RZIEL", TFieldType::String, 20, "", false, Fill::Derived, 0, false},
    {"GE", TFieldType::Integer, 0, "", true, Fill::Byte, offsetof(TPlantData, GE), false},
    {"VE", TFieldType::Integer, 0, "", false, Fill::Byte, offsetof(TPlantData, VE), true},
    {"DN", TFieldType::SmallInt, 0, "", true, Fill::Derived, 0, true},
    {"FS", TFieldType::SmallInt, 0, "", true, Fill::Derived, 0, true},
    {"VK", TFieldType::SmallInt, 0, "", true, Fill::Derived, 0, false},
    {"MB", TFieldType::SmallInt, 0, "", true, Fill::Derived, 0, false},
    {"AS", TFieldType::SmallInt, 0, "", true, Fill::Derived, 0, false},
    {"NS", TFieldType::SmallInt, 0, "", true, Fill::Derived, 0, false},
    {"FT", TFieldType::Integer, 0, "", false, Fill::Byte, offsetof(TPlantData, FT), true},
    {"FTYP", TFieldType::String, 40, "", false, Fill::Derived, 0, false},
    {"NT", TFieldType::Integer, 0, "", false, Fill::Byte, offsetof(TPlantData, NT), true},
    {"NTYP", TFieldType::String, 40, "", false, Fill::Derived, 0, false},
    {"RT", TFieldType::Integer, 0, "", false, Fill::Byte, offsetof(TPlantData, RT), true},
    {"RTYP", TFieldType::String, 40, "", false, Fill::Derived, 0, false},
    {"ST", TFieldType::Integer, 0, "", true, Fill::Derived, 0, false},
    {"STYP", TFieldType::String, 40, "", true, Fill::Derived, 0, false},
    {"Qsr", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, Qsr), false},
    {"_QSR", TFieldType::Float, 0, "", true, Fill::Derived, 0, false},
    {"BDBSB", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, BDBSB), true},
    {"_TSBB", TFieldType::Float, 0, "##0.00", false, Fill::Float, offsetof(TPlantData, _TSBB),
     false},
    {"_TSBA", TFieldType::Float, 0, "##0.00", false, Fill::Float, offsetof(TPlantData, _TSBA),
     false},
    {"_TTS", TFieldType::Float, 0, "##0.00", false, Fill::Float, offsetof(TPlantData, _TTS), false},
    {"_TTSa", TFieldType::Float, 0, "##0.00", false, Fill::Float, offsetof(TPlantData, _TTS),
     false},
    {"_SF", TFieldType::Float, 0, "#0.00", false, Fill::Float, offsetof(TPlantData, _SF), false},
    {"VBB", TFieldType::Float, 0, "#####0", true, Fill::Float, offsetof(TPlantData, VBB), true},
    {"_VBB", TFieldType::Float, 0, "#####0", false, Fill::Float, offsetof(TPlantData, _VBB), false},
    {"nKask", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TPlantData, nKask), true},
    {"VMB", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TPlantData, VMB), true},
    {"VAS", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TPlantData, VAS), true},
    {"HE", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TPlantData, HE), false},
    {"QM", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TPlantData, QM), true},
    {"QZN", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TPlantData, QM), false},
    {"a", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, a), true},
    {"ANB", TFieldType::Float, 0, "####0", false, Fill::Float, offsetof(TPlantData, ANB), true},
    {"ANBEFF", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TPlantData, ANBEFF), false},
    {"_ANB", TFieldType::Float, 0, "####0", false, Fill::Float, offsetof(TPlantData, _ANB), false},
    {"VNB", TFieldType::Float, 0, "####0", false, Fill::Float, offsetof(TPlantData, VNB), true},
    {"qA", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, qA), false},
    {"_qA", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TPlantData, _qA), false},
    {"qSV", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, qSV), false},
    {"_qSV", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, _qSV), false},
    {"ISV", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, ISV), true},
    {"tE", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, tE), true},
    {"RV", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, RV), true},
    {"_RV", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, _RV), false},
    {"TSRS", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, TSRS), false},
    {"TSBS", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, TSBS), false},
    {"R2B", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, R2B), true},
    {"TSZN", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TPlantData, TSZN), true},
    {"_TSZN", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TPlantData, _TSZN), false},
    {"Qk", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, Qk), false},
    {"QRS", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, QRS), false},
    {"H1", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, H1), false},
    {"H2", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, H2), false},
    {"H3", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, H3), false},
    {"H4", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, H4), false},
    {"HNB", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, HNB), true},
    {"_HNB", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, _HNB), false},
    {"HVNB", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TPlantData, HVNB), true},
    {"HEinl", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TPlantData, HEinl), true},
    {"dNB", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, dNB), true},
    {"_dNB", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, _dNB), false},
    {"dMB", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TPlantData, dMB), false},
    {"bNB", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, bNB), true},
    {"lNB", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, lNB), true},
    {"_lNB", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, _lNB), false},
    {"dSNB", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, dSNB), true},
    {"xNB", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, xNB), true},
    {"aR", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, aR), true},
    {"fSR", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, fSR), true},
    {"bSR", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, bSR), true},
    {"hSR", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, hSR), true},
    {"tSR", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, tSR), true},
    {"tS", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, tS), true},
    {"lB", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, lB), true},
    {"lW", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, lW), true},
    {"lSR", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, lSR), true},
    {"vSR", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, vSR), true},
    {"vF", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, vF), true},
    {"nTr", TFieldType::Float, 0, "", false, Fill::Float, offsetof(TPlantData, nTr), true},
};

// Load-case table `dl`; offsets count from the start of one load case.
const FieldLayout kLoadCase[] = {
    {"Bezeichn", TFieldType::String, 80, "", true, Fill::Text, offsetof(TLoadCaseData, Bezeichn),
     true},
    {"Text", TFieldType::String, 80, "", true, Fill::Text, offsetof(TLoadCaseData, Text), false},
    {"Status", TFieldType::SmallInt, 0, "", true, Fill::None, 0, false},
    {"Aktiv", TFieldType::Integer, 0, "", true, Fill::Derived, 0, false},
    {"LNR", TFieldType::SmallInt, 0, "", true, Fill::Derived, 0, false},
    {"ID", TFieldType::Integer, 0, "", false, Fill::None, 0, false},
    {"QD", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TLoadCaseData, QD), true},
    {"QT", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TLoadCaseData, QT), true},
    {"CCSBzb", TFieldType::Float, 0, "####0", true, Fill::Float, offsetof(TLoadCaseData, CCSBzb),
     true},
    {"SCSBzb", TFieldType::Float, 0, "####0", true, Fill::Float, offsetof(TLoadCaseData, SCSBzb),
     true},
    {"SCSBizb", TFieldType::Float, 0, "####0", true, Fill::Float, offsetof(TLoadCaseData, SCSBizb),
     true},
    {"XCSBzb", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TLoadCaseData, XCSBzb), false},
    {"XCSBizb", TFieldType::Float, 0, "####0", true, Fill::Float, offsetof(TLoadCaseData, XCSBizb),
     true},
    {"SCSBazb", TFieldType::Float, 0, "####0", true, Fill::Float, offsetof(TLoadCaseData, SCSBazb),
     true},
    {"XCSBazb", TFieldType::Float, 0, "####0", true, Fill::Float, offsetof(TLoadCaseData, XCSBazb),
     true},
    {"SCSBdos", TFieldType::Float, 0, "####0", true, Fill::Float, offsetof(TLoadCaseData, SCSBdos),
     true},
    {"CBSBzb", TFieldType::Float, 0, "####0", true, Fill::Float, offsetof(TLoadCaseData, CBSBzb),
     true},
    {"XTSzb", TFieldType::Float, 0, "####0", true, Fill::Float, offsetof(TLoadCaseData, XTSzb),
     true},
    {"XTSizb", TFieldType::Float, 0, "####0", true, Fill::Float, offsetof(TLoadCaseData, XTSizb),
     true},
    {"CTKNzb", TFieldType::Float, 0, "###0.0", true, Fill::Float, offsetof(TLoadCaseData, CTKNzb),
     true},
    {"SNH4zb", TFieldType::Float, 0, "###0.0", true, Fill::Float, offsetof(TLoadCaseData, SNH4zb),
     true},
    {"SNO3zb", TFieldType::Float, 0, "###0.0", true, Fill::Float, offsetof(TLoadCaseData, SNO3zb),
     true},
    {"CPzb", TFieldType::Float, 0, "##0.00", true, Fill::Float, offsetof(TLoadCaseData, CPzb),
     true},
    {"SKSzb", TFieldType::Float, 0, "##0.00", true, Fill::Float, offsetof(TLoadCaseData, SKSzb),
     true},
    {"SNH4an", TFieldType::Float, 0, "###0.0", true, Fill::Float, offsetof(TLoadCaseData, SNH4an),
     false},
    {"SNO3an", TFieldType::Float, 0, "###0.0", true, Fill::Float, offsetof(TLoadCaseData, SNO3an),
     false},
    {"_SNO3an", TFieldType::Float, 0, "###0.0", true, Fill::Float, offsetof(TLoadCaseData, _SNO3an),
     false},
    {"SorgNan", TFieldType::Float, 0, "###0.0", true, Fill::Float, offsetof(TLoadCaseData, SorgNan),
     false},
    {"SPO4an", TFieldType::Float, 0, "##0.00", true, Fill::Float, offsetof(TLoadCaseData, SPO4an),
     false},
    {"_SPO4an", TFieldType::Float, 0, "##0.00", true, Fill::Float, offsetof(TLoadCaseData, _SPO4an),
     false},
    {"SKSan", TFieldType::Float, 0, "##0.00", true, Fill::Float, offsetof(TLoadCaseData, SKSan),
     false},
    {"XNBM", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TLoadCaseData, XNBM), false},
    {"SNH4n0", TFieldType::Float, 0, "###0.0", true, Fill::Float, offsetof(TLoadCaseData, SNH4n0),
     false},
    {"SNH4n", TFieldType::Float, 0, "###0.0", true, Fill::Float, offsetof(TLoadCaseData, SNH4n),
     false},
    {"SNO3d0", TFieldType::Float, 0, "###0.0", true, Fill::Float, offsetof(TLoadCaseData, SNO3d0),
     false},
    {"SNO3dmax", TFieldType::Float, 0, "###0.0", true, Fill::Float,
     offsetof(TLoadCaseData, SNO3dmax), false},
    {"SNO3d", TFieldType::Float, 0, "###0.0", true, Fill::Float, offsetof(TLoadCaseData, SNO3d),
     false},
    {"EC", TFieldType::SmallInt, 0, "", true, Fill::Derived, 0, false},
    {"RM", TFieldType::SmallInt, 0, "", true, Fill::Derived, 0, false},
    {"XCSBBM", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TLoadCaseData, XCSBBM), false},
    {"XCSBIBM", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TLoadCaseData, XCSBIBM),
     false},
    {"XPBM", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TLoadCaseData, XPBM), false},
    {"XPBIOP", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TLoadCaseData, XPBIOP), false},
    {"XPF", TFieldType::Float, 0, "##0.00", true, Fill::Float, offsetof(TLoadCaseData, XPF), false},
    {"FM", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TLoadCaseData, FM), false},
    {"Beta", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TLoadCaseData, Beta), false},
    {"TSBB", TFieldType::Float, 0, "##0.00", true, Fill::Float, offsetof(TLoadCaseData, TSBB),
     true},
    {"TSAB", TFieldType::Float, 0, "##0.00", true, Fill::Float, offsetof(TLoadCaseData, TSAB),
     true},
    {"T", TFieldType::Float, 0, "#0.00", true, Fill::Float, offsetof(TLoadCaseData, T), true},
    {"TTS", TFieldType::Float, 0, "##0.00", true, Fill::Float, offsetof(TLoadCaseData, TTS), true},
    {"TTSa", TFieldType::Float, 0, "##0.00", true, Fill::Float, offsetof(TLoadCaseData, TTSa),
     true},
    {"SF", TFieldType::Float, 0, "#0.00", true, Fill::Float, offsetof(TLoadCaseData, SF), true},
    {"MH", TFieldType::Float, 0, "#####0", true, Fill::Float, offsetof(TLoadCaseData, MH), false},
    {"MX", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TLoadCaseData, MX), false},
    {"MI", TFieldType::Float, 0, "#####0", true, Fill::Float, offsetof(TLoadCaseData, MI), false},
    {"MP", TFieldType::Float, 0, "#####0", true, Fill::Float, offsetof(TLoadCaseData, MP), false},
    {"MF", TFieldType::Float, 0, "#####0", true, Fill::Float, offsetof(TLoadCaseData, MF), false},
    {"VBBges", TFieldType::Float, 0, "", true, Fill::None, 0, false},
    {"VdV", TFieldType::Float, 0, "#0.00", true, Fill::Float, offsetof(TLoadCaseData, VdV), true},
    {"DV", TFieldType::Integer, 0, "", true, Fill::Derived, 0, true},
    {"DVERF", TFieldType::String, 40, "", true, Fill::Derived, 0, false},
    {"RF", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TLoadCaseData, RF), false},
    {"_RF", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TLoadCaseData, _RF), false},
    {"tT", TFieldType::Float, 0, "#0.00", true, Fill::Float, offsetof(TLoadCaseData, tT), false},
    {"_tT", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TLoadCaseData, _tT), false},
    {"QKask", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TLoadCaseData, QKask), false},
    {"_QKask", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TLoadCaseData, _QKask), false},
    {"fC", TFieldType::Float, 0, "#0.00", true, Fill::Float, offsetof(TLoadCaseData, fC), true},
    {"fN", TFieldType::Float, 0, "#0.00", true, Fill::Float, offsetof(TLoadCaseData, fN), true},
    {"cs", TFieldType::Float, 0, "#0.00", true, Fill::Float, offsetof(TLoadCaseData, cs), false},
    {"cx", TFieldType::Float, 0, "#0.00", true, Fill::Float, offsetof(TLoadCaseData, cx), true},
    {"OVc", TFieldType::Float, 0, "#####0", true, Fill::Derived, 0, false},
    {"OVcb", TFieldType::Float, 0, "", true, Fill::Float, offsetof(TLoadCaseData, OVcb), false},
    {"OVcc", TFieldType::Float, 0, "#####0", true, Fill::Float, offsetof(TLoadCaseData, OVcc),
     false},
    {"OVn", TFieldType::Float, 0, "#####0", true, Fill::Float, offsetof(TLoadCaseData, OVn), false},
    {"OVd", TFieldType::Float, 0, "#####0", true, Fill::Float, offsetof(TLoadCaseData, OVd), false},
    {"OVh", TFieldType::Float, 0, "####0.0", true, Fill::Float, offsetof(TLoadCaseData, OVh),
     false},
    {"OCh", TFieldType::Float, 0, "####0.0", true, Fill::Float, offsetof(TLoadCaseData, OCh),
     false},
};

// Parameter table `dp`: every field but `ParamBez` is a float; P3, P4, P13 and
// P14 have no field, eight fields no parameter.
const ParamLayout kParameter[] = {
    {"ParamBez", -1},  {"fTh", 0},       {"fTa", 5},         {"fTd", 10},      {"Yh", 1},
    {"Bh", 2},         {"Ya", 6},        {"Ba", 7},          {"Mueamax", 8},   {"kN", 9},
    {"fOVs", 11},      {"fOVe", 12},     {"fOVd", -1},       {"fP", 15},       {"fI", 16},
    {"fdP", 17},       {"fbP", 18},      {"fKS", 19},        {"fSI", -1},      {"fCT", -1},
    {"fOT", -1},       {"fA", -1},       {"iB", -1},         {"iI", -1},       {"PB", -1},
    {"fXNBM", 20},     {"fXNBM_C", 21},  {"fXPBM", 22},      {"fXPBM_C", 23},  {"fXPBIOP", 24},
    {"fXPBIOP_C", 25}, {"fXPBIOPD", 26}, {"fXPBIOPD_C", 27}, {"fXPBIOPT", 28}, {"fXPBIOPT_C", 29},
    {"fCSB_A", 30},    {"fCSB_B", 31},   {"fCSB_B_VK", 32},  {"fCSB_i", 33},   {"fCSB_oTS", 34},
};

// These counts pin each table's size: adding or removing an entry stops the build until the
// matching count here is changed, so a table cannot grow or shrink unnoticed while other code
// still expects the old number of fields.
static_assert(std::size(kPlant) == 92);
static_assert(std::size(kLoadCase) == 78);
// Of these 40 entries, ParamBez is the only text column; the parameter indices that are present
// run from 0 to 34 with no repeats, and 3, 4, 13 and 14 are not used.
static_assert(std::size(kParameter) == 40);

// Turns a layout into the field definitions a table is built from. It keeps name, type, size,
// display format and visibility, in layout order. The fill source, record offset and write-back
// flag are left out of the result and stay only in the layout. An empty layout gives an empty
// vector.
std::vector<TFieldDef> ToDefs(std::span<const FieldLayout> layout) {
    std::vector<TFieldDef> defs;
    // One slot per layout entry, so the loop never reallocates; for the plant layout that is 92
    // definitions.
    defs.reserve(layout.size());
    for (const auto& s : layout)
        defs.push_back({s.Name, s.Type, s.Size, s.DisplayFormat, s.Visible});
    return defs;
}

}  // namespace

// The span views the static array, so it stays valid for the whole run and each call sees the same
// 92 entries; the offsets in it count from the start of a TPlantData.
std::span<const FieldLayout> PlantLayout() {
    return kPlant;
}
// Same as PlantLayout, over the 78 load-case entries, whose offsets count from the start of one
// TLoadCaseData rather than from the plant record.
std::span<const FieldLayout> LoadCaseLayout() {
    return kLoadCase;
}
// The 40 parameter entries in table order; a Param of -1 marks a name with no parameter index.
std::span<const ParamLayout> ParameterLayout() {
    return kParameter;
}

}  // namespace tablelayout

// Plant table fields in layout order, Program first and nTr last, 92 in all; hidden fields such as
// Bearbeiter are included with Visible false.
std::vector<TFieldDef> PlantTableFields() {
    return tablelayout::ToDefs(tablelayout::PlantLayout());
}
// Load-case fields, 78 in all from Bezeichn to OCh; the per-load-case offsets in the layout are
// dropped by ToDefs along with the other fill data.
std::vector<TFieldDef> LoadCaseTableFields() {
    return tablelayout::ToDefs(tablelayout::LoadCaseLayout());
}

// Builds the parameter fields from names alone, since ParamLayout carries no type. ParamBez
// becomes a 40-character string and each other entry a float with no display format, all visible.
// The parameter index decides nothing else, so the eight other entries without a parameter still
// get a float column. Order follows the table, not the index: fTa with index 5 comes right after
// fTh with index 0.
std::vector<TFieldDef> ParameterTableFields() {
    std::vector<TFieldDef> defs;
    for (const auto& p : tablelayout::ParameterLayout()) {
        // Both tests must hold: a float entry with index -1 such as fOVd fails the name test and
        // falls to the float branch, and an entry with this name but an index of 0 or more would
        // become a float as well.
        if (p.Param < 0 && std::string_view(p.Name) == "ParamBez") {
            // Size 40 is the only nonzero size here; every other column gets size 0, as every
            // numeric entry in the plant and load-case layouts has.
            defs.push_back({p.Name, TFieldType::String, 40, "", true});
        } else {
            defs.push_back({p.Name, TFieldType::Float, 0, "", true});
        }
    }
    // Always 40 definitions, one per entry of kParameter, exactly one of them a string.
    return defs;
}

// ---------------------------------------------------------------- texts

std::optional<std::string> ObjectiveText(int objective) {
    // Codes come in pairs or a group of four: 0 and 1 both give carbon removal, 2 and 3
    // nitrification.
    if (objective == 0 || objective == 1) return "Carbon removal";
    if (objective == 2 || objective == 3) return "Nitrification";
    // Both bounds are inclusive, so 4, 5, 6 and 7 share this text.
    if (objective >= 4 && objective <= 7) return "Aerobic sludge stabilization";
    // Negative codes and codes of 8 or more have no text; the empty optional lets a caller tell an
    // unknown code from a known one.
    return std::nullopt;
}

// Code 0 yields an empty string that is still a value, while any code outside 0 to 3 yields no
// value at all, so a blank text and bad data stay distinguishable.
std::optional<std::string> PrecipitantText(int ft) {
    switch (ft) {
        case 0:
            return "";
        case 1:
            return "Iron (trivalent)";
        case 2:
            return "Iron (bivalent)";
        case 3:
            return "Aluminium";
        default:
            return std::nullopt;
    }
}

// Same scheme as PrecipitantText: 0 gives an engaged empty text, 1 to 3 a tank shape, and any
// other code, negative included, no value.
std::optional<std::string> TankTypeText(int nt) {
    switch (nt) {
        case 0:
            return "";
        case 1:
            return "Circular tank";
        case 2:
            return "Hopper tank";
        case 3:
            return "Rectangular tank";
        default:
            return std::nullopt;
    }
}

// Same scheme again: 0 gives an engaged empty text, 1 to 3 a scraper kind, any other code no
// value.
std::optional<std::string> ScraperText(int rt) {
    switch (rt) {
        case 0:
            return "";
        case 1:
            return "Suction scraper";
        case 2:
            return "Blade scraper";
        case 3:
            return "Flight scraper";
        default:
            return std::nullopt;
    }
}

// Classifies the share by two fixed thresholds into the codes FlowTypeText understands. The value
// is not clamped, so a negative share gives 1 and a share above 1 gives 2.
int FlowType(double vertShare) {
    // Strict less-than: 0.03 gives 1, but exactly 0.05 does not and goes on to the next test.
    if (vertShare < 0.05) return 1;
    // Strict greater-than: 0.96 gives 2, while exactly 0.95 falls through to 3.
    if (vertShare > 0.95) return 2;
    // Every other value lands here, the bounds included: 0.05, 0.5 and 0.95 all give 3. A NaN
    // fails both comparisons above and also gives 3.
    return 3;
}

// Turns a FlowType result into its label, with the codes matching FlowType's 1, 2 and 3. Unlike
// the other text functions it returns a plain string, so an unknown code such as 0 comes back as
// an empty string and cannot be told apart from a missing label.
std::string FlowTypeText(int st) {
    switch (st) {
        case 1:
            return "horizontal";
        case 2:
            return "vertical";
        case 3:
            return "transition horiz./vertical";
        default:
            return "";
    }
}

// Texts for process codes 0 to 5. Code 0 gives an engaged empty text, codes 1 to 5 each name a
// denitrification arrangement, and any other code, negative included, gives no value.
std::optional<std::string> ProcessText(int process) {
    switch (process) {
        case 0:
            return "";
        case 1:
            return "Pre-anoxic zone denitrification";
        case 2:
            return "Cascaded denitrification";
        case 3:
            return "Simultaneous denitrification";
        case 4:
            return "Alternating denitrification";
        case 5:
            return "Intermittend denitrification";
        default:
            return std::nullopt;
    }
}

}  // namespace sedrano
