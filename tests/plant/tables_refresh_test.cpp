// The refresh of the plant, load-case and parameter tables from the record.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "plant/datamodul.h"
#include "plant/defaults.h"
#include "plant/tables.h"
#include "platform/numtext.h"
#include "tests/plant/tables_test_support.h"

namespace sedrano::test {
namespace {

class RefreshTest : public ::testing::Test {
  protected:
    // A new module for each test, but shared by all cases within one test. A refresh in one case
    // therefore sees what the previous case left, unless the case resets it.
    TDataModul dm;
    // Looks up a plant field by name. Its value is read from the table's current row.
    TField& D(const char* name) { return dm.d.FieldByName(name); }
    TField& DL(const char* name) { return dm.dl.FieldByName(name); }
    TField& DP(const char* name) { return dm.dp.FieldByName(name); }
    // Moves the load-case cursor to row k, counted from 0. DL reads the row under the cursor, so
    // call this before reading a load case.
    void RowOfDl(int k) {
        dm.dl.First();
        dm.dl.MoveBy(k);
    }
    // Fills d, dl and dp from dm.Rec. RecordToTables must return true.
    void Refresh() { ASSERT_TRUE(dm.RecordToTables()); }
};

TEST_F(RefreshTest, EveryDirectlyMappedFieldCarriesTheValueAtItsOffset) {
    dm.Rec = StampedRecord();
    // The copy is taken before the refresh because the refresh writes into dm.Rec, for example by
    // resetting the load-case names. Expected values come from the untouched stamp.
    const TPlantData stamped = dm.Rec;
    Refresh();

    for (const auto& m : kPlantFloats) {
        SCOPED_TRACE(m.Name);
        EXPECT_FALSE(D(m.Name).IsNull());
        EXPECT_EQ(D(m.Name).AsFloat(), DoubleAt(stamped, m.Offset));
    }
    for (const auto& m : kPlantBytes) {
        SCOPED_TRACE(m.Name);
        EXPECT_EQ(D(m.Name).AsInteger(), ByteAt(stamped, m.Offset));
    }
    EXPECT_EQ(D("Projekt").AsString(), "Projekt & Co");
    EXPECT_EQ(D("Bearbeiter").AsString(), "Bearbeiter");
    // The date cell holds only the whole day: the double at offset 520 is truncated toward zero.
    EXPECT_EQ(D("Datum").AsDateTime(), std::trunc(DoubleAt(stamped, 520)));
    for (int k = 0; k < 4; ++k) {
        RowOfDl(k);
        for (const auto& m : kLoadCaseFloats) {
            SCOPED_TRACE(std::string(m.Name) + " row " + std::to_string(k));
            EXPECT_FALSE(DL(m.Name).IsNull());
            // Load case k fills row k of dl from the double at the offset CaseOffset gives for
            // that case.
            EXPECT_EQ(DL(m.Name).AsFloat(), DoubleAt(stamped, CaseOffset(k, m.Offset)));
        }
    }
    for (const auto& m : kParameterFloats) {
        SCOPED_TRACE(m.Name);
        EXPECT_EQ(DP(m.Name).AsFloat(), DoubleAt(stamped, m.Offset));
    }
}

TEST_F(RefreshTest, TheTablesCoverExactlyTheMappedFieldsTheDerivedOnesAndTheUnfilled) {
    // Everything the lists above do not name is derived or stays empty; after
    // the refresh of a stamped record, only the unfilled fields are empty.
    dm.Rec = StampedRecord();
    Refresh();
    // The refresh never writes these plant fields. With a stamped record, every other plant field
    // ends up non-null.
    const std::vector<std::string> unfilledPlant = {"File", "ID", "Modus"};
    for (int i = 0; i < dm.d.FieldCount(); ++i) {
        const TField& f = dm.d.Field(i);
        const bool unfilled = std::find(unfilledPlant.begin(), unfilledPlant.end(),
                                        f.FieldName()) != unfilledPlant.end();
        EXPECT_EQ(f.IsNull(), unfilled) << f.FieldName();
    }
    for (int k = 0; k < 4; ++k) {
        RowOfDl(k);
        for (int i = 0; i < dm.dl.FieldCount(); ++i) {
            const TField& f = dm.dl.Field(i);
            // These three stay null in each of the four rows.
            const bool unfilled =
                f.FieldName() == "Status" || f.FieldName() == "ID" || f.FieldName() == "VBBges";
            EXPECT_EQ(f.IsNull(), unfilled) << f.FieldName() << " row " << k;
        }
    }
    // Parameter fields that get no value from the record.
    const std::vector<std::string> unfilledParams = {"fOVd", "fSI", "fCT", "fOT",
                                                     "fA",   "iB",  "iI",  "PB"};
    for (int i = 0; i < dm.dp.FieldCount(); ++i) {
        const TField& f = dm.dp.Field(i);
        const bool unfilled = std::find(unfilledParams.begin(), unfilledParams.end(),
                                        f.FieldName()) != unfilledParams.end();
        EXPECT_EQ(f.IsNull(), unfilled) << f.FieldName();
    }
    // ParamBez is written as an empty string, not left null.
    EXPECT_EQ(DP("ParamBez").AsString(), "");
}

TEST_F(RefreshTest, ObjectiveTextAndBitsOfRZ) {
    // RZ packs three fields. Bits 0 to 3 give the objective (0xFF gives 15, 0xA3 gives 3), bit 4
    // gives DN and bit 6 gives FS, so 0x13 sets DN and 0x44 sets FS. Objectives 0 to 7 each have a
    // text.
    struct Case {
        uint8_t rz;
        int objective;
        const char* text;  // nullptr: the text of the previous refresh stays
        int dn;
        int fs;
    } cases[] = {
        {0x00, 0, "Carbon removal", 0, 0},
        {0x01, 1, "Carbon removal", 0, 0},
        {0x02, 2, "Nitrification", 0, 0},
        {0x13, 3, "Nitrification", 1, 0},
        {0x44, 4, "Aerobic sludge stabilization", 0, 1},
        {0x07, 7, "Aerobic sludge stabilization", 0, 0},
        {0x08, 8, nullptr, 0, 0},
        {0xFF, 15, nullptr, 1, 1},
        {0xA3, 3, "Nitrification", 0, 0},  // bits 5 and 7 are no part of any field
    };
    // Each case refreshes twice. The first refresh, with objective 1 or 5, leaves a known text.
    // The second uses the case value, and objectives 8 and 15 keep that first text.
    for (const char* previous : {"Carbon removal", "Aerobic sludge stabilization"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.rz) + " after " + previous);
            dm.Rec = BuiltInDefaults();
            dm.Rec.RZ = previous[0] == 'C' ? 0x01 : 0x05;
            Refresh();
            dm.Rec.RZ = c.rz;
            Refresh();
            EXPECT_EQ(D("RZ").AsInteger(), c.objective);
            EXPECT_EQ(D("RZIEL").AsString(), c.text ? c.text : previous);
            EXPECT_EQ(D("DN").AsInteger(), c.dn);
            EXPECT_EQ(D("FS").AsInteger(), c.fs);
        }
    }
    // The very first refresh with an objective of 8 leaves the field empty.
    TDataModul fresh;
    fresh.Rec = BuiltInDefaults();
    fresh.Rec.RZ = 8;
    ASSERT_TRUE(fresh.RecordToTables());
    // With no earlier refresh there is no text to keep, so RZIEL stays null.
    EXPECT_TRUE(fresh.d.FieldByName("RZIEL").IsNull());
}

