// A main window in a temporary world: its own settings file, program folder
// and folders, scripted prompts, and a plug-in that stands in for the module
// host and the file commands, recording every call.
#pragma once

#include <memory>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "module/maindlg.h"
#include "shell/mainform.h"
#include "shell/paths.h"
#include "shell/settings.h"
#include "tests/support/scriptedprompts.h"

namespace sedrano::test {

// A module that records the commands it receives.
class TCommandLogModule : public TMainDlg {
  public:
    explicit TCommandLogModule(QWidget* parent = nullptr) : TMainDlg(parent) {}
    bool Exec(const QString& Cmd, const TExecArg& Arg, std::int32_t, std::int32_t) override {
        Commands << Cmd + ":" + Arg.Text();
        return true;
    }
    QStringList Commands;
};

// Everything the stand-in plug-in was asked, in order ("QuerySave",
// "OpenFile:/x.gda", "FileNew", "EditDialog:1,1,", ...).
struct TCallLog {
    QStringList Calls;
    bool QuerySaveAnswer = true;
    bool NewOpensCalculation = true;
    QTextBrowser* MainFrame = nullptr;
};

// Fills every hook of the module host and the file commands with recorders.
inline TMainFormPlugin RecordingPlugin(std::shared_ptr<TCallLog> log) {
    return [log](TMainForm& form) {
        auto* module = new TCommandLogModule(&form);
        TMainForm* f = &form;
        form.Hooks.LoadModules = [log, f, module] {
            log->Calls << "LoadModules";
            f->CurModule = module;
            f->ModuleIndex = 0;
        };
        form.Hooks.EditDialog = [log](std::uint8_t mode, int page, const QString& name) {
            log->Calls << QString("EditDialog:%1,%2,%3").arg(mode).arg(page).arg(name);
            return true;
        };
        form.Hooks.QuerySave = [log] {
            log->Calls << "QuerySave";
            return log->QuerySaveAnswer;
        };
        form.Hooks.OpenFile = [log, f](const QString& name) {
            log->Calls << "OpenFile:" + name;
            f->CalcOpen = true;
            f->SetFileId(name);
        };
        form.Hooks.FileNew = [log, f] {
            log->Calls << "FileNew";
            f->CalcOpen = log->NewOpensCalculation;
        };
        auto record = [log](const char* name) { return [log, name] { log->Calls << name; }; };
        form.Hooks.FileOpen = record("FileOpen");
        form.Hooks.FileSave = record("FileSave");
        form.Hooks.FileSaveAs = record("FileSaveAs");
        form.Hooks.FileImport = record("FileImport");
        form.Hooks.FileExport = record("FileExport");
        form.Hooks.FileSetScreenTemplate = record("FileSetScreenTemplate");
        form.Hooks.FileSetPrinterTemplate = record("FileSetPrinterTemplate");
        form.Hooks.FileSetExportTemplate = record("FileSetExportTemplate");
        form.Hooks.ViewResult = record("ViewResult");
        form.Hooks.ViewMessages = record("ViewMessages");
        form.Hooks.FilePrintPreview = record("FilePrintPreview");
        form.Hooks.FilePrint = record("FilePrint");
        form.Hooks.BuildCommands = record("BuildCommands");
        form.Hooks.MainFrameViewer = [log] { return log->MainFrame; };
    };
}

class ShellFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path();
        QDir().mkpath(root + "/program");
        settingsFile = std::make_unique<ScopedSettingsFile>(root + "/Sedrano.ini");
        prompts = std::make_unique<ScopedPrompts>(scripted);
        savedPaths = Paths();
        Paths() = TPaths();
        Paths().SetProgramDir(root + "/program");
        Paths().SetModulePath(root + "/program");
        Paths().SetDataPath(root + "/data");
        Paths().SetTemplatePath(root + "/templates");
        Paths().SetHelpPath(root + "/program/help");
    }
    void TearDown() override { Paths() = savedPaths; }

    // Stored values as an earlier run left them.
    void Store(TSettingKey key, const QVariant& value) {
        TSettings s;
        s.SetValue(key, value);
        ASSERT_TRUE(s.Sync());
    }

    std::unique_ptr<TMainForm> MakeForm(const QStringList& args = {}, bool withModule = true) {
        std::vector<TMainFormPlugin> plugins;
        if (withModule) plugins.push_back(RecordingPlugin(log));
        return std::make_unique<TMainForm>(args, plugins);
    }

    QTemporaryDir tmp;
    QString root;
    std::unique_ptr<ScopedSettingsFile> settingsFile;
    TScriptedPrompts scripted;
    std::unique_ptr<ScopedPrompts> prompts;
    TPaths savedPaths;
    std::shared_ptr<TCallLog> log = std::make_shared<TCallLog>();
};

}  // namespace sedrano::test
