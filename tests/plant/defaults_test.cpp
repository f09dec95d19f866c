// The built-in defaults record against an image this test writes itself,
// value by value at literal byte offsets, without going through TPlantData.
#include "plant/defaults.h"

#include <array>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace sedrano::test {
namespace {

using Image = std::array<unsigned char, 6784>;

void PutU8(Image& img, size_t off, uint8_t v) {
    img.at(off) = v;
}
// Stores the low byte first, so 7 becomes the bytes 07 00 at off and off + 1, which is the
// little-endian order the file uses.
void PutU16(Image& img, size_t off, uint16_t v) {
    img.at(off) = static_cast<unsigned char>(v & 0xFF);
    img.at(off + 1) = static_cast<unsigned char>(v >> 8);
}
// Checks the whole eight-byte span up front because memcpy, unlike at, does no bounds check; a
// failed ASSERT ends only this helper, not the calling test.
void PutF64(Image& img, size_t off, double v) {
    ASSERT_LE(off + 8, img.size());
    std::memcpy(img.data() + off, &v, 8);  // the machine is little-endian like the file
}
// Writes a length-prefixed string, with the count byte at off and the characters right after it,
// and leaves every later byte alone; "Dimens." puts 7 at 736 and its text at 737 to 743.
void PutStr(Image& img, size_t off, const std::string& ansi) {
    ASSERT_LE(ansi.size(), 255u);
    img.at(off) = static_cast<unsigned char>(ansi.size());
    std::memcpy(img.data() + off + 1, ansi.data(), ansi.size());
}

Image ExpectedDefaults() {
    // Value-initialised, so every byte the helpers below do not set is expected to be zero in the
    // record.
    Image img{};
    PutU8(img, 0, 1);  // FileKind
    // Load case 0 at 736: names at +0 and +256, Flags at +512, T at +936.
    PutStr(img, 736, "Dimens.");
    PutStr(img, 992, "Dimensioning");
    PutU16(img, 1248, 1);
    PutF64(img, 1672, 12.0);
    // Load case 1 at 2064.
    PutStr(img, 2064, "Lowest temperature");
    PutStr(img, 2320, "Proof of nitrification at lowest temperature");
    PutU16(img, 2576, 7);
    PutF64(img, 3000, 10.0);
    // Load case 2 at 3392.
    PutStr(img, 3392, "Highest temperature");
    PutStr(img, 3648, "Calculation of oxygen uptake at highest temperature");
    PutU16(img, 3904, 3);
    PutF64(img, 4328, 20.0);
    // Load case 3 at 4720; T stays 0.
    PutStr(img, 4720, "Special load");
    PutStr(img, 4976, "Special load");
    PutU16(img, 5232, 3);
    // Settling tank.
    PutU8(img, 6048, 1);     // NT
    PutF64(img, 6064, 1.0);  // a
    PutF64(img, 6216, 1.0);  // nTr
    PutU8(img, 6408, 1);     // RT
    PutF64(img, 6416, 1.0);  // aR
    // Parameters.
    const struct {
        size_t off;
        double v;
    } params[] = {
        {6504, 1.072}, {6512, 0.75},  {6520, 0.17},  {6528, 0.67},  {6536, 0},     {6544, 1.103},
        {6552, 0.15},  {6560, 0.17},  {6568, 0.47},  {6576, 1.0},   {6584, 1.072}, {6592, 0.56},
        {6600, 0.15},  {6608, 0.75},  {6616, 0.2},   {6624, 0.6},   {6632, 0.2},   {6640, 0},
        {6648, 0},     {6656, 0},     {6664, 0.05},  {6672, 0.025}, {6680, 0.01},  {6688, 0.005},
        {6696, 0.015}, {6704, 0.007}, {6712, 0.005}, {6720, 0.002}, {6728, 0.01},  {6736, 0.005},
        {6744, 0.25},  {6752, 0.3},   {6760, 0.2},   {6768, 0.05},  {6776, 1.45},
    };
    // Thirty-five doubles at 8-byte steps from 6504; the last one, at 6776, ends at 6784, the
    // image size, so the parameters close the record.
    for (const auto& p : params) PutF64(img, p.off, p.v);
    return img;
}

TEST(Defaults, RecordMatchesTheImageByteForByte) {
    const Image expected = ExpectedDefaults();
    TPlantData rec;
    // With 0xA5 everywhere, a byte that BuiltInDefaults skips shows up as 0xA5 where the image
    // holds 0, instead of matching by chance.
    std::memset(&rec, 0xA5, sizeof rec);  // every byte must be written
    BuiltInDefaults(rec);
    const auto* got = reinterpret_cast<const unsigned char*>(&rec);
    // Reports only the first differing offset, so one misplaced field gives one readable message;
    // the memcmp below still fails the test on any difference.
    for (size_t i = 0; i < expected.size(); ++i) {
        if (got[i] != expected[i]) {
            ADD_FAILURE() << "first difference at offset " << i << ": got " << int(got[i])
                          << ", expected " << int(expected[i]);
            break;
        }
    }
    EXPECT_EQ(std::memcmp(got, expected.data(), expected.size()), 0);
    // The by-value overload must give exactly the same bytes as the overload that fills in a
    // record.
    const TPlantData byValue = BuiltInDefaults();
    EXPECT_TRUE(SameBytes(byValue, rec));
}

TEST(Defaults, EdgeValuesThroughTheStruct) {
    const TPlantData rec = BuiltInDefaults();
    EXPECT_EQ(rec.FileKind, 1);
    EXPECT_EQ(rec.RZ, 0);
    EXPECT_EQ(rec.Datum, 0.0);
    // Case 3 keeps T at 0 because the defaults never write its temperature.
    const uint16_t flags[4] = {1, 7, 3, 3};
    const double temps[4] = {12, 10, 20, 0};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(rec.LC[k].Flags, flags[k]);
        EXPECT_EQ(rec.LC[k].T, temps[k]);
        EXPECT_EQ(rec.LC[k].Bezeichn.Get(), BuiltInLoadCaseShortName(k));
        EXPECT_EQ(rec.LC[k].Text.Get(), BuiltInLoadCaseLongName(k));
    }
    EXPECT_EQ(rec.NT, 1);
    EXPECT_EQ(rec.RT, 1);
    EXPECT_EQ(rec.a, 1.0);
    EXPECT_EQ(rec.nTr, 1.0);
    EXPECT_EQ(rec.aR, 1.0);
    EXPECT_EQ(rec.P.fTa, 1.103);
}

TEST(Defaults, LoadCaseNamesAreResetWithoutTouchingTheTail) {
    TPlantData rec = BuiltInDefaults();
    // Two hundred characters is longer than the name written back below, so the tail past that
    // name shows whether the reset writes beyond it.
    rec.LC[2].Bezeichn.Set(std::string(200, 'x'));
    rec.LC[3].Text.Set("Mine");
    rec.QM = 42.0;
    SetBuiltInLoadCaseNames(rec);
    EXPECT_EQ(rec.LC[2].Bezeichn.Get(), "Highest temperature");
    EXPECT_EQ(rec.LC[3].Text.Get(), "Special load");
    EXPECT_EQ(rec.LC[2].Bezeichn.Chars[100], 'x');  // bytes after the name stay
    EXPECT_EQ(rec.QM, 42.0);
    // Indices outside 0 to 3, on either side, give an empty name rather than a failure.
    EXPECT_EQ(std::string(BuiltInLoadCaseShortName(4)), "");
    EXPECT_EQ(std::string(BuiltInLoadCaseLongName(-1)), "");
}

}  // namespace
}  // namespace sedrano::test
