// Wizard pages 4 to 7: loading the flows and the influent by the plant's
// mode, the rounded concentration texts, the copies from the design case,
// the peak-factor edits, and an OK after paging through pages 0 to 7.
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "module/editfloat.h"
#include "plant/recordfile.h"
#include "platform/numtext.h"
#include "platform/qt/colors.h"
#include "platform/qt/controls.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/modal.h"
#include "platform/qt/pagecontrol.h"
#include "tests/module/z412general_test_support.h"

namespace sedrano::test {
namespace {

QString Sep(char sep, const char* text) {
    QString s = QString::fromLatin1(text);
    s.replace(QLatin1Char('.'), QLatin1Char(sep));
    return s;
}

// --- Page 4: the rounded concentration texts ---------------------------------------

struct ConcentrationText {
    const char* edit;
    std::size_t offset;
    double stored;
    const char* text;  // with "." for the separator
    double shownValue;
};

// Whole numbers for COD, dissolved COD, BOD and solids, one decimal for
// the nitrogen and phosphorus values (halves away from zero); the
// alkalinity as its value.
const ConcentrationText kConcentrationTexts[] = {
    {"edCCSBzb", lc::CCSBzb, 612.6, "613", 613},
    {"edSCSBzb", lc::SCSBzb, 200.5, "201", 201},
    {"edCBSBzb", lc::CBSBzb, 299.49, "299", 299},
    {"edXTSzb", lc::XTSzb, 1234567.4, "1234567", 1234567},
    {"edCTKNzb", lc::CTKNzb, 55.25, "55.3", 55.3},
    {"edSNH4zb", lc::SNH4zb, 33.75, "33.8", 33.8},
    {"edSNO3zb", lc::SNO3zb, 0.04, "0.0", 0},
    {"edCPzb", lc::CPzb, 9.45, "9.5", 9.5},
    {"edSKSzb", lc::SKSzb, 7.123, "7.123", 7.123},
};

TEST(DesignLoadPage, ConcentrationsShowRoundedTextsWhileTheRecordKeepsExactValues) {
    for (char sep : {'.', ','}) {
        FormatSettingsScope locale(sep);
        TPlantData rec = MakePlant();
        for (const ConcentrationText& c : kConcentrationTexts) {
            SetDoubleAt(rec, CaseOffset(0, c.offset), c.stored);
        }
        Wizard w(rec, 4);
        EXPECT_TRUE(w.Ctl<QWidget>("tsKonz")->isVisible());
        for (const ConcentrationText& c : kConcentrationTexts) {
            SCOPED_TRACE(testing::Message() << c.edit << " with '" << sep << "'");
            auto* e = w.Ctl<TEditFloat>(c.edit);
            EXPECT_EQ(e->text(), Sep(sep, c.text));
            EXPECT_EQ(e->Value(), c.shownValue);
            EXPECT_EQ(DoubleAt(w.dlg.WorkRec, CaseOffset(0, c.offset)), c.stored);
        }
        // Confirming an edit takes the shown number.
        w.Type("edCCSBzb", "613");
        EXPECT_EQ(DoubleAt(w.dlg.WorkRec, CaseOffset(0, lc::CCSBzb)), 613);
    }
}

TEST(DesignLoadPage, FlowsFactorsTemperatureAndStandardBox) {
    TPlantData rec = MakePlant();
    SetDoubleAt(rec, CaseOffset(0, lc::QD), 4321.125);
    SetDoubleAt(rec, CaseOffset(0, lc::fCInput), 1.15);
    SetFlags(rec, 0, FlagsOf(rec, 0) | kStdFactors);
    Wizard w(rec, 4);
    EXPECT_EQ(w.Ctl<TEditFloat>("edQD")->Value(), 4321.125);
    EXPECT_EQ(w.Ctl<TEditFloat>("edQD")->text(), QStringLiteral("4321.125"));
    EXPECT_EQ(w.Ctl<TEditFloat>("edQT")->Value(), rec.LC[0].QT);
    EXPECT_EQ(w.Ctl<TEditFloat>("edQM")->Value(), rec.LC[0].QWet);
    EXPECT_EQ(w.Ctl<TEditFloat>("edFC")->Value(), 1.15);
    EXPECT_EQ(w.Ctl<TEditFloat>("edFN")->Value(), 2.0);
    EXPECT_EQ(w.Ctl<TEditFloat>("edT")->Value(), 12);
    EXPECT_TRUE(w.Ctl<TPCheck>("chkStdF")->Checked());
    // Standard peak factors: the entered ones are grey and cannot be edited.
    for (const char* name : {"edFC", "edFN"}) {
        auto* e = w.Ctl<TEditFloat>(name);
        EXPECT_FALSE(e->isEnabled()) << name;
        EXPECT_EQ(e->palette().color(QPalette::Base), ToQColor(clSilver)) << name;
    }
    w.Ctl<TPCheck>("chkStdF")->click();
    EXPECT_EQ(FlagsOf(w.dlg.WorkRec, 0) & kStdFactors, 0);
    for (const char* name : {"edFC", "edFN"}) {
        auto* e = w.Ctl<TEditFloat>(name);
        EXPECT_TRUE(e->isEnabled()) << name;
        EXPECT_EQ(e->palette().color(QPalette::Base), ToQColor(clWindow)) << name;
    }
}

// In load mode page 4 shows the load tab and leaves the concentration texts
// as they were; the mode set on page 0 shows on the next load.
TEST(DesignLoadPage, LoadModeShowsTheLoadTabOnly) {
    TPlantData rec = MakePlant();
    Wizard w(rec, 4);
    const QString concText = w.Ctl<TEditFloat>("edCCSBzb")->text();
    w.GoTo(0);
    w.Ctl<TRadioButton>("rbFracht")->click();
    w.GoTo(4);
    EXPECT_TRUE(w.Ctl<QWidget>("tsFracht")->isVisible());
    EXPECT_FALSE(w.Ctl<QWidget>("tsKonz")->isVisible());
    const TLoadCaseData& c = w.dlg.WorkRec.LC[0];
    EXPECT_EQ(w.Ctl<TEditFloat>("edBDCSBzb")->Value(), c.BDCSBzb);
    EXPECT_EQ(w.Ctl<TEditFloat>("edBDSCSBzb")->Value(), c.BDSCSBzb);
    EXPECT_EQ(w.Ctl<TEditFloat>("edBDBSBzb")->Value(), c.BDBSBzb);
    EXPECT_EQ(w.Ctl<TEditFloat>("edBDXTSzb")->Value(), c.BDXTSzb);
    EXPECT_EQ(w.Ctl<TEditFloat>("edBDTKNzb")->Value(), c.BDTKNzb);
    EXPECT_EQ(w.Ctl<TEditFloat>("edBDNH4zb")->Value(), c.BDNH4zb);
    EXPECT_EQ(w.Ctl<TEditFloat>("edBDNO3zb")->Value(), c.BDNO3zb);
    EXPECT_EQ(w.Ctl<TEditFloat>("edBDPzb")->Value(), c.BDPzb);
    EXPECT_EQ(w.Ctl<TEditFloat>("edKSzb")->Value(), c.SKSzb);
    EXPECT_DOUBLE_EQ(c.BDCSBzb, rec.LC[0].CCSBzb * rec.LC[0].QD / 1000);
    EXPECT_EQ(w.Ctl<TEditFloat>("edCCSBzb")->text(), concText);
}

// Page 4 fills the alkalinity edit of the tab it shows only (the other tab's
// edit keeps its text until that tab is loaded).
TEST(DesignLoadPage, AlkalinityOfTheShownTabOnly) {
    TPlantData rec = MakePlant();
    Wizard w(rec, 4);
    EXPECT_EQ(w.Ctl<TEditFloat>("edSKSzb")->Value(), rec.LC[0].SKSzb);
    EXPECT_EQ(w.Ctl<TEditFloat>("edKSzb")->text(), QString());
}

// --- Pages 5 to 7 ------------------------------------------------------------------------

TEST(LoadCasePages, FlowsAndInfluentAppearThroughTheLiveResults) {
    for (char sep : {'.', ','}) {
        FormatSettingsScope locale(sep);
        TPlantData rec = MakePlant();
        SetDoubleAt(rec, CaseOffset(2, lc::CCSBzb), 650.5);
        SetDoubleAt(rec, CaseOffset(2, lc::SNH4zb), 30.25);
        Wizard w(rec, 6);
        EXPECT_EQ(w.dlg.CurCase, 2);
        EXPECT_EQ(w.Ctl<TEditFloat>("edQD2")->Value(), rec.LC[2].QD);
        EXPECT_EQ(w.Ctl<TEditFloat>("edQT2")->Value(), rec.LC[2].QT);
        EXPECT_EQ(w.Ctl<TEditFloat>("edCCSBzb2")->text(), Sep(sep, "   651"));
        EXPECT_EQ(w.Ctl<TEditFloat>("edSNH4zb2")->text(), Sep(sep, " 30.3"));
        EXPECT_EQ(w.Ctl<TEditFloat>("edSKSzb2")->Value(), rec.LC[2].SKSzb);
        EXPECT_EQ(w.Ctl<TEditFloat>("edT2")->Value(), 20);
        EXPECT_EQ(DoubleAt(w.dlg.WorkRec, CaseOffset(2, lc::CCSBzb)), 650.5);
        EXPECT_FALSE(w.Ctl<TPCheck>("chkTransQ2")->Checked());
        EXPECT_FALSE(w.Ctl<TPCheck>("chkTransC2")->Checked());
    }
}

// Copy from design: the box shows case 0's flows and sets the flag; a typed
// flow ends the copy and survives the refresh; checking again restores.
TEST(LoadCasePages, CopyFlowsFromTheDesignCase) {
    TPlantData rec = MakePlant();
    Wizard w(rec, 5);
    const double qd0 = rec.LC[0].QD, qt0 = rec.LC[0].QT;
    ASSERT_NE(w.Ctl<TEditFloat>("edQD1")->Value(), qd0);

    w.Ctl<TPCheck>("chkTransQ1")->click();
    EXPECT_TRUE(FlagsOf(w.dlg.WorkRec, 1) & kCopyFlows);
    EXPECT_EQ(w.Ctl<TEditFloat>("edQD1")->Value(), qd0);
    EXPECT_EQ(w.Ctl<TEditFloat>("edQT1")->Value(), qt0);
    EXPECT_EQ(DoubleAt(w.dlg.WorkRec, CaseOffset(1, lc::QD)), qd0);
    EXPECT_TRUE(w.Ctl<TPCheck>("chkTransQ1")->Checked());

    w.Type("edQD1", "3333");
    EXPECT_EQ(FlagsOf(w.dlg.WorkRec, 1) & kCopyFlows, 0);
    EXPECT_FALSE(w.Ctl<TPCheck>("chkTransQ1")->Checked());
    w.dlg.DlgRefreshExecute();
    EXPECT_EQ(DoubleAt(w.dlg.WorkRec, CaseOffset(1, lc::QD)), 3333);
    EXPECT_EQ(w.Ctl<TEditFloat>("edQD1")->Value(), 3333);
    // Other pages and back: the typed flow stays.
    w.GoTo(4);
    w.GoTo(5);
    EXPECT_EQ(w.Ctl<TEditFloat>("edQD1")->Value(), 3333);

    w.Ctl<TPCheck>("chkTransQ1")->click();
    EXPECT_EQ(DoubleAt(w.dlg.WorkRec, CaseOffset(1, lc::QD)), qd0);
    EXPECT_EQ(w.Ctl<TEditFloat>("edQD1")->Value(), qd0);
}

TEST(LoadCasePages, CopyInfluentFromTheDesignCase) {
    for (bool loads : {false, true}) {
        SCOPED_TRACE(loads ? "loads" : "concentrations");
        TPlantData rec = MakePlant();
        if (loads) {
            for (int k = 0; k < 4; ++k) SetFlags(rec, k, FlagsOf(rec, k) | kLoadsMode);
        }
        Wizard w(rec, 7);
        w.Ctl<TPCheck>(loads ? "chkTransBD3" : "chkTransC3")->click();
        EXPECT_TRUE(FlagsOf(w.dlg.WorkRec, 3) & kCopyQuality);
        EXPECT_TRUE(w.Ctl<TPCheck>("chkTransC3")->Checked());
        EXPECT_TRUE(w.Ctl<TPCheck>("chkTransBD3")->Checked());
        const auto& copied = loads ? kCopiedLoads : kCopiedConcentrations;
        for (std::size_t off : copied) {
            EXPECT_EQ(DoubleAt(w.dlg.WorkRec, CaseOffset(3, off)),
                      DoubleAt(w.dlg.WorkRec, CaseOffset(0, off)))
                << "offset 0x" << std::hex << off;
        }
        EXPECT_EQ(DoubleAt(w.dlg.WorkRec, CaseOffset(3, lc::SKSzb)), rec.LC[0].SKSzb);
        // The flows stay the case's own.
        EXPECT_EQ(DoubleAt(w.dlg.WorkRec, CaseOffset(3, lc::QD)), rec.LC[3].QD);
        EXPECT_EQ(w.Ctl<TEditFloat>(loads ? "edKSzb3" : "edSKSzb3")->Value(), rec.LC[0].SKSzb);

        // A typed influent value ends the copy and stays.
        w.Type(loads ? "edBDPzb3" : "edCPzb3", "12.5");
        EXPECT_EQ(FlagsOf(w.dlg.WorkRec, 3) & kCopyQuality, 0);
        EXPECT_EQ(DoubleAt(w.dlg.WorkRec, CaseOffset(3, loads ? lc::BDPzb : lc::CPzb)), 12.5);
        EXPECT_FALSE(w.Ctl<TPCheck>("chkTransC3")->Checked());
    }
}

// The flags word of a case survives the refresh that copies into it.
TEST(LoadCasePages, CopyFlagsSurviveLoadingAndRefreshing) {
    TPlantData rec = MakePlant();
    SetFlags(rec, 2, FlagsOf(rec, 2) | kCopyFlows | kCopyQuality | kStdFactors);
    Wizard w(rec, 6);
    EXPECT_EQ(FlagsOf(w.dlg.WorkRec, 2), FlagsOf(rec, 2));
    EXPECT_TRUE(w.Ctl<TPCheck>("chkTransQ2")->Checked());
    EXPECT_TRUE(w.Ctl<TPCheck>("chkTransC2")->Checked());
    EXPECT_TRUE(w.Ctl<TPCheck>("chkStdF2")->Checked());
    EXPECT_FALSE(w.Ctl<TEditFloat>("edFC2")->isEnabled());
    EXPECT_EQ(w.Ctl<TEditFloat>("edQD2")->Value(), rec.LC[0].QD);
    EXPECT_EQ(w.Ctl<TEditFloat>("edCCSBzb2")->Value(), 600);  // case 0's 600.4, rounded
    w.dlg.DlgRefreshExecute();
    EXPECT_EQ(FlagsOf(w.dlg.WorkRec, 2), FlagsOf(rec, 2));
}

// Both tabs show the case's current influent, also when the case's own mode
// differs from the plant's (case 0's) and the other tab is the one shown.
TEST(LoadCasePages, TheShownTabHasCurrentValuesWhenModesDisagree) {
    TPlantData rec = MakePlant();
    SetFlags(rec, 0, FlagsOf(rec, 0) | kLoadsMode);  // the plant: loads
    Wizard w(rec, 6);                                // case 2: concentrations
    EXPECT_TRUE(w.Ctl<QWidget>("tsFracht2")->isVisible());
    const TLoadCaseData& c = rec.LC[2];
    EXPECT_DOUBLE_EQ(w.Ctl<TEditFloat>("edBDCSBzb2")->Value(), c.CCSBzb * c.QD / 1000);
    EXPECT_DOUBLE_EQ(w.Ctl<TEditFloat>("edBDPzb2")->Value(), c.CPzb * c.QD / 1000);
    EXPECT_EQ(w.Ctl<TEditFloat>("edKSzb2")->Value(), c.SKSzb);
}

// No tab keeps the texts of an earlier plant.
TEST(LoadCasePages, NoTabShowsAnEarlierPlant) {
    TPlantData first = MakePlant();
    TPlantData second = MakePlant();
    for (int k = 0; k < 4; ++k) {
        SetDoubleAt(second, CaseOffset(k, lc::CCSBzb), 444);
        SetDoubleAt(second, CaseOffset(k, lc::QD), 2000);
        PrepareLoadCase(second, static_cast<std::uint8_t>(k));
    }
    Wizard w(first, 6);
    w.Close();
    w.Reopen(second, 6);
    EXPECT_EQ(w.Ctl<TEditFloat>("edCCSBzb2")->Value(), 444);
    EXPECT_EQ(w.Ctl<TEditFloat>("edBDCSBzb2")->Value(), 888);
    EXPECT_EQ(w.Ctl<TEditFloat>("edQD2")->Value(), 2000);
}

// Loading a page never refreshes by itself: the live results run once, after
// the load.
TEST(LoadCasePages, LoadingRefreshesOnce) {
    struct Counting : TZ412Dlg {
        int updates = 0;
        void UpdatePage() override {
            ++updates;
            TZ412Dlg::UpdatePage();
        }
    };
    Counting dlg;
    dlg.DataModul->Rec = MakePlant();
    for (int page = 0; page < 8; ++page) {
        dlg.updates = 0;
        dlg.EditBegin(QString(), page + 1, 1);
        EXPECT_EQ(dlg.updates, 1) << "page " << page;
    }
}

// --- OK after paging -----------------------------------------------------------------------

// A file written after the full calculation, paged through pages 0 to 7 (and
// every numeric edit entered and left on the way) and closed with OK: nothing
// was rewritten or rounded, so the edit reports no change.
TEST(WizardPaging, OkAfterOnlyPagingLeavesTheCalculationUnchanged) {
    for (char sep : {'.', ','}) {
        FormatSettingsScope locale(sep);
        TPlantData rec = MakePlant();
        SetDoubleAt(rec, CaseOffset(0, lc::CCSBzb), 612.6);
        SetDoubleAt(rec, CaseOffset(1, lc::SNH4zb), 33.75);
        SetDoubleAt(rec, rp::Datum, 45000.5);
        CalcAll(rec);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("plant.gda"));
        ASSERT_TRUE(WriteRecordFile(file.toStdString(), rec));

        TZ412Dlg dlg;
        ASSERT_TRUE(dlg.ReadData(file));
        dlg.DataModified = true;
        std::vector<int> pagesSeen;
        ScopedModalRunner runner([&](QDialog&) {
            for (;;) {
                const int page = dlg.PageControl1->ActivePageIndex();
                pagesSeen.push_back(page);
                for (TEditFloat* e : dlg.PageSheet(page)->findChildren<TEditFloat*>()) {
                    if (!e->isVisible() || !e->isEnabled()) continue;
                    e->setFocus(Qt::TabFocusReason);
                    QApplication::processEvents();
                }
                if (page == 7) break;
                dlg.DlgNextExecute();
                QApplication::processEvents();
            }
            dlg.DlgOKExecute();
            return TMainDlg::mrOk;
        });
        EXPECT_TRUE(dlg.EditData(QString(), 1, 1));
        EXPECT_EQ(pagesSeen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        EXPECT_FALSE(dlg.DataModified);
        EXPECT_EQ(FirstDifference(dlg.DataModul->Rec, rec), -1);
    }
}

// The page's advice follows each confirmed input at once.
TEST(LoadCasePages, AdviceFollowsEachConfirmedInput) {
    TPlantData rec = MakePlant();
    SetDoubleAt(rec, CaseOffset(0, lc::SNH4zb), 60);  // above the TKN of 55.3
    Wizard w(rec, 4);
    auto* box = w.Ctl<QWidget>("MsgBoxL0");
    auto* label = w.Ctl<THTMLabel>("MsgL0");
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(label->HTMLText().contains(QStringLiteral("NH4 exceeds TKN")));
    w.Type("edSNH4zb", "30");
    EXPECT_FALSE(box->isVisible());
    // The cold case warmer than the design case (topics of page 5).
    w.GoTo(5);
    EXPECT_FALSE(w.Ctl<QWidget>("MsgBoxL1")->isVisible());
    w.Type("edT1", "14");
    EXPECT_TRUE(w.Ctl<QWidget>("MsgBoxL1")->isVisible());
    EXPECT_TRUE(w.Ctl<THTMLabel>("MsgL1")->HTMLText().contains(QStringLiteral("higher")));
}

// The plant's mode is load case 0's: cases that disagree show case 0's tab on
// every load-case page.
TEST(LoadCasePages, TheTabFollowsTheDesignCaseOnly) {
    for (bool loads : {false, true}) {
        TPlantData rec = MakePlant();
        for (int k = 0; k < 4; ++k) {
            const bool caseLoads = k == 0 ? loads : !loads;
            SetFlags(rec, k, caseLoads ? (FlagsOf(rec, k) | kLoadsMode) : FlagsOf(rec, k));
        }
        Wizard w(rec, 4);
        for (int page = 4; page < 8; ++page) {
            w.GoTo(page);
            const std::string n = page == 4 ? "" : std::to_string(page - 4);
            EXPECT_EQ(w.dlg.LoadsMode, loads ? 1 : 0);
            EXPECT_EQ(w.Ctl<QWidget>("tsFracht" + n)->isVisible(), loads) << "page " << page;
            EXPECT_EQ(w.Ctl<QWidget>("tsKonz" + n)->isVisible(), !loads) << "page " << page;
        }
    }
}

}  // namespace
}  // namespace sedrano::test
