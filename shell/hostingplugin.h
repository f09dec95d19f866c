// Module hosting and the file commands in the main window: the plug-in that
// creates the module host and the file commands for a TMainForm, attaches
// them as its Hosting() (the window's CurModule, ModuleIndex and DataSets read
// the host), and connects them to its module list and its state (FileId,
// CalcOpen, OutputMode).
#pragma once

#include <map>
#include <string>

#include <QObject>
#include <QString>

#include "shell/filecommands.h"
#include "shell/modulehost.h"
#include "shell/shellparts.h"

namespace sedrano {

class TMainForm;

// The module description file of the built-in worksheet module.
inline constexpr const char* kBuiltInModuleFile = "Z412.MTX";

// The built-in modules a window's module host can create, by the upper-case
// base name of their description file. The program's list holds the
// worksheet module under "Z412"; a test may put a module of its own there
// before it creates a window.
using TBuiltInModules = std::map<QString, TModuleHost::Factory>;
TBuiltInModules& BuiltInModules();

// The part's objects, owned by the window.
class THostingPart : public QObject,
                     public TModuleHosting,
                     public TModuleHostSite,
                     public TFileCommandsSite {
    Q_OBJECT
  public:
    explicit THostingPart(TMainForm& form);

    TModuleHost& Host() { return host_; }
    TFileCommands& Commands() { return commands_; }

    // TModuleHosting. LoadModules registers the built-in module described in
    // the module folder and selects module 0.
    void LoadModules() override;
    TMainDlg* CurModule() const override;
    int ModuleIndex() const override;
    const TDataSetList& DataSets() const override;
    bool EditDialog(std::uint8_t mode, int page, const QString& name) override;
    bool QuerySave() override;
    void OpenFile(const QString& fileName) override;
    void FileNewExecute() override;
    void FileOpenExecute() override;
    void FileSaveExecute() override;
    void FileSaveAsExecute() override;
    void FileImportExecute() override;
    void FileExportExecute() override;
    void SaveFileAs(const QString& fileName) override;
    void ImportFile(const QString& fileName) override;
    void ChangeOutputMode(const QString& text) override;
    void SetModuleIndex(const QString& text) override;
    void SetExportDefaultSuffix(const QString& suffix) override;

    // TModuleHostSite
    THostFolders Folders() const override;
    void SetModulePath(const QString& folder) override;
    QString FileId() const override;
    void ModuleRegistered(const QString& caption) override;
    void ModuleSelected(int index) override;
    void LoadTemplates(const QString& folder) override;
    void ReloadChosenTemplates() override;
    void RefreshView() override;
    void RefreshShownView() override;
    void ShowError(const QString& text) override;

    // TFileCommandsSite
    QWidget* DialogParent() const override;
    void SetFileId(const QString& fileName) override;
    bool CalcOpen() const override;
    void SetCalcOpen(bool open) override;
    int OutputMode() const override;
    void SetOutputMode(int mode) override;
    QString TemplateDir() const override;
    bool PrepareExport(std::string& output, QString& error) override;

  private:
    TMainForm& form_;
    TModuleHost host_;
    TFileCommands commands_;
};

// The plug-in function (see shell/mainform.h).
void AttachModuleHosting(TMainForm& form);

}  // namespace sedrano