TEST_F(RefreshTest, BitsOfBMAndVE) {
    // The BM field is bit 1 of the BM byte, so 0xFD gives 0 and 0x03 gives 1. VE is stored whole,
    // while VK, MB, AS and NS are its bits 0, 1, 2 and 5, so 0xD8 sets none of them.
    struct Case {
        uint8_t bm, ve;
        int BM, VK, MB, AS, NS;
    } cases[] = {
        {0x00, 0x00, 0, 0, 0, 0, 0}, {0x02, 0x01, 1, 1, 0, 0, 0}, {0xFD, 0x02, 0, 0, 1, 0, 0},
        {0x03, 0x04, 1, 0, 0, 1, 0}, {0x00, 0x20, 0, 0, 0, 0, 1}, {0xFF, 0xD8, 1, 0, 0, 0, 0},
        {0xFF, 0xFF, 1, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bm) + "/" + std::to_string(c.ve));
        dm.Rec = BuiltInDefaults();
        dm.Rec.BM = c.bm;
        dm.Rec.VE = c.ve;
        Refresh();
        EXPECT_EQ(D("BM").AsInteger(), c.BM);
        EXPECT_EQ(D("VE").AsInteger(), c.ve);
        EXPECT_EQ(D("VK").AsInteger(), c.VK);
        EXPECT_EQ(D("MB").AsInteger(), c.MB);
        EXPECT_EQ(D("AS").AsInteger(), c.AS);
        EXPECT_EQ(D("NS").AsInteger(), c.NS);
    }
}

