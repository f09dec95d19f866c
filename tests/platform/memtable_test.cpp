/*
 * Exercises an in-memory table whose field definitions fix each field's order, name, type, size,
 * display format and visibility. A cursor selects the current row, and every field reads and
 * writes through that row, so writing needs a row from Append or Edit first. Text conversion in
 * both directions follows the regional decimal separator, set through FormatSettingsScope, and the
 * short date format, set through SetShortDateFormat. Empty cells read as null, zero, empty text or
 * day zero, and a failed conversion throws EConvertError while keeping the cell's earlier value.
 */
#include "platform/memtable.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/datetime.h"
#include "platform/numtext.h"

namespace sedrano::test {
namespace {

// Five fields given as name, type, size, display format and visibility. Only "Whole" is hidden,
// and only "Name" has a size, 5, which the string cut depends on.
std::vector<TFieldDef> SampleDefs() {
    return {
        {"Name", TFieldType::String, 5, "", true},
        {"Small", TFieldType::SmallInt, 0, "", true},
        {"Whole", TFieldType::Integer, 0, "", false},
        {"Value", TFieldType::Float, 0, "##0.00", true},
        {"Day", TFieldType::Date, 0, "", true},
    };
}

class MemTableTest : public ::testing::Test {
  protected:
    // Each test gets a fresh table built from SampleDefs, with no rows.
    TMemTable t{"t", SampleDefs()};
};

TEST_F(MemTableTest, FieldsKeepTheirOrderNamesTypesAndLayout) {
    ASSERT_EQ(t.FieldCount(), 5);
    EXPECT_EQ(t.Name(), "t");
    const char* names[] = {"Name", "Small", "Whole", "Value", "Day"};
    const TFieldType types[] = {TFieldType::String, TFieldType::SmallInt, TFieldType::Integer,
                                TFieldType::Float, TFieldType::Date};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t.Field(i).FieldName(), names[i]);
        EXPECT_EQ(t.Field(i).DataType(), types[i]);
        EXPECT_EQ(t.Field(i).Index(), i);
        EXPECT_EQ(&t.Field(i).DataSet(), &t);
    }
    EXPECT_EQ(t.Field(0).Size(), 5);
    EXPECT_EQ(t.Field(3).DisplayFormat(), "##0.00");
    EXPECT_FALSE(t.Field(2).Visible());
    // An index outside 0..4 throws ETableError instead of reading past the fields.
    EXPECT_THROW(t.Field(5), ETableError);
    EXPECT_THROW(t.Field(-1), ETableError);
}

TEST_F(MemTableTest, FindFieldIgnoresLetterCaseAndAnswersNullptrWhenAbsent) {
    EXPECT_EQ(t.FindField("value"), &t.Field(3));
    EXPECT_EQ(t.FindField("VALUE"), &t.Field(3));
    EXPECT_EQ(t.FindField("vAlUe"), &t.Field(3));
    // Matching ignores case but is exact otherwise, so a prefix or an empty name finds nothing.
    EXPECT_EQ(t.FindField("Valu"), nullptr);
    EXPECT_EQ(t.FindField(""), nullptr);
    EXPECT_EQ(&t.FieldByName("day"), &t.Field(4));
    EXPECT_THROW(t.FieldByName("nope"), ETableError);
}

TEST_F(MemTableTest, EmptyCellsReadAsZeroEmptyTextAndDayZero) {
    // No row at all, then a new row: both read as empty.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        for (int i = 0; i < t.FieldCount(); ++i) {
            TField& f = t.Field(i);
            EXPECT_TRUE(f.IsNull());
            EXPECT_EQ(f.AsString(), "");
            EXPECT_EQ(f.AsFloat(), 0.0);
            EXPECT_EQ(f.AsInteger(), 0);
            EXPECT_EQ(f.AsDateTime(), 0.0);
        }
        t.Append();
    }
    t.Field(3).SetAsFloat(2.5);
    EXPECT_FALSE(t.Field(3).IsNull());
    t.Field(3).Clear();
    EXPECT_TRUE(t.Field(3).IsNull());
}

TEST_F(MemTableTest, WritingWithoutARowIsAnErrorButEditAppendsTheFirstRow) {
    // Writing a cell or deleting with no current row throws.
    EXPECT_THROW(t.Field(3).SetAsFloat(1.0), ETableError);
    EXPECT_THROW(t.Field(0).SetAsString("x"), ETableError);
    EXPECT_THROW(t.Delete(), ETableError);
    // Edit on an empty table appends the first row.
    t.Edit();
    EXPECT_EQ(t.RecordCount(), 1);
    t.Field(3).SetAsFloat(1.0);
    t.Post();
    t.Edit();  // a second edit stays on the one row
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.Field(3).AsFloat(), 1.0);
}

