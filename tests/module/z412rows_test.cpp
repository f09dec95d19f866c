// The rows of the wizard pages: building a page from its rows, loading the
// controls from the working copy and writing inputs back by offset and
// scope. The rows here are a fixture typed for the test, not the program's.
#include "module/z412rows.h"

#include <QApplication>
#include <QGroupBox>
#include <QTest>

#include <gtest/gtest.h>

#include "module/editfloat.h"
#include "module/varframe.h"
#include "module/z412dlg.h"
#include "platform/qt/controls.h"
#include "platform/qt/dpi.h"
#include "platform/qt/help.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/modal.h"
#include "platform/qt/pagecontrol.h"
#include "resources/strid.h"
#include "tests/module/z412_support.h"

namespace sedrano::test {
namespace {

using z412::Field;
using z412::Kind;
using z412::Row;
using z412::Scope;
using z412::Then;

// Limits of the ISV frame: the hint string and the suffix form its hint text, and lo and hi become
// the edit's ValueLo and ValueHi, as the load test checks.
const z412::Limits kIsvLimits{
    .hint = str::RuleValue, .suffix = " 100..150 l/kg", .decimals = 0, .lo = 100, .hi = 150};

// Shared by every test in the file, so each test that reads it resets it first.
int handlerCalls = 0;
// Replaces the generic write for tstSpecial; it only counts, so the plant field at 0x218 stays
// untouched.
void CountingHandler(TZ412Dlg&, QObject*) {
    ++handlerCalls;
}

// Rows of a test page: one of each kind, with the offsets of the record table.
const Row kRows[] = {
    {.name = "tstGroup",
     .kind = Kind::Group,
     .caption = str::SludgeThickening,
     .prefix = " ",
     .x = 8,
     .y = 8,
     .w = 300,
     .h = 200},
    {.name = "tstISV",
     .kind = Kind::Frame3,
     .parent = "tstGroup",
     .caption = str::SludgeVolumeIndex,
     .unitText = "l/kg",
     .help = 1811,
     .x = 8,
     .y = 20,
     .scope = Scope::Plant,
     .offset = 0x17F8,
     .limits = &kIsvLimits},
    {.name = "tstQZN",
     .kind = Kind::Frame3,
     .caption = str::ProportionalFlowRate,
     .unit = str::Hour,
     .x = 320,
     .y = 8,
     .scope = Scope::None},
    {.name = "tstVDV1",
     .kind = Kind::Frame3,
     .x = 320,
     .y = 80,
     .scope = Scope::CurCase,
     .offset = 0x448,
     .factor = 100},
    {.name = "tstNitri",
     .kind = Kind::Check,
     .caption = str::Nitrification,
     .x = 8,
     .y = 220,
     .scope = Scope::Plant,
     .offset = 0x212,
     .field = Field::Byte,
     .mask = 0x02,
     .then = Then::Pages},
    {.name = "tstKonz",
     .kind = Kind::Radio,
     .caption = str::Concentrations,
     .x = 8,
     .y = 240,
     .scope = Scope::AllCases,
     .offset = 0x200,
     .field = Field::Word,
     .mask = 0x80,
     .bitValue = false,
     .then = Then::Nothing,
     .group = "mode"},
    {.name = "tstFracht",
     .kind = Kind::Radio,
     .caption = str::Loads,
     .x = 120,
     .y = 240,
     .scope = Scope::AllCases,
     .offset = 0x200,
     .field = Field::Word,
     .mask = 0x80,
     .bitValue = true,
     .then = Then::Nothing,
     .group = "mode"},
    {.name = "tstProcess",
     .kind = Kind::Combo,
     .x = 8,
     .y = 260,
     .scope = Scope::AllCases,
     .offset = 0x478,
     .field = Field::Byte,
     .mask = 0x0F},
    {.name = "tstBez",
     .kind = Kind::Edit,
     .x = 8,
     .y = 290,
     .w = 200,
     .h = 21,
     .scope = Scope::Plant,
     .offset = 0x008,
     .field = Field::Text,
     .maxLength = 99},
    {.name = "tstDatum",
     .kind = Kind::Date,
     .x = 220,
     .y = 290,
     .scope = Scope::Plant,
     .offset = 0x208,
     .field = Field::Date},
    {.name = "tstKask",
     .kind = Kind::Spin,
     .x = 400,
     .y = 290,
     .scope = Scope::Plant,
     .offset = 0x288,
     .min = 2,
     .max = 4},
    {.name = "tstQD",
     .kind = Kind::Float,
     .x = 480,
     .y = 290,
     .scope = Scope::CurCase,
     .offset = 0x208,
     .then = Then::ClearFlows},
    {.name = "tstCase3",
     .kind = Kind::Float,
     .x = 480,
     .y = 320,
     .scope = Scope::Case,
     .offset = 0x210,
     .loadCase = 3},
    {.name = "tstSpecial",
     .kind = Kind::Float,
     .x = 400,
     .y = 320,
     .scope = Scope::Plant,
     .offset = 0x218,
     .handler = CountingHandler},
    {.name = "tstLabel",
     .kind = Kind::Label,
     .caption = str::General,
     .prefix = " ",
     .x = 8,
     .y = 330},
    {.name = "MsgBoxL0", .kind = Kind::Existing, .parent = "tstGroup", .x = 4, .y = 100},
};

// Each test builds kRows into the panel pnlPage5 of the dialog's page sheet 4 before running.
class Z412Rows : public ::testing::Test {
  protected:
    void SetUp() override {
        // The rows go into the dialog's own page body rather than a new widget, which is why the
        // controls later report page index 4.
        body = dlg.PageSheet(4)->findChild<QWidget*>(QStringLiteral("pnlPage5"));
        ASSERT_NE(body, nullptr);
        z412::BuildRows(dlg, body, kRows);
    }
    // Confirms a number typed into an edit (Enter).
    static void Type(TEditFloat* edit, const char* text) {
        // Clearing and resetting the modified flag make the typed text replace any loaded value;
        // Return then confirms it, and that confirmation triggers the write.
        edit->clear();
        edit->setModified(false);
        QTest::keyClicks(edit, QString::fromLatin1(text));
        QTest::keyClick(edit, Qt::Key_Return);
    }

