// The templates shipped beside the program, generated through the real engine
// over the real tables: the default plant and calculated plants of every kind
// print no row of "*" (an expression the engine cannot read) or "#" (a value
// it cannot compute), the export holds every field of the load-case and plant
// tables, and the print template breaks pages between load cases.
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plant/calc.h"
#include "plant/datamodul.h"
#include "plant/defaults.h"
#include "plant/plantdata.h"
#include "plant/tables.h"
#include "report/report.h"
#include "tests/support/calc_test_support.h"
#include "tests/support/reportplants.h"

namespace sedrano::test {
namespace {

TPlantData Typical() {
    TPlantData p = TypicalPlant();
    CalcAll(p);
    return p;
}

TPlantData Full() {
    TPlantData p = FullPlant();
    CalcAll(p);
    return p;
}

TPlantData RectangularFlight() {
    TPlantData p = FullPlant();
    p.RZ = 7;  // aerobic stabilisation
    p.NT = 3;
    p.RT = 3;
    p.bNB = 6;
    p.lNB = 40;
    CalcAll(p);
    return p;
}

const ReportPlant kPlants[] = {
    {"default", CalculatedDefaults},
    {"typical", Typical},
    {"full", Full},
    {"rectangular with flight scraper", RectangularFlight},
};

using Shipped = ShippedReport;

// A run of three or more "*" or "#" is what the engine prints for a value or
// expression it could not handle.
void ExpectNoFailedValues(const std::string& out, const std::string& where) {
    static const std::regex failed(R"([*]{3,}|#{3,})");
    std::smatch m;
    if (std::regex_search(out, m, failed)) {
        const auto at = static_cast<std::size_t>(m.position(0));
        const auto from = at > 160 ? at - 160 : 0;
        ADD_FAILURE() << where << ": failed value near\n" << out.substr(from, 240);
    }
}

TEST(ShippedTemplates, EveryPlantAndLoadCasePrintsOnlyValues) {
    for (const ReportPlant& plant : kPlants) {
        Shipped s(plant.make());
        for (const char* name : {"Standard.gst", "Standard.gpt", "Standard.gxt"}) {
            for (int row = 0; row < 4; ++row) {
                const std::string where =
                    std::string(plant.name) + ", " + name + ", row " + std::to_string(row);
                SCOPED_TRACE(where);
                std::string out;
                ASSERT_NO_THROW(out = s.Run(name, row));
                ASSERT_GT(out.size(), 1000u);
                ExpectNoFailedValues(out, where);
                // Every placeholder was replaced: no bar is left over.
                EXPECT_EQ(out.find('|'), std::string::npos);
            }
        }
    }
}

TEST(ShippedTemplates, ExportHoldsEveryFieldOfTheLoadCaseAndPlantTables) {
    Shipped s(Full());
    const std::string out = s.Run("Standard.gxt");
    std::vector<std::string> names;
    for (TMemTable* table : {&s.Module().dl, &s.Module().d})
        for (int i = 0; i < table->FieldCount(); ++i) names.push_back(table->Field(i).FieldName());
    ASSERT_EQ(names.size(), 78u + 92u);
    for (const std::string& name : names)
        EXPECT_NE(out.find("<td>" + name + "</td>"), std::string::npos) << name;
}

TEST(ShippedTemplates, ScreenShowsTheChosenLoadCaseAndLinksToTheWizard) {
    TPlantData rec = Full();
    Shipped s(rec);
    const std::string lowest = s.Run("Standard.gst", 1);
    EXPECT_NE(lowest.find("Load case: " + rec.LC[1].Bezeichn.Get()), std::string::npos);
    EXPECT_NE(lowest.find("href=\"SETINDEX 2\""), std::string::npos);
    EXPECT_NE(lowest.find("href=\"EDITDLG 14\""), std::string::npos);
    // Required and actual values are compared: the sludge age line says
    // whether the existing age keeps the required one.
    EXPECT_TRUE(lowest.find("not kept") != std::string::npos ||
                lowest.find(">kept<") != std::string::npos);
}

TEST(ShippedTemplates, PrintBreaksPagesBetweenActiveLoadCasesOnly) {
    TPlantData rec = Full();
    int active = 0;
    for (const auto& lc : rec.LC) active += (lc.Flags & 1) ? 1 : 0;
    Shipped s(rec);
    const std::string out = s.Run("Standard.gpt");
    std::size_t breaks = 0;
    for (std::size_t at = 0; (at = out.find("page-break-before: always", at)) != std::string::npos;
         ++at)
        ++breaks;
    // One break before every active load case after the first, one before the
    // settling tank.
    EXPECT_EQ(breaks, static_cast<std::size_t>(active));
    EXPECT_EQ(out.find("href="), std::string::npos) << "the printed report holds no links";
}

TEST(ShippedTemplates, RenamingTableReachesTheParametersWithAnInnerUnderscore) {
    Shipped s(Full());
    const std::string out = s.Run("Standard.gxt");
    // fXNBM_C is read under its new name; without the renaming its value
    // would print as a row of "*".
    const std::string label = "<td>fXNBM_C</td><td>";
    const std::size_t at = out.find(label);
    ASSERT_NE(at, std::string::npos);
    const char first = out[at + label.size()];
    EXPECT_TRUE(first >= '0' && first <= '9') << out.substr(at, 60);
}

}  // namespace
}  // namespace sedrano::test
