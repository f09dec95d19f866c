// Shared helpers of the tests of wizard pages 0 to 7: a realistic plant, the
// wizard opened on a page, typing into controls, and record bytes by offset.
#pragma once

#include <cstring>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "module/z412dlg.h"
#include "plant/calc.h"
#include "plant/datamodul.h"
#include "plant/defaults.h"
#include "platform/qt/pagecontrol.h"
#include "tests/module/z412loadcases_test_inputs.h"

namespace sedrano::test {

inline std::uint16_t FlagsOf(const TPlantData& rec, int k) {
    return WordAt(rec, CaseOffset(k, lc::Flags));
}
inline void SetFlags(TPlantData& rec, int k, std::uint16_t flags) {
    SetWordAt(rec, CaseOffset(k, lc::Flags), flags);
}

// The first byte where two records differ; -1 when they are the same.
inline int FirstDifference(const TPlantData& a, const TPlantData& b) {
    const auto* pa = reinterpret_cast<const unsigned char*>(&a);
    const auto* pb = reinterpret_cast<const unsigned char*>(&b);
    for (int i = 0; i < static_cast<int>(sizeof(TPlantData)); ++i) {
        if (pa[i] != pb[i]) return i;
    }
    return -1;
}

// A plant with carbon removal, nitrification and pre-anoxic denitrification,
// all four load cases active, given as concentrations, fully calculated.
inline TPlantData MakePlant() {
    TPlantData rec = BuiltInDefaults();
    rec.Projekt.Set("Kläranlage Nord");
    rec.Bearbeiter.Set("A. Engineer");
    rec.Datum = 45000;  // 2023-03-15
    rec.RZ = 0x13;
    rec.BDBSB = 3000;
    rec.nKask = 3;
    rec.VBB = 9000;
    rec.NT = 1;
    rec.RT = 2;
    const double temps[4] = {12, 10, 20, 15};
    for (int k = 0; k < 4; ++k) {
        const double s = 1 + 0.05 * k;  // each case its own influent
        TLoadCaseData& c = rec.LC[k];
        c.Flags = FlagsBit::Active;
        c.DV = DVBit::PreAnoxic;
        c.QD = 4000 * s;
        c.QT = 300 * s;
        c.QWet = 620 * s;
        c.CCSBzb = 600.4 * s;
        c.SCSBzb = 200.2 * s;
        c.CBSBzb = 300.3 * s;
        c.XTSzb = 280.6 * s;
        c.CTKNzb = 55.3 * s;
        c.SNH4zb = 33.7 * s;
        c.SNO3zb = 1.2 * s;
        c.CPzb = 9.4 * s;
        c.SKSzb = 7.5 * s;
        c.T = temps[k];
        c.fCInput = 1.4;
        c.fNInput = 2.0;
        c.TSAB = 3.5;
        c.VdV = 0.4;
        c.cx = 2;
        c._SNO3an = 8;
        c._SPO4an = 1;
        c.SorgNan = 2;
        c.RF = 2;
    }
    CalcAll(rec);
    return rec;
}

// The wizard on a record, opened on a page as "EDIT" opens it, and shown.
class Wizard {
  public:
    explicit Wizard(const TPlantData& rec, int page = 0) {
        dlg.DataModul->Rec = rec;
        Open(page);
    }
    ~Wizard() { dlg.hide(); }

    // "EDIT" on the stored record, page index `page`, edit mode 1.
    void Open(int page) {
        dlg.EditBegin(QString(), page + 1, 1);
        if (!dlg.isVisible()) dlg.show();
        QApplication::setActiveWindow(&dlg);
        QApplication::processEvents();
    }
    // Cancel: the form is hidden, WorkRec stays.
    void Close() {
        dlg.hide();
        QApplication::processEvents();
    }
    // Another record opened on the same form (as a second "EDIT" does).
    void Reopen(const TPlantData& rec, int page) {
        dlg.DataModul->Rec = rec;
        Open(page);
    }
    void GoTo(int page) {
        dlg.PageControl1->SetActivePageIndex(page);
        dlg.UpdateNavigation();
        QApplication::processEvents();
    }

    template <class T = QWidget>
    T* Ctl(const std::string& name) {
        T* w = dlg.findChild<T*>(QString::fromStdString(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Selects the whole text of a numeric edit, types `keys` and presses Enter.
    void Type(const std::string& name, const std::string& keys) {
        QWidget* w = Ctl(name);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << name << " is not shown";
        ASSERT_TRUE(w->isEnabled()) << name << " is disabled";
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            spin->selectAll();
            QTest::keyClicks(spin, QString::fromStdString(keys));
            QTest::keyClick(spin, Qt::Key_Return);
            return;
        }
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, QString::fromStdString(keys));
        QTest::keyClick(w, Qt::Key_Return);
    }

    // A user's choice of an item in a combo box.
    static void Choose(QComboBox* combo, int index) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    TZ412Dlg dlg;
};

// Copies what the live results of pages 5 to 7 take over from the design case.
inline void CopyFromDesign(TPlantData& rec, int k) {
    const std::uint16_t flags = FlagsOf(rec, k);
    if (flags & kCopyFlows) {
        for (std::size_t off : kCopiedFlows)
            SetDoubleAt(rec, CaseOffset(k, off), DoubleAt(rec, CaseOffset(0, off)));
    }
    if (flags & kCopyQuality) {
        const auto& fields = (flags & kLoadsMode) ? kCopiedLoads : kCopiedConcentrations;
        for (std::size_t off : fields)
            SetDoubleAt(rec, CaseOffset(k, off), DoubleAt(rec, CaseOffset(0, off)));
        SetDoubleAt(rec, CaseOffset(k, lc::SKSzb), DoubleAt(rec, CaseOffset(0, lc::SKSzb)));
    }
}

}  // namespace sedrano::test
