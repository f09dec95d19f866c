// The file commands of the main window with the worksheet module: an import
// recalculates, so the results page shows the imported inputs with their own
// results; a save or read that fails says why; a calculation just read or made
// new is not modified; an import that sets nothing and a file of the wrong
// format say so, naming the file.
#include <cerrno>

#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTextBrowser>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "module/z412dlg.h"
#include "plant/calc.h"
#include "plant/datamodul.h"
#include "platform/fileio.h"
#include "platform/qt/modal.h"
#include "platform/qt/pagecontrol.h"
#include "shell/hostingplugin.h"
#include "shell/mainform.h"
#include "shell/recentfiles.h"
#include "shell/settings.h"
#include "shell/views.h"
#include "tests/shell/shell_support.h"
#include "tests/support/calc_test_support.h"
#include "tests/support/faultyfiles.h"
#include "tests/support/qtfiles.h"
#include "tests/support/recordbytes.h"

namespace sedrano::test {
namespace {

using Kind = TScriptedPrompts::Kind;

constexpr std::size_t kQD = 0x208;  // QD within a load case

QByteArray Bytes(const TPlantData& rec) {
    return QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec);
}

class WorksheetFilesTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        WriteFile(Paths().ProgramDir + "Z412.MTX", "Z412\nworksheet module\n");
        for (const char* name : {"Standard.gst", "Standard.gpt", "Standard.gxt", "VarNames.tra"})
            QFile::copy(QString(SEDRANO_SOURCE_DIR "/resources/ship/") + name,
                        Paths().ProgramDir + name);
        // The defaults file beside the program: a complete plant of 10,000 m³/d,
        // calculated.
        TPlantData plant = TypicalPlant();
        for (TLoadCaseData& lc : plant.LC) lc.QD = 10000;
        CalcAll(plant);
        WriteFile(Paths().ProgramDir + "Sedrano.gdt", Bytes(plant));
        QDir().mkpath(Paths().DataPath);
        form = std::make_unique<TMainForm>(
            QStringList{}, std::vector<TMainFormPlugin>{AttachModuleHosting, AttachViews});
        form->FirstIdle = false;  // no start dialog
        module = dynamic_cast<TZ412Dlg*>(form->CurModule());
        ASSERT_NE(module, nullptr);
        ASSERT_NE(dynamic_cast<THostingPart*>(form->Hosting()), nullptr);
    }
    TFileCommands& Commands() { return dynamic_cast<THostingPart*>(form->Hosting())->Commands(); }
    QString Data(const QString& name) const { return Paths().DataPath + name; }
    std::vector<TScriptedPrompts::Request> Messages() const {
        return scripted.AskedOf(Kind::Message);
    }
    std::vector<TScriptedPrompts::Request> Questions() const {
        return scripted.AskedOf(Kind::Question);
    }
    // Two calculation files of the module's current record, the first one
    // opened.
    void OpenOneOfTwoFiles() {
        for (const char* name : {"other.gda", "plant.gda"}) {
            scripted.QueueFile(Data(name));
            ASSERT_TRUE(Commands().FileSaveAsExecute());
        }
        ASSERT_TRUE(Commands().OpenFile(Data("plant.gda")));
        ASSERT_FALSE(module->DataModified);
        form->UpdateActions();
        scripted.Asked.clear();
    }
    // Open from the menu with the file chosen in the dialog.
    // The calculation is not modified: opening a file asks nothing.
    void ExpectNextOpenAsksNothing() {
        scripted.Asked.clear();
        OpenFromMenu(Data("plant.gda"));
        EXPECT_TRUE(scripted.AllAnswered());
        EXPECT_TRUE(Questions().empty());
        EXPECT_EQ(scripted.Unscripted, 0);
        EXPECT_EQ(form->FileId(), Data("plant.gda"));
    }
    void OpenFromMenu(const QString& file) {
        scripted.QueueFile(file);
        form->FileOpen->trigger();
    }

    std::unique_ptr<TMainForm> form;
    TZ412Dlg* module = nullptr;
};

