// The parameter dialog and "EDITPARAMS": the 13 inputs on three pages, the
// ten fixed values written on OK, Cancel, the page buttons and "Use as
// standard values".
#include "module/z412par.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "module/editfloat.h"
#include "module/z412dlg.h"
#include "plant/datamodul.h"
#include "plant/defaults.h"
#include "platform/memtable.h"
#include "platform/qt/controls.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/modal.h"
#include "platform/qt/pagecontrol.h"
#include "tests/module/z412_support.h"

namespace sedrano::test {
namespace {

// The edits and their parameters, typed from the dialog's table.
struct EditCase {
    const char* name;
    // Index of the page in pcParam that holds the edit, counted from 0.
    int page;
    // Index into Rec.P that the edit shows on opening and writes on OK.
    int param;
};
// kEdits, kFixed and kPassed together name each of the 35 parameters exactly once: 13 edits, 10
// fixed and 12 passed through. Every index from 0 to 34 is therefore checked by one of the three
// lists.
const EditCase kEdits[] = {
    {"edfCSBi", 0, 33},      {"edfXCSBi", 0, 30}, {"edfATS0", 0, 31},  {"edfATS1", 0, 32},
    {"edfCSBoTS", 0, 34},    {"edXNBM", 1, 20},   {"edXPBM", 1, 22},   {"edXPBIOP", 1, 24},
    {"edXPBIOP_T", 1, 28},   {"edXNBM_C", 2, 21}, {"edXPBM_C", 2, 23}, {"edXPBIOP_C", 2, 25},
    {"edXPBIOP_C_T", 2, 29},
};
// The ten parameters OK resets.
const std::pair<int, double> kFixed[] = {{0, 1.072}, {1, 0.75}, {2, 0.17}, {3, 0.67},  {5, 1.103},
                                         {6, 0.15},  {7, 0.17}, {8, 0.47}, {11, 0.56}, {12, 0.15}};
// The parameters the dialog passes through.
const int kPassed[] = {4, 9, 10, 13, 14, 15, 16, 17, 18, 19, 26, 27};

// Each test gets a fresh temporary folder and a dialog initialised with a defaults path inside it.
// No file exists at that path until a test saves standard values, which is why several tests check
// that it is still absent.
class Z412Params : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        dlg.SetHomePath(dir.path() + "/");
        // The path given to InitData is where "Use as standard values" later writes, as the
        // defaults-file test shows.
        ASSERT_TRUE(dlg.Exec("InitData", TExecArg(dir.filePath("Sedrano.gdt")), 0, 0));
        // Every parameter a value of its own: 100 + its index.
        for (int i = 0; i < 35; ++i) dlg.DataModul->Rec.P[i] = 100 + i;
    }
    // Runs "EDITPARAMS"; `act` drives the dialog, its result closes it when
    // it is still open.
    void EditParams(const std::function<int(TZ412Par&)>& act) {
        // The callback answers every modal dialog opened while the runner lives. The parameter
        // dialog goes to act, a message box has its text recorded in messages and is answered 0,
        // and anything else is also answered 0.
        ScopedModalRunner runner([&](QDialog& d) {
            if (auto* par = qobject_cast<TZ412Par*>(&d)) return act(*par);
            if (auto* box = qobject_cast<QMessageBox*>(&d)) messages << box->text();
            return 0;
        });
        EXPECT_TRUE(dlg.Exec("EditParams", TExecArg(), 0, 0));
    }
    // Returns null when no TEditFloat has that object name; the first test reports that as a
    // failure instead of dereferencing it.
    static TEditFloat* Edit(TZ412Par& par, const char* name) {
        return par.findChild<TEditFloat*>(QString::fromLatin1(name));
    }

    QTemporaryDir dir;
    TZ412Dlg dlg;
    QStringList messages;
};

