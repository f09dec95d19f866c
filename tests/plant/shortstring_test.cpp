/*
 * Tests TShortString, a length byte followed by a fixed run of single-byte characters. Set
 * converts UTF-8 to Windows-1252, cuts the result to 255 bytes and stores the count in Len. Get
 * converts the stored bytes back to UTF-8. Before each test the fixture fills the whole struct
 * with 0xEE, so Raw can show which bytes a Set left as they were.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "plant/plantdata.h"

namespace sedrano::test {
namespace {

class ShortStringTest : public testing::Test {
  protected:
    void SetUp() override { std::memset(&s, 0xEE, sizeof s); }
    std::string Raw() const { return std::string(reinterpret_cast<const char*>(&s), sizeof s); }
    TShortString s;
};

TEST_F(ShortStringTest, TextIsStoredInWindows1252AndReadAsUtf8) {
    // ä, ü and € take one byte each in Windows-1252, so these 16 characters give 16 bytes.
    s.Set("Kläranlage Süd €");
    EXPECT_EQ(s.Len, 16);
    EXPECT_EQ(s.Bytes(),
              "Kl\xE4ranlage S\xFC"
              "d \x80");
    EXPECT_EQ(s.Get(), "Kläranlage Süd €");
    // Each character that Windows-1252 cannot hold becomes one '?'.
    s.Set("中文");
    EXPECT_EQ(s.Bytes(), "??");
}

// The cut comes after conversion. 255 euro signs are 765 UTF-8 bytes but only 255 single bytes, so
// all of them fit. 300 umlauts become 300 bytes before being cut to 255.
TEST_F(ShortStringTest, LongTextIsCutTo255BytesAfterConverting) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string ansi;  // what the 255 bytes hold
    };
    std::string umlauts;
    for (int i = 0; i < 300; ++i) umlauts += "ä";  // 600 UTF-8 bytes, 300 characters
    const Case cases[] = {
        {"300 ascii", std::string(300, 'A'), std::string(255, 'A')},
        {"300 umlauts", umlauts, std::string(255, '\xE4')},
        {"255 euro signs",
         [] {
             std::string e;
             for (int i = 0; i < 255; ++i) e += "€";
             return e;
         }(),
         std::string(255, '\x80')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.Set(c.utf8);
        EXPECT_EQ(s.Len, 255);
        EXPECT_EQ(std::string(s.Chars, 255), c.ansi);
    }
}

TEST_F(ShortStringTest, Exactly255CharactersFillAll256Bytes) {
    s.Set(std::string(255, 'p'));
    // The struct is 256 bytes with no padding: the length byte, here 0xFF, then 255 characters.
    EXPECT_EQ(Raw(), std::string(1, '\xFF') + std::string(255, 'p'));
}

TEST_F(ShortStringTest, ShorterTextKeepsTheTailBytes) {
    s.Set("Kläranlage Nord");
    // Set writes only Len and the new bytes. After "Ost" overwrites the first three of the earlier
    // 15 bytes, raw holds "Ostranlage Nord", yet Get still returns just "Ost".
    s.Set("Ost");
    const std::string raw = Raw();
    EXPECT_EQ(raw[0], 3);
    EXPECT_EQ(raw.substr(1, 15), "Ostranlage Nord");
    EXPECT_EQ(raw.substr(16), std::string(240, '\xEE'));
    EXPECT_EQ(s.Get(), "Ost");
    // An empty text sets Len to 0 and leaves every character byte as it was.
    s.Set("");
    EXPECT_EQ(s.Len, 0);
    EXPECT_EQ(Raw().substr(1, 3), "Ost");
}

TEST_F(ShortStringTest, EveryLengthByteReadsWithinTheField) {
    // Whatever a file holds, the length byte cannot reach past the field.
    std::memset(s.Chars, '\x81', sizeof s.Chars);
    s.Len = 255;
    EXPECT_EQ(s.Get().size(), 255u * 2);  // U+0081 is two UTF-8 bytes
    // A byte with no Windows-1252 character keeps its number as the code point. It does not turn
    // into '?' the way unmappable input to Set does.
    EXPECT_EQ(s.Get().substr(0, 2), "\xC2\x81");
}

}  // namespace
}  // namespace sedrano::test
