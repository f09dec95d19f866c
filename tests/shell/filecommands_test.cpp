// The file commands over the prompts interface, with a recording module:
// the format test as a table of files, the save question, Save and Save As
// (also when saving fails), Import, Export and the output mode.
#include "shell/filecommands.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "module/maindlg.h"
#include "platform/fileio.h"
#include "shell/modulehost.h"
#include "tests/shell/recordingmodule.h"
#include "tests/shell/shellstub.h"
#include "tests/support/faultyfiles.h"
#include "tests/support/qtfiles.h"
#include "tests/support/scriptedprompts.h"
#include "tests/support/timelimits.h"

namespace sedrano::test {
namespace {

using Kind = TScriptedPrompts::Kind;
using Answer = TPrompts::Answer;

// A calculation file of `size` bytes whose first byte is `first`, marked with
// `mark` where the recording module keeps its mark.
QByteArray CalcBytes(char first, int size = TLoggingModule::kRecordSize,
                     const QByteArray& mark = "file") {
    // Builds a zero-filled buffer, puts `first` in byte 0 (the byte the format test judges), and
    // writes `mark` from offset 8 only when it fits entirely. For example, the default 6784 bytes
    // with "file" fills bytes 8 to 11.
    QByteArray bytes(size, '\0');
    if (size > 0) bytes[0] = first;
    // Offset 8 is where the recording module reads its mark, which is why the open case compares
    // `Mark()` with `mid(8)`. The strict `>` leaves at least one zero byte after the mark, so the
    // C string read there ends at the mark.
    if (size > 8 + mark.size()) bytes.replace(8, mark.size(), mark);
    return bytes;
}

// Wires a stubbed shell, a module host and the file commands to scripted prompts, with one
// recording module loaded and selected. Each test then drives a command and checks the prompts
// asked, the shell's state and the shell log.
class FileCommandsTest : public ::testing::Test {
  protected:
    // The initializers depend on declaration order. `host_` takes `shell_` and `owner_`,
    // `commands_` takes `host_`, and `usePrompts_` takes `prompts_`, so reordering the fields
    // would pass objects not yet built.
    FileCommandsTest()
        : host_(shell_, &owner_, nullptr),
          commands_(shell_, host_, shell_.folders.DataPath),
          usePrompts_(prompts_) {
        // The factory keeps the module it creates in `module_` so tests can set its results and
        // read its mark. Its log prefix "m" is why module entries in `shell_.log` read "m: ...".
        host_.RegisterBuiltIn("REC", [this](QWidget* owner) {
            module_ = new TLoggingModule(owner, &shell_.log, "m");
            return module_;
        });
        // Writes a description file in the program folder, loads it and selects module 0 so REC is
        // current. The log is then cleared so each test's log checks start from nothing.
        const QString mtx = shell_.folders.ProgramDir + "Rec.MTX";
        WriteFile(mtx, "Test\n");
        host_.LoadModule(mtx);
        host_.SelectModule(0);
        shell_.log.clear();
    }
    // Joins by plain concatenation, so names are taken relative to `DataPath` as it is stored.
    QString Data(const QString& name) const { return shell_.folders.DataPath + name; }
    // Opens a file as the current calculation, for tests that start there.
    void OpenCalculation(const QString& name, const QByteArray& mark) {
        // Writes a valid calculation (byte 1, full record size) carrying `mark` and opens it. An
        // ASSERT failure here leaves only this helper, not the calling test, and the cleared log
        // hides the open's own entries.
        WriteFile(Data(name), CalcBytes(1, TLoggingModule::kRecordSize, mark));
        ASSERT_TRUE(commands_.OpenFile(Data(name)));
        shell_.log.clear();
    }
    // Filters the recorded requests by kind; `Questions()` does the same for yes/no questions.
    std::vector<TScriptedPrompts::Request> Messages() const {
        return prompts_.AskedOf(Kind::Message);
    }
    std::vector<TScriptedPrompts::Request> Questions() const {
        return prompts_.AskedOf(Kind::Question);
    }

