// The plant record: every input and result of one plant design as one
// contiguous image of 6,784 bytes, the whole content of a calculation file
// (".gda") and of the defaults file (".gdt").
//
// Naming:
// - Members carry the field names of the record (`Projekt`, `Datum`, `QD`,
//   `_TTS`, ...); a leading underscore marks the required/permissible value
//   beside an existing one and is part of the name.
// - Each field's comment gives its offset (decimal, then hex), a few words and
//   the unit in brackets ("[-]": dimensionless). In a load case, names ending
//   in `zb` are influent values and names ending in `an` effluent values.
// - Reserved areas are byte arrays named `Res_<hex offset>`; nothing reads or
//   writes them, but they are part of the image and survive copy, read, write.
// - The four load cases are `LC[0]` (design load) .. `LC[3]` (special load).
// - The 35 parameters P0..P34 are the members of `P` (`P.fTh`, `P.Yh_C`, ...);
//   P4, P13 and P14 have no name in the tables and are `P4`, `P13`, `P14`.
//   By index: `rec.P[i]` or `rec.Param(i)`, and the constants in `prm`
//   (`prm::fTh` = 0 ... `prm::fCSB_oTS` = 34).
// - Bits are masks on the byte or word, never bit-fields: `BMBit`, `RZBit`,
//   `GEBit`, `VEBit`, `FlagsBit`, `WarnBit`, `DVBit`, `FSCaseBit`.
// - Short strings are `TShortString` (length byte + 255 Windows-1252 bytes);
//   `Get()`/`Set()` speak UTF-8.
//
// `TPlantData r{}` (or ZeroPlantData()) is 6,784 zero bytes; `TPlantData r;`
// leaves the bytes undefined. BuiltInDefaults (plant/defaults.h) gives the
// record a new calculation starts from.
// Copy with assignment or memcpy; compare only with `SameBytes` (memcmp):
// `==` on doubles breaks on NaN and -0.0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/ansi.h"

namespace sedrano {

// One short string of the record: length byte L, then 255 bytes of which the
// first L are the text in Windows-1252. The bytes after the text are kept as
// they are when a shorter text is written.
struct TShortString {
    static constexpr size_t kCapacity = 255;
    uint8_t Len;
    char Chars[kCapacity];

