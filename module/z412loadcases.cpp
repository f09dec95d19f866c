// Wizard pages 4 to 7: the influent of the four load cases (design load,
// lowest temperature, highest temperature, special load). The four pages are
// built from one set of rows; the controls of page 4 carry no digit, those of
// pages 5, 6 and 7 end in 1, 2 and 3. Every input writes load case CurCase.
//
// Loading fills the flows and the influent of page 4 and the factors and the
// temperature of every page; the live results prepare the case (loads from
// concentrations or back), take over what the case copies from the design
// case, and show the flows and the influent of pages 5 to 7.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include <QGroupBox>

#include "module/editfloat.h"
#include "module/z412dlg.h"
#include "module/z412page.h"
#include "plant/calc.h"
#include "plant/influent.h"
#include "platform/numtext.h"
#include "platform/qt/colors.h"
#include "platform/qt/controls.h"
#include "platform/qt/pagecontrol.h"
#include "resources/strid.h"

namespace sedrano::z412 {
namespace {

constexpr int Lc(std::size_t offset) {
    return static_cast<int>(offset);
}

// --- Rows ------------------------------------------------------------------------

// The influent quality, top to bottom: the concentration tab's edit, the
// load tab's edit, caption, symbol, units and fields.
struct QualityInput {
    const char* conc;
    const char* load;
    int caption;
    int symbol;
    const char* concUnit;
    const char* loadUnit;
    int concOffset;
    int loadOffset;
    int help;
};

const QualityInput kQuality[] = {
    {"edCCSBzb", "edBDCSBzb", str::ChemicalOxygenDemand, str::SymbolCCOD, "mg/l", "kg/d",
     Lc(kInfluentPairs[0].Concentration), Lc(kInfluentPairs[0].Load), 1421},
    {"edSCSBzb", "edBDSCSBzb", str::DissolvedCod, str::SymbolSCOD, "mg/l", "kg/d",
     Lc(kInfluentPairs[1].Concentration), Lc(kInfluentPairs[1].Load), 1422},
    {"edCBSBzb", "edBDBSBzb", str::BiochemicalOxygenDemand, str::SymbolCBOD, "mg/l", "kg/d",
     Lc(kInfluentPairs[2].Concentration), Lc(kInfluentPairs[2].Load), 1423},
    {"edXTSzb", "edBDXTSzb", str::FilterableSolids, str::SymbolXSS, "mg/l", "kg/d",
     Lc(kInfluentPairs[3].Concentration), Lc(kInfluentPairs[3].Load), 1424},
    {"edCTKNzb", "edBDTKNzb", str::TotalKjeldahlNitrogen, str::SymbolCTKN, "mg/l", "kg/d",
     Lc(kInfluentPairs[4].Concentration), Lc(kInfluentPairs[4].Load), 1426},
    {"edSNH4zb", "edBDNH4zb", str::AmmoniaNitrogen, str::SymbolSNH4, "mg/l", "kg/d",
     Lc(kInfluentPairs[5].Concentration), Lc(kInfluentPairs[5].Load), 1425},
    {"edSNO3zb", "edBDNO3zb", str::NitrateNitrogen, str::SymbolSNO3, "mg/l", "kg/d",
     Lc(kInfluentPairs[6].Concentration), Lc(kInfluentPairs[6].Load), 1427},
    {"edCPzb", "edBDPzb", str::TotalPhosphorus, str::SymbolCP, "mg/l", "kg/d",
     Lc(kInfluentPairs[7].Concentration), Lc(kInfluentPairs[7].Load), 1428},
    {"edSKSzb", "edKSzb", str::AlkalinityInfluent, str::SymbolSALK, "mmol/l", "mmol/l",
     Lc(offsetof(TLoadCaseData, SKSzb)), Lc(offsetof(TLoadCaseData, SKSzb)), 1429},
};

// The first four concentrations show whole numbers, the next four one
// decimal; the alkalinity shows its value.
constexpr int kWholeConcentrations = 4;
constexpr int kDecimalConcentrations = 8;

struct FlowInput {
    const char* name;
    int caption;
    int symbol;
    const char* unit;
    int offset;
    int help;
    Then then;
};

const FlowInput kFlows[] = {
    {"edQD", str::AverageDailyDryWeatherFlow, str::SymbolQDWd, "m<sup>3</sup>/d",
     Lc(offsetof(TLoadCaseData, QD)), 1411, Then::ClearFlows},
    {"edQT", str::HourlyDryWeatherFlow, str::SymbolQDWh, "m<sup>3</sup>/h",
     Lc(offsetof(TLoadCaseData, QT)), 1412, Then::ClearFlows},
    {"edQM", str::WetWeather, str::SymbolQWWh, "m<sup>3</sup>/h", Lc(offsetof(TLoadCaseData, QWet)),
     1413, Then::Refresh},  // page 4 only
};

// Design geometry (pixels in the page body).
constexpr int kLeftX = 8, kLeftW = 372;
constexpr int kRightX = 388, kRightW = 240;
constexpr int kRowH = 22, kFirstRowY = 20;
constexpr int kCaptionX = 8, kSymbolX = 176, kSymbolW = 64, kEditX = 244, kUnitX = 310, kUnitW = 56;
constexpr int kHeadingCheckX = 130;

// The names of the controls live as long as the program.
const char* Keep(std::string name) {
    static std::deque<std::string> names;
    return names.emplace_back(std::move(name)).c_str();
}

// The name of a control of load case n (no digit for the design case).
std::string Suffix(int n) {
    return n == 0 ? std::string() : std::to_string(n);
}
const char* NameOf(const char* base, int n) {
    return Keep(base + Suffix(n));
}

// One input line: caption label, symbol (optional), edit, unit (optional).
void AddInputLine(std::vector<Row>& rows, const char* parent, const char* edit, int caption,
                  int symbol, const char* unit, int y, int offset, int help, Then then,
                  const char* format = nullptr) {
    rows.push_back({.name = Keep(std::string("lb") + edit),
                    .kind = Kind::Label,
                    .parent = parent,
                    .caption = caption,
                    .x = kCaptionX,
                    .y = y + 3});
    if (symbol) {
        rows.push_back({.name = Keep(std::string("sym") + edit),
                        .kind = Kind::HtmlLabel,
                        .parent = parent,
                        .caption = symbol,
                        .x = kSymbolX,
                        .y = y + 1,
                        .w = kSymbolW,
                        .h = 19});
    }
    rows.push_back({.name = edit,
                    .kind = Kind::Float,
                    .parent = parent,
                    .help = help,
                    .x = kEditX,
                    .y = y,
                    .scope = Scope::CurCase,
                    .offset = offset,
                    .then = then,
                    .format = format});
    if (unit) {
        rows.push_back({.name = Keep(std::string("unit") + edit),
                        .kind = Kind::HtmlLabel,
                        .parent = parent,
                        .prefix = unit,
                        .x = kUnitX,
                        .y = y + 1,
                        .w = kUnitW,
                        .h = 19});
    }
}

// A copy box in the heading of a group (pages 5 to 7).
void AddCopyBox(std::vector<Row>& rows, const char* parent, const char* name, std::uint16_t bit) {
    rows.push_back({.name = name,
                    .kind = Kind::PCheck,
                    .parent = parent,
                    .caption = str::CopyFromDimensioningLoad,
                    .x = kHeadingCheckX,
                    .y = 0,
                    .w = 250,
                    .h = 17,
                    .scope = Scope::CurCase,
                    .offset = kFlagsOffset,
                    .field = Field::Word,
                    .mask = bit,
                    .then = Then::Update});
}

std::vector<Row> MakeRows(int n) {
    std::vector<Row> rows;
    const bool design = n == 0;

    // Flow rates.
    const int flowCount = design ? 3 : 2;
    const int flowH = kFirstRowY + flowCount * kRowH + 6;
    const char* gbQ = NameOf("gbQ", n);
    rows.push_back({.name = gbQ,
                    .kind = Kind::Group,
                    .caption = str::FlowRates,
                    .prefix = " ",
                    .help = 1410,
                    .x = kLeftX,
                    .y = 4,
                    .w = kLeftW,
                    .h = flowH});
    if (!design) AddCopyBox(rows, gbQ, NameOf("chkTransQ", n), FlagsBit::CopyFlows);
    for (int i = 0; i < flowCount; ++i) {
        const FlowInput& f = kFlows[i];
        AddInputLine(rows, gbQ, NameOf(f.name, n), f.caption, f.symbol, f.unit,
                     kFirstRowY + i * kRowH, f.offset, f.help, f.then);
    }

    // Influent quality: a page control with a tab of concentrations and one of
    // loads; the tab shown follows the plant's mode.
    const int qualityY = 4 + flowH + 4;
    const int qualityH = kFirstRowY + 9 * kRowH + 6;
    const char* pc = Keep("pcKF" + std::to_string(n));
    rows.push_back({.name = pc,
                    .kind = Kind::PageControl,
                    .help = 1420,
                    .x = kLeftX,
                    .y = qualityY,
                    .w = kLeftW,
                    .h = qualityH});
    for (int tab = 0; tab < 2; ++tab) {
        const bool loads = tab == 1;
        const char* sheet = NameOf(loads ? "tsFracht" : "tsKonz", n);
        rows.push_back({.name = sheet, .kind = Kind::Sheet, .parent = pc});
        const char* group = NameOf(loads ? "gbFracht" : "gbKonz", n);
        rows.push_back({.name = group,
                        .kind = Kind::Group,
                        .parent = sheet,
                        .caption = loads ? str::LoadsGroup : str::ConcentrationsGroup,
                        .prefix = " ",
                        .x = 0,
                        .y = 0,
                        .w = kLeftW,
                        .h = qualityH});
        if (!design) {
            AddCopyBox(rows, group, NameOf(loads ? "chkTransBD" : "chkTransC", n),
                       FlagsBit::CopyInfluent);
        }
        for (int i = 0; i < 9; ++i) {
            const QualityInput& q = kQuality[i];
            // The design page shows its concentrations as rounded texts (the
            // other pages show them with their live results).
            const char* format = nullptr;
            if (design && !loads && i < kDecimalConcentrations)
                format = i < kWholeConcentrations ? "#####0" : "###0.0";
            AddInputLine(rows, group, NameOf(loads ? q.load : q.conc, n), q.caption,
                         loads ? 0 : q.symbol, loads ? q.loadUnit : q.concUnit,
                         kFirstRowY + i * kRowH, loads ? q.loadOffset : q.concOffset, q.help,
                         Then::ClearQuality, format);
        }
    }

    // Peak factors: caption above symbol and edit.
    const char* gbF = NameOf("gbFaktoren", n);
    rows.push_back({.name = gbF,
                    .kind = Kind::Group,
                    .caption = str::PeakFactors,
                    .prefix = " ",
                    .help = 1430,
                    .x = kRightX,
                    .y = 4,
                    .w = kRightW,
                    .h = 106});
    rows.push_back({.name = NameOf("chkStdF", n),
                    .kind = Kind::PCheck,
                    .parent = gbF,
                    .caption = str::UseStandardValuesPeak,
                    .x = 96,
                    .y = 0,
                    .w = 142,
                    .h = 17,
                    .scope = Scope::CurCase,
                    .offset = kFlagsOffset,
                    .field = Field::Word,
                    .mask = FlagsBit::StdPeakFactors});
    struct Factor {
        const char* name;
        int caption;
        const char* symbol;
        int offset;
        int help;
    };
    const Factor factors[] = {
        {"edFC", str::PeakFactorCarbon, "f<sub>C</sub>", Lc(offsetof(TLoadCaseData, fCInput)),
         1431},
        {"edFN", str::PeakFactorAmmonium, "f<sub>N</sub>", Lc(offsetof(TLoadCaseData, fNInput)),
         1432},
    };
    for (int i = 0; i < 2; ++i) {
        const Factor& f = factors[i];
        const char* edit = NameOf(f.name, n);
        const int y = kFirstRowY + i * 42;
        rows.push_back({.name = Keep(std::string("lb") + edit),
                        .kind = Kind::Label,
                        .parent = gbF,
                        .caption = f.caption,
                        .x = kCaptionX,
                        .y = y});
        rows.push_back({.name = Keep(std::string("sym") + edit),
                        .kind = Kind::HtmlLabel,
                        .parent = gbF,
                        .prefix = f.symbol,
                        .x = 12,
                        .y = y + 19,
                        .w = 40,
                        .h = 19});
        rows.push_back({.name = edit,
                        .kind = Kind::Float,
                        .parent = gbF,
                        .help = f.help,
                        .x = 60,
                        .y = y + 18,
                        .scope = Scope::CurCase,
                        .offset = f.offset});
    }

    // Temperature.
    const char* gbT = NameOf("gbTemp", n);
    const int tempHelp = 1440 + 100 * n;
    rows.push_back({.name = gbT,
                    .kind = Kind::Group,
                    .caption = str::Temperature,
                    .prefix = " ",
                    .help = tempHelp,
                    .x = kRightX,
                    .y = 114,
                    .w = kRightW,
                    .h = 64});
    const char* edT = NameOf("edT", n);
    rows.push_back({.name = Keep(std::string("lb") + edT),
                    .kind = Kind::Label,
                    .parent = gbT,
                    .caption = str::TemperatureInTheReactor,
                    .x = kCaptionX,
                    .y = kFirstRowY});
    rows.push_back({.name = Keep(std::string("sym") + edT),
                    .kind = Kind::HtmlLabel,
                    .parent = gbT,
                    .prefix = "T",
                    .x = 12,
                    .y = kFirstRowY + 19,
                    .w = 40,
                    .h = 19});
    rows.push_back({.name = edT,
                    .kind = Kind::Float,
                    .parent = gbT,
                    .help = tempHelp + 1,
                    .x = 60,
                    .y = kFirstRowY + 18,
                    .scope = Scope::CurCase,
                    .offset = Lc(offsetof(TLoadCaseData, T))});
    rows.push_back({.name = Keep(std::string("unit") + edT),
                    .kind = Kind::HtmlLabel,
                    .parent = gbT,
                    .prefix = "<sup>o</sup>C",
                    .x = 126,
                    .y = kFirstRowY + 19,
                    .w = 40,
                    .h = 19});

    // The page's advice, at the right of the groups.
    rows.push_back({.name = Keep("MsgBoxL" + std::to_string(n)),
                    .kind = Kind::Existing,
                    .x = kRightX,
                    .y = 184,
                    .w = kRightW,
                    .h = 236});
    return rows;
}

// --- Loading ---------------------------------------------------------------------

template <class T>
T* Control(TZ412Dlg& dlg, const char* base, int n) {
    return dlg.Ctl<T>((base + Suffix(n)).c_str());
}

TEditFloat* Edit(TZ412Dlg& dlg, const char* base, int n) {
    return Control<TEditFloat>(dlg, base, n);
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// Shows the influent tab of the plant's mode and loads what the page shows at
// once: the inputs of the groups named (the flows and the influent of pages
// 5 to 7 follow in their live results, after the copies from the design
// case).
void LoadShown(TZ412Dlg& dlg, std::span<const Row> rows, int n,
               std::initializer_list<const char*> groups) {
    auto* pc = dlg.Ctl<TPageControl>(("pcKF" + std::to_string(n)).c_str());
    auto* sheet = Control<TTabSheet>(dlg, dlg.LoadsMode == 1 ? "tsFracht" : "tsKonz", n);
    if (pc && sheet) pc->SetActivePage(sheet);
    for (const char* group : groups) LoadRowsIn(dlg, rows, (group + Suffix(n)).c_str());
}

// --- Live results ----------------------------------------------------------------

// The peak factors can be edited only when the entered ones are used; the
// standard ones grey them out.
void EnablePeakFactors(TZ412Dlg& dlg, int n) {
    const bool standard = (dlg.WorkRec.LC[n].Flags & FlagsBit::StdPeakFactors) != 0;
    for (const char* base : {"edFC", "edFN"}) {
        TEditFloat* e = Edit(dlg, base, n);
        e->setEnabled(!standard);
        if (standard) {
            QPalette pal = e->palette();
            pal.setColor(QPalette::Base, ToQColor(clSilver));
            e->setPalette(pal);
        } else {
            e->SetValueMissing(e->ValueMissing());  // its own colours again
        }
    }
}

void UpdateDesignPage(TZ412Dlg& dlg) {
    PrepareLoadCase(dlg.WorkRec, 0);
    dlg.ShowPageMessages();
    EnablePeakFactors(dlg, 0);
}

// Both tabs show the case's current influent, whichever is shown: the
// concentrations as rounded texts, the loads as values.
void ShowInfluent(TZ412Dlg& dlg, int n) {
    auto field = [&dlg, n](int offset) {
        return z412::ReadDouble(dlg.WorkRec, z412::CaseOffset(n, static_cast<std::size_t>(offset)));
    };
    for (int i = 0; i < kDecimalConcentrations; ++i) {
        const char* format = i < kWholeConcentrations ? "%6.0f" : "%5.1f";
        Edit(dlg, kQuality[i].conc, n)
            ->SetAsString(Text(Format(format, {field(kQuality[i].concOffset)})));
    }
    Edit(dlg, "edSKSzb", n)->SetValue(dlg.WorkRec.LC[n].SKSzb);
    for (const QualityInput& q : kQuality) Edit(dlg, q.load, n)->SetValue(field(q.loadOffset));
}

void UpdateOtherPage(TZ412Dlg& dlg) {
    const int n = dlg.CurCase;
    if (n < 1 || n > 3) return;
    TLoadCaseData& lc = dlg.WorkRec.LC[n];
    PrepareLoadCase(dlg.WorkRec, static_cast<std::uint8_t>(n));

    const std::uint16_t flags = lc.Flags;
    const bool loading = dlg.Loading;
    dlg.Loading = true;
    if (flags & FlagsBit::CopyFlows) dlg.CopyFlowsFromDesign(n);
    Edit(dlg, "edQD", n)->SetValue(lc.QD);
    Edit(dlg, "edQT", n)->SetValue(lc.QT);
    if (flags & FlagsBit::CopyInfluent) dlg.CopyQualityFromDesign(n);
    // What was copied is converted again, so that the other tab shows values
    // of the copied influent, not of the case's earlier one.
    if (flags & (FlagsBit::CopyFlows | FlagsBit::CopyInfluent)) {
        PrepareLoadCase(dlg.WorkRec, static_cast<std::uint8_t>(n));
    }
    ShowInfluent(dlg, n);
    lc.Flags = flags;
    Control<TPCheck>(dlg, "chkTransQ", n)->SetChecked((flags & FlagsBit::CopyFlows) != 0);
    Control<TPCheck>(dlg, "chkTransC", n)->SetChecked((flags & FlagsBit::CopyInfluent) != 0);
    Control<TPCheck>(dlg, "chkTransBD", n)->SetChecked((flags & FlagsBit::CopyInfluent) != 0);
    dlg.Loading = loading;

    EnablePeakFactors(dlg, n);
    dlg.ShowPageMessages();
}

const std::vector<Row> kRowsPage4 = MakeRows(0);
const std::vector<Row> kRowsPage5 = MakeRows(1);
const std::vector<Row> kRowsPage6 = MakeRows(2);
const std::vector<Row> kRowsPage7 = MakeRows(3);
const std::vector<Row>* const kRowsOfCase[4] = {&kRowsPage4, &kRowsPage5, &kRowsPage6, &kRowsPage7};

// Page 4: the flows, the influent on the tab of the plant's mode (the
// concentrations as rounded texts: the edits hold the rounded numbers while
// the record keeps the exact ones until an edit is confirmed), the factors
// and the temperature.
void LoadDesignPage(TZ412Dlg& dlg) {
    LoadShown(dlg, kRowsPage4, 0,
              {"gbQ", dlg.LoadsMode == 1 ? "tsFracht" : "tsKonz", "gbFaktoren", "gbTemp"});
}

// Pages 5 to 7: the tab, the factors and the temperature.
void LoadOtherPage(TZ412Dlg& dlg) {
    const int n = dlg.CurCase;
    if (n < 1 || n > 3) return;
    LoadShown(dlg, *kRowsOfCase[n], n, {"gbFaktoren", "gbTemp"});
}

}  // namespace

const PageDef kDefDesignLoad{.sheet = "Page5",
                             .title = str::DimensioningLoad,
                             .help = 1400,
                             .msgBox = "MsgBoxL0",
                             .msgLabel = "MsgL0",
                             .topics = "ZB",
                             .rows = kRowsPage4,
                             .load = LoadDesignPage,
                             .update = UpdateDesignPage};
const PageDef kDefLowestTemperature{.sheet = "Page6",
                                    .title = str::LoadWithLowestTemperature,
                                    .help = 0,
                                    .msgBox = "MsgBoxL1",
                                    .msgLabel = "MsgL1",
                                    .topics = "ZB;T1",
                                    .rows = kRowsPage5,
                                    .load = LoadOtherPage,
                                    .update = UpdateOtherPage};
const PageDef kDefHighestTemperature{.sheet = "Page7",
                                     .title = str::LoadWithHighestTemperature,
                                     .help = 1600,
                                     .msgBox = "MsgBoxL2",
                                     .msgLabel = "MsgL2",
                                     .topics = "ZB;T2",
                                     .rows = kRowsPage6,
                                     .load = LoadOtherPage,
                                     .update = UpdateOtherPage};
const PageDef kDefSpecialLoad{.sheet = "Page8",
                              .title = str::SpecialLoadingCase,
                              .help = 1700,
                              .msgBox = "MsgBoxL3",
                              .msgLabel = "MsgL3",
                              .topics = "ZB",
                              .rows = kRowsPage7,
                              .load = LoadOtherPage,
                              .update = UpdateOtherPage};

}  // namespace sedrano::z412
