// Wizard pages 0 to 3: loading from the working copy, the objectives cascade
// of page 1, the process and tank lists of page 2, the relevant loads of
// page 3, and the edge cases of page loading.
#include <cmath>
#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QSpinBox>

#include <gtest/gtest.h>

#include "module/editfloat.h"
#include "platform/numtext.h"
#include "platform/qt/controls.h"
#include "platform/qt/dpi.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/pagecontrol.h"
#include "tests/module/z412general_test_support.h"

namespace sedrano::test {
namespace {

// This is shorthand for the record offset of the objectives byte used with ByteAt and SetByteAt.
constexpr std::size_t kRZ = rp::RZ;

// --- Page 0 ------------------------------------------------------------------------

TEST(GeneralPage, LoadsTextsDateAndOptions) {
    TPlantData rec = MakePlant();
    // Bit 0x02 of BM selects COD, as the radio test below shows by setting and clearing it.
    SetByteAt(rec, rp::BM, 0x02);
    // With the loads flag in all four cases, the loads radio is checked and LoadsMode reads 1.
    for (int k = 0; k < 4; ++k) SetFlags(rec, k, FlagsOf(rec, k) | kLoadsMode);
    Wizard w(rec, 0);
    EXPECT_EQ(w.Ctl<TEdit>("edBez")->Text(), QString::fromUtf8("Kläranlage Nord"));
    EXPECT_EQ(w.Ctl<TEdit>("edBearb")->Text(), QStringLiteral("A. Engineer"));
    EXPECT_EQ(w.Ctl<TDateEdit>("edDatum")->Date(), QDate(2023, 3, 15));
    EXPECT_TRUE(w.Ctl<TRadioButton>("rbCSB")->Checked());
    EXPECT_FALSE(w.Ctl<TRadioButton>("rbBSB")->Checked());
    EXPECT_TRUE(w.Ctl<TRadioButton>("rbFracht")->Checked());
    EXPECT_FALSE(w.Ctl<TRadioButton>("rbKonz")->Checked());
    EXPECT_EQ(w.dlg.LoadsMode, 1);
    // Loading wrote back only what the record holds.
    EXPECT_EQ(FirstDifference(w.dlg.WorkRec, rec), -1);
}

TEST(GeneralPage, ModeRadioWritesAllFourCasesAndRecalculatesNothing) {
    TPlantData rec = MakePlant();
    Wizard w(rec, 0);
    // Taking a snapshot before the click lets the whole-record comparison show that only the four
    // flag words changed, so nothing was recalculated.
    const TPlantData before = w.dlg.WorkRec;
    w.Ctl<TRadioButton>("rbFracht")->click();
    TPlantData expected = before;
    for (int k = 0; k < 4; ++k) SetFlags(expected, k, FlagsOf(expected, k) | kLoadsMode);
    EXPECT_EQ(FirstDifference(expected, w.dlg.WorkRec), -1);
    w.Ctl<TRadioButton>("rbCSB")->click();
    // The COD radio sets bit 0x02 of BM, and the BOD radio clears it again.
    EXPECT_EQ(ByteAt(w.dlg.WorkRec, rp::BM) & 0x02, 0x02);
    w.Ctl<TRadioButton>("rbBSB")->click();
    EXPECT_EQ(ByteAt(w.dlg.WorkRec, rp::BM) & 0x02, 0);
}

// A record text longer than the typing limit loads whole and, not edited,
// goes back unchanged (also the bytes after the text).
TEST(GeneralPage, LongTextLoadsWholeAndStaysUnchanged) {
    TPlantData rec = MakePlant();
    std::string longText;
    // Each repetition is 11 characters, so 15 of them make 165. That is well past the edit's
    // typing limit of 99.
    for (int i = 0; i < 15; ++i) longText += "Straße ÄÖÜ ";  // 165 characters
    rec.Projekt.Set(longText);
    // Filling the whole buffer with 'x' before storing the short name makes the bytes after its
    // end non-zero. Any write-back that cleared that tail would then show up in FirstDifference.
    std::memset(rec.Bearbeiter.Chars, 'x', sizeof rec.Bearbeiter.Chars);
    rec.Bearbeiter.Set("Kurz");
    Wizard w(rec, 0);
    EXPECT_EQ(w.Ctl<TEdit>("edBez")->Text(), QString::fromStdString(longText));
    // MaxLength limits only typing. The loaded text stays longer than 99 characters.
    EXPECT_EQ(w.Ctl<TEdit>("edBez")->MaxLength(), 99);
    EXPECT_EQ(FirstDifference(w.dlg.WorkRec, rec), -1);
    // Leaving page 0 and coming back must also leave every byte of the record as it was.
    w.GoTo(1);
    w.GoTo(0);
    EXPECT_EQ(FirstDifference(w.dlg.WorkRec, rec), -1);
}

TEST(GeneralPage, TypedTextAndDateWrite) {
    Wizard w(MakePlant(), 0);
    auto* bez = w.Ctl<TEdit>("edBez");
    bez->setFocus();
    // Selecting everything first makes the typed keys replace the loaded name.
    bez->selectAll();
    QTest::keyClicks(bez, QStringLiteral("Werk S"));
    bez->insert(QString::fromUtf8("ü"));  // what QTest cannot type
    QTest::keyClicks(bez, QStringLiteral("d"));
    // Each keystroke writes straight into WorkRec, with no page change needed.
    EXPECT_EQ(w.dlg.WorkRec.Projekt.Get(), "Werk Süd");
    w.Ctl<TDateEdit>("edDatum")->SetDate(QDate(2024, 2, 29));
    // The date is stored as a day count. 2024-02-29 falls 351 days after the 2023-03-15 that
    // MakePlant stores as 45000, giving 45351.
    EXPECT_EQ(DoubleAt(w.dlg.WorkRec, rp::Datum), 45351.0);
}

// A stored time of day survives loading the date.
TEST(GeneralPage, DateWithTimeOfDayIsNotRewritten) {
    TPlantData rec = MakePlant();
    // The fraction .75 is a time of day. Loading the date must not cut the stored value back to
    // 45000.
    SetDoubleAt(rec, rp::Datum, 45000.75);
    Wizard w(rec, 0);
    EXPECT_EQ(DoubleAt(w.dlg.WorkRec, rp::Datum), 45000.75);
}

// --- Page 1: the objectives cascade -----------------------------------------------

struct ObjectiveCase {
    std::uint8_t rz;        // stored
    std::uint8_t loadedRz;  // after loading page 1 on a fresh form
    // These are the states expected for the four check boxes after loading.
    bool nitri, deni, stab, faell;
};

// The loaded byte gains bit 0x01 when it is missing (0x00 becomes 0x01). It also gains 0x02 when
// 0x10 or 0x04 is set, so 0x11 becomes 0x13 and 0x05 becomes 0x07.
const ObjectiveCase kObjectives[] = {
    {0x00, 0x01, false, false, false, false}, {0x03, 0x03, true, false, false, false},
    {0x11, 0x13, true, true, false, false},  // denitrification checks nitrification
    {0x05, 0x07, true, false, true, false},  // so does stabilisation
    {0x13, 0x13, true, true, false, false},   {0x41, 0x41, false, false, false, true},
    {0x57, 0x57, true, true, true, true},
};

TEST(ObjectivesPage, LoadsObjectivesAndSetsCarbonRemoval) {
    for (const ObjectiveCase& c : kObjectives) {
        SCOPED_TRACE(testing::Message() << "RZ 0x" << std::hex << int(c.rz));
        TPlantData rec = MakePlant();
        SetByteAt(rec, kRZ, c.rz);
        Wizard w(rec, 1);
        EXPECT_EQ(ByteAt(w.dlg.WorkRec, kRZ), c.loadedRz);
        EXPECT_EQ(w.Ctl<TCheckBox>("chkNitri")->Checked(), c.nitri);
        EXPECT_EQ(w.Ctl<TCheckBox>("chkDeni")->Checked(), c.deni);
        EXPECT_EQ(w.Ctl<TCheckBox>("chkStab")->Checked(), c.stab);
        EXPECT_EQ(w.Ctl<TCheckBox>("chkFaell")->Checked(), c.faell);
        // Every case shows the 3000 that MakePlant stores in BDBSB.
        EXPECT_EQ(w.Ctl<TEditFloat>("edBDBSB")->Value(), 3000);
        // Nitrification without stabilisation enables the lowest-temperature
        // pages and makes load case 1 active.
        const bool rule = (c.loadedRz & 0x0F) == 3;
        EXPECT_EQ(w.dlg.PageSheet(5)->Enabled(), rule);
        EXPECT_EQ(w.dlg.PageSheet(14)->Enabled(), rule);
        // These are the flags of load case 1, the lowest-temperature case.
        EXPECT_EQ((FlagsOf(w.dlg.WorkRec, 1) & kActive) != 0, rule);
    }
}

// The objectives a record loads to do not depend on what an earlier edit left
// in the check boxes.
TEST(ObjectivesPage, LoadingDoesNotDependOnTheBoxesOfAnEarlierEdit) {
    // Every pair of table rows is tried, giving 49 combinations of earlier and current record.
    for (const ObjectiveCase& earlier : kObjectives) {
        for (const ObjectiveCase& c : kObjectives) {
            SCOPED_TRACE(testing::Message() << "earlier RZ 0x" << std::hex << int(earlier.rz)
                                            << ", RZ 0x" << int(c.rz));
            TPlantData first = MakePlant();
            SetByteAt(first, kRZ, earlier.rz);
            TPlantData rec = MakePlant();
            SetByteAt(rec, kRZ, c.rz);
            // Both forms load this same record, so the byte must come out equal in both whatever
            // the earlier edit was.
            SetByteAt(rec, CaseOffset(2, lc::FSCase), 0x01);  // no rule makes it so

            Wizard fresh(rec, 1);
            Wizard used(first, 1);
            // The used form edits another record, is cancelled and is then reopened on rec. The
            // result must match a form that only ever loaded rec.
            used.Close();
            used.Reopen(rec, 1);
            EXPECT_EQ(FirstDifference(fresh.dlg.WorkRec, used.dlg.WorkRec), -1);
            EXPECT_EQ(used.Ctl<TCheckBox>("chkNitri")->Checked(), c.nitri);
            EXPECT_EQ(used.Ctl<TCheckBox>("chkDeni")->Checked(), c.deni);
            EXPECT_EQ(used.Ctl<TCheckBox>("chkStab")->Checked(), c.stab);
            EXPECT_EQ(used.Ctl<TCheckBox>("chkFaell")->Checked(), c.faell);
            EXPECT_EQ(used.dlg.PageSheet(5)->Enabled(), fresh.dlg.PageSheet(5)->Enabled());
        }
    }
}

TEST(ObjectivesPage, StabilisationChecksNitrificationAndDisablesTheColdPages) {
    TPlantData rec = MakePlant();
    SetByteAt(rec, kRZ, 0x01);
    // Bit 0x20 of VE is the post-stabilisation bit that the final check expects to survive.
    SetByteAt(rec, rp::VE, 0x20);
    Wizard w(rec, 1);
    EXPECT_FALSE(w.dlg.PageSheet(5)->Enabled());

    // Checking stabilisation turns 0x01 into 0x07, adding 0x04 and the nitrification bit 0x02.
    w.Ctl<TCheckBox>("chkStab")->click();
    EXPECT_EQ(ByteAt(w.dlg.WorkRec, kRZ), 0x07);
    EXPECT_TRUE(w.Ctl<TCheckBox>("chkNitri")->Checked());
    EXPECT_FALSE(w.dlg.PageSheet(5)->Enabled());
    EXPECT_FALSE(w.dlg.PageSheet(14)->Enabled());
    EXPECT_EQ(FlagsOf(w.dlg.WorkRec, 1) & kActive, 0);
    // isVisibleTo is used relative to page 2's sheet because page 1 is the current page, so plain
    // isVisible would be false.
    EXPECT_TRUE(w.Ctl<QCheckBox>("chkNachStab")->isVisibleTo(w.dlg.PageSheet(2)));

    w.Ctl<TCheckBox>("chkStab")->click();
    // Unchecking clears only 0x04, leaving 0x03. Nitrification stays, so the cold pages and case 1
    // come back.
    EXPECT_EQ(ByteAt(w.dlg.WorkRec, kRZ), 0x03);
    EXPECT_TRUE(w.dlg.PageSheet(5)->Enabled());
    EXPECT_TRUE(w.dlg.PageSheet(14)->Enabled());
    EXPECT_EQ(FlagsOf(w.dlg.WorkRec, 1) & kActive, kActive);
    EXPECT_FALSE(w.Ctl<QCheckBox>("chkNachStab")->isVisibleTo(w.dlg.PageSheet(2)));
    EXPECT_EQ(ByteAt(w.dlg.WorkRec, rp::VE), 0x20);  // the post-stabilisation bit stays
}

TEST(ObjectivesPage, DenitrificationChecksNitrificationUncheckingKeepsIt) {
    TPlantData rec = MakePlant();
    SetByteAt(rec, kRZ, 0x01);
    Wizard w(rec, 1);
    w.Ctl<TCheckBox>("chkDeni")->click();
    // Denitrification adds 0x10 and also 0x02, so 0x01 becomes 0x13.
    EXPECT_EQ(ByteAt(w.dlg.WorkRec, kRZ), 0x13);
    EXPECT_TRUE(w.dlg.PageSheet(5)->Enabled());
    w.Ctl<TCheckBox>("chkDeni")->click();
    // Unchecking denitrification removes only 0x10.
    EXPECT_EQ(ByteAt(w.dlg.WorkRec, kRZ), 0x03);
    EXPECT_TRUE(w.Ctl<TCheckBox>("chkNitri")->Checked());
    w.Ctl<TCheckBox>("chkNitri")->click();
    // Only unchecking nitrification itself drops it, back to 0x01, which disables page 5 again.
    EXPECT_EQ(ByteAt(w.dlg.WorkRec, kRZ), 0x01);
    EXPECT_FALSE(w.dlg.PageSheet(5)->Enabled());
}

TEST(ObjectivesPage, PrecipitationMarksAllFourCasesAlsoInactiveOnes) {
    TPlantData rec = MakePlant();
    SetByteAt(rec, kRZ, 0x01);  // case 1 inactive
    // Clearing case 3's whole flag word makes it inactive as well as case 1.
    SetFlags(rec, 3, 0);        // case 3 inactive
    Wizard w(rec, 1);
    w.Ctl<TCheckBox>("chkFaell")->click();
    EXPECT_EQ(ByteAt(w.dlg.WorkRec, kRZ), 0x41);
    // FSCase is set to 1 in all four cases, active or not, and unchecking resets all four to 0.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(ByteAt(w.dlg.WorkRec, CaseOffset(k, lc::FSCase)), 1);
    w.Ctl<TCheckBox>("chkFaell")->click();
    EXPECT_EQ(ByteAt(w.dlg.WorkRec, kRZ), 0x01);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(ByteAt(w.dlg.WorkRec, CaseOffset(k, lc::FSCase)), 0);
}

// --- Page 2: process ------------------------------------------------------------------

TEST(ProcessPage, PlantValuesSurviveLoading) {
    TPlantData rec = MakePlant();
    // The upper bits 0xC0 sit above a process code of 3. Code 3 is list index 2, the simultaneous
    // process, and the upper bits must survive loading.
    for (int k = 0; k < 4; ++k) SetByteAt(rec, CaseOffset(k, lc::DV), 0xC3);
    // Tank type 3 is index 2, the rectangular tank. With that tank, scraper code 3 also shows as
    // index 2 in a list of three.
    SetByteAt(rec, rp::NT, 3);
    SetByteAt(rec, rp::RT, 3);
    // VE 0x07 checks the three boxes chkVK, chkAnaerobB and chkSelector.
    SetByteAt(rec, rp::VE, 0x07);
    Wizard w(rec, 2);
    EXPECT_EQ(w.dlg.cbxDV->ItemIndex(), 2);
    EXPECT_EQ(w.dlg.cbxNT->ItemIndex(), 2);
    EXPECT_EQ(w.dlg.cbxRT->count(), 3);
    EXPECT_EQ(w.dlg.cbxRT->ItemIndex(), 2);
    EXPECT_TRUE(w.Ctl<TCheckBox>("chkVK")->Checked());
    EXPECT_TRUE(w.Ctl<TCheckBox>("chkAnaerobB")->Checked());
    EXPECT_TRUE(w.Ctl<TCheckBox>("chkSelector")->Checked());
    EXPECT_FALSE(w.Ctl<QWidget>("pnlKask")->isVisible());
    EXPECT_EQ(FirstDifference(w.dlg.WorkRec, rec), -1);
}

TEST(ProcessPage, CascadeShowsStagesAndKeepsTheUpperBits) {
    TPlantData rec = MakePlant();
    // Case 1 carries 0x40 and the others 0x80, all over process code 1.
    for (int k = 0; k < 4; ++k) SetByteAt(rec, CaseOffset(k, lc::DV), k == 1 ? 0x41 : 0x81);
    Wizard w(rec, 2);
    EXPECT_FALSE(w.Ctl<QWidget>("pnlKask")->isVisible());
    // Choosing index 1 writes code 2 into every case and keeps each case's upper bits: 0x41
    // becomes 0x42 and 0x81 becomes 0x82.
    Wizard::Choose(w.dlg.cbxDV, 1);
    EXPECT_TRUE(w.Ctl<QWidget>("pnlKask")->isVisible());
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(ByteAt(w.dlg.WorkRec, CaseOffset(k, lc::DV)), k == 1 ? 0x42 : 0x82);
    }
    // Index 4 is code 5, so case 3 becomes 0x80 | 5 = 0x85.
    Wizard::Choose(w.dlg.cbxDV, 4);
    EXPECT_FALSE(w.Ctl<QWidget>("pnlKask")->isVisible());
    EXPECT_EQ(ByteAt(w.dlg.WorkRec, CaseOffset(3, lc::DV)), 0x85);
}

TEST(ProcessPage, HopperTankEmptiesTheScraperListAndDisablesTheScraperPage) {
    TPlantData rec = MakePlant();
    // This is a circular tank with scraper code 2, which keeps the scraper page enabled.
    SetByteAt(rec, rp::NT, 1);
    SetByteAt(rec, rp::RT, 2);
    Wizard w(rec, 2);
    EXPECT_TRUE(w.dlg.PageSheet(10)->Enabled());
    // Choosing the hopper tank stores tank code 2, scraper code 0 and VertShare 1.0, and empties
    // the scraper list.
    Wizard::Choose(w.dlg.cbxNT, 1);
    EXPECT_EQ(ByteAt(w.dlg.WorkRec, rp::NT), 2);
    EXPECT_EQ(ByteAt(w.dlg.WorkRec, rp::RT), 0);
    EXPECT_EQ(DoubleAt(w.dlg.WorkRec, rp::VertShare), 1.0);
    EXPECT_EQ(w.dlg.cbxRT->count(), 0);
    EXPECT_EQ(w.dlg.cbxRT->ItemIndex(), -1);
    EXPECT_FALSE(w.Ctl<QWidget>("pnlRaeumer")->isVisible());
    EXPECT_FALSE(w.dlg.PageSheet(10)->Enabled());
}

TEST(ProcessPage, TankTypeSwitchesKeepOrResetTheScraper) {
    TPlantData rec = MakePlant();
    SetByteAt(rec, rp::NT, 3);
    SetByteAt(rec, rp::RT, 3);
    Wizard w(rec, 2);
    // Rectangular with a flight scraper to circular: suction scraper.
    Wizard::Choose(w.dlg.cbxNT, 0);
    EXPECT_EQ(ByteAt(w.dlg.WorkRec, rp::RT), 1);
    EXPECT_EQ(w.dlg.cbxRT->ItemIndex(), 0);
    EXPECT_FALSE(w.dlg.PageSheet(10)->Enabled());
    EXPECT_EQ(DoubleAt(w.dlg.WorkRec, rp::VertShare), 0.0);
    // A blade scraper stays when the circular tank becomes rectangular.
    Wizard::Choose(w.dlg.cbxRT, 1);
    EXPECT_EQ(ByteAt(w.dlg.WorkRec, rp::RT), 2);
    EXPECT_TRUE(w.dlg.PageSheet(10)->Enabled());
    // Code 2 stays when the tank becomes rectangular. In the three-item list it shows at index 1.
    Wizard::Choose(w.dlg.cbxNT, 2);
    EXPECT_EQ(ByteAt(w.dlg.WorkRec, rp::RT), 2);
    EXPECT_EQ(w.dlg.cbxRT->count(), 3);
    EXPECT_EQ(w.dlg.cbxRT->ItemIndex(), 1);
    EXPECT_TRUE(w.Ctl<QWidget>("pnlRaeumer")->isVisible());
}

TEST(ProcessPage, PrecipitantListShowsNoSelectionWithoutPrecipitant) {
    TPlantData rec = MakePlant();
    SetByteAt(rec, rp::FT, 0);
    Wizard w(rec, 2);
    // Visiting pages 0 to 7 in turn runs each page's loading. Even so, neither precipitant list
    // may pick an item, and FT must stay 0.
    for (int page = 0; page < 8; ++page) w.GoTo(page);
    EXPECT_EQ(w.dlg.cbxFM_1->ItemIndex(), -1);
    EXPECT_EQ(w.dlg.cbxFM_2->ItemIndex(), -1);
    EXPECT_EQ(ByteAt(w.dlg.WorkRec, rp::FT), 0);
}

// The stage count: stored doubles are clamped before they become whole
// numbers; a value outside 2 to 4 shows the nearer bound and is stored so.
TEST(ProcessPage, StageCountEdgeCases) {
    // NaN and -1e300 show 2, and 1e300 shows 4. Because of clamping, 5 shows 4. The value 2.7
    // shows 2, so the fraction is cut off, not rounded.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double stored;
        int shown;
    } cases[] = {{0, 2},   {3, 3},   {2, 2},     {4, 4},      {5, 4},
                 {2.7, 2}, {nan, 2}, {1e300, 4}, {-1e300, 2}, {-3, 2}};
    // Every case runs once with each separator character given to FormatSettingsScope. The result
    // must not depend on the separator.
    for (char sep : {'.', ','}) {
        FormatSettingsScope locale(sep);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "nKask " << c.stored);
            TPlantData rec = MakePlant();
            SetDoubleAt(rec, rp::nKask, c.stored);
            // Process code 2 is the cascaded process, so the stage panel is shown in every case.
            for (int k = 0; k < 4; ++k) SetByteAt(rec, CaseOffset(k, lc::DV), 2);
            Wizard w(rec, 2);
            EXPECT_EQ(w.Ctl<QSpinBox>("spKask")->value(), c.shown);
            // The stored double is rewritten to the shown number, for example 1e300 becomes 4.
            EXPECT_EQ(DoubleAt(w.dlg.WorkRec, rp::nKask), c.shown);
            EXPECT_TRUE(w.Ctl<QWidget>("pnlKask")->isVisible());
        }
    }
}

