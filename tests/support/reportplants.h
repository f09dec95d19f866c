// Calculated plants of every kind the shipped report must describe truly, and
// a helper that generates a shipped template over a plant's tables with the
// program's own engine. Shared by the report and the printing tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "plant/calc.h"
#include "plant/datamodul.h"
#include "plant/defaults.h"
#include "plant/plantdata.h"
#include "report/report.h"
#include "tests/support/calc_test_support.h"
#include "tests/support/wizardplants.h"

namespace sedrano::test {

inline const std::filesystem::path kShipFolder = SEDRANO_SOURCE_DIR "/resources/ship";

// The built-in defaults, calculated.
inline TPlantData CalculatedDefaults() {
    TPlantData p = BuiltInDefaults();
    CalcAll(p);
    return p;
}

// A town of 50,000 population equivalents: 10,000 m³/d at 300 mg/l BOD5,
// 600 mg/l COD and 55 mg/l TKN, designed at 12 °C for nitrification with
// pre-anoxic denitrification; two circular tanks with suction scrapers; all
// four load cases active. Calculated.
inline TPlantData LargeTownPlant() {
    TPlantData p = TypicalPlant();
    p.RZ = RZBit::Carbon | RZBit::Nitrification | RZBit::DN;
    p.BDBSB = 3000;
    p.VBB = 9000;
    for (TLoadCaseData& lc : p.LC) {
        lc.Flags |= FlagsBit::Active;
        lc.QD = 10000;
        lc.QT = 625;
        lc.CCSBzb = 600;
        lc.CBSBzb = 300;
        lc.CTKNzb = 55;
        lc.DV = DVBit::PreAnoxic;
    }
    p.LC[0].T = 12;
    p.LC[1].T = 10;
    p.LC[2].T = 20;
    p.LC[3].T = 15;
    p.NT = 1;  // circular
    p.RT = 1;  // suction scraper
    p.QM = 1250;
    p.a = 2;
    p.ISV = 100;
    p.tE = 2;
    p.R2B = 0.7;
    p.RV = 0.75;
    p.dNB = 36;
    p.dMB = 4;
    p.HEinl = 2;
    p.HNB = 4;
    CalcAll(p);
    return p;
}

struct ReportPlant {
    const char* name;
    TPlantData (*make)();
};

// The plants the report tests run over, one of each kind.
inline const std::vector<ReportPlant>& ReportPlants() {
    static const std::vector<ReportPlant> plants = {
        {"built-in defaults", CalculatedDefaults},
        {"carbon removal only, BOD basis",
         [] {
             TPlantData p = TypicalPlant();
             p.RZ = RZBit::Carbon;
             p.BM = 0;
             CalcAll(p);
             return p;
         }},
        {"nitrification, pre-anoxic denitrification, chemical P precipitation",
         [] {
             TPlantData p = TypicalPlant();
             p.RZ = RZBit::Carbon | RZBit::Nitrification | RZBit::DN | RZBit::FS;
             p.FT = 1;
             for (TLoadCaseData& lc : p.LC) {
                 lc.DV = DVBit::PreAnoxic;
                 lc._SNO3an = 5;
             }
             CalcAll(p);
             return p;
         }},
        {"aerobic stabilisation, rectangular tank, flight scraper",
         [] {
             TPlantData p = FullPlant();
             p.RZ = RZBit::Carbon | RZBit::Nitrification | RZBit::Stabilisation;
             p.NT = 3;
             p.RT = 3;
             p.bNB = 6;
             p.lNB = 40;
             CalcAll(p);
             return p;
         }},
        {"circular tank, blade scraper", [] { return SetupPlant(PlantSetup::BladeCircular); }},
        {"hopper tank", [] { return SetupPlant(PlantSetup::Hopper); }},
        {"50,000 population equivalents", LargeTownPlant},
        // Too little nitrogen and phosphorus for the biomass: the nitrate and
        // phosphorus checks only warn of the shortage.
        {"nitrogen and phosphorus shortage",
         [] {
             TPlantData p = TypicalPlant();
             p.RZ = RZBit::Carbon | RZBit::Nitrification | RZBit::DN | RZBit::FS;
             p.FT = 1;
             for (TLoadCaseData& lc : p.LC) {
                 lc.DV = DVBit::PreAnoxic;
                 lc.CTKNzb = 5;
                 lc.SNH4zb = 3;
                 lc.CPzb = 0.3;
             }
             CalcAll(p);
             return p;
         }},
    };
    return plants;
}

// Generates the shipped templates over the tables of one plant.
class ShippedReport {
  public:
    explicit ShippedReport(const TPlantData& rec) {
        dm_.Rec = rec;
        dm_.RecordToTables();
        // The shell hands the engine the module's tables in reversed order:
        // parameter, load-case, plant table.
        sets_ = {&dm_.dp, &dm_.dl, &dm_.d};
        report_.DataSets(&sets_);
        report_.LoadVarNames((kShipFolder / "VarNames.tra").string());
    }

    // The template `name` generated with `row` as the shown load case.
    std::string Run(const char* name, int row = 0) {
        std::ifstream in(kShipFolder / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        report_.SetCurrentRow(static_cast<std::uint8_t>(row));
        TTemplateStream stream{text.str(), 0};
        std::string out;
        report_.Generate(&stream, &out, kShipFolder.string());
        return out;
    }

    TDataModul& Module() { return dm_; }

  private:
    TDataModul dm_;
    TDataSetList sets_;
    TReport report_;
};

}  // namespace sedrano::test
