// The main window: its actions, menus and toolbars, the enabling rules, the
// stored window settings and recent files, closing, dropped files, the
// command-line file, Copy and the window's own commands.
#include <stdexcept>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "platform/qt/help.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/modal.h"
#include "platform/qt/pagecontrol.h"
#include "tests/shell/shell_support.h"

namespace sedrano::test {
namespace {

class MainFormTest : public ShellFixture {
  protected:
    // No test may block on a dialog: a dialog that is not expected is
    // recorded and cancelled.
    ScopedModalRunner noDialogs{[this](QDialog& d) {
        // The dialog's object name is recorded in the order of opening, so a test can check which
        // dialogs appeared and in what sequence, as DirectoriesAndInfoOpenTheirDialogs does.
        dialogs << d.objectName();
        // Returning Rejected makes the code under test take its cancel path, as if the user had
        // closed the dialog.
        return int(QDialog::Rejected);
    }};
    // Stays empty unless the code under test shows a dialog.
    QStringList dialogs;
};

// One expected row per action. An empty Shortcut means no shortcut at all, and a HelpContext of 0
// also passes for an action that has no help property.
struct ActionRowCase {
    const char* Name;
    const char* Caption;
    const char* Shortcut;
    const char* Tip;     // short hint: the tool tip
    const char* Status;  // long hint: the status bar
    int HelpContext;
};

// Enabled() walks this table in order, so every expected list of enabled actions below must follow
// this row order, not the menu order.
const ActionRowCase kActions[] = {
    {"FileNew", "&New", "Ctrl+N", "New", "Create new calculation", 511},
    {"FileOpen", "&Open...", "Ctrl+O", "Open", "Open existing calculation", 512},
    {"FileSave", "&Save", "Ctrl+S", "Save", "Save actual calculation to file", 513},
    {"FileSaveAs", "Save &as...", "", "Save as",
     "Save actual calculation under a different filename", 514},
    {"FileImport", "&Import...", "", "Import", "Import data", 515},
    {"FileExport", "E&xport...", "", "Export", "Export data", 0},
    {"FileSetScreenTemplate", "Screen output...", "Ctrl+B", "Screen template",
     "Select template for output of results on screen", 516},
    {"FileSetPrinterTemplate", "&Printer output...", "", "Print template",
     "Select template for output to printer", 517},
    {"FileSetExportTemplate", "Export...", "", "Export template",
     "Select template for export of results", 0},
    {"FilePrintPreview", "Print preview...", "", "Print preview",
     "Show results of current calculation as print preview", 519},
    {"FilePrint", "Print...", "", "Print", "Print results of current calculation", 518},
    {"FileExit", "&Exit", "", "Exit", "Terminate program", 0},
    {"EditCopy", "&Copy", "Ctrl+C", "Copy", "Copy selection to clipboard", 0},
    {"EditMain", "Input &dialogue...", "", "Input dialogue", "Show Main-input-dialogue", 0},
    {"EditParam", "&Parameters...", "", "Parameter-dialogue", "Show parameter-dialogue", 0},
    {"ViewSpeedBar", "Speedbar", "", "Speedbar", "Show/Hide speedbar", 0},
    {"ViewResult", "&Results", "", "Show results", "Show results of current calculation on screen",
     0},
    {"ViewMessages", "&Messages", "", "Show messages",
     "Show messages associated to current calculation", 0},
    {"SetStartDlg", "Start dialogue", "", "Start dialogue", "Start dialogue", 0},
    {"SetPaths", "&Directories...", "", "&Directories...", "&Directories...", 0},
    {"HelpContents1", "&Online-Manual", "", "Online-Manual", "Show Online-Manual", 0},
    {"HelpAbout1", "I&nfo...", "", "Info", "Show information about the program", 0},
};

TEST_F(MainFormTest, EveryActionHasItsCaptionShortcutHintAndHelpContext) {
    auto form = MakeForm();
    for (const ActionRowCase& c : kActions) {
        SCOPED_TRACE(c.Name);
        // findChild searches the whole object tree and returns the first match, so a second child
        // with the same object name would make this loop check the wrong action.
        auto* a = form->findChild<QAction*>(c.Name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), c.Caption);
        // toString gives the portable text form, such as "Ctrl+N"; an empty key sequence gives "",
        // which matches rows without a shortcut.
        EXPECT_EQ(a->shortcut().toString(), c.Shortcut);
        EXPECT_EQ(a->toolTip(), c.Tip);
        EXPECT_EQ(a->statusTip(), c.Status);
        // A missing property gives an invalid QVariant whose toInt() is 0, so a row with 0 cannot
        // tell an absent help context from one set to 0.
        EXPECT_EQ(a->property("sedranoHelpContext").toInt(), c.HelpContext);
    }
    // Only these two toggles are checked for being checkable; the test makes no claim about the
    // other actions.
    EXPECT_TRUE(form->ViewSpeedBar->isCheckable());
    EXPECT_TRUE(form->SetStartDlg->isCheckable());
}

TEST_F(MainFormTest, TheStatusBarShowsTheLongHint) {
    auto form = MakeForm();
    form->show();
    // showStatusText sends a status-tip event to the given widget, and the main window shows that
    // text in its own status bar, so currentMessage() then holds the action's long hint.
    form->FileNew->showStatusText(form.get());
    EXPECT_EQ(form->statusBar()->currentMessage(), "Create new calculation");
    form->FileSaveAs->showStatusText(form.get());
    EXPECT_EQ(form->statusBar()->currentMessage(),
              "Save actual calculation under a different filename");
}

// The names of a menu's items, "-" for a separator, ">Name" for a submenu.
QStringList Items(const QMenu* menu) {
    QStringList names;
    // A submenu shows up as the submenu's object name with a ">" in front, so it cannot be
    // mistaken for an action; for example, the templates submenu reads ">TemplatesMenu".
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator())
            names << "-";
        else if (a->menu())
            names << ">" + a->menu()->objectName();
        else
            names << a->objectName();
    }
    return names;
}

