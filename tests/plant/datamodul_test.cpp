// The data module: new calculation, file and defaults transfers, streams and
// the XML export of the load-case table.
#include "plant/datamodul.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "plant/defaults.h"
#include "plant/recordfile.h"
#include "plant/xmlexport.h"
#include "platform/datetime.h"
#include "tests/plant/tables_test_support.h"
#include "tests/support/faultyfiles.h"

namespace sedrano::test {
namespace {

namespace fs = std::filesystem;

constexpr double kToday = 45352.0;  // 1 March 2024

class DataModulTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder name carries the process id and the test's name so concurrent runs and
        // separate tests do not share files; remove_all first clears what an interrupted earlier
        // run left.
        dir_ = fs::temp_directory_path() /
               ("sedrano-datamodul-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The clock reports kToday + 0.6, a time of day on top of the date; the tests expect
        // Rec.Datum to be exactly kToday, so the fraction must be dropped.
        SetClockForTesting([] { return kToday + 0.6; });
    }
    void TearDown() override {
        SetClockForTesting({});
        std::error_code ec;
        // A test may leave the folder read-only; owner rights are restored first so remove_all can
        // delete its files, and the error_code overloads keep teardown from throwing.
        fs::permissions(dir_, fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }
    fs::path Path(const std::string& name) const { return dir_ / name; }
    // The whole file as raw bytes, read in binary mode so no line-end translation alters them.
    static std::string ReadBytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void WriteBytes(const fs::path& p, const std::string& bytes) {
        // trunc makes a shorter content replace an older, longer file completely.
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // The record's raw object bytes: SaveToFile and SaveDefaults are expected to write exactly
    // these, nothing more.
    static std::string Bytes(const TPlantData& rec) {
        return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
    }

    fs::path dir_;
    // Constructed anew for each test, so every test starts from zeroed records and empty tables.
    TDataModul dm;
};

TEST_F(DataModulTest, AfterCreationBothRecordsAreZeroAndTheTablesEmpty) {
    EXPECT_TRUE(SameBytes(dm.Rec, ZeroPlantData()));
    EXPECT_TRUE(SameBytes(dm.DefaultRec, ZeroPlantData()));
    EXPECT_EQ(dm.DefaultsFile, "");
    EXPECT_EQ(dm.ModulTemplPath, "");
    EXPECT_EQ(dm.d.RecordCount(), 0);
    EXPECT_EQ(dm.dl.RecordCount(), 0);
}

// A missing defaults file is no failure: NewData returns true and remembers the name for
// SaveDefaults. DefaultRec equals the built-ins with Datum 0, Rec differs only by the date, and
// the tables are refreshed at once: one calculation row and four load-case rows.
TEST_F(DataModulTest, NewDataWithoutADefaultsFileGivesTheBuiltInDefaultsWithToday) {
    EXPECT_TRUE(dm.NewData(Path("missing.gdt").string()));
    EXPECT_EQ(dm.DefaultsFile, Path("missing.gdt").string());
    TPlantData expected = BuiltInDefaults();
    EXPECT_TRUE(SameBytes(dm.DefaultRec, expected));  // Datum 0
    expected.Datum = kToday;                          // time of day 0
    EXPECT_TRUE(SameBytes(dm.Rec, expected)) << DiffOffsets(dm.Rec, expected).size();
    // The tables show the new calculation at once.
    EXPECT_EQ(dm.d.RecordCount(), 1);
    EXPECT_EQ(dm.dl.RecordCount(), 4);
    EXPECT_EQ(dm.d.FieldByName("Datum").AsDateTime(), kToday);
    EXPECT_EQ(dm.dp.FieldByName("fTa").AsFloat(), 1.103);
}

// The defaults file is taken byte for byte up to the record's size, FileKind included; anything
// past it is ignored, and Rec differs from it only in Datum.
TEST_F(DataModulTest, NewDataTakesTheWholeDefaultsFileFirstByteIncluded) {
    TPlantData file = StampedRecord();
    file.FileKind = 2;
    // The file already carries the built-in load-case names NewData writes into Rec, so Rec can
    // equal the file except for the date.
    SetBuiltInLoadCaseNames(file);
    WriteBytes(Path("Sedrano.gdt"), Bytes(file) + "trailing bytes are ignored");

    EXPECT_TRUE(dm.NewData(Path("Sedrano.gdt").string()));
    EXPECT_TRUE(SameBytes(dm.DefaultRec, file));  // nothing built in survives, Datum included
    EXPECT_EQ(dm.Rec.FileKind, 2);
    TPlantData expected = file;
    expected.Datum = kToday;
    EXPECT_TRUE(SameBytes(dm.Rec, expected)) << DiffOffsets(dm.Rec, expected).size();
}

// NewData writes the built-in names into Rec only; DefaultRec keeps the names read from the file.
TEST_F(DataModulTest, NewDataResetsTheLoadCaseNamesOfRecButNotOfTheDefaults) {
    TPlantData file = StampedRecord();  // names "n0", "t0", ...
    WriteBytes(Path("names.gdt"), Bytes(file));
    EXPECT_TRUE(dm.NewData(Path("names.gdt").string()));
    EXPECT_EQ(dm.DefaultRec.LC[0].Bezeichn.Get(), "n0");
    EXPECT_EQ(dm.Rec.LC[0].Bezeichn.Get(), "Dimens.");  // the refresh of the new calculation
}

TEST_F(DataModulTest, NewDataWithAnUnreadableDefaultsFileKeepsTheBuiltInsAndSaysSo) {
    // Empty, short, and one byte short of the 6784-byte record: each makes NewData return false
    // while DefaultRec stays the built-ins and Rec is still built from them, with FileKind 1 and
    // today's Datum.
    for (const std::string& content :
         {std::string(), std::string(100, '\x02'), std::string(6783, '\x02')}) {
        SCOPED_TRACE(content.size());
        WriteBytes(Path("short.gdt"), content);
        EXPECT_FALSE(dm.NewData(Path("short.gdt").string()));
        EXPECT_TRUE(SameBytes(dm.DefaultRec, BuiltInDefaults()));
        EXPECT_EQ(dm.Rec.FileKind, 1);
        EXPECT_EQ(dm.Rec.Datum, kToday);
    }
    // A folder of that name is no defaults file.
    fs::create_directory(Path("folder.gdt"));
    // A folder is treated like a missing file: success and the built-ins.
    EXPECT_TRUE(dm.NewData(Path("folder.gdt").string()));
    EXPECT_TRUE(SameBytes(dm.DefaultRec, BuiltInDefaults()));
}

TEST_F(DataModulTest, NewDataWithAnEmptyNameLooksForNoFileAndSaveDefaultsWritesNothing) {
    const fs::path cwd = fs::current_path();
    // Running inside the test folder, a lookup that made a file name out of the empty string would
    // find the stray .gdt; the built-ins in DefaultRec show it was not read.
    fs::current_path(dir_);
    TPlantData stray = StampedRecord();
    WriteBytes(Path(".gdt"), Bytes(stray));  // a file whose name would follow from ""
    EXPECT_TRUE(dm.NewData(""));
    EXPECT_TRUE(SameBytes(dm.DefaultRec, BuiltInDefaults()));
    EXPECT_EQ(dm.DefaultsFile, "");
    EXPECT_TRUE(dm.SaveDefaults());  // nothing to do is no failure
    EXPECT_TRUE(dm.SaveDefaultsToFile(""));
    // The working directory is restored before counting, and the single file left shows neither
    // save wrote anything.
    fs::current_path(cwd);
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(DataModulTest, SaveDefaultsWritesTheDefaultsRecordNotTheCurrentOne) {
    ASSERT_TRUE(dm.NewData(Path("Sedrano.gdt").string()));
    dm.Rec.QM = 99;
    dm.DefaultRec.P[prm::fTh] = 1.09;  // "Use as standard values"
    EXPECT_TRUE(dm.SaveDefaults());
    TPlantData expected = BuiltInDefaults();
    expected.P[prm::fTh] = 1.09;
    EXPECT_EQ(ReadBytes(Path("Sedrano.gdt")), Bytes(expected));
    // A folder that does not exist makes the save return false.
    EXPECT_FALSE(dm.SaveDefaultsToFile(Path("no/such/folder/x.gdt")));
}

// SaveToFile writes exactly the record's 6784 bytes. Loading into another module replaces the
// load-case names with the built-in ones and refreshes the tables, so the project text is readable
// through d.
TEST_F(DataModulTest, SaveThenLoadGivesOneRecordAndTheBuiltInNames) {
    dm.Rec = StampedRecord();
    const TPlantData saved = dm.Rec;
    ASSERT_TRUE(dm.SaveToFile(Path("calc.gda")));
    EXPECT_EQ(fs::file_size(Path("calc.gda")), 6784u);
    EXPECT_EQ(ReadBytes(Path("calc.gda")), Bytes(saved));

    TDataModul other;
    ASSERT_TRUE(other.LoadFromFile(Path("calc.gda")));
    TPlantData expected = saved;
    SetBuiltInLoadCaseNames(expected);
    EXPECT_TRUE(SameBytes(other.Rec, expected));
    EXPECT_EQ(other.dl.RecordCount(), 4);
    EXPECT_EQ(other.d.FieldByName("Projekt").AsString(), "Projekt & Co");
}

TEST_F(DataModulTest, AFailedLoadLeavesRecordAndTablesAsTheyWere) {
    dm.Rec = StampedRecord();
    // The tables hold the stamped record first, so each failed load below is seen to leave them,
    // as well as Rec, alone.
    ASSERT_TRUE(dm.RecordToTables());
    const TPlantData before = dm.Rec;
    WriteBytes(Path("short.gda"), std::string(6783, '\x01'));
    fs::create_directory(Path("dir.gda"));
    for (const fs::path& p :
         {Path("missing.gda"), Path("short.gda"), Path("dir.gda"), fs::path()}) {
        SCOPED_TRACE(p.string());
        EXPECT_FALSE(dm.LoadFromFile(p));
        EXPECT_TRUE(SameBytes(dm.Rec, before));
        EXPECT_EQ(dm.d.FieldByName("Projekt").AsString(), "Projekt & Co");
        EXPECT_EQ(dm.dl.RecordCount(), 4);
    }
}

TEST_F(DataModulTest, AFailedSaveReportsFailureAndKeepsTheOldFile) {
    dm.Rec = BuiltInDefaults();
    ASSERT_TRUE(dm.SaveToFile(Path("calc.gda")));
    const std::string old = ReadBytes(Path("calc.gda"));
    // A missing folder and an empty path fail outright.
    EXPECT_FALSE(dm.SaveToFile(Path("missing-folder/calc.gda")));
    EXPECT_FALSE(dm.SaveToFile(fs::path()));
    if (::geteuid() != 0) {  // root writes into read-only folders
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        // QM changes first, so an unchanged file afterwards proves the failed save wrote nothing
        // over it.
        dm.Rec.QM = 5;
        EXPECT_FALSE(dm.SaveToFile(Path("calc.gda")));
        fs::permissions(dir_, fs::perms::owner_all);
        EXPECT_EQ(ReadBytes(Path("calc.gda")), old);
    }
}

TEST_F(DataModulTest, AFailedSaveTellsTheCallerWhy) {
    // Runs as root too: the disk fills and the rename fails through the file
    // layer's seam. The caller receives the reason for its message, the old
    // file and the record stay as they were.
    dm.Rec = BuiltInDefaults();
    ASSERT_TRUE(dm.SaveToFile(Path("calc.gda")));
    ASSERT_TRUE(dm.ExportToXml(Path("calc.xml")));
    const std::string oldCalc = ReadBytes(Path("calc.gda"));
    const std::string oldXml = ReadBytes(Path("calc.xml"));
    dm.Rec.QM = 5;
    const TPlantData edited = dm.Rec;

    test::FaultyFileSystem disk;
    // The limit lies below one record's 6784 bytes; the saves and the export are expected to fail
    // with the system text for ENOSPC.
    disk.WriteLimit = 1000;
    {
        ScopedFileSystemCalls use(disk);
        const FileResult save = dm.SaveToFile(Path("calc.gda"));
        EXPECT_FALSE(save);
        EXPECT_EQ(save.reason(), "No space left on device");
        EXPECT_EQ(dm.ExportToXml(Path("calc.xml")).reason(), "No space left on device");
        // DefaultRec copies Rec so the defaults save has a record to write.
        dm.DefaultRec = dm.Rec;
        EXPECT_EQ(dm.SaveDefaultsToFile(Path("calc.gda")).reason(), "No space left on device");
    }
    test::FaultyFileSystem rename;
    // This fake fails the rename with EIO, and the reason passed to the caller is that error's
    // system text.
    rename.RenameError = EIO;
    {
        ScopedFileSystemCalls use(rename);
        EXPECT_EQ(dm.SaveToFile(Path("calc.gda")).reason(), "Input/output error");
    }
    // Both old files keep their bytes through every fault, and Rec keeps the unsaved edit.
    EXPECT_EQ(ReadBytes(Path("calc.gda")), oldCalc);
    EXPECT_EQ(ReadBytes(Path("calc.xml")), oldXml);
    EXPECT_TRUE(SameBytes(dm.Rec, edited));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 2);  // no temporary file
}

TEST_F(DataModulTest, AFailedLoadTellsTheCallerWhy) {
    WriteBytes(Path("short.gda"), std::string(100, 'x'));
    // A readable but short file gets the module's own reason text, a missing file the system text
    // for ENOENT; loading defaults shares the short-file check.
    const FileResult shortFile = dm.LoadFromFile(Path("short.gda"));
    EXPECT_FALSE(shortFile);
    EXPECT_EQ(shortFile.reason(), "Not a calculation file");
    EXPECT_EQ(dm.LoadFromFile(Path("missing.gda")).reason(), "No such file or directory");
    EXPECT_EQ(dm.LoadDefaultsFromFile(Path("short.gda")).reason(), "Not a calculation file");
}

TEST_F(DataModulTest, StreamsCarryTheRecordAtTheirStart) {
    dm.Rec = StampedRecord();
    std::stringstream out;
    out << "0123456789";
    // Writing starts at the stream's beginning, so the ten bytes already there, fewer than a
    // record, are overwritten completely; stream transfers never refresh the tables.
    ASSERT_TRUE(dm.SaveToStream(out));
    EXPECT_EQ(out.str(), Bytes(dm.Rec));  // written from position 0, not appended
    EXPECT_EQ(dm.d.RecordCount(), 0);     // no refresh

    // 100 bytes replace only the first 100 bytes of Rec.
    const TPlantData before = dm.Rec;
    std::stringstream in(std::string(100, '\x07'));
    // Reading still starts at the beginning: all 100 bytes arrive, so Rec's first 100 bytes become
    // 7 and the rest stay. A partial read counts as success.
    in.seekg(50);
    ASSERT_TRUE(dm.LoadFromStream(in));
    TPlantData expected = before;
    std::memset(&expected, 7, 100);
    EXPECT_TRUE(SameBytes(dm.Rec, expected));
    EXPECT_EQ(dm.d.RecordCount(), 0);

    std::stringstream empty;
    // An empty stream returns false and leaves Rec as the partial load made it.
    EXPECT_FALSE(dm.LoadFromStream(empty));
    EXPECT_TRUE(SameBytes(dm.Rec, expected));

    std::stringstream whole(Bytes(before));
    ASSERT_TRUE(dm.LoadFromStream(whole));
    EXPECT_TRUE(SameBytes(dm.Rec, before));
}

TEST_F(DataModulTest, SetLoadCaseNamesTouchesOnlyTheNamesOfRec) {
    dm.Rec = StampedRecord();
    dm.DefaultRec = StampedRecord();
    const TPlantData before = dm.Rec;
    // Only Rec's load-case names change; every other byte of Rec, and all of DefaultRec, stays.
    dm.SetLoadCaseNames();
    TPlantData expected = before;
    SetBuiltInLoadCaseNames(expected);
    EXPECT_TRUE(SameBytes(dm.Rec, expected));
    EXPECT_TRUE(SameBytes(dm.DefaultRec, before));
    EXPECT_EQ(dm.Rec.LC[1].Text.Get(), "Proof of nitrification at lowest temperature");
}

// ---------------------------------------------------------------- XML export

class XmlExportTest : public DataModulTest {
  protected:
    pugi::xml_document Export(const std::string& name, std::string* raw = nullptr) {
        EXPECT_TRUE(dm.ExportToXml(Path(name)));
        const std::string bytes = ReadBytes(Path(name));
        if (raw) *raw = bytes;
        pugi::xml_document doc;
        // The declared encoding is Windows-1252, but parsing as UTF-8 makes pugixml hand the bytes
        // back unconverted, so values compare against raw Windows-1252 strings; parse_declaration
        // keeps the declaration node for inspection.
        const pugi::xml_parse_result r =
            doc.load_buffer(bytes.data(), bytes.size(),
                            pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
        EXPECT_TRUE(r) << r.description();
        return doc;
    }
};

TEST_F(XmlExportTest, WritesTheLoadCaseTableAsADataPacket) {
    dm.Rec = BuiltInDefaults();
    dm.Rec.LC[1].Flags = 6;  // inactive
    dm.Rec.LC[0].QD = 1234.5;
    dm.Rec.LC[2].T = 0;
    ASSERT_TRUE(dm.RecordToTables());
    // The cursor is put on row 1 so the test can see the export leave it there.
    dm.dl.First();
    dm.dl.MoveBy(1);

    std::string raw;
    const pugi::xml_document doc = Export("loadcases.xml", &raw);
    EXPECT_EQ(dm.dl.RecNo(), 1);  // the cursor stays

    const pugi::xml_node decl = doc.first_child();
    EXPECT_EQ(decl.type(), pugi::node_declaration);
    EXPECT_STREQ(decl.attribute("encoding").value(), "windows-1252");

    const pugi::xml_node packet = doc.child("DATAPACKET");
    ASSERT_TRUE(packet);
    // Declared fields must follow LoadCaseTableFields in order: String with its WIDTH, the other
    // types as i2, i4, r8 and date.
    const std::vector<TFieldDef> defs = LoadCaseTableFields();
    size_t i = 0;
    for (const pugi::xml_node f : packet.child("METADATA").child("FIELDS").children("FIELD")) {
        ASSERT_LT(i, defs.size());
        SCOPED_TRACE(defs[i].Name);
        EXPECT_EQ(f.attribute("attrname").value(), defs[i].Name);
        const char* type = f.attribute("fieldtype").value();
        switch (defs[i].Type) {
            case TFieldType::String:
                EXPECT_STREQ(type, "string");
                EXPECT_EQ(f.attribute("WIDTH").as_int(), defs[i].Size);
                break;
            case TFieldType::SmallInt:
                EXPECT_STREQ(type, "i2");
                break;
            case TFieldType::Integer:
                EXPECT_STREQ(type, "i4");
                break;
            case TFieldType::Float:
                EXPECT_STREQ(type, "r8");
                break;
            case TFieldType::Date:
                EXPECT_STREQ(type, "date");
                break;
        }
        ++i;
    }
    EXPECT_EQ(i, 78u);

    std::vector<pugi::xml_node> rows;
    for (const pugi::xml_node r : packet.child("ROWDATA").children("ROW")) rows.push_back(r);
    ASSERT_EQ(rows.size(), 4u);
    // Every row repeats all 78 fields in order: an empty cell is written as an empty attribute,
    // not dropped, and numbers use a decimal comma.
    for (const pugi::xml_node& row : rows) {
        size_t n = 0;
        for (const pugi::xml_attribute a : row.attributes()) {
            ASSERT_LT(n, defs.size());
            EXPECT_EQ(a.name(), defs[n].Name);  // every field, in order
            ++n;
        }
        EXPECT_EQ(n, 78u);
    }
    EXPECT_STREQ(rows[0].attribute("Bezeichn").value(), "Dimens.");
    EXPECT_STREQ(rows[0].attribute("QD").value(), "1234,5");
    EXPECT_STREQ(rows[0].attribute("T").value(), "12");
    EXPECT_STREQ(rows[0].attribute("LNR").value(), "1");
    EXPECT_STREQ(rows[0].attribute("Status").value(), "");  // empty cell
    EXPECT_STREQ(rows[1].attribute("Aktiv").value(), "0");  // the inactive case is there
    EXPECT_STREQ(rows[1].attribute("Bezeichn").value(), "");
    EXPECT_STREQ(rows[1].attribute("QD").value(), "");
    EXPECT_STREQ(rows[2].attribute("T").value(), "0");  // zero as a number, not blank
    EXPECT_STREQ(rows[2].attribute("LNR").value(), "2");
    EXPECT_STREQ(rows[3].attribute("fC").value(), "0");
    EXPECT_STREQ(rows[0].attribute("TSBB").value(), "0");
}

TEST_F(XmlExportTest, DecimalCommaWhateverTheRegionalSettings) {
    dm.Rec = BuiltInDefaults();
    dm.Rec.LC[0].SKSzb = 0.125;
    dm.Rec.LC[0].OVh = -1e20;
    ASSERT_TRUE(dm.RecordToTables());
    // Under either separator in the format settings the export writes a comma, and a large
    // magnitude comes out in exponent form.
    for (char sep : {'.', ','}) {
        FormatSettingsScope scope(sep);
        const pugi::xml_document doc = Export("sep.xml");
        const pugi::xml_node row = doc.child("DATAPACKET").child("ROWDATA").child("ROW");
        EXPECT_STREQ(row.attribute("SKSzb").value(), "0,125");
        EXPECT_STREQ(row.attribute("OVh").value(), "-1E20");
    }
}

TEST_F(XmlExportTest, EscapesMarkupAndWritesWindows1252Bytes) {
    dm.Rec = BuiltInDefaults();
    ASSERT_TRUE(dm.RecordToTables());
    dm.dl.First();
    // Cells hold UTF-8 text, and the export writes Windows-1252 bytes: ä as 0xE4, the euro sign as
    // 0x80, and a character outside the code page as '?'.
    dm.dl.FieldByName("Bezeichn").SetAsString("A&B<C>\"D");
    dm.dl.MoveBy(1);
    dm.dl.FieldByName("Bezeichn").SetAsString("Kl\xC3\xA4rwerk 5 \xE2\x82\xAC");  // "Klärwerk 5 €"
    dm.dl.MoveBy(1);
    dm.dl.FieldByName("Bezeichn").SetAsString("\xE4\xB8\xAD");  // a character Windows-1252 lacks

    std::string raw;
    const pugi::xml_document doc = Export("escape.xml", &raw);
    // The raw checks show markup written as entities; the parsed values show the parser restores
    // the original text.
    EXPECT_NE(raw.find("Kl\xE4rwerk 5 \x80"), std::string::npos);
    EXPECT_EQ(raw.find("\xC3\xA4"), std::string::npos);  // no UTF-8 inside
    EXPECT_EQ(raw.find("A&B<C>"), std::string::npos);    // escaped
    EXPECT_NE(raw.find("&amp;"), std::string::npos);
    EXPECT_NE(raw.find("&lt;"), std::string::npos);
    EXPECT_NE(raw.find("&quot;"), std::string::npos);

    std::vector<pugi::xml_node> rows;
    for (const pugi::xml_node r : doc.child("DATAPACKET").child("ROWDATA").children("ROW"))
        rows.push_back(r);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_STREQ(rows[0].attribute("Bezeichn").value(), "A&B<C>\"D");
    EXPECT_STREQ(rows[1].attribute("Bezeichn").value(), "Kl\xE4rwerk 5 \x80");
    EXPECT_STREQ(rows[2].attribute("Bezeichn").value(), "?");
}

// Every character reference in the raw packet names a character XML 1.0
// allows, and so does every byte: tab, line feed, carriage return, and 0x20
// upwards, without the five bytes Windows-1252 leaves undefined.
void ExpectOnlyXmlCharacters(const std::string& raw) {
    // Byte rule first, then each numeric character reference: hex after "&#x", decimal after "&#";
    // stoul stops at the ';', and the search resumes past each match.
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const auto b = static_cast<unsigned char>(raw[i]);
        SCOPED_TRACE("byte " + std::to_string(i));
        EXPECT_TRUE(b >= 0x20 || b == '\t' || b == '\n' || b == '\r') << int(b);
        EXPECT_TRUE(b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) << int(b);
    }
    for (std::size_t at = raw.find("&#"); at != std::string::npos; at = raw.find("&#", at + 2)) {
        const bool hex = raw[at + 2] == 'x';
        const unsigned long code =
            std::stoul(raw.substr(at + (hex ? 3 : 2)), nullptr, hex ? 16 : 10);
        EXPECT_TRUE(code >= 0x20 || code == 9 || code == 10 || code == 13) << raw.substr(at, 8);
    }
}

TEST_F(XmlExportTest, ControlCharactersBecomeQuestionMarks) {
    // A control character can reach a text cell through an import line; XML
    // 1.0 has no way to write it, so it is replaced like a character
    // Windows-1252 lacks.
    dm.Rec = BuiltInDefaults();
    ASSERT_TRUE(dm.RecordToTables());
    // Each cell pairs what is stored with what the parser must read back: C0 controls and the C1
    // characters U+0081, U+008D and U+009D become '?', while tab, line feed, carriage return and
    // DEL stay. The NUL cell needs the length-taking string constructor, or the text would end at
    // it.
    const struct {
        std::string cell;
        std::string parsed;
    } cases[] = {
        {"a\x01"
         "b\x1F"
         "c\x0B"
         "d\x0C"
         "e\x08"
         "f",
         "a?b?c?d?e?f"},
        {"tab\tline\nreturn\r.", "tab\tline\nreturn\r."},  // allowed, kept
        {"del\x7F"
         "end",
         "del\x7F"
         "end"},
        {"c1 \xC2\x81\xC2\x8D\xC2\x9D", "c1 ???"},  // no Windows-1252 character
        {std::string("nul \0 cut", 9), "nul ? cut"},
        {"\x1B[31mred", "?[31mred"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parsed);
        dm.dl.First();
        dm.dl.FieldByName("Bezeichn").SetAsString(c.cell);
        // The table must keep the cell unchanged, so any replacement is the export's doing.
        ASSERT_EQ(dm.dl.FieldByName("Bezeichn").AsString(), c.cell);
        std::string raw;
        const pugi::xml_document doc = Export("control.xml", &raw);
        ExpectOnlyXmlCharacters(raw);
        const pugi::xml_node row = doc.child("DATAPACKET").child("ROWDATA").child("ROW");
        EXPECT_EQ(std::string(row.attribute("Bezeichn").value()), c.parsed);
        // All 78 attributes still follow, so a replaced character does not cut the row short.
        EXPECT_EQ(std::distance(row.attributes_begin(), row.attributes_end()),
                  78);  // the row goes on
    }
}

TEST_F(XmlExportTest, AnUnwritablePathReportsFailure) {
    dm.Rec = BuiltInDefaults();
    ASSERT_TRUE(dm.RecordToTables());
    // A missing folder, an existing folder of that name and an empty path all fail, and the folder
    // survives the attempt.
    EXPECT_FALSE(dm.ExportToXml(Path("missing-folder/out.xml")));
    fs::create_directory(Path("out-dir.xml"));
    EXPECT_FALSE(dm.ExportToXml(Path("out-dir.xml")));
    EXPECT_TRUE(fs::is_directory(Path("out-dir.xml")));
    EXPECT_FALSE(dm.ExportToXml(fs::path()));
    // An existing file is replaced as a whole.
    WriteBytes(Path("old.xml"), std::string(100000, 'x'));
    ASSERT_TRUE(dm.ExportToXml(Path("old.xml")));
    // A shorter export over a 100000-byte file must leave no run of the old bytes behind.
    EXPECT_EQ(ReadBytes(Path("old.xml")).find('x' + std::string(20, 'x')), std::string::npos);
}

TEST_F(XmlExportTest, BeforeTheFirstRefreshThePacketHasNoRows) {
    // DataPacketXml works straight from dl: before any RecordToTables it still declares all 78
    // fields but writes no ROW.
    const std::string xml = DataPacketXml(dm.dl);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(xml.data(), xml.size()));
    EXPECT_FALSE(doc.child("DATAPACKET").child("ROWDATA").child("ROW"));
    EXPECT_EQ(
        std::distance(doc.child("DATAPACKET").child("METADATA").child("FIELDS").children().begin(),
                      doc.child("DATAPACKET").child("METADATA").child("FIELDS").children().end()),
        78);
}

}  // namespace
}  // namespace sedrano::test
