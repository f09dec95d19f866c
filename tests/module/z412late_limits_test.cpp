// The limit sets of the wizard pages 8 to 18: every frame's hint line and its
// four bounds (Min, Lo, Hi, Max) after the page is shown, under a "." and a
// "," decimal separator. Rule-value hints are literal texts with a decimal
// comma whatever the separator; formatted hints follow the separator.
#include <cmath>

#include <gtest/gtest.h>

#include "tests/module/z412late_support.h"

namespace sedrano::test {
namespace {

QString ExpectedHint(const LimitCase& c, const TPlantData& shown) {
    QString pattern = QString::fromUtf8(c.hint);
    pattern.replace(QStringLiteral("{m3}"), QString::fromUtf8(kM3));
    if (!c.hintValue1) return pattern;
    std::vector<FormatArg> args{c.hintValue1(shown)};
    if (c.hintValue2) args.emplace_back(c.hintValue2(shown));
    return QString::fromStdString(Format(pattern.toStdString(), args));
}

double Rounded(const Bound& b, const TPlantData& shown, int decimals) {
    const double v = b.of ? b.of(shown) : b.constant;
    const double f = std::pow(10.0, decimals);
    return std::nearbyint(v * f) / f;
}

class LimitTable : public testing::TestWithParam<char> {};

TEST_P(LimitTable, EveryLimitSetOfPagesEightToEighteen) {
    for (const LimitCase& c : kLimitCases) {
        SCOPED_TRACE(testing::Message() << c.frame << " on page " << c.page << ", hint " << c.hint
                                        << ", separator " << GetParam());
        TPlantData p = SetupPlant(c.setup);
        c.tweak(p);
        CalcAll(p);
        WizardRig rig(GetParam());
        TVarFrame3* frame = rig.Frame3(c.frame);
        ASSERT_NE(frame, nullptr);
        // Bounds the page must leave alone where it sets the hint only.
        frame->SetLimits(QStringLiteral("before"), 1, 1.1, 2.2, 3.3, 4.4);
        rig.Open(p, c.page);
        ASSERT_EQ(rig.Page(), c.page);

        const TPlantData& shown = rig.Work();
        EXPECT_EQ(frame->Hinweis(), ExpectedHint(c, shown) + "\n");
        const TEditFloat* e = frame->Edit;
        if (c.hintOnly) {
            EXPECT_EQ(e->ValueMin(), 1.1);
            EXPECT_EQ(e->ValueLo(), 2.2);
            EXPECT_EQ(e->ValueHi(), 3.3);
            EXPECT_EQ(e->ValueMax(), 4.4);
        } else {
            EXPECT_EQ(e->ValueMin(), Rounded(c.min, shown, c.decimals));
            EXPECT_EQ(e->ValueLo(), Rounded(c.lo, shown, c.decimals));
            EXPECT_EQ(e->ValueHi(), Rounded(c.hi, shown, c.decimals));
            EXPECT_EQ(e->ValueMax(), Rounded(c.max, shown, c.decimals));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, LimitTable, testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

// The formatted hints with values chosen so the whole text can be written out.
TEST(LimitTexts, FormattedHintsWrittenOut) {
    const QString m3 = QString::fromUtf8(kM3);
    struct Case {
        const char* frame;
        int page;
        PlantSetup setup;
        void (*tweak)(TPlantData&);
        char separator;
        QString hint;
    } const cases[] = {
        // The wet-weather flow, five characters wide, no decimals.
        {"VarQZN", 8, PlantSetup::Full, [](TPlantData& p) { p.LC[0].QWet = 1234.4; }, ',',
         "Available:  1234 " + m3 + "/h"},
        {"VarQZN", 8, PlantSetup::Full, [](TPlantData& p) { p.LC[0].QWet = 87.5; }, '.',
         "Available:    88 " + m3 + "/h"},
        // Half and three quarters of two hours' dry weather flow.
        {"VarVMB_0", 12, PlantSetup::BioP, [](TPlantData& p) { p.LC[0].QT = 100; }, ',',
         "Rule value:   100 -   150 " + m3},
        {"VarVMB_2", 12, PlantSetup::PrecipBioP, [](TPlantData& p) { p.LC[0].QT = 100; }, '.',
         "Rule value:   100 -   150 " + m3},
        // The selector: BOD times dry weather flow / 10000.
        {"VarVAS", 13, PlantSetup::Selector,
         [](TPlantData& p) {
             p.LC[0].CBSBzb = 300;
             p.LC[0].QD = 10000;
         },
         '.', "Rule value:   300 " + m3},
        // The operating cases' solids may not exceed the design case's.
        {"VarTSBB2", 15, PlantSetup::Full, [](TPlantData& p) { p.LC[0].TSAB = 3.456; }, ',',
         "Maximum:  3,46 kg/" + m3},
        {"VarTSBB3", 16, PlantSetup::Full, [](TPlantData& p) { p.LC[0].TSAB = 3.456; }, '.',
         "Maximum:  3.46 kg/" + m3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " " << c.hint.toStdString());
        TPlantData p = SetupPlant(c.setup);
        c.tweak(p);
        CalcAll(p);
        WizardRig rig(c.separator);
        rig.Open(p, c.page);
        EXPECT_EQ(rig.Frame3(c.frame)->Hinweis(), c.hint + "\n");
    }
    // The solids' admissible maximum is the design case's, to two decimals.
    TPlantData p = SetupPlant(PlantSetup::Full);
    p.LC[0].TSAB = 3.456;
    CalcAll(p);
    WizardRig rig;
    rig.Open(p, 15);
    EXPECT_EQ(rig.Frame3("VarTSBB2")->Edit->ValueMax(), 3.46);
}

// Where the hint only informs, the input is never coloured.
TEST(LimitTexts, RequiredSizesAndTheHopperSlopeNeverColourTheInput) {
    struct Case {
        const char* frame;
        int page;
        PlantSetup setup;
        double value;  // far below what is required
    } const cases[] = {
        {"VarDNB", 9, PlantSetup::Circular, 1},
        {"VarHGESrund", 9, PlantSetup::Circular, 0.5},
        {"VarLNB", 9, PlantSetup::Rectangular, 1},
        {"VarHGESrect", 9, PlantSetup::Rectangular, 0.5},
        {"VarXtrichter", 9, PlantSetup::Hopper, 0.2},
        {"VarVBB", 13, PlantSetup::Full, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        WizardRig rig;
        rig.Open(SetupPlant(c.setup), c.page);
        TEditFloat* e = rig.Frame3(c.frame)->Edit;
        EXPECT_GT(e->ValueMin() + e->ValueLo(), 0) << "the page set a lower bound";
        rig.Type(c.frame, std::to_string(c.value).c_str());
        EXPECT_EQ(e->Value(), c.value);
        EXPECT_EQ(e->Color(), e->DefaultColor());
    }
}

}  // namespace
}  // namespace sedrano::test
