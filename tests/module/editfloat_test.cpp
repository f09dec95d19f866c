// The numeric edit: defaults, colours against the limits, missing value,
// rounding of the limits, key filter, parsing of typed and pasted texts,
// under "." and "," as the regional decimal separator.
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>

#include "tests/module/editfloat_support.h"

namespace sedrano::test {
namespace {

// All four limits start at 0, which the colour table below treats as no limit, so a new edit is
// never coloured.
TEST(EditFloat, CreationDefaults) {
    TEditFloat e(QStringLiteral("edBDBSB"));
    EXPECT_EQ(e.objectName(), QStringLiteral("edBDBSB"));
    EXPECT_EQ(e.width(), 61);
    EXPECT_EQ(e.height(), 19);
    EXPECT_EQ(e.Alignment(), TAlignment::taRightJustify);
    EXPECT_TRUE(e.alignment() & Qt::AlignRight);
    EXPECT_EQ(e.Value(), 0.0);
    EXPECT_EQ(e.text(), QString());
    EXPECT_EQ(e.ValueMissing(), 0.0);
    EXPECT_EQ(e.ValueMin(), 0.0);
    EXPECT_EQ(e.ValueLo(), 0.0);
    EXPECT_EQ(e.ValueHi(), 0.0);
    EXPECT_EQ(e.ValueMax(), 0.0);
    EXPECT_FALSE(e.HideMissing());
    EXPECT_EQ(e.DefaultColor(), clWindow);
    EXPECT_EQ(e.DefaultFontColor(), clWindowText);
    EXPECT_EQ(e.Color(), clWindow);
    EXPECT_EQ(e.FontColor(), clWindowText);
}

// Centre stays as the stored alignment, but the widget shows it left-aligned.
TEST(EditFloat, LeftAndCentreBothAlignLeft) {
    TEditFloat e(QStringLiteral("ed"));
    e.SetAlignment(TAlignment::taCenter);
    EXPECT_EQ(e.Alignment(), TAlignment::taCenter);
    EXPECT_TRUE(e.alignment() & Qt::AlignLeft);
    e.SetAlignment(TAlignment::taLeftJustify);
    EXPECT_TRUE(e.alignment() & Qt::AlignLeft);
    e.SetAlignment(TAlignment::taRightJustify);
    EXPECT_TRUE(e.alignment() & Qt::AlignRight);
}

struct ColourCase {
    double min, lo, hi, max, missing, value;
    TColor color, font;
};

// Min, Lo, Hi, Max, missing, value -> background, font.
const ColourCase kColourCases[] = {
    // All limits at 0: never coloured.
    {0, 0, 0, 0, 0, 5, clWindow, clWindowText},
    {0, 0, 0, 0, 0, -1e6, clWindow, clWindowText},
    // Rule values 10 .. 20: a thousandth of tolerance.
    {0, 10, 20, 0, 0, 9.995, clWindow, clWindowText},
    {0, 10, 20, 0, 0, 9.98, clYellow, clWindowText},
    {0, 10, 20, 0, 0, 20.01, clWindow, clWindowText},
    {0, 10, 20, 0, 0, 20.03, clYellow, clWindowText},
    {0, 10, 20, 0, 0, 15, clWindow, clWindowText},
    // Hard limits 5 .. 30 around them: red with white text.
    {5, 10, 20, 30, 0, 4, clRed, clWhite},
    {5, 10, 20, 30, 0, 31, clRed, clWhite},
    {5, 10, 20, 30, 0, 4.996, clYellow, clWindowText},
    {5, 10, 20, 30, 0, 7, clYellow, clWindowText},
    {5, 10, 20, 30, 0, 25, clYellow, clWindowText},
    {5, 10, 20, 30, 0, 30.02, clYellow, clWindowText},
    {5, 10, 20, 30, 0, 30.04, clRed, clWhite},
    // A limit equal to the missing value is off.
    {0, 10, 20, 0, 10, 5, clWindow, clWindowText},
    {0, 10, 20, 0, 20, 25, clWindow, clWindowText},
    {5, 0, 0, 30, 5, 1, clWindow, clWindowText},
    // A pair whose upper value is not above the lower one is off.
    {0, 20, 10, 0, 0, 5, clWindow, clWindowText},
    {0, 10, 10, 0, 0, 5, clWindow, clWindowText},
    {30, 0, 0, 5, 0, 1, clWindow, clWindowText},
    // The missing value itself: no colour.
    {5, 10, 20, 30, 0, 0, clWindow, clWindowText},
    // A value exactly a thousandth off a limit passes; just beyond it does not.
    {0, 10, 20, 0, 0, 9.99, clWindow, clWindowText},
    {0, 10, 20, 0, 0, 9.9899999, clYellow, clWindowText},
    {0, 10, 20, 0, 0, 20.02, clWindow, clWindowText},
    {0, 10, 20, 0, 0, 20.0200001, clYellow, clWindowText},
    {0, 0.3, 3, 0, 0, 3.003, clWindow, clWindowText},
    {0, 0.3, 3, 0, 0, 0.2997, clWindow, clWindowText},
    {0, 0.3, 3, 0, 0, 0.29969, clYellow, clWindowText},
    {0, 0.7, 6, 0, 0, 6.006, clWindow, clWindowText},
    {5, 10, 20, 30, 0, 4.995, clYellow, clWindowText},
    {5, 10, 20, 30, 0, 4.9949999, clRed, clWhite},
    {5, 10, 20, 30, 0, 30.03, clYellow, clWindowText},
    {5, 10, 20, 30, 0, 30.0300001, clRed, clWhite},
    {-10, -5, 5, 10, 99, -4.995, clWindow, clWindowText},
    {-10, -5, 5, 10, 99, -4.99, clWindow, clWindowText},
    {-10, -5, 5, 10, 99, -9.99, clYellow, clWindowText},
    {-10, -5, 5, 10, 99, -9.9901, clRed, clWhite},
    {-10, -6, -3, 10, 99, -5.994, clWindow, clWindowText},
    {-10, -6, -3, 10, 99, -5.9941, clYellow, clWindowText},
    {-10, -6, -3, 10, 99, -3.003, clWindow, clWindowText},
    {-10, -6, -3, 10, 99, -3.0029, clYellow, clWindowText},
};

// Each limit is checked with a thousandth of its value as slack: a value passes a lower limit when
// it is at least limit × 0.999 and an upper one when it is at most limit × 1.001. E.g. Lo 10 lets
// 9.99 pass and colours 9.9899999 yellow. For Min -10 the bound is -9.99, so -9.9901 is red. For
// Hi -3 the bound is -3.003, so -3.0029 counts as above it.
TEST(EditFloat, ColoursAtTheLimits) {
    for (const ColourCase& c : kColourCases) {
        SCOPED_TRACE(testing::Message()
                     << "limits " << c.min << " " << c.lo << " " << c.hi << " " << c.max
                     << " missing " << c.missing << " value " << c.value);
        TEditFloat e(QStringLiteral("ed"));
        e.SetValueMissing(c.missing);
        // At 3 decimals none of the table's limits changes when rounded, so the slack alone
        // decides the colour.
        e.SetLimits(3, c.min, c.lo, c.hi, c.max);
        e.SetValue(c.value);
        EXPECT_EQ(e.Color(), c.color);
        EXPECT_EQ(e.FontColor(), c.font);
        EXPECT_EQ(e.palette().color(QPalette::Base), ToQColor(c.color));
        EXPECT_EQ(e.palette().color(QPalette::Text), ToQColor(c.font));
    }
}

// Each setter recolours at once. With value 50: Lo 10 alone is off, because Hi 0 is not above it.
// Hi 20 makes 50 yellow, being above 20.02. Min 1 and Max 40 make it red, being above 40.04. Max
// 60 brings it back to yellow.
TEST(EditFloat, LimitSettersRecolourAtOnce) {
    TEditFloat e(QStringLiteral("ed"));
    e.SetValue(50);
    EXPECT_EQ(e.Color(), clWindow);
    e.SetValueLo(10);
    EXPECT_EQ(e.Color(), clWindow);  // pair still off: Hi 0 is not above Lo 10
    e.SetValueHi(20);
    EXPECT_EQ(e.Color(), clYellow);
    e.SetValueMin(1);
    e.SetValueMax(40);
    EXPECT_EQ(e.Color(), clRed);
    e.SetValueMax(60);
    EXPECT_EQ(e.Color(), clYellow);
}

// When the value is hidden, the font takes the background colour, so the 0 shown cannot be seen.
// Any other value keeps the normal font.
TEST(EditFloat, MissingValueIsHiddenWhenAsked) {
    TEditFloat e(QStringLiteral("ed"));
    e.SetHideMissing(true);
    e.SetValue(3);
    EXPECT_EQ(e.FontColor(), clWindowText);
    e.SetValue(0);
    EXPECT_EQ(e.FontColor(), clWindow);
    EXPECT_EQ(e.palette().color(QPalette::Text), ToQColor(clWindow));
}

struct LimitCase {
    int decimals;
    double in[4];
    double out[4];
};

// Halves round to the even neighbour at the given number of decimals: 2.5 gives 2 and 3.5 gives 4.
// With -1 decimals the rounding is to tens, so 25 gives 20 and 35 gives 40.
TEST(EditFloat, SetLimitsRoundsHalvesToEven) {
    const LimitCase cases[] = {
        {0, {0.4, 2.5, 3.5, 10.6}, {0, 2, 4, 11}},
        {1, {0, 2.25, 2.75, 0}, {0, 2.2, 2.8, 0}},
        {2, {0.125, 0.135, 1.005, 99.999}, {0.12, 0.14, 1.0, 100}},
        {-1, {15, 25, 35, 44}, {20, 20, 40, 40}},
        {0, {-2.5, -0.5, 0.5, 1.5}, {-2, 0, 0, 2}},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.decimals);
        TEditFloat e(QStringLiteral("ed"));
        // The decimals parameter is an int8_t, so the int of the table is narrowed here.
        e.SetLimits(static_cast<std::int8_t>(c.decimals), c.in[0], c.in[1], c.in[2], c.in[3]);
        EXPECT_DOUBLE_EQ(e.ValueMin(), c.out[0]);
        EXPECT_DOUBLE_EQ(e.ValueLo(), c.out[1]);
        EXPECT_DOUBLE_EQ(e.ValueHi(), c.out[2]);
        EXPECT_DOUBLE_EQ(e.ValueMax(), c.out[3]);
    }
}

// Every test of this suite runs once with '.' and once with ',' as the regional separator.
class EditFloatLocale : public ::testing::TestWithParam<char> {};

INSTANTIATE_TEST_SUITE_P(Separator, EditFloatLocale, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return std::string(info.param == '.' ? "Point" : "Comma");
                         });