TEST_F(RefreshTest, SelectorTextsAndUnknownValuesKeepTheirText) {
    // Value 0 gives an empty text, and 1 to 3 give a fixed text per selector. Values 4 and 255
    // keep the texts from the first refresh, which used FT 1, NT 2 and RT 3. The integer fields
    // hold the raw byte in every case.
    struct Case {
        uint8_t value;
        const char* ftyp;  // nullptr: keeps the previous text
        const char* ntyp;
        const char* rtyp;
    } cases[] = {
        {0, "", "", ""},
        {1, "Iron (trivalent)", "Circular tank", "Suction scraper"},
        {2, "Iron (bivalent)", "Hopper tank", "Blade scraper"},
        {3, "Aluminium", "Rectangular tank", "Flight scraper"},
        {4, nullptr, nullptr, nullptr},
        {255, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.value));
        dm.Rec = BuiltInDefaults();
        dm.Rec.FT = 1;
        dm.Rec.NT = 2;
        dm.Rec.RT = 3;
        Refresh();
        dm.Rec.FT = dm.Rec.NT = dm.Rec.RT = c.value;
        Refresh();
        EXPECT_EQ(D("FT").AsInteger(), c.value);
        EXPECT_EQ(D("NT").AsInteger(), c.value);
        EXPECT_EQ(D("RT").AsInteger(), c.value);
        EXPECT_EQ(D("FTYP").AsString(), c.ftyp ? c.ftyp : "Iron (trivalent)");
        EXPECT_EQ(D("NTYP").AsString(), c.ntyp ? c.ntyp : "Hopper tank");
        EXPECT_EQ(D("RTYP").AsString(), c.rtyp ? c.rtyp : "Flight scraper");
    }
}

TEST_F(RefreshTest, FlowTypeFromTheVerticalShare) {
    // ST is 1 below 0.05, 2 above 0.95, and 3 from 0.05 to 0.95 with both ends included. A
    // negative share counts as horizontal, and NaN gives 3.
    struct Case {
        double share;
        int st;
        const char* text;
    } cases[] = {
        {0.0, 1, "horizontal"},
        {0.04, 1, "horizontal"},
        {0.049999, 1, "horizontal"},
        {0.05, 3, "transition horiz./vertical"},
        {0.5, 3, "transition horiz./vertical"},
        {0.95, 3, "transition horiz./vertical"},
        {0.96, 2, "vertical"},
        {1.0, 2, "vertical"},
        {-1.0, 1, "horizontal"},
        {std::numeric_limits<double>::quiet_NaN(), 3, "transition horiz./vertical"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        dm.Rec = BuiltInDefaults();
        dm.Rec.VertShare = c.share;
        Refresh();
        EXPECT_EQ(D("ST").AsInteger(), c.st);
        EXPECT_EQ(D("STYP").AsString(), c.text);
    }
}

TEST_F(RefreshTest, RequiredSludgeRemovalFlowKeepsItsPreviousValueWhenItCannotBeComputed) {
    // _QSR is (QRS·TSRS − Qk·TSZN)/TSBS. For example, 100·8 − 60·3 = 620, and 620/10 gives 62.
    // Also 10·1 − 20·3 = −50, and −50/2 gives −25, so a negative result is kept. A TSBS that is
    // zero, negative or NaN, or a result that overflows, keeps the previous value.
    struct Case {
        double qrs, tsrs, qk, tszn, tsbs;
        bool computed;
        double expected;
    } cases[] = {
        {100, 8, 60, 3, 10, true, (100.0 * 8 - 60.0 * 3) / 10},
        {100, 8, 60, 3, 0.001, true, (100.0 * 8 - 60.0 * 3) / 0.001},
        {10, 1, 20, 3, 2, true, -25},
        {100, 8, 60, 3, 0, false, 0},
        {100, 8, 60, 3, -5, false, 0},
        {100, 8, 60, 3, std::numeric_limits<double>::quiet_NaN(), false, 0},
        {1e300, 1e300, 0, 0, 1, false, 0},  // overflow
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tsbs);
        dm.Rec = BuiltInDefaults();
        // First refresh: (7·1 − 0·TSZN)/2 gives 3.5, the value that uncomputable cases fall back
        // to.
        dm.Rec.QRS = 7;  // a first refresh with a value
        dm.Rec.TSRS = 1;
        dm.Rec.Qk = 0;
        dm.Rec.TSBS = 2;
        Refresh();
        ASSERT_DOUBLE_EQ(D("_QSR").AsFloat(), 3.5);
        dm.Rec.QRS = c.qrs;
        dm.Rec.TSRS = c.tsrs;
        dm.Rec.Qk = c.qk;
        dm.Rec.TSZN = c.tszn;
        dm.Rec.TSBS = c.tsbs;
        Refresh();
        ASSERT_FALSE(D("_QSR").IsNull());
        EXPECT_DOUBLE_EQ(D("_QSR").AsFloat(), c.computed ? c.expected : 3.5);
    }
}

