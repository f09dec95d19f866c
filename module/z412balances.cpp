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
// VarVDV shows its stored share multiplied by its row factor 100, so this maximum and its hint are
// written in percent; the other two rules carry only a hint text.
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

// Counts the objective bits 0, 1 and 4 of RZ and subtracts one, giving the balance sheet of
// nbNBilanz in row order. RZ 0x01 gives 0 (npCAbbau), 0x03 gives 1 (npNitri) and 0x13 gives 2
// (npNitriDeni). With none of the three bits set the result is -1, which LoadPage11 passes on
// unchanged as the notebook's page index.
int BalancePage(std::uint8_t rz) {
    return (rz & 0x01) + ((rz >> 1) & 0x01) + ((rz >> 4) & 0x01) - 1;
}

// The result lines of the three balances. The lines of the sheet shown are
// filled; the denitrification process line (st_RF, st_QKask, st_TT) and the
// capacity's unit are the page's own.
double DeniBase(const TPlantData& r, const TLoadCaseData& c) {
    // The load the capacities are divided by: the COD load when BM has the COD bit, otherwise the
    // BOD load. Both capacity rows below divide by it only under a when test that finds it
    // positive.
    return (r.BM & BMBit::COD) ? c.CCSBzb : c.CBSBzb;
}

// clang-format off
#define LC(FIELD) offsetof(TLoadCaseData, FIELD)
// A row takes its value from the load-case field at offset unless it has compute; a when test, if
// given, is checked against the same plant and load case. Rows with neither offset nor compute
// (st_RF, st_QKask, st_TT) are written by UpdatePage11 itself.
const ResultRow kResultsPage11[] = {
    {.parent = "pnlBalance0", .prefix = " ", .caption = str::OrgAndAmmoniaNInTheInfluent,
     .value = "stN0ges0", .unit = "mg/l", .y = 26, .format = "%4.1f", .offset = LC(CTKNzb),
     .fill = FillOn::Load},
    {.parent = "pnlBalance0", .prefix = "- ", .caption = str::IncorporatedNitrogen,
     .value = "stNues0", .unit = "mg/l", .y = 44, .format = "%4.1f", .offset = LC(XNBM),
     .fill = FillOn::Load},
    {.parent = "pnlBalance0", .prefix = "- ", .caption = str::AmmoniaInTheEffluent,
     .value = "stSNH4an0", .unit = "mg/l", .y = 62, .format = "%4.1f", .offset = LC(SNH4an)},
    {.parent = "pnlBalance0", .prefix = "- ", .caption = str::OrgNitrogenInTheEffluent,
     .value = "stCorgNan0", .unit = "mg/l", .y = 80, .format = "%4.1f", .offset = LC(SorgNan)},

    {.parent = "pnlBalance1", .prefix = " ", .caption = str::OrgAndAmmoniaNInTheInfluent,
     .value = "stN0ges1", .unit = "mg/l", .y = 26, .format = "%4.1f", .offset = LC(CTKNzb),
     .fill = FillOn::Load},
    {.parent = "pnlBalance1", .prefix = "- ", .caption = str::IncorporatedNitrogen,
     .value = "stNues1", .unit = "mg/l", .y = 44, .format = "%4.1f", .offset = LC(XNBM),
     .fill = FillOn::Load},
    {.parent = "pnlBalance1", .prefix = "- ", .caption = str::AmmoniaInTheEffluent,
     .value = "stSNH4AN1", .unit = "mg/l", .y = 62, .format = "%4.1f", .offset = LC(SNH4an)},
    {.parent = "pnlBalance1", .prefix = "- ", .caption = str::OrgNitrogenInTheEffluent,
     .value = "stCorgNan1", .unit = "mg/l", .y = 80, .format = "%4.1f", .offset = LC(SorgNan)},
    {.parent = "pnlBalance1", .prefix = "= ", .caption = str::NitrogenNitrified,
     .value = "stNn1", .unit = "mg/l", .y = 98, .format = "%4.1f", .offset = LC(SNH4n)},
    {.parent = "pnlBalance1", .prefix = "+ ", .caption = str::NitrateInTheInfluent,
     .value = "stSNO3zb1", .unit = "mg/l", .y = 116, .format = "%4.1f", .offset = LC(SNO3zb),
     .fill = FillOn::Load},
    {.parent = "pnlBalance1", .prefix = "= ", .caption = str::NitrateInTheEffluent,
     .value = "stSNO3an_1", .unit = "mg/l", .y = 134, .format = "%4.1f", .offset = LC(SNO3an)},

    {.parent = "pnlBalance2", .prefix = " ", .caption = str::OrgAndAmmoniaNInTheInfluent,
     .value = "stN0ges2", .unit = "mg/l", .y = 22, .format = "%4.1f", .offset = LC(CTKNzb),
     .fill = FillOn::Load},
    {.parent = "pnlBalance2", .prefix = "- ", .caption = str::IncorporatedNitrogen,
     .value = "stNues2", .unit = "mg/l", .y = 38, .format = "%4.1f", .offset = LC(XNBM)},
    {.parent = "pnlBalance2", .prefix = "- ", .caption = str::AmmoniaInTheEffluent,
     .value = "stSNH4AN2", .unit = "mg/l", .y = 54, .format = "%4.1f", .offset = LC(SNH4an)},
    {.parent = "pnlBalance2", .prefix = "- ", .caption = str::OrgNitrogenInTheEffluent,
     .value = "stCorgNan2", .unit = "mg/l", .y = 70, .format = "%4.1f", .offset = LC(SorgNan)},
    {.parent = "pnlBalance2", .prefix = "= ", .caption = str::NitrogenNitrified,
     .value = "stNN2", .unit = "mg/l", .y = 86, .format = "%4.1f", .offset = LC(SNH4n)},
    {.parent = "pnlBalance2", .prefix = "+ ", .caption = str::NitrateInTheInfluent,
     .value = "stSNO3ZB2", .unit = "mg/l", .y = 102, .format = "%4.1f", .offset = LC(SNO3zb),
     .fill = FillOn::Load},
    {.parent = "pnlBalance2", .prefix = "- ", .caption = str::NitrateSetpointShort,
     .value = "st_SNO3an", .unit = "mg/l", .y = 118, .format = "%4.1f", .offset = LC(_SNO3an)},
    {.parent = "pnlBalance2", .prefix = "= ", .caption = str::NitrateToDenitrify,
     .value = "st_SNO3d", .unit = "mg/l", .y = 134, .format = "%4.1f",
     .compute = [](const TPlantData&, const TLoadCaseData& c) {
         // Influent nitrate plus nitrified nitrogen minus the set point: 2, 40 and 10 mg/l show
         // 32.0. The value is not clamped, so a set point above the sum shows a negative amount.
         return c.SNO3zb + c.SNH4n - c._SNO3an;
     }},
    {.parent = "pnlBalance2", .caption = str::NitrateInTheEffluentExisting, .value = "stSNO3AN2",
     .unit = "mg/l", .y = 156, .format = "%4.1f", .offset = LC(SNO3an)},
    // The denitrification capacity per BOD or COD; none without that load.
    {.parent = "pnlBalance2", .caption = str::DenitrificationCapacityRequired,
     .value = "st_DeniKap", .y = 176, .unitName = "einhDK", .format = "%5.3f",
     .compute = [](const TPlantData& r, const TLoadCaseData& c) {
         // The nitrate still to denitrify over the base load, never below zero. SNO3d0 40 mg/l, a
         // set point of 10 and a base of 300 mg/l give (40 - 10) / 300 = 0.100, while a set point
         // above SNO3d0 shows 0.000 rather than a negative demand.
         return std::max(0.0, (c.SNO3d0 - c._SNO3an) / DeniBase(r, c));
     },
     .when = [](const TPlantData& r, const TLoadCaseData& c) { return DeniBase(r, c) > 0; }},
    {.parent = "pnlBalance2", .caption = str::DenitrificationCapacityAvailable,
     .value = "stDeniKap", .y = 194, .unitName = "einh_DK", .format = "%5.3f",
     .compute = [](const TPlantData& r, const TLoadCaseData& c) {
         // The same base divides the most that can be denitrified: SNO3dmax 45 over 300 shows
         // 0.150, unclamped, beside the required line above.
         return c.SNO3dmax / DeniBase(r, c);
     },
     .when = [](const TPlantData& r, const TLoadCaseData& c) { return DeniBase(r, c) > 0; }},
    {.parent = "tsDeniV", .caption = str::RequiredRecirculationRatio, .value = "st_RF",
     .unit = "%", .y = 1},
    {.parent = "tsDeniK", .caption = str::MaxShareOfInflowToLastStage, .value = "st_QKask",
     .unit = "%", .y = 1},
    {.parent = "tsDeniAI", .caption = str::MaxCycleTime, .value = "st_TT", .unit = "h", .y = 1},
    {.parent = "pnlExtCSB", .caption = str::CodFromExternalCarbon, .value = "stExtCSB",
     .unit = "mg/l", .y = 1, .format = "%4.0f", .offset = LC(SCSBdos)},
};
// clang-format on

