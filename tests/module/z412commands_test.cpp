// The worksheet module's twelve commands as the shell sends them through
// Exec: letter case and unknown texts, the file and stream commands and their
// failures with their reasons, the calculation after an import, the advice
// lists, and a command script round trip.
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "module/z412dlg.h"
#include "module/z412rows.h"
#include "plant/calc.h"
#include "plant/datamodul.h"
#include "plant/defaults.h"
#include "platform/memtable.h"
#include "platform/qt/controls.h"
#include "platform/qt/modal.h"
#include "platform/qt/pagecontrol.h"
#include "tests/module/z412_support.h"
#include "tests/support/advicelines.h"
#include "tests/support/calc_test_support.h"
#include "tests/support/faultyfiles.h"
#include "tests/support/qtfiles.h"

namespace sedrano::test {
namespace {

using z412::Field;
using z412::Kind;
using z412::Row;
using z412::Scope;

// A text input for the project designation on page 0 (the test's own row).
const Row kProjectRow[] = {
    {.name = "tstBez",
     .kind = Kind::Edit,
     .x = 8,
     .y = 8,
     .w = 300,
     .h = 21,
     .scope = Scope::Plant,
     .offset = 0x008,
     .field = Field::Text,
     .maxLength = 99},
};

// The record's raw memory, sizeof rec bytes long. Records and files are compared byte for byte
// through it.
QByteArray Bytes(const TPlantData& rec) {
    return QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec);
}

// Writes the record's raw bytes to path. It fails the test if the file cannot be opened or fewer
// bytes than a record are written.
void WriteRecord(const QString& path, const TPlantData& rec) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(Bytes(rec)), static_cast<qint64>(sizeof rec));
}

// Each test gets its own temporary folder. SetUp makes that folder the dialog's home path, with a
// trailing slash, and Path names a file inside it.
class Z412Commands : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        dlg.SetHomePath(dir.path() + "/");
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // dir is declared before dlg, so dlg is destroyed first and the folder is removed after the
    // dialog is gone.
    QTemporaryDir dir;
    TZ412Dlg dlg;
};

