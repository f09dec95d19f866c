// The program's main window and the holder of the shell's state.
//
// TMainForm builds the window (menus, the four toolbars, the status bar and
// the hidden result pages), keeps the window settings and the recent-file
// list, runs the idle processing that enables the actions and shows the start
// page or the start dialog once, and handles the commands of its own: Exit,
// Copy, the input and parameter dialogues, the speed-bar and start-dialog
// switches, the directories, help and the About box.
//
// Where the other parts of the shell plug in
// ------------------------------------------
// The other parts are objects the window reaches through its accessors
// Hosting(), Views() and Printing(), typed by what they offer
// (shell/shellparts.h). Each part provides a plug-in function
// (TMainFormPlugin) that the window calls during creation, after its widgets
// and actions exist and before the module is loaded; the function creates the
// part's object (a QObject parented to the window, so it lives as long as it)
// and attaches it (Attach):
//   module hosting  (shell/hostingplugin.*, shell/modulehost.*,
//                    shell/filecommands.*, shell/importfile.*)
//                                          the modules (CurModule, ModuleIndex
//                                          and DataSets read it), EditDialog,
//                                          the file commands; calls SetFileId
//                                          and sets CalcOpen; fills and
//                                          connects cbxModules
//   views           (shell/views.*, shell/frameview.*, shell/hotspots.*)
//                                          the template choice (ScreenTemplate,
//                                          PrintTemplate, ExportTemplate), the
//                                          view commands, the links of
//                                          generated pages, PreparePrint; puts
//                                          ScreenViewer into tsResultHTM,
//                                          connects cbxScreenTpl/cbxPrintTpl
//                                          and the screen viewer's right click
//                                          to EditCopyExecute
//   printing        (print/, shell/printing.*)
//                                          FilePrintPreview, FilePrint and the
//                                          direct print; uses the print dialog
//                                          of Prompts()
// Every template output (screen, print, export) goes through Generate.
// The program's list of plug-ins is ProgramPlugins() (shell/plugins.cpp).
//
// An action whose part is not attached, or that needs a module while none is
// selected, stays disabled: without a module the window offers only Exit,
// the switches, the directories, help and the About box.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include "platform/memtable.h"
#include "shell/outputtemplate.h"
#include "shell/recentfiles.h"
#include "shell/shellparts.h"

class QAction;
class QComboBox;
class QCompleter;
class QLabel;
class QMenu;
class QScrollArea;
class QTextBrowser;
class QToolBar;
class QToolButton;

namespace sedrano {

class TDlgPath;
class THTMLabel;
class TMainDlg;
class TMainForm;
class TPageControl;
class TReport;
class TTabSheet;

using TMainFormPlugin = std::function<void(TMainForm&)>;

// The plug-ins of the program, in the order they attach.
std::vector<TMainFormPlugin> ProgramPlugins();

class TMainForm : public QMainWindow {
    Q_OBJECT
  public:
    // Creates the window (FormCreate). `arguments` are the command-line
    // parameters without the program name; only the first one is used.
    explicit TMainForm(const QStringList& arguments = {},
                       const std::vector<TMainFormPlugin>& plugins = ProgramPlugins(),
                       QWidget* parent = nullptr);
    // Adds the open file to the recent-file list and stores the list
    // (FormDestroy).
    ~TMainForm() override;

    // --- State (see the file comment for who writes what) -------------------
    bool SpeedBarOn = true;
    bool StartDialogOn = true;
    // The selected module (nullptr: none), its index (-1 before the first
    // selection) and the data sets handed to the template engine, as module
    // hosting holds them.
    TMainDlg* CurModule() const;
    std::int32_t ModuleIndex() const;
    const TDataSetList& DataSets() const;
    // The selected module's effective template folder, with trailing "/"
    // (SetTemplateDir).
    QString TemplateDir;
    std::string Output;  // output of the last template generation (Generate)
    // The chosen screen, print and export templates.
    TOutputTemplate ScreenTemplate, PrintTemplate, ExportTemplate;
    QStringList Topics;  // topic list exchanged with the module
    std::unique_ptr<TReport> Report;
    bool FirstIdle = true;
    bool CalcOpen = false;
    std::int8_t OutputMode = 0;
    // The folder below the base template folder that holds the templates of
    // modules described by ".MTX" files.
    static QString LanguageFolder();
    TMRUList MRUList;

    // The template folder of a module's folder: that folder, or the program
    // folder when it holds no "Standard.gst".
    void SetTemplateDir(const QString& moduleFolder);
    QString TemplateDirNoSlash() const;

    // One template generation, the only way Output is written: Output
    // emptied, then `tpl` run through the engine with its folder for
    // includes. False, with the engine's reason in `error`, when the
    // generation stopped; Output keeps what was written until then. Without
    // an engine nothing happens and the result is False.
    bool Generate(const TOutputTemplate& tpl, QString* error = nullptr);

    // The parts of the shell, as their plug-ins attached them (nullptr: not
    // attached). The parts reach each other only through these.
    TModuleHosting* Hosting() const { return hosting_; }
    TViewCommands* Views() const { return views_; }
    TPrintCommands* Printing() const { return printing_; }
    void Attach(TModuleHosting* part) { hosting_ = part; }
    void Attach(TViewCommands* part) { views_ = part; }
    void Attach(TPrintCommands* part) { printing_ = part; }

