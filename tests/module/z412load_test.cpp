// Loading the wizard's inputs from the record: for every input of the 19
// pages, a record with a distinct value in the input's field shows that
// value, with its factor and its text format, when the page opens, under "."
// and "," as the decimal separator. The inputs and their fields come from the
// test tables typed from the worksheet's documents (pages 4 to 7 and 8 to 18)
// and from the table below, never from the program's rows.
#include <QComboBox>
#include <QDate>
#include <QSpinBox>

#include <gtest/gtest.h>

#include "module/z412dlg.h"
#include "platform/numtext.h"
#include "tests/module/z412_support.h"
#include "tests/module/z412late_support.h"
#include "tests/module/z412loadcases_test_inputs.h"

namespace sedrano::test {
namespace {

constexpr char kSeparators[] = {'.', ','};

// The record a case starts from, with the value written at its field.
TPlantData WithDouble(PlantSetup setup, std::size_t offset, int loadCase, double v) {
    TPlantData rec = SetupPlant(setup);
    SetDoubleAt(rec, loadCase < 0 ? offset : CaseOffset(loadCase, offset), v);
    return rec;
}

QString Dotted(const char* text, char sep) {
    QString s = QString::fromUtf8(text);
    s.replace(QLatin1Char('.'), QLatin1Char(sep));
    return s;
}

// --- Numbers of pages 8 to 18 ----------------------------------------------------

// The typed text of each case is what the input shows for the stored value
// (shown value = stored value times the input's factor).
TEST(WizardLoad, NumbersOfPages8To18ShowTheirFieldTimesTheFactor) {
    for (char sep : kSeparators) {
        WizardRig rig(sep);
        for (const HandlerCase& c : kHandlerCases) {
            SCOPED_TRACE(testing::Message() << c.control << " with '" << sep << "'");
            // The case's own field: load-case fields in the first case written.
            int k = 0;
            while (c.loadCase && !(c.cases & (1u << k))) ++k;
            rig.Open(WithDouble(c.setup, c.offset, c.loadCase ? k : -1, c.stored), c.page);
            TEditFloat* edit = rig.Edit(c.control);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->text(), Dotted(c.typed, sep));
            EXPECT_NEAR(edit->Value(), std::atof(c.typed), 1e-9);
        }
    }
}

TEST(WizardLoad, TankCountsOfPage9ShowTheirField) {
    for (char sep : kSeparators) {
        WizardRig rig(sep);
        for (const SpinCase& c : kSpinCases) {
            SCOPED_TRACE(c.control);
            rig.Open(WithDouble(c.setup, kOffsetA, -1, c.typed), 9);
            EXPECT_EQ(rig.dlg->Ctl<QSpinBox>(c.control)->value(), c.typed);
        }
    }
}

// --- Numbers of pages 1, 2 and 4 to 7 ---------------------------------------------

// The concentrations show rounded texts: on the design page whole numbers
// for COD, dissolved COD, BOD and solids ("#####0") and one decimal for
// nitrogen and phosphorus ("###0.0"); on the other pages "%6.0f" and "%5.1f".
// The alkalinity and everything else show their value.
QString ShownText(const NumericInput& c, char sep) {
    static const char* const kWhole[] = {"edCCSBzb", "edSCSBzb", "edCBSBzb", "edXTSzb"};
    static const char* const kTenths[] = {"edCTKNzb", "edSNH4zb", "edSNO3zb", "edCPzb"};
    const std::string name = c.control;
    auto base = [&](const char* b) {
        return name == b || (name.size() == std::strlen(b) + 1 && name.rfind(b, 0) == 0);
    };
    const bool design = c.page == 4;
    for (const char* b : kWhole) {
        if (base(b))
            return QString::fromStdString(design ? FormatFloat("#####0", c.entered)
                                                 : Format("%6.0f", {FormatArg(c.entered)}));
    }
    for (const char* b : kTenths) {
        if (base(b))
            return QString::fromStdString(design ? FormatFloat("###0.0", c.entered)
                                                 : Format("%5.1f", {FormatArg(c.entered)}));
    }
    return Dotted(c.typed, sep);
}

TEST(WizardLoad, NumbersOfPages1To7ShowTheirFieldWithTheirFormat) {
    for (char sep : kSeparators) {
        WizardRig rig(sep);
        for (const NumericInput& c : kNumericInputs) {
            SCOPED_TRACE(testing::Message() << c.control << " with '" << sep << "'");
            TPlantData rec = SetupPlant(PlantSetup::Full);
            int k = 0;
            if (c.cases) {
                while (!(c.cases & (1u << k))) ++k;
                // The case is active, takes nothing from the design case, and
                // keeps its influent in the mode of the tab that shows it.
                for (int j = 0; j < 4; ++j) {
                    std::uint16_t flags = kActive;
                    if (c.tab == Tab::Loads) flags |= kLoadsMode;
                    SetWordAt(rec, CaseOffset(j, lc::Flags), flags);
                }
            }
            SetDoubleAt(rec, c.cases ? CaseOffset(k, c.offset) : c.offset, c.entered / c.factor);
            rig.Open(rec, c.page);
            if (c.spin) {
                EXPECT_EQ(rig.dlg->Ctl<QSpinBox>(c.control)->value(), c.entered);
                continue;
            }
            TEditFloat* edit = rig.Edit(c.control);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->text(), ShownText(c, sep));
        }
    }
}

