// A numeric edit on a shown, active window, with a second edit to move the
// focus to, under a chosen decimal separator.
#pragma once

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "module/editfloat.h"
#include "platform/numtext.h"

namespace sedrano::test {

// The rig owns the window, and the window owns both edits. settings_ is declared before window, so
// the separator scope is set up before the widgets exist and is undone only after they are
// destroyed.
class EditFloatRig {
  public:
    explicit EditFloatRig(char separator) : separator_(separator), settings_(separator) {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        edit = new TEditFloat(QStringLiteral("edTest"), window.get());
        other = new QLineEdit(window.get());
        other->setObjectName(QStringLiteral("other"));
        layout->addWidget(edit);
        layout->addWidget(other);
        // The lambda captures this and records the value at the moment OnValidate fires. Since the
        // edit belongs to the rig's window, the connection ends with the rig.
        QObject::connect(edit, &TEditFloat::OnValidate, [this](TEditFloat* sender) {
            EXPECT_EQ(sender, edit);
            ++validations;
            lastValidated = sender->Value();
        });
        QObject::connect(edit, &TEditFloat::OnEnter, [this](TEditFloat*) { ++enters; });
        window->show();
        // The tests send focus changes between controls, so the window is made active first; an
        // activation that never arrives fails the test here.
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // A text written with "." as separator, in the rig's separator.
    QString Num(const char* dotted) const {
        QString s = QString::fromUtf8(dotted);
        // E.g. Num("2.5") under ',' gives "2,5".
        s.replace(QLatin1Char('.'), QLatin1Char(separator_));
        return s;
    }

    // TabFocusReason stands for a move between controls of the same window, the kind of focus
    // change the edit validates on.
    void FocusEdit() { edit->setFocus(Qt::TabFocusReason); }
    void Leave() { other->setFocus(Qt::TabFocusReason); }
    void Type(const QString& keys) { QTest::keyClicks(edit, keys); }
    void Enter() { QTest::keyClick(edit, Qt::Key_Return); }
    // The event goes straight to the edit without moving the real focus, so a test can choose any
    // reason.
    void SendFocusOut(Qt::FocusReason reason) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(edit, &out);
    }

    char separator_;
    FormatSettingsScope settings_;
    std::unique_ptr<QWidget> window;
    TEditFloat* edit = nullptr;
    QLineEdit* other = nullptr;
    int validations = 0;
    int enters = 0;
    double lastValidated = 0;
};

}  // namespace sedrano::test
