// Shows the worksheet wizard on one page for a sample plant, to look at it:
//   wizard_show PAGE [PLANT]
// PAGE is the page index 0 to 18; PLANT one of full, circular, hopper,
// rectangular, bladerect, flight, carbon, nitrification, deni, biop,
// precipitation, precipbiop, selector, stabilisation, large, or bod (the
// full plant on BOD basis; default full).
#include <cstdlib>
#include <map>
#include <string>

#include <QApplication>
#include <QString>

#include "module/z412dlg.h"
#include "plant/calc.h"
#include "plant/datamodul.h"
#include "tests/support/wizardplants.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    using sedrano::test::PlantSetup;
    const std::map<std::string, PlantSetup> plants = {
        {"full", PlantSetup::Full},
        {"circular", PlantSetup::Circular},
        {"hopper", PlantSetup::Hopper},
        {"rectangular", PlantSetup::Rectangular},
        {"bladerect", PlantSetup::BladeRect},
        {"flight", PlantSetup::FlightRect},
        {"carbon", PlantSetup::CarbonOnly},
        {"nitrification", PlantSetup::Nitrification},
        {"deni", PlantSetup::Denitrification},
        {"biop", PlantSetup::BioP},
        {"precipitation", PlantSetup::Precipitation},
        {"precipbiop", PlantSetup::PrecipBioP},
        {"selector", PlantSetup::Selector},
        {"stabilisation", PlantSetup::Stabilisation},
        {"large", PlantSetup::LargeReactor},
    };
    const int page = argc > 1 ? std::atoi(argv[1]) : 8;
    const std::string plant = argc > 2 ? argv[2] : "full";
    const auto it = plants.find(plant == "bod" ? "full" : plant);
    if (it == plants.end()) return 2;
    sedrano::TZ412Dlg dlg;
    sedrano::TPlantData rec = sedrano::test::SetupPlant(it->second);
    if (plant == "bod") {
        rec.BM = 0;
        sedrano::CalcAll(rec);
    }
    dlg.DataModul->Rec = rec;
    dlg.EditBegin(QString(), page + 1, 1);
    dlg.move(20, 20);
    dlg.show();
    return app.exec();
}