// The balance panels are 318 wide: the widest caption, a value such as
// "0.105" and the unit "kg/kg BOD" take all of it.
constexpr ResultColumns kBalanceColumns{.caption = 2,
                                        .captionWidth = 224,
                                        .value = 226,
                                        .valueWidth = 31,
                                        .unit = 259,
                                        .unitWidth = 59};

// Recalculates load case 0 first, so the sheet choice and the load-time results see the current
// working copy. Only the active sheet's result rows are filled and only its inputs are loaded, so
// frames on the other sheets keep whatever they showed. The denitrification sheet also gets its
// process line from load case 0 and the reactor volume VBB.
void LoadPage11(TZ412Dlg& dlg) {
    CalcLoadCase(dlg.WorkRec, 0);
    const int p = BalancePage(dlg.WorkRec.RZ);
    auto* notebook = dlg.Ctl<TPageControl>("nbNBilanz");
    notebook->SetActivePageIndex(p);  // no objective: no notebook page
    FillResultsIn(dlg, FillOn::Load, 0, notebook->ActivePage());
    switch (p) {
        case 0:
            Load(dlg, {"VarSorgNan_0"});
            break;
        case 1:
            Load(dlg, {"VarSorgNan_1", "VarSNH4an_1"});
            break;
        case 2:
            // A check box set from code writes its bit back (no refresh while loading).
            Load(dlg, {"VarSorgNan_2", "VarSNH4an_2", "VarVDV", "chkExtC", "Var_SNO3an"});
            ShowProcessResults(dlg, dlg.WorkRec.LC[0], dlg.WorkRec.VBB, "pcDeni", "VarRF",
                               "st_QKask", "st_TT");
            break;
        default:
            break;
    }
}