TEST_F(RefreshTest, RequiredSludgeRemovalFlowIsEmptyAtTheFirstRefreshWithoutBottomSolids) {
    dm.Rec = BuiltInDefaults();
    // On a fresh module there is no previous value, so a TSBS of 0 leaves _QSR null.
    dm.Rec.TSBS = 0;
    Refresh();
    EXPECT_TRUE(D("_QSR").IsNull());
}

TEST_F(RefreshTest, ProcessFieldsOfTheLoadCases) {
    // DV packs the process in bits 0 to 3, EC in bit 7 and RM in bit 6. So 0xC2 gives process 2
    // with both flags, 0x43 gives only RM and 0x84 only EC. Process 0 gives an empty but non-null
    // text. Processes 9 and 15 leave DVERF null, because dl is rebuilt at each refresh and keeps
    // no earlier text.
    struct Case {
        uint8_t dv;
        int process, ec, rm;
        const char* text;  // nullptr: the cell stays empty
    } cases[] = {
        {0x00, 0, 0, 0, ""},
        {0x01, 1, 0, 0, "Pre-anoxic zone denitrification"},
        {0xC2, 2, 1, 1, "Cascaded denitrification"},
        {0x43, 3, 0, 1, "Simultaneous denitrification"},
        {0x84, 4, 1, 0, "Alternating denitrification"},
        {0x35, 5, 0, 0, "Intermittend denitrification"},
        {0x09, 9, 0, 0, nullptr},
        {0xFF, 15, 1, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dv));
        dm.Rec = BuiltInDefaults();
        // Only the third load case is changed; its row index is 2.
        dm.Rec.LC[2].DV = c.dv;
        Refresh();
        RowOfDl(2);
        EXPECT_EQ(DL("DV").AsInteger(), c.process);
        EXPECT_EQ(DL("EC").AsInteger(), c.ec);
        EXPECT_EQ(DL("RM").AsInteger(), c.rm);
        EXPECT_EQ(DL("DVERF").IsNull(), c.text == nullptr);
        EXPECT_EQ(DL("DVERF").AsString(), c.text ? c.text : "");
    }
}

TEST_F(RefreshTest, RunningNumberSkipsInactiveLoadCasesWhoseRowsHoldOnlyAktiv) {
    // A load case is active when bit 0 of Flags is set: 0xFF01 and 0x11 are active, 0x80 and 6 are
    // not. LNR numbers only the active cases, starting at 1, so flags {1, 6, 3, 3} give 1, none,
    // 2, 3.
    struct Case {
        uint16_t flags[4];
        int lnr[4];  // 0: inactive row
    } cases[] = {
        {{1, 7, 3, 3}, {1, 2, 3, 4}},
        {{1, 6, 3, 3}, {1, 0, 2, 3}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{0x80, 0xFF01, 0, 0x11}, {0, 1, 0, 2}},
    };
    for (const auto& c : cases) {
        dm.Rec = StampedRecord();
        for (int k = 0; k < 4; ++k) dm.Rec.LC[k].Flags = c.flags[k];
        Refresh();
        // Inactive cases still get a row, so dl holds four rows in every case here.
        ASSERT_EQ(dm.dl.RecordCount(), 4);
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(std::to_string(c.flags[k]) + " row " + std::to_string(k));
            RowOfDl(k);
            EXPECT_EQ(DL("Aktiv").AsInteger(), c.lnr[k] > 0 ? 1 : 0);
            EXPECT_FALSE(DL("Aktiv").IsNull());
            if (c.lnr[k] > 0) {
                EXPECT_EQ(DL("LNR").AsInteger(), c.lnr[k]);
                EXPECT_EQ(DL("QD").AsFloat(), dm.Rec.LC[k].QD);
            } else {
                // In an inactive row every field except Aktiv is null, including LNR and all the
                // values.
                for (int i = 0; i < dm.dl.FieldCount(); ++i) {
                    if (dm.dl.Field(i).FieldName() != "Aktiv") {
                        EXPECT_TRUE(dm.dl.Field(i).IsNull()) << dm.dl.Field(i).FieldName();
                    }
                }
            }
        }
    }
}

