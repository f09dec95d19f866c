// The layout of the plant record is proven by the static_asserts in the
// header; this test pins a few offsets again from the outside, through raw
// bytes, so a change to the header cannot move them unnoticed.
#include <limits>

#include <gtest/gtest.h>

#include "plant/plantdata.h"
#include "tests/support/recordbytes.h"

namespace sedrano::test {
namespace {

TEST(PlantDataLayout, FieldsSitAtTheirOffsets) {
    TPlantData r = ZeroPlantData();
    SetDoubleAt(r, 4328, 20.0);   // T of load case 2
    SetDoubleAt(r, 6544, 1.103);  // P5
    SetWordAt(r, CaseOffset(1, 512), 7);
    SetByteAt(r, 530, 0x53);
    SetDoubleAt(r, 6776, 1.45);  // last parameter, ends the record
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
        EXPECT_EQ(DoubleAt(r, 6504 + 8 * static_cast<std::size_t>(i)), 100.0 + i);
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
