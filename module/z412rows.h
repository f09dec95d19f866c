// The worksheet wizard as data: one row per control of a page, declared once
// and read by the page builder, the page loader and the generic input
// handler, so that loading a control and writing it back cannot drift apart.
//
// A row says what the control is (name, kind, caption, unit, help context,
// where it sits), which bytes of the plant record it shows (offset, field
// kind, bit mask, scope) and what happens after an input (Then). Rows are
// written with designated initializers, so a row reads without counting:
//
//   {.name = "VarISV", .kind = Kind::Frame3, .parent = "grpThickening",
//    .caption = str::SludgeVolumeIndex, .unitText = "l/kg", .help = 1811,
//    .x = 8, .y = 20, .scope = Scope::Plant, .offset = offsetof(TPlantData, ISV)},
//
// How a page group (one .cpp file per group of pages) joins the wizard:
//
//   1. Declare the rows of each page in an array, containers before the
//      controls inside them (a row's parent must already be built), one row
//      compact under `// clang-format off` (the rule is in module/z412page.h).
//   2. An input with a record field is loaded from its row (field, scope,
//      mask, factor, the text format) and written back through it. A control
//      whose loading is special (a cascade, a list filled first, a copy flag)
//      names its own loader in .load; one whose input is special names its
//      handler in .handler, a function `void f(TZ412Dlg&, QObject* sender)`.
//      Both are function pointers: a misspelt name does not compile.
//   3. A page loads all its rows (LoadRows) unless it names a load step of
//      its own (a page that shows one of several sheets loads the rows of the
//      sheet shown, by name, with Load); its live results (update) default
//      to the page's messages (TZ412Dlg::ShowPageMessages).
//   4. A result line is a ResultRow of the page: it names its value (a
//      field or a computed value), its format and when it is filled; the
//      page's load and live-result steps fill the lines of the page
//      (FillResults) and keep only what is special to the page.
//   5. Define the page as `const PageDef kDef<Name>` (sheet, title, help,
//      messages, rows, result lines, steps) and add it to the page table in
//      module/z412pages.cpp, in page order.
//
// Where controls go: each page sheet holds its title bar (32 design pixels,
// `lbPTitle1` .. `lbPTitle19`) above a body panel (`pnlPage1` .. `pnlPage19`,
// 640 x 433 design pixels). A row without .parent goes into the body at
// .x/.y. The form creates some controls itself (the combo boxes cbxDV, cbxNT,
// cbxRT, cbxFM_1, cbxFM_2, the grids OVGrid1, OVGrid2, KSGrid and every
// message box and label of the page table, for example MsgBoxL0 / MsgL0 at
// the bottom of the body); a page places them with a Kind::Existing row
// (.parent, .x, .y, and .w/.h when it resizes them), which may also name a
// .handler. Names are the control names of the design (objectName), so
// FocusControlByName, the links and the tests find them.
// Loading relies on the controls' event rules (platform/qt/controls.h): a
// check box or radio button set from code fires its handler, which writes
// the loaded value back; numeric edits fire only on Enter or focus loss.
// Nothing ever blocks signals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include <QString>

#include "plant/plantdata.h"

class QObject;
class QWidget;

