// The numeric inputs of wizard pages 0 to 7, typed by hand from the worksheet's
// own description of its pages and handlers (never read from the form's rows):
// which control, on which page, writes which record field into which load
// cases, and what the handler does after writing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tests/module/z412_support.h"

namespace sedrano::test {

// Flags bits of a load case.
inline constexpr std::uint16_t kActive = 0x01;
inline constexpr std::uint16_t kCopyFlows = 0x08;
inline constexpr std::uint16_t kCopyQuality = 0x10;
inline constexpr std::uint16_t kStdFactors = 0x20;
inline constexpr std::uint16_t kLoadsMode = 0x80;

// What a handler does after writing its value.
enum class Then { Refresh, ClearFlows, ClearQuality };

// Which tab of the influent quality must be shown to reach the control.
enum class Tab { None, Concentrations, Loads };

struct NumericInput {
    const char* control;  // object name of the edit (or spin edit)
    int page;             // wizard page index
    const char* typed;    // keys typed; "." becomes the locale's separator
    double entered;       // the number the typed text stands for
    std::size_t offset;   // plant offset, or load-case offset when cases != 0
    unsigned cases;       // load cases written (bit k = case k); 0: a plant field
    double factor;        // stored value = entered * factor
    Then then;
    Tab tab;
    bool spin = false;  // a spin edit (integer value), not a numeric edit
};

// One row per numeric input; pages 4 to 7 share their quantities (controls on
// page 4 without a digit, on pages 5 to 7 with 1, 2, 3).
inline constexpr NumericInput kNumericInputs[] = {
    // Page 1: size class.
    {"edBDBSB", 1, "2345.5", 2345.5, rp::BDBSB, 0, 1, Then::Refresh, Tab::None},
    // Page 2: the number of cascade stages.
    {"spKask", 2, "4", 4, rp::nKask, 0, 1, Then::Refresh, Tab::None, true},

    // Page 4: design load (case 0).
    {"edQD", 4, "4321.5", 4321.5, lc::QD, 0x1, 1, Then::ClearFlows, Tab::None},
    {"edQT", 4, "312.25", 312.25, lc::QT, 0x1, 1, Then::ClearFlows, Tab::None},
    {"edQM", 4, "650.5", 650.5, lc::QWet, 0x1, 1, Then::Refresh, Tab::None},
    {"edCCSBzb", 4, "612.6", 612.6, lc::CCSBzb, 0x1, 1, Then::ClearQuality, Tab::Concentrations},
    {"edSCSBzb", 4, "211.4", 211.4, lc::SCSBzb, 0x1, 1, Then::ClearQuality, Tab::Concentrations},
    {"edCBSBzb", 4, "305.7", 305.7, lc::CBSBzb, 0x1, 1, Then::ClearQuality, Tab::Concentrations},
    {"edXTSzb", 4, "280.3", 280.3, lc::XTSzb, 0x1, 1, Then::ClearQuality, Tab::Concentrations},
    {"edCTKNzb", 4, "55.25", 55.25, lc::CTKNzb, 0x1, 1, Then::ClearQuality, Tab::Concentrations},
    {"edSNH4zb", 4, "33.75", 33.75, lc::SNH4zb, 0x1, 1, Then::ClearQuality, Tab::Concentrations},
    {"edSNO3zb", 4, "1.25", 1.25, lc::SNO3zb, 0x1, 1, Then::ClearQuality, Tab::Concentrations},
    {"edCPzb", 4, "9.5", 9.5, lc::CPzb, 0x1, 1, Then::ClearQuality, Tab::Concentrations},
    {"edSKSzb", 4, "7.75", 7.75, lc::SKSzb, 0x1, 1, Then::ClearQuality, Tab::Concentrations},
    {"edBDCSBzb", 4, "3100.5", 3100.5, lc::BDCSBzb, 0x1, 1, Then::ClearQuality, Tab::Loads},
    {"edBDSCSBzb", 4, "1200.5", 1200.5, lc::BDSCSBzb, 0x1, 1, Then::ClearQuality, Tab::Loads},
    {"edBDBSBzb", 4, "1550.5", 1550.5, lc::BDBSBzb, 0x1, 1, Then::ClearQuality, Tab::Loads},
    {"edBDXTSzb", 4, "1400.5", 1400.5, lc::BDXTSzb, 0x1, 1, Then::ClearQuality, Tab::Loads},
    {"edBDNH4zb", 4, "170.5", 170.5, lc::BDNH4zb, 0x1, 1, Then::ClearQuality, Tab::Loads},
    {"edBDTKNzb", 4, "280.5", 280.5, lc::BDTKNzb, 0x1, 1, Then::ClearQuality, Tab::Loads},
    {"edBDNO3zb", 4, "6.5", 6.5, lc::BDNO3zb, 0x1, 1, Then::ClearQuality, Tab::Loads},
    {"edBDPzb", 4, "45.5", 45.5, lc::BDPzb, 0x1, 1, Then::ClearQuality, Tab::Loads},
    {"edKSzb", 4, "8.25", 8.25, lc::SKSzb, 0x1, 1, Then::ClearQuality, Tab::Loads},
    {"edFC", 4, "1.45", 1.45, lc::fCInput, 0x1, 1, Then::Refresh, Tab::None},
    {"edFN", 4, "2.05", 2.05, lc::fNInput, 0x1, 1, Then::Refresh, Tab::None},
    {"edT", 4, "11.5", 11.5, lc::T, 0x1, 1, Then::Refresh, Tab::None},

    // Page 5: lowest temperature (case 1).
    {"edQD1", 5, "4100.5", 4100.5, lc::QD, 0x2, 1, Then::ClearFlows, Tab::None},
    {"edQT1", 5, "290.25", 290.25, lc::QT, 0x2, 1, Then::ClearFlows, Tab::None},
    {"edCCSBzb1", 5, "590.4", 590.4, lc::CCSBzb, 0x2, 1, Then::ClearQuality, Tab::Concentrations},
    {"edSCSBzb1", 5, "201.6", 201.6, lc::SCSBzb, 0x2, 1, Then::ClearQuality, Tab::Concentrations},
    {"edCBSBzb1", 5, "295.2", 295.2, lc::CBSBzb, 0x2, 1, Then::ClearQuality, Tab::Concentrations},
    {"edXTSzb1", 5, "270.8", 270.8, lc::XTSzb, 0x2, 1, Then::ClearQuality, Tab::Concentrations},
    {"edCTKNzb1", 5, "52.75", 52.75, lc::CTKNzb, 0x2, 1, Then::ClearQuality, Tab::Concentrations},
    {"edSNH4zb1", 5, "31.25", 31.25, lc::SNH4zb, 0x2, 1, Then::ClearQuality, Tab::Concentrations},
    {"edSNO3zb1", 5, "0.75", 0.75, lc::SNO3zb, 0x2, 1, Then::ClearQuality, Tab::Concentrations},
    {"edCPzb1", 5, "8.5", 8.5, lc::CPzb, 0x2, 1, Then::ClearQuality, Tab::Concentrations},
    {"edSKSzb1", 5, "6.75", 6.75, lc::SKSzb, 0x2, 1, Then::ClearQuality, Tab::Concentrations},
    {"edBDCSBzb1", 5, "3000.5", 3000.5, lc::BDCSBzb, 0x2, 1, Then::ClearQuality, Tab::Loads},
    {"edBDSCSBzb1", 5, "1100.5", 1100.5, lc::BDSCSBzb, 0x2, 1, Then::ClearQuality, Tab::Loads},
    {"edBDBSBzb1", 5, "1500.5", 1500.5, lc::BDBSBzb, 0x2, 1, Then::ClearQuality, Tab::Loads},
    {"edBDXTSzb1", 5, "1350.5", 1350.5, lc::BDXTSzb, 0x2, 1, Then::ClearQuality, Tab::Loads},
    {"edBDNH4zb1", 5, "160.5", 160.5, lc::BDNH4zb, 0x2, 1, Then::ClearQuality, Tab::Loads},
    {"edBDTKNzb1", 5, "270.5", 270.5, lc::BDTKNzb, 0x2, 1, Then::ClearQuality, Tab::Loads},
    {"edBDNO3zb1", 5, "5.5", 5.5, lc::BDNO3zb, 0x2, 1, Then::ClearQuality, Tab::Loads},
    {"edBDPzb1", 5, "44.5", 44.5, lc::BDPzb, 0x2, 1, Then::ClearQuality, Tab::Loads},
    {"edKSzb1", 5, "7.25", 7.25, lc::SKSzb, 0x2, 1, Then::ClearQuality, Tab::Loads},
    {"edFC1", 5, "1.35", 1.35, lc::fCInput, 0x2, 1, Then::Refresh, Tab::None},
    {"edFN1", 5, "2.15", 2.15, lc::fNInput, 0x2, 1, Then::Refresh, Tab::None},
    {"edT1", 5, "8.5", 8.5, lc::T, 0x2, 1, Then::Refresh, Tab::None},

    // Page 6: highest temperature (case 2).
    {"edQD2", 6, "3900.5", 3900.5, lc::QD, 0x4, 1, Then::ClearFlows, Tab::None},
    {"edQT2", 6, "280.75", 280.75, lc::QT, 0x4, 1, Then::ClearFlows, Tab::None},
    {"edCCSBzb2", 6, "580.2", 580.2, lc::CCSBzb, 0x4, 1, Then::ClearQuality, Tab::Concentrations},
    {"edSCSBzb2", 6, "199.8", 199.8, lc::SCSBzb, 0x4, 1, Then::ClearQuality, Tab::Concentrations},
    {"edCBSBzb2", 6, "290.6", 290.6, lc::CBSBzb, 0x4, 1, Then::ClearQuality, Tab::Concentrations},
    {"edXTSzb2", 6, "265.4", 265.4, lc::XTSzb, 0x4, 1, Then::ClearQuality, Tab::Concentrations},
    {"edCTKNzb2", 6, "51.25", 51.25, lc::CTKNzb, 0x4, 1, Then::ClearQuality, Tab::Concentrations},
    {"edSNH4zb2", 6, "30.75", 30.75, lc::SNH4zb, 0x4, 1, Then::ClearQuality, Tab::Concentrations},
    {"edSNO3zb2", 6, "0.5", 0.5, lc::SNO3zb, 0x4, 1, Then::ClearQuality, Tab::Concentrations},
    {"edCPzb2", 6, "8.25", 8.25, lc::CPzb, 0x4, 1, Then::ClearQuality, Tab::Concentrations},
    {"edSKSzb2", 6, "6.5", 6.5, lc::SKSzb, 0x4, 1, Then::ClearQuality, Tab::Concentrations},
    {"edBDCSBzb2", 6, "2900.5", 2900.5, lc::BDCSBzb, 0x4, 1, Then::ClearQuality, Tab::Loads},
    {"edBDSCSBzb2", 6, "1050.5", 1050.5, lc::BDSCSBzb, 0x4, 1, Then::ClearQuality, Tab::Loads},
    {"edBDBSBzb2", 6, "1450.5", 1450.5, lc::BDBSBzb, 0x4, 1, Then::ClearQuality, Tab::Loads},
    {"edBDXTSzb2", 6, "1300.5", 1300.5, lc::BDXTSzb, 0x4, 1, Then::ClearQuality, Tab::Loads},
    {"edBDNH4zb2", 6, "150.5", 150.5, lc::BDNH4zb, 0x4, 1, Then::ClearQuality, Tab::Loads},
    {"edBDTKNzb2", 6, "260.5", 260.5, lc::BDTKNzb, 0x4, 1, Then::ClearQuality, Tab::Loads},
    {"edBDNO3zb2", 6, "4.5", 4.5, lc::BDNO3zb, 0x4, 1, Then::ClearQuality, Tab::Loads},
    {"edBDPzb2", 6, "43.5", 43.5, lc::BDPzb, 0x4, 1, Then::ClearQuality, Tab::Loads},
    {"edKSzb2", 6, "7.5", 7.5, lc::SKSzb, 0x4, 1, Then::ClearQuality, Tab::Loads},
    {"edFC2", 6, "1.55", 1.55, lc::fCInput, 0x4, 1, Then::Refresh, Tab::None},
    {"edFN2", 6, "2.25", 2.25, lc::fNInput, 0x4, 1, Then::Refresh, Tab::None},
    {"edT2", 6, "22.5", 22.5, lc::T, 0x4, 1, Then::Refresh, Tab::None},

    // Page 7: special load (case 3).
    {"edQD3", 7, "5200.5", 5200.5, lc::QD, 0x8, 1, Then::ClearFlows, Tab::None},
    {"edQT3", 7, "410.25", 410.25, lc::QT, 0x8, 1, Then::ClearFlows, Tab::None},
    {"edCCSBzb3", 7, "720.8", 720.8, lc::CCSBzb, 0x8, 1, Then::ClearQuality, Tab::Concentrations},
    {"edSCSBzb3", 7, "240.2", 240.2, lc::SCSBzb, 0x8, 1, Then::ClearQuality, Tab::Concentrations},
    {"edCBSBzb3", 7, "360.4", 360.4, lc::CBSBzb, 0x8, 1, Then::ClearQuality, Tab::Concentrations},
    {"edXTSzb3", 7, "330.6", 330.6, lc::XTSzb, 0x8, 1, Then::ClearQuality, Tab::Concentrations},
    {"edCTKNzb3", 7, "64.25", 64.25, lc::CTKNzb, 0x8, 1, Then::ClearQuality, Tab::Concentrations},
    {"edSNH4zb3", 7, "40.75", 40.75, lc::SNH4zb, 0x8, 1, Then::ClearQuality, Tab::Concentrations},
    {"edSNO3zb3", 7, "2.25", 2.25, lc::SNO3zb, 0x8, 1, Then::ClearQuality, Tab::Concentrations},
    {"edCPzb3", 7, "11.5", 11.5, lc::CPzb, 0x8, 1, Then::ClearQuality, Tab::Concentrations},
    {"edSKSzb3", 7, "5.25", 5.25, lc::SKSzb, 0x8, 1, Then::ClearQuality, Tab::Concentrations},
    {"edBDCSBzb3", 7, "3700.5", 3700.5, lc::BDCSBzb, 0x8, 1, Then::ClearQuality, Tab::Loads},
    {"edBDSCSBzb3", 7, "1250.5", 1250.5, lc::BDSCSBzb, 0x8, 1, Then::ClearQuality, Tab::Loads},
    {"edBDBSBzb3", 7, "1850.5", 1850.5, lc::BDBSBzb, 0x8, 1, Then::ClearQuality, Tab::Loads},
    {"edBDXTSzb3", 7, "1700.5", 1700.5, lc::BDXTSzb, 0x8, 1, Then::ClearQuality, Tab::Loads},
    {"edBDNH4zb3", 7, "210.5", 210.5, lc::BDNH4zb, 0x8, 1, Then::ClearQuality, Tab::Loads},
    {"edBDTKNzb3", 7, "330.5", 330.5, lc::BDTKNzb, 0x8, 1, Then::ClearQuality, Tab::Loads},
    {"edBDNO3zb3", 7, "11.5", 11.5, lc::BDNO3zb, 0x8, 1, Then::ClearQuality, Tab::Loads},
    {"edBDPzb3", 7, "59.5", 59.5, lc::BDPzb, 0x8, 1, Then::ClearQuality, Tab::Loads},
    {"edKSzb3", 7, "4.75", 4.75, lc::SKSzb, 0x8, 1, Then::ClearQuality, Tab::Loads},
    {"edFC3", 7, "1.65", 1.65, lc::fCInput, 0x8, 1, Then::Refresh, Tab::None},
    {"edFN3", 7, "2.35", 2.35, lc::fNInput, 0x8, 1, Then::Refresh, Tab::None},
    {"edT3", 7, "17.5", 17.5, lc::T, 0x8, 1, Then::Refresh, Tab::None},
};

// The fields the copy from the design case takes over (flows; concentrations
// or loads by the target case's mode; alkalinity always).
inline constexpr std::size_t kCopiedFlows[] = {lc::QD, lc::QT};
inline constexpr std::size_t kCopiedConcentrations[] = {
    lc::CCSBzb, lc::SCSBzb, lc::CBSBzb, lc::XTSzb, lc::SNH4zb, lc::CTKNzb, lc::SNO3zb, lc::CPzb};
inline constexpr std::size_t kCopiedLoads[] = {lc::BDCSBzb, lc::BDSCSBzb, lc::BDBSBzb, lc::BDXTSzb,
                                               lc::BDNH4zb, lc::BDTKNzb,  lc::BDNO3zb, lc::BDPzb};

}  // namespace sedrano::test
