// Module hosting and the file commands inside the real main window, with a
// recording module registered as the built-in module: registration at
// creation, the command-line file, the save question before a dropped file,
// the exit question after a save that failed, and the window's view of the
// selected module.
#include <QComboBox>
#include <QFile>

#include <gtest/gtest.h>

#include "platform/fileio.h"
#include "report/report.h"
#include "shell/hostingplugin.h"
#include "shell/mainform.h"
#include "tests/shell/recordingmodule.h"
#include "tests/shell/shell_support.h"
#include "tests/support/faultyfiles.h"
#include "tests/support/qtfiles.h"

namespace sedrano::test {
namespace {

using Kind = TScriptedPrompts::Kind;

// Each test gets a window whose only built-in module is a TLoggingModule under the key "Z412". The
// factory keeps that module in module_ and appends its calls to commands_. Z412.MTX in the program
// folder supplies the caption the combo box shows: its first line, "Worksheet for tests", as the
// creation test checks.
class HostingWindowTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The whole table is copied before the test entry is added, and TearDown assigns the copy
        // back, so the test module does not stay registered for later tests.
        savedModules_ = BuiltInModules();
        // Captures this because the window calls the factory while it is being constructed, so
        // module_ is already set when Window() returns.
        BuiltInModules()["Z412"] = [this](QWidget* owner) {
            module_ = new TLoggingModule(owner, &commands_, "m");
            return module_;
        };
        WriteFile(Paths().ProgramDir + "Z412.MTX", "Worksheet for tests\nrecording module\n");
        // The data folder must exist before WriteCalculation writes into it and before the file
        // dialogs are pointed at it.
        QDir().mkpath(Paths().DataPath);
    }
    void TearDown() override {
        BuiltInModules() = savedModules_;
        ShellFixture::TearDown();
    }
    // A calculation file is kRecordSize bytes. The first byte 1 is an accepted format byte: the
    // rejection test shows 1 and 2 accepted and 3 refused. The mark replaces bytes from offset 8
    // on and keeps the size, so "first" fills bytes 8 to 12. The module's Mark() reads that same
    // place back.
    QString WriteCalculation(const QString& name, const QByteArray& mark) {
        QByteArray bytes(TLoggingModule::kRecordSize, '\0');
        bytes[0] = 1;
        bytes.replace(8, mark.size(), mark);
        const QString file = Paths().DataPath + name;
        WriteFile(file, bytes);
        return file;
    }
    std::unique_ptr<TMainForm> Window(const QStringList& args = {}) {
        auto form =
            std::make_unique<TMainForm>(args, std::vector<TMainFormPlugin>{AttachModuleHosting});
        form->FirstIdle = false;  // no start dialog
        return form;
    }

    TBuiltInModules savedModules_;
    TLoggingModule* module_ = nullptr;
    QStringList commands_;
};

TEST_F(HostingWindowTest, CreationRegistersAndSelectsTheBuiltInModule) {
    auto form = Window();
    ASSERT_NE(module_, nullptr);
    EXPECT_EQ(form->CurModule(), module_);
    EXPECT_EQ(form->ModuleIndex(), 0);
    EXPECT_EQ(form->cbxModules->count(), 1);
    EXPECT_EQ(form->cbxModules->itemText(0), "Worksheet for tests");
    EXPECT_EQ(form->cbxModules->currentIndex(), 0);
    EXPECT_EQ(module_->TemplPath, Paths().TemplatePath + "EN/");
    ASSERT_EQ(form->DataSets().size(), 3u);
    EXPECT_EQ(form->DataSets()[0]->Name(), "dp");
    EXPECT_EQ(form->Report->DataSets()->size(), 3u);
    EXPECT_EQ(commands_.filter("InitData"),
              QStringList{"m: InitData [" + Paths().ProgramDir + "Sedrano.gdt]"});
    EXPECT_FALSE(form->CalcOpen);
    EXPECT_EQ(form->FileId(), "");
    ASSERT_NE(dynamic_cast<THostingPart*>(form->Hosting()), nullptr);
}