    TShellStub shell_;
    QWidget owner_;
    TModuleHost host_;
    TFileCommands commands_;
    TScriptedPrompts prompts_;
    // Built from `prompts_` after it, so the scripted prompts exist before this object takes them
    // up.
    ScopedPrompts usePrompts_;
    // Null until `LoadModule` runs the factory; set for every test by the constructor.
    TLoggingModule* module_ = nullptr;
};

// Starts from an open `previous.gda`, then tries each file in the table. A file that opens must
// replace name, caption and data; a refused one must leave all three unchanged and show exactly
// one error message.
TEST_F(FileCommandsTest, FormatTestAsATableOfFiles) {
    OpenCalculation("previous.gda", "previous");
    // A refused file's message: "Wrong file format", then the file and why.
    struct Case {
        const char* name;
        QByteArray bytes;  // empty: no file
        bool opens;
        const char* message;  // the start of the message shown, "" for none
        const char* why;      // after the file name on the second line; nullptr: no such line
    } const cases[] = {
        {"three.gda", CalcBytes(3), false, "Wrong file format",
         " begins with the byte 3, not with 1 or 2."},
        {"zero.gda", CalcBytes(0), false, "Wrong file format",
         " begins with the byte 0, not with 1 or 2."},
        {"UPPER.GDA", CalcBytes(1, TLoggingModule::kRecordSize, "upper"), true, "", nullptr},
        {"short.gd", CalcBytes(1, TLoggingModule::kRecordSize, "gd"), true, "", nullptr},
        {"two.gda", CalcBytes(2, TLoggingModule::kRecordSize, "two"), true, "", nullptr},
        {"short.gda", CalcBytes(1, TLoggingModule::kRecordSize - 1), false, "Wrong file format",
         " holds 6783 bytes, fewer than one calculation (6784 bytes)."},
        {"empty.gda", QByteArray(), false, "Wrong file format",
         " holds 0 bytes, fewer than one calculation (6784 bytes)."},
        {"noextension", CalcBytes(1), false, "Wrong file format",
         " does not end in the extension of a calculation file (.gda)."},
        {"plant.gdt", CalcBytes(1), false, "Wrong file format",
         " does not end in the extension of a calculation file (.gda)."},
        {"short-and-wrong.txt", CalcBytes(9, 100), false, "Wrong file format",
         " holds 100 bytes, fewer than one calculation (6784 bytes)."},
        {"missing.gda", QByteArray(), false, "Cannot open ", nullptr},
    };
    // Cases run in order against one fixture, so each successful open reopens `previous.gda` to
    // give the next case the same starting state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = Data(c.name);
        // `missing.gda` is never written, so opening it fails before any format check and gives
        // the "Cannot open " message.
        if (QString(c.name) != "missing.gda") WriteFile(file, c.bytes);
        // Snapshots taken before the open, compared afterwards for refused files.
        const QString fileIdBefore = shell_.fileId;
        const QString captionBefore = shell_.caption;
        const std::string markBefore = module_->Mark();
        // Clears prompts and log so the counts checked below belong to this case alone.
        prompts_.Asked.clear();
        shell_.log.clear();

        EXPECT_EQ(commands_.OpenFile(file), c.opens);
        if (c.opens) {
            EXPECT_EQ(shell_.fileId, file);
            EXPECT_EQ(shell_.caption, "Sedrano - " + file);
            // Byte 8 onward read as a C string stops at the first zero after the mark. For
            // "UPPER.GDA" this gives "upper", which shows the module received this file's bytes.
            EXPECT_EQ(module_->Mark(), c.bytes.mid(8).constData());
            EXPECT_TRUE(Messages().empty());
            // A successful open resets the module from the template, then reads the file, then
            // refreshes the view, in that order.
            EXPECT_EQ(shell_.log, (QStringList{
                                      "m: InitData [" + shell_.TemplateDir() + "Sedrano.gdt]",
                                      "m: ReadData [" + file + "]",
                                      "site: RefreshView",
                                  }));
            // Back to the previous file for the next case.
            ASSERT_TRUE(commands_.OpenFile(Data("previous.gda")));
        } else {
            // Neither the file name nor the caption nor the data change.
            EXPECT_EQ(shell_.fileId, fileIdBefore);
            EXPECT_EQ(shell_.caption, captionBefore);
            EXPECT_EQ(module_->Mark(), markBefore);
            // An empty log shows the module was never asked to reset or read, so its data cannot
            // have changed.
            EXPECT_TRUE(shell_.log.isEmpty()) << shell_.log.join("\n").toStdString();
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_TRUE(Messages()[0].Text.startsWith(c.message))
                << Messages()[0].Text.toStdString();
            if (c.why) {
                // For "short.gda", `kRecordSize - 1` bytes give "holds 6783 bytes, fewer than one
                // calculation (6784 bytes)."
                EXPECT_EQ(Messages()[0].Text, "Wrong file format\n" + file + c.why);
            }
            EXPECT_EQ(Messages()[0].Symbol, TPrompts::Icon::Error);
        }
    }
    // After a rejected file the next Save still writes the previous file.
    WriteFile(Data("three.gda"), CalcBytes(3));
    // Rejecting the file must not rename the calculation, so the following Save goes to
    // `previous.gda` without any dialog.
    EXPECT_FALSE(commands_.OpenFile(Data("three.gda")));
    shell_.log.clear();
    EXPECT_TRUE(commands_.FileSaveExecute());
    EXPECT_EQ(shell_.log, QStringList{"m: SaveData [" + Data("previous.gda") + "]"});
}

TEST_F(FileCommandsTest, WriteProtectedCalculationOpens) {
    WriteFile(Data("protected.gda"), CalcBytes(1, TLoggingModule::kRecordSize, "protected"));
    ::chmod(Data("protected.gda").toLocal8Bit().constData(), 0444);
    EXPECT_TRUE(commands_.OpenFile(Data("protected.gda")));
    EXPECT_EQ(module_->Mark(), "protected");
    EXPECT_TRUE(shell_.calcOpen);
}

// A file the module cannot read after it took the defaults: the defaults stay
// unnamed, so no Save writes them over the file named before. When the module
// refuses the defaults, the name stays.
TEST_F(FileCommandsTest, FileTheModuleCannotReadLeavesNoFileNamed) {
    OpenCalculation("previous.gda", "previous");
    WriteFile(Data("other.gda"), CalcBytes(1));
    module_->ReadResult = false;
    // The module took the defaults but failed to read, so the name is dropped. The caption falls
    // back to the bare program name, and the shown view is refreshed to the defaults.
    EXPECT_FALSE(commands_.OpenFile(Data("other.gda")));
    EXPECT_EQ(shell_.fileId, "");
    EXPECT_EQ(shell_.caption, "Sedrano");
    EXPECT_EQ(shell_.log.last(), "site: RefreshShownView");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].Text.contains(Data("other.gda")));

    module_->ReadResult = true;
    OpenCalculation("previous.gda", "previous");
    module_->InitResult = false;
    // With `InitResult` false the defaults never replaced the data, so the previous file stays
    // named.
    EXPECT_FALSE(commands_.OpenFile(Data("other.gda")));
    EXPECT_EQ(shell_.fileId, Data("previous.gda"));
}

