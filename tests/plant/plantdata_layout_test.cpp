// The layout of the plant record is proven by the static_asserts in the
// header; this test pins a few offsets again from the outside, through raw
// bytes, so a change to the header cannot move them unnoticed.
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "plant/plantdata.h"

namespace sedrano::test {
namespace {

template <typename T>
void PutAt(TPlantData& r, size_t off, T v) {
    std::memcpy(reinterpret_cast<unsigned char*>(&r) + off, &v, sizeof v);
}

TEST(PlantDataLayout, FieldsSitAtTheirOffsets) {
    TPlantData r = ZeroPlantData();
    PutAt<double>(r, 4328, 20.0);   // T of load case 2
    PutAt<double>(r, 6544, 1.103);  // P5
    PutAt<uint16_t>(r, 736 + 1328 + 512, 7);
    PutAt<uint8_t>(r, 530, 0x53);
    PutAt<double>(r, 6776, 1.45);  // last parameter, ends the record
    EXPECT_EQ(r.LC[2].T, 20.0);
    EXPECT_EQ(r.P.fTa, 1.103);
    EXPECT_EQ(r.Param(prm::fTa), 1.103);
    EXPECT_EQ(r.LC[1].Flags, 7);
    EXPECT_EQ(r.Objective(), 3);
    EXPECT_TRUE(r.RZ & RZBit::DN);
    EXPECT_TRUE(r.RZ & RZBit::FS);
    EXPECT_EQ(r.P[34], 1.45);
    EXPECT_EQ(r.P.fCSB_oTS, 1.45);
}

TEST(PlantDataLayout, ParameterIndexMatchesOffset) {
    TPlantData r = ZeroPlantData();
    for (int i = 0; i < prm::Count; ++i) {
        SCOPED_TRACE(kParamNames[i]);
        r.Param(i) = 100.0 + i;
        double v;
        std::memcpy(&v, reinterpret_cast<const unsigned char*>(&r) + 6504 + 8 * i, 8);
        EXPECT_EQ(v, 100.0 + i);
    }
}

TEST(PlantDataLayout, SameBytesSeesNaNAndNegativeZero) {
    TPlantData x = ZeroPlantData();
    TPlantData y = x;
    EXPECT_TRUE(SameBytes(x, y));
    y.QM = -0.0;  // equal as a double, different bytes
    EXPECT_FALSE(SameBytes(x, y));
    x.QM = y.QM = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(SameBytes(x, y));  // unequal as a double, same bytes
    y.Res_2C0[31] = 1;             // reserved bytes count too
    EXPECT_FALSE(SameBytes(x, y));
}

}  // namespace
}  // namespace sedrano::test