TEST_F(RefreshTest, OxygenDemandForCarbonFollowsTheCalculationBasis) {
    dm.Rec = BuiltInDefaults();
    for (int k = 0; k < 4; ++k) {
        dm.Rec.LC[k].OVcb = 100 + k;
        dm.Rec.LC[k].OVcc = 200 + k;
    }
    // OVc takes OVcc when bit 1 of BM is set and OVcb otherwise. OVcb and OVcc are copied
    // unchanged for every BM value here.
    for (uint8_t bm : {0x00, 0x02, 0xFD, 0xFF}) {
        SCOPED_TRACE(static_cast<int>(bm));
        dm.Rec.BM = bm;
        Refresh();
        for (int k = 0; k < 4; ++k) {
            RowOfDl(k);
            EXPECT_EQ(DL("OVc").AsFloat(), (bm & 2) ? 200 + k : 100 + k);
            EXPECT_EQ(DL("OVcb").AsFloat(), 100 + k);
            EXPECT_EQ(DL("OVcc").AsFloat(), 200 + k);
        }
    }
}

TEST_F(RefreshTest, CopiesOfOtherFieldsAndFixedTexts) {
    dm.Rec = BuiltInDefaults();
    dm.Rec._TTS = 12.25;
    dm.Rec.QM = 321.5;
    dm.Rec._RV = 1.75;
    // An empty template path gives an empty PATH. A longer path is cut to the field size of 20.
    dm.ModulTemplPath = "";
    Refresh();
    // _TTSa repeats _TTS, and QZN repeats QM.
    EXPECT_EQ(D("_TTSa").AsFloat(), 12.25);
    EXPECT_EQ(D("_TTS").AsFloat(), 12.25);
    EXPECT_EQ(D("QZN").AsFloat(), 321.5);
    EXPECT_EQ(D("_RV").AsFloat(), 1.75);
    EXPECT_EQ(D("Program").AsString(), "Sedrano");
    EXPECT_EQ(D("Version").AsString(), "Version 2.01");
    EXPECT_EQ(D("PATH").AsString(), "");
    dm.ModulTemplPath = "/a/template/path/longer/than/twenty";
    Refresh();
    EXPECT_EQ(D("PATH").AsString(), "/a/template/path/lon");
    EXPECT_EQ(D("Program").AsString(), "Sedrano");
    EXPECT_EQ(D("Version").AsString(), "Version 2.01");
}

TEST_F(RefreshTest, DatumIsTheDateAndAnInvalidDayGivesAnEmptyCell) {
    struct Case {
        double datum;
        bool valid;
        // The day is the value truncated toward zero, so −1.5 gives −1. Values outside the
        // accepted range, as well as NaN and infinity, make the cell null. The cases sit just
        // inside and just outside that range at its upper end.
        double day;
    } cases[] = {
        {45352.75, true, 45352},
        {0, true, 0},
        {-1.5, true, -1},
        {2958465.5, true, 2958465},
        {2958466, false, 0},
        {-693594, false, 0},
        {1e300, false, 0},
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
        {std::numeric_limits<double>::infinity(), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.datum);
        dm.Rec = StampedRecord();
        dm.Rec.Datum = 40000;
        // A valid date comes first, so a null cell afterwards is caused by the case value and not
        // by earlier state.
        Refresh();
        dm.Rec.Datum = c.datum;
        // An invalid date does not fail the refresh. It still returns true and goes on to fill dl
        // and dp.
        EXPECT_TRUE(dm.RecordToTables());
        EXPECT_EQ(D("Datum").IsNull(), !c.valid);
        if (c.valid) {
            EXPECT_EQ(D("Datum").AsDateTime(), c.day);
        }
        // The refresh went on past the date.
        EXPECT_EQ(dm.dl.RecordCount(), 4);
        EXPECT_EQ(DP("fTh").AsFloat(), dm.Rec.P.fTh);
    }
}