TEST_F(Z412Params, ShowsTheThirteenParametersOnThreePages) {
    EditParams([&](TZ412Par& par) {
        EXPECT_EQ(par.windowTitle(), QStringLiteral("Parameters"));
        EXPECT_EQ(par.chkStdParam->text(), QStringLiteral("Use as standard values"));
        // The standard-values box starts unchecked on each opening, so only a test that checks it
        // writes a defaults file.
        EXPECT_FALSE(par.chkStdParam->isChecked());
        EXPECT_EQ(par.pcParam->PageCount(), 3);
        EXPECT_EQ(par.pcParam->ActivePageIndex(), 0);
        for (const EditCase& e : kEdits) {
            SCOPED_TRACE(e.name);
            TEditFloat* edit = Edit(par, e.name);
            if (!edit) {
                ADD_FAILURE() << "no edit";
                continue;
            }
            // Each edit sits two widget levels below its page, so its grandparent is the widget
            // whose index pcParam reports.
            EXPECT_EQ(par.pcParam->IndexOf(edit->parentWidget()->parentWidget()), e.page);
            // Value and text both show 100 plus the parameter index set in SetUp; edfCSBi, for
            // example, shows 133 for parameter 33.
            EXPECT_EQ(edit->Value(), 100 + e.param);
            EXPECT_EQ(edit->text(), QString::number(100 + e.param));
            // No limits, no colours.
            EXPECT_EQ(edit->ValueMin(), 0);
            EXPECT_EQ(edit->ValueMax(), 0);
            EXPECT_EQ(edit->ValueLo(), 0);
            EXPECT_EQ(edit->ValueHi(), 0);
        }
        // The four tool buttons, listed in the order they must appear from left to right.
        struct Button {
            QToolButton* button;
            const char* caption;
            const char* hint;
        } const buttons[] = {
            {par.BtnCancel, "&Cancel", "Cancel edit"},
            {par.BtnPrevious, "&Previous", "Go to previous page"},
            {par.BtnNext, "&Next", "Go to next page"},
            {par.BtnOK, "&OK", "Finish edit"},
        };
        // Lies below any x, so the first button passes the strictly-greater check.
        int left = -1;
        for (const Button& b : buttons) {
            EXPECT_EQ(b.button->text(), QString::fromLatin1(b.caption));
            EXPECT_EQ(b.button->toolTip(), QString::fromLatin1(b.hint));
            EXPECT_GT(b.button->x(), left);  // left to right in this order
            left = b.button->x();
            // None of the buttons takes focus, so clicking OK later leaves an unconfirmed edit
            // focused.
            EXPECT_EQ(b.button->focusPolicy(), Qt::NoFocus);
        }
        // The help button exists on the form but stays hidden.
        EXPECT_TRUE(par.btnCSHelp->isHidden());
        // The page titles and captions.
        const QString titles[] = {" Influent fractions",
                                  " Incorporation of nitrogen and phosphorus, BOD-related",
                                  " Incorporation of nitrogen and phosphorus, COD-related"};
        for (int i = 0; i < 3; ++i) {
            // Titles are found by the object names lbParTitle1 to lbParTitle3, one per page; the
            // leading space is part of each expected caption.
            auto* t = par.findChild<TLabel*>(QStringLiteral("lbParTitle%1").arg(i + 1));
            if (!t) {
                ADD_FAILURE() << "no title";
                continue;
            }
            EXPECT_EQ(t->Caption(), titles[i]);
        }
        QStringList captions;
        // Gathers the HTML labels of all three pages, so each expected text is found whichever
        // page holds it.
        for (THTMLabel* l : par.findChildren<THTMLabel*>()) captions << l->HTMLText();
        for (const char* text :
             {"Fraction of dissolved COD\n", "Fraction of particular inert COD (A)\n",
              "Fraction of anorg. filtrable solids (B)\n", "wihout primary settlement\n",
              "with primary settlement\n", "COD of organic dry matter\n",
              "Nitrogen embedded in biomass X<SUB>N,BM</SUB>\n",
              "Normal uptake of phosphorus in biomass X<SUB>P,BM</SUB>\n",
              "Enhanced uptake of phosphorus  X<SUB>P,BioP</SUB>\n", "with anaerobic tank\n",
              "...at low temperature and S<SUB>NO3,EST</SUB> >= 15 mg/l\n",
              "* C<sub>BOD,IAT</sub>\n", "* C<sub>COD,IAT</sub>\n"}) {
            EXPECT_TRUE(captions.contains(QString::fromUtf8(text))) << text;
        }
        // The BOD- and COD-related pages hold four edits each, and each of these two captions
        // occurs four times.
        EXPECT_EQ(captions.count("* C<sub>BOD,IAT</sub>\n"), 4);
        EXPECT_EQ(captions.count("* C<sub>COD,IAT</sub>\n"), 4);
        return 2;
    });
}