TEST_F(HostingWindowTest, TheViewsSeeTheModuleBeingSelectedWhenTheyLoadItsTemplates) {
    // The window's module, its index and the data sets are those of the host
    // at every moment of a selection, not copies made after it.
    struct Seen {
        TMainDlg* module = nullptr;
        int index = -2;
        std::size_t dataSets = 99;
        int calls = 0;
    };
    // Shared by the test and the views object, so the test can read what was seen whichever object
    // ends up holding the views.
    auto seen = std::make_shared<Seen>();
    class TWatchingViews : public TRecordingViews {
      public:
        TWatchingViews(TMainForm& form, std::shared_ptr<TCallLog> log, std::shared_ptr<Seen> seen)
            : TRecordingViews(form, std::move(log)), form_(form), seen_(std::move(seen)) {}
        void LoadTemplates(const QString& folder) override {
            TRecordingViews::LoadTemplates(folder);
            ++seen_->calls;
            seen_->module = form_.CurModule();
            seen_->index = form_.ModuleIndex();
            seen_->dataSets = form_.DataSets().size();
        }

      private:
        TMainForm& form_;
        std::shared_ptr<Seen> seen_;
    };
    // Listed after AttachModuleHosting, this plugin attaches its views once hosting is in place,
    // so the selection made during construction reaches them.
    auto views = [this, seen](TMainForm& form) {
        form.Attach(new TWatchingViews(form, log, seen));
    };
    auto form = std::make_unique<TMainForm>(
        QStringList{}, std::vector<TMainFormPlugin>{AttachModuleHosting, views});
    ASSERT_NE(module_, nullptr);
    EXPECT_EQ(seen->calls, 1);
    EXPECT_EQ(seen->module, module_);
    EXPECT_EQ(seen->index, 0);
    // The data sets follow the templates (the engine reads them after).
    EXPECT_EQ(seen->dataSets, 0u);
    // After construction the three data sets are there, while the views saw none at LoadTemplates
    // time: the data sets are read after the templates.
    EXPECT_EQ(form->DataSets().size(), 3u);
}

TEST_F(HostingWindowTest, CommandLineFileOpens) {
    const QString file = WriteCalculation("plant.gda", "from the command line");
    auto form = Window({file});
    EXPECT_EQ(form->FileId(), file);
    EXPECT_EQ(form->windowTitle(), "Sedrano - " + file);
    EXPECT_TRUE(form->CalcOpen);
    EXPECT_EQ(module_->Mark(), "from the command line");
}

// The open, save, import and export dialogs start in the data folder of the
// window's creation: a data folder changed afterwards counts from the next
// start.
TEST_F(HostingWindowTest, FileDialogsStartInTheDataFolderOfTheWindowsCreation) {
    // Read before the change: every dialog of this window must start here, not in the folder set
    // afterwards.
    const QString atCreation = Paths().DataPathNoSlash;
    auto form = Window();
    Paths().SetDataPath(root + "/elsewhere");
    // One empty answer per dialog, so each of the four returns cancelled and nothing is opened or
    // written. AllAnswered then checks that all four answers were used.
    for (int i = 0; i < 4; ++i) scripted.QueueFile(QString());  // each dialog cancelled
    form->Hosting()->FileOpenExecute();
    form->Hosting()->FileSaveAsExecute();
    form->Hosting()->FileImportExecute();
    form->Hosting()->FileExportExecute();
    EXPECT_TRUE(scripted.AllAnswered());
    QStringList folders;
    for (const auto& request : scripted.Asked) folders << request.File.Folder;
    EXPECT_EQ(folders, QStringList(4, atCreation));

    // A window made after the change starts there.
    scripted.Asked.clear();
    // A window created after SetDataPath starts in the new folder, which shows the folder is taken
    // at creation.
    auto later = Window();
    scripted.QueueFile(QString());
    later->Hosting()->FileOpenExecute();
    ASSERT_EQ(scripted.Asked.size(), 1u);
    EXPECT_EQ(scripted.Asked[0].File.Folder, root + "/elsewhere");
}