// Importing "QD#0;12000" into the default plant (the defaults file's): the record holds the
// results of the new flow, calculated once for each "SetToData" the import
// path sends (the menu's Import sends it after the import and once more, the
// link FILEIMPORT once), and the results page shows them.
TEST_F(WorksheetFilesTest, ImportRecalculatesAndTheResultsPageShowsIt) {
    WriteFile(Data("flow.csv"), "QD#0;12000\n");
    struct Case {
        const char* what;
        int calculations;
        std::function<void()> import;
    } const cases[] = {
        {"menu Import", 2,
         [this] {
             scripted.QueueFile(Data("flow.csv"));
             Commands().FileImportExecute();
         }},
        {"link FILEIMPORT", 1,
         [this] {
             dynamic_cast<TViewsPart*>(form->Views())
                 ->HandleHotSpot("FILEIMPORT " + Data("flow.csv"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(module->Exec("InitData", TExecArg(), 0, 0));
        module->DataModified = false;
        form->Views()->ViewResultExecute();
        const TPlantData before = module->DataModul->Rec;
        const std::string pageBefore = form->Output;
        ASSERT_EQ(DoubleAt(before, CaseOffset(0, kQD)), 10000.0);

        TPlantData expected = before;
        SetDoubleAt(expected, CaseOffset(0, kQD), 12000);
        for (int i = 0; i < c.calculations; ++i) CalcAll(expected);
        ASSERT_NE(expected._VBB, before._VBB) << "the fixture must change the volume";
        ASSERT_NE(expected.LC[0].OVh, before.LC[0].OVh) << "and the oxygen demand";

        c.import();
        EXPECT_EQ(Bytes(module->DataModul->Rec), Bytes(expected));
        EXPECT_TRUE(module->DataModified);
        EXPECT_TRUE(Messages().empty());

        // The page generated by the import's own refresh.
        const QString page = QString::fromUtf8(form->Output);
        const QString volume = QString::number(expected._VBB, 'f', 0);
        const QString peakOxygen = QString::number(expected.LC[0].OVh, 'f', 1);
        EXPECT_TRUE(page.contains(">12000<")) << "the new flow";
        EXPECT_TRUE(page.contains(">" + volume + "<")) << volume.toStdString();
        EXPECT_TRUE(page.contains(">" + peakOxygen + "<")) << peakOxygen.toStdString();
        const QString oldVolume = QString::number(before._VBB, 'f', 0);
        EXPECT_TRUE(QString::fromUtf8(pageBefore).contains(">" + oldVolume + "<"));
        EXPECT_FALSE(page.contains(">" + oldVolume + "<")) << "no result of the old flow";
    }
}

// A save that fails names the file and the reason the file layer gave.
TEST_F(WorksheetFilesTest, AFailedSaveSaysWhy) {
    struct Case {
        const char* what;
        std::size_t writeLimit;
        int writeError;
        int renameError;
        const char* reason;
    } const cases[] = {
        {"read-only file system", 0, EROFS, 0, "Read-only file system"},
        {"disk full", 1000, ENOSPC, 0, "No space left on device"},
        {"rename refused", SIZE_MAX, 0, EACCES, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scripted.Asked.clear();
        module->DataModified = true;
        FaultyFileSystem faults;
        faults.WriteLimit = c.writeLimit;
        faults.WriteError = c.writeError;
        faults.RenameError = c.renameError;
        scripted.QueueFile(Data("plant.gda"));
        {
            ScopedFileSystemCalls use(faults);
            EXPECT_FALSE(Commands().FileSaveAsExecute());
        }
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].Symbol, TPrompts::Icon::Error);
        EXPECT_EQ(Messages()[0].Text, "Cannot save " + Data("plant.gda") + ": " + c.reason +
                                          "\nThe calculation is still open and unsaved.");
        EXPECT_TRUE(module->DataModified);
        EXPECT_FALSE(QFile::exists(Data("plant.gda")));
    }
}

// A calculation file that passes the format test but cannot be read.
TEST_F(WorksheetFilesTest, AFailedReadSaysWhy) {
    scripted.QueueFile(Data("plant.gda"));
    ASSERT_TRUE(Commands().FileSaveAsExecute());
    form->SetFileId(QString());
    FaultyFileSystem faults;
    faults.ReadLimit = 0;
    faults.ReadError = EIO;
    {
        ScopedFileSystemCalls use(faults);
        EXPECT_FALSE(Commands().OpenFile(Data("plant.gda")));
    }
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Text,
              "Cannot read the calculation in " + Data("plant.gda") + ": Input/output error");
    EXPECT_EQ(form->FileId(), "");
}

// An import marks the calculation modified; opening another file with the
// save question answered No gives that file unmodified, so the next Open asks
// nothing.
TEST_F(WorksheetFilesTest, AnOpenedCalculationAfterAnImportIsNotModified) {
    OpenOneOfTwoFiles();
    WriteFile(Data("flow.csv"), "QD#0;12000\n");
    scripted.QueueFile(Data("flow.csv"));
    form->FileImport->trigger();
    ASSERT_TRUE(module->DataModified);
    ASSERT_EQ(module->DataModul->Rec.LC[0].QD, 12000);

    scripted.Asked.clear();
    scripted.QueueAnswer(TPrompts::Answer::No);
    OpenFromMenu(Data("other.gda"));
    ASSERT_TRUE(scripted.AllAnswered());
    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_EQ(Questions()[0].Text, "Save existing data ?");
    EXPECT_EQ(form->FileId(), Data("other.gda"));
    EXPECT_EQ(module->DataModul->Rec.LC[0].QD, 10000) << "the file's record";
    EXPECT_FALSE(module->DataModified);

    ExpectNextOpenAsksNothing();
    EXPECT_TRUE(Messages().empty());
}

// An edit closed with OK marks the calculation modified; New with the save
// question answered No gives a new calculation that is not modified, also
// when its wizard is cancelled, so the next Open asks nothing.
TEST_F(WorksheetFilesTest, ANewCalculationAfterAnEditIsNotModified) {
    OpenOneOfTwoFiles();
    {
        ScopedModalRunner edit([](QDialog& d) {
            static_cast<TZ412Dlg&>(d).WorkRec.LC[0].QD = 11000;
            return TMainDlg::mrOk;
        });
        form->EditMain->trigger();
    }
    ASSERT_TRUE(module->DataModified);
    ASSERT_EQ(module->DataModul->Rec.LC[0].QD, 11000);

    scripted.QueueAnswer(TPrompts::Answer::No);
    int wizards = 0;
    {
        ScopedModalRunner wizard([&wizards](QDialog&) {
            ++wizards;
            return TMainDlg::mrCancel;
        });
        form->FileNew->trigger();
    }
    ASSERT_TRUE(scripted.AllAnswered());
    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_EQ(Questions()[0].Text, "Save existing data ?");
    EXPECT_EQ(wizards, 1);
    EXPECT_EQ(form->FileId(), "");
    EXPECT_NE(module->DataModul->Rec.LC[0].QD, 11000) << "a new calculation";
    EXPECT_FALSE(module->DataModified);

    ExpectNextOpenAsksNothing();
}

// An import file in which no line names a field sets nothing and says so in
// one message that names the file.
TEST_F(WorksheetFilesTest, AnImportThatSetsNothingSaysSo) {
    OpenOneOfTwoFiles();
    struct Case {
        const char* name;
        QByteArray bytes;
    } const cases[] = {
        {"typos.csv", "Projkt;Plant\nQDD#0;12000\nVBBB;5\nno separator\n"},
        {"empty.csv", QByteArray()},
        {"blank.csv", "\r\n  \n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = Data(c.name);
        WriteFile(file, c.bytes);
        scripted.Asked.clear();
        scripted.QueueFile(file);
        form->FileImport->trigger();
        ASSERT_TRUE(scripted.AllAnswered());
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].Symbol, TPrompts::Icon::Warning);
        EXPECT_EQ(Messages()[0].Text, "Nothing was imported from " + file +
                                          ": no line of it names a field of the calculation.\n"
                                          "Each line is read as text (UTF-8) in the form "
                                          "NAME;VALUE.");
        EXPECT_FALSE(module->DataModified);
        EXPECT_EQ(module->DataModul->Rec.LC[0].QD, 10000);
        EXPECT_EQ(form->FileId(), Data("plant.gda"));
    }
    // One field named among the typos imports it; the typo is reported as a
    // skipped line instead.
    WriteFile(Data("one.csv"), "Projkt;Plant\nQD#0;12000\n");
    scripted.Asked.clear();
    scripted.QueueFile(Data("one.csv"));
    form->FileImport->trigger();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Text, "Lines of " + Data("one.csv") +
                                      " that name no field of the calculation were skipped: 1 "
                                      "(line 1 \"Projkt\").\nThe other lines were imported.");
    EXPECT_EQ(module->DataModul->Rec.LC[0].QD, 12000);
    EXPECT_TRUE(module->DataModified);
}