// --- Boxes, buttons, lists and texts ------------------------------------------------

enum class Shows { Checked, Unchecked, Index, Text, Day };

// A field set to a value and what the control shows for it.
struct StateCase {
    const char* control;
    int page;
    PlantSetup setup;
    std::size_t offset;  // plant offset, or offset within load case `loadCase`
    int loadCase;        // -1: a plant field
    int size;            // bytes: 1, 2 (bit fields), 8 (a double)
    unsigned mask;       // the bits set or cleared (size 1 and 2)
    double value;        // bits on (1) or off (0); size 8: the double
    Shows shows;
    int index = 0;  // Shows::Index: the item shown
};

void SetField(TPlantData& rec, const StateCase& c) {
    const std::size_t at = c.loadCase < 0 ? c.offset : CaseOffset(c.loadCase, c.offset);
    auto* p = reinterpret_cast<unsigned char*>(&rec) + at;
    if (c.size == 8) {
        SetDoubleAt(rec, at, c.value);
        return;
    }
    unsigned bits = p[0] | (c.size == 2 ? p[1] << 8 : 0);
    if (c.mask == 0xFF) {
        bits = static_cast<unsigned>(c.value);
    } else {
        bits = c.value != 0 ? (bits | c.mask) : (bits & ~c.mask);
    }
    p[0] = static_cast<unsigned char>(bits);
    if (c.size == 2) p[1] = static_cast<unsigned char>(bits >> 8);
}

using PS = PlantSetup;
constexpr auto On = Shows::Checked;
constexpr auto Off = Shows::Unchecked;