TEST_F(MainFormTest, TheMenusHoldTheirItemsInOrder) {
    auto form = MakeForm();
    QStringList bar;
    // Every top-level entry is expected to carry a menu; the names are read from that menu, joined
    // with the caption, as in "FileMenu|&File".
    for (const QAction* a : form->menuBar()->actions())
        bar << a->menu()->objectName() + "|" + a->text();
    EXPECT_EQ(bar, QStringList({"FileMenu|&File", "EditMenu|&Edit", "ViewMenu|&View",
                                "SettingsMenu|&Settings", "HelpMenu|&Help"}));
    EXPECT_EQ(Items(form->FileMenu),
              QStringList({"FileNew", "FileOpen", "FileSave", "FileSaveAs", "-", ">TemplatesMenu",
                           "-", "FilePrintPreview", "FilePrint", "-", "FileExport", "FileImport",
                           "-", "FileExit"}));
    EXPECT_EQ(form->TemplatesMenu->title(), "&Templates");
    EXPECT_EQ(
        Items(form->TemplatesMenu),
        QStringList({"FileSetScreenTemplate", "FileSetPrinterTemplate", "FileSetExportTemplate"}));
    EXPECT_EQ(Items(form->EditMenu), QStringList({"EditCopy", "-", "EditMain", "EditParam"}));
    EXPECT_EQ(Items(form->ViewMenu),
              QStringList({"ViewSpeedBar", "-", "ViewResult", "ViewMessages"}));
    EXPECT_EQ(Items(form->SettingsMenu), QStringList({"SetStartDlg", "-", "SetPaths"}));
    EXPECT_EQ(Items(form->HelpMenu), QStringList({"HelpContents1", "-", "HelpAbout1"}));

    // The menus' own hints sit on their menuAction(). For Settings and Help the tool tip and the
    // status text differ, so both are checked.
    struct Hint {
        QMenu* Menu;
        const char* Tip;
        const char* Status;
    };
    for (const Hint& h :
         {Hint{form->FileMenu, "File commands", "File commands"},
          Hint{form->EditMenu, "Edit commands", "Edit commands"},
          Hint{form->ViewMenu, "Select view", "Select view"},
          Hint{form->SettingsMenu, "Settings", "Show/Set directories for data and templates"},
          Hint{form->HelpMenu, "Help", "Show Online-Manual"}}) {
        EXPECT_EQ(h.Menu->menuAction()->toolTip(), h.Tip);
        EXPECT_EQ(h.Menu->menuAction()->statusTip(), h.Status);
    }
}

// A toolbar's contents: action names, or the object names of its widgets.
QStringList Contents(const QToolBar* bar) {
    QStringList names;
    for (QAction* a : bar->actions()) {
        // Widgets added to a toolbar directly, such as the combo boxes, are listed by the widget's
        // name, because their actions have no useful name. Tool buttons fall through to the
        // branches below.
        if (QWidget* w = bar->widgetForAction(a); w && !qobject_cast<QToolButton*>(w)) {
            names << w->objectName();
        } else if (a->objectName().isEmpty()) {
            // An action without an object name is listed by its button's name; this is how the
            // module toolbar yields "btnEditMain".
            names << bar->widgetForAction(a)->objectName();
        } else {
            // Any other action is listed by its own name, whatever button it was given.
            names << a->objectName();
        }
    }
    return names;
}