// The bytes of an import file: a UTF-8 mark is skipped, a file holding NUL
// bytes says once that it is no text file of lines, naming it, and a file in
// a single-byte code page imports as before. Lines whose name is no field are
// reported after an import that set values: how many, and the first ones.
TEST_F(WorksheetFilesTest, ImportBytesAndSkippedLines) {
    OpenOneOfTwoFiles();
    auto utf16 = [](const QString& text, bool littleEndian, bool mark) {
        QByteArray out =
            mark ? QByteArray(littleEndian ? "\xFF\xFE" : "\xFE\xFF", 2) : QByteArray();
        for (const QChar c : text) {
            const char lo = static_cast<char>(c.unicode() & 0xFF);
            const char hi = static_cast<char>(c.unicode() >> 8);
            out.append(littleEndian ? lo : hi).append(littleEndian ? hi : lo);
        }
        return out;
    };
    const QString known = QStringLiteral("Projekt;Plant 16\r\nQD#0;12000\r\n");
    const QString notText =
        ": it is not a text file of lines (it holds NUL bytes, as UTF-16 and binary files do).\n"
        "Save it as text (UTF-8) with one NAME;VALUE on each line.";
    const QString skipped = " that name no field of the calculation were skipped: ";
    struct Case {
        const char* name;
        QByteArray bytes;
        double flow;      // QD afterwards (10000: nothing imported)
        QString message;  // after "Nothing was imported from FILE" or "Lines of FILE"; "" none
    } const cases[] = {
        {"mark.csv",
         "\xEF\xBB\xBFQD#0;12000\r\nProjekt;S\xC3\xBC"
         "d\r\n",
         12000, ""},
        {"utf16le.csv", utf16(known, true, true), 10000, notText},
        {"utf16be.csv", utf16(known, false, true), 10000, notText},
        {"utf16nomark.csv", utf16(known, true, false), 10000, notText},
        {"binary.csv",
         QByteArray("\x7F"
                    "ELF\x02\x01\x01\0\0\0QD#0;12000\n",
                    21),
         10000, notText},
        {"cp1252.csv",
         "Projekt;Kl\xE4ranlage S\xFC"
         "d\r\nQD#0;12000\r\n",
         12000, ""},
        {"blanks.csv", "\r\nQD#0;12000\r\n\r\n   \r\n\r\n", 12000, ""},
        {"typo.csv", "FOO;1\nQD#0;11000\nBAR;2\n", 11000,
         skipped + "2 (line 1 \"FOO\", line 3 \"BAR\").\nThe other lines were imported."},
        {"many.csv", "A1;1\nA2;2\n\nA3;3\nQD#0;11500\nA4;4\nA5;5\nA6;6\nno separator\n", 11500,
         skipped + "7 (line 1 \"A1\", line 2 \"A2\", line 4 \"A3\", line 6 \"A4\", "
                   "line 7 \"A5\", ...).\nThe other lines were imported."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(module->Exec("InitData", TExecArg(), 0, 0));
        module->DataModified = false;
        const QString file = Data(c.name);
        WriteFile(file, c.bytes);
        scripted.Asked.clear();
        scripted.QueueFile(file);
        form->FileImport->trigger();
        ASSERT_TRUE(scripted.AllAnswered());
        EXPECT_EQ(module->DataModul->Rec.LC[0].QD, c.flow);
        EXPECT_EQ(module->DataModified, c.flow != 10000);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(Messages().empty()) << Messages()[0].Text.toStdString();
            continue;
        }
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].Symbol, TPrompts::Icon::Warning);
        const QString head =
            c.flow == 10000 ? "Nothing was imported from " + file : "Lines of " + file;
        EXPECT_EQ(Messages()[0].Text, head + c.message);
    }
}