TEST_F(Z412Params, PageButtons) {
    EditParams([&](TZ412Par& par) {
        // Each step optionally clicks one button, then gives the expected page and the expected
        // enabled state of Previous and Next.
        struct Step {
            QToolButton* click;
            int page;
            bool previous, next;
        } const steps[] = {
            {nullptr, 0, false, true},         {par.BtnNext, 1, true, true},
            {par.BtnNext, 2, true, false},     {par.BtnNext, 2, true, false},
            {par.BtnPrevious, 1, true, true},  {par.BtnPrevious, 0, false, true},
            {par.BtnPrevious, 0, false, true},
        };
        for (const Step& s : steps) {
            // A null click checks the starting state; otherwise the click handler is called
            // directly. The repeated steps show that Next on the last page and Previous on the
            // first leave the page where it is.
            if (s.click) par.BtnNext == s.click ? par.BtnNextClick() : par.BtnPreviousClick();
            EXPECT_EQ(par.pcParam->ActivePageIndex(), s.page);
            EXPECT_EQ(par.BtnPrevious->isEnabled(), s.previous);
            EXPECT_EQ(par.BtnNext->isEnabled(), s.next);
            // OK and Cancel stay enabled on every page.
            EXPECT_TRUE(par.BtnOK->isEnabled());
            EXPECT_TRUE(par.BtnCancel->isEnabled());
        }
        return 2;
    });
}

TEST_F(Z412Params, OkWritesTheEditsAndTheTenFixedValues) {
    // Snapshots to compare after OK: the whole record, and the Yh value that the data table shows
    // before any refresh.
    const TPlantData before = dlg.DataModul->Rec;
    const double dpYh = dlg.DataModul->dp.FieldByName("Yh").AsFloat();
    // Cleared so the checks after OK show that editing parameters neither marks the data modified
    // nor touches the working copy.
    dlg.DataModified = false;
    dlg.WorkRec = TPlantData{};
    EditParams([&](TZ412Par& par) {
        // The dialog must be the active window for setFocus and the simulated keys to reach the
        // edits.
        QApplication::setActiveWindow(&par);
        // Confirmed with Enter, with Tab, cleared, and typed but not confirmed.
        TEditFloat* e = Edit(par, "edfCSBi");
        e->setFocus();
        e->selectAll();
        // The comma is taken as the decimal separator, giving 0.2 in parameter 33.
        QTest::keyClicks(e, QStringLiteral("0,2"));
        QTest::keyClick(e, Qt::Key_Return);
        e = Edit(par, "edXNBM");
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("0.05"));
        // Tab confirms the value by leaving the edit, just as Enter does.
        QTest::keyClick(e, Qt::Key_Tab);
        e = Edit(par, "edXPBM_C");
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClick(e, Qt::Key_Return);
        e = Edit(par, "edXPBIOP_C_T");
        e->setFocus();
        e->selectAll();
        // The edit keeps the focus with -7 unconfirmed when OK is pressed.
        QTest::keyClicks(e, QStringLiteral("-7"));
        QTest::mouseClick(par.BtnOK, Qt::LeftButton);  // takes no focus
        return 2;
    });
    const TPlantData& rec = dlg.DataModul->Rec;
    EXPECT_DOUBLE_EQ(Param(rec, 33), 0.2);
    EXPECT_DOUBLE_EQ(Param(rec, 20), 0.05);
    EXPECT_EQ(Param(rec, 23), 0.0);   // cleared: the missing value
    EXPECT_EQ(Param(rec, 29), -7.0);  // typed and taken on OK
    // Edits that were not touched still hold 100 plus their index.
    for (int p : {30, 31, 32, 34, 22, 24, 28, 21, 25}) EXPECT_EQ(Param(rec, p), 100 + p) << p;
    // Each fixed value replaces its SetUp value; parameter 0, for example, goes from 100 to 1.072.
    for (const auto& [p, v] : kFixed) EXPECT_EQ(Param(rec, p), v) << p;
    for (int p : kPassed) EXPECT_EQ(Param(rec, p), 100 + p) << p;
    // Nothing but the parameter block changes; the table shows the old values.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&rec), 0x1968),
              QByteArray(reinterpret_cast<const char*>(&before), 0x1968));
    // The table keeps the value it had before the dialog, because OK does not refresh it.
    EXPECT_EQ(dlg.DataModul->dp.FieldByName("Yh").AsFloat(), dpYh);
    // The data stays unmodified and the working copy stays all zero after OK.
    EXPECT_FALSE(dlg.DataModified);
    EXPECT_TRUE(SameBytes(dlg.WorkRec, TPlantData{}));
    // With the standard-values box unchecked, no defaults file is written.
    EXPECT_FALSE(QFile::exists(dir.filePath("Sedrano.gdt")));
    // The next refresh shows them.
    dlg.UpdateTables();
    // Yh now shows 0.75, the fixed value that OK wrote to parameter 1.
    EXPECT_EQ(dlg.DataModul->dp.FieldByName("Yh").AsFloat(), 0.75);
}

