// A stand-in for the main window in the module host's tests: folders in a
// temporary directory, and a log of every call the host makes on it, shared
// with the recording modules so the order of all calls can be checked.
#pragma once

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include "shell/modulehost.h"

namespace sedrano::test {

class THostSite : public TModuleHostSite {
  public:
    THostSite() {
        const QString root = tmp.path() + "/";
        folders.ProgramDir = root + "prog/";
        folders.DataPath = root + "data/";
        folders.TemplatePath = root + "templ/";
        folders.HelpPath = root + "prog/help/";
        for (const QString& f : {folders.ProgramDir, folders.DataPath, folders.TemplatePath}) {
            QDir().mkpath(f);
        }
    }
    THostFolders Folders() const override { return folders; }
    void SetModulePath(const QString& folder) override {
        modulePath = folder;
        log << "site: ModulePath " + folder;
    }
    QString FileId() const override { return fileId; }
    void ModuleRegistered(const QString& caption) override {
        captions << caption;
        log << "site: registered " + caption;
    }
    void ModuleSelected(int index) override {
        log << QStringLiteral("site: selected %1").arg(index);
    }
    void LoadTemplates(const QString& folder) override { log << "site: LoadTemplates " + folder; }
    void ReloadChosenTemplates() override { log << "site: ReloadChosenTemplates"; }
    void RefreshView() override { log << "site: RefreshView"; }
    void ShowError(const QString& text) override {
        errors << text;
        log << "site: error";
    }

    QTemporaryDir tmp;
    THostFolders folders;
    QString modulePath;
    QString fileId;
    QStringList captions;
    QStringList errors;
    QStringList log;
};

}  // namespace sedrano::test