// New, its wizard cancelled, replaces the shown calculation: the results and
// messages pages show the new one, and neither the caption nor the status bar
// names the file read before.
TEST_F(WorksheetFilesTest, NewThenCancelShowsTheNewCalculationAndNamesNoFile) {
    WriteFile(Data("flow.csv"), "QD#0;12000\n");
    ASSERT_TRUE(Commands().ImportFile(Data("flow.csv")));
    scripted.QueueFile(Data("plant.gda"));
    ASSERT_TRUE(Commands().FileSaveAsExecute());
    // A start with the file on the command line, the results page shown.
    form =
        std::make_unique<TMainForm>(QStringList{Data("plant.gda")},
                                    std::vector<TMainFormPlugin>{AttachModuleHosting, AttachViews});
    module = dynamic_cast<TZ412Dlg*>(form->CurModule());
    ASSERT_NE(module, nullptr);
    ASSERT_EQ(form->FileId(), Data("plant.gda"));
    ASSERT_EQ(form->statusBar()->currentMessage(), Data("plant.gda"));
    auto shown = [this] { return form->Views()->MainFrameViewer()->toPlainText(); };
    ASSERT_TRUE(shown().contains("12000"));

    for (const bool messagesPage : {false, true}) {
        SCOPED_TRACE(messagesPage ? "messages page" : "results page");
        if (messagesPage) {
            ASSERT_TRUE(Commands().OpenFile(Data("plant.gda")));
            form->Views()->ViewMessagesExecute();
        }
        const QString messagesBefore = form->MsgAll()->HTMLText();
        int wizards = 0;
        {
            ScopedModalRunner wizard([&wizards](QDialog&) {
                ++wizards;
                return TMainDlg::mrCancel;
            });
            form->FileNew->trigger();
        }
        EXPECT_EQ(wizards, 1);
        EXPECT_EQ(module->DataModul->Rec.LC[0].QD, 10000);
        EXPECT_EQ(form->FileId(), "");
        EXPECT_EQ(form->windowTitle(), "Sedrano");
        EXPECT_EQ(form->statusBar()->currentMessage(), "");
        if (messagesPage) {
            // The page now holds what it shows when asked again.
            const QString messagesNow = form->MsgAll()->HTMLText();
            form->Views()->ViewMessagesExecute();
            EXPECT_EQ(form->MsgAll()->HTMLText(), messagesNow);
            EXPECT_NE(messagesNow, messagesBefore);
            form->Views()->ViewResultExecute();
        }
        EXPECT_FALSE(shown().contains("12000")) << "the file's flow";
        EXPECT_TRUE(shown().contains("10000")) << "the new calculation's flow";
    }
}