TEST_F(FileCommandsTest, OpenCommandAsksFirstAndFollowsTheFolder) {
    QDir().mkpath(shell_.folders.DataPath + "sub");
    const QString file = shell_.folders.DataPath + "sub/plant.gda";
    WriteFile(file, CalcBytes(1, TLoggingModule::kRecordSize, "sub"));
    module_->DataModified = true;
    // The answer queue is taken in order: No to the save question (nothing saved), then the file
    // the open dialog returns.
    prompts_.QueueAnswer(Answer::No);
    prompts_.QueueFile(file);
    commands_.FileOpenExecute();
    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_EQ(Questions()[0].Text, "Save existing data ?");
    EXPECT_EQ(Questions()[0].Choices, TPrompts::Buttons::YesNoCancel);
    const auto dialogs = prompts_.AskedOf(Kind::OpenFile);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].File.Title, "Open file");
    EXPECT_EQ(dialogs[0].File.Filter, "Sedrano-Files (*.gda)|*.gda|All Files (*.*)|*.*");
    // The open dialog starts in the data folder. `OpenFolder()` then follows the opened file's
    // folder, which is given without a trailing separator.
    EXPECT_EQ(dialogs[0].File.Folder, shell_.folders.DataPath);
    EXPECT_EQ(shell_.fileId, file);
    EXPECT_EQ(commands_.OpenFolder(), shell_.folders.DataPath + "sub");

    // Cancel in the question stops before the dialog.
    module_->DataModified = true;
    prompts_.Asked.clear();
    // Cancel ends the command after the question. `AllAnswered` confirms the queued answer was
    // taken, and no open dialog was shown.
    prompts_.QueueAnswer(Answer::Cancel);
    commands_.FileOpenExecute();
    EXPECT_TRUE(prompts_.AskedOf(Kind::OpenFile).empty());
    EXPECT_TRUE(prompts_.AllAnswered());
}

