// Small plant records shared by the calculation tests and benchmarks.
#pragma once

#include <cstddef>
#include <cstring>

#include "plant/defaults.h"
#include "plant/plantdata.h"

namespace sedrano::test {

// A plant with nitrification on BOD basis: defaults plus a typical influent
// in all four load cases (concentrations given), 3000 kg/d BOD, 6000 m³.
inline TPlantData TypicalPlant() {
    TPlantData p = BuiltInDefaults();
    p.RZ = RZBit::Carbon | RZBit::Nitrification;  // objective value 3
    p.BDBSB = 3000;
    p.VBB = 6000;
    p.SSA = 18;
    p.HE = 4.5;
    p.nKask = 3;
    for (TLoadCaseData& lc : p.LC) {
        lc.QD = 12000;
        lc.QT = 700;
        lc.CCSBzb = 600;
        lc.SCSBzb = 250;
        lc.CBSBzb = 300;
        lc.XTSzb = 260;
        lc.CTKNzb = 55;
        lc.SNH4zb = 40;
        lc.SNO3zb = 1;
        lc.CPzb = 9;
        lc.SKSzb = 8;
        lc.SNH4an = 1;
        lc._SNO3an = 8;
        lc.SorgNan = 2;
        lc._SPO4an = 1;
        lc.TSAB = 3.5;
        lc.VdV = 0.3;
        lc.RF = 3;
        lc.fCInput = 1.2;
        lc.fNInput = 1.8;
        lc.cx = 2;
    }
    return p;
}

// A plant with every option: COD basis, nitrification and denitrification,
// simultaneous precipitation with iron, primary settling, an anaerobic tank
// with recirculation, external carbon, standard peak factors, four active
// load cases with loads given in case 3.
inline TPlantData FullPlant() {
    TPlantData p = TypicalPlant();
    p.BM = BMBit::COD;
    p.RZ = RZBit::Carbon | RZBit::Nitrification | RZBit::DN | RZBit::FS;
    p.VE = VEBit::VK | VEBit::MB | VEBit::AS;
    p.FT = 1;
    p.VMB = 800;
    p.VAS = 300;
    for (TLoadCaseData& lc : p.LC) {
        lc.Flags |= FlagsBit::Active | FlagsBit::StdPeakFactors;
        lc.DV = DVBit::PreAnoxic | DVBit::RM | DVBit::EC;
        lc._SNO3an = 5;
        lc.CTKNzb = 70;
    }
    p.LC[1].T = 10;
    p.LC[2].T = 20;
    p.LC[3].T = 15;
    p.LC[3].Flags |= FlagsBit::Loads;
    p.LC[3].BDCSBzb = 8000;
    p.LC[3].BDSCSBzb = 3000;
    p.LC[3].BDBSBzb = 4000;
    p.LC[3].BDXTSzb = 3500;
    p.LC[3].BDTKNzb = 700;
    p.LC[3].BDNH4zb = 500;
    p.LC[3].BDNO3zb = 10;
    p.LC[3].BDPzb = 110;
    // The settling tank: a circular tank with a blade scraper.
    p.NT = 1;
    p.RT = 2;
    p.QM = 1000;
    p.a = 2;
    p.ISV = 100;
    p.tE = 2;
    p.R2B = 0.7;
    p.RV = 0.75;
    p.dNB = 40;
    p.dMB = 4;
    p.HEinl = 2;
    p.HNB = 4;
    p.vSR = 144;
    p.fSR = 1.5;
    p.hSR = 0.3;
    return p;
}

}  // namespace sedrano::test
