// The import of field values: line splitting, the data set and row a line
// reaches, and where an import that fails stops. Values are read back from the
// record by byte offset after the write-back.
#include "shell/importfile.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "plant/datamodul.h"
#include "platform/numtext.h"
#include "tests/support/recordbytes.h"

namespace sedrano::test {
namespace {

// Offsets in the plant record.
constexpr std::size_t kProjekt = 8;  // short string: length byte, then the text
// Offsets from the start of one load case; CaseOffset turns a load case number into an offset in
// the whole record.
constexpr std::size_t kQD = 520;     // within a load case
constexpr std::size_t kQT = 528;

// The helpers read Rec after the write-back, so they show what reached the record, not only what
// reached the tables.
double QD(const TPlantData& rec, int lc) {
    return DoubleAt(rec, CaseOffset(lc, kQD));
}
double QT(const TPlantData& rec, int lc) {
    return DoubleAt(rec, CaseOffset(lc, kQT));
}
// The length byte is read as unsigned char so a length above 127 is not taken as negative; the
// text is that many bytes after it.
std::string ProjektAt(const TPlantData& rec) {
    const char* p = reinterpret_cast<const char*>(&rec) + kProjekt;
    return std::string(p + 1, static_cast<unsigned char>(p[0]));
}

class ImportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dm_.NewData(""));
        // The shell's order: the module's list reversed.
        dataSets_ = {&dm_.dp, &dm_.dl, &dm_.d};
        // A copy of the new record, for memcmp and for the values a test expects to stay
        // unchanged.
        before_ = dm_.Rec;
    }
    // ImportLines writes through the data sets only. TablesToRecord is needed because the helpers
    // above read Rec by offset and see nothing until the tables are written back.
    TImportResult Import(const std::vector<std::string>& lines) {
        TImportResult r = ImportLines(lines, dataSets_);
        dm_.TablesToRecord();
        return r;
    }
    TDataModul dm_;
    TDataSetList dataSets_;
    TPlantData before_;
};

// The name is trimmed and upper-cased. The value is trimmed but keeps everything after the first
// ';' ("a;b"). "#n" after the name sets the row, and characters after its digits are ignored
// ("#1x" gives row 1). A line with no ';' gives no result at all.
TEST(ImportSplit, Lines) {
    struct Case {
        const char* line;
        bool split;
        const char* name;
        const char* value;
        int row;
    } const cases[] = {
        {"QD;12.5", true, "QD", "12.5", 0},
        {"  qd \t; 12.5 \r", true, "QD", "12.5", 0},
        {"Projekt;a;b", true, "PROJEKT", "a;b", 0},
        {"Projekt;  Kläranlage Süd  ", true, "PROJEKT", "Kläranlage Süd", 0},
        {"QD#2;7", true, "QD", "7", 2},
        {"qd#1x;7", true, "QD", "7", 1},
        {"#1;5", true, "", "5", 1},
        {"QD;", true, "QD", "", 0},
        {"no separator", false, "", "", 0},
        {"", false, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto s = SplitImportLine(c.line);
        ASSERT_EQ(s.has_value(), c.split);
        if (!s) continue;
        EXPECT_EQ(s->Name, c.name);
        EXPECT_EQ(s->Value, c.value);
        EXPECT_EQ(s->Row, c.row);
    }
}

// A '#' not followed by a digit is a conversion error, not row 0.
TEST(ImportSplit, HashWithoutDigitThrows) {
    EXPECT_THROW(SplitImportLine("QD#x;5"), EConvertError);
    EXPECT_THROW(SplitImportLine("QD#;5"), EConvertError);
}

// Each line is skipped for its own reason: empty name, no ';', unknown field, empty name again.
// SkippedLines numbers lines from 1, and a line without ';' keeps the whole line as its name.
// memcmp shows not one byte of the record changed.
TEST_F(ImportTest, SkippedLinesChangeNothing) {
    const TImportResult r = Import({"#1;5", "QD 17", "NOSUCHFIELD;3", ";4"});
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.ValuesSet, 0);
    EXPECT_EQ(r.Skipped, 4);
    EXPECT_EQ(r.SkippedLines,
              (std::vector<TSkippedLine>{{1, "#1"}, {2, "QD 17"}, {3, "NOSUCHFIELD"}, {4, ""}}));
    EXPECT_EQ(std::memcmp(&dm_.Rec, &before_, sizeof before_), 0);
}