TEST_F(FileCommandsTest, SaveQuestion) {
    // Not modified: no question.
    EXPECT_TRUE(commands_.QuerySave());
    EXPECT_TRUE(prompts_.Asked.empty());

    struct Case {
        const char* what;
        bool fileNamed;
        Answer answer;
        QString saveAsFile;  // answer of the Save As dialog ("" cancels)
        bool result;
        bool saved;
    } const cases[] = {
        {"No", true, Answer::No, "", true, false},
        {"Cancel", true, Answer::Cancel, "", false, false},
        {"Yes with a file", true, Answer::Yes, "", true, true},
        {"Yes, Save As cancelled", false, Answer::Yes, "", false, false},
        {"Yes, Save As", false, Answer::Yes, Data("named.gda"), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty file id stands for an unnamed calculation, which makes Yes go through Save As.
        shell_.SetFileId(c.fileNamed ? Data("open.gda") : QString());
        // Both targets are removed so that a file existing afterwards proves this case saved.
        QFile::remove(Data("open.gda"));
        QFile::remove(Data("named.gda"));
        module_->DataModified = true;
        prompts_.QueueAnswer(c.answer);
        // A Save As dialog answer is queued only when Yes meets an unnamed calculation. For "Yes,
        // Save As cancelled", the empty answer cancels, so the result is false, the flag stays set
        // and no file appears.
        if (!c.fileNamed && c.answer == Answer::Yes) prompts_.QueueFile(c.saveAsFile);
        EXPECT_EQ(commands_.QuerySave(), c.result);
        EXPECT_TRUE(prompts_.AllAnswered());
        // A successful save clears the modified flag; every other case keeps it set.
        EXPECT_EQ(module_->DataModified, !c.saved);
        EXPECT_EQ(QFile::exists(Data("open.gda")) || QFile::exists(Data("named.gda")), c.saved);
    }
}

TEST_F(FileCommandsTest, NewAfterYesAndCancelledSaveAsStops) {
    module_->DataModified = true;
    prompts_.QueueAnswer(Answer::Yes);
    prompts_.QueueFile("");
    // Yes with a cancelled Save As stops New before the module is reset: the log stays empty and
    // the flag stays set.
    commands_.FileNewExecute();
    EXPECT_TRUE(shell_.log.isEmpty()) << shell_.log.join("\n").toStdString();
    EXPECT_TRUE(module_->DataModified);
}

TEST_F(FileCommandsTest, NewSendsInitDataAndOpensTheWizard) {
    OpenCalculation("previous.gda", "previous");
    module_->EditResult = true;
    // New clears the file name and caption and resets the module from the template. It then runs
    // the module's edit step, shown in the log as "EDIT [] 0/1", and refreshes the view.
    commands_.FileNewExecute();
    EXPECT_EQ(shell_.fileId, "");
    EXPECT_EQ(shell_.caption, "Sedrano");
    EXPECT_TRUE(shell_.calcOpen);
    EXPECT_EQ(shell_.log, (QStringList{
                              "m: InitData [" + shell_.TemplateDir() + "Sedrano.gdt]",
                              "m: EDIT [] 0/1",
                              "site: RefreshView",
                          }));
    // Cancelled wizard: no calculation counts as open, and the shown view
    // (the wizard refreshed none) shows the defaults.
    module_->EditResult = false;
    shell_.log.clear();
    // A false `EditResult` counts as a cancelled wizard, so no calculation is open afterwards.
    commands_.FileNewExecute();
    EXPECT_FALSE(shell_.calcOpen);
    EXPECT_EQ(shell_.log.last(), "site: RefreshShownView");
    // A module that refuses the defaults: no wizard.
    module_->InitResult = false;
    shell_.log.clear();
    commands_.FileNewExecute();
    // When the module refuses the defaults, the single log entry shows that nothing after that
    // first step ran.
    EXPECT_EQ(shell_.log.size(), 1);
}

TEST_F(FileCommandsTest, SaveWithoutFileIsSaveAs) {
    prompts_.QueueFile(Data("new.gda"));
    module_->SetMark("saved");
    module_->DataModified = true;
    // With no file named, Save opens the Save As dialog. Title, filter and suffix are compared
    // exactly, including the filter's spacing.
    EXPECT_TRUE(commands_.FileSaveExecute());
    const auto dialogs = prompts_.AskedOf(Kind::SaveFile);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].File.Title, "Save data to file");
    EXPECT_EQ(dialogs[0].File.Filter, "Sedrano-Files(*.gda)|*.gda|All Files (*.*)|*.*");
    EXPECT_EQ(dialogs[0].File.DefaultSuffix, "gda");
    EXPECT_EQ(shell_.fileId, Data("new.gda"));
    EXPECT_EQ(shell_.caption, "Sedrano - " + Data("new.gda"));
    // The module's mark lands at offset 8 of the written file: "saved" is the five bytes from
    // there.
    EXPECT_EQ(ReadFile(Data("new.gda")).mid(8, 5), "saved");
    EXPECT_FALSE(module_->DataModified);
}

