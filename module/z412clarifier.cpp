// Wizard pages 8 to 10: the secondary settling tank. Page 8 holds the sludge
// thickening, the return sludge and the inflow to the tank, page 9 the tank's
// dimensions on one sheet per tank type, page 10 the scraper on one sheet per
// scraper arrangement. Every page recalculates the tank (CalcClarifier for
// the design load) on the working copy and shows its zones, flows and advice.
#include <cstddef>

#include <QPainter>
#include <QPainterPath>

#include "module/editfloat.h"
#include "module/z412page.h"
#include "module/z412results.h"
#include "plant/clarifier.h"
#include "platform/numtext.h"
#include "platform/qt/dpi.h"
#include "platform/qt/pagecontrol.h"

namespace sedrano::z412 {
namespace {

// Declared ahead because the rows of pages 9 and 10 name these functions as their handler and load
// hooks before their bodies appear.
void chkNtrClick(TZ412Dlg& dlg, QObject* sender);
void LoadTankCount(TZ412Dlg& dlg, const Row& row);
void LoadHopperRows(TZ412Dlg& dlg, const Row& row);

// The fixed rules of the scraper inputs.
const Limits kVSR0Rule{str::RuleValue, " 72 - 144 m/h", 0, 0, 72, 144, 0};
// The rule is a single value, so only the text carries it and both range numbers stay zero, as
// with the single-value hints for VarR2B on page 8.
const Limits kFSR0Rule{str::RuleValue, " 1,5", 1, 0, 0, 0, 0};
const Limits kHSR0Rule{str::RuleValue, " 0,4 - 0,6 m", 1, 0, 0.4, 0.6, 0};
// A maximum alone: only the last number is set, and it matches the 108 in the text.
const Limits kVSR1Max{str::Maximum, " 108 m/h", 0, 0, 0, 0, 108};
const Limits kFSR1Rule{str::RuleValue, " =&lt; 1", 0, 0, 0, 1, 0};
const Limits kHSR1Rule{str::RuleValue, " 0,4 - 0,9 m", 1, 0, 0.4, 0.9, 0};
const Limits kVRETMax{str::Maximum, " 324 m/h", 0, 0, 0, 0, 324};
const Limits kVSR2Rule{str::RuleValue, " 36 - 108 m/h", 0, 0, 36, 108, 0};
const Limits kFSR2Rule{str::RuleValue, " =&lt; 1", 1, 0, 0, 1, 0};
const Limits kHSR2Rule{str::RuleValue, " 0,15 - 0,30 m", 2, 0, 0.15, 0.3, 0};

// Every top-level group and notebook on the three pages is placed at this y, so moving the title
// area means changing this one value.
constexpr int kTop = 8;  // rows stand in the page body, below the title
// Page 9's message boxes stand on their tank sheets (which start at kTop)
// where every other page's box stands in the body.
constexpr int kBoxTop = 300;
// Each of the three tank sheets gives its message box this height at kBoxTop, with the same width
// of 616.
constexpr int kBoxHeight = 118;

// --- Page 8: return sludge and suspended solids ---------------------------------

// clang-format off
const Row kRowsPage8[] = {
    {.name = "grpThickening", .kind = Kind::Group, .caption = str::SludgeThickening, .x = 8,
     .y = kTop, .w = 300, .h = 290},
    {.name = "lbIndustrial", .kind = Kind::Label, .parent = "grpThickening",
     .caption = str::IndustrialInfluence, .x = 10, .y = 24},
    {.name = "rbGG", .kind = Kind::Radio, .parent = "grpThickening", .caption = str::Favourable,
     .x = 20, .y = 44, .w = 120, .h = 20, .scope = Scope::Plant, .offset = offsetof(TPlantData, GE),
     .field = Field::Byte, .mask = 0x01, .bitValue = false, .group = "GE"},
    {.name = "rbGU", .kind = Kind::Radio, .parent = "grpThickening", .caption = str::Unfavourable,
     .x = 150, .y = 44, .w = 130, .h = 20, .scope = Scope::Plant,
     .offset = offsetof(TPlantData, GE), .field = Field::Byte, .mask = 0x01, .bitValue = true,
     .group = "GE"},
    {.name = "VarISV", .kind = Kind::Frame3, .parent = "grpThickening",
     .caption = str::SludgeVolumeIndex, .unitText = "l/kg", .help = 1811, .x = 10, .y = 70,
     .w = 280, .h = 55, .scope = Scope::Plant, .offset = offsetof(TPlantData, ISV)},
    {.name = "VarTE", .kind = Kind::Frame3, .parent = "grpThickening",
     .caption = str::ThickeningTime, .unitText = "h", .help = 1812, .x = 10, .y = 132, .w = 280,
     .h = 55, .scope = Scope::Plant, .offset = offsetof(TPlantData, tE)},

    {.name = "grpReturnSludge", .kind = Kind::Group, .caption = str::ReturnSludge, .x = 316,
     .y = kTop, .w = 316, .h = 140},
    {.name = "VarRV", .kind = Kind::Frame3, .parent = "grpReturnSludge",
     .caption = str::ReturnSludgeRatio, .help = 1821, .x = 10, .y = 20, .w = 290, .h = 55,
     .scope = Scope::Plant, .offset = offsetof(TPlantData, RV)},
    {.name = "VarR2B", .kind = Kind::Frame3, .parent = "grpReturnSludge",
     .caption = str::RatioSSRSToSSBS, .help = 1822, .x = 10, .y = 78, .w = 290, .h = 55,
     .scope = Scope::Plant, .offset = offsetof(TPlantData, R2B)},

    {.name = "grpInflow", .kind = Kind::Group, .caption = str::InflowSecondarySettling, .x = 316,
     .y = kTop + 150, .w = 316, .h = 140},
    {.name = "VarQZN", .kind = Kind::Frame3, .parent = "grpInflow",
     .caption = str::ProportionalFlowRate, .help = 1831, .x = 10, .y = 20, .w = 290, .h = 55,
     .scope = Scope::Plant, .offset = offsetof(TPlantData, QM)},
    {.name = "VarTSZN", .kind = Kind::Frame3, .parent = "grpInflow",
     .caption = str::SuspendedSolidsSSEAT, .help = 1832, .x = 10, .y = 78, .w = 290, .h = 55,
     .scope = Scope::Case, .offset = offsetof(TLoadCaseData, TSAB), .loadCase = 0},
};
// clang-format on

void LoadPage8(TZ412Dlg& dlg) {
    // The rows are loaded first so that the SetLimits calls below change frames that already hold
    // their values.
    LoadRows(dlg, kRowsPage8);
    // The thickening time: the rule of the strictest objective stands.
    SetLimits(dlg, "VarTE", Hint(str::RuleValue, " 1,5 - 2,0 h"), 1, 0, 1.5, 2.0, 0);
    // The calls run from loosest to strictest objective, each on the same frame, so with both the
    // nitrification and DN bits set the frame is left with the DN range 2.0 to 2.5 h from the last
    // call.
    if (dlg.WorkRec.RZ & RZBit::Nitrification)
        SetLimits(dlg, "VarTE", Hint(str::RuleValue, " 1,0 - 1,5 h"), 1, 0, 1.0, 1.5, 0);
    if (dlg.WorkRec.RZ & RZBit::DN)
        SetLimits(dlg, "VarTE", Hint(str::RuleValue, " 2,0 - (2,5) h"), 1, 0, 2.0, 2.5, 0);
    // The ratio rule depends on RT; its cases 2 and 3 are also the values LoadPage10 uses to
    // choose a scraper sheet.
    switch (dlg.WorkRec.RT) {
        case 0:
            // A single rule value: the text holds it and the range numbers are zero; 2 sets the
            // same two-decimal precision as the other ratio rules.
            SetLimits(dlg, "VarR2B", Hint(str::RuleValue, " 1"), 2, 0, 0, 0, 0);
            break;
        case 1:
            SetLimits(dlg, "VarR2B", Hint(str::RuleValue, " 0,5 - 0,7"), 2, 0, 0.5, 0.7, 0);
            break;
        case 2:
        case 3:
            SetLimits(dlg, "VarR2B", Hint(str::RuleValue, " 0,7"), 2, 0, 0, 0, 0);
            break;
        default:  // no rule: the frame keeps what it showed
            break;
    }
    // The hint shows the wet-weather flow of load case 0, the flow that VarTSZN is also bound to;
    // all numbers are zero, so the frame gets a text without a range.
    SetLimits(
        dlg, "VarQZN",
        Fmt(LoadQStr(str::Available) + " %5.0f " + CubicMetre() + "/h", {dlg.WorkRec.LC[0].QWet}),
        0, 0, 0, 0, 0);
}

// Runs after every change on page 8: the tank is recalculated first because the maxima shown for
// RV and TSZN come from that calculation.
void UpdatePage8(TZ412Dlg& dlg) {
    // Load case 0 is the design load; this fills the underscored result fields that are read
    // below.
    CalcClarifier(dlg.WorkRec, 0);
    const TPlantData& r = dlg.WorkRec;
    // The low three bits of RZ are compared as a number, so for example RZ = 0x05 gives 5, which
    // counts as stabilisation, and 0x03 gives 3, which does not.
    const bool stabilisation = (r.RZ & 0x07) >= 4;
    // rbGU stores bit 0x01 set for unfavourable, but this test looks at the whole byte, so any
    // non-zero GE counts as unfavourable.
    const bool unfavourable = r.GE != 0;
    // Four cases: not stabilised and favourable gives 100..150, not stabilised and unfavourable
    // 120..180, stabilised and favourable 75..120, and stabilised and unfavourable 100..150 again.
    if (!stabilisation && !unfavourable)
        SetLimits(dlg, "VarISV", Hint(str::RuleValue, " 100..150 l/kg"), 0, 0, 100, 150, 0);
    else if (!stabilisation)
        SetLimits(dlg, "VarISV", Hint(str::RuleValue, " 120..180 l/kg"), 0, 0, 120, 180, 0);
    else if (!unfavourable)
        SetLimits(dlg, "VarISV", Hint(str::RuleValue, " 75..120 l/kg"), 0, 0, 75, 120, 0);
    else
        SetLimits(dlg, "VarISV", Hint(str::RuleValue, " 100..150 l/kg"), 0, 0, 100, 150, 0);
    // The calculated maximum goes both into the text (two decimals) and into the last number, the
    // slot that the Maximum limits at the top of the file also use.
    SetLimits(dlg, "VarRV", Fmt(LoadQStr(str::Maximum) + "%4.2f", {r._RV}), 2, 0, 0, 0, r._RV);
    // The solids maximum is shown in kg/m³ built at runtime, with the same text-plus-last-number
    // pattern as VarRV.
    SetLimits(dlg, "VarTSZN",
              Fmt(LoadQStr(str::Maximum) + " %6.2f " + LoadQStr(str::Kilogram) + "/" + CubicMetre(),
                  {r._TSZN}),
              2, 0, 0, 0, r._TSZN);
    // Shows the messages of the page's own topics ("TE" in kDefReturnSludge).
    dlg.ShowPageMessages();
}

// --- Page 9: dimensions of the tank ---------------------------------------------------

// A sketch of a tank's section with its four depth zones: clear water,
// separation, storage and thickening, from the water surface down.
class TTankSketch : public QWidget {
  public:
    // The order of the shapes matches the sheet order 0 to 2 of pcNBGeometrie and the shapes array
    // in SetupClarifierPages.
    enum Shape { Circular, Hopper, Rectangular };
    TTankSketch(Shape shape, QWidget* parent) : QWidget(parent), shape_(shape) {}

