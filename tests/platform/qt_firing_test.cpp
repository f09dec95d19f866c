// The firing contract of the form controls: for each kind, setting the state
// from code to the same value, to a new value, and a user action, counted
// against the event rule the page loading and input handlers rely on.
#include <functional>
#include <memory>

#include <QButtonGroup>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/qt/controls.h"
#include "platform/qt/htmllabel.h"

namespace sedrano::test {
namespace {

// A control under test on its own top-level window.
struct Rig {
    // The window owns every control built on it as its Qt parent, so each test's controls are
    // destroyed with the rig. calls counts handler invocations, and the test zeroes it before each
    // step so that every expectation counts one step alone.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    int calls = 0;
};

// One row per control kind: how to build the control, three actions run in order on the same
// control, and the handler calls each action must cause.
struct FiringCase {
    const char* name;  // test name
    // Readable description used by PrintTo and in the failure messages, while name becomes the
    // test's suffix.
    const char* kind;
    // Builds the control on rig.window in its initial state, then hangs the
    // counting handler on its event.
    std::function<void(Rig&)> make;
    // Sets the state that make left, so a control that fires on any assignment would show up here
    // as a nonzero count.
    std::function<void(Rig&)> setSame;
    // Runs after setSame, so it always starts from the initial state and moves it somewhere else.
    std::function<void(Rig&)> setNew;
    // Runs after setNew, on the shown window, through a simulated mouse click or key press.
    std::function<void(Rig&)> user;
    // For example, the check box expects 0, 1, 1: a set to the same state is silent, while both a
    // new state from code and a click fire once.
    int expectSame;
    int expectNew;
    int expectUser;
};

// The actions find the control again by the name passed to its constructor, so make and the
// actions share no pointer. A missing control is recorded as a test failure naming it.
template <class T>
T* Find(Rig& rig, const char* name) {
    T* w = rig.window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The rows where both code steps expect 0, TPCheck and the combo box, fire only for the user, even
// when code sets a new state.
const FiringCase kCases[] = {
    {"CheckBox", "check box (toggled)",
     [](Rig& r) {
         auto* c = new TCheckBox(QStringLiteral("chk"), r.window.get());
         c->SetChecked(false);
         // The handler is hung last, after the initial state is set, as the make contract
         // requires.
         QObject::connect(c, &TCheckBox::OnClick, [&r] { ++r.calls; });
     },
     [](Rig& r) { Find<TCheckBox>(r, "chk")->SetChecked(false); },
     [](Rig& r) { Find<TCheckBox>(r, "chk")->SetChecked(true); },
     [](Rig& r) { QTest::mouseClick(Find<TCheckBox>(r, "chk"), Qt::LeftButton); }, 0, 1, 1},
    {"PCheck", "TPCheck (user click only)",
     [](Rig& r) {
         auto* c = new TPCheck(QStringLiteral("pchk"), r.window.get());
         c->SetChecked(false);
         QObject::connect(c, &TPCheck::OnClick, [&r] { ++r.calls; });
     },
     [](Rig& r) { Find<TPCheck>(r, "pchk")->SetChecked(false); },
     [](Rig& r) { Find<TPCheck>(r, "pchk")->SetChecked(true); },
     [](Rig& r) { QTest::mouseClick(Find<TPCheck>(r, "pchk"), Qt::LeftButton); }, 0, 0, 1},
    {"RadioPair", "radio button pair (becomes checked)",
     [](Rig& r) {
         // Both buttons get the counting handler, so a signal from either one is counted.
         auto* a = new TRadioButton(QStringLiteral("rbA"), r.window.get());
         auto* b = new TRadioButton(QStringLiteral("rbB"), r.window.get());
         // Makes the two buttons exclusive, so checking rbB from code unchecks rbA. Only rbB's
         // handler fires for that change, which is why setNew expects 1 and not 2.
         GroupRadioButtons({a, b}, r.window.get());
         a->SetChecked(true);
         for (TRadioButton* rb : {a, b})
             QObject::connect(rb, &TRadioButton::OnClick, [&r] { ++r.calls; });
     },
     [](Rig& r) { Find<TRadioButton>(r, "rbA")->SetChecked(true); },
     [](Rig& r) { Find<TRadioButton>(r, "rbB")->SetChecked(true); },  // unchecks rbA silently
     [](Rig& r) { QTest::mouseClick(Find<TRadioButton>(r, "rbA"), Qt::LeftButton); }, 0, 1, 1},
    {"Edit", "edit (text changed)",
     [](Rig& r) {
         auto* e = new TEdit(QStringLiteral("ed"), r.window.get());
         e->SetText(QStringLiteral("abc"));
         QObject::connect(e, &TEdit::OnChange, [&r] { ++r.calls; });
     },
     [](Rig& r) { Find<TEdit>(r, "ed")->SetText(QStringLiteral("abc")); },
     [](Rig& r) { Find<TEdit>(r, "ed")->SetText(QStringLiteral("abd")); },
     [](Rig& r) { QTest::keyClick(Find<TEdit>(r, "ed"), Qt::Key_X); }, 0, 1, 1},
    {"DateEdit", "date edit (date changed)",
     [](Rig& r) {
         auto* d = new TDateEdit(QStringLiteral("edDatum"), r.window.get());
         d->SetDate(QDate(2024, 1, 2));
         QObject::connect(d, &TDateEdit::OnChange, [&r] { ++r.calls; });
     },
     [](Rig& r) { Find<TDateEdit>(r, "edDatum")->SetDate(QDate(2024, 1, 2)); },
     [](Rig& r) { Find<TDateEdit>(r, "edDatum")->SetDate(QDate(2024, 3, 4)); },
     [](Rig& r) { QTest::keyClick(Find<TDateEdit>(r, "edDatum"), Qt::Key_Up); }, 0, 1, 1},
    {"SpinEdit", "spin edit (value changed)",
     [](Rig& r) {
         // The range 2..4 shapes the user step: setNew leaves 3 and Key_Up moves it to 4. Starting
         // from 4, the key would change nothing.
         auto* s = new TSpinEdit(QStringLiteral("spKask"), r.window.get());
         s->setRange(2, 4);
         s->SetValue(2);
         QObject::connect(s, &TSpinEdit::OnChange, [&r] { ++r.calls; });
     },
     [](Rig& r) { Find<TSpinEdit>(r, "spKask")->SetValue(2); },
     [](Rig& r) { Find<TSpinEdit>(r, "spKask")->SetValue(3); },
     [](Rig& r) { QTest::keyClick(Find<TSpinEdit>(r, "spKask"), Qt::Key_Up); }, 0, 1, 1},
    {"ComboBox", "combo box (user choice only)",
     [](Rig& r) {
         auto* c = new TComboBox(QStringLiteral("cbxNT"), r.window.get());
         c->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
         // After setNew leaves index 2, Key_Up in the user step moves the choice to index 1, a
         // real change, so it fires once.
         c->SetItemIndex(0);
         QObject::connect(c, &TComboBox::OnChange, [&r] { ++r.calls; });
     },
     [](Rig& r) { Find<TComboBox>(r, "cbxNT")->SetItemIndex(0); },
     [](Rig& r) { Find<TComboBox>(r, "cbxNT")->SetItemIndex(2); },
     [](Rig& r) { QTest::keyClick(Find<TComboBox>(r, "cbxNT"), Qt::Key_Up); }, 0, 0, 1},
};

// Lets googletest print a row as its kind instead of as raw bytes in the output for parameterised
// tests.
void PrintTo(const FiringCase& c, std::ostream* os) {
    *os << c.kind;
}

class FiringContract : public ::testing::TestWithParam<FiringCase> {};

// The steps share one control and run in a fixed order, each starting from the state the step
// before left.
TEST_P(FiringContract, CountsHandlerCallsAgainstTheRule) {
    const FiringCase& c = GetParam();
    Rig rig;
    c.make(rig);
    // Shown before any action, so the simulated click or key in the user step reaches a visible
    // window.
    rig.window->show();
    // Zeroed after make, so nothing that building the control fired is counted against setSame.
    rig.calls = 0;
    c.setSame(rig);
    EXPECT_EQ(rig.calls, c.expectSame) << c.kind << ": set from code to the same state";
    rig.calls = 0;
    c.setNew(rig);
    EXPECT_EQ(rig.calls, c.expectNew) << c.kind << ": set from code to a new state";
    rig.calls = 0;
    c.user(rig);
    EXPECT_EQ(rig.calls, c.expectUser) << c.kind << ": user action";
}

// The last argument names each instance after the row's name field, for example CheckBox, which
// holds only identifier characters as googletest requires.
INSTANTIATE_TEST_SUITE_P(Controls, FiringContract, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FiringCase>& info) {
                             return std::string(info.param.name);
                         });

// Unchecking the checked button from code leaves neither button checked and fires nothing. The
// pair is still exclusive afterwards: checking b fires once, then checking a fires once and
// unchecks b silently, for 2 calls in all.
TEST(RadioButton, UncheckingFromCodeFiresNothingAndChecksNoOther) {
    QWidget w;
    auto* a = new TRadioButton(QStringLiteral("rbKonz"), &w);
    auto* b = new TRadioButton(QStringLiteral("rbFracht"), &w);
    GroupRadioButtons({a, b}, &w);
    a->SetChecked(true);
    int calls = 0;
    for (TRadioButton* rb : {a, b}) QObject::connect(rb, &TRadioButton::OnClick, [&] { ++calls; });
    a->SetChecked(false);
    EXPECT_FALSE(a->Checked());
    EXPECT_FALSE(b->Checked());
    EXPECT_EQ(calls, 0);
    // The pair stays exclusive afterwards.
    b->SetChecked(true);
    a->SetChecked(true);
    EXPECT_TRUE(a->Checked());
    EXPECT_FALSE(b->Checked());
    EXPECT_EQ(calls, 2);
}

// A click on the button that is already checked changes no state, so the handler is not called and
// the button stays checked.
TEST(RadioButton, ClickOnTheCheckedButtonFiresNothing) {
    QWidget w;
    auto* a = new TRadioButton(QStringLiteral("rbBSB"), &w);
    auto* b = new TRadioButton(QStringLiteral("rbCSB"), &w);
    GroupRadioButtons({a, b}, &w);
    a->SetChecked(true);
    w.show();
    int calls = 0;
    QObject::connect(a, &TRadioButton::OnClick, [&] { ++calls; });
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(a->Checked());
}

// Two groups on one parent: checking bsb unchecks only csb, its own partner, and leaves fracht in
// the other pair checked.
TEST(RadioButton, TwoPairsOnOneParentAreIndependent) {
    QWidget w;
    auto* konz = new TRadioButton(QStringLiteral("rbKonz"), &w);
    auto* fracht = new TRadioButton(QStringLiteral("rbFracht"), &w);
    auto* bsb = new TRadioButton(QStringLiteral("rbBSB"), &w);
    auto* csb = new TRadioButton(QStringLiteral("rbCSB"), &w);
    GroupRadioButtons({konz, fracht}, &w);
    GroupRadioButtons({bsb, csb}, &w);
    fracht->SetChecked(true);
    csb->SetChecked(true);
    EXPECT_TRUE(fracht->Checked());
    EXPECT_TRUE(csb->Checked());
    bsb->SetChecked(true);
    EXPECT_TRUE(fracht->Checked());
    EXPECT_FALSE(csb->Checked());
}

// The space key toggles both kinds and counts as a user click. This includes TPCheck, which
// ignores sets from code.
TEST(CheckBox, SpaceKeyCountsAsUserClickForBothKinds) {
    QWidget w;
    auto* chk = new TCheckBox(QStringLiteral("chkNitri"), &w);
    auto* pchk = new TPCheck(QStringLiteral("chkStdF"), &w);
    w.show();
    int chkCalls = 0, pchkCalls = 0;
    QObject::connect(chk, &TCheckBox::OnClick, [&] { ++chkCalls; });
    QObject::connect(pchk, &TPCheck::OnClick, [&] { ++pchkCalls; });
    QTest::keyClick(chk, Qt::Key_Space);
    QTest::keyClick(pchk, Qt::Key_Space);
    EXPECT_EQ(chkCalls, 1);
    EXPECT_EQ(pchkCalls, 1);
    EXPECT_TRUE(chk->Checked());
    EXPECT_TRUE(pchk->Checked());
}

// A combo box fires nothing for indexes set from code. An index outside the items, 5 with two
// items, leaves -1 rather than keeping the earlier 1.
TEST(ComboBox, RefillingAndIndexOutsideTheItemsFireNothing) {
    QWidget w;
    auto* c = new TComboBox(QStringLiteral("cbxRT"), &w);
    int calls = 0;
    QObject::connect(c, &TComboBox::OnChange, [&] { ++calls; });
    c->addItems({QStringLiteral("Suction scraper"), QStringLiteral("Blade scraper")});
    c->SetItemIndex(1);
    c->SetItemIndex(5);
    EXPECT_EQ(c->ItemIndex(), -1);
    c->clear();
    c->addItem(QStringLiteral("x"));
    c->SetItemIndex(-1);
    EXPECT_EQ(c->ItemIndex(), -1);
    EXPECT_EQ(calls, 0);
}

// Stack object with no parent, since nothing is shown. 0 becomes the lower bound 2 and 9 the upper
// bound 4. Both differ from the value before, so each fires once, for 2 calls.
TEST(SpinEdit, ValueOutsideTheRangeShowsTheNearerBound) {
    TSpinEdit s(QStringLiteral("spKask"));
    s.setRange(2, 4);
    s.SetValue(3);
    int calls = 0;
    QObject::connect(&s, &TSpinEdit::OnChange, [&] { ++calls; });
    s.SetValue(0);
    EXPECT_EQ(s.Value(), 2);
    s.SetValue(9);
    EXPECT_EQ(s.Value(), 4);
    EXPECT_EQ(calls, 2);
}

TEST(Edit, MaxLengthLimitsTypingButNotTextSetFromCode) {
    QWidget w;
    auto* e = new TEdit(QStringLiteral("edBez"), &w);
    // The limit of 3 applies to typing only: typed "abcd" keeps "abc", while "abcdef" set from
    // code stays whole.
    e->SetMaxLength(3);
    w.show();
    QTest::keyClicks(e, QStringLiteral("abcd"));
    EXPECT_EQ(e->Text(), QStringLiteral("abc"));
    e->SetText(QStringLiteral("abcdef"));
    EXPECT_EQ(e->Text(), QStringLiteral("abcdef"));
    // Moves the cursor to the end without selecting, so the next key lands after the text instead
    // of replacing a selection.
    e->end(false);
    QTest::keyClick(e, Qt::Key_G);
    EXPECT_EQ(e->Text(), QStringLiteral("abcdef"));
    // Deleting is still allowed on text longer than the limit; only additions are refused.
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->Text(), QStringLiteral("abcde"));
}

// The rule for text set from code holds whichever pointer type sets it:
// QLineEdit::setText is not virtual, so a caller holding a QLineEdit* reaches
// the control without passing through TEdit.
TEST(Edit, TextSetFromCodeThroughAnyPointerTypeIsKeptWholeAndAcceptable) {
    // Each row reaches the text through another path: the control's own setter, setText on a TEdit
    // pointer, and setText on a QLineEdit pointer.
    struct Case {
        const char* caller;
        std::function<void(TEdit*, const QString&)> set;
    } const cases[] = {
        {"TEdit::SetText", [](TEdit* e, const QString& t) { e->SetText(t); }},
        {"TEdit* setText", [](TEdit* e, const QString& t) { e->setText(t); }},
        {"QLineEdit* setText",
         [](TEdit* e, const QString& t) { static_cast<QLineEdit*>(e)->setText(t); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        // A fresh window and control per row, so no row sees text, changes or a limit left by
        // another.
        QWidget w;
        auto* e = new TEdit(QStringLiteral("edBez"), &w);
        e->SetMaxLength(3);
        w.show();
        // Typed before the counter is connected, so this typing is not counted.
        QTest::keyClicks(e, QStringLiteral("ab"));
        int changes = 0;
        QObject::connect(e, &TEdit::OnChange, [&changes] { ++changes; });
        // Counts the editingFinished signals that the Return key below produces.
        QSignalSpy finished(e, &QLineEdit::editingFinished);

        c.set(e, QStringLiteral("abcdef"));
        EXPECT_EQ(e->Text(), QStringLiteral("abcdef"));
        EXPECT_EQ(changes, 1);
        // Accepted as it stands: Enter finishes the edit.
        EXPECT_TRUE(e->hasAcceptableInput());
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_EQ(finished.count(), 1);

        // The user can shorten the text but not lengthen it.
        e->end(false);
        QTest::keyClick(e, Qt::Key_G);
        EXPECT_EQ(e->Text(), QStringLiteral("abcdef"));
        QTest::keyClick(e, Qt::Key_Backspace);
        EXPECT_EQ(e->Text(), QStringLiteral("abcde"));
        // The rejected 'g' changed nothing. Only the backspace adds a change, for 2.
        EXPECT_EQ(changes, 2);

        // Set from code after the user's edits: kept whole again, even when
        // longer than anything typed before.
        c.set(e, QStringLiteral("uvwxyz12"));
        EXPECT_EQ(e->Text(), QStringLiteral("uvwxyz12"));
        EXPECT_TRUE(e->hasAcceptableInput());
        EXPECT_EQ(changes, 3);
    }
}

// Press and release at x 10, halfway down, land on the anchor text, which starts at the left edge.
// The window must be exposed first, or the mouse events may not reach the label. The first
// argument of the only signal is the href exactly as written.
TEST(HTMLabel, LinkClickReportsTheHrefUnchanged) {
    THTMLabel label(QStringLiteral("MsgRSTS"));
    label.SetHTMLText(QStringLiteral("<A HREF=\"TSZN\">WWWWWWWWWWWWWWWW</A>"));
    label.resize(300, 40);
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    QSignalSpy spy(&label, &THTMLabel::OnAnchorClick);
    const QPoint onLink(10, label.height() / 2);
    QTest::mousePress(&label, Qt::LeftButton, {}, onLink);
    QTest::mouseRelease(&label, Qt::LeftButton, {}, onLink);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("TSZN"));
}

}  // namespace
}  // namespace sedrano::test