TEST_F(FileCommandsTest, SaveAsAsksBeforeReplacing) {
    OpenCalculation("previous.gda", "previous");
    WriteFile(Data("existing.gda"), "keep me");
    prompts_.QueueFile(Data("existing.gda"));
    prompts_.QueueAnswer(Answer::No);
    // No to the replace question makes Save As return false, keeps the existing file and the
    // current name.
    EXPECT_FALSE(commands_.FileSaveAsExecute());
    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_TRUE(Questions()[0].Text.startsWith(Data("existing.gda") + " already exists."));
    EXPECT_EQ(ReadFile(Data("existing.gda")), "keep me");
    EXPECT_EQ(shell_.fileId, Data("previous.gda"));

    // Without an argument, the dialog proposes the current file's name without its folder; a
    // passed name is proposed instead.
    EXPECT_EQ(prompts_.AskedOf(Kind::SaveFile).back().File.ProposedName, "previous.gda");

    prompts_.QueueFile(Data("existing.gda"));
    prompts_.QueueAnswer(Answer::Yes);
    EXPECT_TRUE(commands_.FileSaveAsExecute("proposed.gda"));
    EXPECT_EQ(prompts_.AskedOf(Kind::SaveFile).back().File.ProposedName, "proposed.gda");
    // Yes replaces the file with the open calculation, whose mark "previous" now sits at offset 8.
    EXPECT_EQ(ReadFile(Data("existing.gda")).mid(8, 8), "previous");
    EXPECT_EQ(shell_.fileId, Data("existing.gda"));
}

