// When the numeric edit validates: on Enter and on every focus loss to another
// control, never for focus lost to another window, a popup or a closing
// window. Leaving an edit untouched never rewrites its value.
#include "tests/module/editfloat_support.h"

namespace sedrano::test {
namespace {

class EditFloatFocus : public ::testing::TestWithParam<char> {};

INSTANTIATE_TEST_SUITE_P(Separator, EditFloatFocus, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return std::string(info.param == '.' ? "Point" : "Comma");
                         });

// The shown text holds fewer digits than the stored double. A focus loss with no edit must
// validate with the exact stored value rather than re-parse the shorter text; each Leave counts
// once.
TEST_P(EditFloatFocus, TabbingThroughNeverRoundsTheStoredValue) {
    EditFloatRig rig(GetParam());
    const double stored = 1.2345678901234567;  // more digits than the text shows
    rig.edit->SetValue(stored);
    rig.FocusEdit();
    rig.Leave();
    rig.FocusEdit();
    rig.Leave();
    EXPECT_EQ(rig.validations, 2);
    EXPECT_EQ(rig.lastValidated, stored);
    EXPECT_EQ(rig.edit->Value(), stored);
}

// The second round has no typing, yet it still validates and reports the 2.5 kept from the first
// edit.
TEST_P(EditFloatFocus, LeavingValidatesEachTime) {
    EditFloatRig rig(GetParam());
    rig.edit->SetValue(4);
    rig.FocusEdit();
    rig.edit->selectAll();
    rig.Type(rig.Num("2.5"));
    rig.Leave();
    EXPECT_EQ(rig.validations, 1);
    EXPECT_EQ(rig.lastValidated, 2.5);
    rig.FocusEdit();
    rig.Leave();
    EXPECT_EQ(rig.validations, 2);
    EXPECT_EQ(rig.lastValidated, 2.5);
}

// The typed "1" lands after the "3" already shown, giving 31. Enter does not stop the later focus
// loss from validating a third time.
TEST_P(EditFloatFocus, EnterValidatesAndLeavingAfterwardsValidatesAgain) {
    EditFloatRig rig(GetParam());
    rig.edit->SetValue(3);
    rig.FocusEdit();
    rig.Enter();
    EXPECT_EQ(rig.validations, 1);
    EXPECT_EQ(rig.lastValidated, 3);
    rig.Type(QStringLiteral("1"));
    rig.Enter();
    EXPECT_EQ(rig.validations, 2);
    EXPECT_EQ(rig.lastValidated, 31);
    rig.Leave();
    EXPECT_EQ(rig.validations, 3);
    EXPECT_EQ(rig.lastValidated, 31);
}

// A fresh rig per reason keeps the counts separate. None of these reasons is a move to another
// control of the same window.
TEST_P(EditFloatFocus, FocusLostToAnotherWindowOrAPopupValidatesNothing) {
    for (Qt::FocusReason reason :
         {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
        SCOPED_TRACE(static_cast<int>(reason));
        EditFloatRig rig(GetParam());
        rig.FocusEdit();
        rig.Type(QStringLiteral("8"));
        rig.SendFocusOut(reason);
        EXPECT_EQ(rig.validations, 0);
        // 0 is the edit's initial value: the typed 8 has not been taken.
        EXPECT_EQ(rig.edit->Value(), 0);
        // The text stays edited: the next real focus loss takes it.
        rig.Leave();
        EXPECT_EQ(rig.validations, 1);
        EXPECT_EQ(rig.edit->Value(), 8);
    }
}

// The window is hidden before the focus loss is sent, so even OtherFocusReason must leave the
// typed text untaken.
TEST_P(EditFloatFocus, HidingTheWindowValidatesNothing) {
    EditFloatRig rig(GetParam());
    rig.FocusEdit();
    rig.Type(QStringLiteral("8"));
    rig.window->hide();
    rig.SendFocusOut(Qt::OtherFocusReason);
    EXPECT_EQ(rig.validations, 0);
    EXPECT_EQ(rig.edit->Value(), 0);
}

TEST_P(EditFloatFocus, SetValueDoesNotValidateButLeavingAfterwardsDoes) {
    EditFloatRig rig(GetParam());
    rig.edit->SetValue(12.75);
    EXPECT_EQ(rig.validations, 0);
    rig.FocusEdit();
    rig.Leave();
    EXPECT_EQ(rig.validations, 1);
    EXPECT_EQ(rig.lastValidated, 12.75);
}

// Backspace at the end of "12.75" leaves "12.7". That edited text, not the value set before, is
// what the focus loss parses.
TEST_P(EditFloatFocus, AnEditAfterSetValueIsParsed) {
    EditFloatRig rig(GetParam());
    rig.edit->SetValue(12.75);
    rig.FocusEdit();
    rig.edit->end(false);
    QTest::keyClick(rig.edit, Qt::Key_Backspace);
    rig.Leave();
    EXPECT_EQ(rig.validations, 1);
    EXPECT_EQ(rig.edit->Value(), 12.7);
}

// CommitEdit takes the text only when it has been edited since it was last taken. A second call
// straight after the first adds no validation.
TEST_P(EditFloatFocus, CommitEditTakesOnlyAnEditedText) {
    EditFloatRig rig(GetParam());
    rig.edit->SetValue(1.2345678901234567);
    rig.edit->CommitEdit();
    EXPECT_EQ(rig.validations, 0);
    rig.FocusEdit();
    rig.Type(QStringLiteral("9"));
    rig.edit->CommitEdit();
    EXPECT_EQ(rig.validations, 1);
    rig.edit->CommitEdit();
    EXPECT_EQ(rig.validations, 1);
}

// enters counts OnEnter. Focus coming back from another window must not fire it; focus tabbed in
// from the other edit must.
TEST_P(EditFloatFocus, EnterEventOnlyForFocusFromAnotherControl) {
    EditFloatRig rig(GetParam());
    rig.FocusEdit();
    EXPECT_EQ(rig.enters, 1);
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(rig.edit, &away);
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(rig.edit, &back);
    EXPECT_EQ(rig.enters, 1);
    rig.Leave();
    rig.FocusEdit();
    EXPECT_EQ(rig.enters, 2);
}

}  // namespace
}  // namespace sedrano::test
