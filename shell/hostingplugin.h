// Module hosting and the file commands in the main window: the plug-in that
// creates the module host and the file commands for a TMainForm and connects
// them to its hooks, its module list and its state (CurModule, ModuleIndex,
// DataSets, FileId, CalcOpen, OutputMode).
#pragma once

#include <map>
#include <string>

#include <QObject>
#include <QString>

#include "shell/filecommands.h"
#include "shell/modulehost.h"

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
class THostingPart : public QObject, public TModuleHostSite, public TFileCommandsSite {
    Q_OBJECT
  public:
    explicit THostingPart(TMainForm& form);

    TModuleHost& Host() { return host_; }
    TFileCommands& Commands() { return commands_; }

    // Registers the built-in module described in the module folder and
    // selects module 0.
    void LoadModules();

    // TModuleHostSite
    THostFolders Folders() const override;
    void SetModulePath(const QString& folder) override;
    QString FileId() const override;
    void ModuleRegistered(const QString& caption) override;
    void ModuleSelected(int index) override;
    void LoadTemplates(const QString& folder) override;
    void ReloadChosenTemplates() override;
    void RefreshView() override;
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

// The window's part (its Hosting()), or nullptr when it was not attached.
THostingPart* HostingPartOf(const TMainForm& form);

}  // namespace sedrano
