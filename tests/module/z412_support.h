// Helpers of the worksheet module tests: the offsets of the record's fields
// and the values read by them.
#pragma once

#include <cstddef>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "plant/plantdata.h"
#include "tests/support/recordbytes.h"

namespace sedrano::test {

// The short string at an offset, as its raw bytes.
inline QByteArray TextAt(const TPlantData& rec, std::size_t off) {
    const char* p = reinterpret_cast<const char*>(&rec) + off;
    return QByteArray(p + 1, static_cast<unsigned char>(p[0]));
}

// Offsets of the record's fields, typed by hand: plant fields from the
// record's start (rp), load-case fields from the start of one load case (lc;
// CaseOffset places them in a case).
namespace rp {
inline constexpr std::size_t Projekt = 0x008;
inline constexpr std::size_t Bearbeiter = 0x108;
inline constexpr std::size_t Datum = 0x208;
inline constexpr std::size_t BM = 0x210;
inline constexpr std::size_t RZ = 0x212;
inline constexpr std::size_t VE = 0x214;
inline constexpr std::size_t BDBSB = 0x218;
inline constexpr std::size_t FT = 0x225;
inline constexpr std::size_t VBB = 0x278;
inline constexpr std::size_t nKask = 0x288;
inline constexpr std::size_t NT = 0x17A0;
inline constexpr std::size_t ISV = 0x17F8;
inline constexpr std::size_t VertShare = 0x1850;
inline constexpr std::size_t RT = 0x1908;
inline constexpr std::size_t Params = 0x1968;
}  // namespace rp

namespace lc {
inline constexpr std::size_t Text = 0x100;
inline constexpr std::size_t Flags = 0x200;
inline constexpr std::size_t QD = 0x208;
inline constexpr std::size_t QT = 0x210;
inline constexpr std::size_t QWet = 0x218;
inline constexpr std::size_t CCSBzb = 0x220;
inline constexpr std::size_t SCSBzb = 0x228;
inline constexpr std::size_t CBSBzb = 0x258;
inline constexpr std::size_t XTSzb = 0x270;
inline constexpr std::size_t SNH4zb = 0x280;
inline constexpr std::size_t SNO3zb = 0x288;
inline constexpr std::size_t CTKNzb = 0x290;
inline constexpr std::size_t CPzb = 0x298;
inline constexpr std::size_t SKSzb = 0x2A0;
inline constexpr std::size_t BDCSBzb = 0x2A8;
inline constexpr std::size_t BDSCSBzb = 0x2B0;
inline constexpr std::size_t BDBSBzb = 0x2E0;
inline constexpr std::size_t BDXTSzb = 0x2F0;
inline constexpr std::size_t BDNH4zb = 0x300;
inline constexpr std::size_t BDNO3zb = 0x308;
inline constexpr std::size_t BDTKNzb = 0x310;
inline constexpr std::size_t BDPzb = 0x318;
inline constexpr std::size_t T = 0x3A8;
inline constexpr std::size_t FSCase = 0x430;
inline constexpr std::size_t VdV = 0x448;
inline constexpr std::size_t DV = 0x478;
inline constexpr std::size_t fCInput = 0x4C8;
inline constexpr std::size_t fNInput = 0x4D8;
}  // namespace lc

inline double Param(const TPlantData& rec, int i) {
    return DoubleAt(rec, rp::Params + 8 * static_cast<std::size_t>(i));
}

}  // namespace sedrano::test