// Saves that fail: the disk fills, the rename fails, the folder is a file.
TEST_F(FileCommandsTest, FailedSaveKeepsEverything) {
    struct Case {
        const char* what;
        // Bytes the faulty file system lets through before writes fail; SIZE_MAX leaves writing
        // unlimited.
        std::size_t writeLimit;
        // Error given to renames; 0 lets them succeed.
        int renameError;
        bool saveAs;
        // The last target lies below `previous.gda`, which is a file, so no folder can hold it.
        const char* target;
    } const cases[] = {
        {"disk full on Save", 100, 0, false, "previous.gda"},
        {"rename fails on Save", SIZE_MAX, EACCES, false, "previous.gda"},
        {"disk full on Save As", 0, 0, true, "other.gda"},
        {"folder is a file on Save As", SIZE_MAX, 0, true, "previous.gda/inside.gda"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reopening each round restores the file, name and flag the previous round may have
        // touched.
        OpenCalculation("previous.gda", "previous");
        const QByteArray before = ReadFile(Data("previous.gda"));
        module_->SetMark("changed");
        module_->DataModified = true;
        prompts_.Asked.clear();
        test::FaultyFileSystem faults;
        faults.WriteLimit = c.writeLimit;
        faults.RenameError = c.renameError;
        {
            // The faults apply only inside this block. The checks below run on the real file
            // system again, so the comparisons read real bytes.
            ScopedFileSystemCalls use(faults);
            if (c.saveAs) {
                prompts_.QueueFile(Data(c.target));
                EXPECT_FALSE(commands_.FileSaveAsExecute());
            } else {
                EXPECT_FALSE(commands_.FileSaveExecute());
            }
        }
        // The old file must survive byte for byte even after a partial write or a failed rename.
        EXPECT_EQ(ReadFile(Data("previous.gda")), before);  // byte for byte
        EXPECT_FALSE(QFile::exists(Data("other.gda")));
        EXPECT_TRUE(module_->DataModified);
        EXPECT_EQ(shell_.fileId, Data("previous.gda"));
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].Symbol, TPrompts::Icon::Error);
        // The one error message names the file that could not be written, which for Save As is the
        // chosen target.
        EXPECT_TRUE(Messages()[0].Text.contains(Data(c.target)));
        // The exit question still comes.
        prompts_.QueueAnswer(Answer::Cancel);
        EXPECT_FALSE(commands_.QuerySave());
        EXPECT_EQ(Questions().back().Text, "Save existing data ?");
    }
}

// A module that keeps no reason for a failure (the base form answers "####"
// to every key) still gets its failed save and read reported.
TEST_F(FileCommandsTest, FailuresOfAModuleWithoutReasons) {
    OpenCalculation("previous.gda", "previous");
    module_->DataModified = true;
    // Confirms the module returns "####" and the host turns it into an empty reason. The messages
    // below must therefore read as full sentences with nothing appended.
    ASSERT_EQ(module_->GetInfo(kLastFailureInfo), "####");
    EXPECT_EQ(host_.FailureReason(), "");
    {
        test::FaultyFileSystem faults;
        faults.WriteLimit = 0;
        ScopedFileSystemCalls use(faults);
        EXPECT_FALSE(commands_.FileSaveExecute());
    }
    module_->ReadResult = false;
    EXPECT_FALSE(commands_.OpenFile(Data("previous.gda")));
    ASSERT_EQ(Messages().size(), 2u);
    // A failed save message states that the calculation remains open and unsaved.
    EXPECT_EQ(Messages()[0].Text, "The calculation could not be saved to " + Data("previous.gda") +
                                      ". It is still open and unsaved.");
    EXPECT_EQ(Messages()[1].Text,
              "The calculation in " + Data("previous.gda") + " could not be read.");
}

// A module that clears its modified flag although its save failed.
TEST_F(FileCommandsTest, FailedSaveRestoresTheFlagTheModuleCleared) {
    OpenCalculation("previous.gda", "previous");
    module_->DataModified = true;
    // The hook clears the flag and reports failure, so the command itself must set the flag again.
    module_->SaveHook = [this](const QString&) {
        module_->DataModified = false;
        return false;
    };
    EXPECT_FALSE(commands_.FileSaveExecute());
    EXPECT_TRUE(module_->DataModified);
    // Yes in the question, and the save fails: the command stops.
    prompts_.QueueAnswer(Answer::Yes);
    // Yes triggers the save, the save fails, and the question returns false so the calling command
    // stops.
    EXPECT_FALSE(commands_.QuerySave());
}