    // The raw Windows-1252 text.
    std::string_view Bytes() const { return std::string_view(Chars, Len); }
    // The text as UTF-8.
    std::string Get() const { return AnsiToUtf8(Bytes()); }
    // Stores raw Windows-1252 bytes, cut to 255; the tail after them stays.
    void SetBytes(std::string_view ansi) {
        const size_t n = ansi.size() < kCapacity ? ansi.size() : kCapacity;
        if (n > 0) std::memcpy(Chars, ansi.data(), n);
        Len = static_cast<uint8_t>(n);
    }
    // Stores a UTF-8 text: converted to Windows-1252 ("?" for characters it
    // lacks), then cut to 255 bytes; the tail after the text stays.
    void Set(std::string_view utf8) { SetBytes(Utf8ToAnsi(utf8)); }
};
static_assert(sizeof(TShortString) == 256);
static_assert(std::is_standard_layout_v<TShortString> &&
              std::is_trivially_copyable_v<TShortString>);

// ---------------------------------------------------------------- bit masks
namespace BMBit {
inline constexpr uint8_t COD = 0x02;  // calculation based on COD; clear: BOD
}
namespace RZBit {
inline constexpr uint8_t Carbon = 0x01;         // carbon removal
inline constexpr uint8_t Nitrification = 0x02;  // nitrification
inline constexpr uint8_t Stabilisation = 0x04;  // aerobic sludge stabilisation
inline constexpr uint8_t DN = 0x10;             // denitrification
inline constexpr uint8_t FS = 0x40;             // simultaneous phosphorus precipitation
inline constexpr uint8_t ObjectiveMask = 0x0F;  // low four bits: the objective value
}
namespace GEBit {
inline constexpr uint8_t Unfavourable = 0x01;  // industrial influence unfavourable
}
namespace VEBit {
inline constexpr uint8_t VK = 0x01;  // primary settling
inline constexpr uint8_t MB = 0x02;  // anaerobic mixing tank
inline constexpr uint8_t AS = 0x04;  // aerobic selector
inline constexpr uint8_t NS = 0x20;  // anaerobic post-stabilisation
}
namespace FlagsBit {
inline constexpr uint16_t Active = 0x0001;     // the load case is active
inline constexpr uint16_t Default1 = 0x0002;   // set by the built-in defaults; unread
inline constexpr uint16_t Default2 = 0x0004;   // set by the built-in defaults; unread
inline constexpr uint16_t CopyFlows = 0x0008;  // flows copied from the design load case
inline constexpr uint16_t CopyInfluent =
    0x0010;  // concentrations/loads copied from the design load case
inline constexpr uint16_t StdPeakFactors =
    0x0020;                                // standard peak factors instead of the entered ones
inline constexpr uint16_t Loads = 0x0080;  // influent given as loads; clear: concentrations
}
namespace WarnBit {
inline constexpr uint16_t Nitrogen =
    0x0001;  // nitrogen incorporated limited to the Kjeldahl nitrogen
inline constexpr uint16_t Phosphorus =
    0x0010;  // phosphorus incorporated limited to the total phosphorus
}
namespace DVBit {
inline constexpr uint8_t ProcessMask = 0x0F;  // bits 0..3: the denitrification process
inline constexpr uint8_t RM = 0x40;           // recirculation through the anaerobic tank
inline constexpr uint8_t EC = 0x80;           // external carbon addition
// Values of DV & ProcessMask.
inline constexpr uint8_t None = 0;
inline constexpr uint8_t PreAnoxic = 1;
inline constexpr uint8_t Cascaded = 2;
inline constexpr uint8_t Simultaneous = 3;
inline constexpr uint8_t Alternating = 4;
inline constexpr uint8_t Intermittent = 5;
}
namespace FSCaseBit {
inline constexpr uint8_t FS = 0x01;  // simultaneous phosphorus precipitation
}

// ---------------------------------------------------------------- load case
struct TLoadCaseData {
    TShortString Bezeichn;  //     0 0x000  short name of the load case (text)
    TShortString Text;      //   256 0x100  long name of the load case (text)
    uint16_t Flags;         //   512 0x200  options of the load case (FlagsBit)
    uint16_t WarnFlags;     //   514 0x202  shortage warnings (WarnBit)
    uint8_t Res_204[4];     //   516 0x204  reserved
    double QD;              //   520 0x208  average daily dry-weather flow [m³/d]
    double QT;              //   528 0x210  hourly dry-weather flow [m³/h]
    double QWet;            //   536 0x218  hourly wet-weather flow [m³/h]
    double CCSBzb;          //   544 0x220  COD of the influent [mg/l]
    double SCSBzb;          //   552 0x228  dissolved COD [mg/l]
    double XCSBzb;          //   560 0x230  particulate COD [mg/l]
    double SCSBizb;         //   568 0x238  inert dissolved COD [mg/l]
    double XCSBizb;         //   576 0x240  inert particulate COD [mg/l]
    double SCSBazb;         //   584 0x248  degradable dissolved COD [mg/l]
    double XCSBazb;         //   592 0x250  degradable particulate COD [mg/l]
    double CBSBzb;          //   600 0x258  BOD5 [mg/l]
    double CCSBazb;         //   608 0x260  degradable COD [mg/l]
    double SCSBdos;         //   616 0x268  COD to dose as external carbon [mg/l]
    double XTSzb;           //   624 0x270  filterable solids, 0.45 µm [mg/l]
    double XTSizb;          //   632 0x278  inorganic filterable solids [mg/l]
    double SNH4zb;          //   640 0x280  ammonia nitrogen [mg/l]
    double SNO3zb;          //   648 0x288  nitrate nitrogen [mg/l]
    double CTKNzb;          //   656 0x290  total Kjeldahl nitrogen [mg/l]
    double CPzb;            //   664 0x298  total phosphorus [mg/l]
    double SKSzb;           //   672 0x2A0  alkalinity of the influent [mmol/l]
    double BDCSBzb;         //   680 0x2A8  COD load [kg/d]
    double BDSCSBzb;        //   688 0x2B0  dissolved COD load [kg/d]
    uint8_t Res_2B8[40];    //   696 0x2B8  reserved
    double BDBSBzb;         //   736 0x2E0  BOD5 load [kg/d]
    uint8_t Res_2E8[8];     //   744 0x2E8  reserved
    double BDXTSzb;         //   752 0x2F0  filterable solids load [kg/d]
    uint8_t Res_2F8[8];     //   760 0x2F8  reserved
    double BDNH4zb;         //   768 0x300  ammonia nitrogen load [kg/d]
    double BDNO3zb;         //   776 0x308  nitrate nitrogen load [kg/d]
    double BDTKNzb;         //   784 0x310  Kjeldahl nitrogen load [kg/d]
    double BDPzb;           //   792 0x318  phosphorus load [kg/d]
    double SNH4an;          //   800 0x320  ammonia nitrogen in the effluent [mg/l]
    uint8_t Res_328[8];     //   808 0x328  reserved
    double SNO3an;          //   816 0x330  nitrate nitrogen in the effluent [mg/l]
    double _SNO3an;         //   824 0x338  effluent nitrate nitrogen, set point [mg/l]
    double SorgNan;         //   832 0x340  organic nitrogen in the effluent [mg/l]
    double SPO4an;          //   840 0x348  phosphorus in the effluent [mg/l]
    double _SPO4an;         //   848 0x350  effluent phosphorus, set point [mg/l]
    double SKSan;           //   856 0x358  alkalinity in the effluent [mmol/l]
    double SNH4n0;          //   864 0x360  TKN less effluent org. N and N incorporated [mg/l]
    double SNH4n;           //   872 0x368  nitrogen nitrified [mg/l]
    double SNO3d0;          //   880 0x370  nitrate nitrogen before denitrification [mg/l]
    double SNO3dmax;        //   888 0x378  nitrate nitrogen that can be denitrified [mg/l]
    double SNO3d;           //   896 0x380  nitrate nitrogen denitrified [mg/l]
    uint8_t Res_388[8];     //   904 0x388  reserved
    double XPF;             //   912 0x390  phosphorus to be precipitated [mg/l]
    double TSBB;            //   920 0x398  mean solids in the activated sludge tank [kg/m³]
    double TSAB;            //   928 0x3A0  solids at the sludge tank outlet [kg/m³]
    double T;               //   936 0x3A8  temperature in the biological reactor [°C]
    double TTS;             //   944 0x3B0  existing sludge age [d]
    double TTSa;            //   952 0x3B8  written by the import write-back only [d]
    double SF;              //   960 0x3C0  existing nitrification safety factor [-]
    double MH;              //   968 0x3C8  sludge mass, carbon removal, existing age [kg]
    double MX;              //   976 0x3D0  sludge mass, external carbon, existing age [kg]
    double MI;              //   984 0x3D8  inert + inorganic sludge mass, existing age [kg]
    double MP;              //   992 0x3E0  sludge mass, biological P removal, ex. age [kg]
    double MF;              //  1000 0x3E8  sludge mass, precipitation, existing age [kg]
    double XCSBBM;          //  1008 0x3F0  COD of the biomass [mg/l]
    double XCSBIBM;         //  1016 0x3F8  COD of the inert biomass residue [mg/l]
    double XCSBges;         //  1024 0x400  COD of the sludge solids [mg/l]
    double XNBM;            //  1032 0x408  nitrogen incorporated into the biomass [mg/l]
    double XPBM;            //  1040 0x410  phosphorus incorporated, normal uptake [mg/l]
    double XPBIOP;          //  1048 0x418  phosphorus incorporated, enhanced uptake [mg/l]
    uint8_t Res_420[8];     //  1056 0x420  reserved
    double CCSBOV;          //  1064 0x428  COD respired [mg/l]
    uint8_t FSCase;         //  1072 0x430  simultaneous P precipitation (FSCaseBit); unread
    uint8_t Res_431[7];     //  1073 0x431  reserved
    double Beta;            //  1080 0x438  dosing factor of the precipitant [-]
    double FM;              //  1088 0x440  demand of precipitant metal [mg/l]
    double VdV;             //  1096 0x448  denitrification share of the volume, 0..1 [-]
    double VdVmax;          //  1104 0x450  largest admissible denitrification share [-]
    double VD;              //  1112 0x458  denitrification volume [m³]
    uint8_t Res_460[8];     //  1120 0x460  reserved
    double VN;              //  1128 0x468  nitrification volume [m³]
    uint8_t Res_470[8];     //  1136 0x470  reserved
    uint8_t DV;             //  1144 0x478  denitrification process and options (DVBit)
    uint8_t Res_479[7];     //  1145 0x479  reserved
    double RF;              //  1152 0x480  recirculation ratio, a fraction [-]
    double _RF;             //  1160 0x488  required recirculation ratio [-]
    double tT;              //  1168 0x490  carried to the load-case table; never written
    double _tT;             //  1176 0x498  largest cycle time (alternating, intermittent) [h]
    double QKask;           //  1184 0x4A0  carried to the load-case table; never written
    double _QKask;          //  1192 0x4A8  largest inflow share to the last stage [%]
    double FTempH;          //  1200 0x4B0  fTh to the power (T - 15) [-]
    double FTempA;          //  1208 0x4B8  fTa to the power (T - 15) [-]
    double fC;              //  1216 0x4C0  peak factor, carbon respiration, as used [-]
    double fCInput;         //  1224 0x4C8  peak factor, carbon respiration, as entered [-]
    double fN;              //  1232 0x4D0  peak factor, ammonium oxidation, as used [-]
    double fNInput;         //  1240 0x4D8  peak factor, ammonium oxidation, as entered [-]
    double cx;              //  1248 0x4E0  oxygen in the aerated volume [mg/l]
    double cs;              //  1256 0x4E8  oxygen saturation concentration [mg/l]
    double pH;              //  1264 0x4F0  pH in the biological reactor [-]
    double OVcb;            //  1272 0x4F8  oxygen demand, carbon removal, BOD basis [kg/d]
    double OVn;             //  1280 0x500  oxygen demand for nitrification [kg/d]
    double OVd;             //  1288 0x508  oxygen credit of denitrification, < 0 [kg/d]
    double OVges;           //  1296 0x510  total daily oxygen demand [kg/d]
    double OVcc;            //  1304 0x518  oxygen demand, carbon removal, COD basis [kg/d]
    double OVh;             //  1312 0x520  peak hourly oxygen demand [kg/h]
    double OCh;             //  1320 0x528  required oxygen transfer [kg/h]
};
static_assert(sizeof(TLoadCaseData) == 1328);
static_assert(std::is_standard_layout_v<TLoadCaseData> &&
              std::is_trivially_copyable_v<TLoadCaseData>);
static_assert(offsetof(TLoadCaseData, Bezeichn) == 0);
static_assert(offsetof(TLoadCaseData, Text) == 256);
static_assert(offsetof(TLoadCaseData, Flags) == 512);
static_assert(offsetof(TLoadCaseData, WarnFlags) == 514);
static_assert(offsetof(TLoadCaseData, QD) == 520);
static_assert(offsetof(TLoadCaseData, QT) == 528);
static_assert(offsetof(TLoadCaseData, QWet) == 536);
static_assert(offsetof(TLoadCaseData, CCSBzb) == 544);
static_assert(offsetof(TLoadCaseData, SCSBzb) == 552);
static_assert(offsetof(TLoadCaseData, XCSBzb) == 560);
static_assert(offsetof(TLoadCaseData, SCSBizb) == 568);
static_assert(offsetof(TLoadCaseData, XCSBizb) == 576);
static_assert(offsetof(TLoadCaseData, SCSBazb) == 584);
static_assert(offsetof(TLoadCaseData, XCSBazb) == 592);
static_assert(offsetof(TLoadCaseData, CBSBzb) == 600);
static_assert(offsetof(TLoadCaseData, CCSBazb) == 608);
static_assert(offsetof(TLoadCaseData, SCSBdos) == 616);
static_assert(offsetof(TLoadCaseData, XTSzb) == 624);
static_assert(offsetof(TLoadCaseData, XTSizb) == 632);
static_assert(offsetof(TLoadCaseData, SNH4zb) == 640);
static_assert(offsetof(TLoadCaseData, SNO3zb) == 648);
static_assert(offsetof(TLoadCaseData, CTKNzb) == 656);
static_assert(offsetof(TLoadCaseData, CPzb) == 664);
static_assert(offsetof(TLoadCaseData, SKSzb) == 672);
static_assert(offsetof(TLoadCaseData, BDCSBzb) == 680);
static_assert(offsetof(TLoadCaseData, BDSCSBzb) == 688);
static_assert(offsetof(TLoadCaseData, BDBSBzb) == 736);
static_assert(offsetof(TLoadCaseData, BDXTSzb) == 752);
static_assert(offsetof(TLoadCaseData, BDNH4zb) == 768);
static_assert(offsetof(TLoadCaseData, BDNO3zb) == 776);
static_assert(offsetof(TLoadCaseData, BDTKNzb) == 784);
static_assert(offsetof(TLoadCaseData, BDPzb) == 792);
static_assert(offsetof(TLoadCaseData, SNH4an) == 800);
static_assert(offsetof(TLoadCaseData, SNO3an) == 816);
static_assert(offsetof(TLoadCaseData, _SNO3an) == 824);
static_assert(offsetof(TLoadCaseData, SorgNan) == 832);
static_assert(offsetof(TLoadCaseData, SPO4an) == 840);
static_assert(offsetof(TLoadCaseData, _SPO4an) == 848);
static_assert(offsetof(TLoadCaseData, SKSan) == 856);
static_assert(offsetof(TLoadCaseData, SNH4n0) == 864);
static_assert(offsetof(TLoadCaseData, SNH4n) == 872);
static_assert(offsetof(TLoadCaseData, SNO3d0) == 880);
static_assert(offsetof(TLoadCaseData, SNO3dmax) == 888);
static_assert(offsetof(TLoadCaseData, SNO3d) == 896);
static_assert(offsetof(TLoadCaseData, XPF) == 912);
static_assert(offsetof(TLoadCaseData, TSBB) == 920);
static_assert(offsetof(TLoadCaseData, TSAB) == 928);
static_assert(offsetof(TLoadCaseData, T) == 936);
static_assert(offsetof(TLoadCaseData, TTS) == 944);
static_assert(offsetof(TLoadCaseData, TTSa) == 952);
static_assert(offsetof(TLoadCaseData, SF) == 960);
static_assert(offsetof(TLoadCaseData, MH) == 968);
static_assert(offsetof(TLoadCaseData, MX) == 976);
static_assert(offsetof(TLoadCaseData, MI) == 984);
static_assert(offsetof(TLoadCaseData, MP) == 992);
static_assert(offsetof(TLoadCaseData, MF) == 1000);
static_assert(offsetof(TLoadCaseData, XCSBBM) == 1008);
static_assert(offsetof(TLoadCaseData, XCSBIBM) == 1016);
static_assert(offsetof(TLoadCaseData, XCSBges) == 1024);
static_assert(offsetof(TLoadCaseData, XNBM) == 1032);
static_assert(offsetof(TLoadCaseData, XPBM) == 1040);
static_assert(offsetof(TLoadCaseData, XPBIOP) == 1048);
static_assert(offsetof(TLoadCaseData, CCSBOV) == 1064);
static_assert(offsetof(TLoadCaseData, FSCase) == 1072);
static_assert(offsetof(TLoadCaseData, Beta) == 1080);
static_assert(offsetof(TLoadCaseData, FM) == 1088);
static_assert(offsetof(TLoadCaseData, VdV) == 1096);
static_assert(offsetof(TLoadCaseData, VdVmax) == 1104);
static_assert(offsetof(TLoadCaseData, VD) == 1112);
static_assert(offsetof(TLoadCaseData, VN) == 1128);
static_assert(offsetof(TLoadCaseData, DV) == 1144);
static_assert(offsetof(TLoadCaseData, RF) == 1152);
static_assert(offsetof(TLoadCaseData, _RF) == 1160);
static_assert(offsetof(TLoadCaseData, tT) == 1168);
static_assert(offsetof(TLoadCaseData, _tT) == 1176);
static_assert(offsetof(TLoadCaseData, QKask) == 1184);
static_assert(offsetof(TLoadCaseData, _QKask) == 1192);
static_assert(offsetof(TLoadCaseData, FTempH) == 1200);
static_assert(offsetof(TLoadCaseData, FTempA) == 1208);
static_assert(offsetof(TLoadCaseData, fC) == 1216);
static_assert(offsetof(TLoadCaseData, fCInput) == 1224);
static_assert(offsetof(TLoadCaseData, fN) == 1232);
static_assert(offsetof(TLoadCaseData, fNInput) == 1240);
static_assert(offsetof(TLoadCaseData, cx) == 1248);
static_assert(offsetof(TLoadCaseData, cs) == 1256);
static_assert(offsetof(TLoadCaseData, pH) == 1264);
static_assert(offsetof(TLoadCaseData, OVcb) == 1272);
static_assert(offsetof(TLoadCaseData, OVn) == 1280);
static_assert(offsetof(TLoadCaseData, OVd) == 1288);
static_assert(offsetof(TLoadCaseData, OVges) == 1296);
static_assert(offsetof(TLoadCaseData, OVcc) == 1304);
static_assert(offsetof(TLoadCaseData, OVh) == 1312);
static_assert(offsetof(TLoadCaseData, OCh) == 1320);

// ---------------------------------------------------------------- parameters
// Index of each parameter in the block (parameter i sits at 6,504 + 8 * i).
namespace prm {
enum : int {
    fTh = 0,
    Yh = 1,
    Bh = 2,
    Yh_C = 3,
    P4 = 4,
    fTa = 5,
    Ya = 6,
    Ba = 7,
    Mueamax = 8,
    kN = 9,
    fTd = 10,
    fOVs = 11,
    fOVe = 12,
    P13 = 13,
    P14 = 14,
    fP = 15,
    fI = 16,
    fdP = 17,
    fbP = 18,
    fKS = 19,
    fXNBM = 20,
    fXNBM_C = 21,
    fXPBM = 22,
    fXPBM_C = 23,
    fXPBIOP = 24,
    fXPBIOP_C = 25,
    fXPBIOPD = 26,
    fXPBIOPD_C = 27,
    fXPBIOPT = 28,
    fXPBIOPT_C = 29,
    fCSB_A = 30,
    fCSB_B = 31,
    fCSB_B_VK = 32,
    fCSB_i = 33,
    fCSB_oTS = 34,
    Count = 35
};
}

struct TParameters {
    double fTh;         // P0  6504  base of the heterotrophic temperature factor [-]
    double Yh;          // P1  6512  heterotrophic yield, BOD basis [-]
    double Bh;          // P2  6520  decay coefficient at 15 °C [1/d]
    double Yh_C;        // P3  6528  heterotrophic yield, COD basis [-]
    double P4;          // P4  6536  no reader; keeps its default
    double fTa;         // P5  6544  base of the nitrifier temperature factor [-]
    double Ya;          // P6  6552  in the tables only; not calculated with
    double Ba;          // P7  6560  in the tables only; not calculated with
    double Mueamax;     // P8  6568  max. nitrifier growth rate at 15 °C [1/d]
    double kN;          // P9  6576  in the tables only; not calculated with
    double fTd;         // P10 6584  in the tables only; not calculated with
    double fOVs;        // P11 6592  oxygen factor, substrate respiration, BOD [-]
    double fOVe;        // P12 6600  oxygen factor, endogenous respiration, BOD [-]
    double P13;         // P13 6608  no reader; keeps its default
    double P14;         // P14 6616  no reader; keeps its default
    double fP;          // P15 6624  influent solids factor of the sludge, BOD [-]
    double fI;          // P16 6632  inert share of the decayed biomass [-]
    double fdP;         // P17 6640  in the tables only; not calculated with
    double fbP;         // P18 6648  sludge factor of the precipitant, set from FT [-]
    double fKS;         // P19 6656  alkalinity factor of the precipitant, from FT [-]
    double fXNBM;       // P20 6664  nitrogen incorporated per BOD [-]
    double fXNBM_C;     // P21 6672  nitrogen incorporated per COD [-]
    double fXPBM;       // P22 6680  phosphorus incorporated, normal, per BOD [-]
    double fXPBM_C;     // P23 6688  phosphorus incorporated, normal, per COD [-]
    double fXPBIOP;     // P24 6696  bio-P uptake with mixing tank, per BOD [-]
    double fXPBIOP_C;   // P25 6704  bio-P uptake with mixing tank, per COD [-]
    double fXPBIOPD;    // P26 6712  bio-P uptake with upstream denitr., per BOD [-]
    double fXPBIOPD_C;  // P27 6720  bio-P uptake with upstream denitr., per COD [-]
    double fXPBIOPT;    // P28 6728  bio-P uptake, cold and nitrate-rich, per BOD [-]
    double fXPBIOPT_C;  // P29 6736  bio-P uptake, cold and nitrate-rich, per COD [-]
    double fCSB_A;      // P30 6744  inert share of the particulate COD [-]
    double fCSB_B;      // P31 6752  inorganic share of the filterable solids [-]
    double fCSB_B_VK;   // P32 6760  the same after primary settling [-]
    double fCSB_i;      // P33 6768  inert dissolved COD, share of the COD [-]
    double fCSB_oTS;    // P34 6776  COD per unit of organic solids [-]

