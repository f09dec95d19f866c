// A main window in a temporary world: its own settings file, program folder
// and folders, scripted prompts, and a plug-in that stands in for the other
// parts of the window, recording every call.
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
#include "tests/shell/standinparts.h"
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

// Attaches stand-ins for module hosting (with a TCommandLogModule), the views
// and printing, all recording into `log`.
inline TMainFormPlugin RecordingPlugin(std::shared_ptr<TCallLog> log) {
    return [log](TMainForm& form) {
        form.Attach(new TRecordingHosting(form, log, new TCommandLogModule(&form)));
        form.Attach(new TRecordingViews(form, log));
        form.Attach(new TRecordingPrinting(form, log));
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