TEST_F(MainFormTest, TheFourToolbarsHoldTheirButtonsAndBoxes) {
    auto form = MakeForm();
    struct Bar {
        QToolBar* Toolbar;
        const char* Name;
        const char* Caption;
        QStringList Items;
    };
    const Bar bars[] = {
        {form->FileToolbar,
         "FileToolbar",
         "File-Toolbar",
         {"FileNew", "FileOpen", "FileSave", "FilePrintPreview", "FilePrint"}},
        {form->ModuleToolBar, "ModuleToolBar", "Modus", {"btnEditMain", "cbxModules"}},
        {form->ReportToolbar,
         "ReportToolbar",
         "Templates-Toolbar",
         {"FileSetScreenTemplate", "cbxScreenTpl", "FileSetPrinterTemplate", "cbxPrintTpl"}},
        {form->HelpToolBar, "HelpToolBar", "Help-Toolbar", {"HelpContents1"}},
    };
    for (const Bar& b : bars) {
        SCOPED_TRACE(b.Name);
        EXPECT_EQ(b.Toolbar->objectName(), b.Name);
        EXPECT_EQ(b.Toolbar->windowTitle(), b.Caption);
        EXPECT_EQ(Contents(b.Toolbar), b.Items);
    }
    // The box widths are checked to the exact pixel.
    EXPECT_EQ(form->cbxModules->width(), 200);
    EXPECT_EQ(form->cbxScreenTpl->width(), 145);
    EXPECT_EQ(form->cbxPrintTpl->width(), 143);
    // The Open button drops down the recent files; no toolbar button takes
    // the focus from an edit.
    auto* open = qobject_cast<QToolButton*>(form->FileToolbar->widgetForAction(form->FileOpen));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->menu(), form->RecentMenu);
    EXPECT_EQ(open->popupMode(), QToolButton::MenuButtonPopup);
    // With NoFocus, clicking a toolbar button leaves the keyboard focus in the edit where it was.
    EXPECT_EQ(open->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(form->btnEditMain->focusPolicy(), Qt::NoFocus);
}

// The three combo boxes are edit fields that complete a typed beginning from
// their entries in the line, in any letter case, once they have the focus.
TEST_F(MainFormTest, TheEditableBoxesCompleteTypedTextFromTheirEntries) {
    auto form = MakeForm();
    form->show();
    // Focus only lands in a widget of the active window, so the window is activated and waited for
    // before setFocus is called.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (QComboBox* box : {form->cbxModules, form->cbxScreenTpl, form->cbxPrintTpl}) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_TRUE(box->isEditable());
        // Clearing the box first leaves exactly these three entries as candidates.
        box->clear();
        box->addItems({"Standard.gst", "Summary.gst", "Sludge.gst"});
        box->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(box->hasFocus());
        // The edit line is emptied so the typed text starts from nothing.
        box->lineEdit()->clear();
        // "su" matches "Summary.gst" in any case: the typed letters keep their case, and the rest
        // of the entry, "mmary.gst", is filled in and selected.
        QTest::keyClicks(box, "su");
        EXPECT_EQ(box->lineEdit()->text(), "summary.gst");
        EXPECT_EQ(box->lineEdit()->selectedText(), "mmary.gst");
        // Typing "x" replaces the selected part, which leaves "sux". No entry starts with that, so
        // nothing is filled in.
        QTest::keyClicks(box, "x");
        EXPECT_EQ(box->lineEdit()->text(), "sux");
        EXPECT_FALSE(box->lineEdit()->hasSelectedText());
        // The two backspaces remove "x" and then "u", which leaves "s". Typing "l" then gives
        // "sl", which completes to "sludge.gst" with "udge.gst" selected.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, "l");
        EXPECT_EQ(box->lineEdit()->text(), "sludge.gst");
        EXPECT_EQ(box->lineEdit()->selectedText(), "udge.gst");
    }
    // Text committed by an input method completes as well, also as the first
    // text a box receives.
    auto fresh = MakeForm();
    fresh->show();
    QApplication::setActiveWindow(fresh.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fresh.get()));
    QComboBox* box = fresh->cbxPrintTpl;
    box->clear();
    box->addItems({"Standard.gpt", "Summary.gpt"});
    box->setFocus(Qt::MouseFocusReason);
    box->lineEdit()->clear();
    // A committed string is inserted as if it had been typed, so it must complete the same way key
    // presses do.
    QInputMethodEvent commit;
    commit.setCommitString("su");
    QApplication::sendEvent(box, &commit);
    EXPECT_EQ(box->lineEdit()->text(), "summary.gpt");
    EXPECT_EQ(box->lineEdit()->selectedText(), "mmary.gpt");
}