    TZ412Dlg dlg;
    QWidget* body = nullptr;
};

TEST_F(Z412Rows, BuildCreatesNamedControlsWithCaptionsFromTheStringTable) {
    auto* group = dlg.Ctl<QGroupBox>("tstGroup");
    ASSERT_NE(group, nullptr);
    // The row's prefix, a space, comes before the caption from the string table.
    EXPECT_EQ(group->title(), QStringLiteral(" Sludge thickening"));
    auto* isv = dlg.Ctl<TVarFrame3>("tstISV");
    ASSERT_NE(isv, nullptr);
    EXPECT_EQ(isv->parentWidget(), group);
    EXPECT_EQ(isv->Bezeichnung(), QStringLiteral("Sluge volume index SVI\n"));
    EXPECT_EQ(isv->Einheit(), QStringLiteral("l/kg\n"));
    EXPECT_EQ(isv->Prompt(), QStringLiteral("Chosen:"));
    EXPECT_EQ(HelpContext(isv), 1811);
    // The row gives no width or height, so the frame gets 180 by 55 at its given position, all
    // scaled to the screen.
    EXPECT_EQ(isv->geometry(),
              QRect(ScaleToScreen(8), ScaleToScreen(20), ScaleToScreen(180), ScaleToScreen(55)));
    EXPECT_EQ(dlg.Ctl<TVarFrame3>("tstQZN")->Einheit(), QStringLiteral("h\n"));
    // The check box caption gets an accelerator ampersand; the radio caption does not.
    EXPECT_EQ(dlg.Ctl<TCheckBox>("tstNitri")->text(), QStringLiteral("&Nitrification"));
    EXPECT_EQ(dlg.Ctl<TRadioButton>("tstFracht")->text(), QStringLiteral("Loads"));
    EXPECT_EQ(dlg.Ctl<TLabel>("tstLabel")->Caption(), QStringLiteral(" General"));
    EXPECT_EQ(dlg.Ctl<TEdit>("tstBez")->MaxLength(), 99);
    EXPECT_EQ(dlg.Ctl<TSpinEdit>("tstKask")->minimum(), 2);
    EXPECT_EQ(dlg.Ctl<TSpinEdit>("tstKask")->maximum(), 4);
    // An existing control is moved into its row's place.
    EXPECT_EQ(dlg.Ctl("MsgBoxL0")->parentWidget(), group);
    // Every control lies on its page.
    for (const char* name : {"tstISV", "tstNitri", "tstQD", "MsgBoxL0"}) {
        // PageIndexOf finds the page a control lies on, including controls placed inside the
        // group.
        EXPECT_EQ(dlg.PageIndexOf(body->findChild<QWidget*>(QString::fromLatin1(name))), 4) << name;
    }
}

TEST_F(Z412Rows, LoadReadsTheWorkingCopyAtTheOffsetOfTheScopesCase) {
    // Values are placed at each row's offset, some in cases other than the current one, to show
    // which case each scope reads.
    SetDoubleAt(dlg.WorkRec, rp::ISV, 135.5);
    SetDoubleAt(dlg.WorkRec, CaseOffset(2, lc::VdV), 0.25);
    SetDoubleAt(dlg.WorkRec, CaseOffset(0, lc::VdV), 0.75);
    // 0x03 has the check box's mask 0x02 set.
    SetByteAt(dlg.WorkRec, rp::RZ, 0x03);
    // Only case 0's flags carry bit 0x80; the radio pair has scope AllCases and reads case 0,
    // although CurCase is 2.
    SetWordAt(dlg.WorkRec, CaseOffset(0, lc::Flags), 0x0081);
    SetByteAt(dlg.WorkRec, CaseOffset(0, lc::DV), 0x83);  // process 3 and external carbon
    SetDoubleAt(dlg.WorkRec, rp::nKask, 3);
    SetDoubleAt(dlg.WorkRec, CaseOffset(2, lc::QD), 4321);
    SetDoubleAt(dlg.WorkRec, CaseOffset(3, lc::QT), 77);
    SetDoubleAt(dlg.WorkRec, rp::Datum, 45000);  // 2023-03-15
    dlg.WorkRec.Projekt.Set("Kläranlage Nord");
    dlg.CurCase = 2;
    z412::LoadRows(dlg, kRows);

    EXPECT_DOUBLE_EQ(dlg.Ctl<TVarFrame3>("tstISV")->Value(), 135.5);
    // The hint joins the rule-value string with the limits' suffix.
    EXPECT_EQ(dlg.Ctl<TVarFrame3>("tstISV")->Hinweis(),
              QStringLiteral("Rule value: 100..150 l/kg\n"));
    EXPECT_EQ(dlg.Ctl<TVarFrame3>("tstISV")->Edit->ValueLo(), 100);
    EXPECT_EQ(dlg.Ctl<TVarFrame3>("tstISV")->Edit->ValueHi(), 150);
    EXPECT_DOUBLE_EQ(dlg.Ctl<TVarFrame3>("tstVDV1")->Value(), 25);  // case 2, times 100
    EXPECT_TRUE(dlg.Ctl<TCheckBox>("tstNitri")->isChecked());
    EXPECT_TRUE(dlg.Ctl<TRadioButton>("tstFracht")->isChecked());
    EXPECT_FALSE(dlg.Ctl<TRadioButton>("tstKonz")->isChecked());
    EXPECT_EQ(dlg.Ctl<TComboBox>("tstProcess")->ItemIndex(), -1);  // no items yet
    EXPECT_EQ(dlg.Ctl<TSpinEdit>("tstKask")->Value(), 3);
    EXPECT_DOUBLE_EQ(dlg.Ctl<TEditFloat>("tstQD")->Value(), 4321);
    // tstCase3 reads its fixed case 3, not the current case 2.
    EXPECT_DOUBLE_EQ(dlg.Ctl<TEditFloat>("tstCase3")->Value(), 77);
    EXPECT_EQ(dlg.Ctl<TDateEdit>("tstDatum")->Date(), QDate(2023, 3, 15));
    EXPECT_EQ(dlg.Ctl<TEdit>("tstBez")->Text(), QStringLiteral("Kläranlage Nord"));
}

TEST_F(Z412Rows, LoadingWritesBackWhatItLoadsThroughTheFiringControls) {
    // A check box set from code fires its handler, which writes the loaded
    // state back; the bytes stay the same.
    SetByteAt(dlg.WorkRec, rp::RZ, 0x13);
    // 0x13 has bit 0x02 set, so the box loads checked and writes the same byte back.
    const TPlantData before = dlg.WorkRec;
    z412::LoadRows(dlg, kRows);
    EXPECT_EQ(ByteAt(dlg.WorkRec, rp::RZ), 0x13);
    // The radio pair wrote bit 7 of all four cases from case 0 (clear).
    for (int k = 0; k < 4; ++k) EXPECT_EQ(WordAt(dlg.WorkRec, CaseOffset(k, lc::Flags)) & 0x80, 0);
    // The page-enabling step of the check box marked the cases 0 and 2 active.
    EXPECT_EQ(WordAt(dlg.WorkRec, CaseOffset(0, lc::Flags)) & 1, 1);
    // Loading leaves the ISV value in the record as it was.
    EXPECT_EQ(DoubleAt(dlg.WorkRec, rp::ISV), DoubleAt(before, rp::ISV));
}

TEST_F(Z412Rows, InputsWriteByOffsetIntoTheCasesOfTheirScope) {
    // The dialog is shown so that typed keys and Enter reach the edits.
    dlg.show();
    dlg.CurCase = 2;
    const TPlantData before = dlg.WorkRec;

    Type(dlg.Ctl<TVarFrame3>("tstVDV1")->Edit, "35");
    EXPECT_DOUBLE_EQ(DoubleAt(dlg.WorkRec, CaseOffset(2, lc::VdV)), 0.35);  // divided by the factor
    // The other cases stay 0, because CurCase scope writes only the current case.
    for (int k : {0, 1, 3}) EXPECT_EQ(DoubleAt(dlg.WorkRec, CaseOffset(k, lc::VdV)), 0.0) << k;

    Type(dlg.Ctl<TVarFrame3>("tstISV")->Edit, "140");
    EXPECT_DOUBLE_EQ(DoubleAt(dlg.WorkRec, rp::ISV), 140);

    // Case scope writes into the row's fixed case 3 whatever the current case is, and the comma is
    // read as the decimal separator.
    Type(dlg.Ctl<TEditFloat>("tstCase3"), "12,5");
    EXPECT_DOUBLE_EQ(DoubleAt(dlg.WorkRec, CaseOffset(3, lc::QT)), 12.5);
    EXPECT_EQ(DoubleAt(dlg.WorkRec, CaseOffset(2, lc::QT)), 0.0);

    // Each radio writes its bitValue into bit 0x80 of all four cases.
    dlg.Ctl<TRadioButton>("tstFracht")->SetChecked(true);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(WordAt(dlg.WorkRec, CaseOffset(k, lc::Flags)) & 0x80, 0x80);
    dlg.Ctl<TRadioButton>("tstKonz")->SetChecked(true);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(WordAt(dlg.WorkRec, CaseOffset(k, lc::Flags)) & 0x80, 0);

    // The combo's code goes into the low four bits of every case; the high
    // bits stay.
    SetByteAt(dlg.WorkRec, CaseOffset(1, lc::DV), 0xC1);
    auto* combo = dlg.Ctl<TComboBox>("tstProcess");
    combo->addItems({"1", "2", "3", "4", "5"});
    combo->SetItemIndex(3);
    // Emitting OnChange runs the write: index 3 becomes code 4 in the low four bits, so 0xC1 turns
    // into 0xC4 and case 0's 0x00 into 0x04.
    emit combo->OnChange();
    EXPECT_EQ(ByteAt(dlg.WorkRec, CaseOffset(1, lc::DV)), 0xC4);
    EXPECT_EQ(ByteAt(dlg.WorkRec, CaseOffset(0, lc::DV)), 0x04);

    // Text, cut to 255 characters; the date as a day number; the spin value.
    dlg.Ctl<TEdit>("tstBez")->SetText(QString(300, QLatin1Char('x')));
    // The write keeps 255 of the 300 characters; the edit's MaxLength of 99 does not cut text set
    // from code.
    EXPECT_EQ(TextAt(dlg.WorkRec, rp::Projekt), QByteArray(255, 'x'));
    dlg.Ctl<TDateEdit>("tstDatum")->SetDate(QDate(2024, 2, 29));
    // 45351 is 351 days after 2023-03-15, which is day 45000 in the load test.
    EXPECT_EQ(DoubleAt(dlg.WorkRec, rp::Datum), 45351.0);
    dlg.Ctl<TSpinEdit>("tstKask")->SetValue(4);
    EXPECT_EQ(DoubleAt(dlg.WorkRec, rp::nKask), 4.0);

    // The check box sets and clears its bit only.
    SetByteAt(dlg.WorkRec, rp::RZ, 0x51);
    dlg.Ctl<TCheckBox>("tstNitri")->SetChecked(true);
    // 0x51 with the mask 0x02 set gives 0x53, and clearing the box restores 0x51.
    EXPECT_EQ(ByteAt(dlg.WorkRec, rp::RZ), 0x53);
    dlg.Ctl<TCheckBox>("tstNitri")->SetChecked(false);
    EXPECT_EQ(ByteAt(dlg.WorkRec, rp::RZ), 0x51);
    // The rest of the record is untouched.
    EXPECT_EQ(DoubleAt(dlg.WorkRec, rp::BDBSB), DoubleAt(before, rp::BDBSB));
}

TEST_F(Z412Rows, ThenStepsAfterTheWrite) {
    dlg.show();
    dlg.CurCase = 1;
    // Case 1 gets flags 0x0018; after its write, tstQD's ClearFlows step clears bit 0x08, leaving
    // 0x0010.
    SetWordAt(dlg.WorkRec, CaseOffset(1, lc::Flags), 0x0018);
    Type(dlg.Ctl<TEditFloat>("tstQD"), "1000");
    EXPECT_DOUBLE_EQ(DoubleAt(dlg.WorkRec, CaseOffset(1, lc::QD)), 1000);
    EXPECT_EQ(WordAt(dlg.WorkRec, CaseOffset(1, lc::Flags)), 0x0010);  // copying the flows ends

    // The nitrification box enables the pages: the lowest-temperature page
    // follows the objectives.
    SetByteAt(dlg.WorkRec, rp::RZ, 0x01);
    // Checking nitrification enables page 5 and sets bit 0 in case 1's flags; unchecking it
    // disables the page again.
    dlg.Ctl<TCheckBox>("tstNitri")->SetChecked(true);
    EXPECT_TRUE(dlg.PageSheet(5)->Enabled());
    EXPECT_EQ(WordAt(dlg.WorkRec, CaseOffset(1, lc::Flags)) & 1, 1);
    dlg.Ctl<TCheckBox>("tstNitri")->SetChecked(false);
    EXPECT_FALSE(dlg.PageSheet(5)->Enabled());
}

TEST_F(Z412Rows, ASpecialHandlerReplacesTheGenericWrite) {
    dlg.show();
    handlerCalls = 0;
    // The handler runs once on Enter instead of the field being written.
    Type(dlg.Ctl<TEditFloat>("tstSpecial"), "9");
    EXPECT_EQ(handlerCalls, 1);
    EXPECT_EQ(DoubleAt(dlg.WorkRec, 0x218), 0.0);  // the plant field was not written
}

TEST(Z412RowsLifetime, HidingOrDestroyingTheFormWritesNothing) {
    handlerCalls = 0;
    // Heap-allocated so it can be deleted while an edit still holds unconfirmed text.
    auto* dlg = new TZ412Dlg;
    QWidget* body = dlg->PageSheet(4)->findChild<QWidget*>(QStringLiteral("pnlPage5"));
    z412::BuildRows(*dlg, body, kRows);
    // The page holding the rows is made active so its edits can take focus.
    dlg->PageControl1->SetActivePageIndex(4);
    dlg->show();
    QApplication::setActiveWindow(dlg);
    auto* isv = dlg->Ctl<TVarFrame3>("tstISV")->Edit;
    isv->setFocus();
    QTest::keyClicks(isv, QStringLiteral("99"));
    dlg->hide();  // focus lost because the window goes: nothing is validated
    // ISV stays 0, because the typed 99 was never confirmed.
    EXPECT_EQ(DoubleAt(dlg->WorkRec, rp::ISV), 0.0);

    dlg->show();
    QApplication::setActiveWindow(dlg);
    auto* special = dlg->Ctl<TEditFloat>("tstSpecial");
    special->setFocus();
    QTest::keyClicks(special, QStringLiteral("5"));
    delete dlg;  // the handler must not run while the form goes
    // The unconfirmed 5 in tstSpecial reached no handler while the form was deleted.
    EXPECT_EQ(handlerCalls, 0);
}

}  // namespace
}  // namespace sedrano::test
