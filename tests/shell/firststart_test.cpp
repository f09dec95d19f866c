// A first start on a new machine: the default data and template folders are
// made and the worksheet's template folder is seeded with the shipped
// templates; a second start replaces nothing; existing folders and folders
// the user chose are left alone; a folder that cannot be made is reported
// once and the program runs. The user's folders come from temporary XDG
// folders (HOME, XDG_DATA_HOME, XDG_CONFIG_HOME) as on a real start.
#include "shell/firststart.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "module/z412dlg.h"
#include "shell/hostingplugin.h"
#include "shell/mainform.h"
#include "shell/modulehost.h"
#include "shell/paths.h"
#include "shell/settings.h"
#include "shell/views.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qtfiles.h"

namespace sedrano::test {
namespace {

using Kind = TScriptedPrompts::Kind;

const char* const kShipped[] = {"Standard.gst", "Standard.gpt", "Standard.gxt", "VarNames.tra"};

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const QString& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), saved_(qgetenv(name)) {
        qputenv(name, value.toLocal8Bit());
    }
    ~ScopedEnv() {
        if (wasSet_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    bool wasSet_;
    QByteArray saved_;
};

class FirstStartTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        home = root + "/home";
        QDir().mkpath(home + "/Documents");
        program = root + "/opt/sedrano/";
        for (const char* name : kShipped) {
            WriteFile(program + name,
                      ReadFile(QString(SEDRANO_SOURCE_DIR "/resources/ship/") + name));
        }
        WriteFile(program + "Z412.MTX", "Z412\nworksheet module\n");
    }

    // The user's folders of a new machine: nothing below home but Documents.
    void UseHome(const QString& dataHome) {
        env_.clear();
        env_.push_back(std::make_unique<ScopedEnv>("HOME", home));
        env_.push_back(std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", home + "/.config"));
        env_.push_back(std::make_unique<ScopedEnv>("XDG_DATA_HOME", dataHome));
    }

    // The directory set-up of a start, as the program does it, then the
    // first-start step; the program file lies in `program`.
    TFirstStartResult Start() {
        TPathSources sources = ProgramPathSources();
        sources.ProgramFile = program + "sedrano";
        const TSettings settings;
        Paths() = ComputePaths(sources, settings);
        return PrepareDefaultFolders(QLatin1String(kLanguageFolder));
    }

    // The main window with the worksheet module and the views.
    static std::unique_ptr<TMainForm> Window() {
        auto form = std::make_unique<TMainForm>(
            QStringList{}, std::vector<TMainFormPlugin>{AttachModuleHosting, AttachViews});
        form->FirstIdle = false;  // no start dialog
        return form;
    }

    QString ModuleFolder() const { return Paths().TemplatePath + "EN/"; }

    QString home, program;
    std::vector<std::unique_ptr<ScopedEnv>> env_;
};

TEST_F(FirstStartTest, MakesTheFoldersAndSeedsTheModuleFolder) {
    UseHome(home + "/.local/share");
    const TFirstStartResult made = Start();
    EXPECT_EQ(Paths().DataPath, home + "/Documents/Sedrano/");
    EXPECT_EQ(Paths().TemplatePath, home + "/.local/share/Sedrano/");
    EXPECT_EQ(made.Created, (QStringList{Paths().DataPath, Paths().TemplatePath, ModuleFolder()}));
    EXPECT_TRUE(made.Failures.isEmpty());
    for (const char* name : kShipped) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadFile(ModuleFolder() + name), ReadFile(program + name));
        EXPECT_TRUE(QFileInfo(ModuleFolder() + name).isWritable());
    }
    EXPECT_EQ(made.Copied.size(), 4);
    EXPECT_FALSE(QFile::exists(ModuleFolder() + "Z412.MTX")) << "only templates go there";
    EXPECT_TRUE(scripted.Asked.empty());

    // The program takes its templates from the seeded folder.
    auto form = Window();
    ASSERT_NE(dynamic_cast<TZ412Dlg*>(form->CurModule()), nullptr);
    EXPECT_EQ(form->TemplateDir, ModuleFolder());
    EXPECT_EQ(form->ScreenTemplate.File, ModuleFolder() + "Standard.gst");
}