// Up to 15 significant digits are shown, so 1/3 gives "0.333333333333333", and large values use
// exponent form "1E20". The stored double keeps full precision.
TEST_P(EditFloatLocale, SetValueShowsTheGeneralFormatWithoutValidating) {
    EditFloatRig rig(GetParam());
    struct Case {
        double value;
        const char* shown;
    } const cases[] = {
        {1.5, "1.5"},
        {123, "123"},
        {-0.25, "-0.25"},
        {1e20, "1E20"},
        {1.0 / 3.0, "0.333333333333333"},
        {0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        rig.edit->SetValue(c.value);
        EXPECT_EQ(rig.edit->text(), rig.Num(c.shown));
        EXPECT_EQ(rig.edit->Value(), c.value);
    }
    EXPECT_EQ(rig.validations, 0);
}

// Either separator key gives the regional separator, and only the first separator is kept. A minus
// is dropped once one is already there, so "-1-2" gives "-12", while "12-" keeps its single
// trailing minus. Plus, letters, spaces, 'e' and operators are all dropped.
TEST_P(EditFloatLocale, KeyFilter) {
    struct Case {
        const char* keys;  // typed as they stand
        const char* text;  // "." stands for the regional separator
    } const cases[] = {
        {"1.5", "1.5"},    {"1,5", "1.5"},  {"1.5.3", "1.53"}, {"1,5,3", "1.53"},
        {"1.5,3", "1.53"}, {"-1-2", "-12"}, {"12-", "12-"},    {"a1 b2e3", "123"},
        {"+1", "1"},       {"..5", ".5"},   {"9/8*7", "987"},
    };
    // A fresh rig per case starts from an empty text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EditFloatRig rig(GetParam());
        rig.FocusEdit();
        rig.Type(QString::fromUtf8(c.keys));
        EXPECT_EQ(rig.edit->text(), rig.Num(c.text));
        EXPECT_EQ(rig.validations, 0);  // typing alone parses nothing
    }
}

