#include "shell/views.h"

#include <exception>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStatusBar>
#include <QUrl>

#include "module/maindlg.h"
#include "plant/advice.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/pagecontrol.h"
#include "platform/qt/pagefiles.h"
#include "platform/qt/qstrings.h"
#include "report/report.h"
#include "resources/strid.h"
#include "shell/frameview.h"
#include "shell/hotspots.h"
#include "shell/mainform.h"
#include "shell/modulehost.h"
#include "shell/outputtemplate.h"
#include "shell/paths.h"
#include "shell/prompts.h"
#include "shell/textformat.h"

namespace sedrano {

const TTopicGroup kTopicGroups[4] = {
    {"RZ;VE", str::MsgHeadingObjectives},
    {"ZB;T1;T2", str::MsgHeadingLoads},
    {"TTS;SF;NV;PV;PH;OV", str::MsgHeadingTank},
    {"TE;ANB;HNB;QSR", str::MsgHeadingSettling},
};

namespace {

// Shows the page control `pc` with the geometry of its window's layout
// applied at once, down to `view`, so that the view has its final size before
// anything is laid out in it. A widget added to a shown parent is shown by Qt
// a moment later; here it is shown now.
void ShowLaidOut(QWidget* pc, QWidget* view) {
    pc->show();
    std::vector<QWidget*> chain;
    for (QWidget* w = view; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        chain.push_back(w);
        if (w != pc && w->isHidden() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
    }
    // From the window down: each layout places the next widget of the chain.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (QLayout* l = (*it)->layout()) l->activate();
    }
}

}  // namespace

TViewsPart::TViewsPart(TMainForm& form) : QObject(&form), form_(form) {
    setObjectName(QStringLiteral("ViewsPart"));
    screen_ = new TFrameViewer(form_.tsResultHTM);
    screen_->setObjectName(QStringLiteral("ScreenViewer"));
    form_.tsResultHTM->layout()->addWidget(screen_);
    form_.ScreenViewer = screen_;

    connect(screen_, &TFrameViewer::HotSpotClick, this, &TViewsPart::HandleHotSpot);
    connect(screen_, &TFrameViewer::HotSpotCovered, this, [this](const QString& raw) {
        const QString text = HotSpotCoveredText(raw);
        if (text.isEmpty())
            form_.statusBar()->clearMessage();
        else
            form_.statusBar()->showMessage(text);
    });
    if (form_.IntroViewer) {
        introViewport_ = form_.IntroViewer->viewport();
        introViewport_->installEventFilter(this);
    }
    // The window's pages share one picture budget.
    if (auto* intro = qobject_cast<TBoundedBrowser*>(form_.IntroViewer))
        intro->SetImageBudget(screen_->SharedImageBudget());

    for (QComboBox* box : {form_.cbxScreenTpl, form_.cbxPrintTpl}) {
        if (!box) continue;
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        const bool screen = box == form_.cbxScreenTpl;
        auto change = [this, screen] {
            if (filling_) return;
            if (screen)
                cbxScreenTplChange();
            else
                cbxPrintTplChange();
        };
        connect(box, &QComboBox::textActivated, this, change);
        if (box->lineEdit()) connect(box->lineEdit(), &QLineEdit::returnPressed, this, change);
    }
}

bool TViewsPart::eventFilter(QObject* watched, QEvent* event) {
    // Links of the start page reach the router with their raw text.
    // Only the viewport's own object is touched here: while the window is
    // being destroyed its members are no longer there.
    if (event->type() == QEvent::MouseButtonRelease && introViewport_ &&
        watched == introViewport_.data()) {
        auto* browser = qobject_cast<QTextBrowser*>(introViewport_->parent());
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QString raw = browser ? browser->anchorAt(mouse->position().toPoint()) : QString();
        if (mouse->button() == Qt::LeftButton && !raw.isEmpty()) {
            HandleHotSpot(raw);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TViewsPart::ShowError(const QString& text) {
    Prompts().Message(&form_, TPrompts::Icon::Error, LoadQStr(str::ProductName), text);
}

std::optional<QByteArray> TViewsPart::ReadTemplateFile(const QString& fileName) {
    QString error;
    std::optional<QByteArray> bytes;
    // A device, FIFO or over-size file is refused by the read with its reason.
    if (QFileInfo::exists(fileName) && !QFileInfo(fileName).isDir())
        bytes = ReadShellFile(fileName, &error);
    else
        error = QStringLiteral("no such file");
    if (!bytes) ShowError(FormatStr(str::CannotReadTemplate, {fileName, error}));
    return bytes;
}

void TViewsPart::UseVarNamesOf(const QString& templateFolder) {
    varNamesFolder_ = templateFolder;
    // While a module is being selected the engine has no tables yet; the
    // renaming table of the last choice is read once they are there.
    const TDataSetList* tables = form_.Report ? form_.Report->DataSets() : nullptr;
    varNamesPending_ = !tables || tables->empty();
    if (!varNamesPending_)
        form_.Report->LoadVarNames(
            (templateFolder + QLatin1Char('/') + QLatin1String(kVarNamesFile)).toStdString());
}

void TViewsPart::SelectEntry(QComboBox* box, const QString& fileName) {
    if (!box) return;
    filling_ = true;
    const QString name = QFileInfo(fileName).fileName();
    int index = box->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0) index = box->findText(fileName, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0) {
        box->addItem(fileName);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
    filling_ = false;
}

void TViewsPart::FillList(QComboBox* box, const QStringList& files, const QString& suffix,
                          const QString& standard) {
    if (!box) return;
    filling_ = true;
    box->clear();
    // The files "*<suffix>" without regard to case, as a name filter of the
    // folder would list them; matched here, as a name filter would load the
    // regular-expression engine for it.
    QStringList names = files;
    names.removeIf(
        [&](const QString& name) { return !name.endsWith(suffix, Qt::CaseInsensitive); });
    box->addItems(names);
    box->setCurrentIndex(static_cast<int>(names.indexOf(standard)));
    filling_ = false;
}

QString TViewsPart::ComboFile(const QComboBox* box) const {
    const QString text = box->currentText().trimmed();
    if (text.isEmpty()) return {};
    if (QFileInfo(text).isAbsolute()) return text;
    return form_.TemplateDir + text;
}

QString TViewsPart::ExportSuffixFor(const QString& templateFile) {
    const QString suffix = QFileInfo(templateFile).suffix();
    if (suffix.compare(QLatin1String("gxt"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("htm");
    return suffix;
}

void TViewsPart::LoadTemplates(const QString& folder) {
    form_.SetTemplateDir(folder);
    const QString dir = form_.TemplateDir;
    screen_->SetServerRoot(form_.TemplateDirNoSlash());
    reportSearchPaths_ = {form_.TemplateDirNoSlash()};

    // The lists first: the standard templates then find their entries there
    // instead of adding one that the lists would take out again.
    const QStringList files = QDir(dir).entryList(QDir::Files, QDir::Name);
    FillList(form_.cbxScreenTpl, files, QStringLiteral(".gst"),
             QLatin1String(kStandardScreenTemplate));
    FillList(form_.cbxPrintTpl, files, QStringLiteral(".gpt"),
             QLatin1String(kStandardPrintTemplate));

    loadedStandards_.clear();
    const QString screen = dir + QLatin1String(kStandardScreenTemplate);
    const QString print = dir + QLatin1String(kStandardPrintTemplate);
    const QString exported = dir + QLatin1String(kStandardExportTemplate);
    if (QFileInfo::exists(screen) && SetScreenTemplate(screen)) loadedStandards_ << screen;
    if (QFileInfo::exists(print) && SetPrintTemplate(print)) loadedStandards_ << print;
    if (QFileInfo::exists(exported)) SetExportTemplate(exported);
}

void TViewsPart::ReloadChosenTemplates() {
    // The templates the lists name again. One that LoadTemplates has just
    // read is the same choice: it is not read a second time.
    const QStringList loaded = std::exchange(loadedStandards_, {});
    const bool screenLoaded = loaded.contains(ComboFile(form_.cbxScreenTpl));
    if (!screenLoaded) cbxScreenTplChange();
    if (!loaded.contains(ComboFile(form_.cbxPrintTpl))) cbxPrintTplChange();
    if (varNamesPending_) UseVarNamesOf(varNamesFolder_);
    if (screenLoaded && form_.pcResult->isVisible()) RefreshView();
}

bool TViewsPart::SetScreenTemplate(const QString& fileName) {
    // Everything is read first, and once, so a file that cannot be read
    // changes nothing.
    const std::optional<QByteArray> document = ReadTemplateFile(fileName);
    if (!document) return false;
    const QString mainFile = MainFrameFile(fileName, *document);
    TFrameViewer::TKnownFiles known{{fileName, *document}};
    if (!mainFile.isEmpty()) {
        const std::optional<QByteArray> main = ReadTemplateFile(mainFile);
        if (!main) return false;
        known.emplace_back(mainFile, *main);
    }
    screen_->LoadFile(fileName, nullptr, known);
    if (screen_->FramesCut()) {
        const QString most = QString::number(page::kMaxFrames);
        Prompts().Message(&form_, TPrompts::Icon::Warning, LoadQStr(str::ProductName),
                          FormatStr(str::FramesCut, {fileName, most, most}));
    }
    form_.ScreenTemplate = OutputTemplate(known.back().first, known.back().second);
    UseVarNamesOf(form_.ScreenTemplate.Folder);
    SelectEntry(form_.cbxScreenTpl, fileName);
    return true;
}

bool TViewsPart::ChooseTemplate(TOutputTemplate& slot, const QString& fileName) {
    const std::optional<QByteArray> bytes = ReadTemplateFile(fileName);
    if (!bytes) return false;
    slot = OutputTemplate(fileName, *bytes);
    UseVarNamesOf(slot.Folder);
    return true;
}

bool TViewsPart::SetPrintTemplate(const QString& fileName) {
    if (!ChooseTemplate(form_.PrintTemplate, fileName)) return false;
    reportSearchPaths_ = {form_.PrintTemplate.Folder};
    SelectEntry(form_.cbxPrintTpl, fileName);
    return true;
}

bool TViewsPart::SetExportTemplate(const QString& fileName) {
    if (!ChooseTemplate(form_.ExportTemplate, fileName)) return false;
    if (TModuleHosting* hosting = form_.Hosting())
        hosting->SetExportDefaultSuffix(ExportSuffixFor(fileName));
    return true;
}

namespace {

TPrompts::FileRequest TemplateRequest(const char* title, const char* filter) {
    TPrompts::FileRequest request;
    request.Title = QString::fromUtf8(title);
    request.Folder = Paths().TemplatePathNoSlash;
    request.Filter = QString::fromUtf8(filter);
    return request;
}

}  // namespace

void TViewsPart::FileSetScreenTemplateExecute() {
    const QString file = Prompts().OpenFileName(
        &form_, TemplateRequest("Select template for output to screen",
                                "Screen-templates (*.gst)|*.gst|HTML-Files (*.ht*)|*.htm; "
                                "*.html|All Files (*.*)|*.*"));
    if (file.isEmpty()) return;
    if (SetScreenTemplate(file) && form_.pcResult->isVisible()) RefreshView();
}

void TViewsPart::FileSetPrinterTemplateExecute() {
    const QString file = Prompts().OpenFileName(
        &form_, TemplateRequest("Select template for output to printer",
                                "Print-templates (*.gpt)|*.gpt|HTML-Files (*.ht*)|*.htm; "
                                "*.html|All Files (*.*)|*.*"));
    if (!file.isEmpty()) SetPrintTemplate(file);
}

void TViewsPart::FileSetExportTemplateExecute() {
    const QString file = Prompts().OpenFileName(
        &form_, TemplateRequest("Select template for export",
                                "Export-templates (*.gxt)|*.gxt|HTML-Files (*.ht*)|*.htm; "
                                "*.html|XML-Files (*.xml*)|*.xml|All Files (*.*)|*.*"));
    if (!file.isEmpty()) SetExportTemplate(file);
}

void TViewsPart::cbxScreenTplChange() {
    const QString file = ComboFile(form_.cbxScreenTpl);
    // Only an existing file is loaded; a name still being typed is not.
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;
    if (SetScreenTemplate(file) && form_.pcResult->isVisible()) RefreshView();
}

void TViewsPart::cbxPrintTplChange() {
    const QString file = ComboFile(form_.cbxPrintTpl);
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;
    SetPrintTemplate(file);
}

void TViewsPart::RefreshView() {
    TPageControl* pc = form_.pcResult;
    if (pc->ActivePage() == form_.tsMessage) {
        QString html;
        for (int g = 0; g < 4; ++g) {
            // The list's text is the group's topic keys; the module replaces
            // it with the advice lines.
            form_.Topics = QStringList{QString::fromLatin1(kTopicGroups[g].Topics)};
            const bool any =
                form_.CurModule() && form_.CurModule()->Exec(QString::fromLatin1(cmd::CheckTopics),
                                                             TExecArg(&form_.Topics), 0, 0);
            if (!any) continue;
            html += QStringLiteral("<font face=\"Arial\" size=\"14\"><b>") +
                    LoadQStr(kTopicGroups[g].Heading) + QStringLiteral(":</font><br>");
            for (const QString& line : form_.Topics) html += line;
            if (g < 3) html += QStringLiteral("<hr><br>");
        }
        THTMLabel* label = MessagesLabel();
        label->SetHTMLText(html);
        label->adjustSize();  // the label takes the size of its text
    } else if (pc->ActivePage() == form_.tsResultHTM && form_.Report) {
        form_.Report->SetCurrentRow(static_cast<std::uint8_t>(form_.OutputMode));
        QString error;
        if (!form_.Generate(form_.ScreenTemplate, &error)) {
            // The viewer keeps the page it showed.
            ShowError(error);
            pc->show();
            return;
        }
        if (TLinkBrowser* target = screen_->ActiveViewer()) {
            // The page is laid out at the size it is seen at: a hidden view
            // is given its place first, or showing it would lay the page out
            // again.
            target->DropWaitingPage();
            ShowLaidOut(pc, target);
            target->SetPage(form_.Output);
        }
    }
    pc->show();
}

QTextBrowser* TViewsPart::MainFrameViewer() const {
    return screen_->ActiveViewer();
}

void TViewsPart::PreparePrint() {
    form_.Generate(form_.PrintTemplate);
}

void TViewsPart::ViewResultExecute() {
    form_.pcResult->SetActivePage(form_.tsResultHTM);
    RefreshView();
}

void TViewsPart::ViewMessagesExecute() {
    form_.pcResult->SetActivePage(form_.tsMessage);
    RefreshView();
}

void TViewsPart::HandleHotSpot(const QString& raw) {
    const THotSpotAction action = RouteHotSpot(raw, Paths().ProgramDirNoSlash);
    switch (action.What) {
        case THotSpotAction::Kind::Command:
            ExecuteCommand(action.Command, action.Argument);
            break;
        case THotSpotAction::Kind::OpenUrl:
            Prompts().OpenUrl(QUrl(action.Target));
            break;
        case THotSpotAction::Kind::Document:
            Prompts().OpenDocument(action.Target);
            break;
        case THotSpotAction::Kind::Anchor:
            if (TLinkBrowser* view = screen_->ActiveViewer()) view->scrollToAnchor(action.Target);
            break;
        case THotSpotAction::Kind::Ignore:
            break;
    }
}

void TViewsPart::ExecuteCommand(THotSpotCommand command, const QString& arg) {
    TModuleHosting* hosting = form_.Hosting();
    // A module index other than the current one changes nothing: there is
    // one module, and a switch would save the calculation unasked.
    auto otherModule = [&] {
        bool ok = false;
        const int index = arg.toInt(&ok);
        return !ok || index != form_.ModuleIndex();
    };
    switch (command) {
        case THotSpotCommand::FileNew:
            if (!arg.isEmpty() && otherModule()) break;
            form_.pcResult->hide();
            form_.pcResult->SetActivePage(form_.tsResultHTM);
            form_.FileNewExecute();
            break;
        case THotSpotCommand::FileOpen:
            form_.pcResult->hide();
            form_.pcResult->SetActivePage(form_.tsResultHTM);
            if (arg.isEmpty())
                form_.FileOpenExecute();
            else
                form_.OpenGivenFile(arg);
            break;
        case THotSpotCommand::FileImport:
            if (!arg.isEmpty() && hosting && form_.QuerySave()) hosting->ImportFile(arg);
            RefreshView();
            break;
        case THotSpotCommand::FileSave:
            if (!hosting) break;
            if (arg.isEmpty())
                hosting->FileSaveExecute();
            else
                hosting->SaveFileAs(arg);
            break;
        case THotSpotCommand::FilePrint:
            if (TPrintCommands* printing = form_.Printing()) printing->PrintDirect();
            break;
        case THotSpotCommand::EditDlg: {
            bool ok = false;
            const int page = arg.toInt(&ok);
            if (ok) form_.EditDialog(kEditOpen, page, QString());
            break;
        }
        // The names cross over: SETMODE sets the module index, SETINDEX the
        // output mode (the load case the page shows).
        case THotSpotCommand::SetMode:
            if (!arg.isEmpty() && !otherModule() && hosting) hosting->SetModuleIndex(arg);
            break;
        case THotSpotCommand::SetIndex:
            if (!arg.isEmpty() && hosting) hosting->ChangeOutputMode(arg);
            break;
        case THotSpotCommand::PrintTemplate:
        case THotSpotCommand::Calculate:
        case THotSpotCommand::FileExec:
            break;
    }
}

THTMLabel* TViewsPart::MessagesLabel() {
    THTMLabel* label = form_.MsgAll();
    if (label != messagesLabel_) {
        connect(label, &THTMLabel::OnAnchorClick, this, &TViewsPart::MsgAllAnchorClick);
        messagesLabel_ = label;
    }
    return label;
}

void TViewsPart::MsgAllAnchorClick(const QString& raw) {
    if (IsLinkKey(raw.toStdString())) {
        form_.EditDialog(kEditOpen, kEditFirstPage, raw);
        return;
    }
    HandleHotSpot(raw);
}

void AttachViews(TMainForm& form) {
    form.Attach(new TViewsPart(form));
}

}  // namespace sedrano