// Runs after every input. It recalculates load case 0 and adjusts the denitrification sheet's
// check box, recirculation hint and external-carbon line before refilling the shown sheet's
// balance, so the visibility of pnlExtCSB is settled before its row is filled. Units and the
// process line follow, and the page messages come last so they reflect the recalculated case.
void UpdatePage11(TZ412Dlg& dlg) {
    CalcLoadCase(dlg.WorkRec, 0);
    const TPlantData& r = dlg.WorkRec;
    const TLoadCaseData& c = r.LC[0];
    auto* notebook = dlg.Ctl<TPageControl>("nbNBilanz");
    // The sheet index that LoadPage11 derived from RZ stands in for the objectives here; index 2
    // is the sheet with the denitrification inputs.
    const bool denitrification = notebook->ActivePageIndex() == 2;
    if (denitrification) {
        // 1. External carbon is offered when chosen or when the nitrate set
        // point is missed with half the volume denitrifying.
        auto* extC = dlg.Ctl<TCheckBox>("chkExtC");
        // A ticked box stays offered so that it can be unticked. Otherwise it appears only when
        // the computed effluent nitrate exceeds the set point while VdV is at least 0.5: SNO3an 14
        // with a set point of 10 and VdV 0.5 offers it, and the same case with VdV 0.4 does not.
        const bool offer = (c.DV & DVBit::EC) != 0 || (c.SNO3an > c._SNO3an && c.VdV >= 0.5);
        extC->setVisible(offer);
        // A hidden box is also taken out of the focus chain and given help context 0, so neither
        // the keyboard nor the help topic reaches it.
        extC->setFocusPolicy(offer ? Qt::StrongFocus : Qt::NoFocus);
        SetHelpContext(extC, offer ? 2335 : 0);
        // 2. The required recirculation.
        Frame3(dlg, "VarRF")->SetHinweis(Fmt(LoadQStr(str::Minimum) + "%5.0f %%", {100 * c._RF}));
        // 3. The external carbon's line.
        SetVisible(dlg, "pnlExtCSB", (c.DV & DVBit::EC) != 0);
    }
    // 4. The balance of the sheet shown, with 5. the denitrification capacity.
    FillResultsIn(dlg, FillOn::Update, 0, notebook->ActivePage());
    if (denitrification) {
        // The capacity unit follows the same BM bit as DeniBase, so it names the load actually
        // divided by. The second label copies the first, so the required and available lines
        // always show the same unit.
        const bool cod = (r.BM & BMBit::COD) != 0;
        const QString unit = LoadQStr(cod ? str::KgPerKgCod : str::KgPerKgBod);
        dlg.Ctl<THTMLabel>("einhDK")->SetHTMLText(unit);
        dlg.Ctl<THTMLabel>("einh_DK")->SetHTMLText(dlg.Ctl<THTMLabel>("einhDK")->HTMLText());
        // 6. The line of the process.
        const QString none = QStringLiteral("-");
        // All three process values start as a dash, so a change of process or a result of zero
        // never leaves an earlier number standing; the switch below overwrites at most the one
        // that matches the process bits.
        SetText(dlg, "st_RF", none);
        SetText(dlg, "st_QKask", none);
        SetText(dlg, "st_TT", none);
        // Alternating and intermittent processes both report the cycle time, and a value of zero
        // or less keeps its dash. A recirculation _RF of 2.5 is shown as 250 per cent.
        switch (c.DV & DVBit::ProcessMask) {
            case DVBit::PreAnoxic:
                if (c._RF > 0) SetText(dlg, "st_RF", Fmt("%4.0f", {100 * c._RF}));
                break;
            case DVBit::Cascaded:
                if (c._QKask > 0) SetText(dlg, "st_QKask", Fmt("%3.0f", {c._QKask}));
                break;
            case DVBit::Alternating:
            case DVBit::Intermittent:
                if (c._tT > 0) SetText(dlg, "st_TT", Fmt("%4.1f", {c._tT}));
                break;
            default:
                break;
        }
    }
    dlg.ShowPageMessages();
}

