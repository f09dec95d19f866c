// The module base form: size rule, fields after creation, command names and
// the neutral answers of the base operations, page lookup, focusing by name,
// modal runs.
#include <optional>
#include <type_traits>
#include <utility>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "module/editfloat.h"
#include "module/moduleapi.h"
#include "module/varframe.h"
#include "platform/qt/controls.h"
#include "platform/qt/dpi.h"
#include "platform/qt/help.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/modal.h"
#include "tests/module/maindlg_support.h"

namespace sedrano::test {
namespace {

// The form size scales 640 by 490 with the screen's pixels per inch over 96, cut to whole pixels.
// At 120 ppi the height is 490·120/96 = 612.5, which becomes 612. At 144 ppi it is exactly 735.
TEST(MainDlg, SizeFollowsTheScreenResolutionTruncated) {
    struct Case {
        int ppi, width, height;
    } const cases[] = {{96, 640, 490}, {120, 800, 612}, {144, 960, 735}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ppi);
        EXPECT_EQ(TMainDlg::FormSize(c.ppi), QSize(c.width, c.height));
        // The constructor reads the screen resolution set here, so the form must be made after
        // this call.
        SetScreenPixelsPerInch(c.ppi);
        TMainDlg dlg;
        EXPECT_EQ(dlg.size(), QSize(c.width, c.height));
    }
    // This resets the resolution so the 144 of the last case does not carry over to later tests.
    SetScreenPixelsPerInch(0);
}

// CurrentPage starts at 0, not at the 255 that the navigation uses for no page. The order of
// CommandNames gives the command indices checked further down.
TEST(MainDlg, FieldsAfterCreation) {
    TMainDlg dlg;
    EXPECT_EQ(dlg.Title, QStringLiteral("*** generic module ***"));
    EXPECT_EQ(dlg.FileExt, QStringLiteral(".~gd"));
    EXPECT_FALSE(dlg.Loading);
    EXPECT_FALSE(dlg.DataModified);
    EXPECT_EQ(dlg.CurrentPage, 0);
    EXPECT_TRUE(dlg.TopicList.isEmpty());
    EXPECT_TRUE(dlg.DataSetList.empty());
    EXPECT_EQ(
        dlg.CommandNames,
        QStringList({"INITDATA", "READDATA", "SAVEDATA", "EDITPARAMS", "SETTODATA", "CALCULATE",
                     "EDIT", "PUSHDATA", "POPDATA", "CHECKTOPICS", "EDITSPECIAL", "EXPORTDATA"}));
    EXPECT_EQ(dlg.objectName(), QStringLiteral("MainDlg"));
    EXPECT_EQ(dlg.PageControl1->objectName(), QStringLiteral("PageControl1"));
    EXPECT_EQ(dlg.PageControl1->PageCount(), 0);
}

// The setters keep the paths verbatim, trailing separator included.
TEST(MainDlg, PathsAreStoredByTheirSetters) {
    TMainDlg dlg;
    dlg.SetHomePath(QStringLiteral("/opt/sedrano/"));
    dlg.SetDataPath(QStringLiteral("/home/u/Documents/"));
    dlg.SetTemplPath(QStringLiteral("/home/u/.local/share/Sedrano/EN/"));
    EXPECT_EQ(dlg.HomePath, QStringLiteral("/opt/sedrano/"));
    EXPECT_EQ(dlg.DataPath, QStringLiteral("/home/u/Documents/"));
    EXPECT_EQ(dlg.TemplPath, QStringLiteral("/home/u/.local/share/Sedrano/EN/"));
}

// Each 111-wide button starts where the previous one ends: 187+111 = 298, 298+111 = 409 and
// 409+111 = 520. The 69-wide refresh button at 117 ends one pixel short of Cancel. No button takes
// keyboard focus.
TEST(MainDlg, NavigationActionsAndButtons) {
    TMainDlg dlg;
    struct Case {
        QAction* action;
        QToolButton* button;
        const char* actionName;
        const char* caption;
        int left, width;
    } const cases[] = {
        {dlg.DlgRefresh, dlg.BtnCalc, "DlgRefresh", "Refresh", 117, 69},
        {dlg.DlgCancel, dlg.BtnCancel, "DlgCancel", "&Cancel", 187, 111},
        {dlg.DlgPrevious, dlg.BtnPrevious, "DlgPrevious", "&Previous", 298, 111},
        {dlg.DlgNext, dlg.BtnNext, "DlgNext", "&Next", 409, 111},
        {dlg.DlgOK, dlg.BtnOK, "DlgOK", "&OK", 520, 111},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actionName);
        EXPECT_EQ(c.action->objectName(), QString::fromLatin1(c.actionName));
        EXPECT_EQ(c.action->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.button->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.button->defaultAction(), c.action);
        EXPECT_EQ(c.button->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(c.button->geometry().left(), c.left);
        EXPECT_EQ(c.button->width(), c.width);
    }
    EXPECT_EQ(dlg.pnlNavigate->height(), 25);
    // The refresh button is invisible with its action; the OK button follows
    // the visibility of its action.
    EXPECT_FALSE(dlg.BtnCalc->isVisibleTo(dlg.pnlNavigate));
    dlg.DlgOK->setVisible(false);
    EXPECT_FALSE(dlg.BtnOK->isVisibleTo(dlg.pnlNavigate));
    dlg.DlgOK->setVisible(true);
    EXPECT_TRUE(dlg.BtnOK->isVisibleTo(dlg.pnlNavigate));
    // The button's text follows its default action, so renaming the action renames OK.
    dlg.DlgOK->setText(QStringLiteral("&Finish"));
    EXPECT_EQ(dlg.BtnOK->text(), QStringLiteral("&Finish"));
}

// A form made with its navigation deferred has the actions at once and shows
// the same buttons, in the same places and states, as a form made with them.
TEST(MainDlg, DeferredNavigationButtonsAppearOnTheFirstShowAsFromTheStart) {
    TMainDlg eager;
    // With deferNavigation the actions exist at once, but the panel and its buttons are null until
    // the first show.
    TMainDlg deferred(nullptr, /*deferNavigation=*/true);
    EXPECT_EQ(deferred.pnlNavigate, nullptr);
    EXPECT_EQ(deferred.BtnOK, nullptr);
    for (TMainDlg* dlg : {&eager, &deferred}) {
        ASSERT_NE(dlg->DlgOK, nullptr);
        // These changes are made before the deferred buttons exist; the buttons must still pick
        // them up when they are built.
        dlg->DlgPrevious->setEnabled(false);
        dlg->DlgOK->setText(QStringLiteral("&Finish"));
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    }
    ASSERT_NE(deferred.pnlNavigate, nullptr);
    EXPECT_EQ(deferred.pnlNavigate->geometry(), eager.pnlNavigate->geometry());
    EXPECT_EQ(deferred.PageControl1->geometry(), eager.PageControl1->geometry());
    // The panel takes the same place among the form's children, so its stacking and order match
    // the eager form.
    EXPECT_EQ(deferred.children().indexOf(deferred.pnlNavigate),
              eager.children().indexOf(eager.pnlNavigate));
    const std::pair<QToolButton*, QToolButton*> pairs[] = {
        {eager.BtnCalc, deferred.BtnCalc},
        {eager.BtnCancel, deferred.BtnCancel},
        {eager.BtnPrevious, deferred.BtnPrevious},
        {eager.BtnNext, deferred.BtnNext},
        {eager.BtnOK, deferred.BtnOK}};
    for (const auto& [e, d] : pairs) {
        SCOPED_TRACE(e->objectName().toStdString());
        EXPECT_EQ(d->objectName(), e->objectName());
        EXPECT_EQ(d->geometry(), e->geometry());
        EXPECT_EQ(d->text(), e->text());
        EXPECT_EQ(d->isVisible(), e->isVisible());
        EXPECT_EQ(d->isEnabled(), e->isEnabled());
        EXPECT_EQ(d->font(), e->font());
    }
    // The two forms must render to identical pixels.
    EXPECT_EQ(deferred.grab().toImage(), eager.grab().toImage());
    // A second show makes nothing new.
    QToolButton* ok = deferred.BtnOK;
    deferred.hide();
    deferred.show();
    EXPECT_EQ(deferred.BtnOK, ok);
    EXPECT_EQ(deferred.findChildren<QToolButton*>().size(),
              eager.findChildren<QToolButton*>().size());
}

// CommandIndex matches the whole name regardless of ASCII letter case. A prefix ("CALC"), a
// leading space, an empty name or non-ASCII input gives -1.
TEST(MainDlg, CommandIndexUpperCasesPlainAscii) {
    TMainDlg dlg;
    struct Case {
        const char* cmd;
        int index;
    } const cases[] = {
        {"InitData", 0},  {"ReadData", 1},    {"SaveData", 2},     {"EditParams", 3},
        {"SetToData", 4}, {"calculate", 5},   {"EDIT", 6},         {"PushData", 7},
        {"popdata", 8},   {"CheckTopics", 9}, {"EditSpecial", 10}, {"exportData", 11},
        {"CALC", -1},     {"", -1},           {" EDIT", -1},       {"\xc4\xb1nitdata", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        EXPECT_EQ(dlg.CommandIndex(QString::fromUtf8(c.cmd)), c.index);
        // FindCommand gives the enum value whose number equals CommandIndex, or nothing where the
        // index is -1.
        const std::optional<TModuleCommand> command = dlg.FindCommand(QString::fromUtf8(c.cmd));
        EXPECT_EQ(command.has_value(), c.index >= 0);
        if (command) {
            EXPECT_EQ(static_cast<int>(*command), c.index);
        }
    }
}

// The base Exec answers true for every command name, unknown and empty ones too, with every
// argument kind, and leaves a passed list untouched. GetInfo answers "####" for any key, and
// LoadCaseOfPage gives 0 even for page 255.
TEST(MainDlg, BaseOperationsAnswerNeutrally) {
    TMainDlg dlg;
    QStringList list;
    for (const char* cmd :
         {"InitData", "ReadData", "EDIT", "CheckTopics", "EDITSPECIAL", "nonsense", ""}) {
        SCOPED_TRACE(cmd);
        EXPECT_TRUE(dlg.Exec(QString::fromUtf8(cmd), TExecArg(), 0, 0));
        EXPECT_TRUE(dlg.Exec(QString::fromUtf8(cmd), TExecArg("Sedrano.gdt"), 1, 25));
        EXPECT_TRUE(dlg.Exec(QString::fromUtf8(cmd), TExecArg(&list), 0, 0));
    }
    EXPECT_TRUE(list.isEmpty());
    for (const char* key : {"Projekt", "Bearbeiter", "QD#2", ""}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(dlg.GetInfo(QString::fromUtf8(key)), QStringLiteral("####"));
    }
    EXPECT_EQ(dlg.LoadCaseOfPage(5), 0);
    EXPECT_EQ(dlg.LoadCaseOfPage(255), 0);
    EXPECT_EQ(dlg.Reserved2(), 0);
    EXPECT_EQ(dlg.Reserved3(), 0);
    dlg.Reserved1();
    dlg.Reserved4();
}

// GetMessages keeps the existing entries and appends one fixed line, also to an empty list.
TEST(MainDlg, GetMessagesAppendsItsOneLine) {
    TMainDlg dlg;
    QStringList list{QStringLiteral("RZ;VE")};
    EXPECT_TRUE(dlg.GetMessages(list));
    EXPECT_EQ(list, QStringList({QStringLiteral("RZ;VE"), QStringLiteral("Keine Meldungen.<br>")}));
    QStringList empty;
    EXPECT_TRUE(dlg.GetMessages(empty));
    EXPECT_EQ(empty, QStringList({QStringLiteral("Keine Meldungen.<br>")}));
}

// ShowMessages returns false and keeps the label's earlier text, with a line break appended.
TEST(MainDlg, ShowMessagesShowsNothing) {
    TMainDlg dlg;
    THTMLabel label(QStringLiteral("MsgRZ"));
    label.SetHTMLText(QStringLiteral("earlier"));
    dlg.MsgLabel = &label;
    EXPECT_FALSE(dlg.ShowMessages(QStringLiteral("RZ")));
    EXPECT_EQ(label.HTMLText(), QStringLiteral("earlier\n"));
}

// Both entry points must match the function pointer types, and the symbol names are the strings
// they are looked up by.
TEST(MainDlg, ModuleLibraryEntryPoints) {
    static_assert(std::is_same_v<decltype(&CreateModule), CreateModuleFunc>);
    static_assert(std::is_same_v<decltype(&ModuleCaption), ModuleCaptionFunc>);
    EXPECT_STREQ(kCreateModuleSymbol, "CreateModule");
    EXPECT_STREQ(kModuleCaptionSymbol, "ModuleCaption");
}

// A default argument, nullptr or a null char pointer all count as none, with empty Text(). An
// empty string is still a Text argument. A list argument yields its pointer and an empty Text().
TEST(MainDlg, ExecArgumentKinds) {
    QStringList list;
    EXPECT_TRUE(TExecArg().IsNone());
    EXPECT_TRUE(TExecArg(nullptr).IsNone());
    EXPECT_TRUE(TExecArg(static_cast<const char*>(nullptr)).IsNone());
    EXPECT_EQ(TExecArg(static_cast<const char*>(nullptr)).Text(), QString());
    EXPECT_EQ(TExecArg("VBB").Text(), QStringLiteral("VBB"));
    EXPECT_EQ(TExecArg("").kind(), TExecArg::Kind::Text);
    EXPECT_EQ(TExecArg(&list).List(), &list);
    EXPECT_EQ(TExecArg(&list).Text(), QString());
}

// A form with controls on pages and outside them.
class FocusDlg : public RecordingDlg {
  public:
    // The controls sit at different depths: an edit directly on page 3, a frame inside a group on
    // page 2 and a label on page 1. A hidden edit on the navigation panel lies outside every page.
    FocusDlg() : RecordingDlg("1111") {
        edQD = new TEdit(QStringLiteral("edQD"), PageControl1->Page(3));
        PageControl1->Page(3)->layout()->addWidget(edQD);
        auto* group = new QWidget(PageControl1->Page(2));
        group->setObjectName(QStringLiteral("pnlVE"));
        PageControl1->Page(2)->layout()->addWidget(group);
        frame = new TVarFrame3(QStringLiteral("VarQZN"), group);
        label = new QLabel(PageControl1->Page(1));
        label->setObjectName(QStringLiteral("lbBDBSB"));
        outside = new TEdit(QStringLiteral("edOutside"), pnlNavigate);
        outside->hide();
    }
    TEdit* edQD;
    TVarFrame3* frame;
    QLabel* label;
    TEdit* outside;
};

// PageIndexOf climbs the parent chain to a direct page of PageControl1. It returns -1 for null,
// for controls outside the pages and for a page itself.
TEST(MainDlg, PageIndexOfFollowsTheParentChain) {
    FocusDlg dlg;
    EXPECT_EQ(dlg.PageIndexOf(dlg.edQD), 3);
    EXPECT_EQ(dlg.PageIndexOf(dlg.frame), 2);
    EXPECT_EQ(dlg.PageIndexOf(dlg.frame->Edit), 2);
    EXPECT_EQ(dlg.PageIndexOf(dlg.label), 1);
    EXPECT_EQ(dlg.PageIndexOf(nullptr), -1);
    EXPECT_EQ(dlg.PageIndexOf(dlg.outside), -1);
    EXPECT_EQ(dlg.PageIndexOf(dlg.BtnOK), -1);
    EXPECT_EQ(dlg.PageIndexOf(dlg.PageControl1->Page(2)), -1);  // a page is not on a page
    // A page control nested in a wizard page: its sheets are not wizard pages.
    auto* inner = new TPageControl(QStringLiteral("pcKF0"), dlg.PageControl1->Page(2));
    TTabSheet* tsFracht = inner->AddPage(QStringLiteral("tsKonz"));
    // The second AddPage replaces the pointer, so the edit lands on the nested control's second
    // sheet. That nesting still counts as wizard page 2.
    tsFracht = inner->AddPage(QStringLiteral("tsFracht"));
    auto* edBDCSBzb = new TEditFloat(QStringLiteral("edBDCSBzb"), tsFracht);
    EXPECT_EQ(dlg.PageIndexOf(edBDCSBzb), 2);
}

// Matching the name ignores letter case. Before the form is shown, FocusControlByName only
// switches the active page, to 3, without loading or updating it. The focus itself is given when
// the form appears.
TEST(MainDlg, FocusControlByNameBeforeShowingFocusesWhenShown) {
    FocusDlg dlg;
    dlg.PageControl1->SetActivePageIndex(0);
    dlg.FocusControlByName(QStringLiteral("EDqd"));  // letter case ignored
    EXPECT_EQ(dlg.PageControl1->ActivePageIndex(), 3);
    EXPECT_TRUE(dlg.calls.empty());  // no UpdateNavigation
    // ShowModal selects CurrentPage, so setting 3 keeps the page that holds the control.
    dlg.CurrentPage = 3;
    QWidget* focused = nullptr;
    ScopedModalRunner runner([&](QDialog& d) {
        focused = d.focusWidget();
        return TMainDlg::mrCancel;
    });
    dlg.ShowModal();
    EXPECT_EQ(focused, dlg.edQD);
}

// Naming a frame moves to its page and focuses the frame's Edit rather than the frame.
TEST(MainDlg, FocusControlByNamePassesFrameFocusToItsEdit) {
    FocusDlg dlg;
    QWidget* focused = nullptr;
    ScopedModalRunner runner([&](QDialog& d) {
        dlg.FocusControlByName(QStringLiteral("VarQZN"));
        focused = d.focusWidget();
        return TMainDlg::mrCancel;
    });
    dlg.ShowModal();
    EXPECT_EQ(focused, dlg.frame->Edit);
    EXPECT_EQ(dlg.PageControl1->ActivePageIndex(), 2);
}

// For each of these names the active page stays 0. The list includes a label, a hidden control
// outside the pages, a navigation button, an empty name and an unknown one.
TEST(MainDlg, FocusControlByNameIgnoresWhatItCannotFocus) {
    for (const char* name :
         {"lbBDBSB", "edOutside", "BtnOK", "Edit", "FEinheit", "VBB", "", "nothing"}) {
        SCOPED_TRACE(name);
        FocusDlg dlg;
        dlg.PageControl1->SetActivePageIndex(0);
        dlg.FocusControlByName(QString::fromUtf8(name));
        EXPECT_EQ(dlg.PageControl1->ActivePageIndex(), 0);
    }
}

// Escape does not close the form. OK ends the run with mrOk, while Cancel and the close box end it
// with mrCancel. Every case closes the form, so the runner's 99 never becomes the result.
TEST(MainDlg, OkCancelAndCloseBoxEndTheModalRun) {
    struct Case {
        const char* what;
        std::function<void(RecordingDlg&)> act;
        int result;
    } const cases[] = {
        {"OK", [](RecordingDlg& d) { d.DlgOK->trigger(); }, TMainDlg::mrOk},
        {"Cancel", [](RecordingDlg& d) { d.DlgCancel->trigger(); }, TMainDlg::mrCancel},
        {"close box", [](RecordingDlg& d) { d.close(); }, TMainDlg::mrCancel},
        {"Alt+N then OK",
         [](RecordingDlg& d) {
             // The key click only reaches a window that is active, so the test waits for that
             // first.
             QApplication::setActiveWindow(&d);
             ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
             QTest::keyClick(&d, Qt::Key_N, Qt::AltModifier);
             // The accelerator presses the button briefly, as a click would.
             for (int i = 0; i < 100 && d.PageControl1->ActivePageIndex() != 1; ++i)
                 QTest::qWait(10);
             EXPECT_EQ(d.PageControl1->ActivePageIndex(), 1);
             d.DlgOK->trigger();
         },
         TMainDlg::mrOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingDlg dlg("111");
        dlg.Open(0, 1);
        bool openAfterEscape = false;
        ScopedModalRunner runner([&](QDialog&) {
            QTest::keyClick(&dlg, Qt::Key_Escape);
            openAfterEscape = dlg.isVisible();
            c.act(dlg);
            return 99;
        });
        EXPECT_EQ(dlg.ShowModal(), c.result);
        EXPECT_TRUE(openAfterEscape);
        EXPECT_FALSE(dlg.isVisible());
    }
}

// Even though OK closes the form, it still loads and updates the current page 1 first.
TEST(MainDlg, OkRunsUpdateNavigationBeforeClosing) {
    RecordingDlg dlg("111");
    dlg.Open(1, 1);
    ScopedModalRunner runner([&](QDialog&) {
        dlg.DlgOK->trigger();
        return 99;
    });
    EXPECT_EQ(dlg.ShowModal(), TMainDlg::mrOk);
    EXPECT_EQ(dlg.calls, (std::vector<std::string>{"LoadPage 1", "UpdatePage 1"}));
}

// ShowModal selects CurrentPage 2 over the active page 0, and takes the application's help file as
// it shows.
TEST(MainDlg, ShowSelectsCurrentPageAndTakesOverTheHelpFile) {
    RecordingDlg dlg("1111");
    dlg.PageControl1->SetActivePageIndex(0);
    dlg.CurrentPage = 2;
    SetApplicationHelpFile(QStringLiteral("/opt/sedrano/help/Sedrano.chm"));
    int shownPage = -5;
    ScopedModalRunner runner([&](QDialog&) {
        shownPage = dlg.PageControl1->ActivePageIndex();
        return TMainDlg::mrCancel;
    });
    dlg.ShowModal();
    // This clears the help file before checking, so later tests start without one.
    SetApplicationHelpFile(QString());
    EXPECT_EQ(shownPage, 2);
    EXPECT_EQ(dlg.HelpFile(), QStringLiteral("/opt/sedrano/help/Sedrano.chm"));
}

// Refresh updates the current page without loading it again.
TEST(MainDlg, RefreshRunsUpdatePage) {
    RecordingDlg dlg("11");
    dlg.Open(1, 0);
    dlg.DlgRefresh->trigger();
    EXPECT_EQ(dlg.calls, (std::vector<std::string>{"UpdatePage 1"}));
}

}  // namespace
}  // namespace sedrano::test