namespace sedrano {

class TZ412Dlg;

namespace z412 {

// What a row creates.
enum class Kind : std::uint8_t {
    Float,        // TEditFloat alone (its labels are rows of their own)
    Frame2,       // TVarFrame2: caption -> Bezeichnung, unit -> Einheit
    Frame3,       // TVarFrame3, also the hint line (limits)
    Check,        // TCheckBox: OnClick also when set from code
    PCheck,       // TPCheck: OnClick only on a user click
    Radio,        // TRadioButton; rows with the same .group form one pair
    Combo,        // TComboBox (items are filled by the page or the form)
    Edit,         // TEdit, typing limited to .maxLength
    Date,         // TDateEdit
    Spin,         // TSpinEdit, range .min .. .max
    Label,        // TLabel: prefix + caption
    HtmlLabel,    // THTMLabel: prefix + caption as HTML
    Choice,       // TLabelChoice ("Chosen:")
    Group,        // a titled group box (prefix + caption)
    Panel,        // a plain container
    PageControl,  // a TPageControl (tabs never shown)
    Sheet,        // a TTabSheet of the page control named in .parent
    Existing,     // a control the form created (combo boxes, grids, message
                  // boxes): the row only moves it into .parent at .x/.y
};

// Which load cases an input writes.
enum class Scope : std::uint8_t {
    None,      // the control writes nothing by itself
    Plant,     // .offset is in TPlantData
    CurCase,   // .offset is in TLoadCaseData, load case CurCase
    AllCases,  // .offset is in TLoadCaseData, all four cases (read: case 0)
    Case,      // .offset is in TLoadCaseData, load case .loadCase
};

// The bytes at the offset.
enum class Field : std::uint8_t {
    Double,  // 8-byte double
    Byte,    // 1 byte (bits under .mask, or the whole byte with mask 0)
    Word,    // 2 bytes (bits under .mask, or the whole word with mask 0)
    Text,    // TShortString, UTF-8 on the Qt side, cut to 255 characters
    Date,    // double, days since 1899-12-30
};

// What the generic handler does after writing.
enum class Then : std::uint8_t {
    Nothing,       // no refresh
    Refresh,       // RefreshPage (skipped while Loading)
    ClearFlows,    // ClearCopyFlows (then refresh)
    ClearQuality,  // ClearCopyQuality (then refresh)
    Pages,         // UpdatePages, then refresh
    Update,        // UpdatePage at once, also while Loading
};

// A fixed limit set of a numeric input: the hint is the string .hint followed
// by .suffix; the bounds in the order Min, Lo, Hi, Max.
struct Limits {
    int hint = 0;
    const char* suffix = "";
    std::int8_t decimals = 0;
    double min = 0, lo = 0, hi = 0, max = 0;
};

struct Row;
using Handler = void (*)(TZ412Dlg& dlg, QObject* sender);
using Loader = void (*)(TZ412Dlg& dlg, const Row& row);
using PageStep = void (*)(TZ412Dlg& dlg);

struct Row {
    const char* name = nullptr;  // control name (objectName)
    Kind kind = Kind::Label;
    const char* parent = nullptr;    // container row's name; nullptr: the page sheet
    int caption = 0;                 // string id (0: no caption)
    const char* prefix = "";         // literal before the caption (" ", "-", "=", "+")
    int unit = 0;                    // frames: unit string id
    const char* unitText = nullptr;  // frames: literal unit (layout text)
    int help = 0;                    // help context (0: the parent's)
    int x = 0, y = 0, w = 0, h = 0;  // design pixels in the parent; 0 size: the kind's
    Scope scope = Scope::None;
    int offset = -1;  // byte offset (see Scope); -1: no record field
    Field field = Field::Double;
    std::uint16_t mask = 0;  // Check/Radio: the bits; Combo: the code bits (0: whole)
    bool bitValue = true;    // Radio: the state of the bits when it is checked
    int comboBase = 1;       // Combo: code = ItemIndex + comboBase
    double factor = 1;       // shown value = stored value * factor
    Then then = Then::Refresh;
    int loadCase = 0;                // Scope::Case
    Handler handler = nullptr;       // a special handler instead of the generic one
    const Limits* limits = nullptr;  // set by LoadRow after the value
    Loader load = nullptr;           // a special loader instead of the generic one
    const char* format = nullptr;    // numbers: the picture of the text shown (FormatFloat)
    const char* group = nullptr;     // Radio: name of its exclusive pair
    int maxLength = 0;               // Edit: typing limit
    int min = 0, max = 0;            // Spin: range
};

// When a result line is filled.
enum class FillOn : std::uint8_t {
    Update,  // by the page's live results (UpdatePage)
    Load,    // when the page is loaded (LoadPage)
};

using ResultValue = double (*)(const TPlantData& r, const TLoadCaseData& c);
using ResultCondition = bool (*)(const TPlantData& r, const TLoadCaseData& c);

// One result line of a page: a caption (prefix and string), the value text
// and its unit, built after the page's rows. The caption label is named
// .captionName or "lb" + the value's name, the unit label .unitName or the
// value's name + "Unit". A line with a .format shows a value of the record:
// the double at .offset (Scope::Plant: in TPlantData; otherwise in the load
// case the page fills its lines for) or, when it names one, the .compute
// value; a line
// whose .when answers false keeps its text. A line without a format is
// filled by its page's own steps.
struct ResultRow {
    const char* parent = nullptr;  // the container row's name
    const char* prefix = "";       // "- ", "= ", "+ ", " " or ""
    int caption = 0;               // string id
    const char* value = nullptr;   // the result text's name
    const char* unit = nullptr;    // the unit's layout text (HTML)
    int y = 0;                     // design pixels in the parent
    const char* unitName = nullptr;
    const char* captionName = nullptr;
    const char* format = nullptr;  // printf-style picture of one number
    Scope scope = Scope::CurCase;  // Scope::Plant or a load-case field
    int offset = -1;               // byte offset of a double (see Scope)
    ResultValue compute = nullptr;
    ResultCondition when = nullptr;
    FillOn fill = FillOn::Update;
};

// Column positions of the result lines, design pixels.
struct ResultColumns {
    int caption = 6, captionWidth = 200, value = 206, valueWidth = 50, unit = 260, unitWidth = 52;
};

// One page of the wizard: its sheet, title and help, its messages, its rows
// and result lines, and its steps.
struct PageDef {
    const char* sheet = nullptr;           // the sheet's name, "Page1" .. "Page19"
    int title = 0;                         // string id of the title
    int help = 0;                          // help context of the sheet (0: the page control's)
    const char* msgBox = nullptr;          // message box, nullptr: none (page 9: by tank type)
    const char* msgLabel = nullptr;        // message label, nullptr: none
    const char* topics = "";               // topic keys of the page's messages ("" none)
    std::span<const Row> rows{};           // built in this order on the page's sheet
    std::span<const ResultRow> results{};  // built after every page's rows
    ResultColumns resultColumns{};         // where the result lines stand
    PageStep load = nullptr;               // the page's load step; nullptr: LoadRows(rows)
    PageStep update = nullptr;             // the page's live results; nullptr: ShowPageMessages
    PageStep setup = nullptr;              // extra wiring once every page is built
};

// The 19 pages in page order (module/z412pages.cpp).
using PageTable = std::span<const PageDef* const>;
PageTable Pages();
const PageDef& PageOf(int page);

// --- Record access by offset -------------------------------------------------

// The address of a row's field in `rec` for load case `loadCase` (case
// scopes) or in the plant part (Scope::Plant).
std::byte* FieldAddress(TPlantData& rec, Scope scope, int offset, int loadCase);
double ReadDouble(const TPlantData& rec, std::size_t offset);
void WriteDouble(TPlantData& rec, std::size_t offset, double value);
// The offset of a load-case field of case k in the plant record.
constexpr std::size_t CaseOffset(int k, std::size_t lcOffset) {
    return offsetof(TPlantData, LC) + static_cast<std::size_t>(k) * sizeof(TLoadCaseData) +
           lcOffset;
}
// The offset of a load case's flag word, which the check boxes and the case
// selection write bit by bit (Field::Word).
inline constexpr int kFlagsOffset = static_cast<int>(offsetof(TLoadCaseData, Flags));

// --- Building, loading, writing ------------------------------------------------

// Creates the widgets of the rows on `page` (objectName = the row's name,
// captions from the string table, help contexts, design positions scaled to
// the screen) and connects each input to its handler.
void BuildRows(TZ412Dlg& dlg, QWidget* page, std::span<const Row> rows);

// Record -> control for one row, reading `WorkRec` at the row's offset (case
// scopes: case CurCase, AllCases: case 0, Case: .loadCase), then its limits.
// Its .load instead, when it names one.
void LoadRow(TZ412Dlg& dlg, const Row& row);
// LoadRow for every row with an offset, limits or a loader, in order.
void LoadRows(TZ412Dlg& dlg, std::span<const Row> rows);
// LoadRows for the rows whose control lies inside the container `within` (the
// sheet a page shows).
void LoadRowsIn(TZ412Dlg& dlg, std::span<const Row> rows, const char* within);
// LoadRow for the rows of the named controls of the form, in this order.
void Load(TZ412Dlg& dlg, std::initializer_list<const char*> names);
// The generic loading of a row, without its loader.
void LoadValue(TZ412Dlg& dlg, const Row& row);

// The generic handler: the control's confirmed input -> `WorkRec` at the
// row's offset in the scope's cases (numbers divided by the factor), then
// the row's Then step. Does nothing while the form is being destroyed.
void WriteRow(TZ412Dlg& dlg, const Row& row, QObject* sender);

// The row of a control name on any page; nullptr if none.
const Row* FindRow(std::string_view name);

}  // namespace z412
}  // namespace sedrano
