// The scraper's required sludge removal flow where it is shown: the plant
// table's field "_QSR", the advice on the solids balance ("QSR") and the
// result on the scraper page. Each takes the one formula; where it has no
// value (no bottom solids, TSBS not above 0) a fresh table's cell is empty and
// the advice and the page count 0.
#include <gtest/gtest.h>

#include "plant/advice.h"
#include "plant/clarifier.h"
#include "plant/datamodul.h"
#include "tests/module/z412late_support.h"
#include "tests/support/advicelines.h"

namespace sedrano::test {
namespace {

const QString kFulfilled =
    QString::fromStdString(FontGreen("The solids balance is fulfilled.<BR>"));
const QString kNotFulfilled =
    QString::fromStdString(FontRed("The solids balance is not fulfilled.<BR>"));

TEST(SludgeRemovalFlow, EachPlaceHandlesAFlowWithoutValueItsOwnWay) {
    struct Case {
        const char* name;
        double isv;  // sludge volume index: 0 leaves no bottom solids (TSBS 0)
        double qsr;  // the scraper's flow
        bool computable;
    } const cases[] = {
        {"bottom solids, scraper flow small", 100, 1, true},
        {"bottom solids, scraper flow large", 100, 1e6, true},
        {"no bottom solids, scraper flow above 0", 0, 1, false},
        {"no bottom solids, no scraper flow", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPlantData p = SetupPlant(PlantSetup::BladeCircular);
        p.ISV = c.isv;
        CalcClarifier(p, 0);
        p.Qsr = c.qsr;
        ASSERT_EQ(p.TSBS > 0, c.computable);
        const double formula = c.computable ? (p.QRS * p.TSRS - p.Qk * p.TSZN) / p.TSBS : 0.0;
        ASSERT_EQ(RequiredSludgeRemovalFlow(p).has_value(), c.computable);

        // The table: the value, or an empty cell (a fresh table has no previous value).
        TDataModul dm;
        dm.Rec = p;
        ASSERT_TRUE(dm.RecordToTables());
        const TField& cell = dm.d.FieldByName("_QSR");
        EXPECT_EQ(cell.IsNull(), !c.computable);
        if (c.computable) {
            EXPECT_DOUBLE_EQ(cell.AsFloat(), formula);
        }

        // The advice: fulfilled when the requirement (0 without a value) is
        // below the scraper's flow.
        EXPECT_EQ(AdviceLines(p, 0, {"QSR"}),
                  QStringList{formula < c.qsr ? kFulfilled : kNotFulfilled});

        // The scraper page (index 10), which recalculates the tank first.
        WizardRig rig;
        rig.Open(p, 10);
        EXPECT_EQ(rig.Text("st_QSR"), F("%5.0f", formula));
    }
}

}  // namespace
}  // namespace sedrano::test
