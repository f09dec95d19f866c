// Sample plants for the wizard pages 8 to 18: each setup makes the inputs of
// one sheet or notebook page of those pages visible. Shared by the tests, the
// wizard benchmark and the program that shows a page.
#pragma once

#include "plant/calc.h"
#include "plant/plantdata.h"
#include "tests/support/calc_test_support.h"

namespace sedrano::test {

// The plant a test row starts from. Each names what makes the row's control
// visible on its page.
enum class PlantSetup {
    Full,             // every option, circular tank with a blade scraper
    Circular,         // NT 1, RT 2
    Hopper,           // NT 2, RT 0
    Rectangular,      // NT 3, RT 1
    BladeCircular,    // NT 1, RT 2
    BladeRect,        // NT 3, RT 2
    FlightRect,       // NT 3, RT 3
    CarbonOnly,       // RZ 1
    Nitrification,    // RZ 3
    Denitrification,  // RZ 0x13, pre-anoxic zone
    BioP,             // anaerobic tank, no precipitation
    Precipitation,    // precipitation, no anaerobic tank
    PrecipBioP,       // both
    Selector,         // aerobic selector
    Stabilisation,    // RZ 7 (aerobic stabilisation): pages 5 and 14 disabled
    LargeReactor,     // every option, a reactor large enough for a share of
                      // denitrification also at the lowest temperature
};

// The record of a setup, fully calculated.
inline TPlantData SetupPlant(PlantSetup s) {
    TPlantData p = test::FullPlant();
    switch (s) {
        case PlantSetup::Full:
        case PlantSetup::Circular:
        case PlantSetup::BladeCircular:
            p.NT = 1;
            p.RT = 2;
            break;
        case PlantSetup::Hopper:
            p.NT = 2;
            p.RT = 0;
            p.dNB = 10;
            p.xNB = 1.7;
            p.dSNB = 1;
            p.HVNB = 1;
            break;
        case PlantSetup::Rectangular:
            p.NT = 3;
            p.RT = 1;
            p.bNB = 6;
            p.lNB = 40;
            break;
        case PlantSetup::BladeRect:
            p.NT = 3;
            p.RT = 2;
            p.bNB = 6;
            p.lNB = 40;
            p.vF = 300;
            p.tS = 0.05;
            break;
        case PlantSetup::FlightRect:
            p.NT = 3;
            p.RT = 3;
            p.bNB = 6;
            p.lNB = 40;
            break;
        case PlantSetup::CarbonOnly:
            p.RZ = RZBit::Carbon;
            break;
        case PlantSetup::Nitrification:
            p.RZ = RZBit::Carbon | RZBit::Nitrification;
            break;
        case PlantSetup::Denitrification:
            p.RZ = RZBit::Carbon | RZBit::Nitrification | RZBit::DN;
            break;
        case PlantSetup::BioP:
            p.RZ = RZBit::Carbon | RZBit::Nitrification | RZBit::DN;
            p.VE = VEBit::MB;
            break;
        case PlantSetup::Precipitation:
            p.VE = 0;
            break;
        case PlantSetup::PrecipBioP:
            p.VE = VEBit::MB;
            break;
        case PlantSetup::Selector:
            p.VE = VEBit::AS;
            break;
        case PlantSetup::Stabilisation:
            p.RZ = RZBit::Carbon | RZBit::Nitrification | RZBit::Stabilisation;
            break;
        case PlantSetup::LargeReactor:
            p.VBB = 10000;
            break;
    }
    CalcAll(p);
    return p;
}

}  // namespace sedrano::test
