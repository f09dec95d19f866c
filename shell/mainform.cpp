// The main window's creation: actions, menus, toolbars, pages and settings.
#include "shell/mainform.h"

#include <algorithm>
#include <exception>
#include <string>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/colors.h"
#include "platform/qt/editablecombo.h"
#include "platform/qt/help.h"
#include "platform/qt/hint.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/pagecontrol.h"
#include "platform/qt/pagefiles.h"
#include "platform/qt/qstrings.h"
#include "platform/qt/styleicon.h"
#include "report/report.h"
#include "resources/strid.h"
#include "shell/frameview.h"
#include "shell/modulehost.h"
#include "shell/paths.h"
#include "shell/settings.h"
#include "shell/windowplace.h"

namespace sedrano {
namespace {

// When an action is enabled.
enum class Rule {
    Always,  // always (its part permitting)
    Module,  // while a module is selected
    Open,    // once a calculation is open (never disabled again)
    Help,    // while the application's help file exists
};

// The part that runs an action's command (the action is available only while
// it is attached), or None for the window's own commands.
enum class Part { None, Hosting, Views, Printing };

struct ActionRow {
    QAction* TMainForm::*Member;
    const char* Name;
    int Caption;
    int Hint;
    QKeySequence Shortcut;
    int HelpContext;
    Rule When;
    Part Via;
    void (*Run)(TMainForm&);      // the command (OnHosting, OnViews, OnPrinting, Own)
    QStyle::StandardPixmap Icon;  // QStyle::SP_CustomBase: no image
    bool Checkable;
};

constexpr auto kNoIcon = QStyle::SP_CustomBase;

// The commands of the rows: an operation of a part (nothing while the part is
// missing) or of the window.
template <void (TModuleHosting::*Op)()>
void OnHosting(TMainForm& form) {
    if (TModuleHosting* part = form.Hosting()) (part->*Op)();
}
template <void (TViewCommands::*Op)()>
void OnViews(TMainForm& form) {
    if (TViewCommands* part = form.Views()) (part->*Op)();
}
template <void (TPrintCommands::*Op)()>
void OnPrinting(TMainForm& form) {
    if (TPrintCommands* part = form.Printing()) (part->*Op)();
}
template <void (TMainForm::*Op)()>
void Own(TMainForm& form) {
    (form.*Op)();
}

const std::vector<ActionRow>& ActionTable() {
    using M = TMainForm;
    using H = TModuleHosting;
    using V = TViewCommands;
    using P = TPrintCommands;
    using S = QStyle;
    const QKeySequence none;
    // clang-format off
    static const std::vector<ActionRow> rows = {
        // member, name, caption, hint, shortcut, help context, rule, part, command, icon, checkable
        {&M::FileNew, "FileNew", str::ActFileNew, str::HintFileNew, QKeySequence(Qt::CTRL | Qt::Key_N), 511, Rule::Module, Part::Hosting, Own<&M::FileNewExecute>, S::SP_FileIcon, false},
        {&M::FileOpen, "FileOpen", str::ActFileOpen, str::HintFileOpen, QKeySequence(Qt::CTRL | Qt::Key_O), 512, Rule::Module, Part::Hosting, Own<&M::FileOpenExecute>, S::SP_DialogOpenButton, false},
        {&M::FileSave, "FileSave", str::ActFileSave, str::HintFileSave, QKeySequence(Qt::CTRL | Qt::Key_S), 513, Rule::Open, Part::Hosting, OnHosting<&H::FileSaveExecute>, S::SP_DialogSaveButton, false},
        {&M::FileSaveAs, "FileSaveAs", str::ActFileSaveAs, str::HintFileSaveAs, none, 514, Rule::Open, Part::Hosting, OnHosting<&H::FileSaveAsExecute>, kNoIcon, false},
        {&M::FileImport, "FileImport", str::ActFileImport, str::HintFileImport, none, 515, Rule::Open, Part::Hosting, OnHosting<&H::FileImportExecute>, kNoIcon, false},
        {&M::FileExport, "FileExport", str::ActFileExport, str::HintFileExport, none, 0, Rule::Open, Part::Hosting, OnHosting<&H::FileExportExecute>, kNoIcon, false},
        {&M::FileSetScreenTemplate, "FileSetScreenTemplate", str::ActFileSetScreenTemplate, str::HintFileSetScreenTemplate, QKeySequence(Qt::CTRL | Qt::Key_B), 516, Rule::Module, Part::Views, OnViews<&V::FileSetScreenTemplateExecute>, S::SP_FileDialogContentsView, false},
        {&M::FileSetPrinterTemplate, "FileSetPrinterTemplate", str::ActFileSetPrinterTemplate, str::HintFileSetPrinterTemplate, none, 517, Rule::Module, Part::Views, OnViews<&V::FileSetPrinterTemplateExecute>, S::SP_FileDialogDetailedView, false},
        {&M::FileSetExportTemplate, "FileSetExportTemplate", str::ActFileSetExportTemplate, str::HintFileSetExportTemplate, none, 0, Rule::Module, Part::Views, OnViews<&V::FileSetExportTemplateExecute>, kNoIcon, false},
        {&M::FilePrintPreview, "FilePrintPreview", str::ActFilePrintPreview, str::HintFilePrintPreview, none, 519, Rule::Open, Part::Printing, OnPrinting<&P::FilePrintPreviewExecute>, kNoIcon, false},
        {&M::FilePrint, "FilePrint", str::ActFilePrint, str::HintFilePrint, none, 518, Rule::Open, Part::Printing, OnPrinting<&P::FilePrintExecute>, kNoIcon, false},
        {&M::FileExit, "FileExit", str::ActFileExit, str::HintFileExit, none, 0, Rule::Always, Part::None, Own<&M::FileExitExecute>, kNoIcon, false},
        {&M::EditCopy, "EditCopy", str::ActEditCopy, str::HintEditCopy, QKeySequence(Qt::CTRL | Qt::Key_C), 0, Rule::Open, Part::None, Own<&M::EditCopyExecute>, kNoIcon, false},
        {&M::EditMain, "EditMain", str::ActEditMain, str::HintEditMain, none, 0, Rule::Open, Part::Hosting, Own<&M::EditMainExecute>, kNoIcon, false},
        {&M::EditParam, "EditParam", str::ActEditParam, str::HintEditParam, none, 0, Rule::Open, Part::None, Own<&M::EditParamExecute>, kNoIcon, false},
        {&M::ViewSpeedBar, "ViewSpeedBar", str::ActViewSpeedBar, str::HintViewSpeedBar, none, 0, Rule::Always, Part::None, Own<&M::ViewSpeedBarExecute>, kNoIcon, true},
        {&M::ViewResult, "ViewResult", str::ActViewResult, str::HintViewResult, none, 0, Rule::Open, Part::Views, OnViews<&V::ViewResultExecute>, kNoIcon, false},
        {&M::ViewMessages, "ViewMessages", str::ActViewMessages, str::HintViewMessages, none, 0, Rule::Open, Part::Views, OnViews<&V::ViewMessagesExecute>, kNoIcon, false},
        {&M::SetStartDlg, "SetStartDlg", str::ActSetStartDlg, str::HintSetStartDlg, none, 0, Rule::Always, Part::None, Own<&M::SetStartDlgExecute>, kNoIcon, true},
        {&M::SetPaths, "SetPaths", str::ActSetPaths, str::HintSetPaths, none, 0, Rule::Always, Part::None, Own<&M::SetPathsExecute>, kNoIcon, false},
        {&M::HelpContents1, "HelpContents1", str::ActHelpContents, str::HintHelpContents, none, 0, Rule::Help, Part::None, Own<&M::HelpContents1Execute>, S::SP_DialogHelpButton, false},
        {&M::HelpAbout1, "HelpAbout1", str::ActHelpAbout, str::HintHelpAbout, none, 0, Rule::Always, Part::None, Own<&M::HelpAbout1Execute>, kNoIcon, false},
    };
    // clang-format on
    return rows;
}

bool Attached(const TMainForm& form, Part part) {
    switch (part) {
        case Part::None:
            return true;
        case Part::Hosting:
            return form.Hosting() != nullptr;
        case Part::Views:
            return form.Views() != nullptr;
        case Part::Printing:
            return form.Printing() != nullptr;
    }
    return false;
}

// Whether the action of a row can run: its part is there, and the module it
// needs is selected.
bool RowAvailable(const TMainForm& form, const ActionRow& row) {
    if (!Attached(form, row.Via)) return false;
    if (row.When == Rule::Module || row.When == Rule::Open) {
        if (!form.CurModule()) return false;
    }
    return true;
}

constexpr const char* kHelpContextProperty = "sedranoHelpContext";

bool OpenHelpFileExists() {
    const QString help = ApplicationHelpFile();
    return !help.isEmpty() && QFileInfo(help).isFile();
}

}  // namespace

TMainForm::TMainForm(const QStringList& arguments, const std::vector<TMainFormPlugin>& plugins,
                     QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    SetHelpContext(this, 700);
    SetBackgroundColor(this, clBtnFace);

    CreateActions();
    CreateMenus();
    // One stand-in for the completers of the three editable combo boxes.
    QCompleter placeholder;
    CreateToolbars(&placeholder);
    CreatePages();
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    SetHelpContext(statusBar(), 800);
    statusBar()->setSizeGripEnabled(true);

    // 1: the file dialogs start in the data folder of this moment: module
    // hosting hands it to the file commands when it attaches (below).
    // 2: no file, no calculation; dropped files are accepted.
    CalcOpen = false;
    SetFileId(QString());
    setAcceptDrops(true);
    OutputMode = 0;

    // 3-5: window bounds, switches, recent files.
    ReadSettings();

    // 6: the command-line file in the status bar.
    const QString commandLineFile = arguments.isEmpty() ? QString() : arguments.constFirst();
    if (!commandLineFile.isEmpty()) statusBar()->showMessage(commandLineFile);

    // 8: the calculation actions wait for an open calculation.
    for (QAction* a : OpenActions()) a->setEnabled(false);

    // 9: the shell's objects; the module list, its selection and the data
    // sets belong to module hosting, the language folder is a constant.
    Report = std::make_unique<TReport>();

    // The other parts attach.
    for (const TMainFormPlugin& plugin : plugins) {
        if (plugin) plugin(*this);
    }

    // 10: the built-in module; an error here is swallowed and creation goes on.
    try {
        if (hosting_) hosting_->LoadModules();
    } catch (const std::exception&) {
    } catch (...) {}
    MakeEditable(cbxModules, &placeholder);

    // 11: links and images of the start page resolve from the program folder.
    IntroViewer->setSearchPaths({Paths().ProgramDirNoSlash});

    // 12: the hot-spot commands stand in a constant table (shell/hotspots.h):
    // nothing to build.

    // 14: the command-line file.
    if (!commandLineFile.isEmpty()) {
        FirstIdle = false;
        OpenGivenFile(commandLineFile);
        // A refused file leaves no trace: the status bar named it.
        if (fileId_ != commandLineFile) statusBar()->clearMessage();
    } else {
        FirstIdle = true;
    }

    UpdateActions();
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TMainForm::OnAboutToBlock);
}

