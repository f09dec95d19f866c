/*
 * Keeps the registered modules in load order and sends every shell command to the current module
 * through Send. LoadModule picks one of two loaders by extension; both end in Register, which
 * tells the site before appending, so the site's list and modules_ share indexes. SelectModule
 * alone changes curModule_, moduleIndex_ and dataSets_. The report holds a pointer to dataSets_,
 * which is refilled on every switch.
 */
#include "shell/modulehost.h"

#include <algorithm>

#include <QApplication>
#include <QFileInfo>

#include "module/maindlg.h"
#include "module/moduleapi.h"
#include "platform/qt/folders.h"
#include "platform/qt/help.h"
#include "report/report.h"
#include "resources/strid.h"
#include "shell/textformat.h"

namespace sedrano {

TModuleHost::TModuleHost(TModuleHostSite& site, QWidget* owner, TReport* report)
    : site_(site), owner_(owner), report_(report) {}

TModuleHost::~TModuleHost() = default;

void TModuleHost::RegisterBuiltIn(const QString& baseName, Factory factory) {
    factories_[baseName.toUpper()] = std::move(factory);
}

int TModuleHost::LoadModule(const QString& fileName) {
    const QString ext = ModuleFileExtension(fileName);
    // The extension arrives upper-cased, so ".mtx" and ".so" match too; any other extension, or
    // none, registers nothing.
    if (ext == QLatin1String(".MTX")) return LoadDescribedModule(fileName);
    if (ext == QLatin1String(".DLL") || ext == QLatin1String(".SO")) {
        return LoadLibraryModule(fileName);
    }
    return 0;
}

void TModuleHost::GivePaths(TMainDlg* module, const QString& templateFolder) {
    const THostFolders folders = site_.Folders();
    module->SetHomePath(folders.ProgramDir);
    module->SetDataPath(folders.DataPath);
    module->SetTemplPath(templateFolder);
}

// The new entry's index: with two modules registered already, it returns 2.
int TModuleHost::Register(TModuleDescriptor descriptor) {
    site_.ModuleRegistered(descriptor.Caption);
    modules_.push_back(std::move(descriptor));
    return static_cast<int>(modules_.size()) - 1;
}

int TModuleHost::LoadDescribedModule(const QString& fileName) {
    // Read before the factory lookup, so an unreadable file throws even when its base name has no
    // factory.
    const TModuleDescription text = ReadModuleDescription(fileName);
    TModuleDescriptor descriptor;
    descriptor.BaseName = ModuleBaseName(fileName);
    const auto factory = factories_.find(descriptor.BaseName);
    if (factory == factories_.end() || !factory->second) return 0;
    descriptor.Module = factory->second(owner_);
    if (!descriptor.Module) return 0;
    GivePaths(descriptor.Module,
              IncludeTrailingSlash(site_.Folders().TemplatePath + QLatin1String(kLanguageFolder)));
    descriptor.ModuleDir = IncludeTrailingSlash(QFileInfo(fileName).absolutePath());
    descriptor.Caption = text.Caption;
    descriptor.Description = text.Description;
    return Register(std::move(descriptor));
}

int TModuleHost::LoadLibraryModule(const QString& fileName) {
    auto library = std::make_unique<QLibrary>(fileName);
    if (!library->load()) return 0;
    const auto create = reinterpret_cast<CreateModuleFunc>(library->resolve(kCreateModuleSymbol));
    const auto caption =
        reinterpret_cast<ModuleCaptionFunc>(library->resolve(kModuleCaptionSymbol));
    // Both exported symbols are required; with either missing, the library is unloaded and nothing
    // is registered.
    if (!create || !caption) {
        library->unload();
        return 0;
    }
    TModuleDescriptor descriptor;
    descriptor.BaseName = ModuleBaseName(fileName);
    descriptor.LibHandle = library.get();
    descriptor.ModuleDir = IncludeTrailingSlash(QFileInfo(fileName).absolutePath());
    descriptor.Module = create(qobject_cast<QApplication*>(QCoreApplication::instance()));
    if (!descriptor.Module) return 0;
    // The window owns every module form; a dialog stays a window of its own.
    descriptor.Module->setParent(owner_, descriptor.Module->windowFlags());
    GivePaths(descriptor.Module,
              IncludeTrailingSlash(site_.Folders().TemplatePath + descriptor.BaseName));
    const char* text = caption();
    // A null caption gives an empty one; longer captions are cut to 255 characters.
    descriptor.Caption = QString::fromUtf8(text ? text : "").left(255);
    libraries_.push_back(std::move(library));  // stays loaded until the process ends
    return Register(std::move(descriptor));
}

QString TModuleHost::HandOverFile() const {
    const QString fileId = site_.FileId();
    // The open calculation file wins; otherwise the current template folder is asked for on every
    // call.
    if (!fileId.isEmpty()) return fileId;
    return site_.Folders().TemplatePath + QLatin1String(kHandOverFile);
}

int TModuleHost::SelectModule(int index) {
    // With no modules, the index stays -1.
    if (modules_.empty()) return moduleIndex_;
    // With three modules, 7 becomes 2 and -4 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(modules_.size()) - 1);
    if (index == moduleIndex_) return moduleIndex_;

    const QString handOver = HandOverFile();
    // Stays true when no module was current, so a first selection reads an existing hand-over
    // file.
    bool handOverWritten = true;
    if (curModule_) {
        handOverWritten = Send(cmd::SaveData, handOver);
        if (!handOverWritten) {
            const QString reason = FailureReason();
            site_.ShowError(reason.isEmpty()
                                ? FormatStr(str::HandOverNotSaved, {handOver})
                                : FormatStr(str::HandOverNotSavedBecause, {handOver, reason}));
        }
    }

    // The switch goes ahead even when the save failed.
    moduleIndex_ = index;
    dataSets_.clear();
    const TModuleDescriptor& descriptor = modules_[static_cast<std::size_t>(index)];
    site_.SetModulePath(descriptor.ModuleDir);
    curModule_ = descriptor.Module;
    site_.LoadTemplates(curModule_->TemplPath);
    // InsertDataSet puts each set at the front, so a DataSetList of a, b, c ends up as c, b, a.
    for (TMemTable* dataSet : curModule_->DataSetList) InsertDataSet(dataSet);
    const THostFolders folders = site_.Folders();
    SetApplicationHelpFile(folders.HelpPath + QStringLiteral("Sedrano.chm"));
    if (report_) report_->DataSets(&dataSets_);
    // InitData always comes before ReadData for the incoming module.
    Send(cmd::InitData, folders.ProgramDir + QLatin1String(kDefaultsFileName));
    if (handOverWritten && QFileInfo(handOver).isFile()) Send(cmd::ReadData, handOver);
    site_.ModuleSelected(moduleIndex_);
    site_.ReloadChosenTemplates();
    return moduleIndex_;
}

void TModuleHost::SetModuleIndex(const QString& text) {
    bool ok = false;
    // " 2 " gives 2; "abc" or an empty text gives 0.
    const int value = text.trimmed().toInt(&ok);
    SelectModule(ok ? value : 0);
}

void TModuleHost::InsertDataSet(TMemTable* dataSet) {
    dataSets_.insert(dataSets_.begin(), dataSet);
}

bool TModuleHost::EditDialog(std::uint8_t mode, int page, const QString& name) {
    const bool ok = Send(cmd::Edit, TExecArg(name), mode, page);
    if (ok) site_.RefreshView();
    return ok;
}

bool TModuleHost::Send(const char* command, const TExecArg& arg, std::int32_t mode,
                       std::int32_t page) {
    if (!curModule_) return false;
    // The command is turned into a QString as Latin-1; the result is the module's answer.
    return curModule_->Exec(QString::fromLatin1(command), arg, mode, page);
}

QString TModuleHost::FailureReason() const {
    if (!curModule_) return {};
    const QString reason = curModule_->GetInfo(QLatin1String(kLastFailureInfo)).trimmed();
    // "####" is the base form's answer to every key: no reason.
    return reason == QLatin1String("####") ? QString() : reason;
}

}  // namespace sedrano