// "Name" holds at most 5 characters, counted as UTF-8 characters. The third input is four
// multibyte characters (2 + 2 + 2 + 3 bytes) then "ab", and it keeps 5 characters in 10 bytes.
TEST_F(MemTableTest, StringFieldCutsToCharactersNotBytes) {
    t.Append();
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"abc", "abc"},
        {"abcdef", "abcde"},
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xE2\x82\xAC"
         "ab",
         "\xC3\xA4\xC3\xB6\xC3\xBC\xE2\x82\xAC"
         "a"},  // äöü€ab
        {"12345", "12345"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        t.Field(0).SetAsString(c.in);
        EXPECT_EQ(t.Field(0).AsString(), c.out);
        EXPECT_FALSE(t.Field(0).IsNull());
    }
    // SetTextUncut skips the size cut but still converts for other types.
    t.Field(0).SetTextUncut("abcdefgh");  // a computed text longer than the declared size
    EXPECT_EQ(t.Field(0).AsString(), "abcdefgh");
    t.Field(3).SetTextUncut("2.5");  // other types convert as usual
    EXPECT_EQ(t.Field(3).AsFloat(), 2.5);
    // A 2-byte and a 3-byte sequence count as 2 characters, and cutting to 0 gives the empty text.
    EXPECT_EQ(CharCount("\xC3\xA4\xE2\x82\xAC"), 2);
    EXPECT_EQ(CutToChars("abc", 0), "");
}

// One conversion case. field indexes SampleDefs, ok says whether the text converts, and shown and
// number are read back only when it does.
struct TextCase {
    char sep;
    int field;
    const char* in;
    bool ok;
    const char* shown;  // AsString afterwards
    double number;      // AsFloat afterwards
};

// gtest calls this to print a case readably in failure messages.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << "'" << c.sep << "' field " << c.field << " \"" << c.in << "\"";
}

class MemTableTextTest : public ::testing::TestWithParam<TextCase> {};

// "FloatUnderCommaReads1Comma5": the field's type, the separator, whether the
// text converts, and the text.
std::string TextCaseName(const ::testing::TestParamInfo<TextCase>& info) {
    // kTypes follows the field order of SampleDefs. Letters and digits are kept, "." and ","
    // become words, "-" becomes "_" in a date and "Minus" elsewhere, and other characters are
    // dropped, so " -2.25 " gives "FloatUnderPointReadsMinus2Point25".
    const TextCase& c = info.param;
    static const char* const kTypes[] = {"String", "SmallInt", "Integer", "Float", "Date"};
    std::string name = std::string(kTypes[c.field]) + (c.sep == '.' ? "UnderPoint" : "UnderComma") +
                       (c.ok ? "Reads" : "Rejects");
    for (const char* p = c.in; *p; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p)))
            name += *p;
        else if (*p == '.')
            name += "Point";
        else if (*p == ',')
            name += "Comma";
        else if (*p == '-')
            name += c.field == 4 ? "_" : "Minus";
    }
    return name;
}