TEST_F(RefreshTest, TextsAreCutToTheFieldSizeInCharacters) {
    dm.Rec = BuiltInDefaults();
    std::string hundred;
    for (int i = 0; i < 100; ++i) hundred += static_cast<char>('A' + i % 26);
    // Bearbeiter has field size 80 and Projekt 255. Both sizes count characters, not bytes.
    dm.Rec.Bearbeiter.Set(hundred);
    std::string umlauts;
    for (int i = 0; i < 255; ++i) umlauts += "\xC3\xA4";  // 255 x "ä"
    dm.Rec.Projekt.Set(umlauts);
    Refresh();
    // The 100 letters are cut to 80, while the 255 umlauts (510 UTF-8 bytes) fit whole.
    EXPECT_EQ(D("Bearbeiter").AsString(), hundred.substr(0, 80));
    EXPECT_EQ(D("Projekt").AsString(), umlauts);
    EXPECT_EQ(CharCount(D("Projekt").AsString()), 255);
    // Writing the tables back stores the cut text in the record, so the cut is not undone.
    dm.TablesToRecord();
    EXPECT_EQ(dm.Rec.Bearbeiter.Get(),
              hundred.substr(0, 80));  // written back, the record holds those 80
    EXPECT_EQ(dm.Rec.Projekt.Get(), umlauts);
}

TEST_F(RefreshTest, LoadCaseNamesOfTheRecordAreResetToTheBuiltInOnes) {
    dm.Rec = StampedRecord();
    Refresh();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // The refresh overwrites the record's own names with the built-in ones, both in the record
        // and in the rows.
        EXPECT_EQ(dm.Rec.LC[k].Bezeichn.Get(), BuiltInLoadCaseShortName(k));
        EXPECT_EQ(dm.Rec.LC[k].Text.Get(), BuiltInLoadCaseLongName(k));
        RowOfDl(k);
        EXPECT_EQ(DL("Bezeichn").AsString(), BuiltInLoadCaseShortName(k));
        EXPECT_EQ(DL("Text").AsString(), BuiltInLoadCaseLongName(k));
    }
}

TEST_F(RefreshTest, RowsAndCursorsAfterARefresh) {
    dm.Rec = BuiltInDefaults();
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        Refresh();
        // Every refresh gives the same shape: one plant row, four load-case rows and one parameter
        // row. The dl cursor is left on the last row, and RecNo counts from 0.
        EXPECT_EQ(dm.d.RecordCount(), 1);
        EXPECT_EQ(dm.dl.RecordCount(), 4);
        EXPECT_EQ(dm.dp.RecordCount(), 1);
        EXPECT_EQ(dm.d.RecNo(), 0);
        EXPECT_EQ(dm.dl.RecNo(), 3);
        EXPECT_EQ(dm.dp.RecNo(), 0);
        dm.dl.First();  // the engine moves the cursor; the next refresh rebuilds
    }
    // A field of d that the refresh does not set keeps what the import put there.
    D("File").SetAsString("imported");
    // The refresh does not write File, so a value set in the table survives it.
    Refresh();
    EXPECT_EQ(D("File").AsString(), "imported");
}

TEST_F(RefreshTest, FloatTextsOfTheTablesFollowTheRegionalSeparator) {
    dm.Rec = BuiltInDefaults();
    dm.Rec.LC[0].QD = 1234.5;
    Refresh();
    RowOfDl(0);
    {
        // AsString formats the stored double with the separator that is current at the time of the
        // call, so the same cell reads 1234,5 or 1234.5.
        FormatSettingsScope scope(',');
        EXPECT_EQ(DL("QD").AsString(), "1234,5");
        EXPECT_EQ(DP("fTh").AsString(), "1,072");
    }
    {
        FormatSettingsScope scope('.');
        EXPECT_EQ(DL("QD").AsString(), "1234.5");
    }
}

}  // namespace
}  // namespace sedrano::test
