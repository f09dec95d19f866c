// A worksheet wizard shown on a plant record, for the tests of pages 8 to 18:
// typing into inputs as a user does, reading the working copy by offsets.
#pragma once

#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "module/editfloat.h"
#include "module/varframe.h"
#include "module/z412dlg.h"
#include "plant/datamodul.h"
#include "platform/numtext.h"
#include "platform/qt/controls.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/pagecontrol.h"
#include "tests/module/z412late_cases.h"

namespace sedrano::test {

class WizardRig {
  public:
    explicit WizardRig(char separator = '.') : separator_(separator), settings_(separator) {
        dlg = std::make_unique<TZ412Dlg>();
    }

    // Stores the record and opens the wizard on a page (index 0 .. 18), in
    // edit mode, shown and active.
    void Open(const TPlantData& rec, int page) {
        dlg->DataModul->Rec = rec;
        dlg->EditBegin(QString(), page + 1, 1);
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    }

    // A text written with "." as the separator, in the rig's separator.
    QString Num(const char* dotted) const {
        QString s = QString::fromUtf8(dotted);
        s.replace(QLatin1Char('.'), QLatin1Char(separator_));
        return s;
    }

    TEditFloat* Edit(const char* name) const {
        if (auto* frame = dlg->Ctl<TVarFrameBase>(name)) return frame->Edit;
        return dlg->Ctl<TEditFloat>(name);
    }

    // Focuses the input, replaces its text by typing and presses Enter.
    void Type(const char* name, const char* dotted) {
        TEditFloat* edit = Edit(name);
        ASSERT_NE(edit, nullptr) << name;
        ASSERT_TRUE(edit->isVisible()) << name << " is not shown";
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, Num(dotted));
        QTest::keyClick(edit, Qt::Key_Return);
    }

    TVarFrame3* Frame3(const char* name) const { return dlg->Ctl<TVarFrame3>(name); }
    QString Text(const char* name) const {
        const auto* label = dlg->Ctl<TLabel>(name);
        return label ? label->Caption() : QStringLiteral("<missing %1>").arg(name);
    }
    int Sheet(const char* pageControl) const {
        return dlg->Ctl<TPageControl>(pageControl)->ActivePageIndex();
    }
    bool Shown(const char* name) const {
        const QWidget* w = dlg->Ctl<QWidget>(name);
        return w && w->isVisible();
    }
    int Page() const { return dlg->PageControl1->ActivePageIndex(); }

    const TPlantData& Work() const { return dlg->WorkRec; }
    double At(std::size_t offset) const { return DoubleAt(dlg->WorkRec, offset); }

    char separator_;
    FormatSettingsScope settings_;
    std::unique_ptr<TZ412Dlg> dlg;
};

// One value formatted as the result texts show it (the regional separator).
inline QString F(const char* pattern, double v) {
    return QString::fromStdString(Format(pattern, {v}));
}

// The offsets at which two records differ, for a failure message.
inline std::string Differences(const TPlantData& expected, const TPlantData& actual) {
    const auto* a = reinterpret_cast<const unsigned char*>(&expected);
    const auto* b = reinterpret_cast<const unsigned char*>(&actual);
    std::ostringstream out;
    int shown = 0;
    for (std::size_t i = 0; i < sizeof(TPlantData); ++i) {
        if (a[i] == b[i]) continue;
        if (shown++ < 12) out << " 0x" << std::hex << i << std::dec;
        const std::size_t aligned = i & ~std::size_t{7};
        i = aligned + 7;  // one report per double
    }
    if (shown > 12) out << " ... (" << shown << " places)";
    return out.str();
}

}  // namespace sedrano::test