// Each box in both states; each radio button of a pair in the state that
// checks it; each list on an item that is not its first.
const StateCase kStateCases[] = {
    // Page 0: the options for the input.
    {"rbFracht", 0, PS::Full, 0x200, 0, 2, 0x80, 1, On},
    {"rbKonz", 0, PS::Full, 0x200, 0, 2, 0x80, 0, On},
    {"rbCSB", 0, PS::Full, 0x210, -1, 1, 0x02, 1, On},
    {"rbBSB", 0, PS::Full, 0x210, -1, 1, 0x02, 0, On},
    // Page 1: the objectives (the record's RZ byte as a whole).
    {"chkNitri", 1, PS::Full, 0x212, -1, 1, 0xFF, 0x03, On},
    {"chkNitri", 1, PS::Full, 0x212, -1, 1, 0xFF, 0x01, Off},
    {"chkDeni", 1, PS::Full, 0x212, -1, 1, 0xFF, 0x13, On},
    {"chkDeni", 1, PS::Full, 0x212, -1, 1, 0xFF, 0x03, Off},
    {"chkStab", 1, PS::Full, 0x212, -1, 1, 0xFF, 0x07, On},
    {"chkStab", 1, PS::Full, 0x212, -1, 1, 0xFF, 0x03, Off},
    {"chkFaell", 1, PS::Full, 0x212, -1, 1, 0xFF, 0x43, On},
    {"chkFaell", 1, PS::Full, 0x212, -1, 1, 0xFF, 0x03, Off},
    // Page 2: the process elements and the lists.
    {"chkVK", 2, PS::Full, 0x214, -1, 1, 0x01, 1, On},
    {"chkVK", 2, PS::Full, 0x214, -1, 1, 0x01, 0, Off},
    {"chkAnaerobB", 2, PS::Full, 0x214, -1, 1, 0x02, 1, On},
    {"chkAnaerobB", 2, PS::Full, 0x214, -1, 1, 0x02, 0, Off},
    {"chkSelector", 2, PS::Full, 0x214, -1, 1, 0x04, 1, On},
    {"chkSelector", 2, PS::Full, 0x214, -1, 1, 0x04, 0, Off},
    {"chkNachStab", 2, PS::Stabilisation, 0x214, -1, 1, 0x20, 1, On},
    {"chkNachStab", 2, PS::Stabilisation, 0x214, -1, 1, 0x20, 0, Off},
    {"cbxDV", 2, PS::Full, 0x478, 0, 1, 0xFF, 4, Shows::Index, 3},
    {"cbxNT", 2, PS::Full, 0x17A0, -1, 1, 0xFF, 3, Shows::Index, 2},
    {"cbxRT", 2, PS::Full, 0x1908, -1, 1, 0xFF, 2, Shows::Index, 1},
    // Page 3: the special load case.
    {"chkL3", 3, PS::Full, 0x200, 3, 2, 0x01, 1, On},
    {"chkL3", 3, PS::Full, 0x200, 3, 2, 0x01, 0, Off},
    // Pages 4 to 7: the standard peak factors of each case.
    {"chkStdF", 4, PS::Full, 0x200, 0, 2, 0x20, 1, On},
    {"chkStdF", 4, PS::Full, 0x200, 0, 2, 0x20, 0, Off},
    {"chkStdF1", 5, PS::Full, 0x200, 1, 2, 0x20, 1, On},
    {"chkStdF2", 6, PS::Full, 0x200, 2, 2, 0x20, 1, On},
    {"chkStdF3", 7, PS::Full, 0x200, 3, 2, 0x20, 1, On},
    {"chkStdF3", 7, PS::Full, 0x200, 3, 2, 0x20, 0, Off},
    // The copy boxes of pages 5 to 7.
    {"chkTransQ1", 5, PS::Full, 0x200, 1, 2, 0x08, 1, On},
    {"chkTransQ2", 6, PS::Full, 0x200, 2, 2, 0x08, 0, Off},
    {"chkTransC2", 6, PS::Full, 0x200, 2, 2, 0x10, 1, On},
    {"chkTransBD3", 7, PS::Full, 0x200, 3, 2, 0x10, 1, On},
    {"chkTransC3", 7, PS::Full, 0x200, 3, 2, 0x10, 0, Off},
    // Page 8: the industrial influence.
    {"rbGU", 8, PS::Full, 0x213, -1, 1, 0x01, 1, On},
    {"rbGG", 8, PS::Full, 0x213, -1, 1, 0x01, 0, On},
    // Page 10: two rows of hoppers (a double: more than one row).
    {"chkNTrSchild", 10, PS::BladeRect, 0x1848, -1, 8, 0, 2, On},
    {"chkNTrSchild", 10, PS::BladeRect, 0x1848, -1, 8, 0, 1, Off},
    {"chkNTrBand", 10, PS::FlightRect, 0x1848, -1, 8, 0, 2, On},
    {"chkNTrBand", 10, PS::FlightRect, 0x1848, -1, 8, 0, 1, Off},
    // Pages 11, 14 to 16: external carbon, recirculation through the tank.
    {"chkExtC", 11, PS::Denitrification, 0x478, 0, 1, 0x80, 1, On},
    {"chkExtC", 11, PS::Denitrification, 0x478, 0, 1, 0x80, 0, Off},
    {"chkRez1", 14, PS::Full, 0x478, 1, 1, 0x40, 1, On},
    {"chkRez1", 14, PS::Full, 0x478, 1, 1, 0x40, 0, Off},
    {"chkExtC2", 15, PS::Full, 0x478, 2, 1, 0x80, 0, Off},
    {"chkExtC3", 16, PS::Full, 0x478, 3, 1, 0x80, 1, On},
    {"chkExtC3", 16, PS::Full, 0x478, 3, 1, 0x80, 0, Off},
    // Page 12: the precipitant.
    {"cbxFM_1", 12, PS::Precipitation, 0x225, -1, 1, 0xFF, 3, Shows::Index, 2},
    {"cbxFM_2", 12, PS::PrecipBioP, 0x225, -1, 1, 0xFF, 2, Shows::Index, 1},
    // Page 0: the date (days since 1899-12-30).
    {"edDatum", 0, PS::Full, 0x208, -1, 8, 0, 45123.75, Shows::Day},
};