// A file that passes the format test but cannot be read, opened over another
// calculation: the module holds the defaults then, so the window names no
// file, and a Save cannot write the defaults over the file open before.
TEST_F(WorksheetFilesTest, AFailedReadLeavesNoFileNamedOverAnotherCalculation) {
    WriteFile(Data("flow.csv"), "QD#0;12000\n");
    ASSERT_TRUE(Commands().ImportFile(Data("flow.csv")));
    for (const char* name : {"other.gda", "plant.gda"}) {
        scripted.QueueFile(Data(name));
        ASSERT_TRUE(Commands().FileSaveAsExecute());
    }
    ASSERT_TRUE(Commands().OpenFile(Data("plant.gda")));
    form->UpdateActions();
    form->Views()->ViewResultExecute();
    const QByteArray plantBytes = ReadFile(Data("plant.gda"));
    scripted.Asked.clear();
    // The defaults are read ("InitData" succeeds), the file is not.
    FaultyFileSystem faults;
    faults.ReadLimit = sizeof(TPlantData);
    {
        ScopedFileSystemCalls use(faults);
        EXPECT_FALSE(Commands().OpenFile(Data("other.gda")));
    }
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Text,
              "Cannot read the calculation in " + Data("other.gda") + ": Input/output error");
    EXPECT_EQ(module->DataModul->Rec.LC[0].QD, 10000) << "the defaults";
    EXPECT_EQ(form->FileId(), "");
    EXPECT_EQ(form->windowTitle(), "Sedrano");
    EXPECT_FALSE(form->Views()->MainFrameViewer()->toPlainText().contains("12000"));

    // Save asks for a name (cancelled here) instead of writing plant.gda.
    scripted.QueueFile("");
    form->FileSave->trigger();
    EXPECT_TRUE(scripted.AllAnswered());
    EXPECT_EQ(scripted.AskedOf(Kind::SaveFile).size(), 1u);
    EXPECT_EQ(ReadFile(Data("plant.gda")), plantBytes);
}

