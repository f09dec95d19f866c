// Wizard pages 14 to 18: the operating choices of the load cases with the
// lowest and the highest temperature and of the special load (one page each),
// the oxygen demand and the alkalinity balance of all four load cases.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "module/editfloat.h"
#include "module/z412page.h"
#include "module/z412results.h"
#include "plant/calc.h"
#include "platform/qt/colors.h"
#include "platform/qt/dpi.h"
#include "platform/qt/grid.h"
#include "platform/qt/help.h"
#include "platform/qt/pagecontrol.h"

namespace sedrano::z412 {
namespace {

// Every page here puts its top group at this y, and pages 14 to 16 also put their result panel
// there.
constexpr int kTop = 8;  // rows stand in the page body, below the title

// --- Pages 14 to 16: operation of load cases 1 to 3 ----------------------------------------

const Limits kShareMax50{.hint = str::Maximum, .suffix = " 50 %", .max = 50};

// The names of one operation page's controls; page 14 (load case 1) has the
// recirculation through the anaerobic tank, pages 15 and 16 the nitrate set
// point and external carbon.
struct OperationPage {
    // Index into WorkRec.LC for the page, 1, 2 or 3; LoadOperation and UpdateOperation take the
    // page 14 branch when it is 1.
    int loadCase;
    // Name of the solids frame, whose maximum LoadOperation sets to the design case's TSAB.
    const char* TSBB;
    const char* pnlDeni;
    const char* VDV;
    // nullptr for load case 1; both LoadOperation and UpdateOperation return from their page 14
    // branch before reading this field or extC.
    const char* SNO3an;  // pages 15, 16
    const char* extC;    // pages 15, 16
    const char* RF;
    const char* pnlFaell;
    const char* SPO4an;
    const char* pnlVNVD;
    // nullptr for load case 1; ShowProcessResults, which takes this name, is reached only for
    // cases 2 and 3.
    const char* pcDeni;  // pages 15, 16
    const char* QKask;
    const char* TT;
    // On pages 15 and 16 this is the same name the result row passes as captionName, so
    // LoadOperation can hide the caption together with the value SF.
    const char* sfLabel;  // pages 15, 16: the existing safety factor line
    const char* SF;
    const char* pnlExtCSB;
    // Help context given to the external carbon box while it is offered; page 14 has no box, so
    // its 0 is never used.
    int extCHelp;
};

// Indexed by CurCase - 1, so the order must stay load case 1, 2, 3.
const OperationPage kOperation[3] = {
    {1, "VarTSBB1", "pnlDeni1", "VarVDV1", nullptr, nullptr, "VarRF1", "pnlFaell1", "Var_SPO4an1",
     "pnlVNVD1", nullptr, nullptr, nullptr, "lbstSF1", "stSF1", nullptr, 0},
    {2, "VarTSBB2", "pnlDeni2", "VarVDV2", "Var_SNO3an2", "chkExtC2", "VarRF2", "pnlFaell2",
     "Var_SPO4an2", "pnlVNVD2", "pcDeni2", "st_QKask2", "st_TT2", "lb16SF", "stSF2", "pnlExtCSB2",
     2713},
    {3, "VarTSBB3", "pnlDeni3", "VarVDV3", "Var_SNO3an3", "chkExtC3", "VarRF3", "pnlFaell3",
     "Var_SPO4an3", "pnlVNVD3", "pcDeni3", "st_QKask3", "st_TT3", "lb17SF", "stSF3", "pnlExtCSB3",
     2813},
};

// Maps the dialog's current case to its page description, which lets pages 14 to 16 share
// LoadOperation and UpdateOperation.
const OperationPage& OperationOf(const TZ412Dlg& dlg) {
    // A CurCase outside 1 to 3 falls back to the first entry, so it never indexes past the array.
    return kOperation[dlg.CurCase >= 1 && dlg.CurCase <= 3 ? dlg.CurCase - 1 : 0];
}

// Page 14.
// clang-format off
const Row kRowsPage14[] = {
    {.name = "grpSpec14", .kind = Kind::Group, .caption = str::Specifications, .help = 2610, .x = 8,
     .y = kTop, .w = 300, .h = 294},
    {.name = "VarTSBB1", .kind = Kind::Frame3, .parent = "grpSpec14",
     .caption = str::SuspendedSolidsSSAT, .unitText = "kg/m<SUP>3</SUP>", .x = 10, .y = 18,
     .w = 280, .h = 55, .scope = Scope::CurCase, .offset = offsetof(TLoadCaseData, TSAB)},
    {.name = "pnlDeni1", .kind = Kind::Panel, .parent = "grpSpec14", .x = 10, .y = 74, .w = 280,
     .h = 140},
    {.name = "pnlRezMB", .kind = Kind::Panel, .parent = "pnlDeni1", .x = 0, .y = 0, .w = 280,
     .h = 30},
    {.name = "chkRez1", .kind = Kind::Check, .parent = "pnlRezMB", .x = 0, .y = 6, .w = 20, .h = 20,
     .scope = Scope::Case, .offset = offsetof(TLoadCaseData, DV), .field = Field::Byte,
     .mask = DVBit::RM, .loadCase = 1},
    {.name = "lblReziMB", .kind = Kind::Label, .parent = "pnlRezMB",
     .caption = str::RecirculationThroughAnaerobicTank, .x = 22, .y = 0, .w = 250, .h = 30},
    {.name = "pnlVDV1", .kind = Kind::Panel, .parent = "pnlDeni1", .x = 0, .y = 30, .w = 280,
     .h = 55},
    {.name = "VarVDV1", .kind = Kind::Frame3, .parent = "pnlVDV1",
     .caption = str::DenitrificationShareOperation, .unitText = "%", .help = 2613, .x = 0, .y = 0,
     .w = 280, .h = 55, .scope = Scope::CurCase, .offset = offsetof(TLoadCaseData, VdV),
     .factor = 100},
    {.name = "pnlRF1", .kind = Kind::Panel, .parent = "pnlDeni1", .x = 0, .y = 85, .w = 280,
     .h = 55},
    {.name = "VarRF1", .kind = Kind::Frame3, .parent = "pnlRF1",
     .caption = str::RecirculationOperation, .unitText = "%", .x = 0, .y = 0, .w = 280, .h = 55,
     .scope = Scope::CurCase, .offset = offsetof(TLoadCaseData, RF), .factor = 100},
    {.name = "pnlFaell1", .kind = Kind::Panel, .parent = "grpSpec14", .x = 10, .y = 220, .w = 280,
     .h = 40},
    {.name = "Var_SPO4an1", .kind = Kind::Frame2, .parent = "pnlFaell1",
     .caption = str::PhosphorusSetpointOneLine, .unitText = "mg/l", .help = 2615, .x = 0, .y = 0,
     .w = 280, .h = 36, .scope = Scope::CurCase, .offset = offsetof(TLoadCaseData, _SPO4an)},

    {.name = "pnlResult14", .kind = Kind::Panel, .x = 316, .y = kTop, .w = 316, .h = 294},
    {.name = "lbResult14", .kind = Kind::Label, .parent = "pnlResult14",
     .caption = str::ResultHeading, .prefix = " ", .x = 6, .y = 4},
    {.name = "pnlVNVD1", .kind = Kind::Panel, .parent = "pnlResult14", .x = 0, .y = 100, .w = 316,
     .h = 36},
};
// clang-format on

// Pages 15 and 16 are alike: their controls end in 2 or 3.
// clang-format off
#define OPERATION_ROWS(N, HTSBB, HVDV, HSNO3, HSPO4)                                               \
    {.name = "grpSpec1" #N, .kind = Kind::Group, .caption = str::Specifications, .x = 8,           \
     .y = kTop, .w = 300, .h = 294},                                                               \
        {.name = "VarTSBB" #N, .kind = Kind::Frame3, .parent = "grpSpec1" #N,                      \
         .caption = str::SuspendedSolidsSSAT, .unitText = "kg/m<SUP>3</SUP>", .help = HTSBB,       \
         .x = 10, .y = 18, .w = 280, .h = 55, .scope = Scope::CurCase,                             \
         .offset = offsetof(TLoadCaseData, TSAB)},                                 \
        {.name = "pnlDeni" #N, .kind = Kind::Panel, .parent = "grpSpec1" #N, .x = 10, .y = 74,     \
         .w = 280, .h = 170},                                                                      \
        {.name = "VarVDV" #N, .kind = Kind::Frame3, .parent = "pnlDeni" #N,                        \
         .caption = str::DenitrificationShareOperation, .unitText = "%", .help = HVDV,             \
         .x = 0, .y = 0, .w = 280, .h = 55, .scope = Scope::CurCase,                               \
         .offset = offsetof(TLoadCaseData, VdV), .factor = 100, .limits = &kShareMax50},           \
        {.name = "Var_SNO3an" #N, .kind = Kind::Frame2, .parent = "pnlDeni" #N,                    \
         .caption = str::NitrateSetpointShort, .unitText = "mg/l", .help = HSNO3, .x = 0,          \
         .y = 56, .w = 280, .h = 36, .scope = Scope::CurCase,                                      \
         .offset = offsetof(TLoadCaseData, _SNO3an)},                              \
        {.name = "chkExtC" #N, .kind = Kind::Check, .parent = "pnlDeni" #N,                        \
         .caption = str::ExtCAdditionShort, .x = 0, .y = 94, .w = 200, .h = 20,                    \
         .scope = Scope::CurCase, .offset = offsetof(TLoadCaseData, DV),                           \
         .field = Field::Byte, .mask = DVBit::EC},                                 \
        {.name = "VarRF" #N, .kind = Kind::Frame3, .parent = "pnlDeni" #N,                         \
         .caption = str::RecirculationOperation, .unitText = "%", .help = 2334, .x = 0,            \
         .y = 114, .w = 280, .h = 55, .scope = Scope::CurCase,                                     \
         .offset = offsetof(TLoadCaseData, RF), .factor = 100},                    \
        {.name = "pnlFaell" #N, .kind = Kind::Panel, .parent = "grpSpec1" #N, .x = 10, .y = 246,   \
         .w = 280, .h = 40},                                                                       \
        {.name = "Var_SPO4an" #N, .kind = Kind::Frame2, .parent = "pnlFaell" #N,                   \
         .caption = str::PhosphorusSetpointOneLine, .unitText = "mg/l", .help = HSPO4,             \
         .x = 0, .y = 0, .w = 280, .h = 36, .scope = Scope::CurCase,                               \
         .offset = offsetof(TLoadCaseData, _SPO4an)},                              \
        {.name = "pnlResult1" #N, .kind = Kind::Panel, .x = 316, .y = kTop, .w = 316, .h = 294},   \
        {.name = "lbResult1" #N, .kind = Kind::Label, .parent = "pnlResult1" #N,                   \
         .caption = str::ResultHeading, .prefix = " ", .x = 6, .y = 4},                            \
        {.name = "pnlVNVD" #N, .kind = Kind::Panel, .parent = "pnlResult1" #N, .x = 0, .y = 100,   \
         .w = 316, .h = 36},                                                                       \
        {.name = "pcDeni" #N, .kind = Kind::PageControl, .parent = "pnlResult1" #N, .x = 0,        \
         .y = 140, .w = 316, .h = 20},                                                             \
        {.name = "tsDeniV" #N, .kind = Kind::Sheet, .parent = "pcDeni" #N},                        \
        {.name = "tsDeniK" #N, .kind = Kind::Sheet, .parent = "pcDeni" #N},                        \
        {.name = "tsDeniAI" #N, .kind = Kind::Sheet, .parent = "pcDeni" #N},                       \
        {.name = "pnlExtCSB" #N, .kind = Kind::Panel, .parent = "pnlResult1" #N, .x = 0,           \
         .y = 162, .w = 316, .h = 20}
// clang-format on

const Row kRowsPage15[] = {OPERATION_ROWS(2, 2711, 2712, 2714, 2716)};
// Pages 15 and 16 differ only in the digit and in their help ids, 27xx and 28xx, in line with
// their page help 2700 and 2800.
const Row kRowsPage16[] = {OPERATION_ROWS(3, 2811, 2812, 2814, 2816)};
#undef OPERATION_ROWS

// The results of the operating case. Page 14 shows the volumes of the
// case; pages 15 and 16 the shares of the reactor volume. The lines of the
// denitrification process (st_QKask, st_TT) are the page's own.
// clang-format off
#define LC(FIELD) offsetof(TLoadCaseData, FIELD)
// Each offset is a field of TLoadCaseData for the page's case; on page 14 the two volumes come
// straight from the case's VN and VD fields.
const ResultRow kResultsPage14[] = {
    {.parent = "pnlResult14", .caption = str::NitrateInTheEffluent, .value = "stSNO3an1",
     .unit = "mg/l", .y = 24, .format = "%5.1f", .offset = LC(SNO3an)},
    {.parent = "pnlResult14", .caption = str::PhosphateInTheEffluent, .value = "stSPO4an1",
     .unit = "mg/l", .y = 42, .format = "%5.2f", .offset = LC(SPO4an)},
    {.parent = "pnlResult14", .caption = str::ExistingSludgeAge, .value = "stTTS1", .unit = "d",
     .y = 60, .format = "%5.2f", .offset = LC(TTS)},
    {.parent = "pnlResult14", .caption = str::ExistingSafetyFactor, .value = "stSF1", .y = 78,
     .format = "%5.2f", .offset = LC(SF)},
    {.parent = "pnlVNVD1", .caption = str::NitrificationVolume, .value = "stVN1",
     .unit = "m<sup>3</sup>", .y = 0, .format = "%6.0f", .offset = LC(VN)},
    {.parent = "pnlVNVD1", .caption = str::DenitrificationVolume, .value = "stVD1",
     .unit = "m<sup>3</sup>", .y = 18, .format = "%6.0f", .offset = LC(VD)},
};

// NITRATE is passed in because the two pages name that value differently (stSNO3an_2 and
// stSNO3an3). The rows for st_RF, st_QKask and st_TT have neither offset nor compute;
// UpdateOperation writes st_QKask and st_TT itself.
#define OPERATION_RESULTS(N, NITRATE, SF_LABEL)                                                    \
    {.parent = "pnlResult1" #N, .caption = str::NitrateInTheEffluent, .value = NITRATE,            \
     .unit = "mg/l", .y = 24, .format = "%5.1f", .offset = LC(SNO3an)},                            \
    {.parent = "pnlResult1" #N, .caption = str::PhosphateInTheEffluent, .value = "stSPO4an" #N,    \
     .unit = "mg/l", .y = 42, .format = "%5.2f", .offset = LC(SPO4an)},                            \
    {.parent = "pnlResult1" #N, .caption = str::ExistingSludgeAge, .value = "stTTS" #N,            \
     .unit = "d", .y = 60, .format = "%5.2f", .offset = LC(TTS)},                                  \
    {.parent = "pnlResult1" #N, .caption = str::ExistingSafetyFactor, .value = "stSF" #N,          \
     .y = 78, .captionName = SF_LABEL, .format = "%5.2f", .offset = LC(SF)},                       \
    {.parent = "pnlVNVD" #N, .caption = str::NitrificationVolume, .value = "stVN" #N,              \
     .unit = "m<sup>3</sup>", .y = 0, .format = "%6.0f", .compute = NitrificationVolume},          \
    {.parent = "pnlVNVD" #N, .caption = str::DenitrificationVolume, .value = "stVD" #N,            \
     .unit = "m<sup>3</sup>", .y = 18, .format = "%6.0f", .compute = DenitrificationVolume},       \
    {.parent = "tsDeniV" #N, .caption = str::RequiredRecirculationRatio, .value = "st_RF" #N,      \
     .unit = "%", .y = 1},                                                                         \
    {.parent = "tsDeniK" #N, .caption = str::MaxShareOfInflowToLastStage,                          \
     .value = "st_QKask" #N, .unit = "%", .y = 1},                                                 \
    {.parent = "tsDeniAI" #N, .caption = str::MaxCycleTime, .value = "st_TT" #N, .unit = "h",      \
     .y = 1},                                                                                      \
    {.parent = "pnlExtCSB" #N, .caption = str::CodFromExternalCarbon, .value = "stExtCSB" #N,      \
     .unit = "mg/l", .y = 1, .format = "%4.0f", .offset = LC(SCSBdos)}
// clang-format on

double NitrificationVolume(const TPlantData& r, const TLoadCaseData& c) {
    // The part of VBB that is not denitrifying: with VBB 3000 m³ and VdV 0.4 this gives 1800 m³
    // and DenitrificationVolume gives 1200 m³, so the two always add up to VBB.
    return (1 - c.VdV) * r.VBB;
}
// VdV is a fraction, shown times 100 by the VarVDV frames, so 0.4 here means 40 % of VBB.
double DenitrificationVolume(const TPlantData& r, const TLoadCaseData& c) {
    return r.VBB * c.VdV;
}

// The last argument is the caption name that kOperation stores as sfLabel for this page; both must
// stay the same.
const ResultRow kResultsPage15[] = {OPERATION_RESULTS(2, "stSNO3an_2", "lb16SF")};
const ResultRow kResultsPage16[] = {OPERATION_RESULTS(3, "stSNO3an3", "lb17SF")};
#undef OPERATION_RESULTS
#undef LC

// The value column starts 6 px right of the 200 px caption, and the unit column starts past the 50
// px value; 260 + 50 stays inside the 316 px result panels.
constexpr ResultColumns kOperationColumns{
    .captionWidth = 200, .value = 206, .valueWidth = 50, .unit = 260, .unitWidth = 50};

// Loads the inputs of the page's case and chooses which panels show from the plant's process bits
// RZ; load case 1 (page 14) has its own branch that returns early.
void LoadOperation(TZ412Dlg& dlg) {
    const OperationPage& p = OperationOf(dlg);
    const TPlantData& r = dlg.WorkRec;
    const TLoadCaseData& c = r.LC[p.loadCase];
    // The design case's solids, used as the upper limit for this case.
    const double tsab0 = r.LC[0].TSAB;

    // The solids may not exceed those of the design case.
    Load(dlg, {p.TSBB});
    // With tsab0 = 3.5 the hint reads "Maximum 3.50 kg/m³", and 3.5 is also passed as the last
    // argument, the maximum.
    SetLimits(dlg, p.TSBB, Fmt(LoadQStr(str::Maximum) + " %5.2f kg/" + CubicMetre(), {tsab0}), 2, 0,
              0, 0, tsab0);

    // Without the DN bit the whole denitrification panel is hidden and its inputs are not loaded.
    const bool deni = (r.RZ & RZBit::DN) != 0;
    SetVisible(dlg, p.pnlDeni, deni);
    if (p.loadCase == 1) {
        if (deni) {
            // The recirculation through the anaerobic tank is offered only for a pre-anoxic
            // process when the plant has the MB bit set in VE and a VMB volume above zero.
            SetVisible(dlg, "pnlRezMB",
                       (c.DV & DVBit::ProcessMask) == DVBit::PreAnoxic && (r.VE & VEBit::MB) != 0 &&
                           r.VMB > 0);
            SetVisible(dlg, "pnlVDV1", true);
            Load(dlg, {"chkRez1", "VarVDV1", "VarRF1"});
        }
        // The phosphate set point follows the FS bit of RZ.
        SetVisible(dlg, p.pnlFaell, (r.RZ & RZBit::FS) != 0);
        Load(dlg, {p.SPO4an});
        // The volumes panel needs an objective (RZ & ObjectiveMask) above 1.
        SetVisible(dlg, p.pnlVNVD, (r.RZ & RZBit::ObjectiveMask) > 1);
        // Called after all the visibility changes above, so it works from the final state of the
        // three panels.
        Restack(dlg, {"pnlRezMB", "pnlVDV1", "pnlRF1"}, 0);
        // Page 14 has no nitrate set point, external carbon, safety factor switch or process
        // sheets, so the rest does not apply.
        return;
    }

    if (deni) {
        // The visibility of pnlDeni was already set from deni; its inputs are loaded only when it
        // shows.
        Load(dlg, {p.VDV, p.extC, p.SNO3an});
    }
    const bool precipitation = (r.RZ & RZBit::FS) != 0;
    SetVisible(dlg, p.pnlFaell, precipitation);
    if (precipitation) Load(dlg, {p.SPO4an});
    // The safety factor line needs the objective to be exactly 3, while the volumes panel below
    // needs only more than 1.
    const bool nitrification = (r.RZ & RZBit::ObjectiveMask) == 3;
    SetVisible(dlg, p.sfLabel, nitrification);
    SetVisible(dlg, p.SF, nitrification);
    SetVisible(dlg, p.pnlVNVD, (r.RZ & RZBit::ObjectiveMask) > 1);

    // Gets the case, the reactor volume and the names of the process page control and its result
    // controls, so it can show the process of this case.
    ShowProcessResults(dlg, c, r.VBB, p.pcDeni, p.RF, p.QKask, p.TT);
}

// Recalculates the page's case and then shows what follows from the new results.
void UpdateOperation(TZ412Dlg& dlg) {
    const OperationPage& p = OperationOf(dlg);
    const int k = p.loadCase;
    // Must come before r and c are read, because every hint, limit and result below uses the
    // recalculated case.
    CalcLoadCase(dlg.WorkRec, static_cast<std::uint8_t>(k));
    const TPlantData& r = dlg.WorkRec;
    const TLoadCaseData& c = r.LC[k];

    if (k == 1) {
        // With VdVmax = 0.45 the hint reads "Maximum45.0 %" and 45 is passed as the maximum of the
        // share in percent.
        SetLimits(dlg, "VarVDV1", Fmt(LoadQStr(str::Maximum) + "%5.1f %%", {100 * c.VdVmax}), 1, 0,
                  0, 0, 100 * c.VdVmax);
        // The recirculation frame shows only for a pre-anoxic process when some denitrification
        // share is possible at all.
        SetVisible(dlg, "pnlRF1", (c.DV & DVBit::ProcessMask) == DVBit::PreAnoxic && c.VdVmax > 0);
        // Repeated here because pnlRF1 may have just changed its visibility.
        Restack(dlg, {"pnlRezMB", "pnlVDV1", "pnlRF1"}, 0);
        // For the lowest temperature the ratio follows from the nitrate the
        // denitrification capacity reaches, so it is the largest useful one.
        Frame3(dlg, "VarRF1")->SetHinweis(Fmt(LoadQStr(str::Maximum) + "%4.0f %%", {100 * c._RF}));
        // Results are filled after CalcLoadCase, and the messages come after the results, so both
        // use this update's values.
        FillResults(dlg, FillOn::Update, k);
        dlg.ShowPageMessages();
        return;
    }

    // 1. External carbon: offered when chosen or when the nitrate set point is
    // missed with half the volume denitrifying.
    auto* extC = dlg.Ctl<TCheckBox>(p.extC);
    // An example: with SNO3an 12 mg/l against a set point of 10 mg/l, the box is offered when VdV
    // is 0.5 but not when it is 0.45. Once the box is ticked, it stays offered so the choice can
    // still be cleared.
    const bool offer = extC->Checked() || (c.SNO3an > c._SNO3an && c.VdV >= 0.5);
    extC->setVisible(offer);
    // While hidden, the box leaves the focus chain, and a help context of 0 removes its help.
    extC->setFocusPolicy(offer ? Qt::StrongFocus : Qt::NoFocus);
    SetHelpContext(extC, offer ? p.extCHelp : 0);
    // 2. The result of the process.
    switch (c.DV & DVBit::ProcessMask) {
        case DVBit::PreAnoxic:
            // Unlike page 14, where the hint shows a maximum, pages 15 and 16 show _RF as the
            // minimum ratio, e.g. 0.65 as " 65 %".
            Frame3(dlg, p.RF)->SetHinweis(Fmt(LoadQStr(str::Minimum) + "%5.0f %%", {100 * c._RF}));
            break;
        case DVBit::Cascaded:
            // Written only when positive; otherwise the label keeps the text it had before.
            if (c._QKask > 0) SetText(dlg, p.QKask, Fmt("%3.0f", {c._QKask}));
            break;
        case DVBit::Alternating:
        case DVBit::Intermittent:
            if (c._tT > 0) SetText(dlg, p.TT, Fmt("%4.1f", {c._tT}));
            break;
        // Any other process value shows no process result.
        default:
            break;
    }
    // 3. The external carbon's line, with 4. the results. The box is loaded
    // with denitrification only; without it the box may still show another
    // plant's choice, so the line stays hidden.
    SetVisible(dlg, p.pnlExtCSB, (r.RZ & RZBit::DN) != 0 && extC->Checked());
    FillResults(dlg, FillOn::Update, k);
    dlg.ShowPageMessages();
}

// --- Page 17: oxygen demand --------------------------------------------------------------------

// clang-format off
const Row kRowsPage17[] = {
    {.name = "grpSpec17", .kind = Kind::Group, .caption = str::Specifications, .x = 8, .y = kTop,
     .w = 616, .h = 72},
    {.name = "VarCX", .kind = Kind::Frame2, .parent = "grpSpec17",
     .caption = str::OxygenConcentrationCx, .unitText = "mg/l", .help = 2911, .x = 10, .y = 16,
     .w = 300, .h = 53, .scope = Scope::AllCases, .offset = offsetof(TLoadCaseData, cx)},
    {.name = "lbOVResult", .kind = Kind::Label, .caption = str::ResultHeading, .prefix = " ",
     .x = 8, .y = 84},
    {.name = "OVGrid1", .kind = Kind::Existing, .x = 8, .y = 100},
    {.name = "lbOVVergl", .kind = Kind::Label, .caption = str::ComparativeValuesFromCod, .x = 8,
     .y = 238},
    {.name = "OVGrid2", .kind = Kind::Existing, .x = 8, .y = 256},
};
// clang-format on

void LoadPage17(TZ412Dlg& dlg) {
    // Loads the oxygen inputs and decides once whether the COD comparison can be shown;
    // UpdatePage17 reads that decision from the grid's visibility.
    const TPlantData& r = dlg.WorkRec;
    LoadRows(dlg, kRowsPage17);
    // The comparison needs the BOD path (no COD bit in BM) and a design case with both COD and BOD
    // above zero, e.g. CCSBzb 600 and CBSBzb 300.
    const bool compare = (r.BM & BMBit::COD) == 0 && r.LC[0].CCSBzb > 0 && r.LC[0].CBSBzb > 0;
    dlg.OVGrid2->setVisible(compare);
    SetVisible(dlg, "lbOVVergl", compare);
}

// The grid's own background, used to reset cells that an earlier update marked yellow.
TColor GridColor(const TStringGrid* grid) {
    return grid->Color();
}

void UpdatePage17(TZ412Dlg& dlg) {
    TStringGrid* g1 = dlg.OVGrid1;
    TStringGrid* g2 = dlg.OVGrid2;
    // Reads the visibility LoadPage17 set, so the page must be loaded before it is updated.
    const bool compare = !g2->isHidden();
    // All four load cases are recalculated here, not only the current one, because each has its
    // own column.
    for (int k = 0; k < 4; ++k) {
        CalcLoadCase(dlg.WorkRec, static_cast<std::uint8_t>(k));
        const TPlantData& r = dlg.WorkRec;
        const TLoadCaseData& c = r.LC[k];
        const int col = k + 1;
        // An inactive case keeps its column at zero width, so case k always stays in column k + 1.
        if (!(c.Flags & FlagsBit::Active)) {
            g1->SetColWidths(col, 0);
            g2->SetColWidths(col, 0);
            continue;
        }
        // The width and the colour are reset before the deviation check below can mark the cell
        // again.
        g1->SetColWidths(col, g1->DefaultColWidth());
        g1->SetCellColor(col, 1, GridColor(g1));
        // The carbon demand comes from COD when BM has the COD bit, otherwise from BOD.
        const double ovc = (r.BM & BMBit::COD) ? c.OVcc : c.OVcb;
        g1->SetCells(col, 1, Fmt("%6.0f", {ovc}));
        g1->SetCells(col, 2, Fmt("%6.0f", {c.OVn}));
        g1->SetCells(col, 3, Fmt("%6.0f", {c.OVd}));
        g1->SetCells(col, 4, Fmt("%6.0f", {c.OVges}));
        // The larger of two peaks: the nitrogen part raised by fN, or the carbon and
        // denitrification parts raised by fC. For example, ovc 4000, OVd 1000, OVn 2000, fN 2 and
        // fC 1.2 give max(9000, 8000) = 9000, shown divided by 24 as 375.0.
        const double peak = std::max(ovc + c.OVd + c.fN * c.OVn, c.fC * (ovc + c.OVd) + c.OVn);
        g1->SetCells(col, 5, Fmt("%6.1f", {peak / 24}));
        g1->SetCells(col, 6, Fmt("%6.1f", {c.OCh}));
        if (compare) {
            g2->SetColWidths(col, g2->DefaultColWidth());
            g2->SetCellColor(col, 0, GridColor(g2));
            g2->SetCellColor(col, 1, GridColor(g2));
            g2->SetCells(col, 0, Fmt("%6.0f", {c.OVcc}));
            // The deviation of the BOD-based demand from the COD-based one, in percent of the
            // latter; OVcc 4000 and OVcb 3700 give 7.5. An OVcc of zero gives 0 instead of
            // dividing by zero.
            const double dev = c.OVcc > 0 ? (c.OVcc - c.OVcb) / c.OVcc * 100 : 0.0;
            g2->SetCells(col, 1, Fmt("%5.1f", {dev}));
            // Either direction counts, and the carbon demand cell of the first grid is marked too.
            if (std::fabs(dev) > 5) {
                g2->SetCellColor(col, 0, clYellow);
                g2->SetCellColor(col, 1, clYellow);
                g1->SetCellColor(col, 1, clYellow);
            }
        }
    }
    const TLoadCaseData& c0 = dlg.WorkRec.LC[0];
    // Without design COD and BOD, ShowMessages is not called at all and the message box is hidden.
    const bool any = c0.CCSBzb > 0 && c0.CBSBzb > 0 && dlg.ShowMessages(QStringLiteral("OV"));
    if (dlg.MsgBox) dlg.MsgBox->setVisible(any);
}

// --- Page 18: alkalinity -------------------------------------------------------------------------

// clang-format off
const Row kRowsPage18[] = {
    {.name = "grpAeration", .kind = Kind::Group, .caption = str::PropertiesOfTheAerationSystem,
     .help = 3010, .x = 8, .y = kTop, .w = 616, .h = 62},
    {.name = "VarSSA", .kind = Kind::Frame2, .parent = "grpAeration",
     .caption = str::TotalOxygenTransferEfficiency, .unitText = "%", .help = 3011, .x = 10, .y = 18,
     .w = 290, .h = 36, .scope = Scope::Plant, .offset = offsetof(TPlantData, SSA)},
    {.name = "VarHE", .kind = Kind::Frame2, .parent = "grpAeration", .caption = str::DiffusorDepth,
     .unitText = "m", .help = 3012, .x = 316, .y = 18, .w = 290, .h = 36, .scope = Scope::Plant,
     .offset = offsetof(TPlantData, HE)},
    {.name = "lbKSresult", .kind = Kind::Label, .caption = str::BalanceHeading, .prefix = " ",
     .x = 8, .y = 78},
    {.name = "KSGrid", .kind = Kind::Existing, .x = 8, .y = 96},
};
// clang-format on

void UpdatePage18(TZ412Dlg& dlg) {
    // Fills one column of the alkalinity balance per active load case, each after recalculating
    // that case.
    TStringGrid* g = dlg.KSGrid;
    for (int k = 0; k < 4; ++k) {
        CalcLoadCase(dlg.WorkRec, static_cast<std::uint8_t>(k));
        const TPlantData& r = dlg.WorkRec;
        const TLoadCaseData& c = r.LC[k];
        const int col = k + 1;
        if (!(c.Flags & FlagsBit::Active)) {
            g->SetColWidths(col, 0);
            continue;
        }
        g->SetColWidths(col, g->DefaultColWidth());
        g->SetCells(col, 1, Fmt("%5.2f", {c.SKSzb}));
        // For example, CTKNzb 60 and SNH4zb 40 give 0.07 × 20 = 1.40.
        g->SetCells(col, 2, Fmt("%5.2f", {0.07 * (c.CTKNzb - c.SNH4zb)}));
        g->SetCells(col, 3, Fmt("%5.2f", {-0.07 * (c.XNBM + c.SorgNan)}));
        g->SetCells(col, 4, Fmt("%5.2f", {-0.14 * c.SNH4n}));
        // Nitrate denitrified, less a fifth of the dosed external COD, e.g. SNO3d 20 and SCSBdos
        // 50 give 0.07 × 10 = 0.70.
        g->SetCells(col, 5, Fmt("%5.2f", {0.07 * (c.SNO3d - c.SCSBdos / 5)}));
        g->SetCells(col, 6, Fmt("%5.2f", {0.03 * c.XPF - r.P.fKS * c.Beta * c.XPF}));
        g->SetCells(col, 7, Fmt("%5.2f", {c.SKSan}));
        // A remaining alkalinity below 1.5 is marked yellow; otherwise the cell gets the grid's
        // colour back.
        g->SetCellColor(col, 7, c.SKSan < 1.5 ? clYellow : GridColor(g));
        // The pH cell is reset each time and filled only when HE and SKSan are both above zero; a
        // pH below 6.6 is marked yellow.
        g->SetCells(col, 8, QStringLiteral("-"));
        g->SetCellColor(col, 8, GridColor(g));
        if (r.HE > 0 && c.SKSan > 0) {
            g->SetCells(col, 8, Fmt("%4.2f", {c.pH}));
            if (c.pH < 6.6) g->SetCellColor(col, 8, clYellow);
        }
    }
    dlg.ShowPageMessages();
}

// --- Wiring once the rows are built ---------------------------------------------

void SetupOperationPages(TZ412Dlg& dlg) {
    // The oxygen concentration frame gets a taller caption.
    TallCaption(dlg, "VarCX");
    // The load-case names of the grids' head rows may take two lines.
    dlg.OVGrid1->setWordWrap(true);
    dlg.KSGrid->setWordWrap(true);
}

}  // namespace

// Only this definition gives a setup function; SetupOperationPages also reaches the grids of pages
// 17 and 18 through the dialog.
const PageDef kDefOperationLowest{.sheet = "Page15",
                                  .title = str::OperationWithLowestTemperature,
                                  .help = 2600,
                                  .msgBox = "MsgBoxBetriebL1",
                                  .msgLabel = "MsgBetriebL1",
                                  .topics = "TTS;PV",
                                  .rows = kRowsPage14,
                                  .results = kResultsPage14,
                                  .resultColumns = kOperationColumns,
                                  .load = LoadOperation,
                                  .update = UpdateOperation,
                                  .setup = SetupOperationPages};
// Shares load and update with pages 14 and 16; OperationOf tells the pages apart by CurCase. The
// NV topic is added here and on page 16.
const PageDef kDefOperationHighest{.sheet = "Page16",
                                   .title = str::OperationWithHighestTemperature,
                                   .help = 2700,
                                   .msgBox = "MsgBoxBetriebL2",
                                   .msgLabel = "MsgBetriebL2",
                                   .topics = "TTS;NV;PV",
                                   .rows = kRowsPage15,
                                   .results = kResultsPage15,
                                   .resultColumns = kOperationColumns,
                                   .load = LoadOperation,
                                   .update = UpdateOperation};
const PageDef kDefOperationSpecial{.sheet = "Page17",
                                   .title = str::OperationWithSpecialLoad,
                                   .help = 2800,
                                   .msgBox = "MsgBoxBetriebL3",
                                   .msgLabel = "MsgBetriebL3",
                                   .topics = "TTS;NV;PV",
                                   .rows = kRowsPage16,
                                   .results = kResultsPage16,
                                   .resultColumns = kOperationColumns,
                                   .load = LoadOperation,
                                   .update = UpdateOperation};
const PageDef kDefOxygen{.sheet = "Page18",
                         .title = str::OxygenDemand,
                         .help = 2900,
                         .msgBox = "MsgBoxOV",
                         .msgLabel = "MsgOV",
                         .topics = "OV",
                         .rows = kRowsPage17,
                         .load = LoadPage17,
                         .update = UpdatePage17};
// No load function is given, so nothing sets visibility on this page before UpdatePage18 fills
// KSGrid.
const PageDef kDefAlkalinity{.sheet = "Page19",
                             .title = str::Alkalinity,
                             .help = 3000,
                             .msgBox = "MsgBoxKS",
                             .msgLabel = "MsgKS",
                             .topics = "PH",
                             .rows = kRowsPage18,
                             .update = UpdatePage18};

}  // namespace sedrano::z412
