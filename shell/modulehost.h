// Module hosting: the shell's list of registered calculation modules, the
// selected module, and the few commands through which the shell drives it.
//
// The shell knows a module only through the module interface (TMainDlg: its
// virtual operations, Exec with command names, TemplPath, DataSetList and
// DataModified), so a test can register a module of its own through the same
// operations.
//
// Registration (LoadModule) reads an ".MTX" description, whose base name
// picks a built-in module from the factories registered with RegisterBuiltIn
// ("Z412" for the worksheet module), or loads a module library (a shared
// object exporting CreateModule and ModuleCaption). The module then gets its
// home, data and template folders, in this order.
//
// Selection (SelectModule) clamps the index into the registered range first
// and does nothing when that is the module already selected. A switch writes
// the previous module's data into the hand-over file (the open calculation
// file, else "tmp.gda" in the base template folder), hands the new module's
// data sets to the template engine in reversed order, names the help file,
// sends "InitData" with the program folder's "Sedrano.gdt" and reads the
// hand-over file back when it exists. A hand-over that could not be written
// is reported, with the module's reason when it gives one, and never
// followed by reading the file, which then holds the data of an earlier run.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QString>
#include <QWidget>

#include "module/execarg.h"
#include "plant/defaults.h"
#include "platform/memtable.h"
#include "shell/moduledescriptor.h"

namespace sedrano {

class TMainDlg;
class TReport;

// The commands the shell sends, written as it sends them.
namespace cmd {
inline constexpr const char* InitData = "InitData";
inline constexpr const char* ReadData = "ReadData";
inline constexpr const char* SaveData = "SaveData";
inline constexpr const char* SetToData = "SetToData";
inline constexpr const char* Calculate = "Calculate";
inline constexpr const char* EditParams = "EditParams";
inline constexpr const char* CheckTopics = "CheckTopics";
inline constexpr const char* Edit = "EDIT";
}  // namespace cmd

// The name of the hand-over file in the base template folder.
inline constexpr const char* kHandOverFile = "tmp.gda";
// The folder below the base template folder that holds the templates of
// modules described by ".MTX" files.
inline constexpr const char* kLanguageFolder = "EN";

// The program's folders as the host needs them, each with a trailing "/".
struct THostFolders {
    QString ProgramDir;
    QString DataPath;
    QString TemplatePath;
    QString HelpPath;
};

// What the host needs of the main window.
class TModuleHostSite {
  public:
    virtual ~TModuleHostSite() = default;
    // The folders as they are now (the template folder may change while the
    // program runs; the hand-over file follows it).
    virtual THostFolders Folders() const = 0;
    // The selected module's folder.
    virtual void SetModulePath(const QString& folder) = 0;
    // The open calculation file, empty when none is named.
    virtual QString FileId() const = 0;
    // The module list shown to the user: a caption appended, an entry selected.
    virtual void ModuleRegistered(const QString& caption) = 0;
    virtual void ModuleSelected(int index) = 0;
    // The views: templates of a module's folder, the templates chosen in the
    // template lists loaded again, the visible view regenerated.
    virtual void LoadTemplates(const QString& folder) = 0;
    virtual void ReloadChosenTemplates() = 0;
    virtual void RefreshView() = 0;
    // An error message with an OK button.
    virtual void ShowError(const QString& text) = 0;
};

class TModuleHost {
  public:
    // Creates a built-in module owned by `owner`.
    using Factory = std::function<TMainDlg*(QWidget* owner)>;

    // `owner` owns the module forms; `report` (may be null) receives the
    // data sets of the selected module: it holds a pointer to this host's
    // list, so it is not used after the host is gone (in the window the host
    // goes with the window, after the engine).
    TModuleHost(TModuleHostSite& site, QWidget* owner, TReport* report);
    ~TModuleHost();
    TModuleHost(const TModuleHost&) = delete;
    TModuleHost& operator=(const TModuleHost&) = delete;

    // The module class an ".MTX" base name (upper case) creates.
    void RegisterBuiltIn(const QString& baseName, Factory factory);

    // Registers the module of an ".MTX" file or a module library (".so",
    // ".dll"). The result is the new module's index, 0 when nothing was
    // registered. A missing ".MTX" file registers its module with an empty
    // caption; an ".MTX" file that cannot be read throws std::runtime_error.
    int LoadModule(const QString& fileName);
    // Makes a module the current one (see the top of this file); the result
    // is the module index afterwards.
    int SelectModule(int index);
    // Selects the module whose index the text gives (0 when the text is no
    // whole number), through SelectModule: with one module registered it
    // changes nothing.
    void SetModuleIndex(const QString& text);
    // Inserts a data set at the front of DataSets.
    void InsertDataSet(TMemTable* dataSet);
    // Sends "EDIT" with the name, the mode and the page; regenerates the view
    // when the module answers True (the user closed the input dialogue with
    // OK). The result is the module's.
    bool EditDialog(std::uint8_t mode, int page, const QString& name);

    // Sends a command to the current module; false when there is none.
    bool Send(const char* command, const TExecArg& arg = TExecArg(), std::int32_t mode = 0,
              std::int32_t page = 0);

    // Why the current module's last file command failed, as the module tells
    // it (GetInfo with kLastFailureInfo); empty when there is no module or it
    // gives no reason.
    QString FailureReason() const;

    TMainDlg* CurModule() const { return curModule_; }
    int ModuleIndex() const { return moduleIndex_; }
    const std::vector<TModuleDescriptor>& Modules() const { return modules_; }
    const TDataSetList& DataSets() const { return dataSets_; }
    // The hand-over file a switch would use now.
    QString HandOverFile() const;

  private:
    int Register(TModuleDescriptor descriptor);
    int LoadDescribedModule(const QString& fileName);
    int LoadLibraryModule(const QString& fileName);
    void GivePaths(TMainDlg* module, const QString& templateFolder);

    TModuleHostSite& site_;
    QWidget* owner_;
    TReport* report_;
    std::map<QString, Factory> factories_;
    std::vector<TModuleDescriptor> modules_;
    std::vector<std::unique_ptr<QLibrary>> libraries_;
    TMainDlg* curModule_ = nullptr;
    int moduleIndex_ = -1;
    TDataSetList dataSets_;
};

}  // namespace sedrano