  protected:
    // The outline is built in the widget's inset rectangle, the four equal zone bands are filled
    // clipped to it, and then the outline and the water line are drawn on top.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A 4 px inset keeps the 1.5 px outline pen and the water line's 2 px overhang inside the
        // widget.
        const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
        const QColor zones[4] = {QColor(0xD8, 0xEC, 0xF8), QColor(0xB8, 0xD8, 0xE8),
                                 QColor(0xC8, 0xB8, 0x90), QColor(0x98, 0x80, 0x58)};
        QPainterPath outline;
        // Hopper: vertical walls down to 35 % of the height, then a cone to a flat bottom 16 % of
        // the width wide, centred.
        if (shape_ == Hopper) {
            const double coneTop = r.top() + r.height() * 0.35;
            outline.moveTo(r.topLeft());
            outline.lineTo(r.left(), coneTop);
            outline.lineTo(r.center().x() - r.width() * 0.08, r.bottom());
            outline.lineTo(r.center().x() + r.width() * 0.08, r.bottom());
            outline.lineTo(r.right(), coneTop);
            outline.lineTo(r.topRight());
        } else {
            outline.moveTo(r.topLeft());
            outline.lineTo(r.left(), r.bottom() - r.height() * 0.08);
            outline.lineTo(r.right() - r.width() * (shape_ == Rectangular ? 0.8 : 0.45),
                           r.bottom());
            // A rectangular tank meets its right wall at the full bottom, while a circular one
            // rises again to 92 % of the height, which makes it symmetric around no point but the
            // sloped floor.
            outline.lineTo(r.right(), r.bottom() - (shape_ == Rectangular ? 0 : r.height() * 0.08));
            outline.lineTo(r.topRight());
        }
        outline.closeSubpath();
        // The clip is saved and restored so that it bounds only the zone fills and not the outline
        // drawn after it.
        p.save();
        p.setClipPath(outline);
        for (int i = 0; i < 4; ++i) {
            // Each band is a quarter of the height; the extra pixel of height overlaps the next
            // band so that rounding leaves no gap between colours.
            const double top = r.top() + r.height() * i / 4;
            p.fillRect(QRectF(r.left(), top, r.width(), r.height() / 4 + 1), zones[i]);
        }
        p.restore();
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
        p.drawPath(outline);
        p.setPen(QPen(QColor(0x20, 0x50, 0xA0), 1, Qt::DashLine));
        // The dashed line marks the water surface at the top of the clear water zone and reaches 2
        // px past each wall.
        p.drawLine(QPointF(r.left() - 2, r.top()), QPointF(r.right() + 2, r.top()));
    }

