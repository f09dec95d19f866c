// The main window's creation: actions, menus, toolbars, pages and settings.
#include "shell/mainform.h"

#include <algorithm>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/colors.h"
#include "platform/qt/help.h"
#include "platform/qt/hint.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/pagecontrol.h"
#include "platform/qt/pagefiles.h"
#include "platform/qt/qstrings.h"
#include "platform/qt/styleicon.h"
#include "report/report.h"
#include "resources/strid.h"
#include "shell/paths.h"
#include "shell/settings.h"
#include "shell/windowplace.h"

namespace sedrano {
namespace {

// When an action is enabled.
enum class Rule {
    Always,  // always (hook permitting)
    Module,  // while a module is selected
    Open,    // once a calculation is open (never disabled again)
    Help,    // while the application's help file exists
};

using Hook = std::function<void()> TMainFormHooks::*;

struct ActionRow {
    QAction* TMainForm::*Member;
    const char* Name;
    int Caption;
    int Hint;
    QKeySequence Shortcut;
    int HelpContext;
    Rule When;
    Hook ViaHook;                  // the other part's command (also: available
                                   // only while it is there), or nullptr
    void (TMainForm::*Handler)();  // the window's own command, run instead of
                                   // the hook when both are given, or nullptr
    QStyle::StandardPixmap Icon;   // QStyle::SP_CustomBase: no image
    bool Checkable;
};

constexpr auto kNoIcon = QStyle::SP_CustomBase;

const std::vector<ActionRow>& ActionTable() {
    using M = TMainForm;
    using H = TMainFormHooks;
    using S = QStyle;
    const QKeySequence none;
    // clang-format off
    static const std::vector<ActionRow> rows = {
        // member, name, caption, hint, shortcut, help context, rule, hook, own handler, icon, checkable
        {&M::FileNew, "FileNew", str::ActFileNew, str::HintFileNew, QKeySequence(Qt::CTRL | Qt::Key_N), 511, Rule::Module, &H::FileNew, &M::FileNewExecute, S::SP_FileIcon, false},
        {&M::FileOpen, "FileOpen", str::ActFileOpen, str::HintFileOpen, QKeySequence(Qt::CTRL | Qt::Key_O), 512, Rule::Module, &H::FileOpen, &M::FileOpenExecute, S::SP_DialogOpenButton, false},
        {&M::FileSave, "FileSave", str::ActFileSave, str::HintFileSave, QKeySequence(Qt::CTRL | Qt::Key_S), 513, Rule::Open, &H::FileSave, nullptr, S::SP_DialogSaveButton, false},
        {&M::FileSaveAs, "FileSaveAs", str::ActFileSaveAs, str::HintFileSaveAs, none, 514, Rule::Open, &H::FileSaveAs, nullptr, kNoIcon, false},
        {&M::FileImport, "FileImport", str::ActFileImport, str::HintFileImport, none, 515, Rule::Open, &H::FileImport, nullptr, kNoIcon, false},
        {&M::FileExport, "FileExport", str::ActFileExport, str::HintFileExport, none, 0, Rule::Open, &H::FileExport, nullptr, kNoIcon, false},
        {&M::FileSetScreenTemplate, "FileSetScreenTemplate", str::ActFileSetScreenTemplate, str::HintFileSetScreenTemplate, QKeySequence(Qt::CTRL | Qt::Key_B), 516, Rule::Module, &H::FileSetScreenTemplate, nullptr, S::SP_FileDialogContentsView, false},
        {&M::FileSetPrinterTemplate, "FileSetPrinterTemplate", str::ActFileSetPrinterTemplate, str::HintFileSetPrinterTemplate, none, 517, Rule::Module, &H::FileSetPrinterTemplate, nullptr, S::SP_FileDialogDetailedView, false},
        {&M::FileSetExportTemplate, "FileSetExportTemplate", str::ActFileSetExportTemplate, str::HintFileSetExportTemplate, none, 0, Rule::Module, &H::FileSetExportTemplate, nullptr, kNoIcon, false},
        {&M::FilePrintPreview, "FilePrintPreview", str::ActFilePrintPreview, str::HintFilePrintPreview, none, 519, Rule::Open, &H::FilePrintPreview, nullptr, kNoIcon, false},
        {&M::FilePrint, "FilePrint", str::ActFilePrint, str::HintFilePrint, none, 518, Rule::Open, &H::FilePrint, nullptr, kNoIcon, false},
        {&M::FileExit, "FileExit", str::ActFileExit, str::HintFileExit, none, 0, Rule::Always, nullptr, &M::FileExitExecute, kNoIcon, false},
        {&M::EditCopy, "EditCopy", str::ActEditCopy, str::HintEditCopy, QKeySequence(Qt::CTRL | Qt::Key_C), 0, Rule::Open, nullptr, &M::EditCopyExecute, kNoIcon, false},
        {&M::EditMain, "EditMain", str::ActEditMain, str::HintEditMain, none, 0, Rule::Open, nullptr, &M::EditMainExecute, kNoIcon, false},
        {&M::EditParam, "EditParam", str::ActEditParam, str::HintEditParam, none, 0, Rule::Open, nullptr, &M::EditParamExecute, kNoIcon, false},
        {&M::ViewSpeedBar, "ViewSpeedBar", str::ActViewSpeedBar, str::HintViewSpeedBar, none, 0, Rule::Always, nullptr, &M::ViewSpeedBarExecute, kNoIcon, true},
        {&M::ViewResult, "ViewResult", str::ActViewResult, str::HintViewResult, none, 0, Rule::Open, &H::ViewResult, nullptr, kNoIcon, false},
        {&M::ViewMessages, "ViewMessages", str::ActViewMessages, str::HintViewMessages, none, 0, Rule::Open, &H::ViewMessages, nullptr, kNoIcon, false},
        {&M::SetStartDlg, "SetStartDlg", str::ActSetStartDlg, str::HintSetStartDlg, none, 0, Rule::Always, nullptr, &M::SetStartDlgExecute, kNoIcon, true},
        {&M::SetPaths, "SetPaths", str::ActSetPaths, str::HintSetPaths, none, 0, Rule::Always, nullptr, &M::SetPathsExecute, kNoIcon, false},
        {&M::HelpContents1, "HelpContents1", str::ActHelpContents, str::HintHelpContents, none, 0, Rule::Help, nullptr, &M::HelpContents1Execute, S::SP_DialogHelpButton, false},
        {&M::HelpAbout1, "HelpAbout1", str::ActHelpAbout, str::HintHelpAbout, none, 0, Rule::Always, nullptr, &M::HelpAbout1Execute, kNoIcon, false},
    };
    // clang-format on
    return rows;
}

// Whether the action of a row can run: its hook is there, and the module it
// needs is selected.
bool RowAvailable(const TMainForm& form, const ActionRow& row) {
    if (row.ViaHook && !(form.Hooks.*(row.ViaHook))) return false;
    if (row.When == Rule::Module || row.When == Rule::Open) {
        if (!form.CurModule) return false;
    }
    if (form.*row.Member == form.EditMain && !form.Hooks.EditDialog) return false;
    return true;
}

constexpr const char* kHelpContextProperty = "sedranoHelpContext";

// The style's icons, loaded once for every window.
QIcon StandardIcon(QStyle::StandardPixmap which) {
    static std::map<int, QIcon> icons;
    auto it = icons.find(int(which));
    if (it == icons.end()) it = icons.emplace(int(which), StyleIcon(which)).first;
    return it->second;
}

// The pictures of the icons the style lacks, on a 16-pixel grid scaled to
// the painter: a printer, and a page under a lens.
void PaintPicture(QPainter& p, bool printer) {
    const QColor ink(60, 60, 60);
    p.setPen(QPen(ink, 1));
    if (printer) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));  // paper in
        p.setBrush(QColor(170, 170, 175));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);  // body
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));  // paper out
        p.setPen(QPen(QColor(40, 160, 60), 1.2));
        p.drawPoint(QPointF(12.5, 8.5));
    } else {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 1.5, 9, 12));  // page
        p.setPen(QPen(QColor(150, 150, 150), 0.8));
        for (qreal y = 4; y < 11; y += 2) p.drawLine(QPointF(4, y), QPointF(10, y));
        p.setPen(QPen(ink, 1.4));
        p.setBrush(QColor(200, 225, 250, 200));
        p.drawEllipse(QPointF(9.5, 9.5), 3.2, 3.2);  // lens
        p.drawLine(QPointF(11.8, 11.8), QPointF(14.8, 14.8));
    }
}

