// The base form of every calculation module.
//
// TMainDlg is at once the module's input dialog (a page control whose pages
// form a wizard, with navigation buttons below) and the only interface
// through which the shell reaches a module: the virtual operations below, the
// twelve command names understood by Exec, and the fields TemplPath,
// DataSetList and DataModified. The base form implements the wizard
// navigation and gives every other operation a neutral answer; a module
// overrides what it needs. The order of the virtual operations is part of the
// interface between the shell and module libraries: do not reorder them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include "module/execarg.h"

class QAction;
class QToolButton;

namespace sedrano {

class THTMLabel;
class TMemTable;
class TPageControl;

// The module commands, by their index in CommandNames.
enum class TModuleCommand : int {
    InitData = 0,
    ReadData = 1,
    SaveData = 2,
    EditParams = 3,
    SetToData = 4,
    Calculate = 5,
    Edit = 6,
    PushData = 7,
    PopData = 8,
    CheckTopics = 9,
    EditSpecial = 10,
    ExportData = 11,
};
inline constexpr std::size_t kModuleCommandCount =
    static_cast<std::size_t>(TModuleCommand::ExportData) + 1;

// The EDIT command's mode: the wizard of a new calculation (closed with
// "Finish" on its last page) or the input dialogue of an open one (OK on
// every page); and the page it opens on when no input is named (pages count
// from 1).
enum TEditMode : std::uint8_t { kEditNew = 0, kEditOpen = 1 };
inline constexpr std::int32_t kEditFirstPage = 1;

// The command names in index order, as a module compares them (upper case).
inline constexpr std::array<const char*, kModuleCommandCount> kModuleCommandNames = {
    "INITDATA", "READDATA", "SAVEDATA", "EDITPARAMS",  "SETTODATA",   "CALCULATE",
    "EDIT",     "PUSHDATA", "POPDATA",  "CHECKTOPICS", "EDITSPECIAL", "EXPORTDATA",
};
// A name left out leaves an empty entry at the end; one too many does not
// compile.
static_assert(kModuleCommandNames.back() != nullptr, "a command without a name");

// The name of a command.
constexpr const char* ModuleCommandName(TModuleCommand command) {
    return kModuleCommandNames[static_cast<std::size_t>(command)];
}

// The GetInfo key that asks why the last of "READDATA", "SAVEDATA" and
// "EXPORTDATA" answered False: the system's or the file layer's reason
// ("Read-only file system"), empty after a success. A module that keeps no
// reason answers the empty text or the base's "####"; the shell then shows
// the failure without a reason. Exec's Boolean stays the answer that counts.
inline constexpr const char* kLastFailureInfo = "LastFailure";

class TMainDlg : public QDialog {
    Q_OBJECT
  public:
    // Modal results.
    static constexpr int mrOk = 1;
    static constexpr int mrCancel = 2;

    // Creates the form (FormCreate): size by the screen's pixels per inch,
    // centred on the screen, Title, FileExt, CommandNames. The navigation
    // actions exist from here on; with `deferNavigation` the navigation
    // buttons (pnlNavigate and the Btn* fields) are made when the form is
    // first shown or a derived form asks for them (CreateNavigationButtons).
    explicit TMainDlg(QWidget* parent = nullptr, bool deferNavigation = false);
    ~TMainDlg() override;

    // --- Fields, in declaration order --------------------------------------
    QString Title;
    QString FileExt;
    QString HomePath;   // written through SetHomePath
    QString DataPath;   // written through SetDataPath
    QString TemplPath;  // written through SetTemplPath
    std::uint8_t CurrentPage = 0;
    std::int32_t FirstPage = 0;
    std::int32_t LastPage = 0;
    std::int32_t EditMode = 0;
    bool Loading = false;
    QString FocusName;
    QWidget* MsgBox = nullptr;
    THTMLabel* MsgLabel = nullptr;
    QStringList TopicList;
    QStringList CommandNames;
    // The data sets through which the shell's templates, import and print
    // header read the module's values; filled by the module, which owns them.
    std::vector<TMemTable*> DataSetList;
    bool DataModified = false;