void TMainForm::CreateActions() {
    for (const ActionRow& row : ActionTable()) {
        auto* action = new QAction(LoadQStr(row.Caption), this);
        action->setObjectName(QLatin1String(row.Name));
        ApplyHint(action, LoadQStr(row.Hint));
        if (!row.Shortcut.isEmpty()) action->setShortcut(row.Shortcut);
        if (row.HelpContext) action->setProperty(kHelpContextProperty, row.HelpContext);
        if (row.Icon != kNoIcon) action->setIcon(SharedStyleIcon(row.Icon));
        action->setCheckable(row.Checkable);
        const auto run = row.Run;
        connect(action, &QAction::triggered, this, [this, run] { run(*this); });
        this->*row.Member = action;
    }
    FilePrint->setIcon(PaintedIcon(TPicture::Printer));
    FilePrintPreview->setIcon(PaintedIcon(TPicture::Preview));
}

void TMainForm::CreateMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuToolbar"));
    SetHelpContext(bar, 500);
    auto addMenu = [&](const char* name, int caption, int hint) {
        QMenu* menu = bar->addMenu(LoadQStr(caption));
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("Item"));
        ApplyHint(menu->menuAction(), LoadQStr(hint));
        menu->setToolTipsVisible(false);
        return menu;
    };
    FileMenu = addMenu("FileMenu", str::MenuFile, str::MenuFileHint);
    FileMenu->addAction(FileNew);
    FileMenu->addAction(FileOpen);
    FileMenu->addAction(FileSave);
    FileMenu->addAction(FileSaveAs);
    FileMenu->addSeparator();
    TemplatesMenu = FileMenu->addMenu(LoadQStr(str::MenuTemplates));
    TemplatesMenu->setObjectName(QStringLiteral("TemplatesMenu"));
    TemplatesMenu->addAction(FileSetScreenTemplate);
    TemplatesMenu->addAction(FileSetPrinterTemplate);
    TemplatesMenu->addAction(FileSetExportTemplate);
    FileMenu->addSeparator();
    FileMenu->addAction(FilePrintPreview);
    FileMenu->addAction(FilePrint);
    FileMenu->addSeparator();
    FileMenu->addAction(FileExport);
    FileMenu->addAction(FileImport);
    FileMenu->addSeparator();
    FileMenu->addAction(FileExit);
    // The recent files follow a separator of their own (UpdateRecentMenus).

    EditMenu = addMenu("EditMenu", str::MenuEdit, str::MenuEditHint);
    EditMenu->addAction(EditCopy);
    EditMenu->addSeparator();
    EditMenu->addAction(EditMain);
    EditMenu->addAction(EditParam);

    ViewMenu = addMenu("ViewMenu", str::MenuView, str::MenuViewHint);
    ViewMenu->addAction(ViewSpeedBar);
    ViewMenu->addSeparator();
    ViewMenu->addAction(ViewResult);
    ViewMenu->addAction(ViewMessages);

    SettingsMenu = addMenu("SettingsMenu", str::MenuSettings, str::MenuSettingsHint);
    SettingsMenu->addAction(SetStartDlg);
    SettingsMenu->addSeparator();
    SettingsMenu->addAction(SetPaths);

    HelpMenu = addMenu("HelpMenu", str::MenuHelp, str::MenuHelpHint);
    HelpMenu->addAction(HelpContents1);
    HelpMenu->addSeparator();
    HelpMenu->addAction(HelpAbout1);

    RecentMenu = new QMenu(this);
    RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
}