// An icon drawn by the program at the size it is drawn at, when it is first
// drawn at that size; disabled and selected images come from the style as
// for any icon.
class TPaintedIconEngine final : public QIconEngine {
  public:
    explicit TPaintedIconEngine(bool printer) : printer_(printer) {}

    QIconEngine* clone() const override { return new TPaintedIconEngine(*this); }
    QString key() const override { return QStringLiteral("SedranoPaintedIcon"); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int side = std::max(1, std::min(size.width(), size.height()));
        const std::pair<int, int> at{side, int(mode)};
        auto it = cache_.find(at);
        if (it != cache_.end()) return it->second;
        QPixmap pm(side, side);
        pm.fill(Qt::transparent);
        {
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(side / 16.0, side / 16.0);
            PaintPicture(p, printer_);
        }
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
            if (!generated.isNull()) pm = generated;
        }
        return cache_.emplace(at, pm).first->second;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        PaintCentred(*this, painter, rect, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32)};
    }

  private:
    bool printer_;
    std::map<std::pair<int, int>, QPixmap> cache_;
};

// Icons the style lacks: "print" (a printer) or "preview" (a page under a
// lens), one for every window.
QIcon PaintedIcon(const char* which) {
    static std::map<std::string, QIcon> icons;
    auto it = icons.find(which);
    if (it != icons.end()) return it->second;
    const QIcon icon(new TPaintedIconEngine(std::string_view(which) == "print"));
    return icons.emplace(which, icon).first->second;
}

