// Input frames, labels and the parameter-dialog base.
#include "module/varframe.h"

#include <gtest/gtest.h>

#include "module/editfloat.h"
#include "module/gparamdlg.h"
#include "module/labels.h"
#include "platform/numtext.h"
#include "platform/qt/htmllabel.h"

namespace sedrano::test {
namespace {

// Both frame kinds start with the design value 123 in the edit and a bold font. The loop checks
// what they share through the base class; the lines after it check where they differ: the
// three-row frame is 19 pixels taller (55 against 36) and places its hint label at y 17, 17 high,
// which pushes its edit down from 18 to 35.
TEST(VarFrame, NeverLoadedFrameShowsItsDesignValue) {
    TVarFrame2 f2(QStringLiteral("VarDEB"));
    TVarFrame3 f3(QStringLiteral("VarDNB"));
    // The casts give the initializer list a single element type, so that both frames can be walked
    // through TVarFrameBase.
    for (TVarFrameBase* f : {static_cast<TVarFrameBase*>(&f2), static_cast<TVarFrameBase*>(&f3)}) {
        SCOPED_TRACE(f->objectName().toStdString());
        EXPECT_EQ(f->Edit->text(), QStringLiteral("123"));
        EXPECT_EQ(f->Value(), 123);
        EXPECT_EQ(f->Prompt(), QStringLiteral("Chosen:"));
        EXPECT_EQ(f->Edit->objectName(), QStringLiteral("Edit"));
        EXPECT_EQ(f->Edit->geometry().width(), 61);
        EXPECT_EQ(f->Edit->geometry().left(), 62);
        EXPECT_TRUE(f->font().bold());
    }
    EXPECT_EQ(f2.size(), QSize(180, 36));
    EXPECT_EQ(f3.size(), QSize(180, 55));
    EXPECT_EQ(f2.Edit->geometry().top(), 18);
    EXPECT_EQ(f3.Edit->geometry().top(), 35);
    EXPECT_EQ(f3.FHinweis->geometry(), QRect(0, 17, 180, 17));
}

// Each text reads back with one line break per line. "<br>" does not count as a line break, so the
// second case is still one line, while "first\nsecond" reads back as "first\nsecond\n" with two
// lines. The empty text reads back empty with no lines.
TEST(VarFrame, HtmlTextsReadBackWithLineBreaks) {
    struct Case {
        const char* written;
        const char* read;
        int lines;
    } const cases[] = {
        {"Sluge volume index SVI", "Sluge volume index SVI\n", 1},
        {"Width of tank at the<br>inlet side W<sub>ST</sub>",
         "Width of tank at the<br>inlet side W<sub>ST</sub>\n", 1},
        {"first\nsecond", "first\nsecond\n", 2},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        // A fresh frame for each case, so that no label keeps text from an earlier case.
        TVarFrame3 f(QStringLiteral("VarISV"));
        const QString text = QString::fromUtf8(c.written);
        f.SetBezeichnung(text);
        f.SetHinweis(text);
        f.SetEinheit(text);
        EXPECT_EQ(f.Bezeichnung(), QString::fromUtf8(c.read));
        EXPECT_EQ(f.Hinweis(), QString::fromUtf8(c.read));
        EXPECT_EQ(f.Einheit(), QString::fromUtf8(c.read));
        EXPECT_EQ(f.FBezeichnung->Lines().size(), c.lines);
    }
}

// SetValue writes the text and recolours it by the limits, yet it must never fire OnValidate. By
// the limits set here, 2.5 keeps the window colour, 3.5 turns yellow, and 10 turns red.
TEST(VarFrame, WritingTheValueShowsItAndRecoloursWithoutValidating) {
    for (char separator : {'.', ','}) {
        SCOPED_TRACE(separator);
        // The scope sets the decimal separator for this pass only. The edit text follows it ("2.5"
        // or "2,5"), while Value reads 2.5 either way.
        FormatSettingsScope scope(separator);
        TVarFrame2 f(QStringLiteral("VarAR"));
        int validations = 0;
        // Counts the validation signals, which must still be 0 after all three writes.
        QObject::connect(f.Edit, &TEditFloat::OnValidate, [&] { ++validations; });
        f.Edit->SetLimits(1, 1, 2, 3, 4);
        f.SetValue(2.5);
        EXPECT_EQ(f.Edit->text(), separator == '.' ? QStringLiteral("2.5") : QStringLiteral("2,5"));
        EXPECT_EQ(f.Value(), 2.5);
        EXPECT_EQ(f.Edit->Color(), clWindow);
        f.SetValue(3.5);
        EXPECT_EQ(f.Edit->Color(), clYellow);
        f.SetValue(10);
        EXPECT_EQ(f.Edit->Color(), clRed);
        EXPECT_EQ(validations, 0);
    }
}

// A null hint empties the hint line: Hinweis reads back as a null text, not as "\n".
TEST(VarFrame, SetLimitsWithAnEmptyHintClearsTheHintLine) {
    TVarFrame3 f(QStringLiteral("VarTE"));
    f.SetLimits(QStringLiteral("Rule value:1,5...2,5 h"), 1, 1.04, 1.45, 2.55, 4.06);
    EXPECT_EQ(f.Hinweis(), QStringLiteral("Rule value:1,5...2,5 h\n"));
    f.SetLimits(QString(), 0, 0.4, 2.5, 3.5, 10.6);
    EXPECT_EQ(f.Hinweis(), QString());
    // In the second call the limits read back as whole numbers: 0.4 as 0, 2.5 as 2, 3.5 as 4 and
    // 10.6 as 11.
    EXPECT_EQ(f.Edit->ValueMin(), 0);
    EXPECT_EQ(f.Edit->ValueLo(), 2);
    EXPECT_EQ(f.Edit->ValueHi(), 4);
    EXPECT_EQ(f.Edit->ValueMax(), 11);
}

TEST(VarFrame, PromptAndUnit) {
    TVarFrame2 f(QStringLiteral("VarTHS"));
    f.SetPrompt(QStringLiteral("Chosen:"));
    EXPECT_EQ(f.Prompt(), QStringLiteral("Chosen:"));
    EXPECT_EQ(f.FPrompt->palette().color(QPalette::WindowText), ToQColor(clMaroon));
    f.SetEinheit(QStringLiteral("m<font face=\"small fonts\" size=\"6\"><sup>3</sup></font>/h"));
    // The unit label sits at x 126 and is 19 high. Its width is only checked to be above 0.
    EXPECT_EQ(f.FEinheit->geometry().left(), 126);
    EXPECT_EQ(f.FEinheit->height(), 19);
    EXPECT_GT(f.FEinheit->width(), 0);
}

// TLabel keeps the ampersands in Caption but shows the text without mnemonic marks: "&BOD" shows
// as "BOD" and "&&" shows as "&".
TEST(Labels, ChoiceAndPageTitle) {
    TLabelChoice choice(QStringLiteral("lbChoice1"));
    EXPECT_EQ(choice.Caption(), QStringLiteral("Chosen:"));
    EXPECT_TRUE(choice.font().bold());
    EXPECT_EQ(choice.palette().color(QPalette::WindowText), ToQColor(clMaroon));
    TPageTitle title(QStringLiteral("lbPTitle1"));
    title.SetCaption(QStringLiteral(" General"));
    EXPECT_EQ(title.text(), QStringLiteral(" General"));
    EXPECT_EQ(title.font().pointSize(), 14);
    EXPECT_EQ(title.palette().color(QPalette::WindowText), ToQColor(clWhite));
    TLabel label(QStringLiteral("lb"));
    label.SetCaption(QStringLiteral("Calculation based on &BOD && more"));
    EXPECT_EQ(label.Caption(), QStringLiteral("Calculation based on &BOD && more"));
    EXPECT_EQ(label.text(), QStringLiteral("Calculation based on BOD & more"));
}

// The base dialog's Execute returns true at once and never makes the dialog visible.
TEST(GParamDlg, BaseExecuteAcceptsAtOnceWithoutShowing) {
    TGParamDlg dlg(QStringLiteral("GParamDlg"));
    EXPECT_TRUE(dlg.Execute());
    EXPECT_FALSE(dlg.isVisible());
}

}  // namespace
}  // namespace sedrano::test