TEST_F(Z412Params, OkWithoutAChangeStillResetsTheFixedValues) {
    EditParams([&](TZ412Par& par) {
        // The click handler is called directly, with no edit touched.
        par.BtnOKClick();
        return 2;
    });
    for (const auto& [p, v] : kFixed) EXPECT_EQ(Param(dlg.DataModul->Rec, p), v) << p;
    // All thirteen edited parameters keep their SetUp values, so OK writes back exactly what the
    // edits showed.
    for (const EditCase& e : kEdits) EXPECT_EQ(Param(dlg.DataModul->Rec, e.param), 100 + e.param);
}

TEST_F(Z412Params, CancelKeepsTheBlockEvenWithUseAsStandardValues) {
    const TPlantData before = dlg.DataModul->Rec;
    const TPlantData defaults = dlg.DataModul->DefaultRec;
    // Runs once with the Cancel button and once with reject(), which is also what closing the
    // window triggers in QDialog.
    for (bool closeBox : {false, true}) {
        EditParams([&](TZ412Par& par) {
            // A checked standard-values box and a changed edit are both set before cancelling; the
            // checks below show that neither is applied.
            par.chkStdParam->setChecked(true);
            Edit(par, "edfCSBi")->SetValue(0.9);
            if (closeBox) {
                par.reject();
            } else {
                QTest::mouseClick(par.BtnCancel, Qt::LeftButton);
            }
            return 1;
        });
        EXPECT_TRUE(SameBytes(dlg.DataModul->Rec, before));
        EXPECT_TRUE(SameBytes(dlg.DataModul->DefaultRec, defaults));
        EXPECT_FALSE(QFile::exists(dir.filePath("Sedrano.gdt")));
    }
}

// Escape in an edit is the edit's own key: it empties that edit's text and
// leaves the dialog open. Nothing is lost by it: Cancel keeps the block, and
// the next opening shows the values again. Escape with the focus outside an
// edit closes the dialog as Cancel does.
TEST_F(Z412Params, EscapeEmptiesOnlyTheFocusedEditAndLosesNothingOnCancel) {
    // A fractional value, so the edit's text can be compared as "0.05" before and after Escape.
    dlg.DataModul->Rec.P[33] = 0.05;
    const TPlantData before = dlg.DataModul->Rec;
    EditParams([&](TZ412Par& par) {
        QApplication::setActiveWindow(&par);
        TEditFloat* first = Edit(par, "edfCSBi");
        first->setFocus();
        EXPECT_EQ(first->text(), "0.05");
        QTest::keyClick(first, Qt::Key_Escape);
        EXPECT_EQ(first->text(), "");
        EXPECT_EQ(first->Value(), 0.05);  // kept until Enter or leaving the edit
        EXPECT_TRUE(par.isVisible());
        // The neighbouring edit still shows 130, parameter 30's SetUp value, so Escape affected
        // only the focused edit.
        EXPECT_EQ(Edit(par, "edfXCSBi")->text(), "130");
        QTest::mouseClick(par.BtnCancel, Qt::LeftButton);
        EXPECT_FALSE(par.isVisible());
        return 1;
    });
    // Cancel kept P[33] at 0.05 even though the edit's text had been emptied.
    EXPECT_TRUE(SameBytes(dlg.DataModul->Rec, before));
    EditParams([&](TZ412Par& par) {
        QApplication::setActiveWindow(&par);
        // Reopening loads the edit from the record again, so the emptied text is back.
        EXPECT_EQ(Edit(par, "edfCSBi")->text(), "0.05");
        par.chkStdParam->setFocus();
        // With the focus on the check box, Escape goes to the dialog and rejects it.
        QTest::keyClick(par.chkStdParam, Qt::Key_Escape);
        EXPECT_FALSE(par.isVisible());
        EXPECT_EQ(par.result(), QDialog::Rejected);
        return 1;  // not used: the dialog is closed
    });
    EXPECT_TRUE(SameBytes(dlg.DataModul->Rec, before));
}