// Skipped lines are counted and the first ones kept with their number and
// name as written; blank lines are not skipped lines.
TEST_F(ImportTest, SkippedLinesAreCountedAndTheFirstNamed) {
    const std::string longName(60, 'x');
    const TImportResult r = Import({"", "FOO;1", "  \t\r", "QD#0;11000", " bar ;2", "\x1a",
                                    longName + ";3", "ZZ1;1", "ZZ2;2", "ZZ3;3", "QT;40"});
    ASSERT_TRUE(r.Ok()) << r.Error;
    EXPECT_EQ(r.ValuesSet, 2);
    EXPECT_EQ(QD(dm_.Rec, 0), 11000);
    EXPECT_EQ(QT(dm_.Rec, 0), 40);
    EXPECT_EQ(r.Skipped, 6);
    EXPECT_EQ(r.SkippedLines, (std::vector<TSkippedLine>{{2, "FOO"},
                                                         {5, "bar"},
                                                         {7, longName.substr(0, kMaxSkippedName)},
                                                         {8, "ZZ1"},
                                                         {9, "ZZ2"}}));
    // Lines of blanks only, including a lone "\r", still count as no skipped line.
    const TImportResult blanks = Import({"", "QD;12000", "   ", "\r"});
    EXPECT_EQ(blanks.Skipped, 0);
    EXPECT_TRUE(blanks.SkippedLines.empty());
}

// With dl ahead of d in the list, ID reaches the load case table and the plant's own ID is left as
// it was.
TEST_F(ImportTest, IdGoesToTheLoadCaseTable) {
    const int plantId = dm_.d.FieldByName("ID").AsInteger();
    const TImportResult r = Import({"ID;77"});
    EXPECT_TRUE(r.Ok());
    dm_.dl.First();
    EXPECT_EQ(dm_.dl.FieldByName("ID").AsInteger(), 77);
    EXPECT_EQ(dm_.d.FieldByName("ID").AsInteger(), plantId);
}

TEST_F(ImportTest, RowSuffixChoosesTheLoadCase) {
    const TImportResult r = Import({"QD#1;1111", "QD#9;9999", "QT#3;3333", "QT;50"});
    ASSERT_TRUE(r.Ok()) << r.Error;
    EXPECT_EQ(r.ValuesSet, 4);
    EXPECT_EQ(QD(dm_.Rec, 1), 1111);
    EXPECT_EQ(QD(dm_.Rec, 0), 9999);  // row 9 is beyond the four rows: row 0
    EXPECT_EQ(QT(dm_.Rec, 3), 3333);
    EXPECT_EQ(QT(dm_.Rec, 0), 50);
    // Rows 2 and 3 keep their QD, so only the named rows change.
    EXPECT_EQ(QD(dm_.Rec, 2), QD(before_, 2));
    EXPECT_EQ(QD(dm_.Rec, 3), QD(before_, 3));
}

// An empty value leaves QD as it was, while the Projekt value is trimmed before it is stored.
TEST_F(ImportTest, EmptyValueKeepsTheRecordsValue) {
    const TImportResult r = Import({"QD;", "Projekt;  Plant North  "});
    ASSERT_TRUE(r.Ok()) << r.Error;
    EXPECT_EQ(QD(dm_.Rec, 0), QD(before_, 0));
    EXPECT_EQ(ProjektAt(dm_.Rec), "Plant North");
}