// --- Page 12: phosphorus removal ---------------------------------------------------------

// The anaerobic tank's rule: half to three quarters of two hours' dry weather
// flow, as the lower hard limit and the upper rule value.
void SetAnaerobicTankLimits(TZ412Dlg& dlg, const char* frame) {
    // QT of load case 0 doubled. With QT 100, q is 200, the hint reads a rule value of 100 - 150
    // m³, and SetLimits gets one decimal, 100 as its first limit, 150 as its fourth and 0 for the
    // other two.
    const double q = 2 * dlg.WorkRec.LC[0].QT;
    SetLimits(dlg, frame,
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

// The balance of the sheet shown: biological removal alone or with
// precipitation.
// clang-format off
const ResultRow kResultsPage12[] = {
    {.parent = "npBiop", .prefix = " ", .caption = str::PhosphorusInTheInfluent,
     .value = "stCPzb_0", .unit = "mg/l", .y = 26, .format = "%5.2f", .offset = LC(CPzb),
     .fill = FillOn::Load},
    {.parent = "npBiop", .prefix = "- ", .caption = str::PhosphorusNormalUptake,
     .value = "stXPBM_0", .unit = "mg/l", .y = 44, .format = "%5.2f", .offset = LC(XPBM)},
    {.parent = "npBiop", .prefix = "- ", .caption = str::PhosphorusEnhancedUptake,
     .value = "stXPBioP_0", .unit = "mg/l", .y = 62, .format = "%5.2f", .offset = LC(XPBIOP)},
    {.parent = "npBiop", .prefix = "= ", .caption = str::PhosphateInTheEffluent,
     .value = "stSPO4an_0", .unit = "mg/l", .y = 80, .format = "%5.2f", .offset = LC(SPO4an)},
    {.parent = "npFaell1", .prefix = " ", .caption = str::PhosphorusInTheInfluent,
     .value = "stCPzb_1", .unit = "mg/l", .y = 26, .format = "%5.2f", .offset = LC(CPzb),
     .fill = FillOn::Load},
    {.parent = "npFaell1", .prefix = "- ", .caption = str::PhosphorusNormalUptake,
     .value = "stXPBM_1", .unit = "mg/l", .y = 44, .format = "%5.2f", .offset = LC(XPBM)},
    {.parent = "npFaell1", .prefix = "- ", .caption = str::PhosphorusEnhancedUptake,
     .value = "stXPBioP_1", .unit = "mg/l", .y = 62, .format = "%5.2f", .offset = LC(XPBIOP)},
    {.parent = "npFaell1", .prefix = "- ", .caption = str::PhosphateInTheEffluent,
     .value = "stSPO4an_1", .unit = "mg/l", .y = 80, .format = "%5.2f", .offset = LC(SPO4an)},
    {.parent = "npFaell1", .prefix = "= ", .caption = str::PhosphorusToPrecipitate,
     .value = "stPF_1", .unit = "mg/l", .y = 98, .format = "%5.2f", .offset = LC(XPF)},
    // The precipitant metal, kg/d.
    {.parent = "npFaell1", .caption = str::PrecipitantDemand, .value = "stFM_1", .unit = "kg/d",
     .y = 122, .format = "%5.1f",
     .compute = [](const TPlantData& r, const TLoadCaseData& c) {
         // QD in m³/d times XPF in mg/l over 1000 gives kg/d, which is then scaled by MolFM over
         // 31 and by 1.5. QD 10000 and XPF 2 give 20 kg/d, and MolFM 56 gives 20 × 56 / 31 × 1.5 ≈
         // 54.2 kg/d.
         return c.QD * c.XPF / 1000 * r.MolFM / 31 * 1.5;
     }},
};
// clang-format on

void LoadPage12(TZ412Dlg& dlg) {
    // Recalculates first, because both the anaerobic tank limits set below (from QT) and the
    // results filled at load come from load case 0.
    CalcLoadCase(dlg.WorkRec, 0);
    const TPlantData& r = dlg.WorkRec;
    // f is the objective bit FS and m the process bit MB. The results notebook shows sheet f, and
    // the input notebook shows sheet 2f + m in row order: 0 npLeer, 1 npBioP, 2 npFaell, 3
    // npFaellBiop. With FS and MB both set, the inputs stand on sheet 3.
    const int f = (r.RZ & RZBit::FS) ? 1 : 0;
    const int m = (r.VE & VEBit::MB) ? 1 : 0;
    auto* results = dlg.Ctl<TPageControl>("nbPElim1");
    results->SetActivePageIndex(f);
    FillResultsIn(dlg, FillOn::Load, 0, results->ActivePage());
    dlg.Ctl<TPageControl>("nbPElim")->SetActivePageIndex(2 * f + m);
    switch (2 * f + m) {
        case 1:
            Load(dlg, {"VarVMB_0"});
            SetAnaerobicTankLimits(dlg, "VarVMB_0");
            break;
        case 2:
            Load(dlg, {"Var_SPO4an_1", "cbxFM_1"});
            break;
        case 3:
            Load(dlg, {"Var_SPO4an_2", "cbxFM_2", "VarVMB_2"});
            SetAnaerobicTankLimits(dlg, "VarVMB_2");
            break;
        // Sheet 0 (npLeer) has no inputs, so nothing is loaded.
        default:
            break;
    }
}

// The live results of page 12: the balance of the sheet shown, then the
// page's messages.
void UpdatePhosphorusBalance(TZ412Dlg& dlg) {
    // Keeps the sheets chosen at load; after each input only the result rows of the visible sheet
    // of nbPElim1 are refreshed.
    CalcLoadCase(dlg.WorkRec, 0);
    FillResultsIn(dlg, FillOn::Update, 0, dlg.Ctl<TPageControl>("nbPElim1")->ActivePage());
    dlg.ShowPageMessages();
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

// Sludge and volumes at the left, sludge production at the right; the
// required safety factor only with nitrification, the selector's oxygen only
// with an aerobic selector, the sludge production only with a sludge age.
bool Nitrifying(const TPlantData& r, const TLoadCaseData&) {
    // Objective bits exactly 3, the same test LoadPage13 uses to show pnlSF0.
    return (r.RZ & RZBit::ObjectiveMask) == 3;
}
bool WithSelector(const TPlantData& r, const TLoadCaseData&) {
    return (r.VE & VEBit::AS) != 0;
}
// Guards every sludge-production row, since each one divides by TTS; a sludge age of zero or less
// keeps those divisions from being evaluated.
bool WithSludgeAge(const TPlantData&, const TLoadCaseData& c) {
    return c.TTS > 0;
}

// clang-format off
const ResultRow kResultsPage13[] = {
    {.parent = "pnlVolResults", .caption = str::DryMatterSuspendedSolids, .value = "stTSBB",
     .unit = "kg/m<sup>3</sup>", .y = 0, .format = "%5.2f", .offset = LC(TSBB),
     .fill = FillOn::Load},
    {.parent = "pnlVolResults", .caption = str::RequiredSludgeAge, .value = "st_TTS", .unit = "d",
     .y = 18, .format = "%4.2f", .scope = Scope::Plant, .offset = offsetof(TPlantData, _TTS)},
    {.parent = "pnlVolResults", .caption = str::ExistingSludgeAge, .value = "stTTS", .unit = "d",
     .y = 36, .format = "%4.2f", .offset = LC(TTS)},
    {.parent = "pnlSF0", .caption = str::RequiredSafetyFactor, .value = "st_SF", .y = 0,
     .format = "%4.2f", .scope = Scope::Plant, .offset = offsetof(TPlantData, _SF),
     .fill = FillOn::Load},
    {.parent = "pnlSF0", .caption = str::ExistingSafetyFactor, .value = "stSF", .y = 18,
     .format = "%4.2f", .offset = LC(SF), .when = Nitrifying},
    {.parent = "pnlVNVD0", .caption = str::NitrificationVolume, .value = "stVN0",
     .unit = "m<sup>3</sup>", .y = 0, .format = "%6.0f",
     .compute = [](const TPlantData& r, const TLoadCaseData& c) { return (1 - c.VdV) * r.VBB; }},
    {.parent = "pnlVNVD0", .caption = str::DenitrificationVolume, .value = "stVD0",
     .unit = "m<sup>3</sup>", .y = 18, .format = "%6.0f",
     .compute = [](const TPlantData& r, const TLoadCaseData& c) { return r.VBB * c.VdV; }},
    {.parent = "pnlOCAS", .caption = str::OxygenTransferSelector, .value = "stOCAS",
     .unit = "kg/d", .y = 0, .format = "%5.1f",
     .compute = [](const TPlantData& r, const TLoadCaseData&) { return 4 * r.VAS; },
     .when = WithSelector},
    {.parent = "pnlSludgeProduction", .caption = str::SludgeFromCarbon, .value = "stUesC",
     .unit = "kg/d", .y = 20, .format = "%6.0f",
     .compute = [](const TPlantData&, const TLoadCaseData& c) { return (c.MH + c.MI) / c.TTS; },
     .when = WithSludgeAge},
    {.parent = "pnlSludgeProduction", .caption = str::SludgeFromNitrification,
     .value = "stUesX", .unit = "kg/d", .y = 38, .format = "%6.0f",
     .compute = [](const TPlantData&, const TLoadCaseData& c) { return c.MX / c.TTS; },
     .when = WithSludgeAge},
    {.parent = "pnlSludgeProduction", .caption = str::SludgeFromBioP, .value = "stUesP",
     .unit = "kg/d", .y = 56, .format = "%6.0f",
     .compute = [](const TPlantData&, const TLoadCaseData& c) { return c.MP / c.TTS; },
     .when = WithSludgeAge},
    {.parent = "pnlSludgeProduction", .caption = str::SludgeFromPrecipitation,
     .value = "stUesF", .unit = "kg/d", .y = 74, .format = "%6.0f",
     .compute = [](const TPlantData&, const TLoadCaseData& c) { return c.MF / c.TTS; },
     .when = WithSludgeAge},
    {.parent = "pnlSludgeProduction", .caption = str::SludgeTotal, .value = "stUes",
     .unit = "kg/d", .y = 96, .format = "%6.0f",
     .compute = [](const TPlantData&, const TLoadCaseData& c) {
         // The total over the same sludge age equals the sum of the four lines above: MH 30000, MI
         // 9000, MX 1000, MP 2000 and MF 3000 kg with TTS 15 d give 2600 + 67 + 133 + 200 = 3000
         // kg/d.
         return (c.MH + c.MX + c.MI + c.MP + c.MF) / c.TTS;
     },
     .when = WithSludgeAge},
};
// clang-format on
#undef LC

// Does not recalculate; it fills all of the page's load-time results from the working copy as it
// stands, then arranges the two input groups. With an aerobic selector (VE bit AS), the selector
// group takes the left place and the tank volume the right. Without one, the selector is hidden
// with its help cleared and the tank volume moves to the left.
void LoadPage13(TZ412Dlg& dlg) {
    const TPlantData& r = dlg.WorkRec;
    FillResults(dlg, FillOn::Load, 0);
    auto* vbb = dlg.Ctl<QWidget>("pnlVBB");
    auto* vas = dlg.Ctl<QWidget>("pnlVAS");
    if (r.VE & VEBit::AS) {
        SetHelpContext(vas, 2520);
        SetHelpContext(Frame(dlg, "VarVAS"), 2521);
        // Row coordinates are design pixels, so the new x positions are scaled like the rest of
        // the page.
        vas->move(ScaleToScreen(8), vas->y());
        vbb->move(ScaleToScreen(324), vbb->y());
        vas->show();
        Load(dlg, {"VarVAS"});
        // The selector's rule value is CBSBzb times QD over 10000: 300 mg/l and 10000 m³/d give
        // 300 m³. It is passed with zero decimals and every limit 0.
        SetLimits(dlg, "VarVAS",
                  Fmt(LoadQStr(str::RuleValue) + " %5.0f " + CubicMetre(),
                      {r.LC[0].CBSBzb * r.LC[0].QD / 10000}),
                  0, 0, 0, 0, 0);
        SetVisible(dlg, "pnlOCAS", true);
    } else {
        SetHelpContext(vas, 0);
        SetHelpContext(Frame(dlg, "VarVAS"), 0);
        vas->hide();
        vbb->move(ScaleToScreen(8), vbb->y());
        SetVisible(dlg, "pnlOCAS", false);
    }
    // The safety-factor panel shows only for objective bits equal to 3 and the volume split for
    // any value above 1; pnlOCAS was decided above.
    SetVisible(dlg, "pnlSF0", (r.RZ & RZBit::ObjectiveMask) == 3);
    SetVisible(dlg, "pnlVNVD0", (r.RZ & RZBit::ObjectiveMask) > 1);
    // Runs after all three visibilities are settled. The start 54 is where pnlSF0, the first
    // optional panel, stands in the rows, below the three fixed result lines at 0, 18 and 36.
    Restack(dlg, {"pnlSF0", "pnlVNVD0", "pnlOCAS"}, 54);
}

// Runs after each input. It recalculates, shows the working copy's VBB in its frame and passes the
// required volume _VBB as the frame's lower limit with a matching hint, so _VBB 4321.4 shows as a
// minimum of 4321 m³. The whole page's results are then refilled and the messages shown.
void UpdatePage13(TZ412Dlg& dlg) {
    CalcLoadCase(dlg.WorkRec, 0);
    const TPlantData& r = dlg.WorkRec;
    SetFrameValue(dlg, "VarVBB", r.VBB);
    SetLimits(dlg, "VarVBB", Fmt(LoadQStr(str::Minimum) + "%6.0f " + CubicMetre(), {r._VBB}), 0,
              r._VBB, 0, 0, 0);
    FillResults(dlg, FillOn::Update, 0);
    dlg.ShowPageMessages();
}

// --- Wiring once the rows are built ----------------------------------------------------------

void SetupBalancePages(TZ412Dlg& dlg) {
    // The three set-point frames are TVarFrame2 rows given 53 pixels instead of the frame's
    // designed 36; TallCaption is applied to each once the rows exist.
    for (const char* frame : {"Var_SNO3an", "Var_SPO4an_1", "Var_SPO4an_2"})
        TallCaption(dlg, frame);
}

}  // namespace

// Binds wizard page 11 to its rows, results, balance columns and handlers under the sheet name
// Page12; it is the only page here with a setup step.
const PageDef kDefNitrogen{.sheet = "Page12",
                           .title = str::NitrogenBalance,
                           .help = 2300,
                           .msgBox = "MsgBoxNBilanz",
                           .msgLabel = "MsgNBilanz",
                           .topics = "NV",
                           .rows = kRowsPage11,
                           .results = kResultsPage11,
                           .resultColumns = kBalanceColumns,
                           .load = LoadPage11,
                           .update = UpdatePage11,
                           .setup = SetupBalancePages};
// No setup step; after each input its update only refreshes the balance, since both notebooks'
// sheets are chosen once at load.
const PageDef kDefPhosphorus{.sheet = "Page13",
                             .title = str::PhosphorusRemoval,
                             .help = 2400,
                             .msgBox = "MsgBoxPElim",
                             .msgLabel = "MsgPElim",
                             .topics = "PV",
                             .rows = kRowsPage12,
                             .results = kResultsPage12,
                             .resultColumns = kBalanceColumns,
                             .load = LoadPage12,
                             .update = UpdatePhosphorusBalance};
// Page 13 has its own columns inside its 308-wide panels: captions up to 190, values from 196 for
// 56 pixels and units from 256 for 50, ending at 306.
const PageDef kDefSludgeAge{.sheet = "Page14",
                            .title = str::SludgeAge,
                            .help = 2500,
                            .msgBox = "MsgBoxVolumen",
                            .msgLabel = "MsgVolumen",
                            .topics = "TTS",
                            .rows = kRowsPage13,
                            .results = kResultsPage13,
                            .resultColumns = {.captionWidth = 190,
                                              .value = 196,
                                              .valueWidth = 56,
                                              .unit = 256,
                                              .unitWidth = 50},
                            .load = LoadPage13,
                            .update = UpdatePage13};

}  // namespace sedrano::z412