    double& operator[](int i);
    const double& operator[](int i) const;
};
static_assert(sizeof(TParameters) == 280);
static_assert(std::is_standard_layout_v<TParameters> && std::is_trivially_copyable_v<TParameters>);
static_assert(offsetof(TParameters, fTh) == 0);
static_assert(offsetof(TParameters, Yh) == 8);
static_assert(offsetof(TParameters, Bh) == 16);
static_assert(offsetof(TParameters, Yh_C) == 24);
static_assert(offsetof(TParameters, P4) == 32);
static_assert(offsetof(TParameters, fTa) == 40);
static_assert(offsetof(TParameters, Ya) == 48);
static_assert(offsetof(TParameters, Ba) == 56);
static_assert(offsetof(TParameters, Mueamax) == 64);
static_assert(offsetof(TParameters, kN) == 72);
static_assert(offsetof(TParameters, fTd) == 80);
static_assert(offsetof(TParameters, fOVs) == 88);
static_assert(offsetof(TParameters, fOVe) == 96);
static_assert(offsetof(TParameters, P13) == 104);
static_assert(offsetof(TParameters, P14) == 112);
static_assert(offsetof(TParameters, fP) == 120);
static_assert(offsetof(TParameters, fI) == 128);
static_assert(offsetof(TParameters, fdP) == 136);
static_assert(offsetof(TParameters, fbP) == 144);
static_assert(offsetof(TParameters, fKS) == 152);
static_assert(offsetof(TParameters, fXNBM) == 160);
static_assert(offsetof(TParameters, fXNBM_C) == 168);
static_assert(offsetof(TParameters, fXPBM) == 176);
static_assert(offsetof(TParameters, fXPBM_C) == 184);
static_assert(offsetof(TParameters, fXPBIOP) == 192);
static_assert(offsetof(TParameters, fXPBIOP_C) == 200);
static_assert(offsetof(TParameters, fXPBIOPD) == 208);
static_assert(offsetof(TParameters, fXPBIOPD_C) == 216);
static_assert(offsetof(TParameters, fXPBIOPT) == 224);
static_assert(offsetof(TParameters, fXPBIOPT_C) == 232);
static_assert(offsetof(TParameters, fCSB_A) == 240);
static_assert(offsetof(TParameters, fCSB_B) == 248);
static_assert(offsetof(TParameters, fCSB_B_VK) == 256);
static_assert(offsetof(TParameters, fCSB_i) == 264);
static_assert(offsetof(TParameters, fCSB_oTS) == 272);

// Member of each parameter, by index; used by TParameters::operator[].
inline constexpr double TParameters::*kParamMembers[prm::Count] = {
    &TParameters::fTh,        &TParameters::Yh,        &TParameters::Bh,
    &TParameters::Yh_C,       &TParameters::P4,        &TParameters::fTa,
    &TParameters::Ya,         &TParameters::Ba,        &TParameters::Mueamax,
    &TParameters::kN,         &TParameters::fTd,       &TParameters::fOVs,
    &TParameters::fOVe,       &TParameters::P13,       &TParameters::P14,
    &TParameters::fP,         &TParameters::fI,        &TParameters::fdP,
    &TParameters::fbP,        &TParameters::fKS,       &TParameters::fXNBM,
    &TParameters::fXNBM_C,    &TParameters::fXPBM,     &TParameters::fXPBM_C,
    &TParameters::fXPBIOP,    &TParameters::fXPBIOP_C, &TParameters::fXPBIOPD,
    &TParameters::fXPBIOPD_C, &TParameters::fXPBIOPT,  &TParameters::fXPBIOPT_C,
    &TParameters::fCSB_A,     &TParameters::fCSB_B,    &TParameters::fCSB_B_VK,
    &TParameters::fCSB_i,     &TParameters::fCSB_oTS};

// Name of parameter i: "fTh", ..., with "P4", "P13", "P14" for the unnamed ones.
inline constexpr const char* kParamNames[prm::Count] = {
    "fTh",      "Yh",         "Bh",      "Yh_C",    "P4",        "fTa",      "Ya",
    "Ba",       "Mueamax",    "kN",      "fTd",     "fOVs",      "fOVe",     "P13",
    "P14",      "fP",         "fI",      "fdP",     "fbP",       "fKS",      "fXNBM",
    "fXNBM_C",  "fXPBM",      "fXPBM_C", "fXPBIOP", "fXPBIOP_C", "fXPBIOPD", "fXPBIOPD_C",
    "fXPBIOPT", "fXPBIOPT_C", "fCSB_A",  "fCSB_B",  "fCSB_B_VK", "fCSB_i",   "fCSB_oTS"};

// Index must be 0..34; anything else is a programming error.
inline double& TParameters::operator[](int i) {
    return this->*kParamMembers[i];
}
inline const double& TParameters::operator[](int i) const {
    return this->*kParamMembers[i];
}

// ---------------------------------------------------------------- plant record
struct TPlantData {
    uint8_t FileKind;         //     0 0x000  record kind; 1 in every record written
    uint8_t Res_001[7];       //     1 0x001  reserved
    TShortString Projekt;     //     8 0x008  project designation (text)
    TShortString Bearbeiter;  //   264 0x108  name of the person calculating (text)
    double Datum;             //   520 0x208  calculation date [days since 1899-12-30]
    uint8_t BM;               //   528 0x210  calculation basis (BMBit)
    uint8_t Res_211[1];       //   529 0x211  reserved
    uint8_t RZ;               //   530 0x212  treatment objectives (RZBit)
    uint8_t GE;               //   531 0x213  industrial influence (GEBit)
    uint8_t VE;               //   532 0x214  additional process elements (VEBit)
    uint8_t Res_215[3];       //   533 0x215  reserved
    double BDBSB;             //   536 0x218  BOD5 load undercut on 85 % of dry days [kg/d]
    uint8_t Res_220[5];       //   544 0x220  reserved
    uint8_t FT;               //   549 0x225  precipitant: 0 none, 1 Fe(III), 2 Fe(II), 3 Al
    uint8_t Res_226[2];       //   550 0x226  reserved
    double _TSBB;             //   552 0x228  carried to the plant table; never written
    double _TSBA;             //   560 0x230  carried to the plant table; never written
    double _TTS;              //   568 0x238  required sludge age, design case [d]
    uint8_t Res_240[8];       //   576 0x240  reserved
    double _SF;               //   584 0x248  required nitrification safety factor [-]
    double _MH;               //   592 0x250  sludge mass, carbon removal, required age [kg]
    double _MX;               //   600 0x258  sludge mass, external carbon, required age [kg]
    double _MI;               //   608 0x260  inert + inorganic sludge mass, required age [kg]
    double _MP;               //   616 0x268  sludge mass, biological P removal, req. age [kg]
    double _MF;               //   624 0x270  sludge mass, precipitation, required age [kg]
    double VBB;               //   632 0x278  volume of the activated sludge tank [m³]
    double _VBB;              //   640 0x280  required activated sludge tank volume [m³]
    double nKask;             //   648 0x288  stages of cascaded denitrification, 2..4 [-]
    double MolFM;             //   656 0x290  molar mass of the precipitant metal [g/mol]
    double SSA;               //   664 0x298  total oxygen transfer efficiency [%]
    double HE;                //   672 0x2A0  diffuser depth [m]
    double VMB;               //   680 0x2A8  volume of the anaerobic mixing tank [m³]
    uint8_t Res_2B0[8];       //   688 0x2B0  reserved
    double VAS;               //   696 0x2B8  volume of the aerobic selector [m³]
    uint8_t Res_2C0[32];      //   704 0x2C0  reserved
    TLoadCaseData LC[4];      //   736 0x2E0  load cases: design, lowest T, highest T, special
    uint8_t NT;               //  6048 0x17A0  tank: 1 circular, 2 hopper-bottom, 3 rectangular
    uint8_t Res_17A1[7];      //  6049 0x17A1  reserved
    double QM;                //  6056 0x17A8  flow to the secondary settling tanks [m³/h]
    double a;                 //  6064 0x17B0  number of tanks [-]
    double ANB;               //  6072 0x17B8  surface area of all tanks [m²]
    double ANBEFF;            //  6080 0x17C0  effective surface area [m²]
    double _ANB;              //  6088 0x17C8  required surface area [m²]
    double VNB;               //  6096 0x17D0  volume of the settling tanks [m³]
    double qA;                //  6104 0x17D8  surface overflow rate [m/h]
    double _qA;               //  6112 0x17E0  permissible surface overflow rate [m/h]
    double qSV;               //  6120 0x17E8  sludge volume surface loading rate [l/(m²·h)]
    double _qSV;              //  6128 0x17F0  permissible sludge volume loading [l/(m²·h)]
    double ISV;               //  6136 0x17F8  sludge volume index [l/kg]
    double tE;                //  6144 0x1800  thickening time [h]
    uint8_t Res_1808[8];      //  6152 0x1808  reserved
    double RV;                //  6160 0x1810  return sludge ratio [-]
    double _RV;               //  6168 0x1818  largest admissible return sludge ratio [-]
    double TSZN;              //  6176 0x1820  solids in the settling tank inflow [kg/m³]
    double _TSZN;             //  6184 0x1828  permissible solids in that inflow [kg/m³]
    double TSRS;              //  6192 0x1830  solids of the return sludge [kg/m³]
    double TSBS;              //  6200 0x1838  solids of the bottom sludge [kg/m³]
    double R2B;               //  6208 0x1840  return / bottom sludge solids ratio [-]
    double nTr;               //  6216 0x1848  rows of sludge hoppers, 1 or 2 [-]
    double VertShare;         //  6224 0x1850  share of vertical flow, 0..1 [-]
    uint8_t Res_1858[8];      //  6232 0x1858  reserved
    double Qk;                //  6240 0x1860  return sludge less scraper removal flow [m³/h]
    double Qsr;               //  6248 0x1868  sludge removal flow of the scraper [m³/h]
    double QRS;               //  6256 0x1870  return sludge flow [m³/h]
    double H1;                //  6264 0x1878  depth of the clear water zone [m]
    double H2;                //  6272 0x1880  depth of the separation zone [m]
    double H3;                //  6280 0x1888  depth of the storage zone [m]
    double H4;                //  6288 0x1890  depth of the thickening zone [m]
    double HNB;               //  6296 0x1898  total depth of the tank [m]
    double _HNB;              //  6304 0x18A0  required total depth [m]
    double HEinl;             //  6312 0x18A8  depth of the inlet [m]
    uint8_t Res_18B0[8];      //  6320 0x18B0  reserved
    double dNB;               //  6328 0x18B8  tank diameter [m]
    double _dNB;              //  6336 0x18C0  required tank diameter [m]
    double dMB;               //  6344 0x18C8  diameter of the stilling drum [m]
    double bNB;               //  6352 0x18D0  width of the rectangular tank at the inlet [m]
    double lNB;               //  6360 0x18D8  length of the rectangular tank [m]
    double _lNB;              //  6368 0x18E0  required tank length [m]
    uint8_t Res_18E8[8];      //  6376 0x18E8  reserved
    double dSNB;              //  6384 0x18F0  bottom diameter of the hopper-bottom tank [m]
    double xNB;               //  6392 0x18F8  slope of the hopper wall [-]
    double HVNB;              //  6400 0x1900  vertical wall height below the water [m]
    uint8_t RT;               //  6408 0x1908  scraper: 0 none, 1 suction, 2 blade, 3 flight
    uint8_t Res_1909[7];      //  6409 0x1909  reserved
    double aR;                //  6416 0x1910  number of scraper blades [-]
    double fSR;               //  6424 0x1918  removal factor of the scraper [-]
    double bSR;               //  6432 0x1920  scraper width, equal to bNB [m]
    double hSR;               //  6440 0x1928  height of the scraper blade or bars [m]
    double tSR;               //  6448 0x1930  sludge removal interval [h]
    double tS;                //  6456 0x1938  time to raise and lower the blade [h]
    double lB;                //  6464 0x1940  travel length of the flight scraper [m]
    double lW;                //  6472 0x1948  travel length of the blade scraper [m]
    double lSR;               //  6480 0x1950  length term of the scraper, 15 × hSR [m]
    double vSR;               //  6488 0x1958  scraper velocity [m/h]
    double vF;                //  6496 0x1960  return speed of the scraper [m/h]
    TParameters P;            //  6504 0x1968  parameters P0..P34