TEST_F(HostingWindowTest, RejectedCommandLineFileLeavesTheWindowEmpty) {
    // The format byte 3 is refused. The message names both the file and the byte, and the window
    // is left with no file, a plain title and no open calculation.
    QByteArray bytes(TLoggingModule::kRecordSize, '\0');
    bytes[0] = 3;
    WriteFile(Paths().DataPath + "three.gda", bytes);
    auto form = Window({Paths().DataPath + "three.gda"});
    EXPECT_EQ(form->FileId(), "");
    EXPECT_EQ(form->windowTitle(), "Sedrano");
    EXPECT_FALSE(form->CalcOpen);
    const auto shown = scripted.AskedOf(Kind::Message);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Text, "Wrong file format\n" + Paths().DataPath +
                                 "three.gda begins with the byte 3, not with 1 or 2.");
}

TEST_F(HostingWindowTest, DroppedFileAsksBeforeReplacingModifiedData) {
    const QString first = WriteCalculation("first.gda", "first");
    const QString second = WriteCalculation("second.gda", "second");
    auto form = Window({first});
    // With DataModified set, opening another file first asks whether to save.
    module_->DataModified = true;
    // Cancel ends the open, so the first file and its mark stay.
    scripted.QueueAnswer(TPrompts::Answer::Cancel);
    form->OpenGivenFile(second);
    ASSERT_EQ(scripted.AskedOf(Kind::Question).size(), 1u);
    EXPECT_EQ(scripted.AskedOf(Kind::Question)[0].Text, "Save existing data ?");
    EXPECT_EQ(form->FileId(), first);
    EXPECT_EQ(module_->Mark(), "first");
    // No drops the changes without saving and opens the second file.
    scripted.QueueAnswer(TPrompts::Answer::No);
    form->OpenGivenFile(second);
    EXPECT_EQ(form->FileId(), second);
    EXPECT_EQ(module_->Mark(), "second");
}

TEST_F(HostingWindowTest, ExitQuestionStillComesAfterAFailedSave) {
    const QString file = WriteCalculation("plant.gda", "on disk");
    auto form = Window({file});
    form->show();
    const QByteArray before = ReadFile(file);
    module_->SetMark("typed by the user");
    module_->DataModified = true;
    FaultyFileSystem faults;
    // Under these faults the save below fails: the test checks that the file keeps its old bytes
    // and that an error message is shown.
    faults.WriteLimit = 1000;
    {
        // The faults apply only inside this block. The save on close later uses the real file
        // system again, which is why that one succeeds.
        ScopedFileSystemCalls use(faults);
        form->FileSave->trigger();
    }
    EXPECT_EQ(ReadFile(file), before);
    // The failed save leaves DataModified set, and that flag is what makes closing ask again.
    EXPECT_TRUE(module_->DataModified);
    const auto shown = scripted.AskedOf(Kind::Message);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Symbol, TPrompts::Icon::Error);
    EXPECT_TRUE(shown[0].Text.contains(file));

    // Closing asks; Cancel keeps the window open.
    scripted.QueueAnswer(TPrompts::Answer::Cancel);
    // close() returns false when the question is cancelled, and the window stays visible.
    EXPECT_FALSE(form->close());
    ASSERT_EQ(scripted.AskedOf(Kind::Question).size(), 1u);
    EXPECT_EQ(scripted.AskedOf(Kind::Question)[0].Text, "Save existing data ?");
    EXPECT_TRUE(form->isVisible());
    // Yes, and this time the save works: the window closes.
    scripted.QueueAnswer(TPrompts::Answer::Yes);
    EXPECT_TRUE(form->close());
    // The new mark, 17 characters long, now sits at offset 8 on disk, where WriteCalculation put
    // the old one.
    EXPECT_EQ(ReadFile(file).mid(8, 17), "typed by the user");
}

}  // namespace
}  // namespace sedrano::test