  private:
    // Set once at construction; paintEvent reads it on every repaint.
    Shape shape_;
};

// The sheets share the geometry: the inputs in a group at the left, the
// sketch with the depth zones at the right, and below them the message box of
// the tank type, so that only the advice of the tank shown can be seen.
// clang-format off
#define TANK_SHEET(SHEET, GROUP, CAPTION, HELP, SPIN, CHOICE, ZONES)                               \
    {.name = SHEET, .kind = Kind::Sheet, .parent = "pcNBGeometrie"},                               \
        {.name = GROUP, .kind = Kind::Group, .parent = SHEET, .caption = CAPTION, .help = HELP,    \
         .x = 0, .y = 0, .w = 370, .h = 294},                                                      \
        {.name = "lb_" SPIN, .kind = Kind::Label, .parent = GROUP,                                 \
         .caption = str::NumberOfTanks, .x = 10, .y = 20},                                         \
        {.name = CHOICE, .kind = Kind::Choice, .parent = GROUP, .x = 10, .y = 40},                 \
        {.name = SPIN, .kind = Kind::Spin, .parent = GROUP, .help = HELP + 1, .x = 72, .y = 37,    \
         .w = 61, .h = 20, .scope = Scope::Plant, .offset = offsetof(TPlantData, a),               \
         .load = LoadTankCount, .min = 1, .max = 99},                                              \
        {.name = ZONES, .kind = Kind::Panel, .parent = SHEET, .x = 346, .y = 0, .w = 278,          \
         .h = 294}
// clang-format on

// clang-format off
const Row kRowsPage9[] = {
    {.name = "pcNBGeometrie", .kind = Kind::PageControl, .x = 8, .y = kTop, .w = 624, .h = 418},

    TANK_SHEET("tsRundB", "grpRundB", str::CircularTankGroup, 1910, "edARund", "lcARund",
               "pnlZonesRund"),
    {.name = "VarDNB", .kind = Kind::Frame3, .parent = "grpRundB", .caption = str::DiameterOfTank,
     .unitText = "m", .help = 1912, .x = 10, .y = 62, .w = 350, .h = 55, .scope = Scope::Plant,
     .offset = offsetof(TPlantData, dNB)},
    {.name = "VarDEB", .kind = Kind::Frame2, .parent = "grpRundB",
     .caption = str::DiameterOfStillingDrum, .unitText = "m", .help = 1913, .x = 10, .y = 120,
     .w = 350, .h = 36, .scope = Scope::Plant, .offset = offsetof(TPlantData, dMB)},
    {.name = "VarHGESrund", .kind = Kind::Frame3, .parent = "grpRundB",
     .caption = str::DepthOfTankCircular, .unitText = "m", .x = 10, .y = 160, .w = 350, .h = 55,
     .scope = Scope::Plant, .offset = offsetof(TPlantData, HNB)},
    {.name = "VarHEINLrund", .kind = Kind::Frame3, .parent = "grpRundB",
     .caption = str::DepthOfInlet, .unitText = "m", .x = 10, .y = 220, .w = 350, .h = 55,
     .scope = Scope::Plant, .offset = offsetof(TPlantData, HEinl)},
    {.name = "MsgBoxNBTiefe0", .kind = Kind::Existing, .parent = "tsRundB", .x = 0, .y = kBoxTop,
     .w = 616, .h = kBoxHeight},

    TANK_SHEET("tsTrichtB", "grpTrichtB", str::HopperBottomTank, 1920, "edATricht", "lcATricht",
               "pnlZonesTricht"),
    {.name = "VarDNBtr", .kind = Kind::Frame2, .parent = "grpTrichtB",
     .caption = str::DiameterOfTank, .unitText = "m", .help = 1922, .x = 10, .y = 62, .w = 350,
     .h = 36, .scope = Scope::Plant, .offset = offsetof(TPlantData, dNB)},
    {.name = "VarDEBtr", .kind = Kind::Frame2, .parent = "grpTrichtB",
     .caption = str::DiameterOfStillingDrumHopper, .unitText = "m", .help = 1923, .x = 10, .y = 100,
     .w = 350, .h = 36, .scope = Scope::Plant, .offset = offsetof(TPlantData, dMB)},
    {.name = "VarHV", .kind = Kind::Frame2, .parent = "grpTrichtB",
     .caption = str::VerticalHeightOfWall, .unitText = "m", .help = 1924, .x = 10, .y = 138,
     .w = 350, .h = 36, .scope = Scope::Plant, .offset = offsetof(TPlantData, HVNB)},
    {.name = "VarXtrichter", .kind = Kind::Frame3, .parent = "grpTrichtB",
     .caption = str::SlopeOfHopperWall, .help = 1925, .x = 10, .y = 176, .w = 350, .h = 55,
     .scope = Scope::Plant, .offset = offsetof(TPlantData, xNB)},
    {.name = "VarDS", .kind = Kind::Frame3, .parent = "grpTrichtB",
     .caption = str::DiameterAtTheBottom, .unitText = "m", .help = 1926, .x = 10, .y = 234,
     .w = 350, .h = 55, .scope = Scope::Plant, .offset = offsetof(TPlantData, dSNB)},
    {.name = "MsgBoxNBTiefe1", .kind = Kind::Existing, .parent = "tsTrichtB", .x = 0, .y = kBoxTop,
     .w = 616, .h = kBoxHeight},

    TANK_SHEET("tsRectB", "grpRectB", str::RectangularTankGroup, 1930, "edARect", "lcARect",
               "pnlZonesRect"),
    {.name = "VarBNB", .kind = Kind::Frame2, .parent = "grpRectB",
     .caption = str::WidthOfTankAtInlet, .unitText = "m", .help = 1932, .x = 10, .y = 62, .w = 350,
     .h = 53, .scope = Scope::Plant, .offset = offsetof(TPlantData, bNB)},
    {.name = "VarLNB", .kind = Kind::Frame3, .parent = "grpRectB", .caption = str::LengthOfTank,
     .unitText = "m", .help = 1933, .x = 10, .y = 117, .w = 350, .h = 55, .scope = Scope::Plant,
     .offset = offsetof(TPlantData, lNB)},
    {.name = "VarHGESrect", .kind = Kind::Frame3, .parent = "grpRectB",
     .caption = str::DepthOfTankRectangular, .unitText = "m", .help = 1934, .x = 10, .y = 175,
     .w = 350, .h = 55, .scope = Scope::Plant, .offset = offsetof(TPlantData, HNB)},
    {.name = "VarHEINLrect", .kind = Kind::Frame3, .parent = "grpRectB",
     .caption = str::DepthOfInlet, .unitText = "m", .help = 1935, .x = 10, .y = 233, .w = 350,
     .h = 55, .scope = Scope::Plant, .offset = offsetof(TPlantData, HEinl)},
    {.name = "MsgBoxNBTiefe2", .kind = Kind::Existing, .parent = "tsRectB", .x = 0, .y = kBoxTop,
     .w = 616, .h = kBoxHeight},
};
// clang-format on
#undef TANK_SHEET

// The zone texts of each sheet's message box, top to bottom; the hopper
// tank also shows its total depth and the depth of its inlet.
const char* const kZoneTexts[3][4] = {
    {"stH1Rund", "stH2Rund", "stH3Rund", "stH4Rund"},
    {"stH1Trichter", "stH2Trichter", "stH3Trichter", "stH4Trichter"},
    {"stH1Rect", "stH2Rect", "stH3Rect", "stH4Rect"},
};
// Indexed by sheet like kZoneTexts, and with the same names as the Panel rows of TANK_SHEET, so
// SetupClarifierPages can find each panel.
const char* const kZonePanels[3] = {"pnlZonesRund", "pnlZonesTricht", "pnlZonesRect"};
// Captions in zone order H1 to H4, matching the column order of kZoneTexts.
const int kZoneCaptions[4] = {str::ClearWaterZone, str::SeparationZone, str::StorageZone,
                              str::ThickeningZone};

// The rule value of the inlet depth: the clear water and separation zones and
// half the storage zone, to a tenth of a metre (halves to even).
double InletDepthRule(const TPlantData& r) {
    // Example: H1 = 0.5, H2 = 1.25 and H3 = 1.0 give 2.25 m, times 10 is 22.5, which rounds to the
    // even 22, so the rule is 2.2 m.
    return RoundHalfEven(10 * (r.H1 + r.H2 + r.H3 / 2)) / 10;
}

// The page's message box and label follow the tank type already (the page
// frame picks them); the geometry notebook shows the tank's sheet.
void ShowTank(TZ412Dlg& dlg, int sheet) {
    // The index follows the order of the sheets in kRowsPage9: circular 0, hopper 1, rectangular
    // 2.
    dlg.Ctl<TPageControl>("pcNBGeometrie")->SetActivePageIndex(sheet);
}

// The spin edit keeps the count within 1 to 99; its change writes it back.
void LoadTankCount(TZ412Dlg& dlg, const Row& row) {
    // The count is stored as a double, so it is rounded half to even and clamped to the int range
    // before it reaches the spin edit, for example 2.5 shows as 2.
    dlg.Ctl<TSpinEdit>(row.name)->SetValue(ClampToInt32(RoundHalfEven(dlg.WorkRec.a)));
}

// Shows the sheet of the tank type NT and loads only the rows under that sheet, so the frames of
// the other two types keep what they held.
void LoadPage9(TZ412Dlg& dlg) {
    // NT 1, 2 and 3 map to sheets 0, 1 and 2; the same values choose the cases in UpdatePage9 and
    // the scraper sheet in LoadPage10.
    switch (dlg.WorkRec.NT) {
        case 1:
            ShowTank(dlg, 0);
            LoadRowsIn(dlg, kRowsPage9, "tsRundB");
            break;
        case 2:
            ShowTank(dlg, 1);
            LoadRowsIn(dlg, kRowsPage9, "tsTrichtB");
            // The hint alone: the bottom diameter keeps the bounds it has.
            Frame3(dlg, "VarDS")->SetHinweis(Hint(str::RuleValue, " 0,5 - 1 m"));
            // The slope frame's limits are set after its row is loaded, so they take the place of
            // any limits from loading.
            SetLimits(dlg, "VarXtrichter", Hint(str::RuleValue, " 1,7"), 1, 0, 1.6, 0, 0);
            break;
        case 3:
            ShowTank(dlg, 2);
            LoadRowsIn(dlg, kRowsPage9, "tsRectB");
            break;
        default:  // an unknown tank type: the page stays as it was
            break;
    }
}

// Writes the four zone depths with two decimals into the value labels that SetupClarifierPages
// created under the names in kZoneTexts.
void SetZones(TZ412Dlg& dlg, int sheet) {
    const TPlantData& r = dlg.WorkRec;
    const double zones[4] = {r.H1, r.H2, r.H3, r.H4};
    for (int i = 0; i < 4; ++i) SetText(dlg, kZoneTexts[sheet][i], Fmt("%4.2f m", {zones[i]}));
}

// The tank is recalculated on the design load first; then the case of NT shows its required values
// and zone depths on its own sheet.
void UpdatePage9(TZ412Dlg& dlg) {
    CalcClarifier(dlg.WorkRec, 0);
    const TPlantData& r = dlg.WorkRec;
    switch (r.NT) {
        case 1:
            // The required diameter goes into the text and into the slot after the decimal count,
            // the slot the other calls leave zero.
            SetLimits(dlg, "VarDNB", Fmt(LoadQStr(str::Required) + "%6.2f m", {r._dNB}), 2, r._dNB,
                      0, 0, 0);
            SetLimits(dlg, "VarHGESrund", Fmt(LoadQStr(str::Required) + "%5.2f m", {r._HNB}), 2,
                      r._HNB, 0, 0, 0);
            SetLimits(dlg, "VarHEINLrund",
                      Fmt(LoadQStr(str::RuleValue) + "%5.2f m", {InletDepthRule(r)}), 2, 0, 0, 0,
                      0);
            // Circular and rectangular sheets show their message box and let the label's
            // visibility follow what ShowMessages returns for the topics ANB and HNB.
            SetZones(dlg, 0);
            if (dlg.MsgBox) dlg.MsgBox->setVisible(true);
            if (dlg.MsgLabel) dlg.MsgLabel->setVisible(dlg.ShowMessages(QStringLiteral("ANB;HNB")));
            break;
        case 2:
            // The hopper sheet has no required-value frames; it shows the zones plus the entered
            // total depth and inlet depth as bare numbers, whose "m" unit labels are created in
            // SetupClarifierPages.
            SetZones(dlg, 1);
            SetText(dlg, "stHgesTr", Fmt("%4.2f", {r.HNB}));
            SetText(dlg, "stHeinlTr", Fmt("%4.2f", {r.HEinl}));
            // The hopper case shows messages through the page's own topic list and not the
            // explicit "ANB;HNB" used in the other two cases.
            dlg.ShowPageMessages();
            break;
        case 3:
            // The required length is passed with one decimal in the limits, while its text shows
            // two.
            SetLimits(dlg, "VarLNB", Fmt(LoadQStr(str::Required) + "%4.2f m", {r._lNB}), 1, r._lNB,
                      0, 0, 0);
            SetLimits(dlg, "VarHGESrect", Fmt(LoadQStr(str::Required) + "%4.2f m", {r._HNB}), 2,
                      r._HNB, 0, 0, 0);
            SetLimits(dlg, "VarHEINLrect",
                      Fmt(LoadQStr(str::RuleValue) + "%4.2f m", {InletDepthRule(r)}), 2, 0, 0, 0,
                      0);
            SetZones(dlg, 2);
            if (dlg.MsgBox) dlg.MsgBox->setVisible(true);
            if (dlg.MsgLabel) dlg.MsgLabel->setVisible(dlg.ShowMessages(QStringLiteral("ANB;HNB")));
            break;
        // An NT other than 1 to 3 writes nothing and leaves the message box as it was.
        default:
            break;
    }
}

// --- Page 10: the scraper ----------------------------------------------------------------

// clang-format off
const Row kRowsPage10[] = {
    {.name = "pcRaeumer", .kind = Kind::PageControl, .x = 8, .y = kTop, .w = 624, .h = 232},

    {.name = "tsSchildR", .kind = Kind::Sheet, .parent = "pcRaeumer"},
    {.name = "grpSchildR", .kind = Kind::Group, .parent = "tsSchildR",
     .caption = str::RotatingBladeScraper, .help = 2110, .x = 0, .y = 0, .w = 624, .h = 230},
    {.name = "VarVSR0", .kind = Kind::Frame3, .parent = "grpSchildR",
     .caption = str::ScraperVelocity, .unitText = "m/h", .help = 2111, .x = 10, .y = 22, .w = 290,
     .h = 55, .scope = Scope::Plant, .offset = offsetof(TPlantData, vSR), .limits = &kVSR0Rule},
    {.name = "VarFSR0", .kind = Kind::Frame3, .parent = "grpSchildR", .caption = str::RemovalFactor,
     .x = 10, .y = 84, .w = 290, .h = 55, .scope = Scope::Plant,
     .offset = offsetof(TPlantData, fSR), .limits = &kFSR0Rule},
    {.name = "VarAR", .kind = Kind::Frame2, .parent = "grpSchildR",
     .caption = str::NumberOfScraperBlades, .help = 2113, .x = 316, .y = 22, .w = 290, .h = 36,
     .scope = Scope::Plant, .offset = offsetof(TPlantData, aR)},
    {.name = "VarHSR0", .kind = Kind::Frame3, .parent = "grpSchildR", .caption = str::HeightOfBlade,
     .unitText = "m", .help = 2114, .x = 316, .y = 84, .w = 290, .h = 55, .scope = Scope::Plant,
     .offset = offsetof(TPlantData, hSR), .limits = &kHSR0Rule},

    {.name = "tsSchild", .kind = Kind::Sheet, .parent = "pcRaeumer"},
    {.name = "grpSchild", .kind = Kind::Group, .parent = "tsSchild",
     .caption = str::BladeScraperGroup, .help = 2120, .x = 0, .y = 0, .w = 624, .h = 230},
    {.name = "VarVSR1", .kind = Kind::Frame3, .parent = "grpSchild",
     .caption = str::ScraperVelocity, .unitText = "m/h", .help = 2111, .x = 10, .y = 22, .w = 290,
     .h = 55, .scope = Scope::Plant, .offset = offsetof(TPlantData, vSR), .limits = &kVSR1Max},
    {.name = "VarFSR1", .kind = Kind::Frame3, .parent = "grpSchild", .caption = str::RemovalFactor,
     .help = 2122, .x = 10, .y = 84, .w = 290, .h = 55, .scope = Scope::Plant,
     .offset = offsetof(TPlantData, fSR), .limits = &kFSR1Rule},
    {.name = "VarVRET", .kind = Kind::Frame3, .parent = "grpSchild",
     .caption = str::ReturnSpeedOfScraper, .unitText = "m/h", .x = 10, .y = 146, .w = 290, .h = 55,
     .scope = Scope::Plant, .offset = offsetof(TPlantData, vF), .limits = &kVRETMax},
    {.name = "VarHSR1", .kind = Kind::Frame3, .parent = "grpSchild", .caption = str::HeightOfBlade,
     .unitText = "m", .x = 316, .y = 22, .w = 290, .h = 55, .scope = Scope::Plant,
     .offset = offsetof(TPlantData, hSR), .limits = &kHSR1Rule},
    {.name = "VarTHS", .kind = Kind::Frame2, .parent = "grpSchild",
     .caption = str::TimeForRaisingBlade, .unitText = "h", .x = 316, .y = 84, .w = 290, .h = 53,
     .scope = Scope::Plant, .offset = offsetof(TPlantData, tS)},
    {.name = "chkNTrSchild", .kind = Kind::Check, .parent = "grpSchild", .x = 316, .y = 150,
     .w = 20, .h = 20, .scope = Scope::Plant, .offset = offsetof(TPlantData, nTr),
     .handler = chkNtrClick, .load = LoadHopperRows},
    {.name = "hlNTR1", .kind = Kind::Label, .parent = "grpSchild",
     .caption = str::TwoRowsOfSludgeHoppers, .x = 338, .y = 151, .w = 250, .h = 18},

    {.name = "tsBand", .kind = Kind::Sheet, .parent = "pcRaeumer"},
    {.name = "grpBand", .kind = Kind::Group, .parent = "tsBand", .caption = str::FlightScraperGroup,
     .help = 2130, .x = 0, .y = 0, .w = 624, .h = 230},
    {.name = "VarVSR2", .kind = Kind::Frame3, .parent = "grpBand", .caption = str::ScraperVelocity,
     .unitText = "m/h", .help = 2111, .x = 10, .y = 22, .w = 290, .h = 55, .scope = Scope::Plant,
     .offset = offsetof(TPlantData, vSR), .limits = &kVSR2Rule},
    {.name = "VarFSR2", .kind = Kind::Frame3, .parent = "grpBand", .caption = str::RemovalFactor,
     .help = 2132, .x = 10, .y = 84, .w = 290, .h = 55, .scope = Scope::Plant,
     .offset = offsetof(TPlantData, fSR), .limits = &kFSR2Rule},
    {.name = "VarHSR2", .kind = Kind::Frame3, .parent = "grpBand",
     .caption = str::HeightOfScraperBars, .unitText = "m", .help = 2114, .x = 316, .y = 22,
     .w = 290, .h = 55, .scope = Scope::Plant, .offset = offsetof(TPlantData, hSR),
     .limits = &kHSR2Rule},
    {.name = "chkNTrBand", .kind = Kind::Check, .parent = "grpBand", .x = 316, .y = 88, .w = 20,
     .h = 20, .scope = Scope::Plant, .offset = offsetof(TPlantData, nTr), .handler = chkNtrClick,
     .load = LoadHopperRows},
    {.name = "hlNTR2", .kind = Kind::Label, .parent = "grpBand",
     .caption = str::TwoRowsOfSludgeHoppers, .x = 338, .y = 89, .w = 250, .h = 18},

    // The results of the scraper in the upper part of its result box.
    {.name = "lbTR", .kind = Kind::Label, .parent = "MsgBoxRaeumer",
     .caption = str::SludgeRemovalInterval, .x = 10, .y = 2, .w = 380, .h = 17},
    {.name = "stTR", .kind = Kind::Label, .parent = "MsgBoxRaeumer", .x = 400, .y = 2, .w = 70,
     .h = 17},
    {.name = "lbTRUnit", .kind = Kind::Label, .parent = "MsgBoxRaeumer", .caption = str::Hour,
     .x = 476, .y = 2},
    {.name = "lbQRS", .kind = Kind::Label, .parent = "MsgBoxRaeumer",
     .caption = str::ReturnSludgeFlow, .x = 10, .y = 16, .w = 380, .h = 17},
    {.name = "stQRS", .kind = Kind::Label, .parent = "MsgBoxRaeumer", .x = 400, .y = 16, .w = 70,
     .h = 17},
    {.name = "lbQRSUnit", .kind = Kind::HtmlLabel, .parent = "MsgBoxRaeumer", .x = 476, .y = 16,
     .w = 60, .h = 18},
    {.name = "lb_QSR", .kind = Kind::Label, .parent = "MsgBoxRaeumer",
     .caption = str::SludgeRemovalFlowRequired, .x = 10, .y = 30, .w = 380, .h = 17},
    {.name = "st_QSR", .kind = Kind::Label, .parent = "MsgBoxRaeumer", .x = 400, .y = 30, .w = 70,
     .h = 17},
    {.name = "lb_QSRUnit", .kind = Kind::HtmlLabel, .parent = "MsgBoxRaeumer", .x = 476, .y = 30,
     .w = 60, .h = 18},
    {.name = "lbQSR", .kind = Kind::Label, .parent = "MsgBoxRaeumer",
     .caption = str::SludgeRemovalFlowAvailable, .x = 10, .y = 44, .w = 380, .h = 17},
    {.name = "stQSR", .kind = Kind::Label, .parent = "MsgBoxRaeumer", .x = 400, .y = 44, .w = 70,
     .h = 17},
    {.name = "lbQSRUnit", .kind = Kind::HtmlLabel, .parent = "MsgBoxRaeumer", .x = 476, .y = 44,
     .w = 60, .h = 18},
};
// clang-format on

// The two-rows boxes: two rows of hoppers when checked, one when not.
void chkNtrClick(TZ412Dlg& dlg, QObject* sender) {
    // A click that arrives while the dialog is being torn down changes nothing and triggers no
    // refresh.
    if (dlg.Destroying()) return;
    // qobject_cast gives null for a sender that is not a TCheckBox, and the line below then stores
    // one row.
    const auto* box = qobject_cast<TCheckBox*>(sender);
    // Both check boxes write the same field nTr, so a change on one sheet also shows on the
    // other's box the next time it is loaded.
    dlg.WorkRec.nTr = box && box->Checked() ? 2.0 : 1.0;
    // The refresh recalculates the page, so the removal interval and flows in MsgBoxRaeumer follow
    // the new number of rows.
    dlg.RefreshPage();
}

// The two-rows boxes show more than one row as checked.
void LoadHopperRows(TZ412Dlg& dlg, const Row& row) {
    // Any nTr above 1 shows as checked, for example 2.0 checked and 1.0 unchecked.
    dlg.Ctl<TCheckBox>(row.name)->SetChecked(dlg.WorkRec.nTr > 1);
}

// The sheet of the scraper arrangement; a blade scraper with a hopper tank,
// and any other scraper type, loads no sheet.
void LoadPage10(TZ412Dlg& dlg) {
    // The sheet depends on both the scraper type RT and the tank type NT: RT 2 with NT 1 gives
    // sheet 0, RT 2 with NT 3 gives sheet 1, and RT 3 gives sheet 2 for any tank type.
    const TPlantData& r = dlg.WorkRec;
    auto* pages = dlg.Ctl<TPageControl>("pcRaeumer");
    if (r.RT == 2 && r.NT < 2) {
        pages->SetActivePageIndex(0);
        LoadRowsIn(dlg, kRowsPage10, "tsSchildR");
    } else if (r.RT == 2 && r.NT > 2) {
        pages->SetActivePageIndex(1);
        LoadRowsIn(dlg, kRowsPage10, "tsSchild");
    } else if (r.RT == 3) {
        pages->SetActivePageIndex(2);
        LoadRowsIn(dlg, kRowsPage10, "tsBand");
    }
}

// The tank is recalculated on the design load, and the removal interval and three flows are
// written into the labels of MsgBoxRaeumer.
void UpdatePage10(TZ412Dlg& dlg) {
    CalcClarifier(dlg.WorkRec, 0);
    const TPlantData& r = dlg.WorkRec;
    // The interval is shown with one decimal and the flows as whole numbers; the flow units come
    // from SetupClarifierPages.
    SetText(dlg, "stTR", Fmt("%4.1f", {r.tSR}));
    SetText(dlg, "stQRS", Fmt("%5.0f", {r.QRS}));
    // When RequiredSludgeRemovalFlow returns no value, 0 is shown, formatted as "    0".
    SetText(dlg, "st_QSR", Fmt("%5.0f", {RequiredSludgeRemovalFlow(r).value_or(0.0)}));
    SetText(dlg, "stQSR", Fmt("%5.0f", {r.Qsr}));
    dlg.ShowPageMessages();
}

// --- Wiring once the rows are built ----------------------------------------------------

void SetupClarifierPages(TZ412Dlg& dlg) {
    // These two frames have captions long enough to need the taller layout.
    TallCaption(dlg, "VarBNB");
    TallCaption(dlg, "VarTHS");
    // The only two frame units that are not fixed texts.
    Frame(dlg, "VarQZN")->SetEinheit(CubicMetre() + "/" + LoadQStr(str::Hour));
    Frame(dlg, "VarTSZN")->SetEinheit(LoadQStr(str::Kilogram) + "/" + CubicMetre());
    // The same flow unit is given to the three HTML unit labels of the scraper result box.
    const QString flowUnit = CubicMetre() + "/" + LoadQStr(str::Hour);
    // Right alignment makes the numbers of different widths line up at the unit labels that follow
    // at x = 476.
    for (const char* text : {"stTR", "stQRS", "st_QSR", "stQSR"})
        dlg.Ctl<QLabel>(text)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (const char* unit : {"lbQRSUnit", "lb_QSRUnit", "lbQSRUnit"})
        dlg.Ctl<THTMLabel>(unit)->SetHTMLText(flowUnit);

    // Page 9: each sheet shows the sketch with the zone depths beside it.
    // The input group reaches 24 design pixels into the zone panel; the
    // sketch and its lines start right of the group's frame.
    constexpr int left = 24;
    // Indexed by sheet, in the same order as kZonePanels and the sheets of pcNBGeometrie.
    const TTankSketch::Shape shapes[3] = {TTankSketch::Circular, TTankSketch::Hopper,
                                          TTankSketch::Rectangular};
    // The widgets made here are children of the zone panel, so Qt deletes them with it; this must
    // run after the rows exist, because Ctl looks up each panel by name.
    for (int sheet = 0; sheet < 3; ++sheet) {
        QWidget* box = dlg.Ctl<QWidget>(kZonePanels[sheet]);
        auto* sketch = new TTankSketch(shapes[sheet], box);
        sketch->setObjectName(QStringLiteral("imgTank%1").arg(sheet));
        // The sketch stands at design x = 28, y = 8 and is 80 × 160, all scaled to the screen's
        // DPI.
        sketch->setGeometry(ScaleToScreen(left + 4), ScaleToScreen(8), ScaleToScreen(80),
                            ScaleToScreen(160));
        // Zone rows are 40 design pixels apart, at y = 14, 54, 94 and 134, roughly level with the
        // four quarter bands of the 160-pixel sketch.
        for (int i = 0; i < 4; ++i) {
            auto* caption = new TLabel(QStringLiteral("lbZone%1_%2").arg(sheet).arg(i + 1), box);
            caption->SetCaption(LoadQStr(kZoneCaptions[i]));
            caption->setGeometry(ScaleToScreen(left + 88), ScaleToScreen(14 + 40 * i),
                                 ScaleToScreen(106), ScaleToScreen(17));
            // The value label's object name is the kZoneTexts entry itself, which is how SetZones
            // reaches it through SetText on each update.
            auto* value = new TLabel(QString::fromLatin1(kZoneTexts[sheet][i]), box);
            value->setGeometry(ScaleToScreen(left + 196), ScaleToScreen(14 + 40 * i),
                               ScaleToScreen(50), ScaleToScreen(17));
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        // Only the hopper sheet gets two more rows, at y = 180 and 200 below the sketch, for the
        // total depth and the inlet depth.
        if (sheet == 1) {
            const struct {
                const char* caption;
                const char* text;
                int what;
            } extra[] = {{"lbHgesTr", "stHgesTr", str::TotalDepthOfTank},
                         {"lbHeinlTr", "stHeinlTr", str::DepthOfInletResult}};
            for (int i = 0; i < 2; ++i) {
                auto* caption = new TLabel(QString::fromLatin1(extra[i].caption), box);
                caption->SetCaption(LoadQStr(extra[i].what));
                caption->setGeometry(ScaleToScreen(left + 4), ScaleToScreen(180 + 20 * i),
                                     ScaleToScreen(180), ScaleToScreen(17));
                // The names stHgesTr and stHeinlTr are the ones the hopper case of UpdatePage9
                // writes into.
                auto* value = new TLabel(QString::fromLatin1(extra[i].text), box);
                value->setGeometry(ScaleToScreen(left + 184), ScaleToScreen(180 + 20 * i),
                                   ScaleToScreen(44), ScaleToScreen(17));
                value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // The unit label is named after its value label, for example "stHgesTrUnit", and
                // always reads "m".
                auto* unit = new TLabel(QStringLiteral("%1Unit").arg(extra[i].text), box);
                unit->SetCaption(QStringLiteral("m"));
                unit->setGeometry(ScaleToScreen(left + 232), ScaleToScreen(180 + 20 * i),
                                  ScaleToScreen(14), ScaleToScreen(17));
            }
        }
    }
}

}  // namespace

// Only this page definition names a setup function, and SetupClarifierPages also wires the zone
// panels of page 9 and the result labels of page 10, so it relies on the rows of all three pages
// being built when it runs.
const PageDef kDefReturnSludge{.sheet = "Page9",
                               .title = str::ReturnSludgeAndSolids,
                               .help = 1800,
                               .msgBox = "MsgBoxRSTS",
                               .msgLabel = "MsgRSTS",
                               .topics = "TE",
                               .rows = kRowsPage8,
                               .load = LoadPage8,
                               .update = UpdatePage8,
                               .setup = SetupClarifierPages};
// One message box and label per tank type, each on its tank's sheet; the
// page names the circular tank's.
const PageDef kDefSettlingTank{.sheet = "Page10",
                               .title = str::SecondarySettlingTank,
                               .help = 1900,
                               .msgBox = "MsgBoxNBTiefe0",
                               .msgLabel = "MsgNBTiefe0",
                               .topics = "ANB;HNB",
                               .rows = kRowsPage9,
                               .load = LoadPage9,
                               .update = UpdatePage9};
// The scraper page names a message label and its topic QSR but no message box of its own; its
// result labels are placed on MsgBoxRaeumer through the rows.
const PageDef kDefScraper{.sheet = "Page11",
                          .title = str::SecondarySettlingScraper,
                          .help = 2100,
                          .msgLabel = "MsgQSR",
                          .topics = "QSR",
                          .rows = kRowsPage10,
                          .load = LoadPage10,
                          .update = UpdatePage10};

}  // namespace sedrano::z412