// Gives an editable combo box the completer setEditable(true) would have
// given it (the box's items, any case, completed in the line) when the first
// key or input-method text reaches the box, before its line edit takes it:
// the completer works on typed text only.
class TFirstKeyCompleter final : public QObject {
  public:
    explicit TFirstKeyCompleter(QComboBox* box) : QObject(box), box_(box) {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ &&
            (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)) {
            box_->removeEventFilter(this);
            if (box_->lineEdit() && !box_->completer()) {
                auto* completer = new QCompleter(box_->model(), box_->lineEdit());
                completer->setCaseSensitivity(Qt::CaseInsensitive);
                completer->setCompletionMode(QCompleter::InlineCompletion);
                completer->setCompletionColumn(box_->modelColumn());
                box_->setCompleter(completer);
            }
            deleteLater();
        }
        return false;
    }

  private:
    QComboBox* box_;
};

// Makes a combo box editable as setEditable(true) does (a line edit with the
// box's palette, completing from the box's items), but leaves its drop-down
// list to be made when it is first needed and its completer to the first
// typed key: the list of an editable box looks the same whenever it is made,
// and the completer works only on typed text. `placeholder`
// stands in for the completer while the box takes its line edit.
void MakeEditable(QComboBox* box, QCompleter* placeholder) {
    auto* edit = new QLineEdit(box);
    edit->setPalette(box->palette());
    edit->setCompleter(placeholder);
    box->setLineEdit(edit);
    edit->setCompleter(nullptr);
    new TFirstKeyCompleter(box);
}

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

    // 1: the file dialogs start in the data folder of this moment.
    DataFolderAtStart = Paths().DataPathNoSlash;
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

    // 9: the shell's objects.
    Report = std::make_unique<TReport>();
    LanguageFolder = QStringLiteral("EN");
    ModuleIndex = -1;

    // The other parts attach.
    for (const TMainFormPlugin& plugin : plugins) {
        if (plugin) plugin(*this);
    }

    // 10: the built-in module; an error here is swallowed and creation goes on.
    try {
        if (Hooks.LoadModules) Hooks.LoadModules();
    } catch (const std::exception&) {
    } catch (...) {}
    MakeEditable(cbxModules, &placeholder);

    // 11: links and images of the start page resolve from the program folder.
    IntroViewer->setSearchPaths({Paths().ProgramDirNoSlash});

    // 12: the hot-spot commands.
    if (Hooks.BuildCommands) Hooks.BuildCommands();

    // 14: the command-line file.
    if (!commandLineFile.isEmpty()) {
        FirstIdle = false;
        OpenGivenFile(commandLineFile);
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
        if (row.Icon != kNoIcon) action->setIcon(StandardIcon(row.Icon));
        action->setCheckable(row.Checkable);
        if (row.Handler) {
            const auto handler = row.Handler;
            connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        } else if (row.ViaHook) {
            const Hook hook = row.ViaHook;
            connect(action, &QAction::triggered, this, [this, hook] {
                if (Hooks.*hook) (Hooks.*hook)();
            });
        }
        this->*row.Member = action;
    }
    FilePrint->setIcon(PaintedIcon("print"));
    FilePrintPreview->setIcon(PaintedIcon("preview"));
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
    btnEditMain->setIcon(StandardIcon(QStyle::SP_FileDialogListView));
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

    IntroViewer = new TBoundedBrowser(tsIntro);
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
        reportViewer_->setSearchPaths(reportSearchPaths_);
        tsPrint->layout()->addWidget(reportViewer_);
        ShowWithPage(reportViewer_);
    }
    return reportViewer_;
}

void TMainForm::SetReportSearchPaths(const QStringList& paths) {
    reportSearchPaths_ = paths;
    if (reportViewer_) reportViewer_->setSearchPaths(paths);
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
        setGeometry(OnScreen(stored));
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

QRect TMainForm::OnScreen(const QRect& stored) {
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas << primary->availableGeometry();
    for (const QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen()) areas << s->availableGeometry();
    return FitOnScreens(stored, areas);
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
    const bool editButton = CurModule && Hooks.EditDialog;
    if (btnEditMain->isEnabled() != editButton) btnEditMain->setEnabled(editButton);
}

}  // namespace sedrano
