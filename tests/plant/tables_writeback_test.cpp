// The write-back of the tables into the record: which bytes change.
#include <cctype>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "plant/datamodul.h"
#include "plant/defaults.h"
#include "plant/tables.h"
#include "platform/numtext.h"
#include "tests/plant/tables_test_support.h"

namespace sedrano::test {
namespace {

// Joins the offsets for a failure message with a space after each one, so an empty list gives an
// empty string.
std::string Offsets(const std::vector<std::size_t>& v) {
    std::string s;
    for (std::size_t o : v) s += std::to_string(o) + " ";
    return s;
}

// Refreshes the tables from a stamped record, writes them straight back, and then pins down every
// byte this round trip may change.
TEST(WriteBack, RefreshThenWriteBackChangesOnlyNamesDateAndReservedObjectiveBits) {
    TDataModul dm;
    dm.Rec = StampedRecord();
    dm.Rec.LC[1].Flags = 0x06;  // inactive: its row goes back empty and changes nothing
    // The baseline is copied after the flag change, so the inactive row counts as unchanged input
    // rather than as a difference.
    const TPlantData stamped = dm.Rec;
    // RecordToTables fills the tables from dm.Rec and TablesToRecord reads them back into it, so
    // calling them in this order is what makes the round trip.
    ASSERT_TRUE(dm.RecordToTables());
    dm.TablesToRecord();

    TPlantData expected = stamped;
    SetBuiltInLoadCaseNames(expected);  // every refresh resets the names
    expected.Datum = 65.0;              // the table holds the date without the time (65.5)
    expected.RZ = 0x13;                 // objective 3 + 16 x DN; bits 5 and 7 are not carried
    EXPECT_TRUE(SameBytes(dm.Rec, expected))
        << "differs at " << Offsets(DiffOffsets(dm.Rec, expected));

    // Outside the names, exactly the date's low bytes and RZ changed.
    std::vector<std::size_t> outsideNames;
    // DiffOffsets compares byte by byte; differences inside the short strings come from the name
    // reset and are left out here.
    for (std::size_t o : DiffOffsets(stamped, dm.Rec)) {
        if (!InShortString(o)) outsideNames.push_back(o);
    }
    ASSERT_FALSE(outsideNames.empty());
    // Datum sits at offset 520, stamped as 520 / 8 + 0.5 = 65.5 and cut to 65.0, so any of its
    // eight bytes may differ, and so may byte 530; no other byte may.
    for (std::size_t o : outsideNames) EXPECT_TRUE((o >= 520 && o < 528) || o == 530) << o;
    // Byte 530 must really be among them, because the change of RZ from 0xB3 to 0x13 alters it.
    EXPECT_NE(std::find(outsideNames.begin(), outsideNames.end(), 530u), outsideNames.end());

    // A second round trip changes nothing at all.
    const TPlantData once = dm.Rec;
    // The second pass starts from a record that is already normalised, so the date, RZ and the
    // names come back exactly as they went out.
    ASSERT_TRUE(dm.RecordToTables());
    dm.TablesToRecord();
    EXPECT_TRUE(SameBytes(dm.Rec, once)) << Offsets(DiffOffsets(dm.Rec, once));
}

// One parameterized case: a readable name, an edit made through the table cells, and the same
// change made directly on a copy of the record.
struct Edit {
    const char* what;
    std::function<void(TDataModul&)> edit;      // an import-style edit of the tables
    std::function<void(TPlantData&)> expected;  // what it does to the record
};

// The test's name: the words of `what`, each begun with a capital, without
// spaces and punctuation ("QD of row 2" -> "QDOfRow2").
std::string CaseName(const char* what) {
    // Keeps only letters and digits, and any other character starts a new word whose first
    // character alone is upper-cased, so "RZ 3, DN 1, FS 1 store 83" becomes "RZ3DN1FS1Store83".
    std::string name;
    bool wordStart = true;
    for (const char* p = what; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '\'') continue;  // "record's" stays one word
        if (!std::isalnum(c)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
        wordStart = false;
    }
    return name;
}

// The fixture holds no state; each case builds its own TDataModul.
class ImportEdit : public ::testing::TestWithParam<Edit> {};

// Rows count from the first, so row 2 is the third row; Edit is called on that row before the
// field is handed to the caller to set.
TField& Cell(TMemTable& t, int row, const char* name) {
    t.First();
    t.MoveBy(row);
    t.Edit();
    return t.FieldByName(name);
}

TEST_P(ImportEdit, ChangesOnlyItsOwnField) {
    // The decimal separator is a comma for the whole case, which is why the cases write "123,5"
    // for 123.5.
    FormatSettingsScope scope(',');
    TDataModul dm;
    dm.Rec = StampedRecord();
    // One round trip comes first, so the names, the date and RZ are already normalised and the
    // comparison sees only the edit's own effect.
    ASSERT_TRUE(dm.RecordToTables());
    dm.TablesToRecord();
    const TPlantData before = dm.Rec;

    GetParam().edit(dm);
    dm.TablesToRecord();

    TPlantData expected = before;
    GetParam().expected(expected);
    EXPECT_TRUE(SameBytes(dm.Rec, expected))
        << "differs at " << Offsets(DiffOffsets(dm.Rec, expected));
    // Adds a plain "nothing changed" message for the case where the record was expected to change
    // but stayed exactly as before.
    EXPECT_FALSE(SameBytes(dm.Rec, before) && !SameBytes(expected, before)) << "nothing changed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportEdit,
    ::testing::Values(
        Edit{"QD of row 2", [](TDataModul& dm) { Cell(dm.dl, 2, "QD").SetAsString("123,5"); },
             [](TPlantData& r) { SetDoubleAt(r, CaseOffset(2, 520), 123.5); }},
        Edit{"an emptied cell keeps the record's value",
             [](TDataModul& dm) { Cell(dm.dl, 2, "QD").SetAsString(""); }, [](TPlantData&) {}},
        Edit{"RZ 3, DN 1, FS 1 store 83",
             [](TDataModul& dm) {
                 // The write-back builds RZ from the three cells as 3 + 16 x 1 + 64 x 1 = 83.
                 Cell(dm.d, 0, "RZ").SetAsString("3");
                 Cell(dm.d, 0, "DN").SetAsString("1");
                 Cell(dm.d, 0, "FS").SetAsString("1");
             },
             [](TPlantData& r) { r.RZ = 83; }},
        Edit{"RZ is kept to 8 bits",
             [](TDataModul& dm) {
                 // Together 15 + 32 + 192 = 239, which fits in the byte; the objective -1 is
                 // masked, not refused.
                 Cell(dm.d, 0, "RZ").SetAsString("-1");  // 15 after "and 15"
                 Cell(dm.d, 0, "DN").SetAsString("2");   // 32
                 Cell(dm.d, 0, "FS").SetAsString("3");   // 192
             },
             [](TPlantData& r) { r.RZ = static_cast<uint8_t>(15 + 32 + 192); }},
        Edit{"fTh into P0", [](TDataModul& dm) { Cell(dm.dp, 0, "fTh").SetAsString("1,5"); },
             [](TPlantData& r) { r.P[0] = 1.5; }},
        Edit{"fTa into P5", [](TDataModul& dm) { Cell(dm.dp, 0, "fTa").SetAsString("2,5"); },
             [](TPlantData& r) { r.P[5] = 2.5; }},
        Edit{"DV keeps bits 4 to 7 of the record",
             [](TDataModul& dm) {
                 // Row 2 was stamped with 0xC3, so the expected byte is 0xC0 | 9 = 0xC9: only bits
                 // 0 to 3 come from the cell.
                 Cell(dm.dl, 2, "DV").SetAsString("9");
                 Cell(dm.dl, 2, "EC").SetAsString("0");  // not read by the write-back
                 // Even with EC and RM set to 0, the expected byte keeps the record's high bits,
                 // so neither cell is written into DV.
                 Cell(dm.dl, 2, "RM").SetAsString("0");
             },
             [](TPlantData& r) { r.LC[2].DV = static_cast<uint8_t>((r.LC[2].DV & 0xF0) | 9); }},
        Edit{"VE takes the low 8 bits",
             [](TDataModul& dm) { Cell(dm.d, 0, "VE").SetAsString("300"); },
             [](TPlantData& r) { r.VE = static_cast<uint8_t>(300 & 0xFF); }},
        Edit{"NT and RT",
             [](TDataModul& dm) {
                 // The stamped record holds NT 1 and RT 3, so both new values differ and each
                 // write shows up.
                 Cell(dm.d, 0, "NT").SetAsString("2");
                 Cell(dm.d, 0, "RT").SetAsString("1");
             },
             [](TPlantData& r) {
                 r.NT = 2;
                 r.RT = 1;
             }},
        Edit{"GE and computed fields are not written back",
             [](TDataModul& dm) {
                 // None of these four edits may reach the record; the expectation leaves it as it
                 // was.
                 Cell(dm.d, 0, "GE").SetAsString("0");
                 Cell(dm.d, 0, "HE").SetAsString("9");
                 Cell(dm.dl, 1, "XCSBzb").SetAsString("9");
                 Cell(dm.dl, 1, "Text").SetAsString("x");
             },
             [](TPlantData&) {}},
        Edit{"Projekt as text",
             [](TDataModul& dm) {
                 // The text is stored through the same Projekt.Set call that the expectation uses,
                 // so any conversion on the way is the same on both sides.
                 Cell(dm.d, 0, "Projekt").SetAsString("Kl\xC3\xA4rwerk \xE2\x82\xAC");
             },
             [](TPlantData& r) { r.Projekt.Set("Kl\xC3\xA4rwerk \xE2\x82\xAC"); }},
        Edit{"Bearbeiter of 100 characters arrives as 80",
             [](TDataModul& dm) { Cell(dm.d, 0, "Bearbeiter").SetAsString(std::string(100, 'x')); },
             [](TPlantData& r) { r.Bearbeiter.Set(std::string(80, 'x')); }},
        Edit{"Datum takes the date",
             [](TDataModul& dm) {
                 // The format is saved, set for this one cell and restored at once; the text is
                 // converted when it is put into the cell, so the later write-back does not need
                 // the format.
                 const std::string saved = ShortDateFormat();
                 SetShortDateFormat("dd.mm.yyyy");
                 Cell(dm.d, 0, "Datum").SetAsString("01.03.2024");
                 SetShortDateFormat(saved);
             },
             [](TPlantData& r) { r.Datum = 45352; }},
        Edit{"Bezeichn of row 3",
             [](TDataModul& dm) { Cell(dm.dl, 3, "Bezeichn").SetAsString("Peak"); },
             [](TPlantData& r) { r.LC[3].Bezeichn.Set("Peak"); }},
        Edit{"a deleted row is skipped",
             [](TDataModul& dm) {
                 // The row is edited and then deleted, so load case 3 of the record must stay as
                 // it was, without the edit.
                 Cell(dm.dl, 3, "QD").SetAsString("1");
                 dm.dl.Delete();
             },
             [](TPlantData&) {}},
        Edit{"row 0 of an import without suffix",
             [](TDataModul& dm) { Cell(dm.dl, 0, "TTSa").SetAsString("4,25"); },
             [](TPlantData& r) { r.LC[0].TTSa = 4.25; }}),
    [](const ::testing::TestParamInfo<Edit>& info) { return CaseName(info.param.what); });

// A write-back with no rows must leave the record alone, both before any refresh and after the
// load-case table is cleared.
TEST(WriteBack, EmptyTablesLeaveTheRecordAsItIs) {
    TDataModul dm;
    dm.Rec = StampedRecord();
    const TPlantData before = dm.Rec;
    dm.TablesToRecord();  // before the first refresh every table is empty
    EXPECT_TRUE(SameBytes(dm.Rec, before));
    ASSERT_TRUE(dm.RecordToTables());
    // Taken after the refresh; with the load-case table empty, only the date and RZ normalisation
    // of the plant row still reach the record.
    const TPlantData refreshed = dm.Rec;
    dm.dl.EmptyTable();
    dm.TablesToRecord();
    TPlantData expected = refreshed;
    expected.Datum = 65.0;
    expected.RZ = 0x13;
    EXPECT_TRUE(SameBytes(dm.Rec, expected)) << Offsets(DiffOffsets(dm.Rec, expected));
}

TEST(WriteBack, ABadCellTextNeverReachesTheRecord) {
    // The conversion error comes when the text is put into the cell; the
    // cell keeps its value and the write-back takes that.
    FormatSettingsScope scope('.');
    TDataModul dm;
    dm.Rec = BuiltInDefaults();
    ASSERT_TRUE(dm.RecordToTables());
    // A first round trip normalises the record, so an unchanged record at the end means the
    // rejected texts left no trace.
    dm.TablesToRecord();
    const TPlantData before = dm.Rec;
    EXPECT_THROW(Cell(dm.dl, 0, "QD").SetAsString("1,5"), EConvertError);
    EXPECT_THROW(Cell(dm.d, 0, "FT").SetAsString("x"), EConvertError);
    // Both cells keep the values they had before the failed conversions, so this write-back
    // reproduces before exactly.
    dm.TablesToRecord();
    EXPECT_TRUE(SameBytes(dm.Rec, before));
}

}  // namespace
}  // namespace sedrano::test
