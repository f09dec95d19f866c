// Module hosting: registration from a description file, selection in its
// order of commands (checked with a recording module), the hand-over file,
// the data sets reversed to the template engine, and the edit dialogue.
#include "shell/modulehost.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <gtest/gtest.h>

#include "module/maindlg.h"
#include "platform/qt/help.h"
#include "report/report.h"
#include "tests/shell/hostsite.h"
#include "tests/shell/recordingmodule.h"

namespace sedrano::test {
namespace {

class ModuleHostTest : public ::testing::Test {
  protected:
    // host_ is built from site_, owner_ and report_, which are declared before it and so are
    // constructed first. Moving host_ above them would hand it objects that are not constructed
    // yet.
    ModuleHostTest() : host_(site_, &owner_, &report_) {
        // Gives the base name "REC" a factory. Each module it creates is named m0, m1 and so on in
        // order of creation, which prefixes that module's log lines.
        host_.RegisterBuiltIn("REC", [this](QWidget* owner) {
            auto* m =
                new TLoggingModule(owner, &site_.log, QStringLiteral("m%1").arg(created_.size()));
            created_.push_back(m);
            return m;
        });
    }
    // Writes an ".MTX" file in the program folder and registers it.
    int Register(const QString& name, const QByteArray& text) {
        const QString file = site_.folders.ProgramDir + name;
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        return host_.LoadModule(file);
    }
    // vector::at throws std::out_of_range if fewer modules were created than the index asks for.
    TLoggingModule* M(int i) { return created_.at(static_cast<std::size_t>(i)); }

