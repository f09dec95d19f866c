// The field lists of the plant, load-case and parameter tables: names, order,
// types, sizes and layout marks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plant/datamodul.h"
#include "plant/tables.h"

namespace sedrano::test {
namespace {

// One line per field: name, type letter (S string, s small integer, i integer,
// f float, d date), size for strings, "h" when hidden, display format.
struct Expected {
    // Compared with TField::FieldName and shown in the failure trace.
    const char* Name;
    // One of the letters that TypeOf maps. Any other letter is read as a float.
    char Type;
    // The expected TField::Size. It is 0 for every type except strings.
    int Size;
    // Inverted before comparing: the field is expected to be visible exactly when this is false.
    bool Hidden;
    // The expected display format. An empty string means the field has none.
    const char* Format;
};

// The fields of the plant table d, in order. ExpectFields checks both the count and every
// position, so adding, dropping or moving a field in the table must be matched in this list.
const Expected kPlant[] = {
    {"Program", 'S', 20, false, ""},   {"Version", 'S', 20, false, ""},
    {"File", 'S', 20, false, ""},      {"Projekt", 'S', 255, false, ""},
    {"Bearbeiter", 'S', 80, true, ""}, {"Datum", 'd', 0, true, ""},
    {"ID", 'i', 0, true, ""},          {"PATH", 'S', 20, false, ""},
    {"Modus", 'i', 0, true, ""},       {"BM", 'i', 0, false, ""},
    {"RZ", 'i', 0, true, ""},          {"RZIEL", 'S', 20, true, ""},
    {"GE", 'i', 0, false, ""},         {"VE", 'i', 0, true, ""},
    {"DN", 's', 0, false, ""},         {"FS", 's', 0, false, ""},
    {"VK", 's', 0, false, ""},         {"MB", 's', 0, false, ""},
    {"AS", 's', 0, false, ""},         {"NS", 's', 0, false, ""},
    {"FT", 'i', 0, true, ""},          {"FTYP", 'S', 40, true, ""},
    {"NT", 'i', 0, true, ""},          {"NTYP", 'S', 40, true, ""},
    {"RT", 'i', 0, true, ""},          {"RTYP", 'S', 40, true, ""},
    {"ST", 'i', 0, false, ""},         {"STYP", 'S', 40, false, ""},
    {"Qsr", 'f', 0, true, ""},         {"_QSR", 'f', 0, false, ""},
    {"BDBSB", 'f', 0, true, ""},       {"_TSBB", 'f', 0, true, "##0.00"},
    {"_TSBA", 'f', 0, true, "##0.00"}, {"_TTS", 'f', 0, true, "##0.00"},
    {"_TTSa", 'f', 0, true, "##0.00"}, {"_SF", 'f', 0, true, "#0.00"},
    {"VBB", 'f', 0, false, "#####0"},  {"_VBB", 'f', 0, true, "#####0"},
    {"nKask", 'f', 0, false, ""},      {"VMB", 'f', 0, false, ""},
    {"VAS", 'f', 0, false, ""},        {"HE", 'f', 0, false, ""},
    {"QM", 'f', 0, false, ""},         {"QZN", 'f', 0, false, ""},
    {"a", 'f', 0, true, ""},           {"ANB", 'f', 0, true, "####0"},
    {"ANBEFF", 'f', 0, false, ""},     {"_ANB", 'f', 0, true, "####0"},
    {"VNB", 'f', 0, true, "####0"},    {"qA", 'f', 0, true, ""},
    {"_qA", 'f', 0, false, ""},        {"qSV", 'f', 0, true, ""},
    {"_qSV", 'f', 0, true, ""},        {"ISV", 'f', 0, true, ""},
    {"tE", 'f', 0, true, ""},          {"RV", 'f', 0, true, ""},
    {"_RV", 'f', 0, true, ""},         {"TSRS", 'f', 0, true, ""},
    {"TSBS", 'f', 0, true, ""},        {"R2B", 'f', 0, true, ""},
    {"TSZN", 'f', 0, false, ""},       {"_TSZN", 'f', 0, false, ""},
    {"Qk", 'f', 0, true, ""},          {"QRS", 'f', 0, true, ""},
    {"H1", 'f', 0, true, ""},          {"H2", 'f', 0, true, ""},
    {"H3", 'f', 0, true, ""},          {"H4", 'f', 0, true, ""},
    {"HNB", 'f', 0, true, ""},         {"_HNB", 'f', 0, true, ""},
    {"HVNB", 'f', 0, false, ""},       {"HEinl", 'f', 0, false, ""},
    {"dNB", 'f', 0, true, ""},         {"_dNB", 'f', 0, true, ""},
    {"dMB", 'f', 0, false, ""},        {"bNB", 'f', 0, true, ""},
    {"lNB", 'f', 0, true, ""},         {"_lNB", 'f', 0, true, ""},
    {"dSNB", 'f', 0, true, ""},        {"xNB", 'f', 0, true, ""},
    {"aR", 'f', 0, true, ""},          {"fSR", 'f', 0, true, ""},
    {"bSR", 'f', 0, true, ""},         {"hSR", 'f', 0, true, ""},
    {"tSR", 'f', 0, true, ""},         {"tS", 'f', 0, true, ""},
    {"lB", 'f', 0, true, ""},          {"lW", 'f', 0, true, ""},
    {"lSR", 'f', 0, true, ""},         {"vSR", 'f', 0, true, ""},
    {"vF", 'f', 0, true, ""},          {"nTr", 'f', 0, true, ""},
};

// The fields of the load-case table dl, in order. ID is the only hidden field here, and it is also
// the only name dl shares with d.
const Expected kLoadCase[] = {
    {"Bezeichn", 'S', 80, false, ""},
    {"Text", 'S', 80, false, ""},
    {"Status", 's', 0, false, ""},
    {"Aktiv", 'i', 0, false, ""},
    {"LNR", 's', 0, false, ""},
    {"ID", 'i', 0, true, ""},
    {"QD", 'f', 0, false, ""},
    {"QT", 'f', 0, false, ""},
    {"CCSBzb", 'f', 0, false, "####0"},
    {"SCSBzb", 'f', 0, false, "####0"},
    {"SCSBizb", 'f', 0, false, "####0"},
    {"XCSBzb", 'f', 0, false, ""},
    {"XCSBizb", 'f', 0, false, "####0"},
    {"SCSBazb", 'f', 0, false, "####0"},
    {"XCSBazb", 'f', 0, false, "####0"},
    {"SCSBdos", 'f', 0, false, "####0"},
    {"CBSBzb", 'f', 0, false, "####0"},
    {"XTSzb", 'f', 0, false, "####0"},
    {"XTSizb", 'f', 0, false, "####0"},
    {"CTKNzb", 'f', 0, false, "###0.0"},
    {"SNH4zb", 'f', 0, false, "###0.0"},
    {"SNO3zb", 'f', 0, false, "###0.0"},
    {"CPzb", 'f', 0, false, "##0.00"},
    {"SKSzb", 'f', 0, false, "##0.00"},
    {"SNH4an", 'f', 0, false, "###0.0"},
    {"SNO3an", 'f', 0, false, "###0.0"},
    {"_SNO3an", 'f', 0, false, "###0.0"},
    {"SorgNan", 'f', 0, false, "###0.0"},
    {"SPO4an", 'f', 0, false, "##0.00"},
    {"_SPO4an", 'f', 0, false, "##0.00"},
    {"SKSan", 'f', 0, false, "##0.00"},
    {"XNBM", 'f', 0, false, ""},
    {"SNH4n0", 'f', 0, false, "###0.0"},
    {"SNH4n", 'f', 0, false, "###0.0"},
    {"SNO3d0", 'f', 0, false, "###0.0"},
    {"SNO3dmax", 'f', 0, false, "###0.0"},
    {"SNO3d", 'f', 0, false, "###0.0"},
    {"EC", 's', 0, false, ""},
    {"RM", 's', 0, false, ""},
    {"XCSBBM", 'f', 0, false, ""},
    {"XCSBIBM", 'f', 0, false, ""},
    {"XPBM", 'f', 0, false, ""},
    {"XPBIOP", 'f', 0, false, ""},
    {"XPF", 'f', 0, false, "##0.00"},
    {"FM", 'f', 0, false, ""},
    {"Beta", 'f', 0, false, ""},
    {"TSBB", 'f', 0, false, "##0.00"},
    {"TSAB", 'f', 0, false, "##0.00"},
    {"T", 'f', 0, false, "#0.00"},
    {"TTS", 'f', 0, false, "##0.00"},
    {"TTSa", 'f', 0, false, "##0.00"},
    {"SF", 'f', 0, false, "#0.00"},
    {"MH", 'f', 0, false, "#####0"},
    {"MX", 'f', 0, false, ""},
    {"MI", 'f', 0, false, "#####0"},
    {"MP", 'f', 0, false, "#####0"},
    {"MF", 'f', 0, false, "#####0"},
    {"VBBges", 'f', 0, false, ""},
    {"VdV", 'f', 0, false, "#0.00"},
    {"DV", 'i', 0, false, ""},
    {"DVERF", 'S', 40, false, ""},
    {"RF", 'f', 0, false, ""},
    {"_RF", 'f', 0, false, ""},
    {"tT", 'f', 0, false, "#0.00"},
    {"_tT", 'f', 0, false, ""},
    {"QKask", 'f', 0, false, ""},
    {"_QKask", 'f', 0, false, ""},
    {"fC", 'f', 0, false, "#0.00"},
    {"fN", 'f', 0, false, "#0.00"},
    {"cs", 'f', 0, false, "#0.00"},
    {"cx", 'f', 0, false, "#0.00"},
    {"OVc", 'f', 0, false, "#####0"},
    {"OVcb", 'f', 0, false, ""},
    {"OVcc", 'f', 0, false, "#####0"},
    {"OVn", 'f', 0, false, "#####0"},
    {"OVd", 'f', 0, false, "#####0"},
    {"OVh", 'f', 0, false, "####0.0"},
    {"OCh", 'f', 0, false, "####0.0"},
};

// Only the names are listed. The test of dp checks the types itself: the first field is a string
// of size 40, and every field is visible.
const char* const kParameterNames[] = {
    "ParamBez", "fTh",     "fTa",       "fTd",      "Yh",         "Bh",       "Ya",
    "Ba",       "Mueamax", "kN",        "fOVs",     "fOVe",       "fOVd",     "fP",
    "fI",       "fdP",     "fbP",       "fKS",      "fSI",        "fCT",      "fOT",
    "fA",       "iB",      "iI",        "PB",       "fXNBM",      "fXNBM_C",  "fXPBM",
    "fXPBM_C",  "fXPBIOP", "fXPBIOP_C", "fXPBIOPD", "fXPBIOPD_C", "fXPBIOPT", "fXPBIOPT_C",
    "fCSB_A",   "fCSB_B",  "fCSB_B_VK", "fCSB_i",   "fCSB_oTS",
};

// Turns a type letter of Expected into a field type. The default branch covers 'f' and any unknown
// letter, so a mistyped letter silently expects Float.
TFieldType TypeOf(char c) {
    switch (c) {
        case 'S':
            return TFieldType::String;
        case 's':
            return TFieldType::SmallInt;
        case 'i':
            return TFieldType::Integer;
        case 'd':
            return TFieldType::Date;
        default:
            return TFieldType::Float;
    }
}

// Taking the array by reference makes N its length. The count is asserted before the loop, so
// Field is never asked for a position the table lacks.
template <size_t N>
void ExpectFields(const TMemTable& table, const Expected (&expected)[N]) {
    ASSERT_EQ(table.FieldCount(), static_cast<int>(N));
    for (size_t i = 0; i < N; ++i) {
        const TField& f = table.Field(static_cast<int>(i));
        // Names the table, the 1-based field position and the expected name, so a failure points
        // at one entry of the list.
        SCOPED_TRACE(std::string(table.Name()) + " field " + std::to_string(i + 1) + " " +
                     expected[i].Name);
        EXPECT_EQ(f.FieldName(), expected[i].Name);
        EXPECT_EQ(f.DataType(), TypeOf(expected[i].Type));
        EXPECT_EQ(f.Size(), expected[i].Size);
        EXPECT_EQ(f.Visible(), !expected[i].Hidden);
        EXPECT_EQ(f.DisplayFormat(), expected[i].Format);
    }
}

TEST(TableFields, PlantTableHas92FieldsInOrder) {
    // Each test builds its own module. Its tables already have their fields after construction,
    // before any record is loaded.
    TDataModul dm;
    ExpectFields(dm.d, kPlant);
    EXPECT_EQ(dm.d.Name(), "d");
}

TEST(TableFields, LoadCaseTableHas78FieldsInOrder) {
    TDataModul dm;
    ExpectFields(dm.dl, kLoadCase);
    EXPECT_EQ(dm.dl.Name(), "dl");
}

TEST(TableFields, ParameterTableHas40FieldsInOrder) {
    TDataModul dm;
    ASSERT_EQ(dm.dp.FieldCount(), 40);
    EXPECT_EQ(dm.dp.Name(), "dp");
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(kParameterNames[i]);
        EXPECT_EQ(dm.dp.Field(i).FieldName(), kParameterNames[i]);
        // Position 0, ParamBez, is the only string. The other 39 fields are floats.
        EXPECT_EQ(dm.dp.Field(i).DataType(), i == 0 ? TFieldType::String : TFieldType::Float);
        EXPECT_TRUE(dm.dp.Field(i).Visible());
    }
    // Size is checked only for the string field, since floats carry 0.
    EXPECT_EQ(dm.dp.Field(0).Size(), 40);
}

TEST(TableFields, OnlyIDIsSharedAndLookupIgnoresCase) {
    TDataModul dm;
    for (int i = 0; i < dm.d.FieldCount(); ++i) {
        const std::string& name = dm.d.Field(i).FieldName();
        // Every field name of d is searched for in both other tables. ID must be found there, and
        // every other name must not.
        const bool inOther = dm.dl.FindField(name) != nullptr || dm.dp.FindField(name) != nullptr;
        EXPECT_EQ(inOther, name == "ID") << name;
    }
    for (int i = 0; i < dm.dl.FieldCount(); ++i) {
        // No load-case field name may also be a parameter field.
        EXPECT_EQ(dm.dp.FindField(dm.dl.Field(i).FieldName()), nullptr)
            << dm.dl.Field(i).FieldName();
    }
    // FindField ignores case and returns a pointer to the field, or nullptr when there is none.
    // FieldByName returns a reference to the same field object.
    EXPECT_EQ(dm.d.FindField("projekt"), dm.d.FindField("Projekt"));
    EXPECT_EQ(dm.dl.FindField("ccsbZB"), &dm.dl.FieldByName("CCSBzb"));
    EXPECT_EQ(dm.d.FindField("pH"), nullptr);  // record fields without a table field stay invisible
    EXPECT_EQ(dm.dl.FindField("OVges"), nullptr);
}

TEST(TableFields, TheModuleListsItsTablesInTheOrderDDlDp) {
    TDataModul dm;
    // TableList points at the module's own tables in the order d, dl, dp.
    ASSERT_EQ(dm.TableList.size(), 3u);
    EXPECT_EQ(dm.TableList[0], &dm.d);
    EXPECT_EQ(dm.TableList[1], &dm.dl);
    EXPECT_EQ(dm.TableList[2], &dm.dp);
    // A new module has fields but no rows in any table.
    EXPECT_EQ(dm.d.RecordCount(), 0);
    EXPECT_EQ(dm.dl.RecordCount(), 0);
    EXPECT_EQ(dm.dp.RecordCount(), 0);
    // A table named x with an empty field list.
    TMemTable extra("x", {});
    // AddDataSet puts the added table at the front of TableList, ahead of d.
    dm.AddDataSet(extra);
    EXPECT_EQ(dm.TableList.front(), &extra);
}

}  // namespace
}  // namespace sedrano::test