TEST(ProcessPage, WithoutDenitrificationTheGroupsMoveUp) {
    const struct {
        std::uint8_t rz;
        bool tank;
        // The tops are in design units, converted with ScaleToScreen before comparing.
        int tops[3];
    } cases[] = {{0x13, true, {115, 190, 300}},
                 {0x03, false, {35, 115, 190}},
                 {0x01, false, {35, 115, 190}}};
    // With denitrification (0x13) the tank panel is shown and pnlNT sits at 115. Without it,
    // pnlNT, pnlVE and MsgBoxVE move up to 35, 115 and 190.
    for (const auto& c : cases) {
        TPlantData rec = MakePlant();
        SetByteAt(rec, kRZ, c.rz);
        for (int k = 0; k < 4; ++k)
            SetByteAt(rec, CaseOffset(k, lc::DV), 2);  // whatever the process
        Wizard w(rec, 2);
        EXPECT_EQ(w.Ctl<QWidget>("pnlBT")->isVisible(), c.tank);
        EXPECT_EQ(w.Ctl<QWidget>("pnlNT")->y(), ScaleToScreen(c.tops[0]));
        EXPECT_EQ(w.Ctl<QWidget>("pnlVE")->y(), ScaleToScreen(c.tops[1]));
        EXPECT_EQ(w.Ctl<QWidget>("MsgBoxVE")->y(), ScaleToScreen(c.tops[2]));
    }
}