TEST_F(Z412Params, UseAsStandardValuesWritesTheDefaultsFileOfTheInitDataFolder) {
    EditParams([&](TZ412Par& par) {
        // The edit is set before OK, so the file holds the edited value, 1.42.
        Edit(par, "edfCSBoTS")->SetValue(1.42);
        par.chkStdParam->setChecked(true);
        par.BtnOKClick();
        return 2;
    });
    // No message box appeared, so the write succeeded.
    EXPECT_TRUE(messages.isEmpty());
    QFile file(dir.filePath("Sedrano.gdt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 0x1968 (6504) bytes plus the 280-byte tail compared below at that offset make up the 6784
    // bytes.
    ASSERT_EQ(bytes.size(), 6784);
    TPlantData written;
    std::memcpy(&written, bytes.constData(), sizeof written);
    EXPECT_EQ(Param(written, 34), 1.42);
    // Parameter 1 holds its fixed value 0.75; parameter 19, which is passed through, holds its
    // SetUp value 119.
    EXPECT_EQ(Param(written, 1), 0.75);
    EXPECT_EQ(Param(written, 19), 119.0);
    // The tail past 0x1968 is written as the stored record holds it.
    EXPECT_EQ(bytes.mid(0x1968, 280),
              QByteArray(reinterpret_cast<const char*>(&dlg.DataModul->Rec) + 0x1968, 280));
    // The dialog's default record is set to the same bytes as the file.
    EXPECT_TRUE(SameBytes(written, dlg.DataModul->DefaultRec));
    // A new calculation starts from them.
    ASSERT_TRUE(dlg.Exec("InitData", TExecArg(dir.filePath("Sedrano.gdt")), 0, 0));
    EXPECT_EQ(Param(dlg.DataModul->Rec, 34), 1.42);
}

TEST_F(Z412Params, AFailedWriteOfTheDefaultsIsReported) {
    // The defaults folder lies below a regular file: no one can write there.
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // InitData accepts the unwritable path; the failure shows only when the defaults are saved.
    ASSERT_TRUE(dlg.Exec("InitData", TExecArg(dir.filePath("blocker/Sedrano.gdt")), 0, 0));
    // Refilled because InitData replaced the record that SetUp filled.
    for (int i = 0; i < 35; ++i) dlg.DataModul->Rec.P[i] = 100 + i;
    EditParams([&](TZ412Par& par) {
        par.chkStdParam->setChecked(true);
        par.BtnOKClick();
        return 2;
    });
    // Exactly one message box is shown, and its text names the path that could not be written.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("The standard values could not be saved to \"%1\".")
                               .arg(dir.filePath("blocker/Sedrano.gdt")));
    // The stored record took the parameters all the same.
    EXPECT_EQ(Param(dlg.DataModul->Rec, 1), 0.75);
}

TEST(Z412ParForm, SizeAndFirstPage) {
    // Constructed directly, without Exec, to check the form's own initial state.
    TZ412Par par;
    EXPECT_EQ(par.size(), QSize(500, 350));
    EXPECT_EQ(par.pcParam->ActivePageIndex(), 0);
    EXPECT_FALSE(par.BtnPrevious->isEnabled());
    EXPECT_TRUE(par.BtnNext->isEnabled());
}

}  // namespace
}  // namespace sedrano::test
