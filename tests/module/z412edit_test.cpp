// "EDIT": the page it opens on, the OK caption and button, the wizard
// caption, OK and Cancel; page enabling; the field lookup; the copies from
// the design load case.
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include "module/editfloat.h"
#include "module/varframe.h"
#include "module/z412dlg.h"
#include "module/z412rows.h"
#include "plant/calc.h"
#include "plant/datamodul.h"
#include "platform/qt/controls.h"
#include "platform/qt/help.h"
#include "platform/qt/modal.h"
#include "platform/qt/pagecontrol.h"
#include "tests/module/z412_support.h"

namespace sedrano::test {
namespace {

using z412::Field;
using z412::Kind;
using z412::Row;
using z412::Scope;

// One plant-scope text row on page 0. The tests that type into it read the text back at
// rp::Projekt and through GetInfo("Projekt"), so they pass only while offset 0x008 is where that
// field lies in the record.
const Row kProjectRow[] = {
    {.name = "tstBez2",
     .kind = Kind::Edit,
     .x = 8,
     .y = 8,
     .w = 300,
     .h = 21,
     .scope = Scope::Plant,
     .offset = 0x008,
     .field = Field::Text},
};

// What the wizard showed while it ran.
struct Seen {
    // Starts at -2, a value that no case expects (the cases use -1 for "no page"). If the modal
    // runner never fires, the stale value fails every page check.
    int page = -2;
    QString caption;
    QString okText;
    bool okVisible = false;
    bool previousEnabled = false;
    bool nextEnabled = false;
};

// Each test gets a fresh dialog with the built-in defaults and a fixed objective, so page enabling
// and the "last edit" page start from the same state in every test.
class Z412Edit : public ::testing::Test {
  protected:
    void SetUp() override {
        // ASSERT here stops the test before any case runs on a record that InitData did not fill.
        ASSERT_TRUE(dlg.Exec("InitData", TExecArg(), 0, 0));
        // Carbon removal with stabilisation: the lowest-temperature pages are
        // disabled; no special load case; a circular tank with suction scraper.
        dlg.DataModul->Rec.RZ = 0x07;
        dlg.DataModul->Rec.RT = 1;
        // Clearing load case 3's flags keeps the special-load pages 7 and 16 disabled; the
        // Next-walking test relies on page 7 being skipped.
        SetWordAt(dlg.DataModul->Rec, CaseOffset(3, lc::Flags), 0);
    }
    // Runs "EDIT" and records the wizard's state on opening; `then` acts.
    bool Edit(const QString& key, int pageNo, int mode, const std::function<int()>& then) {
        // The runner calls this once the wizard is modal inside Exec. The state is therefore
        // captured before `then` acts, and `seen` always shows the wizard as it opened. Where
        // `then` has already closed the form, its return value goes unused.
        ScopedModalRunner runner([&](QDialog&) {
            seen.page = dlg.PageControl1->ActivePageIndex();
            seen.caption = dlg.windowTitle();
            seen.okText = dlg.DlgOK->text();
            seen.okVisible = dlg.DlgOK->isVisible();
            seen.previousEnabled = dlg.DlgPrevious->isEnabled();
            seen.nextEnabled = dlg.DlgNext->isEnabled();
            return then();
        });
        // Exec takes the mode before the page number, the reverse of Edit's parameters. It returns
        // false on Cancel and true on OK, and the tests check exactly that.
        return dlg.Exec("EDIT", TExecArg(key), mode, pageNo);
    }
    // The `then` for tests that only look at the opening state: close without storing.
    static int Cancel() { return TMainDlg::mrCancel; }