void TMainForm::CreateToolbars(QCompleter* placeholder) {
    auto addBar = [&](const char* name, int caption) {
        QToolBar* bar = addToolBar(LoadQStr(caption));
        bar->setObjectName(QLatin1String(name));
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setIconSize(QSize(16, 16));
        SetHelpContext(bar, 600);
        return bar;
    };
    FileToolbar = addBar("FileToolbar", str::FileToolbarCaption);
    FileToolbar->addAction(FileNew);
    FileToolbar->addAction(FileOpen);
    FileToolbar->addAction(FileSave);
    FileToolbar->addAction(FilePrintPreview);
    FileToolbar->addAction(FilePrint);
    if (auto* open = qobject_cast<QToolButton*>(FileToolbar->widgetForAction(FileOpen))) {
        open->setMenu(RecentMenu);
        open->setPopupMode(QToolButton::MenuButtonPopup);
    }

    ModuleToolBar = addBar("ModuleToolBar", str::ModuleToolbarCaption);
    btnEditMain = new QToolButton(ModuleToolBar);
    btnEditMain->setObjectName(QStringLiteral("btnEditMain"));
    btnEditMain->setFocusPolicy(Qt::NoFocus);
    btnEditMain->setIcon(SharedStyleIcon(QStyle::SP_FileDialogListView));
    ApplyHint(btnEditMain, LoadQStr(str::HintEditMain));
    connect(btnEditMain, &QToolButton::clicked, this, &TMainForm::EditMainExecute);
    ModuleToolBar->addWidget(btnEditMain);
    cbxModules = new QComboBox(ModuleToolBar);
    cbxModules->setObjectName(QStringLiteral("cbxModules"));
    cbxModules->setFixedWidth(200);
    cbxModules->setFocusPolicy(Qt::ClickFocus);
    ModuleToolBar->addWidget(cbxModules);

    // The template boxes need a row of their own beside the help button at
    // the window's width.
    addToolBarBreak();
    ReportToolbar = addBar("ReportToolbar", str::ReportToolbarCaption);
    ReportToolbar->addAction(FileSetScreenTemplate);
    cbxScreenTpl = new QComboBox(ReportToolbar);
    cbxScreenTpl->setObjectName(QStringLiteral("cbxScreenTpl"));
    MakeEditable(cbxScreenTpl, placeholder);
    cbxScreenTpl->setFixedWidth(145);
    ReportToolbar->addWidget(cbxScreenTpl);
    ReportToolbar->addAction(FileSetPrinterTemplate);
    cbxPrintTpl = new QComboBox(ReportToolbar);
    cbxPrintTpl->setObjectName(QStringLiteral("cbxPrintTpl"));
    MakeEditable(cbxPrintTpl, placeholder);
    cbxPrintTpl->setFixedWidth(143);
    ReportToolbar->addWidget(cbxPrintTpl);

    HelpToolBar = addBar("HelpToolBar", str::HelpToolbarCaption);
    HelpToolBar->addAction(HelpContents1);
}