TEST(WizardLoad, BoxesButtonsListsAndDaysShowTheirField) {
    for (char sep : kSeparators) {
        WizardRig rig(sep);
        for (const StateCase& c : kStateCases) {
            SCOPED_TRACE(testing::Message()
                         << c.control << " = " << c.value << " with '" << sep << "'");
            TPlantData rec = SetupPlant(c.setup);
            SetField(rec, c);
            rig.Open(rec, c.page);
            QWidget* w = rig.dlg->Ctl<QWidget>(c.control);
            ASSERT_NE(w, nullptr);
            switch (c.shows) {
                case Shows::Checked:
                case Shows::Unchecked:
                    ASSERT_NE(qobject_cast<QAbstractButton*>(w), nullptr);
                    EXPECT_EQ(qobject_cast<QAbstractButton*>(w)->isChecked(),
                              c.shows == Shows::Checked);
                    break;
                case Shows::Index:
                    EXPECT_EQ(qobject_cast<QComboBox*>(w)->currentIndex(), c.index);
                    break;
                case Shows::Day:
                    EXPECT_EQ(qobject_cast<TDateEdit*>(w)->Date(), QDate(2023, 7, 16));
                    break;
                case Shows::Text:
                    break;
            }
        }
    }
}

TEST(WizardLoad, TextsShowTheirField) {
    WizardRig rig;
    TPlantData rec = SetupPlant(PlantSetup::Full);
    rec.Projekt.Set("Klärwerk Süd, Stufe 2");
    rec.Bearbeiter.Set("B. Planerin");
    rig.Open(rec, 0);
    EXPECT_EQ(rig.dlg->Ctl<TEdit>("edBez")->Text(), QStringLiteral("Klärwerk Süd, Stufe 2"));
    EXPECT_EQ(rig.dlg->Ctl<TEdit>("edBearb")->Text(), QStringLiteral("B. Planerin"));
    // Opening the page rewrites nothing: the record keeps its bytes.
    EXPECT_EQ(TextAt(rig.Work(), rp::Projekt), TextAt(rec, rp::Projekt));
    EXPECT_EQ(DoubleAt(rig.Work(), rp::Datum), rec.Datum);
}

}  // namespace
}  // namespace sedrano::test
