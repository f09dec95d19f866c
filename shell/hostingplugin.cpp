#include "shell/hostingplugin.h"

#include <QComboBox>

#include "module/maindlg.h"
#include "module/z412dlg.h"
#include "report/report.h"
#include "resources/strid.h"
#include "shell/mainform.h"
#include "shell/paths.h"
#include "shell/prompts.h"
#include "shell/textformat.h"

namespace sedrano {

TBuiltInModules& BuiltInModules() {
    static TBuiltInModules modules = {
        {Z412ModuleName().toUpper(),
         [](QWidget* owner) { return CreateBuiltInModule(Z412ModuleName(), owner); }},
    };
    return modules;
}

THostingPart::THostingPart(TMainForm& form)
    : QObject(&form),
      form_(form),
      host_(*this, &form, form.Report.get()),
      commands_(*this, host_, Paths().DataPathNoSlash) {
    setObjectName(QStringLiteral("ModuleHosting"));
    host_.LanguageFolder = form.LanguageFolder;
    for (const auto& [baseName, factory] : BuiltInModules())
        host_.RegisterBuiltIn(baseName, factory);
}

void THostingPart::LoadModules() {
    host_.LoadModule(Paths().ModulePath + QLatin1String(kBuiltInModuleFile));
    host_.SelectModule(0);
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
    if (form_.cbxModules) form_.cbxModules->addItem(caption);
}

void THostingPart::ModuleSelected(int index) {
    // The window shows the host's selection; nothing else writes these.
    form_.CurModule = host_.CurModule();
    form_.ModuleIndex = host_.ModuleIndex();
    form_.DataSets = host_.DataSets();
    if (form_.cbxModules) form_.cbxModules->setCurrentIndex(index);
}

void THostingPart::LoadTemplates(const QString& folder) {
    if (form_.Hooks.LoadTemplates)
        form_.Hooks.LoadTemplates(folder);
    else
        form_.SetTemplateDir(folder);  // without the views only the folder is needed
}

void THostingPart::ReloadChosenTemplates() {
    if (form_.Hooks.ReloadTemplates) form_.Hooks.ReloadTemplates();
}

void THostingPart::RefreshView() {
    if (form_.Hooks.RefreshView) form_.Hooks.RefreshView();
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
    form_.OutputMode = static_cast<std::int8_t>(mode);
}

QString THostingPart::TemplateDir() const {
    return form_.TemplateDir;
}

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
    TMainFormHooks& h = form.Hooks;
    h.LoadModules = [part] { part->LoadModules(); };
    h.EditDialog = [part](std::uint8_t mode, int page, const QString& name) {
        return part->Host().EditDialog(mode, page, name);
    };
    h.QuerySave = [part] { return part->Commands().QuerySave(); };
    h.OpenFile = [part](const QString& file) { part->Commands().OpenFile(file); };
    h.FileNew = [part] { part->Commands().FileNewExecute(); };
    h.FileOpen = [part] { part->Commands().FileOpenExecute(); };
    h.FileSave = [part] { part->Commands().FileSaveExecute(); };
    h.FileSaveAs = [part] { part->Commands().FileSaveAsExecute(); };
    h.FileImport = [part] { part->Commands().FileImportExecute(); };
    h.FileExport = [part] { part->Commands().FileExportExecute(); };
    if (form.cbxModules) {
        // A module picked by the user; selecting an entry from code fires nothing.
        QObject::connect(form.cbxModules, &QComboBox::activated, part,
                         [part](int index) { part->Host().SelectModule(index); });
    }
}

THostingPart* HostingPartOf(const TMainForm& form) {
    return form.Hosting();
}

}  // namespace sedrano