TEST_P(MemTableTextTest, SetAsStringConvertsWithTheRegionalSeparator) {
    const TextCase& c = GetParam();
    // The separator stays set until the scope ends, which is after the table is built and read.
    FormatSettingsScope scope(c.sep);
    TMemTable t("t", SampleDefs());
    t.Append();
    TField& f = t.Field(c.field);
    // SetAsFloat(7) sets the cell first, so a failed conversion must leave it reading 7.
    f.SetAsFloat(7);  // an earlier value that a failed conversion must keep
    if (c.ok) {
        f.SetAsString(c.in);
        EXPECT_EQ(f.AsString(), c.shown);
        EXPECT_DOUBLE_EQ(f.AsFloat(), c.number);
    } else {
        try {
            f.SetAsString(c.in);
            FAIL() << "no conversion error";
        } catch (const EConvertError& e) {
            // The error message must quote the rejected text in single quotes.
            EXPECT_NE(std::string(e.what()).find(std::string("'") + c.in + "'"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(f.AsFloat(), 7.0);
    }
}

// 2147483648 is one past the Integer range, 40000 is past the SmallInt range, a thousands-style
// "1,5" is rejected under ".", and the date cases expect 45352 for 2024-03-01 while rejecting 30
// February.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemTableTextTest,
    ::testing::Values(
        // float under "."
        TextCase{'.', 3, "1.5", true, "1.5", 1.5},
        TextCase{'.', 3, " -2.25 ", true, "-2.25", -2.25},
        TextCase{'.', 3, "1e3", true, "1000", 1000}, TextCase{'.', 3, "1,5", false, "", 0},
        TextCase{'.', 3, "abc", false, "", 0}, TextCase{'.', 3, "0.1", true, "0.1", 0.1},
        // float under ","
        TextCase{',', 3, "1,5", true, "1,5", 1.5}, TextCase{',', 3, "1.5", false, "", 0},
        TextCase{',', 3, "12345,678", true, "12345,678", 12345.678},
        // whole numbers are the same under both separators
        TextCase{',', 2, "-42", true, "-42", -42}, TextCase{'.', 2, "1.5", false, "", 0},
        TextCase{'.', 2, "2147483648", false, "", 0},
        TextCase{'.', 1, "32767", true, "32767", 32767},
        TextCase{'.', 1, "-32768", true, "-32768", -32768}, TextCase{'.', 1, "40000", false, "", 0},
        TextCase{',', 1, "x1", false, "", 0},
        // dates in the short date format
        TextCase{'.', 4, "2024-03-01", true, "2024-03-01", 45352},
        TextCase{'.', 4, "2024-02-30", false, "", 0}, TextCase{'.', 4, "yesterday", false, "", 0}),
    TextCaseName);

// Floats are written with up to 15 significant digits: 1/3 gives 15 threes, 1e20 gives "1E20", and
// NaN gives "NAN". Only a decimal point changes with the separator.
TEST(MemTableText, FloatTextsUseTheGeneralFormatAndTheSeparator) {
    TMemTable t("t", SampleDefs());
    t.Append();
    TField& f = t.Field(3);
    struct Case {
        double v;
        const char* dot;
        const char* comma;
    } cases[] = {
        {0.0, "0", "0"},
        {1.0 / 3.0, "0.333333333333333", "0,333333333333333"},
        {1e20, "1E20", "1E20"},
        {-1234.5, "-1234.5", "-1234,5"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN", "NAN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dot);
        f.SetAsFloat(c.v);
        {
            FormatSettingsScope scope('.');
            EXPECT_EQ(f.AsString(), c.dot);
        }
        {
            FormatSettingsScope scope(',');
            EXPECT_EQ(f.AsString(), c.comma);
        }
    }
}

TEST_F(MemTableTest, EmptyTextEmptiesNumberAndDateCells) {
    t.Append();
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        // SetAsInteger(3) gives each number field 3 and the date field day 3. Empty text then
        // clears the cell to null.
        t.Field(i).SetAsInteger(3);
        t.Field(i).SetAsString("");
        EXPECT_TRUE(t.Field(i).IsNull());
    }
    t.Field(0).SetAsString("");
    EXPECT_FALSE(t.Field(0).IsNull());  // a string field holds the empty text
}

TEST_F(MemTableTest, WholeNumberFieldsRoundHalvesToEvenAndRejectOutOfRange) {
    t.Append();
    TField& small = t.Field(1);
    TField& whole = t.Field(2);
    // Halves round to even, so 2.5 gives 2 and 3.5 gives 4.
    small.SetAsFloat(2.5);
    EXPECT_EQ(small.AsInteger(), 2);
    small.SetAsFloat(3.5);
    EXPECT_EQ(small.AsInteger(), 4);
    // SmallInt holds -32768..32767. -32768.6 rounds below that range and is rejected, and the
    // later AsInteger shows a failed set keeps 4.
    EXPECT_THROW(small.SetAsInteger(32768), EConvertError);
    EXPECT_THROW(small.SetAsFloat(-32768.6), EConvertError);
    EXPECT_THROW(whole.SetAsFloat(std::nan("")), EConvertError);
    EXPECT_THROW(whole.SetAsFloat(1e300), EConvertError);
    EXPECT_THROW(whole.SetAsInteger(std::int64_t{1} << 31), EConvertError);
    EXPECT_EQ(small.AsInteger(), 4);
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
    whole.SetAsInteger(-2147483647 - 1);
    EXPECT_EQ(whole.AsString(), "-2147483648");
    // A float read as an integer is clamped, never undefined.
    t.Field(3).SetAsFloat(1e300);
    EXPECT_EQ(t.Field(3).AsInteger(), 2147483647);
    t.Field(3).SetAsFloat(std::nan(""));
    EXPECT_EQ(t.Field(3).AsInteger(), 0);
}

TEST_F(MemTableTest, DateFieldKeepsTheDatePartAndRejectsInvalidDays) {
    t.Append();
    TField& d = t.Field(4);
    // The time of day is cut toward zero, so 45352.75 gives 45352 and -1.25 gives -1.
    d.SetAsDateTime(45352.75);
    EXPECT_EQ(d.AsDateTime(), 45352.0);
    EXPECT_EQ(d.AsString(), "2024-03-01");
    d.SetAsDateTime(-1.25);  // 29 December 1899, 06:00
    EXPECT_EQ(d.AsDateTime(), -1.0);
    // -0.5 cuts to 0, and it must be a positive zero, not a negative one.
    d.SetAsDateTime(-0.5);
    EXPECT_EQ(d.AsDateTime(), 0.0);
    EXPECT_FALSE(std::signbit(d.AsDateTime()));
    for (double bad :
         {std::nan(""), HUGE_VAL, -HUGE_VAL, kMaxDateValue + 1.0, kMinDateValue - 1.0}) {
        SCOPED_TRACE(bad);
        // Each out-of-range or non-finite day throws, and the cell keeps the 0 set just before.
        EXPECT_THROW(d.SetAsDateTime(bad), EConvertError);
        EXPECT_EQ(d.AsDateTime(), 0.0);
    }
}

TEST(MemTableDates, ShortDateFormatDrivesTextBothWays) {
    // The global format is saved here and restored before the last loop, which checks the bad
    // texts under the saved format.
    const std::string saved = ShortDateFormat();
    SetShortDateFormat("dd.mm.yyyy");
    EXPECT_EQ(DateToStr(45352), "01.03.2024");
    // Parsing accepts days and months without leading zeros, and a two-digit year, with 24 read as
    // 2024. A text whose parts are in a different order is rejected.
    EXPECT_EQ(StrToDate("1.3.2024"), 45352);
    EXPECT_EQ(StrToDate("01.03.24"), 45352);
    EXPECT_THROW(StrToDate("2024.03.01"), EConvertError);
    SetShortDateFormat("m/d/yy");
    EXPECT_EQ(DateToStr(45352), "3/1/24");
    EXPECT_EQ(StrToDate("3/1/2024"), 45352);
    EXPECT_EQ(DateToStr(std::nan("")), "");
    SetShortDateFormat(saved);
    for (const char* bad :
         {"", "2024", "2024-03", "2024-03-01-02", "-2024-03-01", "2024--03-01", "2024-03-01x"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StrToDate(bad), EConvertError);
    }
}

TEST_F(MemTableTest, CursorFollowsTheRowRules) {
    // An empty table has RecNo -1, is at both Eof and Bof, and MoveBy there moves 0 rows.
    EXPECT_EQ(t.RecNo(), -1);
    EXPECT_TRUE(t.Eof());
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(t.MoveBy(2), 0);
    t.First();
    EXPECT_TRUE(t.Eof());
    for (int k = 0; k < 4; ++k) {
        t.Append();
        // Field 2 holds each row's own index, so reading it later shows which row the cursor is
        // on.
        t.Field(2).SetAsInteger(k);
        EXPECT_EQ(t.RecNo(), k);
        EXPECT_FALSE(t.Eof());
    }
    EXPECT_EQ(t.RecordCount(), 4);

    // MoveBy returns the rows actually moved and stops at the first or last row. From 0 by 4 it
    // moves 3 and sets Eof; from 1 by -5 it moves -1 and sets Bof.
    struct Move {
        int from;
        int by;
        int moved;
        int to;
        bool eof;
        bool bof;
    } moves[] = {
        {0, 2, 2, 2, false, false},   {0, 3, 3, 3, false, false},  {0, 4, 3, 3, true, false},
        {1, 7, 2, 3, true, false},    {3, 1, 0, 3, true, false},   {3, -2, -2, 1, false, false},
        {1, -1, -1, 0, false, false}, {1, -5, -1, 0, false, true}, {2, 0, 0, 2, false, false},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(std::to_string(m.from) + " by " + std::to_string(m.by));
        t.First();
        EXPECT_TRUE(t.Bof());
        EXPECT_FALSE(t.Eof());
        t.MoveBy(m.from);
        EXPECT_EQ(t.MoveBy(m.by), m.moved);
        EXPECT_EQ(t.RecNo(), m.to);
        EXPECT_EQ(t.Field(2).AsInteger(), m.to);
        EXPECT_EQ(t.Eof(), m.eof);
        EXPECT_EQ(t.Bof(), m.bof);
    }
    // Last sets Eof while staying on row 3. Prior then Next clear it, and one more Next sets it
    // again without moving.
    t.Last();
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_TRUE(t.Eof());
    t.Prior();
    EXPECT_EQ(t.RecNo(), 2);
    t.Next();
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_FALSE(t.Eof());
    t.Next();
    EXPECT_TRUE(t.Eof());

    // Moving changes what the fields read; it does not copy values between rows.
    t.First();
    t.MoveBy(1);
    // Deleting row 1 (value 1) makes the row holding 2 current at the same index.
    t.Delete();
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(t.Field(2).AsInteger(), 2);
    t.Last();
    // Deleting the last row moves the cursor to the new last row, index 1, which holds 2.
    t.Delete();
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_EQ(t.Field(2).AsInteger(), 2);
    // EmptyTable removes every row, so the fields read null again and the cursor is at Eof.
    t.EmptyTable();
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_TRUE(t.Field(2).IsNull());
    EXPECT_TRUE(t.Eof());
}

}  // namespace
}  // namespace sedrano::test
