// Links in the advice of the wizard pages 8 to 18: a click on a link key
// goes to the page of the input it names (the balance notebook's page
// included), focuses the input and selects its text; a key in another letter
// case does nothing. And "CHECKTOPICS" checks the load case of the page the
// wizard showed last.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/module/z412late_support.h"
#include "tests/support/advicelines.h"

namespace sedrano::test {
namespace {

// A plant whose sludge age is short in every case: the advice of the pages
// 13 to 16 carries the links to the volume, the solids and the share.
TPlantData ShortSludgeAge() {
    TPlantData p = SetupPlant(PlantSetup::Full);
    p.VBB = 2500;
    for (TLoadCaseData& lc : p.LC) lc.VdV = 0.3;
    p.LC[2].TSAB = p.LC[0].TSAB - 1;
    p.LC[3].TSAB = p.LC[0].TSAB - 1;
    CalcAll(p);
    return p;
}

// Clicks a link of the page's message label.
void Click(WizardRig& rig, const char* key) {
    THTMLabel* label = rig.dlg->MsgLabel;
    ASSERT_NE(label, nullptr);
    emit label->linkActivated(QString::fromLatin1(key));
}

// The input focused with its whole text selected.
void ExpectFocused(WizardRig& rig, const char* frame) {
    TEditFloat* edit = rig.Edit(frame);
    ASSERT_NE(edit, nullptr) << frame;
    EXPECT_TRUE(edit->isVisible()) << frame;
    EXPECT_EQ(QApplication::focusWidget(), edit) << frame;
    EXPECT_FALSE(edit->text().isEmpty());
    EXPECT_EQ(edit->selectedText(), edit->text()) << frame;
}

TEST(Links, SolidsOnPageFifteenFocusTheInputOnThatPage) {
    WizardRig rig;
    rig.Open(ShortSludgeAge(), 15);
    ASSERT_TRUE(rig.dlg->MsgLabel->HTMLText().contains(QStringLiteral("HREF=\"TSZN\"")))
        << rig.dlg->MsgLabel->HTMLText().toStdString();
    Click(rig, "TSZN");
    EXPECT_EQ(rig.Page(), 15);
    ExpectFocused(rig, "VarTSBB2");
    // Typing replaces the value.
    QTest::keyClicks(rig.Edit("VarTSBB2"), QStringLiteral("2.75"));
    QTest::keyClick(rig.Edit("VarTSBB2"), Qt::Key_Return);
    EXPECT_EQ(rig.At(CaseOffset(2, 0x3A0)), 2.75);
}

TEST(Links, ShareOnPageThirteenOpensTheBalanceOnItsThirdPage) {
    WizardRig rig;
    TPlantData p = ShortSludgeAge();
    rig.Open(p, 13);
    ASSERT_TRUE(rig.dlg->MsgLabel->HTMLText().contains(QStringLiteral("HREF=\"VDV\"")));
    Click(rig, "VDV");
    EXPECT_EQ(rig.Page(), 11);
    EXPECT_EQ(rig.Sheet("nbNBilanz"), 2);
    ExpectFocused(rig, "VarVDV");
    EXPECT_EQ(rig.dlg->windowTitle(), QStringLiteral("Calculation acc. to Z412 - Page 12"));
}

TEST(Links, WhereEachKeyLeads) {
    struct Case {
        int page;
        const char* key;
        int target;           // -1: nothing happens
        const char* focused;  // the input focused
        PlantSetup setup;
    } const cases[] = {
        {13, "TSZN", 8, "VarTSZN", PlantSetup::Full},
        {9, "TSZN", 8, "VarTSZN", PlantSetup::Circular},
        {9, "QZN", 8, "VarQZN", PlantSetup::Rectangular},
        {9, "QZN", 8, "VarQZN", PlantSetup::Circular},
        {15, "QZN", 8, "VarQZN", PlantSetup::Full},
        {15, "VBB", 13, "VarVBB", PlantSetup::Full},
        {8, "VBB", 13, "VarVBB", PlantSetup::Full},
        {14, "TSZN", 14, "VarTSBB1", PlantSetup::Full},
        {16, "TSZN", 16, "VarTSBB3", PlantSetup::Full},
        {14, "VDV", 14, "VarVDV1", PlantSetup::Full},
        {15, "VDV", 15, "VarVDV2", PlantSetup::Full},
        {16, "VDV", 16, "VarVDV3", PlantSetup::Full},
        // Keys without a rule on the page, and keys in another letter case.
        {12, "VDV", -1, nullptr, PlantSetup::Full},
        {11, "TSZN", -1, nullptr, PlantSetup::Full},
        {17, "TSZN", -1, nullptr, PlantSetup::Full},
        {13, "tszn", -1, nullptr, PlantSetup::Full},
        {13, "Vdv", -1, nullptr, PlantSetup::Full},
        {15, "vbb", -1, nullptr, PlantSetup::Full},
        {9, "qzn", -1, nullptr, PlantSetup::Circular},
        {13, "XYZ", -1, nullptr, PlantSetup::Full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " on page " << c.page);
        TPlantData p = SetupPlant(c.setup);
        p.LC[3].Flags |= FlagsBit::Active;
        CalcAll(p);
        WizardRig rig;
        rig.Open(p, c.page);
        ASSERT_EQ(rig.Page(), c.page);
        QWidget* before = QApplication::focusWidget();
        const TPlantData work = rig.Work();
        Click(rig, c.key);
        if (c.target < 0) {
            EXPECT_EQ(rig.Page(), c.page);
            EXPECT_EQ(QApplication::focusWidget(), before);
            EXPECT_TRUE(SameBytes(work, rig.Work()));
        } else {
            EXPECT_EQ(rig.Page(), c.target);
            ExpectFocused(rig, c.focused);
        }
    }
}

// "CHECKTOPICS" evaluates the stored record for the load case of the page the
// wizard loaded last.
TEST(Links, CheckTopicsChecksTheCaseOfThePageShownLast) {
    TPlantData p = SetupPlant(PlantSetup::Full);
    // Each case's influent has a fault of its own, so their advice differs.
    p.LC[1].CBSBzb = 700;     // BOD above COD
    p.LC[2].SNH4zb = 100;     // ammonium above TKN
    p.LC[3].BDSCSBzb = 9000;  // dissolved above total COD (given as loads)
    CalcAll(p);
    auto expected = [&p](int k) { return AdviceLines(p, k, {"ZB", "T1", "T2"}); };
    for (std::uint8_t a = 0; a < 4; ++a) {
        for (std::uint8_t b = a + 1; b < 4; ++b) {
            ASSERT_NE(expected(a), expected(b)) << "a plant whose cases differ";
        }
    }

    struct Step {
        int page;
        std::uint8_t checked;
    } const steps[] = {{15, 2}, {17, 0}, {14, 1}, {8, 0}, {16, 3}, {4, 0}};
    WizardRig rig;
    rig.dlg->DataModul->Rec = p;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.page);
        rig.dlg->EditBegin(QString(), s.page + 1, 1);
        ASSERT_EQ(rig.Page(), s.page);
        rig.dlg->EditFinish(TMainDlg::mrCancel);
        rig.dlg->DataModul->Rec = p;
        QStringList list{QStringLiteral("ZB;T1;T2")};
        const bool any = rig.dlg->Exec(QStringLiteral("CheckTopics"), TExecArg(&list), 0, 0);
        const QStringList want = expected(s.checked);
        EXPECT_EQ(list, want);
        EXPECT_EQ(any, !list.isEmpty());
    }
}

}  // namespace
}  // namespace sedrano::test