    TZ412Dlg dlg;
    Seen seen;
};

// The page number counts from 1, so the index is pageNo-1 and the caption shows index+1. A number
// of 0 or less gives no active page and "Page 0". A key with a frame overrides the number, so
// "VBB" opens index 13 even with pageNo 2. Unknown keys, and keys in another case, fall back to
// the number.
TEST_F(Z412Edit, ThePageItOpensOn) {
    // The frames of the link keys are on the pages of their page groups.
    ASSERT_NE(dlg.ControlOfAnchor("VBB"), nullptr);
    // Both anchors must exist, so a removed frame fails here by name rather than as a wrong page
    // in a case.
    ASSERT_NE(dlg.ControlOfAnchor("TSZN"), nullptr);
    struct Case {
        const char* key;
        int pageNo, mode;
        int page;  // -1: none
        const char* caption;
        bool previous, next;
    } const cases[] = {
        {"", 1, 0, 0, "Calculation acc. to Z412 - Page 1", false, true},
        {"", 6, 1, 5, "Calculation acc. to Z412 - Page 6", true, true},  // disabled page
        {"", 19, 1, 18, "Calculation acc. to Z412 - Page 19", true, false},
        {"", 0, 1, -1, "Calculation acc. to Z412 - Page 0", false, true},
        {"", -3, 1, -1, "Calculation acc. to Z412 - Page 0", false, true},
        {"", 9, 1, 8, "Calculation acc. to Z412 - Page 9", true, true},
        {"", 25, 1, 8, "Calculation acc. to Z412 - Page 9", true, true},  // the last edit's
        {"", 20, 1, 8, "Calculation acc. to Z412 - Page 9", true, true},
        {"VBB", 2, 1, 13, "Calculation acc. to Z412 - Page 14", true, true},
        {"VBB", 25, 0, 13, "Calculation acc. to Z412 - Page 14", true, true},
        {"vbb", 3, 1, 2, "Calculation acc. to Z412 - Page 3", true, true},  // keys keep case
        {"XYZ", 4, 1, 3, "Calculation acc. to Z412 - Page 4", true, true},  // no such input
        {"TSZN", 5, 1, 8, "Calculation acc. to Z412 - Page 9", true, true},
        {"VDV", 25, 1, 11, "Calculation acc. to Z412 - Page 12", true, true},
    };
    // All cases run on one dialog, in order. The pageNo 25 and 20 cases open index 8 because the
    // preceding pageNo 9 case left it as the last edit's page; reordering the table changes their
    // results.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.pageNo));
        EXPECT_FALSE(Edit(QString::fromLatin1(c.key), c.pageNo, c.mode, Cancel));
        EXPECT_EQ(seen.page, c.page);
        EXPECT_EQ(seen.caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(seen.previousEnabled, c.previous);
        EXPECT_EQ(seen.nextEnabled, c.next);
        // FocusName is expected empty after every cancelled edit, with or without a key.
        EXPECT_TRUE(dlg.FocusName.isEmpty());
    }
}

// On a fresh dialog there is no last edit yet, so page 25 falls back to index 4.
TEST_F(Z412Edit, BeforeTheFirstEditPage25OpensTheLayoutsPage) {
    EXPECT_FALSE(Edit("", 25, 1, Cancel));
    EXPECT_EQ(seen.page, 4);
}

// `walk` triggers Next three times and records the active index after each step.
TEST_F(Z412Edit, NextFromNoPageOrADisabledPageGoesToTheNextEnabledPage) {
    std::vector<int> pages;
    auto walk = [&] {
        for (int i = 0; i < 3; ++i) {
            dlg.DlgNext->trigger();
            pages.push_back(dlg.PageControl1->ActivePageIndex());
        }
        return TMainDlg::mrCancel;
    };
    // From "no page" (pageNo 0), Next first lands on index 0.
    Edit("", 0, 1, walk);
    EXPECT_EQ(pages, (std::vector<int>{0, 1, 2}));
    pages.clear();
    // From the disabled page 5 on: 6, then the disabled special-load page 7
    // is skipped.
    Edit("", 6, 1, walk);
    // pageNo 6 opens index 5, which SetUp's objective disables. Next goes 6, then 8 (skipping 7),
    // then 9. The caption follows the index: 9 gives "Page 10".
    EXPECT_EQ(pages, (std::vector<int>{6, 8, 9}));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Calculation acc. to Z412 - Page 10"));
}

TEST_F(Z412Edit, OkCaptionAndButtonByMode) {
    std::vector<bool> okOnPages;
    // Records OK's visibility on the opening page and after each Next, until Next disables on the
    // last enabled page.
    auto walk = [&] {
        okOnPages.push_back(dlg.DlgOK->isVisible());
        while (dlg.DlgNext->isEnabled()) {
            dlg.DlgNext->trigger();
            okOnPages.push_back(dlg.DlgOK->isVisible());
        }
        return TMainDlg::mrCancel;
    };
    // In mode 0 the button reads "&Finish" and shows only on the last enabled page. The list then
    // holds exactly one true, at its end, and the walk stops on LastPage.
    Edit("", 1, 0, walk);
    EXPECT_EQ(seen.okText, QStringLiteral("&Finish"));
    ASSERT_FALSE(okOnPages.empty());
    EXPECT_TRUE(okOnPages.back());  // the last enabled page
    EXPECT_EQ(std::count(okOnPages.begin(), okOnPages.end(), true), 1);
    EXPECT_EQ(dlg.PageControl1->ActivePageIndex(), dlg.LastPage);
    EXPECT_EQ(dlg.BtnOK->text(), QStringLiteral("&Finish"));

    okOnPages.clear();
    // In mode 1 the button reads "&OK" and is visible on every page the walk passes.
    Edit("", 1, 1, walk);
    EXPECT_EQ(seen.okText, QStringLiteral("&OK"));
    EXPECT_EQ(std::count(okOnPages.begin(), okOnPages.end(), false), 0);
}

// The loop runs once with the Cancel button and once with reject(). DataModified is preset to the
// loop value, so each way of closing must leave both a false and a true flag unchanged.
TEST_F(Z412Edit, CancelAndTheCloseBoxChangeNothing) {
    z412::BuildRows(dlg, dlg.PageSheet(0), kProjectRow);
    // A byte copy of the stored record, used to prove that nothing of the abandoned edit reached
    // it.
    const TPlantData stored = dlg.DataModul->Rec;
    const QString shown = dlg.GetInfo("Projekt");
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        dlg.DataModified = closeBox;
        EXPECT_FALSE(Edit("", 1, 1, [&] {
            // The bool promotes to int in arg, giving "Abandoned 0" or "Abandoned 1", the texts
            // checked in the working copy below.
            dlg.Ctl<TEdit>("tstBez2")->SetText(QStringLiteral("Abandoned %1").arg(closeBox));
            if (closeBox) {
                dlg.reject();
            } else {
                dlg.DlgCancel->trigger();
            }
            return TMainDlg::mrOk;  // not used: the form is closed already
        }));
        EXPECT_TRUE(SameBytes(dlg.DataModul->Rec, stored));
        EXPECT_EQ(dlg.GetInfo("Projekt"), shown);
        EXPECT_EQ(dlg.DataModified, closeBox);
        // The working copy keeps the abandoned edit until the next "EDIT".
        EXPECT_EQ(TextAt(dlg.WorkRec, rp::Projekt),
                  QByteArray(closeBox ? "Abandoned 1" : "Abandoned 0"));
    }
}

// Two edits on one record. The first, with a typed change, must set DataModified and store the
// working copy after CalcAll. The second, with no change, must clear the flag and leave the stored
// bytes as they were.
TEST_F(Z412Edit, OkWithAChangeStoresTheRecalculatedCopyOkWithoutOneClearsTheFlag) {
    z412::BuildRows(dlg, dlg.PageSheet(0), kProjectRow);
    EXPECT_TRUE(Edit("", 1, 1, [&] {
        dlg.Ctl<TEdit>("tstBez2")->SetText(QStringLiteral("Changed plant"));
        dlg.DlgOK->trigger();
        return TMainDlg::mrCancel;
    }));
    EXPECT_TRUE(dlg.DataModified);
    EXPECT_EQ(TextAt(dlg.DataModul->Rec, rp::Projekt), QByteArray("Changed plant"));
    TPlantData expected = dlg.WorkRec;
    CalcAll(expected);
    // Comparing against WorkRec after CalcAll, and then against WorkRec itself, shows that the
    // working copy also holds the calculated values after OK.
    EXPECT_TRUE(SameBytes(dlg.DataModul->Rec, expected)) << "stored after a full calculation";
    EXPECT_TRUE(SameBytes(dlg.DataModul->Rec, dlg.WorkRec));
    // GetInfo reads the tables, so the new name there shows that they were refreshed on OK.
    EXPECT_EQ(dlg.GetInfo("Projekt"), QStringLiteral("Changed plant"));  // tables refreshed

    // The same record again: OK without a change clears the flag.
    EXPECT_TRUE(Edit("", 1, 1, [&] {
        dlg.DlgOK->trigger();
        return TMainDlg::mrCancel;
    }));
    EXPECT_FALSE(dlg.DataModified);
    EXPECT_TRUE(SameBytes(dlg.DataModul->Rec, expected));
}

// 0x218 is read back through rp::BDBSB, so the row is expected to write that field.
TEST_F(Z412Edit, ATypedUnconfirmedNumberIsTakenOnOk) {
    static const Row rows[] = {
        {.name = "tstBDBSB",
         .kind = Kind::Float,
         .x = 8,
         .y = 40,
         .scope = Scope::Plant,
         .offset = 0x218},
    };
    z412::BuildRows(dlg, dlg.PageSheet(1), rows);
    EXPECT_TRUE(Edit("", 2, 1, [&] {
        auto* edit = dlg.Ctl<TEditFloat>("tstBDBSB");
        // Without an active window the edit cannot take focus, and keyClicks would not reach it.
        QApplication::setActiveWindow(&dlg);
        edit->setFocus();
        // selectAll makes the typed digits replace the default value instead of being appended to
        // it.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("4321"));
        dlg.DlgOK->trigger();  // no Enter, no Tab
        return TMainDlg::mrCancel;
    }));
    EXPECT_DOUBLE_EQ(DoubleAt(dlg.DataModul->Rec, rp::BDBSB), 4321);
}

// UpdatePages works on WorkRec, not the stored record. In these cases, pages 5 and 14 follow the
// RZ value (enabled for 0x03, 0x13 and 0x43). Page 10 is enabled for RT 2 and 3, and pages 7 and
// 16 follow case 3's flag. The first and last pages stay 0 and 18.
TEST_F(Z412Edit, UpdatePagesFromTheWorkingCopy) {
    struct Case {
        std::uint8_t rz, rt;
        bool special;
        bool lowTemp, scraper, specialPages;
        int first, last;
    } const cases[] = {
        {0x07, 0, false, false, false, false, 0, 18},  // stabilisation, hopper tank
        {0x03, 1, false, true, false, false, 0, 18},   // nitrification, suction scraper
        {0x13, 2, true, true, true, true, 0, 18},      // with denitrification, blade scraper
        {0x0B, 3, false, false, true, false, 0, 18},   // bit 3 set: no rule
        {0x01, 3, true, false, true, true, 0, 18},
        {0x43, 0, false, true, false, false, 0, 18},  // with precipitation
    };
    for (const Case& c : cases) {
        // The trace label is rz*100+rt; for example 0x13 with RT 2 reads 1902.
        SCOPED_TRACE(static_cast<int>(c.rz) * 100 + c.rt);
        TPlantData& w = dlg.WorkRec;
        SetByteAt(w, rp::RZ, c.rz);
        SetByteAt(w, rp::RT, c.rt);
        // All four flags are reset on each pass so that a previous case's state cannot carry over.
        // Case 1 is then set to 0x0021, so the check can see whether UpdatePages drops its bit
        // 0x0001 (leaving 0x0020) when pages 5 and 14 are disabled.
        for (int k = 0; k < 4; ++k)
            SetWordAt(w, CaseOffset(k, lc::Flags), c.special && k == 3 ? 1 : 0);
        SetWordAt(w, CaseOffset(1, lc::Flags), 0x0021);
        dlg.UpdatePages();
        EXPECT_EQ(dlg.PageSheet(5)->Enabled(), c.lowTemp);
        EXPECT_EQ(dlg.PageSheet(14)->Enabled(), c.lowTemp);
        EXPECT_EQ(dlg.PageSheet(10)->Enabled(), c.scraper);
        EXPECT_EQ(dlg.PageSheet(7)->Enabled(), c.specialPages);
        EXPECT_EQ(dlg.PageSheet(16)->Enabled(), c.specialPages);
        for (int p : {0, 1, 2, 3, 4, 6, 8, 9, 11, 12, 13, 15, 17, 18}) {
            EXPECT_TRUE(dlg.PageSheet(p)->Enabled()) << p;
        }
        // Cases 0 and 2 start at 0 and are expected at 0x0001 afterwards, whatever the objective.
        EXPECT_EQ(WordAt(w, CaseOffset(0, lc::Flags)), 0x0001);
        EXPECT_EQ(WordAt(w, CaseOffset(2, lc::Flags)), 0x0001);
        EXPECT_EQ(WordAt(w, CaseOffset(1, lc::Flags)), c.lowTemp ? 0x0021 : 0x0020);
        EXPECT_EQ(WordAt(w, CaseOffset(3, lc::Flags)), c.special ? 1 : 0);
        EXPECT_EQ(dlg.FirstPage, c.first);
        EXPECT_EQ(dlg.LastPage, c.last);
    }
    // Only the stored record's objectives are read by "EDIT" through the copy.
    EXPECT_EQ(dlg.DataModul->Rec.RZ, 0x07);
}

TEST_F(Z412Edit, GetInfoByNameAndRow) {
    // Names are matched regardless of case ("projekt", "BEARBEITER"); unknown or empty names give
    // "".
    dlg.DataModul->Rec.Projekt.Set("Kläranlage Süd");
    dlg.DataModul->Rec.Bearbeiter.Set("H. Muster");
    // A distinct QD for each load case (1000 to 1003), so reading from the wrong row shows up.
    for (int k = 0; k < 4; ++k) SetDoubleAt(dlg.DataModul->Rec, CaseOffset(k, lc::QD), 1000.0 + k);
    for (int k = 0; k < 4; ++k) SetWordAt(dlg.DataModul->Rec, CaseOffset(k, lc::Flags), 1);
    dlg.UpdateTables();
    TMemTable& dl = dlg.DataModul->dl;
    // The comma operator moves the cursor to the first row before the read. The expected texts
    // come from the table itself, so the test does not depend on how QD is formatted.
    const std::string qd0 = (dl.First(), dl.FieldByName("QD").AsString());
    dl.MoveBy(1);
    const std::string qd1 = dl.FieldByName("QD").AsString();
    dl.MoveBy(1);
    const std::string qd2 = dl.FieldByName("QD").AsString();
    dl.Last();
    const std::string qd3 = dl.FieldByName("QD").AsString();
    ASSERT_NE(qd0, qd2);

    // "QD#n" moves dl's cursor n rows on from where it stands, stopping at the last row, and
    // returns that row's QD. For example, from row 1, "QD#2" lands on row 3. A missing or
    // non-digit n moves nothing, and plain "QD" reads the current row.
    struct Case {
        const char* key;
        int startRow;  // where the cursor of dl stands first
        std::string text;
        int endRow;
    } const cases[] = {
        {"Projekt", 0, "Kläranlage Süd", 0},
        {"projekt", 0, "Kläranlage Süd", 0},
        {"BEARBEITER", 0, "H. Muster", 0},
        {"NoSuchField", 0, "", 0},
        {"", 0, "", 0},
        {"QD#2", 0, qd2, 2},  // two rows on from the first: load case 2
        {"QD#2", 1, qd3, 3},  // from where the cursor stood
        {"QD#2", 3, qd3, 3},  // not beyond the last row
        {"QD#0", 2, qd2, 2},
        {"QD#", 1, qd1, 1},  // no digit: row 0, the cursor stays
        {"QD#x", 0, qd0, 0},
        {"QD", 2, qd2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " from row " + std::to_string(c.startRow));
        dl.First();
        dl.MoveBy(c.startRow);
        EXPECT_EQ(dlg.GetInfo(QString::fromUtf8(c.key)).toStdString(), c.text);
        EXPECT_EQ(dl.RecNo(), c.endRow);
    }
}

// Case 0 gets distinct values and cases 1 to 3 get -1, so any value that is copied, or left alone,
// is visible.
TEST_F(Z412Edit, CopiesFromTheDesignLoadCase) {
    TPlantData& w = dlg.WorkRec;
    const std::size_t conc[] = {lc::CCSBzb, lc::SCSBzb, lc::CBSBzb, lc::XTSzb,
                                lc::SNH4zb, lc::CTKNzb, lc::SNO3zb, lc::CPzb};
    const std::size_t loads[] = {lc::BDCSBzb, lc::BDSCSBzb, lc::BDBSBzb, lc::BDXTSzb,
                                 lc::BDNH4zb, lc::BDTKNzb,  lc::BDNO3zb, lc::BDPzb};
    auto fill = [&] {
        std::size_t i = 0;
        for (std::size_t o : {lc::QD, lc::QT, lc::QWet, lc::SKSzb}) {
            SetDoubleAt(w, CaseOffset(0, o), 10.0 + static_cast<double>(i++));
            for (int k = 1; k < 4; ++k) SetDoubleAt(w, CaseOffset(k, o), -1);
        }
        for (std::size_t n = 0; n < 8; ++n) {
            SetDoubleAt(w, CaseOffset(0, conc[n]), 100.0 + static_cast<double>(n));
            SetDoubleAt(w, CaseOffset(0, loads[n]), 200.0 + static_cast<double>(n));
            for (int k = 1; k < 4; ++k) {
                SetDoubleAt(w, CaseOffset(k, conc[n]), -1);
                SetDoubleAt(w, CaseOffset(k, loads[n]), -1);
            }
        }
    };
    fill();
    // Only QD and QT are copied into case 2; QWet and the other cases keep -1.
    dlg.CopyFlowsFromDesign(2);
    EXPECT_EQ(DoubleAt(w, CaseOffset(2, lc::QD)), 10.0);
    EXPECT_EQ(DoubleAt(w, CaseOffset(2, lc::QT)), 11.0);
    EXPECT_EQ(DoubleAt(w, CaseOffset(2, lc::QWet)), -1.0);  // the wet-weather flow stays
    EXPECT_EQ(DoubleAt(w, CaseOffset(1, lc::QD)), -1.0);

    // Case 1 by concentrations, case 3 by loads.
    SetWordAt(w, CaseOffset(1, lc::Flags), 0x0010);
    SetWordAt(w, CaseOffset(3, lc::Flags), 0x0090);
    dlg.CopyQualityFromDesign(1);
    dlg.CopyQualityFromDesign(3);
    for (std::size_t n = 0; n < 8; ++n) {
        EXPECT_EQ(DoubleAt(w, CaseOffset(1, conc[n])), 100.0 + static_cast<double>(n)) << n;
        EXPECT_EQ(DoubleAt(w, CaseOffset(1, loads[n])), -1.0) << n;
        EXPECT_EQ(DoubleAt(w, CaseOffset(3, loads[n])), 200.0 + static_cast<double>(n)) << n;
        EXPECT_EQ(DoubleAt(w, CaseOffset(3, conc[n])), -1.0) << n;
        EXPECT_EQ(DoubleAt(w, CaseOffset(2, conc[n])), -1.0) << n;
    }
    EXPECT_EQ(DoubleAt(w, CaseOffset(1, lc::SKSzb)), 13.0);
    EXPECT_EQ(DoubleAt(w, CaseOffset(3, lc::SKSzb)), 13.0);
    EXPECT_EQ(DoubleAt(w, CaseOffset(2, lc::SKSzb)), -1.0);

    // Typing a value ends copying for the page's case.
    dlg.CurCase = 3;
    SetWordAt(w, CaseOffset(3, lc::Flags), 0x0099);
    dlg.ClearCopyFlows();
    EXPECT_EQ(WordAt(w, CaseOffset(3, lc::Flags)), 0x0091);
    dlg.ClearCopyQuality();
    EXPECT_EQ(WordAt(w, CaseOffset(3, lc::Flags)), 0x0081);
    EXPECT_EQ(WordAt(w, CaseOffset(1, lc::Flags)), 0x0010);
}

// The program's module creates its pages on the first edit. Until then the
// commands work without them; the first edit then opens, shows and takes
// input exactly as a form whose pages were there from the start.
TEST(Z412DeferredControls, TheFirstEditBehavesAsWithPagesFromTheStart) {
    // The built-in module starts without pages, while the default constructor builds them at once.
    // Both run the same steps, and their results must match.
    std::unique_ptr<TMainDlg> created(CreateBuiltInModule("Z412"));
    auto* deferred = dynamic_cast<TZ412Dlg*>(created.get());
    ASSERT_NE(deferred, nullptr);
    TZ412Dlg eager;
    EXPECT_TRUE(eager.ControlsCreated());
    EXPECT_FALSE(deferred->ControlsCreated());

    struct Result {
        int page = -1;
        QString caption;
        bool focusInInput = false;
        QByteArray record;
        QStringList advice;
        QString info;
    };
    auto run = [](TZ412Dlg& dlg) {
        Result r;
        EXPECT_TRUE(dlg.Exec("InitData", TExecArg(), 0, 0));
        dlg.DataModul->Rec.RZ = 0x13;  // nitrification and denitrification
        dlg.DataModul->Rec.RT = 1;
        dlg.UpdateTables();
        // CheckTopics receives the list and may rewrite it; the lists from both dialogs are
        // compared afterwards.
        QStringList topics{"TTS;SF;NV;PV;PH;OV"};
        dlg.Exec("CheckTopics", TExecArg(&topics), 0, 0);
        r.advice = topics;
        // Read before any edit, so the deferred module must answer GetInfo without its pages.
        r.info = dlg.GetInfo("RZ");
        ScopedModalRunner runner([&](QDialog&) {
            r.page = dlg.PageControl1->ActivePageIndex();
            r.caption = dlg.windowTitle();
            QApplication::setActiveWindow(&dlg);
            auto* frame = dlg.ControlOfAnchor("VBB");
            // Records whether the keyed frame's input has focus when the wizard opens.
            r.focusInInput = frame && QApplication::focusWidget() == frame->Edit;
            frame->Edit->selectAll();
            QTest::keyClicks(frame->Edit, QStringLiteral("4321"));
            dlg.DlgOK->trigger();
            return TMainDlg::mrCancel;
        });
        EXPECT_TRUE(dlg.Exec("EDIT", TExecArg(QStringLiteral("VBB")), 1, 1));
        // The stored record's raw bytes, so any difference in what was stored shows up.
        r.record =
            QByteArray(reinterpret_cast<const char*>(&dlg.DataModul->Rec), sizeof(TPlantData));
        return r;
    };
    const Result a = run(eager);
    const Result b = run(*deferred);
    EXPECT_TRUE(deferred->ControlsCreated());
    // Index 13 is the page of VBB's frame, as in the page-opening table.
    EXPECT_EQ(b.page, 13);
    EXPECT_EQ(b.page, a.page);
    EXPECT_EQ(b.caption, a.caption);
    EXPECT_EQ(b.focusInInput, a.focusInInput);
    EXPECT_EQ(b.advice, a.advice);
    EXPECT_EQ(b.info, a.info);
    EXPECT_EQ(b.record, a.record);
    EXPECT_TRUE(deferred->DataModified);
}

// The pages' enabled states of a module whose pages come later equal those of
// a form built at once: after the creation alone (the tank-type handler's
// states on a working copy of zeros) and after the first edit of a record
// (the record's states).
TEST(Z412DeferredControls, PagesTakeTheSameStatesAsWithPagesFromTheStart) {
    // One character per page, '1' for enabled and '0' for disabled, followed by " first-last".
    auto states = [](const TZ412Dlg& dlg) {
        QString s;
        for (int p = 0; p < TZ412Dlg::kPageCount; ++p)
            s += dlg.PageSheet(p)->Enabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s + QStringLiteral(" %1-%2").arg(dlg.FirstPage).arg(dlg.LastPage);
    };
    TZ412Dlg eager;
    // The controls are deferred at construction and then created explicitly, without an edit.
    TZ412Dlg created(nullptr, /*deferControls=*/true);
    created.CreateControls();
    EXPECT_EQ(states(created), states(eager));
    // With a working copy of zeros, pages 5, 7, 10, 14 and 16 are the disabled ones.
    EXPECT_EQ(states(eager), QStringLiteral("1111101011011101011 0-18"));

    for (std::uint8_t rz : {0x01, 0x13}) {
        SCOPED_TRACE(rz);
        TZ412Dlg atOnce;
        TZ412Dlg onEdit(nullptr, /*deferControls=*/true);
        for (TZ412Dlg* dlg : {&atOnce, &onEdit}) {
            dlg->InitData(QString());
            dlg->DataModul->Rec.RZ = rz;
            dlg->DataModul->Rec.RT = 2;
            // EditBegin sets up the edit without a modal loop, so the states can be read directly.
            dlg->EditBegin(QString(), 1, 1);
        }
        EXPECT_EQ(states(onEdit), states(atOnce));
        EXPECT_EQ(onEdit.PageSheet(10)->Enabled(), true);
        // RT 2 enables page 10 for both objectives. Page 5 is enabled only for 0x13, matching the
        // UpdatePages table.
        EXPECT_EQ(onEdit.PageSheet(5)->Enabled(), rz == 0x13);
    }
}

// Records the files the desktop is asked to open.
class TOpenedFiles : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> Urls;
  public slots:
    // Must stay a slot with this signature: setUrlHandler calls it by the name "Open".
    void Open(const QUrl& url) { Urls << url; }
};

