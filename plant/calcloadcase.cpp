// The calculation of one load case: nitrogen and phosphorus balance, required
// sludge age and volume of the design case, existing sludge age, sludge
// masses, safety factors, peak factors, oxygen, alkalinity and pH.
//
// The whole case runs under one fault guard: an arithmetic fault ends the
// case at the faulting operation, so every field is written at the point its
// step computes it, never earlier or later.
#include "plant/arith.h"
#include "plant/calc.h"
#include "plant/formulas.h"

namespace sedrano {
namespace {

// Working values of one case (nothing of this is written).
struct CaseContext {
    TPlantData& plant;
    TLoadCaseData& lc;
    const TParameters& P;
    uint8_t index;
    int O;         // objective value, low four bits of RZ
    uint8_t Proc;  // denitrification process, low four bits of DV
    bool DN, FS, MB, AS, NS, RM, EC, Std, COD;
    Num V;   // tank volume of the case
    Num bF;  // decay rate at temperature
    Num q;   // QD / 1000: mg/l into kg/d
    Num Bc;  // the plant's BOD load clamped to 1200 .. 6000 kg/d
    Num D;   // sludge-forming part of the external carbon

    // A parameter on BOD basis or its twin on COD basis.
    Num Prime(double bod, double cod) const { return COD ? cod : bod; }
    // Reference concentration of nutrient uptake.
    Num Cref() const { return COD ? lc.CCSBzb : lc.CBSBzb; }
    // Substrate of biomass growth.
    Num Csub() const { return COD ? Num(lc.CCSBazb) / 0.8 / P.fCSB_oTS : Num(lc.CBSBzb); }
    // Inert and inorganic solids.
    Num Xin() const {
        return COD ? Num(lc.XCSBizb) / 0.8 / P.fCSB_oTS + lc.XTSizb : Num(P.fP) * lc.XTSzb;
    }
    // Yield.
    Num Y() const { return COD ? P.Yh_C : P.Yh; }
};

// Step 2, working values: the objective and process numbers, the option bits,
// the basis and the tank volume V of the case (nothing is written).
CaseContext MakeContext(TPlantData& plant, uint8_t index) {
    TLoadCaseData& lc = plant.LC[index];
    CaseContext c{plant,
                  lc,
                  plant.P,
                  index,
                  plant.RZ & RZBit::ObjectiveMask,
                  static_cast<uint8_t>(lc.DV & DVBit::ProcessMask),
                  false,
                  false,
                  false,
                  false,
                  false,
                  false,
                  false,
                  false,
                  false,
                  Num(0),
                  Num(0),
                  Num(0),
                  Num(0),
                  Num(0)};
    c.DN = plant.RZ & RZBit::DN;
    c.FS = plant.RZ & RZBit::FS;
    c.MB = plant.VE & VEBit::MB;
    c.AS = plant.VE & VEBit::AS;
    c.NS = plant.VE & VEBit::NS;
    c.RM = lc.DV & DVBit::RM;
    c.EC = lc.DV & DVBit::EC;
    c.Std = lc.Flags & FlagsBit::StdPeakFactors;
    c.COD = plant.BM & BMBit::COD;
    if (c.O == 1 && c.AS)
        c.V = Num(plant.VBB) + plant.VAS;
    else if (c.Proc == DVBit::PreAnoxic && c.RM)
        c.V = Num(plant.VBB) + plant.VMB;
    else
        c.V = plant.VBB;
    return c;
}

// Step 3, temperature: the temperature factors, then bF and q.
void Temperature(CaseContext& c) {
    TLoadCaseData& lc = c.lc;
    lc.FTempA = Pow(c.P.fTa, Num(lc.T) - 15).v;
    lc.FTempH = Pow(c.P.fTh, Num(lc.T) - 15).v;
    c.bF = Num(c.P.Bh) * lc.FTempH;
    c.q = Num(lc.QD) / 1000;
}

// Step 4, required safety factor: from the clamped BOD load, adjusted by the
// case's previous fN.
void RequiredSafetyFactor(CaseContext& c) {
    TPlantData& plant = c.plant;
    TLoadCaseData& lc = c.lc;
    c.Bc = plant.BDBSB;
    if (c.Bc < 1200)
        c.Bc = 1200;
    else if (c.Bc > 6000)
        c.Bc = 6000;
    plant._SF = (Num(1.45) + Num(0.35) * (Num(6000) - c.Bc) / 4800).v;
    if (!c.Std && plant.BDBSB < 6000 && lc.fN >= 1.0 && lc.fN < 1.8)
        plant._SF = (Num(plant._SF) - (Num(1.8) - lc.fN) / 0.8 * (Num(plant._SF) - 1.45)).v;
}

// Step 5, nitrogen balance: nitrogen incorporated, available, nitrified and
// to be denitrified; the denitrification results start from zero.
void Nitrogen(CaseContext& c) {
    TLoadCaseData& lc = c.lc;
    lc.XNBM = (c.Prime(c.P.fXNBM, c.P.fXNBM_C) * c.Cref()).v;
    if (lc.XNBM > lc.CTKNzb) {
        lc.WarnFlags |= WarnBit::Nitrogen;
        lc.XNBM = lc.CTKNzb;
    }
    const Num n0 = Num(lc.CTKNzb) - lc.SorgNan - lc.XNBM;
    lc.SNH4n0 = n0 > 0 ? n0.v : 0.0;
    if (c.O < 2) lc.SNH4an = lc.SNH4n0;
    const Num n = Num(lc.SNH4n0) - lc.SNH4an;
    lc.SNH4n = n > 0 ? n.v : 0.0;
    lc.SNO3dmax = 0;
    lc.SNO3d = 0;
    lc.SNO3d0 = (Num(lc.SNO3zb) + lc.SNH4n).v;
    lc.SNO3an = lc.SNO3d0;
    lc.SCSBdos = 0;
    lc._RF = 0;
    lc._tT = 0;
    lc._QKask = 0;
}

// Step 6, denitrification: capacity, external carbon dose, effluent nitrate
// and the limit of the process.
void Denitrification(CaseContext& c) {
    TLoadCaseData& lc = c.lc;
    if (!c.DN) {
        lc.VdV = 0;
        return;
    }
    lc.VdVmax = 0.5;
    if (lc.VdV < 0.1) return;
    const Num n = Num(lc.SNO3d0) - lc._SNO3an;  // nitrate to remove
    const Num capacity = DenitCapacity(c.Proc, lc.VdV, lc.T);
    lc.SNO3dmax = (c.COD ? capacity * 0.5 * lc.CCSBzb : capacity * lc.CBSBzb).v;
    if (lc.SNO3dmax < n.v && c.EC) {
        lc.SCSBdos = (Num(5) * (n - lc.SNO3dmax)).v;
        lc.SNO3dmax = n.v;
    }
    const Num rest = Num(lc.SNO3d0) - lc.SNO3dmax;
    lc.SNO3an = rest > 0 ? rest.v : 0.0;
    switch (c.Proc) {
        case DVBit::PreAnoxic:
            if (c.index == 1) {
                if (lc.SNO3an > 0) lc._RF = (Num(lc.SNH4n) / lc.SNO3an - 1).v;
            } else {
                if (lc._SNO3an > 0) lc._RF = (Num(lc.SNH4n) / lc._SNO3an - 1).v;
            }
            if (lc.RF > -1) lc.SNO3an = Max(lc.SNO3an, Num(lc.SNH4n) / (Num(lc.RF) + 1)).v;
            break;
        case DVBit::Cascaded: {
            const Num stages = Trunc(c.plant.nKask);
            if (stages.v == 2)
                lc._QKask = 0.44;
            else if (stages.v == 3)
                lc._QKask = 0.28;
            else if (stages.v == 4)
                lc._QKask = 0.20;
            if (c.plant.nKask > 0) lc.SNO3an = Max(lc.SNO3an, Num(lc.SNH4n) * lc._QKask / 2).v;
            lc._QKask = (Num(100) * lc._QKask).v;
            break;
        }
        case DVBit::Alternating:
        case DVBit::Intermittent:
            if (lc.SNH4n > 0 && lc.QT > 0)
                lc._tT = (Num(lc.SNO3an) / lc.SNH4n * c.plant.VBB / lc.QT).v;
            break;
        default:
            break;
    }
    lc.SNO3d = (Num(lc.SNO3d0) - lc.SNO3an).v;
}

// Step 7, phosphorus: normal and biological uptake, the precipitant and the
// phosphorus to precipitate.
void Phosphorus(CaseContext& c) {
    TPlantData& plant = c.plant;
    TLoadCaseData& lc = c.lc;
    TParameters& P = plant.P;
    lc.XPBM = (c.Prime(P.fXPBM, P.fXPBM_C) * c.Cref()).v;
    lc.XPBIOP = 0;
    if (c.DN && (c.Proc == DVBit::PreAnoxic || c.Proc == DVBit::Cascaded))
        lc.XPBIOP = (c.Prime(P.fXPBIOPD, P.fXPBIOPD_C) * c.Cref()).v;
    if (c.MB && plant.VMB > 0) {
        lc.XPBIOP = (c.Prime(P.fXPBIOP, P.fXPBIOP_C) * c.Cref()).v;
        if (lc.T <= 10 && lc.SNO3an >= 15)
            lc.XPBIOP = (c.Prime(P.fXPBIOPT, P.fXPBIOPT_C) * c.Cref()).v;
        if (c.RM) lc.XPBIOP = (c.Prime(P.fXPBIOPD, P.fXPBIOPD_C) * c.Cref()).v;
    }
    if (lc.XPBM > lc.CPzb) {
        lc.WarnFlags |= WarnBit::Phosphorus;
        lc.XPBM = lc.CPzb;
        lc.XPBIOP = 0;
    } else if ((Num(lc.XPBM) + lc.XPBIOP).v > lc.CPzb) {
        lc.XPBIOP = (Num(lc.CPzb) - lc.XPBM).v;
    }
    lc.Beta = 1.5;
    switch (plant.FT) {
        case 0:
            plant.MolFM = 0;
            P.fbP = 0;
            P.fKS = 0;
            break;
        case 1:
            plant.MolFM = 56;
            P.fbP = (Num(2.5) * plant.MolFM / 31).v;
            P.fKS = (Num(0.06) * plant.MolFM / 31).v;
            break;
        case 2:
            plant.MolFM = 56;
            P.fbP = (Num(2.5) * plant.MolFM / 31).v;
            P.fKS = (Num(0.04) * plant.MolFM / 31).v;
            break;
        case 3:
            plant.MolFM = 27;
            P.fbP = (Num(4) * plant.MolFM / 31).v;
            P.fKS = (Num(0.11) * plant.MolFM / 31).v;
            break;
        default:
            break;
    }
    lc.XPF = 0;
    lc.FM = 0;
    lc.SPO4an = (Num(lc.CPzb) - lc.XPBM - lc.XPBIOP).v;
    if (c.FS && lc.SPO4an > lc._SPO4an) {
        lc.XPF = (Num(lc.SPO4an) - lc._SPO4an).v;
        lc.SPO4an = lc._SPO4an;
        lc.FM = (Num(lc.Beta) * lc.XPF * plant.MolFM / 31).v;
    }
}

// Step 8, dry matter and dose term: D and the mean dry matter TSBB of the tank.
void DryMatter(CaseContext& c) {
    TLoadCaseData& lc = c.lc;
    if (lc.SCSBdos <= 10)
        c.D = 0;
    else
        c.D = c.COD ? Num(lc.SCSBdos) / 0.8 / c.P.fCSB_oTS : Num(0.5) * lc.SCSBdos;
    if (c.Proc != DVBit::Cascaded) {
        lc.TSBB = lc.TSAB;
    } else {
        const Num stages = Trunc(c.plant.nKask);
        if (stages.v == 2)
            lc.TSBB = (Num(1.14) * lc.TSAB).v;
        else if (stages.v == 3)
            lc.TSBB = (Num(1.2) * lc.TSAB).v;
        else if (stages.v == 4)
            lc.TSBB = (Num(1.23) * lc.TSAB).v;
    }
}

// Biomass sludge mass Y × q × S / (1 / t + bF) × (1 + fI × bF × t) of the
// substrate S at the sludge age t.
Num BiomassMass(const CaseContext& c, Num S, Num t) {
    return c.Y() * c.q * S / (Num(1) / t + c.bF) * (Num(1) + Num(c.P.fI) * c.bF * t);
}

// The five sludge masses at the sludge age t, stored one field after the
// other so that a fault leaves the earlier ones written.
struct SludgeMassFields {
    double& MH;
    double& MX;
    double& MI;
    double& MP;
    double& MF;
};

void StoreSludgeMasses(const CaseContext& c, double t, SludgeMassFields m) {
    const TLoadCaseData& lc = c.lc;
    m.MH = 0;
    m.MX = 0;
    if (t > 0) {
        m.MH = BiomassMass(c, c.Csub(), t).v;
        m.MX = BiomassMass(c, c.D, t).v;
    }
    m.MI = (c.q * c.Xin() * t).v;
    m.MP = (c.q * lc.XPBIOP * 3 * t).v;
    m.MF = (c.q * lc.XPF * lc.Beta * c.P.fbP * t).v;
}

// Step 9, required sludge age and volume (design case only).
void RequiredVolume(CaseContext& c) {
    TPlantData& plant = c.plant;
    TLoadCaseData& lc = c.lc;
    const TParameters& P = c.P;
    switch (c.O) {
        case 1:
            plant._TTS = (Num(4) + (Num(6000) - c.Bc) / 4800).v;
            break;
        case 2:
        case 3: {
            Num t = Num(1.6) * plant._SF / P.Mueamax / lc.FTempA;
            if (lc.VdV < 1) t = t / (Num(1) - lc.VdV);
            plant._TTS = t.v;
            break;
        }
        case 4:
        case 5:
        case 6:
        case 7:
            if (c.NS || !c.DN)
                plant._TTS = 20;
            else if (lc.T <= 12)
                plant._TTS = 25;
            else
                plant._TTS = Max(20, Num(25) * Pow(P.fTh, Num(12) - lc.T)).v;
            break;
        default:
            break;
    }
    StoreSludgeMasses(c, plant._TTS, {plant._MH, plant._MX, plant._MI, plant._MP, plant._MF});
    if (lc.TSBB > 0) {
        Num v = (Num(plant._MH) + plant._MX + plant._MI + plant._MP + plant._MF) / lc.TSBB;
        if (c.O == 1 && c.AS) v = v - plant.VAS;
        plant._VBB = v.v;
    }
}

// Step 10, existing sludge age: the sludge age at which the volume V holds the
// sludge, from the solids balance c2 × t² + c1 × t + c0 = 0.
void ExistingSludgeAge(CaseContext& c) {
    TLoadCaseData& lc = c.lc;
    const TParameters& P = c.P;
    lc.TTS = 0;
    const Num Sp = c.q * (Num(3) * lc.XPBIOP + c.Xin() + Num(lc.Beta) * P.fbP * lc.XPF);
    const Num Sb = c.Y() * c.q * (c.Csub() + c.D);
    const Num c2 = Sb * P.fI * c.bF + Sp * c.bF;
    const Num c1 = Sb + Sp - Num(lc.TSBB) * c.V * c.bF;
    const Num c0 = Num(-lc.TSBB) * c.V;
    if (c2.v != 0) {
        const Num p = c1 / c2;
        const Num half = p / 2;
        lc.TTS = (Sqrt(half * half - c0 / c2) - half).v;
    }
}

// Step 11, case results: sludge masses, COD balance, volumes and the existing
// safety factor of the case.
void CaseResults(CaseContext& c) {
    TLoadCaseData& lc = c.lc;
    const TParameters& P = c.P;
    StoreSludgeMasses(c, lc.TTS, {lc.MH, lc.MX, lc.MI, lc.MP, lc.MF});
    lc.XCSBBM = (Num(lc.CCSBazb) * P.Yh_C / (c.bF * lc.TTS + 1)).v;
    lc.XCSBIBM = (Num(0.2) * lc.XCSBBM * c.bF * lc.TTS).v;
    lc.XCSBges = (Num(lc.XCSBizb) + lc.XCSBBM + lc.XCSBIBM).v;
    lc.CCSBOV = (Num(lc.CCSBzb) - lc.SCSBizb - lc.XCSBges).v;
    lc.VD = (c.V * lc.VdV).v;
    lc.VN = (c.V - lc.VD).v;
    lc.SF = (Num(lc.TTS) * lc.FTempA * P.Mueamax / 1.6 * (Num(1) - lc.VdV)).v;
}

// Step 12, largest denitrification share (lowest-temperature case only), under
// a guard of its own.
void LargestDenitShare(CaseContext& c) {
    TLoadCaseData& lc = c.lc;
    lc.VdVmax = 0;
    Guarded([&] {
        if (lc.TTS > 0) {
            Num v = Num(1) - Num(1.92) / c.P.Mueamax / lc.FTempA / lc.TTS;
            if (v < 0.1)
                v = 0;
            else if (v > 0.5)
                v = 0.5;
            lc.VdVmax = v.v;
        }
    });
}

// Step 13, peak factors: as entered, or from the sludge age of the design case.
void PeakFactors(CaseContext& c) {
    TLoadCaseData& lc = c.lc;
    lc.fC = lc.fCInput;
    lc.fN = lc.fNInput;
    const double tts0 = c.plant.LC[0].TTS;
    if (tts0 > 0) {
        if (c.Std || lc.fCInput < 1) lc.fC = PeakFactorC(tts0);
        if (c.Std || lc.fNInput < 1) lc.fN = PeakFactorN(tts0, c.plant.BDBSB);
    }
}

// Step 14, oxygen: daily and peak hourly demand, saturation and the oxygen
// transfer required.
void Oxygen(CaseContext& c) {
    TLoadCaseData& lc = c.lc;
    const TParameters& P = c.P;
    lc.OVcb =
        (c.q * lc.CBSBzb * (Num(P.fOVs) + Num(P.fOVe) * lc.TTS * lc.FTempH / (c.bF * lc.TTS + 1)))
            .v;
    lc.OVcc = (c.q * lc.CCSBOV).v;
    const Num OVc = c.COD ? lc.OVcc : lc.OVcb;
    lc.OVn = (Num(4.3) * c.q * lc.SNH4n).v;
    lc.OVd = (Num(-2.9) * c.q * (Num(lc.SNO3d) - Num(lc.SCSBdos) / 5)).v;
    lc.OVges = (OVc + lc.OVn + lc.OVd).v;
    lc.OVh =
        Max((OVc + lc.OVd + Num(lc.fN) * lc.OVn) / 24, (Num(lc.fC) * (OVc + lc.OVd) + lc.OVn) / 24)
            .v;
    lc.cs = O2Saturation(lc.T);
    if (lc.cx < lc.cs) {
        lc.OCh = (Num(lc.OVh) * lc.cs / (Num(lc.cs) - lc.cx)).v;
        if (c.DN && c.Proc > 4 && lc.VdV < 1) lc.OCh = (Num(lc.OCh) / (Num(1) - lc.VdV)).v;
    }
}

// Step 15, alkalinity and pH of the tank.
void AlkalinityAndPH(CaseContext& c) {
    TPlantData& plant = c.plant;
    TLoadCaseData& lc = c.lc;
    lc.SKSan =
        (Num(lc.SKSzb) -
         Num(0.07) * (Num(lc.SNH4zb) - lc.SNH4an + lc.SNO3an + Num(lc.SCSBdos) / 5 - lc.SNO3zb) +
         Num(0.03) * lc.XPF - Num(c.P.fKS) * lc.Beta * lc.XPF)
            .v;
    if (plant.SSA > 0) {
        const Num x =
            Num(lc.SKSan) / 0.0021 / plant.SSA / HenryCO2(lc.T) / (Num(plant.HE) / 30 + 1);
        if (x > 0) lc.pH = (Num(PK1Carbonic(lc.T)) + Log10(x)).v;
    }
}

// The steps in their order; each writes its fields where it computes them.
void CalcSteps(TPlantData& plant, uint8_t index) {
    plant.LC[index].WarnFlags = 0;              // 1 warnings: all cleared
    CaseContext c = MakeContext(plant, index);  // 2 working values
    Temperature(c);                             // 3 temperature
    RequiredSafetyFactor(c);                    // 4 required safety factor
    Nitrogen(c);                                // 5 nitrogen balance
    Denitrification(c);                         // 6 denitrification
    Phosphorus(c);                              // 7 phosphorus
    DryMatter(c);                               // 8 dry matter and dose term
    if (index == 0) RequiredVolume(c);          // 9 required sludge age and volume (design case)
    ExistingSludgeAge(c);                       // 10 existing sludge age
    CaseResults(c);                             // 11 case results
    if (index == 1) LargestDenitShare(c);       // 12 largest denitrification share (lowest temp.)
    PeakFactors(c);                             // 13 peak factors
    Oxygen(c);                                  // 14 oxygen
    AlkalinityAndPH(c);                         // 15 alkalinity and pH
}

}  // namespace

void CalcLoadCase(TPlantData& plant, uint8_t index) {
    if (index > 3) return;
    Guarded([&] { CalcSteps(plant, index); });
}

}  // namespace sedrano