TEST(ProcessPage, ListsAndCodesOutsideTheirItems) {
    const struct {
        std::uint8_t dv, nt, rt;
        int dvIndex, ntIndex, rtCount, rtIndex;
        bool scraperPanel;
    } cases[] = {
        {1, 1, 3, 0, 0, 2, 1, true},     // circular offers two: the blade scraper
        {0, 2, 0, -1, 1, 0, -1, false},  // no process, hopper tank
        {5, 3, 3, 4, 2, 3, 2, true},    {3, 1, 0, 2, 0, 2, -1, true},  // no scraper chosen
        {2, 0, 2, 1, -1, 0, -1, false},                                // no tank type
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "DV " << int(c.dv) << " NT " << int(c.nt) << " RT " << int(c.rt));
        TPlantData rec = MakePlant();
        for (int k = 0; k < 4; ++k) SetByteAt(rec, CaseOffset(k, lc::DV), c.dv);
        SetByteAt(rec, rp::NT, c.nt);
        SetByteAt(rec, rp::RT, c.rt);
        Wizard w(rec, 2);
        EXPECT_EQ(w.dlg.cbxDV->ItemIndex(), c.dvIndex);
        EXPECT_EQ(w.dlg.cbxNT->ItemIndex(), c.ntIndex);
        EXPECT_EQ(w.dlg.cbxRT->count(), c.rtCount);
        EXPECT_EQ(w.dlg.cbxRT->ItemIndex(), c.rtIndex);
        EXPECT_EQ(w.Ctl<QWidget>("pnlRaeumer")->isVisible(), c.scraperPanel);
        // Nothing the lists show is written back by loading.
        EXPECT_EQ(ByteAt(w.dlg.WorkRec, rp::RT), c.rt);
        EXPECT_EQ(ByteAt(w.dlg.WorkRec, rp::NT), c.nt);
    }
}

