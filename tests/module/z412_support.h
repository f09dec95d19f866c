// Helpers of the worksheet module tests: record values read by their byte
// offsets, and a folder of scratch files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "plant/plantdata.h"

namespace sedrano::test {

// Offsets of the record table: plant fields from the record's start, load
// case fields from the start of one load case; the load cases start at 0x2E0
// and are 1,328 bytes long.
constexpr std::size_t kCases = 0x2E0;
constexpr std::size_t kCaseSize = 1328;
constexpr std::size_t Lc(int k, std::size_t off) {
    return kCases + static_cast<std::size_t>(k) * kCaseSize + off;
}

inline double DoubleAt(const TPlantData& rec, std::size_t off) {
    double v;
    std::memcpy(&v, reinterpret_cast<const char*>(&rec) + off, sizeof v);
    return v;
}
inline void SetDoubleAt(TPlantData& rec, std::size_t off, double v) {
    std::memcpy(reinterpret_cast<char*>(&rec) + off, &v, sizeof v);
}
inline std::uint8_t ByteAt(const TPlantData& rec, std::size_t off) {
    return static_cast<std::uint8_t>(reinterpret_cast<const char*>(&rec)[off]);
}
inline void SetByteAt(TPlantData& rec, std::size_t off, std::uint8_t v) {
    reinterpret_cast<char*>(&rec)[off] = static_cast<char>(v);
}
inline std::uint16_t WordAt(const TPlantData& rec, std::size_t off) {
    std::uint16_t v;
    std::memcpy(&v, reinterpret_cast<const char*>(&rec) + off, sizeof v);
    return v;
}
inline void SetWordAt(TPlantData& rec, std::size_t off, std::uint16_t v) {
    std::memcpy(reinterpret_cast<char*>(&rec) + off, &v, sizeof v);
}
// The short string at an offset, as its raw bytes.
inline QByteArray TextAt(const TPlantData& rec, std::size_t off) {
    const char* p = reinterpret_cast<const char*>(&rec) + off;
    return QByteArray(p + 1, static_cast<unsigned char>(p[0]));
}

// Record offsets used by the tests.
struct Off {
    static constexpr std::size_t Projekt = 0x008;
    static constexpr std::size_t Bearbeiter = 0x108;
    static constexpr std::size_t Datum = 0x208;
    static constexpr std::size_t BM = 0x210;
    static constexpr std::size_t RZ = 0x212;
    static constexpr std::size_t VE = 0x214;
    static constexpr std::size_t BDBSB = 0x218;
    static constexpr std::size_t nKask = 0x288;
    static constexpr std::size_t VBB = 0x278;
    static constexpr std::size_t NT = 0x17A0;
    static constexpr std::size_t ISV = 0x17F8;
    static constexpr std::size_t RT = 0x1908;
    static constexpr std::size_t Params = 0x1968;
    // Load case.
    static constexpr std::size_t Flags = 0x200;
    static constexpr std::size_t QD = 0x208;
    static constexpr std::size_t QT = 0x210;
    static constexpr std::size_t QWet = 0x218;
    static constexpr std::size_t CCSBzb = 0x220;
    static constexpr std::size_t SCSBzb = 0x228;
    static constexpr std::size_t CBSBzb = 0x258;
    static constexpr std::size_t XTSzb = 0x270;
    static constexpr std::size_t SNH4zb = 0x280;
    static constexpr std::size_t SNO3zb = 0x288;
    static constexpr std::size_t CTKNzb = 0x290;
    static constexpr std::size_t CPzb = 0x298;
    static constexpr std::size_t SKSzb = 0x2A0;
    static constexpr std::size_t BDCSBzb = 0x2A8;
    static constexpr std::size_t BDSCSBzb = 0x2B0;
    static constexpr std::size_t BDBSBzb = 0x2E0;
    static constexpr std::size_t BDXTSzb = 0x2F0;
    static constexpr std::size_t BDNH4zb = 0x300;
    static constexpr std::size_t BDNO3zb = 0x308;
    static constexpr std::size_t BDTKNzb = 0x310;
    static constexpr std::size_t BDPzb = 0x318;
    static constexpr std::size_t VdV = 0x448;
    static constexpr std::size_t DV = 0x478;
};

inline double Param(const TPlantData& rec, int i) {
    return DoubleAt(rec, Off::Params + 8 * static_cast<std::size_t>(i));
}

}  // namespace sedrano::test