TEST_P(EditFloatLocale, EditingKeysAreNoTypedCharacters) {
    EditFloatRig rig(GetParam());
    rig.FocusEdit();
    rig.Type(QStringLiteral("1234"));
    QTest::keyClick(rig.edit, Qt::Key_Home);
    QTest::keyClick(rig.edit, Qt::Key_Delete);
    EXPECT_EQ(rig.edit->text(), QStringLiteral("234"));
    // Delete as X11 delivers it, with the control character 0x7F as its text.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
    // 0x7F is a control character, so it must act as the Delete key rather than pass the key
    // filter as a typed character.
    QApplication::sendEvent(rig.edit, &del);
    EXPECT_EQ(rig.edit->text(), QStringLiteral("34"));
    QTest::keyClick(rig.edit, Qt::Key_End);
    QTest::keyClick(rig.edit, Qt::Key_Backspace);
    EXPECT_EQ(rig.edit->text(), QStringLiteral("3"));
    // Shortcuts are no typed characters either: select all, then type over.
    QTest::keyClick(rig.edit, Qt::Key_A, Qt::ControlModifier);
    rig.Type(QStringLiteral("7"));
    EXPECT_EQ(rig.edit->text(), QStringLiteral("7"));
    EXPECT_EQ(rig.validations, 0);
}