// Command texts match in any letter case but otherwise exactly: a shortened text, an extended text
// or a leading or trailing blank all return false, as do EDITSPECIAL and EDITPARAM.
TEST_F(Z412Commands, CommandTextsInAnyLetterCase) {
    struct Case {
        const char* cmd;
        bool result;
    } const cases[] = {
        {"CALCULATE", true},   {"calculate", true}, {"Calculate", true},    {"cAlCuLaTe", true},
        {"SetToData", true},   {"settodata", true}, {"EDITSPECIAL", false}, {"editspecial", false},
        {"", false},           {"CALC", false},     {"CALCULATE ", false},  {" CALCULATE", false},
        {"CALCULATED", false}, {"RUN", false},      {"EDITPARAM", false},
    };
    ASSERT_TRUE(dlg.Exec("InitData", TExecArg(), 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        // Snapshots of the record and of the shown project, taken before each command, so that any
        // change the command makes can be seen.
        const TPlantData rec = dlg.DataModul->Rec;
        const QString project = dlg.GetInfo("Projekt");
        // The flag is set before each command to show that no command, whether it succeeds or
        // fails, clears it.
        dlg.DataModified = true;
        EXPECT_EQ(dlg.Exec(QString::fromLatin1(c.cmd), TExecArg(), 0, 0), c.result);
        // None of them changes what the shell sees, but "SETTODATA" calculates
        // the record (SetToDataCalculatesTheImportedInputs).
        if (QString::fromLatin1(c.cmd).compare("SetToData", Qt::CaseInsensitive) != 0) {
            EXPECT_TRUE(SameBytes(rec, dlg.DataModul->Rec));
        }
        EXPECT_EQ(dlg.GetInfo("Projekt"), project);
        EXPECT_TRUE(dlg.DataModified);
    }
}

// Calculate runs CalcAll on WorkRec alone. The stored record, the tables read through GetInfo and
// the modified flag stay as InitData left them.
TEST_F(Z412Commands, CalculateWorksOnTheWorkingCopyOnly) {
    ASSERT_TRUE(dlg.Exec("InitData", TExecArg(), 0, 0));
    const TPlantData stored = dlg.DataModul->Rec;
    const QString qd = dlg.GetInfo("QD");
    // WorkRec is seeded with the stored record, so the expected result is CalcAll applied to the
    // same input.
    dlg.WorkRec = stored;
    TPlantData expected = stored;
    CalcAll(expected);
    EXPECT_TRUE(dlg.Exec("Calculate", TExecArg(), 0, 0));
    EXPECT_TRUE(SameBytes(dlg.WorkRec, expected));
    EXPECT_TRUE(SameBytes(dlg.DataModul->Rec, stored));
    EXPECT_EQ(dlg.GetInfo("QD"), qd);
    EXPECT_FALSE(dlg.DataModified);
}

// The home path points at prog while the current folder is cwd. A bare name, an empty argument,
// the folder with or without a slash, and even another file name inside prog ("Other.gdt") all
// load prog's Sedrano.gdt. Only an explicit path into cwd loads the decoy, and a folder without
// the file yields the built-in defaults with an empty project.
TEST_F(Z412Commands, InitDataReadsTheDefaultsFileOfTheNamedFolder) {
    // A defaults file in the program folder and a decoy in the current folder.
    QDir(dir.path()).mkdir("prog");
    QDir(dir.path()).mkdir("cwd");
    TPlantData defaults{};
    BuiltInDefaults(defaults);
    defaults.Projekt.Set("From the program folder");
    WriteRecord(Path("prog/Sedrano.gdt"), defaults);
    TPlantData decoy = defaults;
    decoy.Projekt.Set("From the current folder");
    WriteRecord(Path("cwd/Sedrano.gdt"), decoy);
    // The current folder is restored at the end, so later tests see the folder they started in.
    const QString saved = QDir::currentPath();
    QDir::setCurrent(Path("cwd"));

    dlg.SetHomePath(Path("prog") + "/");
    struct Case {
        QString arg;
        const char* project;
    } const cases[] = {
        {Path("prog") + "/Sedrano.gdt", "From the program folder"},
        {Path("prog") + "/", "From the program folder"},
        {Path("prog"), "From the program folder"},
        {Path("prog") + "/Other.gdt", "From the program folder"},
        {"Sedrano.gdt", "From the program folder"},  // a bare name: the program folder
        {"", "From the program folder"},
        {Path("cwd") + "/Sedrano.gdt", "From the current folder"},
        {Path("empty") + "/Sedrano.gdt", ""},  // no defaults file there: the built-ins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg.toStdString());
        dlg.DataModified = true;
        EXPECT_TRUE(dlg.Exec("INITDATA", TExecArg(c.arg), 0, 0));
        // TextAt reads the short string in the record itself, and GetInfo reads the same project
        // through the tables. Both must follow the file that was loaded.
        EXPECT_EQ(TextAt(dlg.DataModul->Rec, rp::Projekt), QByteArray(c.project));
        EXPECT_FALSE(dlg.DataModified);  // a new calculation is not modified
        EXPECT_EQ(dlg.GetInfo("Projekt"), QString::fromLatin1(c.project));
    }
    QDir::setCurrent(saved);
}

// A file shorter than a record (6783 bytes), a missing file, a folder and a missing argument each
// fail. The record bytes, the shown project and the flag stay unchanged. Then a whole file
// replaces the entire record and clears the flag.
TEST_F(Z412Commands, ReadDataIsAllOrNothing) {
    ASSERT_TRUE(dlg.Exec("InitData", TExecArg(), 0, 0));
    TPlantData other = dlg.DataModul->Rec;
    other.Projekt.Set("Read");
    WriteRecord(Path("good.gda"), other);
    QFile shortFile(Path("short.gda"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(Bytes(other).left(6783));
    shortFile.close();

    const TPlantData before = dlg.DataModul->Rec;
    dlg.DataModified = true;
    EXPECT_FALSE(dlg.Exec("ReadData", TExecArg(Path("short.gda")), 0, 0));
    EXPECT_FALSE(dlg.Exec("ReadData", TExecArg(Path("missing.gda")), 0, 0));
    EXPECT_FALSE(dlg.Exec("ReadData", TExecArg(dir.path()), 0, 0));
    EXPECT_FALSE(dlg.Exec("ReadData", TExecArg(), 0, 0));
    EXPECT_TRUE(SameBytes(dlg.DataModul->Rec, before));
    EXPECT_EQ(dlg.GetInfo("Projekt"), QString::fromStdString(before.Projekt.Get()));
    EXPECT_TRUE(dlg.DataModified);  // a failed read leaves the flag with the record

    EXPECT_TRUE(dlg.Exec("ReadData", TExecArg(Path("good.gda")), 0, 0));
    EXPECT_EQ(Bytes(dlg.DataModul->Rec), Bytes(other));
    EXPECT_EQ(dlg.GetInfo("Projekt"), QStringLiteral("Read"));
    EXPECT_FALSE(dlg.DataModified);  // the calculation just read is the file's
}

TEST_F(Z412Commands, AFailedSaveKeepsTheFlagAndTheOldFile) {
    ASSERT_TRUE(dlg.Exec("InitData", TExecArg(), 0, 0));
    dlg.DataModul->Rec.Projekt.Set("New");
    TPlantData old = dlg.DataModul->Rec;
    old.Projekt.Set("Old");
    WriteRecord(Path("plant.gda"), old);

    // The disk fills half-way through the write.
    {
        // While use is alive, file calls go through faults. Each block ends before ReadFile, so
        // the old file is checked on the real file system.
        FaultyFileSystem faults;
        // The write stops after 1000 bytes, part-way through the record.
        faults.WriteLimit = 1000;
        ScopedFileSystemCalls use(faults);
        dlg.DataModified = true;
        EXPECT_FALSE(dlg.Exec("SaveData", TExecArg(Path("plant.gda")), 0, 0));
        EXPECT_TRUE(dlg.DataModified);
    }
    // After each failed save the old file still holds exactly its old bytes, so a failed save
    // never leaves a damaged file behind.
    EXPECT_EQ(ReadFile(Path("plant.gda")), Bytes(old));
    // The rename over the old file fails.
    {
        FaultyFileSystem faults;
        faults.RenameError = EIO;
        ScopedFileSystemCalls use(faults);
        EXPECT_FALSE(dlg.Exec("SaveData", TExecArg(Path("plant.gda")), 0, 0));
        EXPECT_TRUE(dlg.DataModified);
    }
    EXPECT_EQ(ReadFile(Path("plant.gda")), Bytes(old));
    // A folder that cannot exist: its parent is a regular file (fails for root too).
    EXPECT_FALSE(dlg.Exec("SaveData", TExecArg(Path("plant.gda") + "/sub.gda"), 0, 0));
    EXPECT_TRUE(dlg.DataModified);
    EXPECT_EQ(ReadFile(Path("plant.gda")), Bytes(old));

    // Only the successful save clears the flag, and the file then equals the record.
    EXPECT_TRUE(dlg.Exec("SaveData", TExecArg(Path("plant.gda")), 0, 0));
    EXPECT_FALSE(dlg.DataModified);
    EXPECT_EQ(ReadFile(Path("plant.gda")), Bytes(dlg.DataModul->Rec));
}

TEST_F(Z412Commands, PushAndPopThroughAStream) {
    ASSERT_TRUE(dlg.Exec("InitData", TExecArg(), 0, 0));
    dlg.DataModul->Rec.Projekt.Set("Pushed");
    const TPlantData pushed = dlg.DataModul->Rec;
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::ReadWrite));
    // PushData writes exactly the record's bytes into the stream, no more and no less.
    EXPECT_TRUE(dlg.Exec("PUSHDATA", TExecArg(static_cast<QIODevice*>(&buffer)), 0, 0));
    EXPECT_EQ(buffer.data(), Bytes(pushed));

    dlg.DataModul->Rec.Projekt.Set("Changed");
    // A load-case field of case 2 is changed as well, so the pop must restore more than the plant
    // fields.
    SetDoubleAt(dlg.DataModul->Rec, CaseOffset(2, lc::QD), 1234.5);
    const QString shown = dlg.GetInfo("Projekt");
    dlg.DataModified = true;
    EXPECT_TRUE(dlg.Exec("popdata", TExecArg(static_cast<QIODevice*>(&buffer)), 0, 0));
    EXPECT_EQ(Bytes(dlg.DataModul->Rec), Bytes(pushed));
    // GetInfo still shows the text from before the pop, and the flag is left set.
    EXPECT_EQ(dlg.GetInfo("Projekt"), shown);  // the tables are not refreshed
    EXPECT_TRUE(dlg.DataModified);

    // A stream shorter than a record fills the start of the record only.
    QBuffer small;
    // The first 8 bytes of the pushed record, with bytes 1 to 3 replaced by "abc". After the pop,
    // bytes 8 onward keep the record's bytes.
    small.setData(Bytes(pushed).left(8).replace(1, 3, "abc"));
    ASSERT_TRUE(small.open(QIODevice::ReadOnly));
    EXPECT_TRUE(dlg.Exec("POPDATA", TExecArg(static_cast<QIODevice*>(&small)), 0, 0));
    EXPECT_EQ(Bytes(dlg.DataModul->Rec).mid(8), Bytes(pushed).mid(8));
    EXPECT_EQ(Bytes(dlg.DataModul->Rec).mid(1, 3), QByteArray("abc"));
}

TEST_F(Z412Commands, ExportDataWritesTheXmlOfTheLoadCaseTable) {
    ASSERT_TRUE(dlg.Exec("InitData", TExecArg(), 0, 0));
    // Exporting neither saves the calculation nor sets the modified flag.
    EXPECT_TRUE(dlg.Exec("ExportData", TExecArg(Path("cases.xml")), 0, 0));
    const QByteArray xml = ReadFile(Path("cases.xml"));
    EXPECT_TRUE(xml.startsWith("<?xml")) << xml.left(80).toStdString();
    EXPECT_TRUE(xml.contains("QD")) << "the load-case fields";
    EXPECT_FALSE(dlg.DataModified);
}

// Every cell of the tables as "table row field=text", row by row.
QStringList TableTexts(const std::vector<TMemTable*>& tables) {
    // Each table is walked from First, one line per cell. Each line is the table name, the row
    // number, the field name and the field text, in that order. The walk moves every table's
    // cursor.
    QStringList out;
    for (TMemTable* table : tables) {
        table->First();
        for (int row = 0; row < table->RecordCount(); ++row, table->MoveBy(1)) {
            for (int f = 0; f < table->FieldCount(); ++f) {
                const TField& field = table->Field(f);
                out << QString::fromStdString(table->Name() + " " + std::to_string(row) + " " +
                                              field.FieldName() + "=" + field.AsString());
            }
        }
    }
    return out;
}

// "SETTODATA" after an import: the tables' inputs go into the record, the
// whole plant is calculated on them, and the tables show the new results;
// the modified flag stays as it was.
TEST_F(Z412Commands, SetToDataCalculatesTheImportedInputs) {
    // The defaults file: a complete plant of 10,000 m³/d,
    // calculated.
    TPlantData plant = TypicalPlant();
    // The defaults file holds a calculated plant with a flow of 10000 in every load case, so
    // changing the flow in case 0 alone must change the results.
    for (TLoadCaseData& lc : plant.LC) lc.QD = 10000;
    CalcAll(plant);
    WriteRecord(Path("Sedrano.gdt"), plant);
    // The test runs once with the flag clear and once with it set, to show that SetToData keeps
    // the flag either way.
    for (const bool modified : {false, true}) {
        SCOPED_TRACE(modified ? "modified" : "not modified");
        ASSERT_TRUE(dlg.Exec("InitData", TExecArg(), 0, 0));
        ASSERT_EQ(DoubleAt(dlg.DataModul->Rec, CaseOffset(0, lc::QD)), 10000.0);
        // The expected record is the loaded one with case 0's flow raised to 12000, then
        // calculated. A separate data module turns it into the reference tables.
        TPlantData expected = dlg.DataModul->Rec;
        SetDoubleAt(expected, CaseOffset(0, lc::QD), 12000);
        CalcAll(expected);
        TDataModul reference;
        reference.Rec = expected;
        ASSERT_TRUE(reference.RecordToTables());

        // dl is the load-case table. First selects the row of load case 0, and Edit opens it so
        // the field can be written as text, the way an import would write it.
        TMemTable& dl = dlg.DataModul->dl;
        dl.First();
        dl.Edit();
        dl.FieldByName("QD").SetAsString("12000");
        const QString oxygenBefore = dlg.GetInfo("OVh");
        dlg.DataModified = modified;
        EXPECT_TRUE(dlg.Exec("SetToData", TExecArg(), 0, 0));

        // Byte equality with the CalcAll result shows that SetToData calculates the record with
        // the same routine as CalcAll.
        EXPECT_EQ(Bytes(dlg.DataModul->Rec), Bytes(expected));
        EXPECT_EQ(TableTexts(dlg.DataSetList), TableTexts(reference.TableList));
        EXPECT_NE(dlg.GetInfo("OVh"), oxygenBefore) << "the oxygen demand follows the flow";
        EXPECT_EQ(dlg.DataModified, modified);
    }
}

// Why a file command failed reaches the shell through GetInfo; a success
// clears it, and EXPORTDATA answers False when its write fails.
TEST_F(Z412Commands, FileCommandsTellWhyTheyFailed) {
    // Each case installs its own faults. The cases alternate, so every success follows a failure
    // and shows that it clears the reason. A write limit of SIZE_MAX puts no limit on writing; a
    // limit of 0 with EROFS fails at the first write. A 100-byte file fails with the module's own
    // text "Not a calculation file" rather than a system message.
    ASSERT_TRUE(dlg.Exec("InitData", TExecArg(), 0, 0));
    WriteRecord(Path("good.gda"), dlg.DataModul->Rec);
    QFile shortFile(Path("short.gda"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(Bytes(dlg.DataModul->Rec).left(100));
    shortFile.close();

    struct Case {
        const char* what;
        const char* cmd;
        const char* file;
        std::size_t writeLimit;
        int writeError;
        const char* reason;  // "" for success
    } const cases[] = {
        {"disk full", "SaveData", "plant.gda", 1000, ENOSPC, "No space left on device"},
        {"saved", "SAVEDATA", "plant.gda", SIZE_MAX, 0, ""},
        {"read-only", "SaveData", "plant.gda", 0, EROFS, "Read-only file system"},
        {"short file", "ReadData", "short.gda", SIZE_MAX, 0, "Not a calculation file"},
        {"read", "ReadData", "good.gda", SIZE_MAX, 0, ""},
        {"missing file", "ReadData", "missing.gda", SIZE_MAX, 0, "No such file or directory"},
        {"export on a full disk", "ExportData", "cases.xml", 10, ENOSPC, "No space left on device"},
        {"exported", "EXPORTDATA", "cases.xml", SIZE_MAX, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FaultyFileSystem faults;
        faults.WriteLimit = c.writeLimit;
        faults.WriteError = c.writeError;
        // ok is set inside the block, so the faulty file calls end before the assertions run.
        bool ok;
        {
            ScopedFileSystemCalls use(faults);
            ok = dlg.Exec(c.cmd, TExecArg(Path(c.file)), 0, 0);
        }
        EXPECT_EQ(ok, *c.reason == '\0');
        EXPECT_EQ(dlg.GetInfo(kLastFailureInfo), QString::fromLatin1(c.reason));
        // The key is looked up in lower case too, so GetInfo matches it without regard to letter
        // case.
        EXPECT_EQ(dlg.GetInfo("lastfailure"), QString::fromLatin1(c.reason));
    }
    // The key is no field of the tables, and they still answer by name.
    EXPECT_EQ(dlg.GetInfo("Projekt"), QString::fromStdString(dlg.DataModul->Rec.Projekt.Get()));
}

// WorkRec is emptied, yet the lines must equal the advice on the stored record. The first list
// entry is split at ";", and trailing blanks are dropped. "RZ " with a blank inside becomes a key
// with no advice, so only VE's lines remain. The lines follow the order of the keys. The command
// returns true only when lines were produced, and it replaces the list with them.
TEST_F(Z412Commands, CheckTopicsEvaluatesTheStoredRecord) {
    ASSERT_TRUE(dlg.Exec("InitData", TExecArg(), 0, 0));
    // An objective that raises advice on the stored record, and a working copy
    // that would not.
    dlg.DataModul->Rec.RZ = 0x07;
    dlg.DataModul->Rec.VE = 0x01;
    dlg.DataModul->Rec.BDBSB = 7000;
    dlg.WorkRec = TPlantData{};
    const QStringList expected = AdviceLines(dlg.DataModul->Rec, 0, {"RZ", "VE"});
    ASSERT_FALSE(expected.isEmpty()) << "the fixture must raise advice";

    struct Case {
        QStringList list;
        QStringList lines;
    } const cases[] = {
        {{"RZ;VE"}, expected},
        {{"RZ;VE  "}, expected},  // trailing blanks go
        {{"RZ", "VE"}, {}},       // two lines: one key with a line break inside
        {{""}, {}},
        {{}, {}},
        {{";;"}, {}},
        {{"RZ ;VE"}, AdviceLines(dlg.DataModul->Rec, 0, {"VE"})},
        {{"VE;RZ;"}, AdviceLines(dlg.DataModul->Rec, 0, {"VE", "RZ"})},
        {{"XX"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.join("|").toStdString());
        QStringList list = c.list;
        EXPECT_EQ(dlg.Exec("CheckTopics", TExecArg(&list), 0, 0), !c.lines.isEmpty());
        EXPECT_EQ(list, c.lines);
    }
    // No list: nothing to fill.
    EXPECT_FALSE(dlg.Exec("CheckTopics", TExecArg(), 0, 0));
}

// Each page opened through EDIT sets CurCase: page 16 sets 2, page 15 sets 1, page 17 sets 3, and
// pages 5, 18 and 1 set 0. CHECKTOPICS then evaluates that load case.
TEST_F(Z412Commands, CheckTopicsUsesTheLoadCaseOfTheLastLoadedPage) {
    ASSERT_TRUE(dlg.Exec("InitData", TExecArg(), 0, 0));
    // Dissolved COD above the total COD in cases 0 and 1 only.
    for (int k = 0; k < 4; ++k) {
        SetDoubleAt(dlg.DataModul->Rec, CaseOffset(k, lc::CCSBzb), 100.0 * k);
        SetDoubleAt(dlg.DataModul->Rec, CaseOffset(k, lc::SCSBzb), 150.0);
    }
    ASSERT_NE(AdviceLines(dlg.DataModul->Rec, 0, {"ZB"}),
              AdviceLines(dlg.DataModul->Rec, 2, {"ZB"}));
    // Every modal form opened by EDIT is answered with Cancel at once, so EDIT returns without
    // user input and the record stays unchanged.
    ScopedModalRunner cancel([](QDialog&) { return TMainDlg::mrCancel; });
    struct Case {
        int pageNo, loadCase;
    } const cases[] = {{16, 2}, {5, 0}, {15, 1}, {18, 0}, {17, 3}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageNo);
        dlg.Exec("EDIT", TExecArg(), 1, c.pageNo);
        EXPECT_EQ(dlg.CurCase, c.loadCase);
        QStringList list{"ZB;T1;T2"};
        dlg.Exec("CHECKTOPICS", TExecArg(&list), 0, 0);
        EXPECT_EQ(list, AdviceLines(dlg.DataModul->Rec, c.loadCase, {"ZB", "T1", "T2"}));
    }
}

// Each command is given an argument of a kind it does not take: a text instead of a stream, a list
// instead of a file name, or a null pointer. It must return false and leave the record, the list,
// the buffer and the saved file untouched.
TEST_F(Z412Commands, ArgumentsOfTheWrongKindDoNothing) {
    ASSERT_TRUE(dlg.Exec("InitData", TExecArg(), 0, 0));
    WriteRecord(Path("plant.gda"), dlg.DataModul->Rec);
    const TPlantData before = dlg.DataModul->Rec;
    QStringList list{"RZ"};
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::ReadWrite));
    struct Case {
        const char* cmd;
        TExecArg arg;
        bool result;
    } const cases[] = {
        {"PUSHDATA", TExecArg(Path("plant.gda")), false},  // a text, no stream
        {"POPDATA", TExecArg(&list), false},
        {"PUSHDATA", TExecArg(static_cast<QIODevice*>(nullptr)), false},
        {"CHECKTOPICS", TExecArg(QStringLiteral("RZ")), false},  // a text, no list
        {"READDATA", TExecArg(static_cast<QIODevice*>(&buffer)), false},
        {"READDATA", TExecArg(static_cast<const char*>(nullptr)), false},
        {"SAVEDATA", TExecArg(&list), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        EXPECT_EQ(dlg.Exec(c.cmd, c.arg, 0, 0), c.result);
        EXPECT_TRUE(SameBytes(dlg.DataModul->Rec, before));
        // An empty buffer shows that no command wrote the record into it.
        EXPECT_EQ(buffer.size(), 0);
    }
    EXPECT_EQ(list, QStringList{"RZ"});
    EXPECT_EQ(ReadFile(Path("plant.gda")), Bytes(before));
}

// The script the shell sends for a new calculation that is saved and opened
// again: every byte of the record comes back.
TEST_F(Z412Commands, ScriptRoundTripByteForByte) {
    TPlantData defaults{};
    BuiltInDefaults(defaults);
    defaults.P[prm::fKS] = 0.123;
    WriteRecord(Path("Sedrano.gdt"), defaults);
    // Adds the project edit tstBez to page 0, giving the scripted editor a field to type into.
    z412::BuildRows(dlg, dlg.PageSheet(0), kProjectRow);

    ASSERT_TRUE(dlg.Exec("InitData", TExecArg(Path("Sedrano.gdt")), 0, 0));
    EXPECT_EQ(Param(dlg.DataModul->Rec, prm::fKS), 0.123);
    {
        // The runner types "Plant A" into the edit and presses OK. OK closes the form, so the
        // runner's own Cancel answer is never used.
        ScopedModalRunner typeAndOk([&](QDialog&) {
            EXPECT_EQ(dlg.PageControl1->ActivePageIndex(), 0);
            auto* edit = dlg.Ctl<TEdit>("tstBez");
            edit->setFocus();
            QTest::keyClicks(edit, QStringLiteral("Plant A"));
            dlg.DlgOK->trigger();
            return TMainDlg::mrCancel;  // not used: OK closed the form
        });
        EXPECT_TRUE(dlg.Exec("EDIT", TExecArg(), 0, 1));
    }
    EXPECT_TRUE(dlg.DataModified);
    // The keys are typed after whatever text the edit already held, so only the end of the project
    // text is checked.
    EXPECT_TRUE(TextAt(dlg.DataModul->Rec, rp::Projekt).endsWith("Plant A"));
    EXPECT_EQ(dlg.GetInfo("Projekt"), QString::fromStdString(dlg.DataModul->Rec.Projekt.Get()));
    EXPECT_TRUE(dlg.Exec("SaveData", TExecArg(Path("a.gda")), 0, 0));
    EXPECT_FALSE(dlg.DataModified);
    const QByteArray saved = ReadFile(Path("a.gda"));
    EXPECT_EQ(saved, Bytes(dlg.DataModul->Rec));

    // A fresh dialog reads the saved file back. Its record must match the saved bytes and the
    // first dialog's record, and the modified flag must be clear.
    TZ412Dlg fresh;
    EXPECT_TRUE(fresh.Exec("ReadData", TExecArg(Path("a.gda")), 0, 0));
    EXPECT_EQ(Bytes(fresh.DataModul->Rec), saved);
    EXPECT_EQ(Bytes(fresh.DataModul->Rec), Bytes(dlg.DataModul->Rec));
    EXPECT_EQ(fresh.GetInfo("Projekt"), dlg.GetInfo("Projekt"));
    EXPECT_FALSE(fresh.DataModified);
}

}  // namespace
}  // namespace sedrano::test
