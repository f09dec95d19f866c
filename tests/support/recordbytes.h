// The plant record read and written by byte offsets, as the calculation file
// lays it out: a value written to the wrong member is caught by its place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "plant/plantdata.h"

namespace sedrano::test {

// The four load cases start at 0x2E0 (736) and are 0x530 (1,328) bytes long.
inline constexpr std::size_t kLoadCaseStart = 0x2E0;
inline constexpr std::size_t kLoadCaseSize = 0x530;

// The offset in the record of a field of load case k, given by its offset
// within one load case.
constexpr std::size_t CaseOffset(int k, std::size_t field) {
    return kLoadCaseStart + static_cast<std::size_t>(k) * kLoadCaseSize + field;
}

inline double DoubleAt(const TPlantData& rec, std::size_t off) {
    double v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(&rec) + off, sizeof v);
    return v;
}
inline void SetDoubleAt(TPlantData& rec, std::size_t off, double v) {
    std::memcpy(reinterpret_cast<unsigned char*>(&rec) + off, &v, sizeof v);
}
inline std::uint8_t ByteAt(const TPlantData& rec, std::size_t off) {
    return reinterpret_cast<const unsigned char*>(&rec)[off];
}
inline void SetByteAt(TPlantData& rec, std::size_t off, std::uint8_t v) {
    reinterpret_cast<unsigned char*>(&rec)[off] = v;
}
inline std::uint16_t WordAt(const TPlantData& rec, std::size_t off) {
    std::uint16_t v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(&rec) + off, sizeof v);
    return v;
}
inline void SetWordAt(TPlantData& rec, std::size_t off, std::uint16_t v) {
    std::memcpy(reinterpret_cast<unsigned char*>(&rec) + off, &v, sizeof v);
}

}  // namespace sedrano::test
