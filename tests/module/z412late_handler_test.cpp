// Every input of the wizard pages 8 to 18 writes exactly its field: the value
// typed (a percentage as a fraction) at the field's offset, in exactly the
// load cases named, and nothing else but what the page's own recalculation
// rewrites.
#include <QTest>

#include <gtest/gtest.h>

#include "plant/calc.h"
#include "platform/qt/controls.h"
#include "tests/module/z412late_support.h"

namespace sedrano::test {
namespace {

// The recalculation a page runs after an input.
void PageCalculation(TPlantData& p, int page) {
    // Pages 8 to 10 recalculate the clarifier and pages 11 to 13 case 0. Pages 14 to 16
    // recalculate case page-13 (14 gives case 1, 16 gives case 3), and page 17 onward recalculates
    // all four cases.
    if (page >= 8 && page <= 10) {
        CalcClarifier(p, 0);
    } else if (page >= 11 && page <= 13) {
        CalcLoadCase(p, 0);
    } else if (page >= 14 && page <= 16) {
        CalcLoadCase(p, static_cast<std::uint8_t>(page - 13));
    } else {
        for (int k = 0; k < 4; ++k) CalcLoadCase(p, static_cast<std::uint8_t>(k));
    }
}

// The parameter is the decimal separator under which the inputs are typed.
class HandlerTable : public testing::TestWithParam<char> {};

TEST_P(HandlerTable, EveryNumericInputWritesItsFieldInItsCases) {
    for (const HandlerCase& c : kHandlerCases) {
        SCOPED_TRACE(testing::Message() << c.control << " on page " << c.page << " typed "
                                        << c.typed << " separator " << GetParam());
        WizardRig rig(GetParam());
        rig.Open(SetupPlant(c.setup), c.page);
        ASSERT_EQ(rig.Page(), c.page);
        // The record before typing, from which the expected record is built.
        const TPlantData before = rig.Work();

        rig.Type(c.control, c.typed);

        // The value at the offset, in exactly the cases named.
        TPlantData expected = before;
        // CaseOffset(k, offset) gives the field's copy in case k. Bit k of c.cases names the cases
        // written: 0b0101 expects c.stored in cases 0 and 2, while cases 1 and 3 keep their old
        // values.
        if (c.loadCase) {
            for (int k = 0; k < 4; ++k) {
                const std::size_t off = CaseOffset(k, c.offset);
                if (c.cases & (1u << k)) {
                    // Compares the double exactly. c.stored is the value after conversion, for
                    // example a percentage as a fraction.
                    EXPECT_EQ(rig.At(off), c.stored) << "load case " << k;
                    SetDoubleAt(expected, off, c.stored);
                } else {
                    EXPECT_EQ(rig.At(off), DoubleAt(before, off))
                        << "load case " << k << " changed";
                }
            }
        } else {
            EXPECT_EQ(rig.At(c.offset), c.stored);
            SetDoubleAt(expected, c.offset, c.stored);
        }
        // Every other byte: as the page's recalculation leaves it.
        PageCalculation(expected, c.page);
        EXPECT_TRUE(SameBytes(expected, rig.Work()))
            << "differs at" << Differences(expected, rig.Work());
    }
}

// The instances are named Point and Comma after their separator.
INSTANTIATE_TEST_SUITE_P(Separators, HandlerTable, testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

TEST(HandlerSpin, TheNumberOfTanksIsStoredAsAWholeNumberOnEverySheet) {
    for (const SpinCase& c : kSpinCases) {
        SCOPED_TRACE(c.control);
        WizardRig rig;
        rig.Open(SetupPlant(c.setup), 9);
        auto* spin = rig.dlg->Ctl<TSpinEdit>(c.control);
        ASSERT_NE(spin, nullptr);
        ASSERT_TRUE(spin->isVisible());
        TPlantData expected = rig.Work();
        // Focus and select-all make the typed digits replace the spin box's text rather than
        // append to it.
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(c.typed));
        // The tank count arrives at kOffsetA as a double holding a whole number.
        EXPECT_EQ(rig.At(kOffsetA), static_cast<double>(c.typed));
        SetDoubleAt(expected, kOffsetA, c.typed);
        // Page 9 recalculates the clarifier, as PageCalculation does for pages 8 to 10.
        CalcClarifier(expected, 0);
        EXPECT_TRUE(SameBytes(expected, rig.Work()))
            << "differs at" << Differences(expected, rig.Work());
    }
}

TEST(HandlerClick, BoxesButtonsAndListsWriteTheirBitOrByte) {
    for (const ClickCase& c : kClickCases) {
        SCOPED_TRACE(c.control);
        WizardRig rig;
        rig.Open(SetupPlant(c.setup), c.page);
        ASSERT_EQ(rig.Page(), c.page);
        const TPlantData before = rig.Work();
        QWidget* w = rig.dlg->Ctl<QWidget>(c.control);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        switch (c.kind) {
            case ClickKind::Check:
            case ClickKind::Radio:
                // The click lands 6 pixels from the left edge at mid-height.
                QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
                break;
            case ClickKind::Combo: {
                auto* combo = static_cast<TComboBox*>(w);
                combo->setFocus();
                // From no selection the first Down chooses the first item.
                while (combo->ItemIndex() != c.comboIndex) {
                    const int was = combo->ItemIndex();
                    QTest::keyClick(combo, was < c.comboIndex ? Qt::Key_Down : Qt::Key_Up);
                    ASSERT_NE(combo->ItemIndex(), was);
                }
                break;
            }
        }
        const std::size_t off = c.loadCase ? CaseOffset(c.loadCaseIndex, c.offset) : c.offset;
        const auto* bytes = reinterpret_cast<const unsigned char*>(&rig.Work());
        const auto* old = reinterpret_cast<const unsigned char*>(&before);
        // A mask of 0xFF compares the whole byte. Otherwise only whether the masked bits are set
        // is checked, and the other bits of the byte must be unchanged.
        if (c.mask == 0xFF) {
            EXPECT_EQ(bytes[off], c.after);
        } else {
            EXPECT_EQ((bytes[off] & c.mask) != 0, c.after != 0);
            EXPECT_EQ(bytes[off] & ~c.mask, old[off] & ~c.mask) << "other bits changed";
        }
        // Only this byte of the load cases' copies: the other cases keep theirs.
        if (c.loadCase) {
            for (int k = 0; k < 4; ++k) {
                if (k == c.loadCaseIndex) continue;
                EXPECT_EQ(bytes[CaseOffset(k, c.offset)], old[CaseOffset(k, c.offset)])
                    << "load case " << k;
            }
        }
        TPlantData expected = before;
        // Only the written byte is copied into the expected record before recalculating, so any
        // other change shows up in SameBytes.
        reinterpret_cast<unsigned char*>(&expected)[off] = bytes[off];
        PageCalculation(expected, c.page);
        EXPECT_TRUE(SameBytes(expected, rig.Work()))
            << "differs at" << Differences(expected, rig.Work());
    }
}

TEST(HandlerClick, TheTwoRowsBoxesStoreTwoOrOneRow) {
    for (const RowsCase& c : kRowsCases) {
        SCOPED_TRACE(c.control);
        WizardRig rig;
        TPlantData p = SetupPlant(c.setup);
        // With nTr at 1 the box starts unchecked. Two clicks must then store 2.0 and 1.0 in turn.
        p.nTr = 1;
        rig.Open(p, 10);
        auto* box = rig.dlg->Ctl<TCheckBox>(c.control);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible());
        EXPECT_FALSE(box->Checked());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        EXPECT_EQ(rig.At(kOffsetNTr), 2.0);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        EXPECT_EQ(rig.At(kOffsetNTr), 1.0);
    }
}

TEST(HandlerClick, UnfavourableAndFavourableSwitchOnlyBitZero) {
    WizardRig rig;
    TPlantData p = SetupPlant(PlantSetup::Full);
    // Bit zero is clear, so rbGG starts checked. The clicks must flip only that bit and keep the
    // upper bits, giving 0xF1 and then 0xF0.
    p.GE = 0xF0;
    rig.Open(p, 8);
    EXPECT_TRUE(rig.dlg->Ctl<TRadioButton>("rbGG")->Checked());
    QTest::mouseClick(rig.dlg->Ctl<QWidget>("rbGU"), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(rig.Work().GE, 0xF1);
    QTest::mouseClick(rig.dlg->Ctl<QWidget>("rbGG"), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(rig.Work().GE, 0xF0);
}

// A return sludge ratio of -1 makes the settling tank's arithmetic fault;
// the wizard goes on and shows the page.
TEST(HandlerFault, AReturnSludgeRatioOfMinusOneLeavesTheWizardWorking) {
    WizardRig rig;
    rig.Open(SetupPlant(PlantSetup::Full), 8);
    rig.Type("VarRV", "-1");
    EXPECT_EQ(rig.At(0x1810), -1.0);
    EXPECT_EQ(rig.Page(), 8);
    // The other pages of the tank still load and recalculate.
    rig.dlg->DlgNextExecute();
    EXPECT_EQ(rig.Page(), 9);
    rig.dlg->DlgNextExecute();
    EXPECT_EQ(rig.Page(), 10);
    rig.dlg->DlgPreviousExecute();
    rig.dlg->DlgPreviousExecute();
    // After a valid ratio, the record must equal a fresh clarifier calculation of itself.
    rig.Type("VarRV", "0.75");
    EXPECT_EQ(rig.At(0x1810), 0.75);
    TPlantData expected = rig.Work();
    CalcClarifier(expected, 0);
    EXPECT_TRUE(SameBytes(expected, rig.Work()));
}

}  // namespace
}  // namespace sedrano::test
