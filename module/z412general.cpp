// Wizard pages 0 to 3: general data, size class and treatment objectives, the
// process, and the relevant load cases. Their rows, their load steps, the
// special handlers (the objectives cascade, the process and tank lists) and
// their live results (the advice of pages 1 and 2).
#include <cmath>
#include <cstddef>

#include <QDate>
#include <QGroupBox>
#include <QScrollArea>

#include "module/editfloat.h"
#include "module/z412dlg.h"
#include "module/z412page.h"
#include "platform/numtext.h"
#include "platform/qt/controls.h"
#include "platform/qt/dpi.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/qstrings.h"
#include "resources/strid.h"

namespace sedrano::z412 {
namespace {

// Declared here because the row tables below name these as handlers and load steps before they are
// defined.
void chkNitriClick(TZ412Dlg& dlg, QObject*);
void chkDeniClick(TZ412Dlg& dlg, QObject*);
void chkStabClick(TZ412Dlg& dlg, QObject*);
void chkFaellClick(TZ412Dlg& dlg, QObject*);
void cbxRTChange(TZ412Dlg& dlg, QObject*);
void LoadObjectives(TZ412Dlg& dlg, const Row&);
void LoadProcess(TZ412Dlg& dlg, const Row&);
void LoadStages(TZ412Dlg& dlg, const Row&);
void LoadTankType(TZ412Dlg& dlg, const Row&);
void LoadScrapers(TZ412Dlg& dlg, const Row&);
void LoadPostStabilisation(TZ412Dlg& dlg, const Row&);
void LoadCaseList(TZ412Dlg& dlg, const Row&);

// --- Page 0: general data ----------------------------------------------------------

// clang-format off
const Row kRowsPage0[] = {
    {.name = "gbDoku", .kind = Kind::Group, .caption = str::Documentation, .prefix = " ", .x = 8,
     .y = 8, .w = 616, .h = 112},
    {.name = "lbProjBez", .kind = Kind::Label, .parent = "gbDoku",
     .caption = str::ProjectDesignation, .x = 12, .y = 27},
    {.name = "edBez", .kind = Kind::Edit, .parent = "gbDoku", .help = 1111, .x = 160, .y = 24,
     .w = 444, .h = 21, .scope = Scope::Plant, .offset = offsetof(TPlantData, Projekt),
     .field = Field::Text, .maxLength = 99},
    {.name = "lbBearb", .kind = Kind::Label, .parent = "gbDoku", .caption = str::CalculatedBy,
     .x = 12, .y = 55},
    {.name = "edBearb", .kind = Kind::Edit, .parent = "gbDoku", .help = 1112, .x = 160, .y = 52,
     .w = 444, .h = 21, .scope = Scope::Plant, .offset = offsetof(TPlantData, Bearbeiter),
     .field = Field::Text, .maxLength = 99},
    {.name = "lbDatum", .kind = Kind::Label, .parent = "gbDoku", .caption = str::CalculationDate,
     .x = 12, .y = 83},
    {.name = "edDatum", .kind = Kind::Date, .parent = "gbDoku", .help = 1113, .x = 160, .y = 80,
     .w = 120, .h = 21, .scope = Scope::Plant, .offset = offsetof(TPlantData, Datum),
     .field = Field::Date},

    {.name = "gbOptions", .kind = Kind::Group, .caption = str::OptionsForInput, .prefix = " ",
     .help = 1120, .x = 8, .y = 128, .w = 616, .h = 80},
    {.name = "rbKonz", .kind = Kind::Radio, .parent = "gbOptions", .caption = str::Concentrations,
     .x = 12, .y = 24, .scope = Scope::AllCases, .offset = kFlagsOffset, .field = Field::Word,
     .mask = FlagsBit::Loads, .bitValue = false, .then = Then::Nothing, .group = "LoadsMode"},
    {.name = "rbFracht", .kind = Kind::Radio, .parent = "gbOptions", .caption = str::Loads, .x = 12,
     .y = 48, .scope = Scope::AllCases, .offset = kFlagsOffset, .field = Field::Word,
     .mask = FlagsBit::Loads, .bitValue = true, .then = Then::Nothing, .group = "LoadsMode"},
    {.name = "rbBSB", .kind = Kind::Radio, .parent = "gbOptions", .caption = str::BasedOnBod,
     .x = 300, .y = 24, .scope = Scope::Plant, .offset = offsetof(TPlantData, BM),
     .field = Field::Byte, .mask = BMBit::COD, .bitValue = false, .group = "Basis"},
    {.name = "rbCSB", .kind = Kind::Radio, .parent = "gbOptions", .caption = str::BasedOnCod,
     .x = 300, .y = 48, .scope = Scope::Plant, .offset = offsetof(TPlantData, BM),
     .field = Field::Byte, .mask = BMBit::COD, .bitValue = true, .group = "Basis"},
};
// clang-format on

// The record's text of a short-string field as the edit shows it.
QString RecordText(const TShortString& s) {
    // The edit's text comes from the record's stored bytes. QString::fromStdString reads them as
    // UTF-8.
    return QString::fromStdString(s.Get());
}

// --- Page 1: size class and treatment objectives ------------------------------------

// clang-format off
const Row kRowsPage1[] = {
    {.name = "gbSize", .kind = Kind::Group, .caption = str::ClassificationIntoSizeClass,
     .prefix = " ", .help = 1210, .x = 8, .y = 8, .w = 616, .h = 72},
    {.name = "lbBDBSB", .kind = Kind::HtmlLabel, .parent = "gbSize",
     .caption = str::Bod5LoadUndercut, .x = 12, .y = 24, .w = 380, .h = 36},
    {.name = "lbChoiceBDBSB", .kind = Kind::Choice, .parent = "gbSize", .x = 400, .y = 33},
    {.name = "edBDBSB", .kind = Kind::Float, .parent = "gbSize", .help = 1211, .x = 460, .y = 30,
     .scope = Scope::Plant, .offset = offsetof(TPlantData, BDBSB)},
    {.name = "lbBDBSBUnit", .kind = Kind::Label, .parent = "gbSize", .prefix = "kg/d", .x = 526,
     .y = 33},

    {.name = "gbObjectives", .kind = Kind::Group, .caption = str::TreatmentObjectives,
     .prefix = " ", .help = 1220, .x = 8, .y = 88, .w = 616, .h = 122},
    {.name = "lbCarbon", .kind = Kind::Label, .parent = "gbObjectives",
     .caption = str::CarbonRemoval, .x = 12, .y = 26},
    {.name = "chkNitri", .kind = Kind::Check, .parent = "gbObjectives",
     .caption = str::Nitrification, .x = 150, .y = 24, .handler = chkNitriClick,
     .load = LoadObjectives},
    {.name = "chkDeni", .kind = Kind::Check, .parent = "gbObjectives",
     .caption = str::Denitrification, .x = 150, .y = 47, .handler = chkDeniClick},
    {.name = "chkStab", .kind = Kind::Check, .parent = "gbObjectives",
     .caption = str::AerobicSludgeStabilization, .x = 150, .y = 70, .handler = chkStabClick},
    {.name = "chkFaell", .kind = Kind::Check, .parent = "gbObjectives",
     .caption = str::SimultaneousPPrecipitation, .x = 150, .y = 93, .handler = chkFaellClick},

    {.name = "MsgBoxRZ", .kind = Kind::Existing, .x = 8, .y = 218, .w = 616, .h = 208},
};
// clang-format on

void SetBit(std::uint8_t& bits, std::uint8_t mask, bool on) {
    // The cast is needed because ~mask promotes to int. Example: bits 0b0101 with mask 0b0010 and
    // on gives 0b0111; with mask 0b0100 and off it gives 0b0001.
    bits = static_cast<std::uint8_t>(on ? (bits | mask) : (bits & ~mask));
}

// Writes the nitrification bit of the working copy from the box. UpdatePages follows because which
// pages are enabled depends on the record. RefreshPage then redraws the live advice of the page.
void chkNitriClick(TZ412Dlg& dlg, QObject*) {
    if (dlg.Destroying()) return;
    SetBit(dlg.WorkRec.RZ, RZBit::Nitrification, dlg.Ctl<TCheckBox>("chkNitri")->Checked());
    dlg.UpdatePages();
    dlg.RefreshPage();
}

// Denitrification needs nitrification: checking it checks nitrification too
// (whose own handler runs when its state changes); unchecking it leaves
// nitrification as it is.
void chkDeniClick(TZ412Dlg& dlg, QObject*) {
    // Every handler here returns at once while the form is being destroyed, so no control lookups
    // run on a form that is going away.
    if (dlg.Destroying()) return;
    // The nitrification box is set before the DN bit is written. When its handler runs on that
    // change, the Nitrification bit of WorkRec is set as well.
    if (dlg.Ctl<TCheckBox>("chkDeni")->Checked()) {
        dlg.Ctl<TCheckBox>("chkNitri")->SetChecked(true);
        SetBit(dlg.WorkRec.RZ, RZBit::DN, true);
    } else {
        SetBit(dlg.WorkRec.RZ, RZBit::DN, false);
    }
    // Unlike the nitrification and stabilisation handlers, this one only refreshes the page and
    // does not call UpdatePages.
    dlg.RefreshPage();
}

// Checking stabilisation also checks nitrification, as denitrification does. Unchecking it leaves
// nitrification as it is.
void chkStabClick(TZ412Dlg& dlg, QObject*) {
    if (dlg.Destroying()) return;
    const bool checked = dlg.Ctl<TCheckBox>("chkStab")->Checked();
    if (checked) dlg.Ctl<TCheckBox>("chkNitri")->SetChecked(true);
    SetBit(dlg.WorkRec.RZ, RZBit::Stabilisation, checked);
    // Shows the post-stabilisation box only with stabilisation, the same rule
    // LoadPostStabilisation applies when the page loads. The lookup may find no box, and then
    // nothing is shown.
    if (auto* post = dlg.Ctl<TCheckBox>("chkNachStab")) post->setVisible(checked);
    dlg.UpdatePages();
    dlg.RefreshPage();
}

// Writes precipitation in two places: the FS bit of the objectives and the FS bit of FSCase in
// each entry of WorkRec.LC. The load cases therefore always follow the objective.
void chkFaellClick(TZ412Dlg& dlg, QObject*) {
    if (dlg.Destroying()) return;
    const bool checked = dlg.Ctl<TCheckBox>("chkFaell")->Checked();
    SetBit(dlg.WorkRec.RZ, RZBit::FS, checked);
    for (TLoadCaseData& lc : dlg.WorkRec.LC) SetBit(lc.FSCase, FSCaseBit::FS, checked);
    dlg.RefreshPage();
}

// The objectives cascade: carbon removal always, the boxes from unchecked in
// a fixed order.
void LoadObjectives(TZ412Dlg& dlg, const Row&) {
    // The carbon bit is set before the snapshot below is taken, so restoring the snapshot keeps it
    // set.
    dlg.WorkRec.RZ |= RZBit::Carbon;

    auto* nitri = dlg.Ctl<TCheckBox>("chkNitri");
    auto* deni = dlg.Ctl<TCheckBox>("chkDeni");
    auto* stab = dlg.Ctl<TCheckBox>("chkStab");
    auto* faell = dlg.Ctl<TCheckBox>("chkFaell");

    // The boxes may still show an earlier record. They start from unchecked,
    // as on a fresh form, so that a record loads to the same objectives
    // whatever the boxes showed before; what their handlers write on the way
    // is taken back.
    const TPlantData before = dlg.WorkRec;
    // The boxes are cleared in the reverse of the order they are set below, from precipitation
    // down to nitrification.
    faell->SetChecked(false);
    stab->SetChecked(false);
    deni->SetChecked(false);
    nitri->SetChecked(false);
    // Undoes whatever the handlers wrote while the boxes were cleared. For example, the
    // precipitation handler clears the FS bits of every load case, and this line puts them back.
    dlg.WorkRec = before;

    // In this order; denitrification and stabilisation check nitrification.
    const std::uint8_t rz = dlg.WorkRec.RZ;
    // Nitrification comes first so that denitrification and stabilisation, set after it, can only
    // add to it. Example: a record with DN set but no Nitrification bit ends with both boxes
    // checked, provided the denitrification handler runs on the change.
    nitri->SetChecked((rz & RZBit::Nitrification) != 0);
    deni->SetChecked((rz & RZBit::DN) != 0);
    stab->SetChecked((rz & RZBit::Stabilisation) != 0);
    faell->SetChecked((rz & RZBit::FS) != 0);
}

// --- Page 2: process -------------------------------------------------------------------

// clang-format off
const Row kRowsPage2[] = {
    {.name = "pnlBT", .kind = Kind::Group, .caption = str::ActivatedSludgeTank, .prefix = " ",
     .help = 1310, .x = 8, .y = 8, .w = 616, .h = 100},
    {.name = "lbDV", .kind = Kind::Label, .parent = "pnlBT", .caption = str::DenitrificationProcess,
     .x = 12, .y = 28},
    {.name = "cbxDV", .kind = Kind::Existing, .parent = "pnlBT", .x = 200, .y = 24, .w = 260,
     .h = 22, .handler = cbxDVChange, .load = LoadProcess},
    {.name = "pnlKask", .kind = Kind::Panel, .parent = "pnlBT", .x = 8, .y = 56, .w = 460, .h = 28},
    {.name = "lbKask", .kind = Kind::Label, .parent = "pnlKask", .caption = str::NumberOfStages,
     .x = 4, .y = 6},
    {.name = "spKask", .kind = Kind::Spin, .parent = "pnlKask", .x = 192, .y = 2, .w = 50, .h = 22,
     .scope = Scope::Plant, .offset = offsetof(TPlantData, nKask), .load = LoadStages, .min = 2,
     .max = 4},

    {.name = "pnlNT", .kind = Kind::Group, .caption = str::SecondarySettling, .prefix = " ", .x = 8,
     .y = 115, .w = 616, .h = 72},
    {.name = "lbNT", .kind = Kind::Label, .parent = "pnlNT", .caption = str::TypeOfTank, .x = 12,
     .y = 24},
    {.name = "cbxNT", .kind = Kind::Existing, .parent = "pnlNT", .x = 200, .y = 20, .w = 200,
     .h = 22, .handler = cbxNTChange, .load = LoadTankType},
    {.name = "pnlRaeumer", .kind = Kind::Panel, .parent = "pnlNT", .x = 8, .y = 44, .w = 460,
     .h = 26},
    {.name = "lbRT", .kind = Kind::Label, .parent = "pnlRaeumer", .caption = str::TypeOfScraper,
     .x = 4, .y = 4},
    {.name = "cbxRT", .kind = Kind::Existing, .parent = "pnlRaeumer", .x = 192, .y = 0, .w = 200,
     .h = 22, .handler = cbxRTChange, .load = LoadScrapers},

    {.name = "pnlVE", .kind = Kind::Group, .caption = str::AdditionalProcessElements, .prefix = " ",
     .help = 1330, .x = 8, .y = 190, .w = 616, .h = 72},
    {.name = "chkVK", .kind = Kind::Check, .parent = "pnlVE", .caption = str::PrimarySettling,
     .x = 12, .y = 24, .scope = Scope::Plant, .offset = offsetof(TPlantData, VE),
     .field = Field::Byte, .mask = VEBit::VK},
    {.name = "chkSelector", .kind = Kind::Check, .parent = "pnlVE", .caption = str::AerobicSelector,
     .x = 12, .y = 47, .scope = Scope::Plant, .offset = offsetof(TPlantData, VE),
     .field = Field::Byte, .mask = VEBit::AS, .then = Then::Nothing},
    {.name = "chkAnaerobB", .kind = Kind::Check, .parent = "pnlVE",
     .caption = str::AnaerobicMixingTank, .x = 300, .y = 24, .scope = Scope::Plant,
     .offset = offsetof(TPlantData, VE), .field = Field::Byte, .mask = VEBit::MB,
     .then = Then::Nothing},
    {.name = "chkNachStab", .kind = Kind::Check, .parent = "pnlVE",
     .caption = str::AnaerobicPostStabilization, .x = 300, .y = 47, .scope = Scope::Plant,
     .offset = offsetof(TPlantData, VE), .field = Field::Byte, .mask = VEBit::NS,
     .then = Then::Nothing, .load = LoadPostStabilisation},

    {.name = "MsgBoxVE", .kind = Kind::Existing, .x = 8, .y = 300, .w = 616, .h = 126},
};
// clang-format on

// Design tops of the groups below the activated sludge tank, with and
// without denitrification (the tank's group is hidden without it).
constexpr int kTopsWithDeni[3] = {115, 190, 300};
// Index 0 is pnlNT, index 1 is pnlVE and index 2 is MsgBoxVE, in the order LoadProcess uses them.
// With denitrification the values equal the rows' design y values (115, 190, 300). Without it the
// tops are 35, 115 and 190, which closes the gap left by the hidden tank group.
constexpr int kTopsWithoutDeni[3] = {35, 115, 190};

// The x position is kept and the design top is scaled to screen units. A missing widget is
// ignored.
void MoveTop(QWidget* w, int designTop) {
    if (w) w->move(w->x(), ScaleToScreen(designTop));
}

// The scraper list offered for a tank type: circular two scrapers,
// rectangular three, the hopper tank (and any other value) none.
void FillScrapers(TComboBox* rt, int nt) {
    // The list is rebuilt from empty each time, so entries left from an earlier tank type never
    // remain. Index i of the list corresponds to scraper value i+1.
    rt->clear();
    if (nt == 1 || nt == 3) {
        rt->addItem(LoadQStr(str::SuctionScraper));
        rt->addItem(LoadQStr(str::BladeScraper));
    }
    if (nt == 3) rt->addItem(LoadQStr(str::FlightScraper));
}

}  // namespace

// The process is stored 1-based in the low nibble of DV in every load case of the working copy.
void cbxDVChange(TZ412Dlg& dlg, QObject*) {
    if (dlg.Destroying() || !dlg.cbxDV) return;
    const int v = dlg.cbxDV->ItemIndex() + 1;  // 0: nothing selected
    for (TLoadCaseData& lc : dlg.WorkRec.LC) {
        // The high nibble is kept. Example: DV 0x23 with the first item selected (v = 1) becomes
        // 0x21.
        lc.DV = static_cast<std::uint8_t>((lc.DV & 0xF0) | (v & 0x0F));
    }
    // The stage panel is shown only for the cascaded process.
    if (auto* kask = dlg.Ctl("pnlKask")) kask->setVisible(v == DVBit::Cascaded);
    dlg.RefreshPage();
}

namespace {

void cbxRTChange(TZ412Dlg& dlg, QObject*) {
    if (dlg.Destroying() || !dlg.cbxRT) return;
    // Stored 1-based, so no selection is stored as 0.
    dlg.WorkRec.RT = static_cast<std::uint8_t>(dlg.cbxRT->ItemIndex() + 1);
    dlg.UpdatePages();
    dlg.RefreshPage();
}

}  // namespace

// Both combo boxes must exist, because the scraper list is rebuilt here from the new tank type.
void cbxNTChange(TZ412Dlg& dlg, QObject*) {
    if (dlg.Destroying() || !dlg.cbxNT || !dlg.cbxRT) return;
    const int nt = dlg.cbxNT->ItemIndex() + 1;
    dlg.WorkRec.NT = static_cast<std::uint8_t>(nt);
    FillScrapers(dlg.cbxRT, nt);
    // Tank types 1 and 3 set VertShare to 0. Type 2 clears the scraper and sets VertShare to 1.
    // Any other value, including 0 for no selection, leaves VertShare as it was.
    if (nt == 1 || nt == 3) dlg.WorkRec.VertShare = 0.0;
    if (nt == 2) {
        dlg.WorkRec.RT = 0;
        dlg.WorkRec.VertShare = 1.0;
    }
    // The scraper panel is shown only when the list has entries, which is the same rule
    // LoadScrapers applies.
    const int count = dlg.cbxRT->count();
    if (auto* panel = dlg.Ctl("pnlRaeumer")) panel->setVisible(count > 0);
    const int rt = dlg.WorkRec.RT;
    // The stored scraper is kept when it is still in the new list; otherwise the first item is
    // selected. Example: switching from rectangular with RT 3 to circular, where count is 2,
    // selects index 0, and RT then becomes 1.
    dlg.cbxRT->SetItemIndex(rt >= 1 && rt <= count ? rt - 1 : 0);
    // Called directly so that RT is written from the selection now shown and the pages and page
    // are refreshed.
    cbxRTChange(dlg, dlg.cbxRT);
}

namespace {

// The number of stages shown for a stored value: the nearer bound outside
// 2 to 4 (also for a value that is no number), the whole part inside.
int StagesShown(double nKask) {
    // Examples: 3.7 gives 3, 1.5 gives 2, 5 gives 4, and NaN gives 2.
    if (!(nKask >= 2)) return 2;  // NaN too
    if (nKask >= 4) return 4;
    return static_cast<int>(std::trunc(nKask));
}

// Post-stabilisation is offered with aerobic stabilisation only.
void LoadPostStabilisation(TZ412Dlg& dlg, const Row& row) {
    // Without stabilisation the box is also taken out of the tab order, since it is hidden. The
    // row's own value loading follows.
    const bool stabilisation = (dlg.WorkRec.RZ & RZBit::Stabilisation) != 0;
    auto* post = dlg.Ctl<TCheckBox>(row.name);
    post->setVisible(stabilisation);
    post->setFocusPolicy(stabilisation ? Qt::StrongFocus : Qt::NoFocus);
    LoadValue(dlg, row);
}

// The process of the design case; without denitrification its group is
// hidden and the groups below move up.
void LoadProcess(TZ412Dlg& dlg, const Row&) {
    // The combo index is the process value of the design case minus one: value 1 gives index 0,
    // and 0 gives -1.
    const TPlantData& rec = dlg.WorkRec;
    dlg.cbxDV->SetItemIndex((rec.LC[0].DV & DVBit::ProcessMask) - 1);
    const bool deni = (rec.RZ & RZBit::DN) != 0;
    // The tank group and the moves below depend only on the DN bit of the objectives.
    dlg.Ctl("pnlBT")->setVisible(deni);
    const int* tops = deni ? kTopsWithDeni : kTopsWithoutDeni;
    MoveTop(dlg.Ctl("pnlNT"), tops[0]);
    MoveTop(dlg.Ctl("pnlVE"), tops[1]);
    MoveTop(dlg.Ctl("MsgBoxVE"), tops[2]);
    // The stage panel is set only with denitrification; without it, its parent group is hidden
    // anyway.
    if (deni) {
        dlg.Ctl("pnlKask")->setVisible((rec.LC[0].DV & DVBit::ProcessMask) == DVBit::Cascaded);
    }
}

void LoadTankType(TZ412Dlg& dlg, const Row&) {
    // Only the two low bits of NT are used. Example: NT 2 gives index 1; NT 0 gives -1.
    dlg.cbxNT->SetItemIndex((dlg.WorkRec.NT & 3) - 1);
}

// The spin edit shows the stages within 2 to 4 and writes them back.
void LoadStages(TZ412Dlg& dlg, const Row& row) {
    // Writing the shown value back makes the record hold the clamped number. Example: a stored 3.7
    // is shown as 3, and 3 is written back.
    auto* stages = dlg.Ctl<TSpinEdit>(row.name);
    stages->SetValue(StagesShown(dlg.WorkRec.nKask));
    dlg.WorkRec.nKask = stages->Value();
}

// The scraper list of the tank type, then the scraper.
void LoadScrapers(TZ412Dlg& dlg, const Row&) {
    // The panel rule matches FillScrapers, which offers entries only for types 1 and 3.
    const TPlantData& rec = dlg.WorkRec;
    dlg.Ctl("pnlRaeumer")->setVisible(rec.NT == 1 || rec.NT == 3);
    FillScrapers(dlg.cbxRT, rec.NT);
    // std::min caps the index at the last entry. Examples: circular with RT 3 selects index 1, the
    // blade scraper; the hopper tank, with an empty list, gives -1.
    dlg.cbxRT->SetItemIndex(std::min(dlg.cbxRT->count() - 1, (rec.RT & 3) - 1));
}

// --- Page 3: relevant loads ------------------------------------------------------------

// clang-format off
const Row kRowsPage3[] = {
    {.name = "gbOverview", .kind = Kind::Group, .caption = str::OverviewAndSelection, .prefix = " ",
     .help = 3110, .x = 8, .y = 8, .w = 616, .h = 196},
    {.name = "lbLFSel", .kind = Kind::Label, .parent = "gbOverview",
     .caption = str::RelevantLoadsIntro, .x = 12, .y = 24, .w = 590, .h = 34},
    {.name = "lblLF", .kind = Kind::HtmlLabel, .parent = "gbOverview", .x = 24, .y = 66, .w = 578,
     .h = 80, .load = LoadCaseList},
    {.name = "chkL3", .kind = Kind::Check, .parent = "gbOverview",
     .caption = str::TakeIntoAccountSpecial, .x = 12, .y = 162, .scope = Scope::Case,
     .offset = kFlagsOffset, .field = Field::Word, .mask = FlagsBit::Active, .then = Then::Pages,
     .loadCase = 3},
};
// clang-format on

// The active load cases by their names.
void LoadCaseList(TZ412Dlg& dlg, const Row& row) {
    // The label is cleared first so that reloading never repeats lines.
    auto* list = dlg.Ctl<THTMLabel>(row.name);
    list->ClearLines();
    // Only load cases 0 to 2 are examined.
    for (int k = 0; k < 3; ++k) {
        const TLoadCaseData& lc = dlg.WorkRec.LC[k];
        if ((lc.Flags & FlagsBit::Active) == 0) continue;
        // The number shown counts the lines already added, so active cases are numbered without
        // gaps. Example: if only LC[0] and LC[2] are active, they appear as load case 1 and load
        // case 2.
        const int n = static_cast<int>(list->Lines().size()) + 1;
        list->AddLine(LoadQStr(str::LoadCase) + QStringLiteral(" ") + QString::number(n) +
                      QStringLiteral(": ") + RecordText(lc.Text) + QStringLiteral("<BR>"));
    }
}

// The introduction of the relevant loads wraps within its two lines; the
// label of the BOD5 load limit keeps its text on one line.
void SetupGeneralPages(TZ412Dlg& dlg) {
    // This setup step is attached to the process page, but it adjusts labels of pages 1 and 3.
    // Each adjustment is skipped when its control is not found.
    if (auto* intro = dlg.Ctl<TLabel>("lbLFSel")) intro->setWordWrap(true);
    if (auto* bdbsb = dlg.Ctl<THTMLabel>("lbBDBSB")) bdbsb->setWordWrap(false);
}

}  // namespace

// The sheet names count from Page1, while the page indices count from 0. Pages 0 and 3 have no
// message box and no topics.
const PageDef kDefGeneral{
    .sheet = "Page1", .title = str::General, .help = 1100, .rows = kRowsPage0};
// The message box, label and topic key "RZ" are what ShowPageMessages uses to show the advice of
// this page.
const PageDef kDefObjectives{.sheet = "Page2",
                             .title = str::SizeClassAndObjectives,
                             .help = 1200,
                             .msgBox = "MsgBoxRZ",
                             .msgLabel = "MsgRZ",
                             .topics = "RZ",
                             .rows = kRowsPage1};
// The process page's advice uses topic "VE".
const PageDef kDefProcess{.sheet = "Page3",
                          .title = str::ProcessPageTitle,
                          .help = 1300,
                          .msgBox = "MsgBoxVE",
                          .msgLabel = "MsgVE",
                          .topics = "VE",
                          .rows = kRowsPage2,
                          .setup = SetupGeneralPages};
// The load-case list and the special-load check are filled by the rows' own load steps.
const PageDef kDefRelevantLoads{
    .sheet = "Page4", .title = str::RelevantLoads, .help = 1400, .rows = kRowsPage3};

}  // namespace sedrano::z412
