/*
 * Builds the main window's module hosting: a QObject owned by the form that holds a module host
 * and the file commands, constructed in that order so the commands can take the host. Its
 * TModuleHosting methods only forward to the host or the commands. Its site methods read and write
 * the form's own state: file id, calc flag, output mode, template folder and module combo box.
 * AttachModuleHosting creates the part, attaches it to the form and routes the user's combo box
 * choice to the host.
 */
#include "shell/hostingplugin.h"

#include <QComboBox>

#include "module/maindlg.h"
#include "module/z412dlg.h"
#include "platform/qt/pagecontrol.h"
#include "report/report.h"
#include "resources/strid.h"
#include "shell/mainform.h"
#include "shell/paths.h"
#include "shell/prompts.h"
#include "shell/textformat.h"

namespace sedrano {

// A function-local static, so the table is made on its first call and shared by every window
// afterwards. Each key is the upper-case module name, matching the upper-case base name of a
// description file.
TBuiltInModules& BuiltInModules() {
    static TBuiltInModules modules = {
        {Z412ModuleName().toUpper(),
         [](QWidget* owner) { return CreateBuiltInModule(Z412ModuleName(), owner); }},
    };
    return modules;
}

// With the form as QObject parent, the part is deleted together with the window.
THostingPart::THostingPart(TMainForm& form)
    : QObject(&form),
      form_(form),
      host_(*this, &form, form.Report.get()),
      commands_(*this, host_, Paths().DataPathNoSlash) {
    setObjectName(QStringLiteral("ModuleHosting"));
    // Only the entries present when the part is constructed are registered; an entry added later
    // reaches only windows made after it.
    for (const auto& [baseName, factory] : BuiltInModules())
        host_.RegisterBuiltIn(baseName, factory);
}

void THostingPart::LoadModules() {
    // Module 0 is selected whatever LoadModule did, since its result is not checked.
    host_.LoadModule(Paths().ModulePath + QLatin1String(kBuiltInModuleFile));
    host_.SelectModule(0);
}

TMainDlg* THostingPart::CurModule() const {
    return host_.CurModule();
}

int THostingPart::ModuleIndex() const {
    return host_.ModuleIndex();
}

const TDataSetList& THostingPart::DataSets() const {
    return host_.DataSets();
}

bool THostingPart::EditDialog(std::uint8_t mode, int page, const QString& name) {
    return host_.EditDialog(mode, page, name);
}

bool THostingPart::QuerySave() {
    return commands_.QuerySave();
}

void THostingPart::OpenFile(const QString& fileName) {
    commands_.OpenFile(fileName);
}

void THostingPart::FileNewExecute() {
    commands_.FileNewExecute();
}

void THostingPart::FileOpenExecute() {
    commands_.FileOpenExecute();
}

void THostingPart::FileSaveExecute() {
    commands_.FileSaveExecute();
}

void THostingPart::FileSaveAsExecute() {
    commands_.FileSaveAsExecute();
}

void THostingPart::FileImportExecute() {
    commands_.FileImportExecute();
}

void THostingPart::FileExportExecute() {
    commands_.FileExportExecute();
}

void THostingPart::SaveFileAs(const QString& fileName) {
    commands_.FileSaveAsExecute(fileName);
}

void THostingPart::ImportFile(const QString& fileName) {
    commands_.ImportFile(fileName);
}

void THostingPart::ChangeOutputMode(const QString& text) {
    commands_.SetMode(text);
}

void THostingPart::SetModuleIndex(const QString& text) {
    host_.SetModuleIndex(text);
}

void THostingPart::SetExportDefaultSuffix(const QString& suffix) {
    commands_.SetExportDefaultSuffix(suffix);
}

THostFolders THostingPart::Folders() const {
    const TPaths& paths = Paths();
    return {paths.ProgramDir, paths.DataPath, paths.TemplatePath, paths.HelpPath};
}

void THostingPart::SetModulePath(const QString& folder) {
    Paths().SetModulePath(folder);
}

QString THostingPart::FileId() const {
    return form_.FileId();
}

void THostingPart::ModuleRegistered(const QString& caption) {
    // Without a combo box the caption is simply not shown anywhere.
    if (form_.cbxModules) form_.cbxModules->addItem(caption);
}

void THostingPart::ModuleSelected(int index) {
    // Setting the index from code does not emit QComboBox::activated, so this never loops back
    // into SelectModule.
    if (form_.cbxModules) form_.cbxModules->setCurrentIndex(index);
}

void THostingPart::LoadTemplates(const QString& folder) {
    if (TViewCommands* views = form_.Views())
        views->LoadTemplates(folder);
    else
        form_.SetTemplateDir(folder);  // without the views only the folder is needed
}

void THostingPart::ReloadChosenTemplates() {
    if (TViewCommands* views = form_.Views()) views->ReloadChosenTemplates();
}

void THostingPart::RefreshView() {
    if (TViewCommands* views = form_.Views()) views->RefreshView();
}

void THostingPart::RefreshShownView() {
    // The results are hidden until a view is first shown.
    if (form_.pcResult && !form_.pcResult->isHidden()) RefreshView();
}

void THostingPart::ShowError(const QString& text) {
    Prompts().Message(&form_, TPrompts::Icon::Error, LoadQStr(str::ProductName), text);
}

QWidget* THostingPart::DialogParent() const {
    return &form_;
}

void THostingPart::SetFileId(const QString& fileName) {
    form_.SetFileId(fileName);
}

bool THostingPart::CalcOpen() const {
    return form_.CalcOpen;
}

void THostingPart::SetCalcOpen(bool open) {
    form_.CalcOpen = open;
}

int THostingPart::OutputMode() const {
    return form_.OutputMode;
}

void THostingPart::SetOutputMode(int mode) {
    // The form stores the mode as std::int8_t, so only modes from -128 to 127 come through the
    // cast unchanged.
    form_.OutputMode = static_cast<std::int8_t>(mode);
}

QString THostingPart::TemplateDir() const {
    return form_.TemplateDir;
}

// Fails with the NoExportTemplate text when no export template file is set or the form has no
// report. A failed Generate leaves its own message in `error` and `output` untouched. On success
// the form's Output is copied into `output`.
bool THostingPart::PrepareExport(std::string& output, QString& error) {
    if (form_.ExportTemplate.File.isEmpty() || !form_.Report) {
        error = LoadQStr(str::NoExportTemplate);
        return false;
    }
    if (!form_.Generate(form_.ExportTemplate, &error)) return false;
    output = form_.Output;
    return true;
}

void AttachModuleHosting(TMainForm& form) {
    auto* part = new THostingPart(form);
    form.Attach(part);
    if (form.cbxModules) {
        // A module picked by the user; selecting an entry from code fires nothing.
        QObject::connect(form.cbxModules, &QComboBox::activated, part,
                         [part](int index) { part->Host().SelectModule(index); });
    }
}

}  // namespace sedrano