    // --- Layout --------------------------------------------------------------
    QWidget* pnlNavigate = nullptr;
    QToolButton* BtnCalc = nullptr;
    QToolButton* BtnCancel = nullptr;
    QToolButton* BtnPrevious = nullptr;
    QToolButton* BtnNext = nullptr;
    QToolButton* BtnOK = nullptr;
    TPageControl* PageControl1 = nullptr;
    QAction* DlgOK = nullptr;
    QAction* DlgCancel = nullptr;
    QAction* DlgNext = nullptr;
    QAction* DlgPrevious = nullptr;
    QAction* DlgRefresh = nullptr;

    // --- Virtual operations, in slot order -----------------------------------
    virtual void SetHomePath(const QString& value);
    virtual void SetDataPath(const QString& value);
    virtual void SetTemplPath(const QString& value);
    // The load case (0 to 3) that a page edits. Base: 0.
    virtual std::uint8_t LoadCaseOfPage(std::uint8_t page);
    // FirstPage := the lowest, LastPage := the highest index of an enabled
    // page; with no enabled page FirstPage is the page count and LastPage 0.
    virtual void UpdatePages();
    // Shows the advice of a topic list in MsgLabel. Base: False, nothing shown.
    virtual bool ShowMessages(const QString& topics);
    // Replaces the topic keys in the list by advice lines; True when the list
    // is not empty afterwards. Base: appends "Keine Meldungen.<br>", True.
    virtual bool GetMessages(QStringList& list);
    // The index of the wizard page that holds the control; -1 for none.
    virtual std::int32_t PageIndexOf(const QWidget* control);
    // Navigation state for the page shown, CurrentPage, then LoadPage and
    // UpdatePage.
    virtual void UpdateNavigation();
    virtual void LoadPage();
    virtual void UpdatePage();
    virtual void Reserved1();
    virtual std::int32_t Reserved2();
    virtual std::int32_t Reserved3();
    // The command entry. Base: True for every command, doing nothing.
    virtual bool Exec(const QString& Cmd, const TExecArg& Arg, std::int32_t Mode,
                      std::int32_t PageNo);
    virtual void Reserved4();
    // The value of a data-set field as text (at most 255 characters).
    // Base: "####". The key kLastFailureInfo asks why the module's last file
    // command answered False (see there).
    virtual QString GetInfo(const QString& key);

    // --- Other operations ------------------------------------------------------
    // Activates the wizard page that holds the named control (without
    // UpdateNavigation) and focuses it; an input frame passes the focus to its
    // edit. Names of no control, of a label or of a control outside the pages
    // change nothing. Before the form is shown the focus is given when it
    // shows.
    void FocusControlByName(const QString& name);
    // The index of a command in CommandNames after upper-casing it (ASCII);
    // -1 when it is none of them.
    int CommandIndex(const QString& cmd) const;
    // The command of a text after upper-casing it (ASCII); none when it is
    // none of them.
    std::optional<TModuleCommand> FindCommand(const QString& cmd) const;
    // The form's size at a screen resolution: 640 x 490 scaled by ppi / 96,
    // truncated.
    static QSize FormSize(int pixelsPerInch);
    // The help file the form took over when it was shown.
    QString HelpFile() const { return helpFile_; }

    // Action handlers.
    void DlgOKExecute();
    void DlgCancelExecute();
    void DlgNextExecute();
    void DlgPreviousExecute();
    void DlgRefreshExecute();

    // Runs the form modally (through the modal seam) and answers the modal
    // result: mrOk, mrCancel.
    int ShowModal();
    // Takes a number typed into the focused numeric edit but not yet
    // confirmed (OK, Next and Previous do this first).
    void CommitPendingInput();

  public slots:
    // The close box ends the run with mrCancel.
    void reject() override;

    // Shows or hides the form; the first show makes the navigation buttons.
    void setVisible(bool visible) override;

  protected:
    // Makes the navigation buttons below the pages once; later calls do
    // nothing.
    void CreateNavigationButtons();
    // The form's show handling: takes over the application's help file and
    // makes CurrentPage the active page.
    virtual void FormShow();
    void showEvent(QShowEvent* event) override;
    // Escape does not close the form (it has no cancel button).
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void CreateNavigationActions();
    QWidget* FindOwnedControl(const QString& name) const;

    QString helpFile_;
    QPointer<QWidget> pendingFocus_;
};

}  // namespace sedrano