// --- Page 3: relevant loads -------------------------------------------------------------

TEST(RelevantLoadsPage, NumbersTheListedCasesNotTheirIndices) {
    TPlantData rec = MakePlant();
    // With case 1 inactive, cases 0, 2 and 3 are active, yet only two lines appear. The special
    // case 3 is shown through chkL3, not in the list.
    SetByteAt(rec, kRZ, 0x01);  // no nitrification: case 1 inactive
    rec.LC[0].Text.Set("Bemessung");
    rec.LC[2].Text.Set("Sommer");
    Wizard w(rec, 3);
    const QStringList lines = w.Ctl<THTMLabel>("lblLF")->Lines();
    ASSERT_EQ(lines.size(), 2);
    // Cases are numbered by their position in the list, so LC[2] appears as load case 2.
    EXPECT_EQ(lines[0], QStringLiteral("Load case 1: Bemessung<BR>"));
    EXPECT_EQ(lines[1], QStringLiteral("Load case 2: Sommer<BR>"));
    EXPECT_TRUE(w.Ctl<TCheckBox>("chkL3")->Checked());
}

TEST(RelevantLoadsPage, SpecialLoadBoxEnablesItsPages) {
    TPlantData rec = MakePlant();
    Wizard w(rec, 3);
    // With all four cases active, the label lists three lines.
    ASSERT_EQ(w.Ctl<THTMLabel>("lblLF")->Lines().size(), 3);
    EXPECT_TRUE(w.dlg.PageSheet(7)->Enabled());
    // Unchecking clears kActive in case 3's flags, which disables both special-load pages, 7 and
    // 16. Checking it again restores the flag.
    w.Ctl<TCheckBox>("chkL3")->click();
    EXPECT_EQ(FlagsOf(w.dlg.WorkRec, 3) & kActive, 0);
    EXPECT_FALSE(w.dlg.PageSheet(7)->Enabled());
    EXPECT_FALSE(w.dlg.PageSheet(16)->Enabled());
    w.Ctl<TCheckBox>("chkL3")->click();
    EXPECT_EQ(FlagsOf(w.dlg.WorkRec, 3) & kActive, kActive);
    EXPECT_TRUE(w.dlg.PageSheet(16)->Enabled());
}

}  // namespace
}  // namespace sedrano::test