    THostSite site_;
    QWidget owner_;
    TReport report_;
    TModuleHost host_;
    // Holds the modules in creation order, as raw pointers; the tests expect each module's parent
    // to be owner_.
    std::vector<TLoggingModule*> created_;
};

TEST_F(ModuleHostTest, RegistersADescribedModule) {
    // The first line, with its "\r" stripped, becomes the caption, the second becomes the
    // description, and any further lines are ignored. The base name "REC" comes from "Rec.mtx" in
    // upper case.
    EXPECT_EQ(Register("Rec.mtx", "Test module\r\nA module for tests\nignored\n"), 0);
    ASSERT_EQ(host_.Modules().size(), 1u);
    const TModuleDescriptor& d = host_.Modules()[0];
    EXPECT_EQ(d.Caption, "Test module");
    EXPECT_EQ(d.Description, "A module for tests");
    EXPECT_EQ(d.BaseName, "REC");
    EXPECT_EQ(d.ModuleDir, site_.folders.ProgramDir);
    EXPECT_EQ(d.LibHandle, nullptr);
    EXPECT_EQ(d.Module, M(0));
    EXPECT_EQ(M(0)->parent(), &owner_);
    // Registering sets the module's three paths, with "EN/" added to the template path, and then
    // reports the caption to the site.
    EXPECT_EQ(site_.log, (QStringList{
                             "m0: SetHomePath " + site_.folders.ProgramDir,
                             "m0: SetDataPath " + site_.folders.DataPath,
                             "m0: SetTemplPath " + site_.folders.TemplatePath + "EN/",
                             "site: registered Test module",
                         }));
    // Nothing is selected by registering.
    EXPECT_EQ(host_.ModuleIndex(), -1);
    EXPECT_EQ(host_.CurModule(), nullptr);
    // The same base name registers again as a new module (m1) at index 1. With a single line, the
    // description stays empty.
    EXPECT_EQ(Register("REC.MTX", "Second\n"), 1);
    EXPECT_EQ(host_.Modules()[1].Caption, "Second");
    EXPECT_EQ(host_.Modules()[1].Description, "");
}

TEST_F(ModuleHostTest, MissingDescriptionStillRegisters) {
    // A missing description file still registers the module, with an empty caption and
    // description.
    EXPECT_EQ(host_.LoadModule(site_.folders.ProgramDir + "Rec.MTX"), 0);
    ASSERT_EQ(host_.Modules().size(), 1u);
    EXPECT_EQ(host_.Modules()[0].Caption, "");
    EXPECT_EQ(host_.Modules()[0].Description, "");
    EXPECT_EQ(site_.captions, QStringList{""});
}

TEST_F(ModuleHostTest, UnknownModulesRegisterNothing) {
    // LoadModule returns 0 both on failure and for the first registered module, so only Modules()
    // tells the two apart.
    EXPECT_EQ(Register("Other.MTX", "Other\n"), 0);
    EXPECT_EQ(Register("Rec.txt", "Text\n"), 0);
    EXPECT_EQ(host_.LoadModule(site_.folders.ProgramDir + "missing.so"), 0);
    // A shared object without the two exports.
    EXPECT_EQ(host_.LoadModule(QStringLiteral(SEDRANO_NO_EXPORTS_LIBRARY)), 0);
    EXPECT_TRUE(host_.Modules().empty());
    EXPECT_TRUE(created_.empty());
    // Selecting with nothing registered changes nothing.
    EXPECT_EQ(host_.SelectModule(0), -1);
}

TEST_F(ModuleHostTest, DescriptionThatCannotBeReadThrows) {
    // A folder in place of the description file cannot be read, and this throws, while a missing
    // file registers (see above).
    QDir().mkpath(site_.folders.ProgramDir + "Rec.MTX");
    EXPECT_THROW(host_.LoadModule(site_.folders.ProgramDir + "Rec.MTX"), std::runtime_error);
}

TEST_F(ModuleHostTest, FirstSelectionInOrder) {
    Register("Rec.MTX", "Test\n");
    site_.log.clear();
    EXPECT_EQ(host_.SelectModule(0), 0);
    const QString templ = site_.folders.TemplatePath + "EN/";
    // The first selection sets the module path, loads the templates, initialises the module's data
    // from the program folder, and only then reports the selection and reloads the chosen
    // templates.
    EXPECT_EQ(site_.log, (QStringList{
                             "site: ModulePath " + site_.folders.ProgramDir,
                             "site: LoadTemplates " + templ,
                             "m0: InitData [" + site_.folders.ProgramDir + "Sedrano.gdt]",
                             "site: selected 0",
                             "site: ReloadChosenTemplates",
                         }));
    EXPECT_EQ(host_.CurModule(), M(0));
    EXPECT_EQ(ApplicationHelpFile(), site_.folders.HelpPath + "Sedrano.chm");
    // The data sets reach the engine in the reverse of the module's order.
    ASSERT_EQ(host_.DataSets().size(), 3u);
    EXPECT_EQ(host_.DataSets()[0]->Name(), "dp");
    EXPECT_EQ(host_.DataSets()[1]->Name(), "dl");
    EXPECT_EQ(host_.DataSets()[2]->Name(), "d");
    // The report is given the host's own list, not a copy, so InsertDataSet changes reach the
    // engine too.
    EXPECT_EQ(report_.DataSets(), &host_.DataSets());

    // The module already selected: nothing happens.
    site_.log.clear();
    EXPECT_EQ(host_.SelectModule(0), 0);
    EXPECT_TRUE(site_.log.isEmpty()) << site_.log.join("\n").toStdString();
}

TEST_F(ModuleHostTest, HandOverFileIsReadAtTheFirstSelection) {
    Register("Rec.MTX", "Test\n");
    // A module with no owner and no log writes a hand-over file, as one from an earlier run would
    // be.
    TLoggingModule earlier(nullptr, nullptr);
    earlier.SetMark("from the last run");
    const QString handOver = site_.folders.TemplatePath + "tmp.gda";
    ASSERT_TRUE(earlier.Exec("SaveData", handOver, 0, 0));
    site_.log.clear();
    host_.SelectModule(0);
    EXPECT_TRUE(site_.log.contains("m0: ReadData [" + handOver + "]"));
    // The hand-over file is read immediately after InitData, and the mark shows that its contents
    // arrived.
    EXPECT_EQ(site_.log.indexOf("m0: ReadData [" + handOver + "]"),
              site_.log.indexOf("m0: InitData [" + site_.folders.ProgramDir + "Sedrano.gdt]") + 1);
    EXPECT_EQ(M(0)->Mark(), "from the last run");
}

TEST_F(ModuleHostTest, SwitchWritesAndReadsTheHandOverFile) {
    Register("Rec.MTX", "First\n");
    Register("Rec.MTX", "Second\n");
    host_.SelectModule(0);
    M(0)->SetMark("plant A");
    site_.log.clear();
    EXPECT_EQ(host_.SelectModule(1), 1);
    const QString handOver = site_.folders.TemplatePath + "tmp.gda";
    // On a switch the old module saves first, then the new module is initialised and reads the
    // hand-over, and only then is the selection reported.
    EXPECT_EQ(site_.log, (QStringList{
                             "m0: SaveData [" + handOver + "]",
                             "site: ModulePath " + site_.folders.ProgramDir,
                             "site: LoadTemplates " + site_.folders.TemplatePath + "EN/",
                             "m1: InitData [" + site_.folders.ProgramDir + "Sedrano.gdt]",
                             "m1: ReadData [" + handOver + "]",
                             "site: selected 1",
                             "site: ReloadChosenTemplates",
                         }));
    EXPECT_EQ(M(1)->Mark(), "plant A");
    EXPECT_EQ(host_.CurModule(), M(1));
    ASSERT_EQ(host_.DataSets().size(), 3u);
    // The list is rebuilt from the new module and reversed: index 0 is its last data set and index
    // 2 its first.
    EXPECT_EQ(host_.DataSets()[0], M(1)->DataSetList[2]);
    EXPECT_EQ(host_.DataSets()[2], M(1)->DataSetList[0]);
}

TEST_F(ModuleHostTest, SwitchWithAFileOpenWritesThatFile) {
    Register("Rec.MTX", "First\n");
    Register("Rec.MTX", "Second\n");
    host_.SelectModule(0);
    site_.fileId = site_.folders.DataPath + "plant.gda";
    M(0)->SetMark("plant B");
    site_.log.clear();
    host_.SelectModule(1);
    // With a file open, the hand-over goes into that file, and tmp.gda is not created.
    EXPECT_EQ(site_.log.value(0), "m0: SaveData [" + site_.fileId + "]");
    EXPECT_TRUE(site_.log.contains("m1: ReadData [" + site_.fileId + "]"));
    EXPECT_FALSE(QFile::exists(site_.folders.TemplatePath + "tmp.gda"));
    EXPECT_EQ(M(1)->Mark(), "plant B");
}

TEST_F(ModuleHostTest, FailedHandOverIsShownAndNotReadBack) {
    Register("Rec.MTX", "First\n");
    Register("Rec.MTX", "Second\n");
    // A hand-over file of an earlier run.
    TLoggingModule earlier(nullptr, nullptr);
    earlier.SetMark("stale");
    const QString handOver = site_.folders.TemplatePath + "tmp.gda";
    ASSERT_TRUE(earlier.Exec("SaveData", handOver, 0, 0));
    host_.SelectModule(0);
    M(0)->SetMark("current");
    // The save fails, so the stale hand-over file from the earlier run must not be read into the
    // new module.
    M(0)->SaveHook = [](const QString&) { return false; };
    site_.log.clear();
    host_.SelectModule(1);
    ASSERT_EQ(site_.errors.size(), 1);
    EXPECT_TRUE(site_.errors[0].contains(handOver));
    EXPECT_FALSE(site_.log.contains("m1: ReadData [" + handOver + "]"));
    EXPECT_NE(M(1)->Mark(), "stale");
    // The switch completes anyway; only the reading back is skipped, and the failure is reported
    // once, naming the file.
    EXPECT_EQ(host_.ModuleIndex(), 1);
}

// The module's reason for the failed hand-over is shown with it.
TEST_F(ModuleHostTest, FailedHandOverSaysWhy) {
    Register("Rec.MTX", "First\n");
    Register("Rec.MTX", "Second\n");
    host_.SelectModule(0);
    M(0)->SaveHook = [this](const QString&) {
        M(0)->FailureReason = "Read-only file system";
        return false;
    };
    host_.SelectModule(1);
    const QString handOver = site_.folders.TemplatePath + "tmp.gda";
    ASSERT_EQ(site_.errors.size(), 1);
    EXPECT_EQ(site_.errors[0], "Cannot save " + handOver +
                                   ": Read-only file system\nThe module was switched without "
                                   "reading it back.");
}

TEST_F(ModuleHostTest, IndexIsClampedBeforeTheComparison) {
    Register("Rec.MTX", "First\n");
    Register("Rec.MTX", "Second\n");
    // With two modules, indexes are clamped to 0..1: -3 selects 0 and 7 selects 1.
    EXPECT_EQ(host_.SelectModule(-3), 0);
    EXPECT_EQ(host_.SelectModule(7), 1);
    site_.log.clear();
    // 9 clamps to 1, which is already selected, so the log stays empty.
    EXPECT_EQ(host_.SelectModule(9), 1);  // clamps to the module in use: nothing happens
    EXPECT_TRUE(site_.log.isEmpty());
    EXPECT_EQ(host_.SelectModule(-1), 0);
    EXPECT_EQ(host_.CurModule(), M(0));
}

TEST_F(ModuleHostTest, SetModuleIndexGoesThroughSelection) {
    Register("Rec.MTX", "Only\n");
    host_.SelectModule(0);
    site_.fileId = site_.folders.DataPath + "plant.gda";
    site_.log.clear();
    // One module: any index names it, so nothing is saved or read.
    for (const char* text : {"1", "7", "-2", "x", ""}) {
        host_.SetModuleIndex(text);
        EXPECT_EQ(host_.ModuleIndex(), 0) << text;
    }
    EXPECT_TRUE(site_.log.isEmpty()) << site_.log.join("\n").toStdString();
    EXPECT_FALSE(QFile::exists(site_.fileId));

    Register("Rec.MTX", "Second\n");
    host_.SetModuleIndex("1");
    EXPECT_EQ(host_.ModuleIndex(), 1);
    EXPECT_EQ(host_.CurModule(), M(1));
    // With two modules, the non-number "x" selects index 0.
    host_.SetModuleIndex("x");
    EXPECT_EQ(host_.ModuleIndex(), 0);
}

TEST_F(ModuleHostTest, EditDialogSendsEditAndRefreshesOnOk) {
    Register("Rec.MTX", "Test\n");
    host_.SelectModule(0);
    site_.log.clear();
    M(0)->EditResult = true;
    // The module's result is passed through. Only an accepted edit is followed by RefreshView; a
    // refused one refreshes nothing.
    EXPECT_TRUE(host_.EditDialog(0, 1, QString()));
    M(0)->EditResult = false;
    EXPECT_FALSE(host_.EditDialog(1, 12, "VBB"));
    EXPECT_EQ(site_.log, (QStringList{
                             "m0: EDIT [] 0/1",  // an empty name is an empty text, not null
                             "site: RefreshView",
                             "m0: EDIT [VBB] 1/12",
                         }));
}

TEST_F(ModuleHostTest, InsertDataSetGoesToTheFront) {
    Register("Rec.MTX", "Test\n");
    host_.SelectModule(0);
    // A one-field table is enough; only its position in the list is checked.
    TMemTable extra("x", {{"A", TFieldType::Float, 0, "", true}});
    // The inserted set goes in front of the three the module supplied, giving four.
    host_.InsertDataSet(&extra);
    ASSERT_EQ(host_.DataSets().size(), 4u);
    EXPECT_EQ(host_.DataSets()[0], &extra);
}

TEST_F(ModuleHostTest, RegistersAModuleLibrary) {
    Register("Rec.MTX", "Built in\n");
    const QString library = QStringLiteral(SEDRANO_TEST_MODULE_LIBRARY);
    site_.log.clear();
    // The library's module gets the next index, 1, after the built-in one.
    EXPECT_EQ(host_.LoadModule(library), 1);
    ASSERT_EQ(host_.Modules().size(), 2u);
    const TModuleDescriptor& d = host_.Modules()[1];
    EXPECT_EQ(d.Caption, "Library module");
    EXPECT_EQ(d.BaseName, "LIBSHELL_TEST_LIBMODULE");
    EXPECT_NE(d.LibHandle, nullptr);
    ASSERT_NE(d.Module, nullptr);
    EXPECT_EQ(d.Module->Title, "library module");
    EXPECT_EQ(d.Module->parent(), &owner_);
    EXPECT_EQ(d.ModuleDir, QFileInfo(library).absolutePath() + "/");
    // A library module's templates lie in a folder named after it.
    EXPECT_EQ(d.Module->TemplPath, site_.folders.TemplatePath + "LIBSHELL_TEST_LIBMODULE/");
    EXPECT_EQ(d.Module->HomePath, site_.folders.ProgramDir);
    EXPECT_EQ(d.Module->DataPath, site_.folders.DataPath);
    // The library module logs nothing itself, so only the site's registration line appears.
    EXPECT_EQ(site_.log, QStringList{"site: registered Library module"});

    // Selecting it hands the built-in module's data over and points the
    // module folder at the library's.
    host_.SelectModule(0);
    EXPECT_EQ(host_.SelectModule(1), 1);
    // Selecting the library's module points the site's module path at the library's folder.
    EXPECT_EQ(site_.modulePath, QFileInfo(library).absolutePath() + "/");
    const QString handOver = site_.folders.TemplatePath + "tmp.gda";
    // The library module records the commands it received: InitData, then ReadData of the
    // hand-over file written by the built-in module.
    EXPECT_EQ(d.Module->TopicList,
              (QStringList{"InitData " + site_.folders.ProgramDir + "Sedrano.gdt",
                           "ReadData " + handOver}));
}

// Each command text the shell sends names the module command of its index,
// written as the shell writes it.
TEST(ShellCommands, EachTextNamesItsModuleCommand) {
    struct Case {
        const char* text;
        const char* written;
        TModuleCommand command;
    } const cases[] = {
        {cmd::InitData, "InitData", TModuleCommand::InitData},
        {cmd::ReadData, "ReadData", TModuleCommand::ReadData},
        {cmd::SaveData, "SaveData", TModuleCommand::SaveData},
        {cmd::SetToData, "SetToData", TModuleCommand::SetToData},
        {cmd::Calculate, "Calculate", TModuleCommand::Calculate},
        {cmd::EditParams, "EditParams", TModuleCommand::EditParams},
        {cmd::CheckTopics, "CheckTopics", TModuleCommand::CheckTopics},
        {cmd::Edit, "EDIT", TModuleCommand::Edit},
    };
    // A module with no owner is enough to look up command names.
    TMainDlg module;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        // Each constant must spell its command exactly as written; Edit alone is all capitals,
        // "EDIT".
        EXPECT_STREQ(c.text, c.written);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(module.CommandIndex(text), static_cast<int>(c.command));
        EXPECT_EQ(module.FindCommand(text), c.command);
        // The name list at the enum's index must match ModuleCommandName, so the enum, the
        // constants and the list stay in the same order.
        EXPECT_EQ(module.CommandNames.value(static_cast<int>(c.command)),
                  QString::fromLatin1(ModuleCommandName(c.command)));
    }
}

}  // namespace
}  // namespace sedrano::test