// The third line fails on its value in one case and on its row suffix in the other. FailedLine
// counts from 1, and the two lines before stay written. The split error comes back as a failed
// result, not as an exception.
TEST_F(ImportTest, FailingLineStopsAndKeepsTheLinesBefore) {
    struct Case {
        std::vector<std::string> lines;
        int failed;
    } const cases[] = {
        {{"QD;11", "QT;22", "QD#2;abc", "QT#2;33"}, 3},
        {{"QD;11", "QT;22", "QD#x;5", "QT#2;33"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[2]);
        // Calling SetUp again gives each case a fresh record and a fresh before_ snapshot.
        SetUp();
        const TImportResult r = Import(c.lines);
        EXPECT_FALSE(r.Ok());
        EXPECT_EQ(r.FailedLine, c.failed);
        EXPECT_FALSE(r.Error.empty());
        EXPECT_EQ(r.ValuesSet, 2);
        EXPECT_EQ(QD(dm_.Rec, 0), 11);
        EXPECT_EQ(QT(dm_.Rec, 0), 22);
        EXPECT_EQ(QD(dm_.Rec, 2), QD(before_, 2));
        EXPECT_EQ(QT(dm_.Rec, 2), QT(before_, 2));
    }
}

// CRLF and LF both end a line, and a last line without an end is kept. A missing file is an error
// but not NotText, and a folder cannot be read as lines.
TEST(ImportRead, LinesOfAFile) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("sedrano-import-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / "in.csv", std::ios::binary);
        out << "QD;1\r\nQT;2\nlast;3";
    }
    const TTextLines lines = ReadTextLines(dir / "in.csv");
    ASSERT_TRUE(lines.Ok()) << lines.Error;
    EXPECT_EQ(lines.Lines, (std::vector<std::string>{"QD;1", "QT;2", "last;3"}));
    const TTextLines missing = ReadTextLines(dir / "missing.csv");
    EXPECT_FALSE(missing.Ok());
    EXPECT_FALSE(missing.Error.empty());
    EXPECT_FALSE(missing.NotText);
    EXPECT_FALSE(ReadTextLines(dir).Ok());
    std::filesystem::remove_all(dir);
}

// The bytes of a file: a UTF-8 mark is dropped, a NUL byte anywhere makes it
// no text, every other byte is kept as it is.
TEST(ImportRead, BytesOfAFile) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("sedrano-bytes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string bytes;
        bool text;
        std::vector<std::string> lines;
    } const cases[] = {
        {"UTF-8 with a mark",
         "\xEF\xBB\xBFQD;1\r\nProjekt;S\xC3\xBC"
         "d\r\n",
         true,
         {"QD;1",
          "Projekt;S\xC3\xBC"
          "d"}},
        {"a mark only at the start is dropped",
         "QD;1\n\xEF\xBB\xBFQT;2",
         true,
         {"QD;1", "\xEF\xBB\xBFQT;2"}},
        {"Windows-1252",
         "Projekt;Kl\xE4ranlage\r\nQD;1\r\n",
         true,
         {"Projekt;Kl\xE4ranlage", "QD;1"}},
        {"UTF-16 LE with a mark", "\xFF\xFEQ\0D\0;\0\x31\0"s, false, {}},
        {"UTF-16 BE without a mark", "\0Q\0D\0;\0\x31"s, false, {}},
        {"binary",
         "\x7F"
         "ELF\x02\x01\x01\0\0\0"s,
         false,
         {}},
        {"one NUL late in a text", "QD;1\nQT;2\n\0"s, false, {}},
    };
    // Each case truncates and rewrites the same file before reading it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::ofstream out(dir / "in.csv", std::ios::binary | std::ios::trunc);
            out << c.bytes;
        }
        const TTextLines read = ReadTextLines(dir / "in.csv");
        // A file that is no text is not an error: it shows as NotText with no lines, and Error
        // stays empty in every case.
        EXPECT_TRUE(read.Error.empty()) << read.Error;
        EXPECT_EQ(read.NotText, !c.text);
        EXPECT_EQ(read.Lines, c.lines);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sedrano::test
