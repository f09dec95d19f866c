// Wizard navigation of the base form: first and last enabled page, the
// navigation actions by page and edit mode, Next and Previous skipping
// disabled pages, taking a typed number before the page changes.
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "module/editfloat.h"
#include "platform/qt/modal.h"
#include "tests/module/maindlg_support.h"

namespace sedrano::test {
namespace {

// UpdatePages sets FirstPage and LastPage to the indices of the first and last enabled pages. With
// no enabled page FirstPage becomes the page count and LastPage stays 0: "000" gives 3 and 0, and
// "" gives 0 and 0. For "0110100" the enabled pages are 1, 2 and 4, so the result is 1 and 4.
TEST(MainDlgNav, UpdatePagesFindsFirstAndLastEnabledPage) {
    struct Case {
        const char* pages;
        int first, last;
    } const cases[] = {
        {"", 0, 0},      {"000", 3, 0},   {"111", 0, 2},     {"01010", 1, 3},
        {"10000", 0, 0}, {"00001", 4, 4}, {"1101101", 0, 6}, {"0110100", 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        RecordingDlg dlg(c.pages);
        dlg.UpdatePages();
        EXPECT_EQ(dlg.FirstPage, c.first);
        EXPECT_EQ(dlg.LastPage, c.last);
    }
}

// Previous is enabled only above FirstPage, and Next only below LastPage. OK shows in mode 1 or on
// LastPage itself. For "0110100" (first 1, last 4): page 5 enables Previous only and hides OK in
// modes 0 and 2. Page 0 enables Next only, because 0 lies below FirstPage.
TEST(MainDlgNav, ActionsByPageAndEditMode) {
    struct Case {
        const char* pages;
        int active, mode;
        bool previous, next, ok;
    } const cases[] = {
        {"1101101", 0, 0, false, true, false},
        {"1101101", 6, 0, true, false, true},
        {"1101101", 3, 0, true, true, false},
        {"1101101", 3, 1, true, true, true},
        {"1101101", 0, 1, false, true, true},
        {"1101101", 2, 0, true, true, false},    // a disabled page can be shown
        {"1101101", -1, 0, false, true, false},  // no page
        {"1101101", -1, 1, false, true, true},
        {"0110100", 4, 0, true, false, true},
        {"0110100", 1, 0, false, true, false},
        {"0110100", 5, 0, true, false, false},  // beyond the last enabled page
        {"0110100", 5, 2, true, false, false},  // only mode 1 shows OK everywhere
        {"0110100", 0, 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pages << " page " << c.active << " mode " << c.mode);
        RecordingDlg dlg(c.pages);
        dlg.EditMode = c.mode;
        dlg.PageControl1->SetActivePageIndex(c.active);
        dlg.UpdatePages();
        dlg.UpdateNavigation();
        EXPECT_EQ(dlg.DlgPrevious->isEnabled(), c.previous);
        EXPECT_EQ(dlg.DlgNext->isEnabled(), c.next);
        EXPECT_EQ(dlg.DlgOK->isVisible(), c.ok);
        // The form is never shown here, so plain isVisible on the button would be false;
        // visibility is checked relative to the navigation panel instead.
        EXPECT_EQ(dlg.BtnOK->isVisibleTo(dlg.pnlNavigate), c.ok);
        EXPECT_EQ(dlg.BtnNext->isEnabled(), c.next);
        // With no active page (-1) the navigation sets CurrentPage to 255.
        const int current = c.active < 0 ? 255 : c.active;
        EXPECT_EQ(dlg.CurrentPage, current);
        // Together UpdatePages and UpdateNavigation load and update the current page exactly once,
        // in that order.
        EXPECT_EQ(dlg.calls, (std::vector<std::string>{"LoadPage " + std::to_string(current),
                                                       "UpdatePage " + std::to_string(current)}));
    }
}

// Next and Previous jump over disabled pages to the nearest enabled one. In "1101101" Next goes 1
// to 3 and 4 to 6. From no page, Next lands on FirstPage: 2 in "0011". From the disabled page 2,
// Next still reaches 3.
TEST(MainDlgNav, NextAndPreviousSkipDisabledPages) {
    struct Case {
        const char* pages;
        int from;
        bool next;  // else Previous
        int to;     // page shown afterwards
        bool navigated;
    } const cases[] = {
        {"1101101", 0, true, 1, true},   {"1101101", 1, true, 3, true},
        {"1101101", 3, true, 4, true},   {"1101101", 4, true, 6, true},
        {"1101101", 6, true, 6, false},  // action disabled on the last enabled page
        {"1101101", 6, false, 4, true},  {"1101101", 4, false, 3, true},
        {"1101101", 3, false, 1, true},  {"1101101", 1, false, 0, true},
        {"1101101", 0, false, 0, false},  // action disabled on the first enabled page
        {"1101101", -1, true, 0, true},   // no page: Next goes to the first enabled page
        {"0011", -1, true, 2, true},     {"1101101", -1, false, -1, false},
        {"1101101", 2, true, 3, true},  // from a disabled page shown by number
        {"1101101", 5, false, 4, true},  {"0110100", 0, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.pages << " from " << c.from << (c.next ? " Next" : " Previous"));
        RecordingDlg dlg(c.pages);
        // Open clears the recorded calls, so only the calls made by the step itself are compared.
        dlg.Open(c.from, 0);
        (c.next ? dlg.DlgNext : dlg.DlgPrevious)->trigger();
        EXPECT_EQ(dlg.PageControl1->ActivePageIndex(), c.to);
        if (c.navigated) {
            EXPECT_EQ(dlg.calls, (std::vector<std::string>{"LoadPage " + std::to_string(c.to),
                                                           "UpdatePage " + std::to_string(c.to)}));
        } else {
            // A disabled QAction ignores trigger(), so nothing is loaded or updated.
            EXPECT_TRUE(dlg.calls.empty());
        }
    }
}

// Each case starts where no enabled page lies in the chosen direction. "1100" from 1 going Next
// finds only pages 2 and 3, which are disabled.
TEST(MainDlgNav, StepsThatFindNoEnabledPageChangeNothing) {
    // Called directly (not through the disabled actions): beyond the last
    // enabled page only disabled pages follow.
    struct Case {
        const char* pages;
        int from;
        bool next;
    } const cases[] = {
        {"1100", 1, true}, {"1100", 3, true}, {"0011", 2, false}, {"0011", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pages << " from " << c.from);
        RecordingDlg dlg(c.pages);
        dlg.Open(c.from, 0);
        // Calling the Execute methods directly skips the enabled check of the actions.
        if (c.next)
            dlg.DlgNextExecute();
        else
            dlg.DlgPreviousExecute();
        EXPECT_EQ(dlg.PageControl1->ActivePageIndex(), c.from);
        EXPECT_TRUE(dlg.calls.empty());
    }
}

// With no pages at all, both directions leave the active index at -1 and must not fail.
TEST(MainDlgNav, EmptyPageControlNavigatesNowhere) {
    RecordingDlg dlg("");
    dlg.Open(-1, 0);
    dlg.DlgNextExecute();
    dlg.DlgPreviousExecute();
    EXPECT_EQ(dlg.PageControl1->ActivePageIndex(), -1);
}

// A form whose page 0 holds a numeric edit that records its validation.
class InputDlg : public RecordingDlg {
  public:
    InputDlg() : RecordingDlg("111") {
        edit = new TEditFloat(QStringLiteral("edBDBSB"), PageControl1->Page(0));
        // std::to_string prints six decimals, so typing 5 records "Validate 5.000000".
        connect(edit, &TEditFloat::OnValidate, [this](TEditFloat* e) {
            calls.push_back("Validate " + std::to_string(e->Value()));
        });
    }
    TEditFloat* edit;
};

TEST(MainDlgNav, TypedNumberIsTakenBeforeTheWizardMovesOrCloses) {
    struct Case {
        const char* what;
        // A pointer to member picks which action of each fresh form is triggered.
        QAction* InputDlg::*action;
        int result;
        std::vector<std::string> calls;
    };
    // OK and Next validate the typed text before loading the page. Next loads page 1. Cancel
    // validates nothing and records nothing.
    const Case cases[] = {
        {"OK",
         &InputDlg::DlgOK,
         TMainDlg::mrOk,
         {"Validate 5.000000", "LoadPage 0", "UpdatePage 0"}},
        {"Next",
         &InputDlg::DlgNext,
         TMainDlg::mrCancel,
         {"Validate 5.000000", "LoadPage 1", "UpdatePage 1"}},
        {"Cancel", &InputDlg::DlgCancel, TMainDlg::mrCancel, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputDlg dlg;
        // Mode 1 shows OK on page 0 as well, so the OK action can fire there.
        dlg.Open(0, 1);
        // ShowModal selects CurrentPage, so this keeps page 0 and its edit on screen.
        dlg.CurrentPage = 0;
        ScopedModalRunner runner([&](QDialog&) {
            // Focus first, so the key clicks reach the edit.
            dlg.edit->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(dlg.edit, QStringLiteral("5"));
            (dlg.*c.action)->trigger();
            return TMainDlg::mrCancel;
        });
        // Next leaves the form open. Its expected mrCancel is the value the runner returns.
        EXPECT_EQ(dlg.ShowModal(), c.result);
        EXPECT_EQ(dlg.calls, c.calls);
    }
}

// The edit holds a value with seventeen significant digits and is focused but not typed into. OK
// must neither validate it nor change the stored double.
TEST(MainDlgNav, UntouchedNumberIsNotRewrittenOnOk) {
    InputDlg dlg;
    dlg.Open(0, 1);
    dlg.CurrentPage = 0;
    dlg.edit->SetValue(1.2345678901234567);
    ScopedModalRunner runner([&](QDialog&) {
        dlg.edit->setFocus(Qt::TabFocusReason);
        dlg.DlgOK->trigger();
        return TMainDlg::mrCancel;
    });
    EXPECT_EQ(dlg.ShowModal(), TMainDlg::mrOk);
    EXPECT_EQ(dlg.calls, (std::vector<std::string>{"LoadPage 0", "UpdatePage 0"}));
    EXPECT_EQ(dlg.edit->Value(), 1.2345678901234567);
}

}  // namespace
}  // namespace sedrano::test
