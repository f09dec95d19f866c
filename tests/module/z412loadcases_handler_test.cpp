// Every numeric input of wizard pages 0 to 7, typed and confirmed with Enter
// through the keyboard: the double lands at the field's offset in exactly the
// load cases the input writes, the copy flag it ends is cleared, and no other
// byte of the working copy changes beyond what the page recalculates.
#include <cstring>
#include <string>

#include <QTest>

#include <gtest/gtest.h>

#include "module/editfloat.h"
#include "platform/numtext.h"
#include "tests/module/z412general_test_support.h"

namespace sedrano::test {
namespace {

struct InputCase {
    NumericInput input;
    char separator;
};

void PrintTo(const InputCase& c, std::ostream* os) {
    *os << c.input.control << " typed \"" << c.input.typed << "\" with '" << c.separator << "'";
}

std::string CaseName(const testing::TestParamInfo<InputCase>& info) {
    return std::string(info.param.input.control) +
           (info.param.separator == ',' ? "_comma" : "_point");
}

std::vector<InputCase> AllCases() {
    std::vector<InputCase> cases;
    for (char sep : {'.', ','}) {
        for (const NumericInput& in : kNumericInputs) cases.push_back({in, sep});
    }
    return cases;
}

class NumericInputTest : public testing::TestWithParam<InputCase> {};

// The plant for one input: cascaded denitrification (the stage count shows),
// the special load active (page 7 is enabled), the tab of the input shown,
// the cases 1 to 3 copying flows and influent from the design case.
TPlantData PlantFor(const NumericInput& in) {
    TPlantData rec = MakePlant();
    for (int k = 0; k < 4; ++k) {
        SetByteAt(rec, CaseOffset(k, lc::DV), 2);
        std::uint16_t flags = FlagsOf(rec, k) | kActive;
        if (in.tab == Tab::Loads) flags |= kLoadsMode;
        if (k > 0) flags |= kCopyFlows | kCopyQuality;
        SetFlags(rec, k, flags);
    }
    return rec;
}

TEST_P(NumericInputTest, WritesExactlyItsFieldInItsCases) {
    const NumericInput& in = GetParam().input;
    FormatSettingsScope locale(GetParam().separator);
    Wizard w(PlantFor(in), in.page);
    ASSERT_EQ(w.dlg.PageControl1->ActivePageIndex(), in.page);
    const TPlantData before = w.dlg.WorkRec;

    w.Type(in.control, in.typed);

    TPlantData expected = before;
    const double stored = in.entered * in.factor;
    if (in.cases == 0) {
        SetDoubleAt(expected, in.offset, stored);
    } else {
        for (int k = 0; k < 4; ++k) {
            if (in.cases & (1u << k)) SetDoubleAt(expected, CaseOffset(k, in.offset), stored);
        }
    }
    // The page's case and what its handler does after writing.
    const int k = in.page >= 4 ? in.page - 4 : 0;
    if (in.then == Then::ClearFlows) SetFlags(expected, k, FlagsOf(expected, k) & ~kCopyFlows);
    if (in.then == Then::ClearQuality) SetFlags(expected, k, FlagsOf(expected, k) & ~kCopyQuality);
    // The page's results: the case's influent prepared again, and on pages 5
    // to 7 what the case still copies from the design case.
    if (in.page >= 4) {
        PrepareLoadCase(expected, static_cast<std::uint8_t>(k));
        if (k > 0 && (FlagsOf(expected, k) & (kCopyFlows | kCopyQuality))) {
            CopyFromDesign(expected, k);
            PrepareLoadCase(expected, static_cast<std::uint8_t>(k));
        }
    }

    if (in.cases == 0) {
        EXPECT_EQ(DoubleAt(w.dlg.WorkRec, in.offset), stored);
    } else {
        for (int c = 0; c < 4; ++c) {
            const double v = DoubleAt(w.dlg.WorkRec, CaseOffset(c, in.offset));
            if (in.cases & (1u << c)) {
                EXPECT_EQ(v, stored) << "load case " << c;
            } else {
                EXPECT_EQ(v, DoubleAt(before, CaseOffset(c, in.offset))) << "load case " << c;
            }
        }
    }
    const int diff = FirstDifference(expected, w.dlg.WorkRec);
    EXPECT_EQ(diff, -1) << "first differing byte at offset 0x" << std::hex << diff;
}

INSTANTIATE_TEST_SUITE_P(PagesZeroToSeven, NumericInputTest, testing::ValuesIn(AllCases()),
                         CaseName);

// Leaving an edit whose text was not edited writes nothing: tabbing through
// every numeric edit of pages 4 and 5 keeps the exact numbers behind the
// rounded texts and the copy flags of case 1.
TEST(NumericInputTabbing, TabbingThroughAPageRewritesNothing) {
    for (char sep : {'.', ','}) {
        FormatSettingsScope locale(sep);
        TPlantData rec = MakePlant();
        SetDoubleAt(rec, CaseOffset(0, lc::CCSBzb), 612.6);
        SetFlags(rec, 1, FlagsOf(rec, 1) | kCopyFlows | kCopyQuality);
        for (int page : {4, 5}) {
            Wizard w(rec, page);
            const TPlantData before = w.dlg.WorkRec;
            for (TEditFloat* e : w.dlg.PageSheet(page)->findChildren<TEditFloat*>()) {
                if (!e->isVisible() || !e->isEnabled()) continue;
                e->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                QTest::keyClick(e, Qt::Key_Tab);
                QApplication::processEvents();
            }
            EXPECT_EQ(FirstDifference(before, w.dlg.WorkRec), -1) << "page " << page;
            EXPECT_EQ(DoubleAt(w.dlg.WorkRec, CaseOffset(0, lc::CCSBzb)), 612.6);
            EXPECT_TRUE(FlagsOf(w.dlg.WorkRec, 1) & kCopyFlows);
            EXPECT_TRUE(FlagsOf(w.dlg.WorkRec, 1) & kCopyQuality);
        }
    }
}

}  // namespace
}  // namespace sedrano::test