void TMainForm::CreatePages() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Dark));  // application workspace
    client->setPalette(pal);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    setCentralWidget(client);

    pcResult = new TPageControl(QStringLiteral("pcResult"), client);
    SetHelpContext(pcResult, 700);
    layout->addWidget(pcResult);
    auto addPage = [&](const char* name) {
        TTabSheet* page = pcResult->AddPage(QLatin1String(name));
        auto* l = new QVBoxLayout(page);
        l->setContentsMargins(0, 0, 0, 0);
        return page;
    };
    tsResultHTM = addPage("tsResultHTM");
    tsPrint = addPage("tsPrint");
    tsMessage = addPage("tsMessage");
    tsIntro = addPage("tsIntro");

    IntroViewer = new TLinkBrowser(tsIntro);
    IntroViewer->setObjectName(QStringLiteral("IntroViewer"));
    IntroViewer->setOpenLinks(false);
    IntroViewer->setFrameShape(QFrame::NoFrame);
    tsIntro->layout()->addWidget(IntroViewer);

    // Hidden until a view is shown; its first page selected, out of the Tab
    // order.
    pcResult->SetActivePage(tsResultHTM);
    pcResult->setFocusPolicy(Qt::NoFocus);
    pcResult->hide();
}

namespace {

// Shows a widget made after its window was built when its page is shown, as
// the ones made with the window are.
void ShowWithPage(QWidget* widget) {
    if (widget->parentWidget()->isVisible()) widget->show();
}

}  // namespace