    // The current calculation file; setting it rebuilds the caption and
    // clears a status-bar message that names another file.
    const QString& FileId() const { return fileId_; }
    void SetFileId(const QString& fileName);
    void UpdateCaption();

    // --- Layout ----------------------------------------------------------------
    QMenu* FileMenu = nullptr;
    QMenu* TemplatesMenu = nullptr;
    QMenu* EditMenu = nullptr;
    QMenu* ViewMenu = nullptr;
    QMenu* SettingsMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    QMenu* RecentMenu = nullptr;  // drop-down of the Open button
    QToolBar* FileToolbar = nullptr;
    QToolBar* ModuleToolBar = nullptr;
    QToolBar* ReportToolbar = nullptr;
    QToolBar* HelpToolBar = nullptr;
    QToolButton* btnEditMain = nullptr;  // module toolbar button
    QComboBox* cbxModules = nullptr;
    QComboBox* cbxScreenTpl = nullptr;
    QComboBox* cbxPrintTpl = nullptr;
    TPageControl* pcResult = nullptr;
    TTabSheet* tsResultHTM = nullptr;
    TTabSheet* tsPrint = nullptr;
    TTabSheet* tsMessage = nullptr;
    TTabSheet* tsIntro = nullptr;
    QWidget* ScreenViewer = nullptr;  // set by the views
    QTextBrowser* IntroViewer = nullptr;
    // The viewer on tsPrint, and the messages box on tsMessage with its
    // label. Nothing shows them at start, so each is made when it is first
    // asked for; the report viewer then takes the views' search paths.
    QTextBrowser* ReportViewer();
    QScrollArea* MsgBoxAll();
    THTMLabel* MsgAll();

    QAction* FileNew = nullptr;
    QAction* FileOpen = nullptr;
    QAction* FileSave = nullptr;
    QAction* FileSaveAs = nullptr;
    QAction* FileImport = nullptr;
    QAction* FileExport = nullptr;
    QAction* FileSetScreenTemplate = nullptr;
    QAction* FileSetPrinterTemplate = nullptr;
    QAction* FileSetExportTemplate = nullptr;
    QAction* FilePrintPreview = nullptr;
    QAction* FilePrint = nullptr;
    QAction* FileExit = nullptr;
    QAction* EditCopy = nullptr;
    QAction* EditMain = nullptr;
    QAction* EditParam = nullptr;
    QAction* ViewSpeedBar = nullptr;
    QAction* ViewResult = nullptr;
    QAction* ViewMessages = nullptr;
    QAction* SetStartDlg = nullptr;
    QAction* SetPaths = nullptr;
    QAction* HelpContents1 = nullptr;
    QAction* HelpAbout1 = nullptr;

    // --- Operations --------------------------------------------------------------
    // One idle cycle: the first-idle start page or start dialog (when due),
    // then the enabling of the actions (UpdateActions). The window runs it
    // whenever the event loop goes idle and no modal dialog is shown.
    void Idle();
    void UpdateActions();
    void ShowSpeedBar(bool show);

    // Opens a file named from outside the Open dialog (the command line, a
    // dropped file, the recent-file list, the start dialog): the save
    // question, then OpenFile, the same path as the Open command.
    void OpenGivenFile(const QString& fileName);
    // The recent-file list's click.
    void MRUListClick(const QString& fileName);

    // Operations of the other parts (nothing when the part is missing).
    // QuerySave answers True without module hosting; New and Open say that
    // no module is loaded.
    bool QuerySave();
    void FileNewExecute();
    void FileOpenExecute();
    bool EditDialog(std::uint8_t mode, int page, const QString& name);

    // Command handlers of the window.
    void FileExitExecute();
    void EditCopyExecute();
    void EditMainExecute();
    void cmdEditDlgExecute();
    void EditParamExecute();
    void ViewSpeedBarExecute();
    void SetStartDlgExecute();
    void SetPathsExecute();
    void HelpContents1Execute();
    void HelpAbout1Execute();

    // The window bounds to use for a stored rectangle with the frame margins
    // `frame`: unchanged when its frame fits the available area of the screen
    // it overlaps most, else moved and, if need be, shrunk onto that screen
    // (onto the primary screen when it overlaps none); see FitOnScreens
    // (shell/windowplace.h).
    static QRect OnScreen(const QRect& stored, const QMargins& frame = {});

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void CreateActions();
    void CreateMenus();
    // The toolbars; `placeholder` stands in for the completers of the
    // editable combo boxes while they take their line edits.
    void CreateToolbars(QCompleter* placeholder);
    void CreatePages();
    void CreateMessagesBox();
    void ReadSettings();
    void CentreOnScreen();
    void WriteSettings();
    void UpdateRecentMenus();
    void FirstIdleStep();
    void OnAboutToBlock();
    // The actions that stay disabled until a calculation is open.
    std::vector<QAction*> OpenActions() const;

    QString fileId_;
    TModuleHosting* hosting_ = nullptr;
    TViewCommands* views_ = nullptr;
    TPrintCommands* printing_ = nullptr;
    bool openActionsEnabled_ = false;
    bool idleScheduled_ = false;
    bool inIdle_ = false;
    QPointer<TDlgPath> dlgPath_;
    QTextBrowser* reportViewer_ = nullptr;
    QScrollArea* msgBoxAll_ = nullptr;
    THTMLabel* msgAll_ = nullptr;
};

}  // namespace sedrano
