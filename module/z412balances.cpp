// Wizard pages 11 to 13: the nitrogen balance and phosphorus removal of the
// design load, and the volume of the biological reactor behind the sludge
// age. The inputs stand on notebook pages chosen by the treatment objectives;
// the balances beside them follow every input (CalcLoadCase of the design
// load on the working copy).
#include <algorithm>
#include <cstddef>

#include "module/editfloat.h"
#include "module/z412page.h"
#include "module/z412results.h"
#include "plant/calc.h"
#include "platform/qt/dpi.h"
#include "platform/qt/help.h"
#include "platform/qt/pagecontrol.h"

namespace sedrano::z412 {
namespace {

constexpr int kTop = 8;  // rows stand in the page body, below the title

// --- Page 11: nitrogen balance ------------------------------------------------------

const Limits kOrgNRule{.hint = str::RuleValue, .suffix = " 1 - 2 mg/l"};
const Limits kAmmoniumRule{.hint = str::RuleValue, .suffix = " 0 mg/l"};
const Limits kShareMax50{.hint = str::Maximum, .suffix = " 50 %", .max = 50};

// clang-format off
#define BALANCE_SHEET(SHEET, GROUP, HELP, BALANCE)                                                 \
    {.name = SHEET, .kind = Kind::Sheet, .parent = "nbNBilanz"},                                   \
        {.name = GROUP, .kind = Kind::Group, .parent = SHEET,                                      \
         .caption = str::SpecificationsBalance, .help = HELP, .x = 0, .y = 0, .w = 300,            \
         .h = 294},                                                                                \
        {.name = BALANCE, .kind = Kind::Panel, .parent = SHEET, .x = 306, .y = 0, .w = 318,        \
         .h = 294},                                                                                \
        {.name = "lb" BALANCE, .kind = Kind::Label, .parent = BALANCE,                             \
         .caption = str::BalanceHeading, .x = 6, .y = 4}
// clang-format on

// clang-format off
const Row kRowsPage11[] = {
    {.name = "nbNBilanz", .kind = Kind::PageControl, .x = 8, .y = kTop, .w = 624, .h = 294},

    BALANCE_SHEET("npCAbbau", "grpCAbbau", 2310, "pnlBalance0"),
    {.name = "VarSorgNan_0", .kind = Kind::Frame3, .parent = "grpCAbbau",
     .caption = str::OrgNitrogenInTheEffluent, .unitText = "mg/l", .help = 2311, .x = 10, .y = 20,
     .w = 280, .h = 55, .scope = Scope::AllCases, .offset = offsetof(TLoadCaseData, SorgNan),
     .limits = &kOrgNRule},

    BALANCE_SHEET("npNitri", "grpNitri", 2320, "pnlBalance1"),
    {.name = "VarSorgNan_1", .kind = Kind::Frame3, .parent = "grpNitri",
     .caption = str::OrgNitrogenInTheEffluent, .unitText = "mg/l", .help = 2321, .x = 10, .y = 20,
     .w = 280, .h = 55, .scope = Scope::AllCases, .offset = offsetof(TLoadCaseData, SorgNan),
     .limits = &kOrgNRule},
    {.name = "VarSNH4an_1", .kind = Kind::Frame3, .parent = "grpNitri",
     .caption = str::AmmoniaInTheEffluent, .unitText = "mg/l", .help = 2322, .x = 10, .y = 80,
     .w = 280, .h = 55, .scope = Scope::AllCases, .offset = offsetof(TLoadCaseData, SNH4an),
     .limits = &kAmmoniumRule},

    BALANCE_SHEET("npNitriDeni", "grpNitriDeni", 2330, "pnlBalance2"),
    {.name = "VarSorgNan_2", .kind = Kind::Frame3, .parent = "grpNitriDeni",
     .caption = str::OrgNitrogenInTheEffluent, .unitText = "mg/l", .help = 2331, .x = 10, .y = 16,
     .w = 280, .h = 55, .scope = Scope::AllCases, .offset = offsetof(TLoadCaseData, SorgNan),
     .limits = &kOrgNRule},
    {.name = "VarSNH4an_2", .kind = Kind::Frame3, .parent = "grpNitriDeni",
     .caption = str::AmmoniaInTheEffluent, .unitText = "mg/l", .help = 2332, .x = 10, .y = 71,
     .w = 280, .h = 55, .scope = Scope::AllCases, .offset = offsetof(TLoadCaseData, SNH4an),
     .limits = &kAmmoniumRule},
    {.name = "Var_SNO3an", .kind = Kind::Frame2, .parent = "grpNitriDeni",
     .caption = str::NitrateSetpoint, .unitText = "mg/l", .x = 10, .y = 126, .w = 280, .h = 53,
     .scope = Scope::CurCase, .offset = offsetof(TLoadCaseData, _SNO3an)},
    {.name = "VarVDV", .kind = Kind::Frame3, .parent = "grpNitriDeni",
     .caption = str::DenitrificationShareBalance, .unitText = "%", .help = 2334, .x = 10, .y = 180,
     .w = 180, .h = 55, .scope = Scope::CurCase, .offset = offsetof(TLoadCaseData, VdV),
     .factor = 100, .limits = &kShareMax50},
    {.name = "chkExtC", .kind = Kind::Check, .parent = "grpNitriDeni",
     .caption = str::ExternalCAddition, .help = 2335, .x = 150, .y = 213, .w = 146, .h = 20,
     .scope = Scope::CurCase, .offset = offsetof(TLoadCaseData, DV), .field = Field::Byte,
     .mask = DVBit::EC},
    {.name = "VarRF", .kind = Kind::Frame3, .parent = "grpNitriDeni",
     .caption = str::RecirculationBalance, .unitText = "%", .help = 2336, .x = 10, .y = 236,
     .w = 280, .h = 55, .scope = Scope::CurCase, .offset = offsetof(TLoadCaseData, RF),
     .factor = 100},

    // The result line under the balance of the third sheet.
    {.name = "pcDeni", .kind = Kind::PageControl, .parent = "pnlBalance2", .x = 0, .y = 228,
     .w = 318, .h = 20},
    {.name = "tsDeniV", .kind = Kind::Sheet, .parent = "pcDeni"},
    {.name = "tsDeniK", .kind = Kind::Sheet, .parent = "pcDeni"},
    {.name = "tsDeniAI", .kind = Kind::Sheet, .parent = "pcDeni"},
    {.name = "pnlExtCSB", .kind = Kind::Panel, .parent = "pnlBalance2", .x = 0, .y = 250, .w = 318,
     .h = 20},
};
// clang-format on
#undef BALANCE_SHEET

int BalancePage(std::uint8_t rz) {
    return (rz & 0x01) + ((rz >> 1) & 0x01) + ((rz >> 4) & 0x01) - 1;
}

void LoadPage11(TZ412Dlg& d) {
    CalcLoadCase(d.WorkRec, 0);
    const int p = BalancePage(d.WorkRec.RZ);
    auto* notebook = d.Ctl<TPageControl>("nbNBilanz");
    const TLoadCaseData& c = d.WorkRec.LC[0];
    switch (p) {
        case 0:
            notebook->SetActivePageIndex(0);
            SetText(d, "stN0ges0", Fmt("%4.1f", {c.CTKNzb}));
            SetText(d, "stNues0", Fmt("%4.1f", {c.XNBM}));
            Load(d, {"VarSorgNan_0"});
            break;
        case 1:
            notebook->SetActivePageIndex(1);
            SetText(d, "stN0ges1", Fmt("%4.1f", {c.CTKNzb}));
            SetText(d, "stNues1", Fmt("%4.1f", {c.XNBM}));
            SetText(d, "stSNO3zb1", Fmt("%4.1f", {c.SNO3zb}));
            Load(d, {"VarSorgNan_1", "VarSNH4an_1"});
            break;
        case 2: {
            notebook->SetActivePageIndex(2);
            SetText(d, "stN0ges2", Fmt("%4.1f", {c.CTKNzb}));
            SetText(d, "stSNO3ZB2", Fmt("%4.1f", {c.SNO3zb}));
            // A check box set from code writes its bit back (no refresh while loading).
            Load(d, {"VarSorgNan_2", "VarSNH4an_2", "VarVDV", "chkExtC", "Var_SNO3an"});
            ShowProcessResults(d, d.WorkRec.LC[0], d.WorkRec.VBB, "pcDeni", "VarRF", "st_QKask",
                               "st_TT");
            break;
        }
        default:  // no objective: no notebook page
            notebook->SetActivePageIndex(-1);
            break;
    }
}

void UpdatePage11(TZ412Dlg& d) {
    CalcLoadCase(d.WorkRec, 0);
    const TPlantData& r = d.WorkRec;
    const TLoadCaseData& c = r.LC[0];
    switch (d.Ctl<TPageControl>("nbNBilanz")->ActivePageIndex()) {
        case 0:
            SetText(d, "stSNH4an0", Fmt("%4.1f", {c.SNH4an}));
            SetText(d, "stCorgNan0", Fmt("%4.1f", {c.SorgNan}));
            break;
        case 1:
            SetText(d, "stSNH4AN1", Fmt("%4.1f", {c.SNH4an}));
            SetText(d, "stCorgNan1", Fmt("%4.1f", {c.SorgNan}));
            SetText(d, "stNn1", Fmt("%4.1f", {c.SNH4n}));
            SetText(d, "stSNO3an_1", Fmt("%4.1f", {c.SNO3an}));
            break;
        case 2: {
            // 1. External carbon is offered when chosen or when the nitrate
            // set point is missed with half the volume denitrifying.
            auto* extC = d.Ctl<TCheckBox>("chkExtC");
            const bool offer = (c.DV & DVBit::EC) != 0 || (c.SNO3an > c._SNO3an && c.VdV >= 0.5);
            extC->setVisible(offer);
            extC->setFocusPolicy(offer ? Qt::StrongFocus : Qt::NoFocus);
            SetHelpContext(extC, offer ? 2335 : 0);
            // 2. The required recirculation.
            Frame3(d, "VarRF")->SetHinweis(Fmt(LoadQStr(str::Minimum) + "%5.0f %%", {100 * c._RF}));
            // 3.
            SetVisible(d, "pnlExtCSB", (c.DV & DVBit::EC) != 0);
            SetText(d, "stExtCSB", Fmt("%4.0f", {c.SCSBdos}));
            // 4. The balance.
            SetText(d, "stSNH4AN2", Fmt("%4.1f", {c.SNH4an}));
            SetText(d, "stCorgNan2", Fmt("%4.1f", {c.SorgNan}));
            SetText(d, "stNues2", Fmt("%4.1f", {c.XNBM}));
            SetText(d, "stNN2", Fmt("%4.1f", {c.SNH4n}));
            SetText(d, "st_SNO3an", Fmt("%4.1f", {c._SNO3an}));
            SetText(d, "st_SNO3d", Fmt("%4.1f", {c.SNO3zb + c.SNH4n - c._SNO3an}));
            SetText(d, "stSNO3AN2", Fmt("%4.1f", {c.SNO3an}));
            // 5. Denitrification capacity per BOD or COD.
            const bool cod = (r.BM & BMBit::COD) != 0;
            const double base = cod ? c.CCSBzb : c.CBSBzb;
            const QString unit = LoadQStr(cod ? str::KgPerKgCod : str::KgPerKgBod);
            d.Ctl<THTMLabel>("einhDK")->SetHTMLText(unit);
            if (base > 0) {
                SetText(d, "st_DeniKap",
                        Fmt("%5.3f", {std::max(0.0, (c.SNO3d0 - c._SNO3an) / base)}));
                SetText(d, "stDeniKap", Fmt("%5.3f", {c.SNO3dmax / base}));
            }
            d.Ctl<THTMLabel>("einh_DK")->SetHTMLText(d.Ctl<THTMLabel>("einhDK")->HTMLText());
            // 6. The line of the process.
            const QString none = QStringLiteral("-");
            SetText(d, "st_RF", none);
            SetText(d, "st_QKask", none);
            SetText(d, "st_TT", none);
            switch (c.DV & DVBit::ProcessMask) {
                case DVBit::PreAnoxic:
                    if (c._RF > 0) SetText(d, "st_RF", Fmt("%4.0f", {100 * c._RF}));
                    break;
                case DVBit::Cascaded:
                    if (c._QKask > 0) SetText(d, "st_QKask", Fmt("%3.0f", {c._QKask}));
                    break;
                case DVBit::Alternating:
                case DVBit::Intermittent:
                    if (c._tT > 0) SetText(d, "st_TT", Fmt("%4.1f", {c._tT}));
                    break;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
    d.ShowPageMessages();
}

// --- Page 12: phosphorus removal ---------------------------------------------------------

// The anaerobic tank's rule: half to three quarters of two hours' dry weather
// flow, as the lower hard limit and the upper rule value.
void SetAnaerobicTankLimits(TZ412Dlg& d, const char* frame) {
    const double q = 2 * d.WorkRec.LC[0].QT;
    SetLimits(d, frame,
              Fmt(LoadQStr(str::RuleValue) + " %5.0f - %5.0f " + CubicMetre(), {0.5 * q, 0.75 * q}),
              1, 0.5 * q, 0, 0.75 * q, 0);
}

// clang-format off
const Row kRowsPage12[] = {
    {.name = "nbPElim", .kind = Kind::PageControl, .help = 2440, .x = 8, .y = kTop, .w = 300,
     .h = 294},
    {.name = "npLeer", .kind = Kind::Sheet, .parent = "nbPElim"},
    {.name = "npBioP", .kind = Kind::Sheet, .parent = "nbPElim"},
    {.name = "grpBioP", .kind = Kind::Group, .parent = "npBioP", .caption = str::AnaerobicTank,
     .help = 2410, .x = 0, .y = 0, .w = 300, .h = 84},
    {.name = "VarVMB_0", .kind = Kind::Frame3, .parent = "grpBioP", .caption = str::Volume,
     .unitText = "m<SUP>3</SUP>", .help = 2411, .x = 10, .y = 20, .w = 280, .h = 55,
     .scope = Scope::Plant, .offset = offsetof(TPlantData, VMB)},
    {.name = "npFaell", .kind = Kind::Sheet, .parent = "nbPElim"},
    {.name = "grpFaell", .kind = Kind::Group, .parent = "npFaell",
     .caption = str::SimultaneousPPrecipitationGroup, .help = 2430, .x = 0, .y = 0, .w = 300,
     .h = 130},
    {.name = "Var_SPO4an_1", .kind = Kind::Frame2, .parent = "grpFaell",
     .caption = str::PhosphorusSetpoint, .unitText = "mg/l", .help = 2421, .x = 10, .y = 20,
     .w = 280, .h = 53, .scope = Scope::CurCase, .offset = offsetof(TLoadCaseData, _SPO4an)},
    {.name = "lbFM_1", .kind = Kind::Label, .parent = "grpFaell", .caption = str::Precipitant,
     .x = 10, .y = 78},
    {.name = "cbxFM_1", .kind = Kind::Existing, .parent = "grpFaell", .x = 10, .y = 96, .w = 200,
     .h = 21, .scope = Scope::Plant, .offset = offsetof(TPlantData, FT), .field = Field::Byte},
    {.name = "npFaellBiop", .kind = Kind::Sheet, .parent = "nbPElim"},
    {.name = "grpFaellBiopB", .kind = Kind::Group, .parent = "npFaellBiop",
     .caption = str::AnaerobicTank, .help = 2410, .x = 0, .y = 0, .w = 300, .h = 84},
    {.name = "VarVMB_2", .kind = Kind::Frame3, .parent = "grpFaellBiopB", .caption = str::Volume,
     .unitText = "m<SUP>3</SUP>", .help = 2411, .x = 10, .y = 20, .w = 280, .h = 55,
     .scope = Scope::Plant, .offset = offsetof(TPlantData, VMB)},
    {.name = "grpFaellBiopF", .kind = Kind::Group, .parent = "npFaellBiop",
     .caption = str::SimultaneousPPrecipitationGroup, .help = 2420, .x = 0, .y = 90, .w = 300,
     .h = 130},
    {.name = "Var_SPO4an_2", .kind = Kind::Frame2, .parent = "grpFaellBiopF",
     .caption = str::PhosphorusSetpoint, .unitText = "mg/l", .help = 2421, .x = 10, .y = 20,
     .w = 280, .h = 53, .scope = Scope::CurCase, .offset = offsetof(TLoadCaseData, _SPO4an)},
    {.name = "lbFM_2", .kind = Kind::Label, .parent = "grpFaellBiopF", .caption = str::Precipitant,
     .x = 10, .y = 78},
    {.name = "cbxFM_2", .kind = Kind::Existing, .parent = "grpFaellBiopF", .x = 10, .y = 96,
     .w = 200, .h = 21, .scope = Scope::Plant, .offset = offsetof(TPlantData, FT),
     .field = Field::Byte},

    // The results beside the inputs.
    {.name = "nbPElim1", .kind = Kind::PageControl, .x = 316, .y = kTop, .w = 316, .h = 294},
    {.name = "npBiop", .kind = Kind::Sheet, .parent = "nbPElim1"},
    {.name = "lbPBalance0", .kind = Kind::Label, .parent = "npBiop", .caption = str::BalanceHeading,
     .x = 6, .y = 4},
    {.name = "npFaell1", .kind = Kind::Sheet, .parent = "nbPElim1"},
    {.name = "lbPBalance1", .kind = Kind::Label, .parent = "npFaell1",
     .caption = str::BalanceHeading, .x = 6, .y = 4},
};
// clang-format on

void LoadPage12(TZ412Dlg& d) {
    CalcLoadCase(d.WorkRec, 0);
    const TPlantData& r = d.WorkRec;
    const int f = (r.RZ & RZBit::FS) ? 1 : 0;
    const int m = (r.VE & VEBit::MB) ? 1 : 0;
    d.Ctl<TPageControl>("nbPElim1")->SetActivePageIndex(f);
    SetText(d, f ? "stCPzb_1" : "stCPzb_0", Fmt("%5.2f", {r.LC[0].CPzb}));
    d.Ctl<TPageControl>("nbPElim")->SetActivePageIndex(2 * f + m);
    switch (2 * f + m) {
        case 1:
            Load(d, {"VarVMB_0"});
            SetAnaerobicTankLimits(d, "VarVMB_0");
            break;
        case 2:
            Load(d, {"Var_SPO4an_1", "cbxFM_1"});
            break;
        case 3:
            Load(d, {"Var_SPO4an_2", "cbxFM_2", "VarVMB_2"});
            SetAnaerobicTankLimits(d, "VarVMB_2");
            break;
        default:
            break;
    }
}

void UpdatePage12(TZ412Dlg& d) {
    CalcLoadCase(d.WorkRec, 0);
    const TPlantData& r = d.WorkRec;
    const TLoadCaseData& c = r.LC[0];
    switch (d.Ctl<TPageControl>("nbPElim1")->ActivePageIndex()) {
        case 0:
            SetText(d, "stXPBM_0", Fmt("%5.2f", {c.XPBM}));
            SetText(d, "stXPBioP_0", Fmt("%5.2f", {c.XPBIOP}));
            SetText(d, "stSPO4an_0", Fmt("%5.2f", {c.SPO4an}));
            break;
        case 1:
            SetText(d, "stXPBM_1", Fmt("%5.2f", {c.XPBM}));
            SetText(d, "stXPBioP_1", Fmt("%5.2f", {c.XPBIOP}));
            SetText(d, "stSPO4an_1", Fmt("%5.2f", {c.SPO4an}));
            SetText(d, "stPF_1", Fmt("%5.2f", {c.XPF}));
            SetText(d, "stFM_1", Fmt("%5.1f", {c.QD * c.XPF / 1000 * r.MolFM / 31 * 1.5}));
            break;
        default:
            break;
    }
    d.ShowPageMessages();
}

// --- Page 13: sludge age and volume ----------------------------------------------------------

// clang-format off
const Row kRowsPage13[] = {
    {.name = "pnlVBB", .kind = Kind::Group, .caption = str::ActivatedSludgeTankVolume, .help = 2510,
     .x = 8, .y = kTop, .w = 308, .h = 80},
    {.name = "VarVBB", .kind = Kind::Frame3, .parent = "pnlVBB", .caption = str::VolumeVAT,
     .unitText = "m<SUP>3</SUP>", .help = 2511, .x = 10, .y = 20, .w = 288, .h = 55,
     .scope = Scope::Plant, .offset = offsetof(TPlantData, VBB)},
    {.name = "pnlVAS", .kind = Kind::Group, .caption = str::AerobicSelectorGroup, .x = 324,
     .y = kTop, .w = 308, .h = 80},
    {.name = "VarVAS", .kind = Kind::Frame3, .parent = "pnlVAS", .caption = str::VolumeVAS,
     .unitText = "m<SUP>3</SUP>", .x = 10, .y = 20, .w = 288, .h = 55, .scope = Scope::Plant,
     .offset = offsetof(TPlantData, VAS)},

    // The results below: sludge and volumes at the left, sludge production
    // at the right.
    {.name = "pnlVolResults", .kind = Kind::Panel, .x = 8, .y = kTop + 88, .w = 308, .h = 206},
    {.name = "pnlSF0", .kind = Kind::Panel, .parent = "pnlVolResults", .x = 0, .y = 54, .w = 308,
     .h = 36},
    {.name = "pnlVNVD0", .kind = Kind::Panel, .parent = "pnlVolResults", .x = 0, .y = 90, .w = 308,
     .h = 36},
    {.name = "pnlOCAS", .kind = Kind::Panel, .parent = "pnlVolResults", .x = 0, .y = 126, .w = 308,
     .h = 18},
    {.name = "pnlSludgeProduction", .kind = Kind::Panel, .x = 324, .y = kTop + 88, .w = 308,
     .h = 206},
    {.name = "lbSludgeProduction", .kind = Kind::Label, .parent = "pnlSludgeProduction",
     .caption = str::SludgeProduction, .x = 6, .y = 0},
};
// clang-format on

void LoadPage13(TZ412Dlg& d) {
    const TPlantData& r = d.WorkRec;
    SetText(d, "stTSBB", Fmt("%5.2f", {r.LC[0].TSBB}));
    auto* vbb = d.Ctl<QWidget>("pnlVBB");
    auto* vas = d.Ctl<QWidget>("pnlVAS");
    if (r.VE & VEBit::AS) {
        SetHelpContext(vas, 2520);
        SetHelpContext(Frame(d, "VarVAS"), 2521);
        vas->move(ScaleToScreen(8), vas->y());
        vbb->move(ScaleToScreen(324), vbb->y());
        vas->show();
        Load(d, {"VarVAS"});
        SetLimits(d, "VarVAS",
                  Fmt(LoadQStr(str::RuleValue) + " %5.0f " + CubicMetre(),
                      {r.LC[0].CBSBzb * r.LC[0].QD / 10000}),
                  0, 0, 0, 0, 0);
        SetVisible(d, "pnlOCAS", true);
    } else {
        SetHelpContext(vas, 0);
        SetHelpContext(Frame(d, "VarVAS"), 0);
        vas->hide();
        vbb->move(ScaleToScreen(8), vbb->y());
        SetVisible(d, "pnlOCAS", false);
    }
    SetVisible(d, "pnlSF0", (r.RZ & RZBit::ObjectiveMask) == 3);
    SetText(d, "st_SF", Fmt("%4.2f", {r._SF}));
    SetVisible(d, "pnlVNVD0", (r.RZ & RZBit::ObjectiveMask) > 1);
    Restack(d, {"pnlSF0", "pnlVNVD0", "pnlOCAS"}, 54);
}

void UpdatePage13(TZ412Dlg& d) {
    CalcLoadCase(d.WorkRec, 0);
    const TPlantData& r = d.WorkRec;
    const TLoadCaseData& c = r.LC[0];
    SetFrameValue(d, "VarVBB", r.VBB);
    SetLimits(d, "VarVBB", Fmt(LoadQStr(str::Minimum) + "%6.0f " + CubicMetre(), {r._VBB}), 0,
              r._VBB, 0, 0, 0);
    SetText(d, "st_TTS", Fmt("%4.2f", {r._TTS}));
    SetText(d, "stTTS", Fmt("%4.2f", {c.TTS}));
    if ((r.RZ & RZBit::ObjectiveMask) == 3) SetText(d, "stSF", Fmt("%4.2f", {c.SF}));
    SetText(d, "stVN0", Fmt("%6.0f", {(1 - c.VdV) * r.VBB}));
    SetText(d, "stVD0", Fmt("%6.0f", {r.VBB * c.VdV}));
    if (r.VE & VEBit::AS) SetText(d, "stOCAS", Fmt("%5.1f", {4 * r.VAS}));
    if (c.TTS > 0) {
        SetText(d, "stUesC", Fmt("%6.0f", {(c.MH + c.MI) / c.TTS}));
        SetText(d, "stUesX", Fmt("%6.0f", {c.MX / c.TTS}));
        SetText(d, "stUesP", Fmt("%6.0f", {c.MP / c.TTS}));
        SetText(d, "stUesF", Fmt("%6.0f", {c.MF / c.TTS}));
        SetText(d, "stUes", Fmt("%6.0f", {(c.MH + c.MX + c.MI + c.MP + c.MF) / c.TTS}));
    }
    d.ShowPageMessages();
}

// --- Wiring once the rows are built ----------------------------------------------------------

void SetupBalancePages(TZ412Dlg& d) {
    for (const char* frame : {"Var_SNO3an", "Var_SPO4an_1", "Var_SPO4an_2"}) TallCaption(d, frame);
    // The balance panels are 318 wide: the widest caption, a value such as
    // "0.105" and the unit "kg/kg BOD" take all of it.
    const ResultColumns wide{.caption = 2,
                             .captionWidth = 224,
                             .value = 226,
                             .valueWidth = 31,
                             .unit = 259,
                             .unitWidth = 59};
    BuildResultLines(
        d,
        {
            {"pnlBalance0", " ", str::OrgAndAmmoniaNInTheInfluent, "stN0ges0", "mg/l", 26},
            {"pnlBalance0", "- ", str::IncorporatedNitrogen, "stNues0", "mg/l", 44},
            {"pnlBalance0", "- ", str::AmmoniaInTheEffluent, "stSNH4an0", "mg/l", 62},
            {"pnlBalance0", "- ", str::OrgNitrogenInTheEffluent, "stCorgNan0", "mg/l", 80},

            {"pnlBalance1", " ", str::OrgAndAmmoniaNInTheInfluent, "stN0ges1", "mg/l", 26},
            {"pnlBalance1", "- ", str::IncorporatedNitrogen, "stNues1", "mg/l", 44},
            {"pnlBalance1", "- ", str::AmmoniaInTheEffluent, "stSNH4AN1", "mg/l", 62},
            {"pnlBalance1", "- ", str::OrgNitrogenInTheEffluent, "stCorgNan1", "mg/l", 80},
            {"pnlBalance1", "= ", str::NitrogenNitrified, "stNn1", "mg/l", 98},
            {"pnlBalance1", "+ ", str::NitrateInTheInfluent, "stSNO3zb1", "mg/l", 116},
            {"pnlBalance1", "= ", str::NitrateInTheEffluent, "stSNO3an_1", "mg/l", 134},

            {"pnlBalance2", " ", str::OrgAndAmmoniaNInTheInfluent, "stN0ges2", "mg/l", 22},
            {"pnlBalance2", "- ", str::IncorporatedNitrogen, "stNues2", "mg/l", 38},
            {"pnlBalance2", "- ", str::AmmoniaInTheEffluent, "stSNH4AN2", "mg/l", 54},
            {"pnlBalance2", "- ", str::OrgNitrogenInTheEffluent, "stCorgNan2", "mg/l", 70},
            {"pnlBalance2", "= ", str::NitrogenNitrified, "stNN2", "mg/l", 86},
            {"pnlBalance2", "+ ", str::NitrateInTheInfluent, "stSNO3ZB2", "mg/l", 102},
            {"pnlBalance2", "- ", str::NitrateSetpointShort, "st_SNO3an", "mg/l", 118},
            {"pnlBalance2", "= ", str::NitrateToDenitrify, "st_SNO3d", "mg/l", 134},
            {"pnlBalance2", "", str::NitrateInTheEffluentExisting, "stSNO3AN2", "mg/l", 156},
            {"pnlBalance2", "", str::DenitrificationCapacityRequired, "st_DeniKap", nullptr, 176,
             "einhDK"},
            {"pnlBalance2", "", str::DenitrificationCapacityAvailable, "stDeniKap", nullptr, 194,
             "einh_DK"},
            {"tsDeniV", "", str::RequiredRecirculationRatio, "st_RF", "%", 1},
            {"tsDeniK", "", str::MaxShareOfInflowToLastStage, "st_QKask", "%", 1},
            {"tsDeniAI", "", str::MaxCycleTime, "st_TT", "h", 1},
            {"pnlExtCSB", "", str::CodFromExternalCarbon, "stExtCSB", "mg/l", 1},
        },
        wide);
    BuildResultLines(
        d,
        {
            {"npBiop", " ", str::PhosphorusInTheInfluent, "stCPzb_0", "mg/l", 26},
            {"npBiop", "- ", str::PhosphorusNormalUptake, "stXPBM_0", "mg/l", 44},
            {"npBiop", "- ", str::PhosphorusEnhancedUptake, "stXPBioP_0", "mg/l", 62},
            {"npBiop", "= ", str::PhosphateInTheEffluent, "stSPO4an_0", "mg/l", 80},
            {"npFaell1", " ", str::PhosphorusInTheInfluent, "stCPzb_1", "mg/l", 26},
            {"npFaell1", "- ", str::PhosphorusNormalUptake, "stXPBM_1", "mg/l", 44},
            {"npFaell1", "- ", str::PhosphorusEnhancedUptake, "stXPBioP_1", "mg/l", 62},
            {"npFaell1", "- ", str::PhosphateInTheEffluent, "stSPO4an_1", "mg/l", 80},
            {"npFaell1", "= ", str::PhosphorusToPrecipitate, "stPF_1", "mg/l", 98},
            {"npFaell1", "", str::PrecipitantDemand, "stFM_1", "kg/d", 122},
        },
        wide);
    BuildResultLines(
        d,
        {
            {"pnlVolResults", "", str::DryMatterSuspendedSolids, "stTSBB", "kg/m<sup>3</sup>", 0},
            {"pnlVolResults", "", str::RequiredSludgeAge, "st_TTS", "d", 18},
            {"pnlVolResults", "", str::ExistingSludgeAge, "stTTS", "d", 36},
            {"pnlSF0", "", str::RequiredSafetyFactor, "st_SF", nullptr, 0},
            {"pnlSF0", "", str::ExistingSafetyFactor, "stSF", nullptr, 18},
            {"pnlVNVD0", "", str::NitrificationVolume, "stVN0", "m<sup>3</sup>", 0},
            {"pnlVNVD0", "", str::DenitrificationVolume, "stVD0", "m<sup>3</sup>", 18},
            {"pnlOCAS", "", str::OxygenTransferSelector, "stOCAS", "kg/d", 0},
            {"pnlSludgeProduction", "", str::SludgeFromCarbon, "stUesC", "kg/d", 20},
            {"pnlSludgeProduction", "", str::SludgeFromNitrification, "stUesX", "kg/d", 38},
            {"pnlSludgeProduction", "", str::SludgeFromBioP, "stUesP", "kg/d", 56},
            {"pnlSludgeProduction", "", str::SludgeFromPrecipitation, "stUesF", "kg/d", 74},
            {"pnlSludgeProduction", "", str::SludgeTotal, "stUes", "kg/d", 96},
        },
        {.captionWidth = 190, .value = 196, .valueWidth = 56, .unit = 256, .unitWidth = 50});
}

}  // namespace

const PageDef kDefNitrogen{
    .rows = kRowsPage11, .load = LoadPage11, .update = UpdatePage11, .setup = SetupBalancePages};
const PageDef kDefPhosphorus{.rows = kRowsPage12, .load = LoadPage12, .update = UpdatePage12};
const PageDef kDefSludgeAge{.rows = kRowsPage13, .load = LoadPage13, .update = UpdatePage13};

}  // namespace sedrano::z412