QTextBrowser* TMainForm::ReportViewer() {
    if (!reportViewer_) {
        reportViewer_ = new TBoundedBrowser(tsPrint);
        reportViewer_->setObjectName(QStringLiteral("ReportViewer"));
        reportViewer_->setOpenLinks(false);
        reportViewer_->setFrameShape(QFrame::NoFrame);
        tsPrint->layout()->addWidget(reportViewer_);
        ShowWithPage(reportViewer_);
    }
    // The views keep the search paths; the viewer follows their latest.
    reportViewer_->setSearchPaths(views_ ? views_->ReportSearchPaths() : QStringList());
    return reportViewer_;
}

QScrollArea* TMainForm::MsgBoxAll() {
    if (!msgBoxAll_) CreateMessagesBox();
    return msgBoxAll_;
}

THTMLabel* TMainForm::MsgAll() {
    if (!msgAll_) CreateMessagesBox();
    return msgAll_;
}

void TMainForm::CreateMessagesBox() {
    msgBoxAll_ = new QScrollArea(tsMessage);
    msgBoxAll_->setObjectName(QStringLiteral("MsgBoxAll"));
    msgBoxAll_->setFrameShape(QFrame::NoFrame);
    msgBoxAll_->setWidgetResizable(false);
    SetBackgroundColor(msgBoxAll_->viewport(), RGBColor(241, 241, 241));
    // The scroll area places its widget at its own origin, so the label sits
    // in a holder at 8, 8; the holder follows the label's size, and the
    // scroll range reaches the label's right and bottom edges.
    auto* msgHolder = new QWidget(msgBoxAll_);
    msgHolder->setObjectName(QStringLiteral("MsgAllHolder"));
    auto* msgLayout = new QVBoxLayout(msgHolder);
    msgLayout->setContentsMargins(8, 8, 0, 0);
    msgLayout->setSizeConstraint(QLayout::SetFixedSize);
    msgAll_ = new THTMLabel(QStringLiteral("MsgAll"), msgHolder);
    msgLayout->addWidget(msgAll_);
    msgBoxAll_->setWidget(msgHolder);
    tsMessage->layout()->addWidget(msgBoxAll_);
    ShowWithPage(msgBoxAll_);
}