TEST_F(MainFormTest, TheResultPagesAreHiddenWithTheResultsPageSelected) {
    auto form = MakeForm();
    form->show();
    // The page control stays hidden after show(), yet its active page is already set.
    EXPECT_FALSE(form->pcResult->isVisible());
    EXPECT_EQ(form->pcResult->ActivePage(), form->tsResultHTM);
    QStringList pages;
    for (int i = 0; i < form->pcResult->PageCount(); ++i)
        pages << form->pcResult->Page(i)->objectName();
    // The page order is checked as well as the page names.
    EXPECT_EQ(pages, QStringList({"tsResultHTM", "tsPrint", "tsMessage", "tsIntro"}));
    EXPECT_EQ(form->ReportViewer()->parentWidget(), form->tsPrint);
    EXPECT_EQ(form->IntroViewer->parentWidget(), form->tsIntro);
    EXPECT_TRUE(form->tsMessage->isAncestorOf(form->MsgAll()));
    EXPECT_EQ(form->windowTitle(), "Sedrano");
}

// Enabled state of the actions, by name.
QStringList Enabled(const TMainForm& form) {
    QStringList names;
    for (const ActionRowCase& c : kActions) {
        if (form.findChild<QAction*>(c.Name)->isEnabled()) names << c.Name;
    }
    return names;
}

TEST_F(MainFormTest, WithoutAModuleOnlyTheWindowsOwnCommandsAreEnabled) {
    // Without a module, only five actions are enabled: exit, the toolbar switch, the start-dialog
    // switch, directories and info.
    auto form = MakeForm({}, /*withModule=*/false);
    form->UpdateActions();
    EXPECT_EQ(Enabled(*form),
              QStringList({"FileExit", "ViewSpeedBar", "SetStartDlg", "SetPaths", "HelpAbout1"}));
    EXPECT_FALSE(form->btnEditMain->isEnabled());
    EXPECT_EQ(form->CurModule(), nullptr);
    // -1 means no module is selected.
    EXPECT_EQ(form->ModuleIndex(), -1);
}

TEST_F(MainFormTest, CalculationActionsWaitForAnOpenCalculationAndStayEnabled) {
    auto form = MakeForm();
    form->UpdateActions();
    // These are the actions enabled with a module but no open calculation; they follow the row
    // order of kActions.
    const QStringList always = {"FileNew",
                                "FileOpen",
                                "FileSetScreenTemplate",
                                "FileSetPrinterTemplate",
                                "FileSetExportTemplate",
                                "FileExit",
                                "ViewSpeedBar",
                                "SetStartDlg",
                                "SetPaths",
                                "HelpAbout1"};
    EXPECT_EQ(Enabled(*form), always);
    EXPECT_TRUE(form->btnEditMain->isEnabled());

    // Once CalcOpen is set, Idle() enables every action except HelpContents1, which instead
    // depends on the help file existing (see HelpIsEnabledOnlyWhileTheHelpFileExists).
    form->CalcOpen = true;
    form->Idle();
    QStringList all;
    for (const ActionRowCase& c : kActions) {
        if (QString(c.Name) != "HelpContents1") all << c.Name;
    }
    EXPECT_EQ(Enabled(*form), all);

    // A cancelled New clears CalcOpen; the actions stay enabled.
    form->CalcOpen = false;
    // Clearing CalcOpen and updating again disables nothing: once enabled, the calculation actions
    // stay enabled.
    form->UpdateActions();
    EXPECT_EQ(Enabled(*form), all);
}