    double& Param(int i) { return P[i]; }
    const double& Param(int i) const { return P[i]; }
    // The objective value: the low four bits of RZ as a number 0..15.
    int Objective() const { return RZ & RZBit::ObjectiveMask; }
};
inline constexpr size_t kPlantDataSize = 6784;
static_assert(sizeof(TPlantData) == kPlantDataSize);
static_assert(std::is_standard_layout_v<TPlantData> && std::is_trivially_copyable_v<TPlantData>);
static_assert(offsetof(TPlantData, FileKind) == 0);
static_assert(offsetof(TPlantData, Projekt) == 8);
static_assert(offsetof(TPlantData, Bearbeiter) == 264);
static_assert(offsetof(TPlantData, Datum) == 520);
static_assert(offsetof(TPlantData, BM) == 528);
static_assert(offsetof(TPlantData, RZ) == 530);
static_assert(offsetof(TPlantData, GE) == 531);
static_assert(offsetof(TPlantData, VE) == 532);
static_assert(offsetof(TPlantData, BDBSB) == 536);
static_assert(offsetof(TPlantData, FT) == 549);
static_assert(offsetof(TPlantData, _TSBB) == 552);
static_assert(offsetof(TPlantData, _TSBA) == 560);
static_assert(offsetof(TPlantData, _TTS) == 568);
static_assert(offsetof(TPlantData, _SF) == 584);
static_assert(offsetof(TPlantData, _MH) == 592);
static_assert(offsetof(TPlantData, _MX) == 600);
static_assert(offsetof(TPlantData, _MI) == 608);
static_assert(offsetof(TPlantData, _MP) == 616);
static_assert(offsetof(TPlantData, _MF) == 624);
static_assert(offsetof(TPlantData, VBB) == 632);
static_assert(offsetof(TPlantData, _VBB) == 640);
static_assert(offsetof(TPlantData, nKask) == 648);
static_assert(offsetof(TPlantData, MolFM) == 656);
static_assert(offsetof(TPlantData, SSA) == 664);
static_assert(offsetof(TPlantData, HE) == 672);
static_assert(offsetof(TPlantData, VMB) == 680);
static_assert(offsetof(TPlantData, VAS) == 696);
static_assert(offsetof(TPlantData, LC) == 736);
static_assert(offsetof(TPlantData, NT) == 6048);
static_assert(offsetof(TPlantData, QM) == 6056);
static_assert(offsetof(TPlantData, a) == 6064);
static_assert(offsetof(TPlantData, ANB) == 6072);
static_assert(offsetof(TPlantData, ANBEFF) == 6080);
static_assert(offsetof(TPlantData, _ANB) == 6088);
static_assert(offsetof(TPlantData, VNB) == 6096);
static_assert(offsetof(TPlantData, qA) == 6104);
static_assert(offsetof(TPlantData, _qA) == 6112);
static_assert(offsetof(TPlantData, qSV) == 6120);
static_assert(offsetof(TPlantData, _qSV) == 6128);
static_assert(offsetof(TPlantData, ISV) == 6136);
static_assert(offsetof(TPlantData, tE) == 6144);
static_assert(offsetof(TPlantData, RV) == 6160);
static_assert(offsetof(TPlantData, _RV) == 6168);
static_assert(offsetof(TPlantData, TSZN) == 6176);
static_assert(offsetof(TPlantData, _TSZN) == 6184);
static_assert(offsetof(TPlantData, TSRS) == 6192);
static_assert(offsetof(TPlantData, TSBS) == 6200);
static_assert(offsetof(TPlantData, R2B) == 6208);
static_assert(offsetof(TPlantData, nTr) == 6216);
static_assert(offsetof(TPlantData, VertShare) == 6224);
static_assert(offsetof(TPlantData, Qk) == 6240);
static_assert(offsetof(TPlantData, Qsr) == 6248);
static_assert(offsetof(TPlantData, QRS) == 6256);
static_assert(offsetof(TPlantData, H1) == 6264);
static_assert(offsetof(TPlantData, H2) == 6272);
static_assert(offsetof(TPlantData, H3) == 6280);
static_assert(offsetof(TPlantData, H4) == 6288);
static_assert(offsetof(TPlantData, HNB) == 6296);
static_assert(offsetof(TPlantData, _HNB) == 6304);
static_assert(offsetof(TPlantData, HEinl) == 6312);
static_assert(offsetof(TPlantData, dNB) == 6328);
static_assert(offsetof(TPlantData, _dNB) == 6336);
static_assert(offsetof(TPlantData, dMB) == 6344);
static_assert(offsetof(TPlantData, bNB) == 6352);
static_assert(offsetof(TPlantData, lNB) == 6360);
static_assert(offsetof(TPlantData, _lNB) == 6368);
static_assert(offsetof(TPlantData, dSNB) == 6384);
static_assert(offsetof(TPlantData, xNB) == 6392);
static_assert(offsetof(TPlantData, HVNB) == 6400);
static_assert(offsetof(TPlantData, RT) == 6408);
static_assert(offsetof(TPlantData, aR) == 6416);
static_assert(offsetof(TPlantData, fSR) == 6424);
static_assert(offsetof(TPlantData, bSR) == 6432);
static_assert(offsetof(TPlantData, hSR) == 6440);
static_assert(offsetof(TPlantData, tSR) == 6448);
static_assert(offsetof(TPlantData, tS) == 6456);
static_assert(offsetof(TPlantData, lB) == 6464);
static_assert(offsetof(TPlantData, lW) == 6472);
static_assert(offsetof(TPlantData, lSR) == 6480);
static_assert(offsetof(TPlantData, vSR) == 6488);
static_assert(offsetof(TPlantData, vF) == 6496);
static_assert(offsetof(TPlantData, P) == 6504);
static_assert(offsetof(TPlantData, LC) + 1 * sizeof(TLoadCaseData) == 2064);
static_assert(offsetof(TPlantData, LC) + 2 * sizeof(TLoadCaseData) == 3392);
static_assert(offsetof(TPlantData, LC) + 3 * sizeof(TLoadCaseData) == 4720);
static_assert(offsetof(TPlantData, LC) + 4 * sizeof(TLoadCaseData) == 6048);

// Offset of parameter i in the record.
constexpr size_t ParamOffset(int i) {
    return offsetof(TPlantData, P) + 8 * static_cast<size_t>(i);
}
// Offset of load case k in the record.
constexpr size_t LoadCaseOffset(int k) {
    return offsetof(TPlantData, LC) + sizeof(TLoadCaseData) * static_cast<size_t>(k);
}

// A record of 6,784 zero bytes.
inline TPlantData ZeroPlantData() {
    TPlantData r;
    std::memset(&r, 0, sizeof r);
    return r;
}

// True when both records are the same 6,784 bytes.
inline bool SameBytes(const TPlantData& x, const TPlantData& y) {
    return std::memcmp(&x, &y, sizeof(TPlantData)) == 0;
}
inline bool SameBytes(const TLoadCaseData& x, const TLoadCaseData& y) {
    return std::memcmp(&x, &y, sizeof(TLoadCaseData)) == 0;
}

}  // namespace sedrano