void TMainForm::ReadSettings() {
    const TSettings settings;
    // 3: the window bounds, else 780 x 480 centred on the screen.
    const QRect stored = settings.Rect(TSettingKey::MainFormRect);
    if (stored.isValid()) {
        // Placed by its frame, so that the title bar stays on the screen.
        const QRect outer = frameGeometry();
        const QRect inner = geometry();
        const QMargins reported(inner.left() - outer.left(), inner.top() - outer.top(),
                                outer.right() - inner.right(), outer.bottom() - inner.bottom());
        setGeometry(OnScreen(stored, FrameMarginsOrEstimate(reported)));
    } else {
        // A client area of 780 x 480 below the menu and the two toolbar rows.
        resize(780, 480 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height() +
                        FileToolbar->sizeHint().height() + ReportToolbar->sizeHint().height());
        CentreOnScreen();
    }
    StartDialogOn = settings.Flag(TSettingKey::StartDialog);
    SpeedBarOn = settings.Flag(TSettingKey::SpeedBar);
    // 4: the check marks and the toolbars.
    SetStartDlg->setChecked(StartDialogOn);
    ViewSpeedBar->setChecked(SpeedBarOn);
    ShowSpeedBar(SpeedBarOn);
    // 5: the recent files.
    MRUList.Load(settings);
    UpdateRecentMenus();
}

void TMainForm::CentreOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), size());
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

void TMainForm::WriteSettings() {
    TSettings settings;
    settings.SetRect(TSettingKey::MainFormRect, geometry());
    settings.SetFlag(TSettingKey::StartDialog, StartDialogOn);
    settings.SetFlag(TSettingKey::SpeedBar, SpeedBarOn);
    settings.Sync();
}

QRect TMainForm::OnScreen(const QRect& stored, const QMargins& frame) {
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas << primary->availableGeometry();
    for (const QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen()) areas << s->availableGeometry();
    return FitOnScreens(stored, areas, frame);
}