// A calculation file named on the command line that is refused leaves no
// trace of its name: not in the status bar, the caption or the recent files.
TEST_F(WorksheetFilesTest, ARefusedCommandLineFileLeavesNoTrace) {
    QDir().mkpath(Data("y.gda"));
    WriteFile(Data("short.gda"), QByteArray(100, '\1'));
    for (const QString& file : {Data("y.gda"), Data("short.gda")}) {
        SCOPED_TRACE(file.toStdString());
        scripted.Asked.clear();
        {
            TMainForm started(QStringList{file},
                              std::vector<TMainFormPlugin>{AttachModuleHosting, AttachViews});
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_TRUE(Messages()[0].Text.contains(file));
            EXPECT_EQ(started.statusBar()->currentMessage(), "");
            EXPECT_EQ(started.windowTitle(), "Sedrano");
            EXPECT_EQ(started.FileId(), "");
        }
        TMRUList recent;
        recent.Load(TSettings());
        EXPECT_FALSE(recent.Items().contains(file));
    }
    EXPECT_EQ(Messages()[0].Text, "Wrong file format\n" + Data("short.gda") +
                                      " holds 100 bytes, fewer than one calculation (6784 bytes).");
}

// A file the format test refuses: "Wrong file format", then the file and why;
// the open calculation stays.
TEST_F(WorksheetFilesTest, AWrongFileFormatNamesTheFileAndWhy) {
    OpenOneOfTwoFiles();
    QByteArray wrongFirst = ReadFile(Data("other.gda"));
    ASSERT_EQ(wrongFirst.size(), 6784);
    wrongFirst[0] = 9;
    WriteFile(Data("small.gda"), QByteArray(3000, '\1'));
    WriteFile(Data("first.gda"), wrongFirst);
    WriteFile(Data("plant.txt"), ReadFile(Data("other.gda")));
    const QString fifo = Data("pipe.gda");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    struct Case {
        QString file;
        QString why;
    } const cases[] = {
        {Data("small.gda"), " holds 3000 bytes, fewer than one calculation (6784 bytes)."},
        {fifo, " is not a regular file."},
        {Data("first.gda"), " begins with the byte 9, not with 1 or 2."},
        {Data("plant.txt"), " does not end in the extension of a calculation file (.gda)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        scripted.Asked.clear();
        OpenFromMenu(c.file);
        ASSERT_TRUE(scripted.AllAnswered());
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].Symbol, TPrompts::Icon::Error);
        EXPECT_EQ(Messages()[0].Text, "Wrong file format\n" + c.file + c.why);
        EXPECT_EQ(form->FileId(), Data("plant.gda"));
    }
}

}  // namespace
}  // namespace sedrano::test