TEST_F(FileCommandsTest, ImportMarksModifiedAndReportsTheFailingLine) {
    const QString file = Data("values.csv");
    WriteFile(file, "Projekt;Imported plant\nQD;12.5\nQD;abc\nP1;4\n");
    prompts_.QueueFile(file);
    commands_.FileImportExecute();
    const auto dialogs = prompts_.AskedOf(Kind::OpenFile);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].File.Title, "Import data");
    EXPECT_EQ(dialogs[0].File.Filter,
              "CSV-Files (*.csv)|*.csv|Textfiles (*.txt)|*.txt|All Files (*.*)|*.*");
    // The lines before the failing one are in the calculation.
    EXPECT_EQ(module_->Mark(), "Imported plant");
    EXPECT_EQ(module_->DataSetList[1]->FieldByName("QD").AsFloat(), 12.5);
    EXPECT_TRUE(module_->DataSetList[2]->FieldByName("P1").IsNull());
    EXPECT_TRUE(module_->DataModified);
    ASSERT_EQ(Messages().size(), 1u);
    // The message names the failing line number and quotes its bad value.
    EXPECT_TRUE(Messages()[0].Text.contains("line 3")) << Messages()[0].Text.toStdString();
    EXPECT_TRUE(Messages()[0].Text.contains("abc"));
    // Two SetToData entries, then a single view refresh after the partial import.
    EXPECT_EQ(shell_.log, (QStringList{"m: SetToData", "m: SetToData", "site: RefreshView"}));
}

TEST_F(FileCommandsTest, ImportOfNothingChangesNothing) {
    WriteFile(Data("empty.csv"), "no separator\n#1;5\n");
    // Neither line yields anything to import, so the result is false, the flag stays clear and the
    // module gets no calls.
    EXPECT_FALSE(commands_.ImportFile(Data("empty.csv")));
    EXPECT_FALSE(module_->DataModified);
    EXPECT_EQ(shell_.log, QStringList{}) << "nothing sent to the module";
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].Text.startsWith("Nothing was imported from " + Data("empty.csv")))
        << Messages()[0].Text.toStdString();
    prompts_.Asked.clear();
    // A file that does not exist gives a "Cannot read " message instead.
    EXPECT_FALSE(commands_.ImportFile(Data("missing.csv")));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].Text.startsWith("Cannot read " + Data("missing.csv")));
}

// An import file that is a device, a FIFO, a link to a device or larger than
// the import takes is refused at once with a message naming it, and nothing
// is imported; a line longer than the import takes stops the import there,
// the lines before it imported.
TEST_F(FileCommandsTest, ImportReadsOnlyARegularFileWithinItsBounds) {
    const QString fifo = Data("pipe.csv");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString link = Data("zero.csv");
    // A link to a device must be refused like the device itself.
    ASSERT_TRUE(QFile::link("/dev/zero", link));
    const QString big = Data("big.csv");
    WriteFile(big, "Projekt;Big\n");
    // `2 << 20` is 2097152 bytes, above the 1 MB limit named in the message.
    ASSERT_TRUE(QFile::resize(big, qint64{2} << 20));
    struct Case {
        QString file;
        QString reason;
    } const cases[] = {
        {"/dev/zero", "Not a regular file"},
        {fifo, "Not a regular file"},
        {link, "Not a regular file"},
        {big, "File is larger than 1 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        prompts_.Asked.clear();
        // Reading `/dev/zero` or a FIFO with no writer would block or never end. Finishing within
        // `kAnswerAtOnceMs` shows the file was judged before it was read.
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(commands_.ImportFile(c.file));
        EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);
        ASSERT_EQ(Messages().size(), 1u);
        // The exact text is the file, a colon, then the reason.
        EXPECT_EQ(Messages()[0].Text, "Cannot read " + c.file + ": " + c.reason);
        EXPECT_FALSE(module_->DataModified);
        // "Big" is the project name inside `big.csv`; the mark must not take it.
        EXPECT_NE(module_->Mark(), "Big");
    }

    prompts_.Asked.clear();
    const QString longLine = Data("long.csv");
    WriteFile(longLine,
              "Projekt;Before the long line\nBemerkung;" + QByteArray(5000, 'x') + "\nQD;12.5\n");
    EXPECT_FALSE(commands_.ImportFile(longLine));
    EXPECT_EQ(module_->Mark(), "Before the long line");
    EXPECT_NE(module_->DataSetList[1]->FieldByName("QD").AsFloat(), 12.5);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].Text.contains(longLine));
    EXPECT_TRUE(Messages()[0].Text.contains("line 2")) << Messages()[0].Text.toStdString();
}