TEST_F(MainFormTest, TheActionsOfAMissingPartStayDisabledAndDoNothing) {
    struct Case {
        const char* name;
        bool views, printing;
        // Each case lists the actions that drop out of the everything-enabled list when its part
        // is not attached.
        QStringList disabled;  // of the actions enabled with every part there
    } const cases[] = {
        {"every part", true, true, {}},
        {"no views",
         false,
         true,
         {"FileSetScreenTemplate", "FileSetPrinterTemplate", "FileSetExportTemplate", "ViewResult",
          "ViewMessages"}},
        {"no printing", true, false, {"FilePrintPreview", "FilePrint"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // log is shared by every case, so it is cleared for each one. After that, only the
        // construction's LoadModules may appear.
        log->Calls.clear();
        // Module hosting is always attached; the views and printing parts are attached only when
        // the case asks for them.
        auto parts = [this, c](TMainForm& form) {
            form.Attach(new TRecordingHosting(form, log, new TCommandLogModule(&form)));
            if (c.views) form.Attach(new TRecordingViews(form, log));
            if (c.printing) form.Attach(new TRecordingPrinting(form, log));
        };
        // The window is built directly rather than through MakeForm, so that each case can choose
        // which parts are attached.
        auto form = std::make_unique<TMainForm>(QStringList{}, std::vector<TMainFormPlugin>{parts});
        form->CalcOpen = true;
        form->UpdateActions();
        QStringList expected;
        for (const ActionRowCase& r : kActions) {
            if (QString(r.Name) != "HelpContents1" && !c.disabled.contains(r.Name))
                expected << r.Name;
        }
        EXPECT_EQ(Enabled(*form), expected);
        // Triggered from code all the same, they reach nothing.
        for (const QString& name : c.disabled) {
            auto* action = form->findChild<QAction*>(name);
            ASSERT_NE(action, nullptr) << name.toStdString();
            // QAction::trigger does nothing on a disabled action, so the action is enabled first;
            // this proves the handler itself reaches no part.
            action->setEnabled(true);
            action->trigger();
        }
        // Only the module loading from construction is logged, so none of the forced triggers
        // reached a recording part.
        EXPECT_EQ(log->Calls, QStringList{"LoadModules"});
        // Copy asks the views for the main frame; without them it copies nothing.
        form->EditCopyExecute();
    }
}

TEST_F(MainFormTest, HelpIsEnabledOnlyWhileTheHelpFileExists) {
    auto form = MakeForm();
    const QString help = root + "/program/help/Sedrano.chm";
    // The help file is set to a path that does not exist yet, so Help starts disabled.
    SetApplicationHelpFile(help);
    form->UpdateActions();
    EXPECT_FALSE(form->HelpContents1->isEnabled());
    // An empty file is enough: it is the file's existence that enables Help.
    QDir().mkpath(root + "/program/help");
    QFile f(help);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    form->UpdateActions();
    EXPECT_TRUE(form->HelpContents1->isEnabled());
    form->HelpContents1->trigger();
    EXPECT_EQ(scripted.Opened, QStringList({help}));
    // An empty help path disables Help again.
    SetApplicationHelpFile(QString());
    form->UpdateActions();
    EXPECT_FALSE(form->HelpContents1->isEnabled());
}

TEST_F(MainFormTest, CreationLoadsTheModuleThenOpensTheCommandLineFile) {
    // Only the first command-line argument is opened; "/ignored.gda" does not appear in the log.
    auto form = MakeForm({"/calc/plant.gda", "/ignored.gda"});
    // The module is loaded first, then the user is asked about saving, and only then is the file
    // opened.
    EXPECT_EQ(log->Calls, QStringList({"LoadModules", "QuerySave", "OpenFile:/calc/plant.gda"}));
    EXPECT_EQ(form->statusBar()->currentMessage(), "/calc/plant.gda");
    // Handling the command-line file clears FirstIdle.
    EXPECT_FALSE(form->FirstIdle);
    EXPECT_EQ(form->windowTitle(), "Sedrano - /calc/plant.gda");
}

TEST_F(MainFormTest, AModuleThatFailsToLoadLeavesACleanWindowWithoutModule) {
    // Module hosting whose module cannot be loaded.
    class TFailingHosting : public TRecordingHosting {
      public:
        using TRecordingHosting::TRecordingHosting;
        // Throwing here makes module loading fail during the window's construction; the test
        // expects construction to complete anyway.
        void LoadModules() override { throw std::runtime_error("no module"); }
    };
    std::vector<TMainFormPlugin> plugins = {
        RecordingPlugin(log), [this](TMainForm& form) {
            form.Attach(new TFailingHosting(form, log, new TCommandLogModule(&form)));
        }};
    auto form = std::make_unique<TMainForm>(QStringList{}, plugins);
    // The window is left with no module, New disabled, and the module box still editable.
    EXPECT_EQ(form->CurModule(), nullptr);
    EXPECT_FALSE(form->FileNew->isEnabled());
    // With no command-line file, FirstIdle stays set here, while both command-line tests expect it
    // cleared.
    EXPECT_TRUE(form->FirstIdle);
    EXPECT_TRUE(form->cbxModules->isEditable());
}

TEST_F(MainFormTest, ACommandLineFileWithoutAModuleIsReportedNotOpened) {
    auto form = MakeForm({"/calc/plant.gda"}, /*withModule=*/false);
    // Without a module, the command-line file produces a single message that names it, and the
    // file is not opened, so FileId stays empty.
    ASSERT_EQ(scripted.Asked.size(), 1u);
    EXPECT_EQ(scripted.Asked[0].What, TScriptedPrompts::Kind::Message);
    EXPECT_TRUE(scripted.Asked[0].Text.contains("/calc/plant.gda"));
    EXPECT_EQ(form->FileId(), "");
    EXPECT_FALSE(form->FirstIdle);
}

QMimeData* Files(const QStringList& urls) {
    auto* mime = new QMimeData;
    QList<QUrl> list;
    for (const QString& u : urls) list << QUrl(u);
    mime->setUrls(list);
    return mime;
}

// Imitates a drag: the enter event goes first, and the drop is sent only if the window accepted
// the enter, as a real drag would behave.
void Drop(TMainForm& form, QMimeData* mime) {
    const QPointF pos(100, 100);
    // The enter event's constructor takes an integer point, while the drop event takes a QPointF,
    // hence the conversion.
    QDragEnterEvent enter(pos.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    if (!enter.isAccepted()) return;
    QDropEvent drop(pos, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
}

TEST_F(MainFormTest, ADroppedFileTakesTheOpenPathAndOnlyTheFirstFileCounts) {
    auto form = MakeForm();
    EXPECT_TRUE(form->acceptDrops());
    log->Calls.clear();
    std::unique_ptr<QMimeData> mime(Files({"file:///calc/a.gda", "file:///calc/b.gda"}));
    Drop(*form, mime.get());
    // Of the two dropped files only a.gda is opened, and it takes the same path as File Open:
    // first the save question, then OpenFile.
    EXPECT_EQ(log->Calls, QStringList({"QuerySave", "OpenFile:/calc/a.gda"}));

    // Cancel in the save question keeps the calculation.
    log->Calls.clear();
    // Answering Cancel to the save question stops the drop before OpenFile.
    log->QuerySaveAnswer = false;
    std::unique_ptr<QMimeData> next(Files({"file:///calc/c.gda"}));
    Drop(*form, next.get());
    EXPECT_EQ(log->Calls, QStringList({"QuerySave"}));

    // A web link is no file.
    log->Calls.clear();
    std::unique_ptr<QMimeData> web(Files({"https://example.org/a.gda"}));
    Drop(*form, web.get());
    // A web URL is not a local file, so not even the save question is asked.
    EXPECT_TRUE(log->Calls.isEmpty());
}

TEST_F(MainFormTest, RecentFilesAreListedInTheFileMenuAndTheOpenButton) {
    {
        // The settings are written and synced in their own block, before the window reads them.
        TSettings s;
        s.SetRecentFile(1, "/calc/new.gda");
        // Slot 2 is left empty. The window still lists two entries, numbered 1 and 2, so empty
        // slots are skipped and numbering follows position.
        s.SetRecentFile(3, "/calc/a&b.gda");
        ASSERT_TRUE(s.Sync());
    }
    auto form = MakeForm();
    QStringList fileMenu = Items(form->FileMenu);
    EXPECT_EQ(fileMenu.mid(fileMenu.indexOf("FileExit")),
              QStringList({"FileExit", "-", "MRU1", "MRU2"}));
    const QList<QAction*> recent = form->RecentMenu->actions();
    ASSERT_EQ(recent.size(), 2);
    EXPECT_EQ(recent[0]->text(), "&1 /calc/new.gda");
    // The "&" in the path is doubled so that it is shown literally instead of as a mnemonic.
    // Triggering the entry opens the original path with a single "&".
    EXPECT_EQ(recent[1]->text(), "&2 /calc/a&&b.gda");
    log->Calls.clear();
    recent[1]->trigger();
    EXPECT_EQ(log->Calls, QStringList({"QuerySave", "OpenFile:/calc/a&b.gda"}));
}

TEST_F(MainFormTest, OnlyTheFileOpenAtExitIsAddedToTheRecentFiles) {
    {
        TSettings s;
        // Fills all six recent-file slots, 1.gda to 6.gda.
        for (int n = 1; n <= 6; ++n) s.SetRecentFile(n, QString("/calc/%1.gda").arg(n));
        ASSERT_TRUE(s.Sync());
    }
    {
        // The window lives only in this block, and the test expects the list to be written when it
        // is destroyed. Only new.gda, the file open at that moment, is added.
        auto form = MakeForm();
        form->OpenGivenFile("/calc/2.gda");  // opened, then another one
        form->OpenGivenFile("/calc/new.gda");
    }
    TMRUList list;
    list.Load(TSettings());
    // new.gda goes on top and everything else moves down one place; with six slots, 6.gda falls
    // off. 2.gda, opened earlier in the session, keeps its place.
    EXPECT_EQ(list.Items(), QStringList({"/calc/new.gda", "/calc/1.gda", "/calc/2.gda",
                                         "/calc/3.gda", "/calc/4.gda", "/calc/5.gda"}));
    {
        auto form = MakeForm();
        // 4.gda was already in the list, so it moves to the top, leaving its old place: 4, new, 1,
        // 2, 3, 5.
        form->OpenGivenFile("/calc/4.gda");  // moves to the top
    }
    list.Load(TSettings());
    EXPECT_EQ(list.Items(), QStringList({"/calc/4.gda", "/calc/new.gda", "/calc/1.gda",
                                         "/calc/2.gda", "/calc/3.gda", "/calc/5.gda"}));
    { auto form = MakeForm(); }  // no file open: unchanged
    list.Load(TSettings());
    EXPECT_EQ(list.Items().constFirst(), "/calc/4.gda");
    EXPECT_EQ(list.Count(), 6);
}

TEST_F(MainFormTest, WithoutStoredBoundsTheWindowIsCentredOnTheScreen) {
    auto form = MakeForm();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The default width is checked exactly.
    EXPECT_EQ(form->width(), 780);
    // A tolerance of one pixel allows for rounding when the free space is odd.
    EXPECT_LE(std::abs(form->geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(form->geometry().center().y() - screen.center().y()), 1);
}

// The printer and preview pictures are drawn at the size they are asked for,
// with the style's disabled look, and the two differ.
TEST_F(MainFormTest, PrintAndPreviewIconsAreDrawnAtEverySize) {
    auto form = MakeForm();
    // For each size the pixmap must match the requested size, the printer must differ from the
    // preview and from its disabled look, and one point must be opaque; at 16 that point is (8,
    // 9), at 32 it is (16, 18).
    for (const int side : {16, 24, 32}) {
        SCOPED_TRACE(side);
        const QImage print = form->FilePrint->icon().pixmap(side, side).toImage();
        const QImage preview = form->FilePrintPreview->icon().pixmap(side, side).toImage();
        const QImage disabled =
            form->FilePrint->icon().pixmap(side, side, QIcon::Disabled).toImage();
        EXPECT_EQ(print.size(), QSize(side, side));
        EXPECT_EQ(preview.size(), QSize(side, side));
        EXPECT_NE(print, preview);
        EXPECT_NE(print, disabled);
        EXPECT_NE(qAlpha(print.pixel(side / 2, side * 9 / 16)), 0);  // the printer's body
    }
}

TEST_F(MainFormTest, TheWindowBoundsRoundTripThroughTheSettings) {
    const QRect bounds(30, 40, 700, 500);
    {
        auto form = MakeForm();
        // Closing the window stores its geometry, and the next window restores it exactly.
        form->setGeometry(bounds);
        EXPECT_TRUE(form->close());
    }
    EXPECT_EQ(TSettings().Rect(TSettingKey::MainFormRect), bounds);
    auto again = MakeForm();
    EXPECT_EQ(again->geometry(), bounds);
}

TEST_F(MainFormTest, StoredBoundsOffEveryScreenAreMovedOntoTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The stored bounds lie far to the right and above the screen; the window must come up
    // entirely on the screen with its size unchanged.
    Store(TSettingKey::MainFormRect, RectToBytes(QRect(screen.right() + 3000, -5000, 600, 400)));
    auto form = MakeForm();
    EXPECT_TRUE(screen.contains(form->geometry()))
        << form->geometry().x() << "," << form->geometry().y();
    EXPECT_EQ(form->geometry().size(), QSize(600, 400));

    // Partly on the screen moves fully onto it; too large shrinks to the screen;
    // one that fits stays.
    const QRect partly(screen.right() - 100, screen.top() + 10, 600, 400);
    EXPECT_EQ(TMainForm::OnScreen(partly),
              QRect(screen.right() + 1 - 600, screen.top() + 10, 600, 400));
    const QRect fits(screen.left() + 20, screen.top() + 10, 600, 400);
    EXPECT_EQ(TMainForm::OnScreen(fits), fits);
    // A rectangle larger than the screen is cut down to the whole available screen, wherever it
    // started.
    const QRect huge = TMainForm::OnScreen(QRect(50000, 50000, 20000, 20000));
    EXPECT_EQ(huge, screen);
    EXPECT_EQ(TMainForm::OnScreen(QRect(screen.topLeft(), screen.size() * 2)), screen);
}

TEST_F(MainFormTest, TheToolbarSwitchIsRememberedAndOneClickShowsThem) {
    // The stored switch is off, so the window starts with all four toolbars hidden but the menu
    // bar shown.
    Store(TSettingKey::SpeedBar, 0);
    auto form = MakeForm();
    form->show();
    for (QToolBar* bar :
         {form->FileToolbar, form->ModuleToolBar, form->ReportToolbar, form->HelpToolBar}) {
        EXPECT_FALSE(bar->isVisible()) << bar->objectName().toStdString();
    }
    EXPECT_TRUE(form->menuBar()->isVisible());
    EXPECT_FALSE(form->ViewSpeedBar->isChecked());
    // A single trigger turns on all four toolbars together, and a second one hides them again.
    form->ViewSpeedBar->trigger();
    EXPECT_TRUE(form->SpeedBarOn);
    for (QToolBar* bar :
         {form->FileToolbar, form->ModuleToolBar, form->ReportToolbar, form->HelpToolBar}) {
        EXPECT_TRUE(bar->isVisible()) << bar->objectName().toStdString();
    }
    form->ViewSpeedBar->trigger();
    EXPECT_FALSE(form->FileToolbar->isVisible());
    EXPECT_TRUE(form->close());
    // Closing stores the switch as it stands, here off.
    EXPECT_FALSE(TSettings().Flag(TSettingKey::SpeedBar));
    form->show();
    form->ViewSpeedBar->trigger();
    // One trigger leaves StartDialog false after closing, so the start-dialog switch was checked
    // before it.
    form->SetStartDlg->trigger();
    EXPECT_TRUE(form->close());
    const TSettings s;
    EXPECT_TRUE(s.Flag(TSettingKey::SpeedBar));
    EXPECT_FALSE(s.Flag(TSettingKey::StartDialog));
}

TEST_F(MainFormTest, CancelInTheSaveQuestionKeepsTheWindowAndWritesNoSettings) {
    auto form = MakeForm();
    form->show();
    // Answering Cancel to the save question refuses the close: the window stays visible and no
    // settings file is written.
    log->QuerySaveAnswer = false;
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(QFile::exists(root + "/Sedrano.ini"));
    log->QuerySaveAnswer = true;
    // Exit goes through the same close. With the save question answered yes, the window closes and
    // stores its bounds.
    form->FileExit->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(TSettings().IsSet(TSettingKey::MainFormRect));
}

TEST_F(MainFormTest, CopyTakesTheSelectionOfTheMainFrame) {
    auto form = MakeForm();
    form->CalcOpen = true;
    form->UpdateActions();
    QApplication::clipboard()->setText("before");
    // No frame named "Main" is set, so Copy leaves the clipboard as it was.
    form->EditCopy->trigger();  // no frame "Main": nothing happens
    EXPECT_EQ(QApplication::clipboard()->text(), "before");

    QTextBrowser main;
    main.setPlainText("Sludge age 12.5 d");
    main.selectAll();
    // Once log->MainFrame points at a browser with all of its text selected, Copy puts that
    // selection on the clipboard.
    log->MainFrame = &main;
    form->EditCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "Sludge age 12.5 d");
}

TEST_F(MainFormTest, TheInputDialogueStartsANewCalculationWhenNoneIsOpen) {
    auto form = MakeForm();
    log->Calls.clear();
    // The New wizard reports it was cancelled, so no calculation gets opened.
    log->NewOpensCalculation = false;  // the wizard is cancelled
    form->btnEditMain->click();
    // With no calculation open, the button first starts New and then shows the input dialogue,
    // even though New was cancelled.
    EXPECT_EQ(log->Calls, QStringList({"FileNew", "EditDialog:1,1,"}));
    log->Calls.clear();
    form->CalcOpen = true;
    form->UpdateActions();
    form->EditMain->trigger();
    // With a calculation open, the input dialogue is shown directly and New is not started, with
    // the same arguments as before.
    EXPECT_EQ(log->Calls, QStringList({"EditDialog:1,1,"}));
}

TEST_F(MainFormTest, ParametersAndTheWindowsCommandsReachTheModule) {
    auto form = MakeForm();
    form->CalcOpen = true;
    form->UpdateActions();
    form->EditParam->trigger();
    auto* module = dynamic_cast<TCommandLogModule*>(form->CurModule());
    ASSERT_NE(module, nullptr);
    // The parameters action is sent to the module as a command, not to the hosting part.
    EXPECT_EQ(module->Commands, QStringList({"EditParams:"}));

    log->Calls.clear();
    for (QAction* a :
         {form->FileNew, form->FileOpen, form->FileSave, form->FileSaveAs, form->FileImport,
          form->FileExport, form->FileSetScreenTemplate, form->FileSetPrinterTemplate,
          form->FileSetExportTemplate, form->FilePrintPreview, form->FilePrint, form->ViewResult,
          form->ViewMessages}) {
        // Each action is triggered once; the log must show each one by its own name, in trigger
        // order.
        a->trigger();
    }
    EXPECT_EQ(
        log->Calls,
        QStringList({"FileNew", "FileOpen", "FileSave", "FileSaveAs", "FileImport", "FileExport",
                     "FileSetScreenTemplate", "FileSetPrinterTemplate", "FileSetExportTemplate",
                     "FilePrintPreview", "FilePrint", "ViewResult", "ViewMessages"}));
}

TEST_F(MainFormTest, TheCaptionNamesTheOpenFile) {
    auto form = MakeForm();
    EXPECT_EQ(form->windowTitle(), "Sedrano");
    // The caption shows the full path as given, spaces included, and an empty id brings back the
    // bare caption.
    form->SetFileId("/home/eng/Plant North.gda");
    EXPECT_EQ(form->windowTitle(), "Sedrano - /home/eng/Plant North.gda");
    form->SetFileId("");
    EXPECT_EQ(form->windowTitle(), "Sedrano");
}

TEST_F(MainFormTest, DirectoriesAndInfoOpenTheirDialogs) {
    auto form = MakeForm();
    form->SetPaths->trigger();
    form->HelpAbout1->trigger();
    // Both dialogs are cancelled by the fixture's runner, which records their names in the order
    // they opened.
    EXPECT_EQ(dialogs, QStringList({"DlgPath", "AboutBox"}));
}

TEST(ProgramSettingsStore, IsTheIniFileInTheUsersConfigFolder) {
    const TSettings s;
    // The settings file lies in the ".config" folder of the test home directory.
    EXPECT_EQ(s.FileName(), QStringLiteral(SEDRANO_TEST_HOME "/.config/Halvor/Sedrano.ini"));
}

}  // namespace
}  // namespace sedrano::test