void TMainForm::UpdateRecentMenus() {
    // The File menu ends with a separator and the recent files.
    const QList<QAction*> actions = FileMenu->actions();
    const qsizetype exitAt = actions.indexOf(FileExit);
    for (qsizetype i = exitAt + 1; i < actions.size(); ++i) {
        FileMenu->removeAction(actions[i]);
        if (actions[i]->parent() == FileMenu) delete actions[i];
    }
    RecentMenu->clear();
    if (MRUList.Count() > 0) FileMenu->addSeparator();
    int n = 0;
    for (const QString& file : MRUList.Items()) {
        ++n;
        QString label = file;
        label.replace(QLatin1Char('&'), QStringLiteral("&&"));
        const QString text = QStringLiteral("&%1 %2").arg(n).arg(label);
        for (QMenu* menu : {FileMenu, RecentMenu}) {
            QAction* a = menu->addAction(text);
            a->setObjectName(QStringLiteral("MRU%1").arg(n));
            a->setStatusTip(file);
            connect(a, &QAction::triggered, this, [this, file] { MRUListClick(file); });
        }
    }
}

TMainDlg* TMainForm::CurModule() const {
    return hosting_ ? hosting_->CurModule() : nullptr;
}

std::int32_t TMainForm::ModuleIndex() const {
    return hosting_ ? hosting_->ModuleIndex() : -1;
}

const TDataSetList& TMainForm::DataSets() const {
    static const TDataSetList none;
    return hosting_ ? hosting_->DataSets() : none;
}

QString TMainForm::LanguageFolder() {
    return QLatin1String(kLanguageFolder);
}

void TMainForm::SetTemplateDir(const QString& moduleFolder) {
    const QString dir = IncludeTrailingSlash(moduleFolder);
    TemplateDir = QFileInfo::exists(dir + QLatin1String(kStandardScreenTemplate))
                      ? dir
                      : IncludeTrailingSlash(Paths().ProgramDir);
}

QString TMainForm::TemplateDirNoSlash() const {
    return ExcludeTrailingSlash(TemplateDir);
}

bool TMainForm::Generate(const TOutputTemplate& tpl, QString* error) {
    if (!Report) return false;
    Output.clear();
    TTemplateStream stream{tpl.Text, 0};
    // Includes read from the template's own folder, the template folders
    // and the program folder, as they are now.
    Report->SetIncludeRoots({Paths().TemplatePath.toStdString(), TemplateDir.toStdString(),
                             Paths().ProgramDir.toStdString()});
    try {
        Report->Generate(&stream, &Output, tpl.Folder.toStdString());
    } catch (const std::exception& e) {
        if (error) *error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

void TMainForm::SetFileId(const QString& fileName) {
    fileId_ = fileName;
    UpdateCaption();
    // The status bar names no file but the one loaded (it shows the
    // command-line file at start).
    if (statusBar()->currentMessage() != fileName) statusBar()->clearMessage();
}

void TMainForm::UpdateCaption() {
    const QString product = LoadQStr(str::ProductName);
    setWindowTitle(fileId_.isEmpty() ? product : product + QStringLiteral(" - ") + fileId_);
}

void TMainForm::ShowSpeedBar(bool show) {
    for (QToolBar* bar : {FileToolbar, ModuleToolBar, ReportToolbar, HelpToolBar}) {
        bar->setVisible(show);
    }
}

std::vector<QAction*> TMainForm::OpenActions() const {
    std::vector<QAction*> result;
    for (const ActionRow& row : ActionTable()) {
        if (row.When == Rule::Open) result.push_back(this->*row.Member);
    }
    return result;
}

void TMainForm::UpdateActions() {
    if (CalcOpen) openActionsEnabled_ = true;
    for (const ActionRow& row : ActionTable()) {
        QAction* action = this->*row.Member;
        bool enabled = RowAvailable(*this, row);
        switch (row.When) {
            case Rule::Always:
            case Rule::Module:
                break;
            case Rule::Open:
                enabled = enabled && openActionsEnabled_;
                break;
            case Rule::Help:
                enabled = OpenHelpFileExists();
                break;
        }
        if (action->isEnabled() != enabled) action->setEnabled(enabled);
    }
    const bool editButton = CurModule() != nullptr;
    if (btnEditMain->isEnabled() != editButton) btnEditMain->setEnabled(editButton);
}

}  // namespace sedrano