TEST_F(FileCommandsTest, ExportReportsWhatHappened) {
    const QString file = Data("out.htm");
    // Success.
    prompts_.QueueFile(file);
    // A successful export writes the shell's export output and reports success in a message.
    commands_.FileExportExecute();
    EXPECT_EQ(ReadFile(file), "<html>exported</html>");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Text, "Export to " + file + " successfully completed");
    const auto dialogs = prompts_.AskedOf(Kind::SaveFile);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].File.Title, "Export results");
    EXPECT_EQ(dialogs[0].File.Filter, "HTML-Files (*.htm)|*.htm; *.html|All Files (*.*)|*.*");
    EXPECT_EQ(dialogs[0].File.DefaultSuffix, "htm");

    struct Case {
        const char* what;
        bool haveTemplate;
        std::size_t writeLimit;
        const char* reason;
    } const cases[] = {
        {"no export template", false, SIZE_MAX, "No export template"},
        {"disk full", true, 5, "No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts_.Asked.clear();
        shell_.exportTemplate = c.haveTemplate;
        // The second output differs from the first, so any overwrite would show in the file.
        shell_.exportOutput = "<html>second</html>";
        prompts_.QueueFile(file);
        // The target already exists, so export asks before replacing; Yes lets it try.
        prompts_.QueueAnswer(Answer::Yes);  // replace the first export
        test::FaultyFileSystem faults;
        faults.WriteLimit = c.writeLimit;
        {
            ScopedFileSystemCalls use(faults);
            commands_.FileExportExecute();
        }
        EXPECT_TRUE(prompts_.AllAnswered());
        // Both failures leave the first export in place: a missing template writes nothing, and a
        // limit of 5 bytes must not cut the old file.
        EXPECT_EQ(ReadFile(file), "<html>exported</html>");
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].Symbol, TPrompts::Icon::Error);
        EXPECT_FALSE(Messages()[0].Text.contains("successfully"));
        EXPECT_TRUE(Messages()[0].Text.contains(c.reason)) << Messages()[0].Text.toStdString();
    }

    // No to the replace question: nothing exported, nothing reported.
    prompts_.Asked.clear();
    shell_.exportTemplate = true;
    prompts_.QueueFile(file);
    // No to the replace question ends the export silently, with no message.
    prompts_.QueueAnswer(Answer::No);
    commands_.FileExportExecute();
    EXPECT_EQ(ReadFile(file), "<html>exported</html>");
    EXPECT_TRUE(Messages().empty());
}

// As the table shows, "+" and "-" step the mode by one, and a number sets it, with the result kept
// within 0 to 3. Unreadable or empty text changes nothing. Only an actual change recalculates.
TEST_F(FileCommandsTest, SetMode) {
    struct Case {
        int start;
        const char* text;
        int mode;
        bool calculate;
    } const cases[] = {
        {3, "+", 3, false}, {0, "-", 0, false}, {0, "7", 3, true}, {1, "x", 1, false},
        {1, "+", 2, true},  {2, "-", 1, true},  {2, "0", 0, true}, {2, "-5", 0, true},
        {2, "2", 2, false}, {1, "", 1, false},  {1, "3", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + c.text);
        shell_.outputMode = c.start;
        shell_.log.clear();
        // Each case starts from its own mode with an empty log, so the log holds only what this
        // call did.
        commands_.SetMode(c.text);
        EXPECT_EQ(shell_.outputMode, c.mode);
        if (c.calculate) {
            // A changed mode runs the module's calculation, then refreshes the view.
            EXPECT_EQ(shell_.log, (QStringList{"m: Calculate", "site: RefreshView"}));
        } else {
            EXPECT_TRUE(shell_.log.isEmpty());
        }
    }
}

}  // namespace
}  // namespace sedrano::test