// The open, save, import and export dialogs start in the data folder, which
// now exists.
TEST_F(FirstStartTest, FileDialogsStartInTheDataFolder) {
    UseHome(home + "/.local/share");
    Start();
    auto form = Window();
    THostingPart* hosting = dynamic_cast<THostingPart*>(form->Hosting());
    ASSERT_NE(hosting, nullptr);
    TFileCommands& commands = hosting->Commands();
    const std::function<void()> dialogs[] = {
        [&] { commands.FileOpenExecute(); },
        [&] { commands.FileSaveAsExecute(); },
        [&] { commands.FileImportExecute(); },
        [&] { commands.FileExportExecute(); },
    };
    for (const auto& run : dialogs) run();  // each cancelled: no file queued
    std::vector<TScriptedPrompts::Request> asked = scripted.AskedOf(Kind::OpenFile);
    for (const auto& r : scripted.AskedOf(Kind::SaveFile)) asked.push_back(r);
    ASSERT_EQ(asked.size(), 4u);
    for (const auto& request : asked) {
        SCOPED_TRACE(request.File.Title.toStdString());
        EXPECT_EQ(request.File.Folder, Paths().DataPathNoSlash);
    }
    EXPECT_TRUE(QFileInfo(Paths().DataPathNoSlash).isDir());
}

TEST_F(FirstStartTest, ASecondStartReplacesNothing) {
    UseHome(home + "/.local/share");
    Start();
    {
        TSettings settings;
        ASSERT_TRUE(WritePaths(settings));  // the write-back at exit
    }
    WriteFile(ModuleFolder() + "Standard.gst", "changed by the user");
    ASSERT_TRUE(QFile::remove(ModuleFolder() + "Standard.gpt"));

    const TFirstStartResult again = Start();
    EXPECT_TRUE(again.Created.isEmpty());
    EXPECT_TRUE(again.Copied.isEmpty());
    EXPECT_TRUE(again.Failures.isEmpty());
    EXPECT_EQ(ReadFile(ModuleFolder() + "Standard.gst"), "changed by the user");
    EXPECT_FALSE(QFile::exists(ModuleFolder() + "Standard.gpt")) << "an existing folder is left";
    EXPECT_TRUE(scripted.Asked.empty());
}

TEST_F(FirstStartTest, AnExistingEmptyTemplateFolderIsLeftAlone) {
    UseHome(home + "/.local/share");
    QDir().mkpath(home + "/.local/share/Sedrano/EN");
    const TFirstStartResult made = Start();
    EXPECT_EQ(made.Created, QStringList{Paths().DataPath});
    EXPECT_TRUE(QDir(ModuleFolder()).isEmpty());

    // Without "Standard.gst" there, the program folder serves.
    auto form = Window();
    EXPECT_EQ(form->TemplateDir, program);
}

// Folders the user chose (stored settings, the ini file beside the program)
// are not made, nor the module folder below a chosen template folder.
TEST_F(FirstStartTest, FoldersTheUserChoseAreNotMade) {
    UseHome(home + "/.local/share");
    Store(TSettingKey::DataPath, root + "/chosen/data/");
    WriteFile(program + "sedrano.ini",
              ("[Templates]\nPath=" + root + "/chosen/templates\n").toUtf8());
    const TFirstStartResult made = Start();
    EXPECT_EQ(Paths().DataPath, root + "/chosen/data/");
    EXPECT_EQ(Paths().TemplatePath, root + "/chosen/templates/");
    EXPECT_TRUE(made.Created.isEmpty());
    EXPECT_TRUE(made.Failures.isEmpty());
    EXPECT_FALSE(QFile::exists(root + "/chosen"));
    EXPECT_TRUE(scripted.Asked.empty());
}

TEST_F(FirstStartTest, AFolderThatCannotBeMadeIsReportedOnceAndTheProgramRuns) {
    // The data folder's name is taken by a file; the data home lies below a file.
    WriteFile(home + "/Documents/Sedrano", "a file");
    WriteFile(root + "/blocker", "a file");
    UseHome(root + "/blocker/share");
    const TFirstStartResult made = Start();
    EXPECT_TRUE(made.Created.isEmpty());
    ASSERT_EQ(made.Failures.size(), 2);
    EXPECT_TRUE(
        made.Failures[0].startsWith("Cannot create the folder " + home + "/Documents/Sedrano: "))
        << made.Failures[0].toStdString();
    EXPECT_EQ(made.Failures[1],
              "Cannot create the folder " + root + "/blocker/share/Sedrano: Not a directory");

    const auto messages = scripted.AskedOf(Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Symbol, TPrompts::Icon::Warning);
    EXPECT_EQ(messages[0].Text, made.Failures.join('\n'));

    // The program goes on with the templates beside it.
    auto form = Window();
    ASSERT_NE(dynamic_cast<TZ412Dlg*>(form->CurModule()), nullptr);
    EXPECT_EQ(form->TemplateDir, program);
    EXPECT_FALSE(form->ScreenTemplate.Text.empty());
    EXPECT_EQ(scripted.AskedOf(Kind::Message).size(), 1u) << "reported once";
}

}  // namespace
}  // namespace sedrano::test