// F1 in the wizard opens the application's help file, the one the form took
// over when it was shown; without that file nothing opens.
TEST(Z412Help, F1InTheWizardOpensTheApplicationsHelpFile) {
    // The help file needs content on disk; the QTemporaryDir removes it at the end of the test.
    QTemporaryDir dir;
    const QString help = dir.path() + "/Sedrano.chm";
    {
        QFile f(help);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("help");
    }
    TOpenedFiles opened;
    QDesktopServices::setUrlHandler("file", &opened, "Open");
    struct Case {
        QString helpFile;
        QList<QUrl> expected;
    } const cases[] = {
        {help, {QUrl::fromLocalFile(help)}},
        {dir.path() + "/missing.chm", {}},
        {QString(), {}},
    };
    // An existing file is opened once, as a local URL. A missing path, or an empty one, opens
    // nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.helpFile.toStdString());
        // Set before the dialog is created and shown, since the form takes the help file when it
        // is shown.
        SetApplicationHelpFile(c.helpFile);
        TZ412Dlg dlg;
        ASSERT_TRUE(dlg.Exec("InitData", TExecArg(), 0, 0));
        opened.Urls.clear();
        ScopedModalRunner runner([&](QDialog&) {
            QApplication::setActiveWindow(&dlg);
            // F1 goes to the focused widget, or to the dialog itself when nothing has focus.
            QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : &dlg;
            QTest::keyClick(at, Qt::Key_F1);
            return TMainDlg::mrCancel;
        });
        EXPECT_FALSE(dlg.Exec("EDIT", TExecArg(), 1, 2));
        EXPECT_EQ(opened.Urls, c.expected);
        // The help file is the one the form took when it was shown.
        SetApplicationHelpFile(help);
        EXPECT_EQ(dlg.HelpFile(), c.helpFile);
    }
    // Restores the URL handler and the empty help file so that later tests start without them.
    QDesktopServices::unsetUrlHandler("file");
    SetApplicationHelpFile(QString());
}

}  // namespace
}  // namespace sedrano::test

#include "z412edit_test.moc"