// Text committed by an input method goes through the same filter as keys. In "ê5,x.2-" the 'ê' and
// 'x' are dropped, ',' becomes the first separator, the later '.' is dropped and the minus is
// kept, leaving "5.2-".
TEST_P(EditFloatLocale, TextFromAnInputMethodPassesTheKeyFilter) {
    EditFloatRig rig(GetParam());
    rig.FocusEdit();
    QInputMethodEvent composed;
    composed.setCommitString(
        QString::fromUtf8("\xC3\xAA"
                          "5,x.2-"));  // "ê5,x.2-"
    QApplication::sendEvent(rig.edit, &composed);
    EXPECT_EQ(rig.edit->text(), rig.Num("5.2-"));
    EXPECT_EQ(rig.validations, 0);
}

// The missing value is set to -99 so that it cannot be mistaken for a parsed 0. A trailing or lone
// minus, or an empty text, each parse to missing.
TEST_P(EditFloatLocale, EnterParsesTheTypedText) {
    struct Case {
        const char* keys;
        double value;  // -99: the missing value
    } const cases[] = {
        {"1.5", 1.5}, {"1,5", 1.5}, {"-0.25", -0.25}, {"12-", -99}, {"-", -99},
        {"", -99},    {".5", 0.5},  {"5.", 5},        {"100", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EditFloatRig rig(GetParam());
        rig.edit->SetValueMissing(-99);
        rig.FocusEdit();
        rig.Type(QString::fromUtf8(c.keys));
        rig.Enter();
        EXPECT_EQ(rig.validations, 1);
        EXPECT_DOUBLE_EQ(rig.edit->Value(), c.value);
        EXPECT_DOUBLE_EQ(rig.lastValidated, c.value);
    }
}

TEST_P(EditFloatLocale, PastedTextsThatAreNoNumberGiveTheMissingValue) {
    struct Case {
        const char* pasted;  // "." stands for the regional separator, "|" for the other one
        double value;
    } const cases[] = {
        {"nan", -99}, {"NaN", -99},       {"1e999", -99}, {"-1e999", -99},
        {"inf", -99}, {"1e5", 1e5},       {" 12 ", 12},   {"1.5", 1.5},
        {"1|5", -99}, {"1.5E-3", 0.0015}, {"0x10", -99},  {"1 000", -99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        EditFloatRig rig(GetParam());
        rig.edit->SetValueMissing(-99);
        rig.edit->SetValue(7);
        QString text = rig.Num(c.pasted);
        // '|' becomes the separator that is not regional, so "1|5" checks that the wrong separator
        // fails.
        text.replace(QLatin1Char('|'), QLatin1Char(GetParam() == '.' ? ',' : '.'));
        QGuiApplication::clipboard()->setText(text);
        rig.FocusEdit();
        rig.edit->selectAll();
        // Pasting bypasses the key filter: the text shows as pasted. Only Enter parses it.
        // Exponents and surrounding spaces are accepted; nan, inf, overflow, hex and digit groups
        // give the missing value.
        rig.edit->paste();
        EXPECT_EQ(rig.edit->text(), text);
        rig.Enter();
        EXPECT_DOUBLE_EQ(rig.edit->Value(), c.value);
    }
}

// Escape only empties the text. The value stays 7 until Enter parses the empty text to the missing
// value, -1.
TEST_P(EditFloatLocale, EscapeEmptiesTheTextButKeepsTheValueUntilEnter) {
    EditFloatRig rig(GetParam());
    rig.edit->SetValueMissing(-1);
    rig.edit->SetValue(7);
    rig.FocusEdit();
    QTest::keyClick(rig.edit, Qt::Key_Escape);
    EXPECT_EQ(rig.edit->text(), QString());
    EXPECT_EQ(rig.edit->Value(), 7);
    EXPECT_EQ(rig.validations, 0);
    // The window staying visible shows that the key did not close it.
    EXPECT_TRUE(rig.window->isVisible());
    rig.Enter();
    EXPECT_EQ(rig.edit->Value(), -1);
    EXPECT_EQ(rig.validations, 1);
}

TEST_P(EditFloatLocale, SetAsStringTakesOnlyNumbers) {
    EditFloatRig rig(GetParam());
    rig.edit->SetLimits(0, 0, 10, 20, 0);
    rig.edit->SetAsString(rig.Num("12.5"));
    EXPECT_EQ(rig.edit->Value(), 12.5);
    EXPECT_EQ(rig.edit->GetAsString(), rig.Num("12.5"));
    rig.edit->SetAsString(QStringLiteral("5"));
    EXPECT_EQ(rig.edit->Color(), clYellow);
    // A text that is no number is shown as it stands, but the value and its yellow colour stay
    // those of the earlier "5". SetAsString never validates.
    rig.edit->SetAsString(QStringLiteral("abc"));
    EXPECT_EQ(rig.edit->GetAsString(), QStringLiteral("abc"));
    EXPECT_EQ(rig.edit->Value(), 5);
    EXPECT_EQ(rig.edit->Color(), clYellow);
    EXPECT_EQ(rig.validations, 0);
}

// Setting a new display format reshows the value, dropping the typed "9".
TEST_P(EditFloatLocale, DisplayFormatIsStoredAndReshowsTheValue) {
    EditFloatRig rig(GetParam());
    rig.edit->SetValue(2.5);
    rig.FocusEdit();
    rig.Type(QStringLiteral("9"));
    rig.edit->SetDisplayFormat(QStringLiteral("0.00"));
    EXPECT_EQ(rig.edit->DisplayFormat(), QStringLiteral("0.00"));
    EXPECT_EQ(rig.edit->text(), rig.Num("2.5"));
    rig.Type(QStringLiteral("9"));
    // Setting the same format again changes nothing, so the edited text stays.
    rig.edit->SetDisplayFormat(QStringLiteral("0.00"));  // unchanged: the text stays
    EXPECT_EQ(rig.edit->text(), rig.Num("2.59"));
}

// The typed 0 equals the missing value, so the limits do not colour it even though Min is 5, and
// the hidden-missing font makes it invisible.
TEST_P(EditFloatLocale, TypedValueEqualToTheMissingValueIsMissing) {
    EditFloatRig rig(GetParam());
    rig.edit->SetLimits(0, 5, 10, 20, 30);
    rig.edit->SetHideMissing(true);
    rig.FocusEdit();
    rig.Type(QStringLiteral("0"));
    rig.Enter();
    EXPECT_EQ(rig.edit->Value(), 0);
    EXPECT_EQ(rig.edit->Color(), clWindow);
    EXPECT_EQ(rig.edit->FontColor(), clWindow);
}

// 100 is above Max 30 × 1.001, so it is red. Emptying the text gives the missing value 0.
TEST_P(EditFloatLocale, EmptiedAfterRedGivesMissingAndStaysRed) {
    EditFloatRig rig(GetParam());
    rig.edit->SetLimits(0, 5, 10, 20, 30);
    rig.FocusEdit();
    rig.Type(QStringLiteral("100"));
    rig.Enter();
    EXPECT_EQ(rig.edit->Color(), clRed);
    EXPECT_EQ(rig.edit->FontColor(), clWhite);
    rig.edit->selectAll();
    QTest::keyClick(rig.edit, Qt::Key_Backspace);
    rig.Leave();
    EXPECT_EQ(rig.validations, 2);
    EXPECT_EQ(rig.edit->Value(), 0);
    // The test expects the background to stay red while the font returns to window text.
    EXPECT_EQ(rig.edit->Color(), clRed);
    EXPECT_EQ(rig.edit->FontColor(), clWindowText);
}

}  // namespace
}  // namespace sedrano::test
