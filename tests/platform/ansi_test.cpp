/*
 * Checks the conversion between a single-byte code page and UTF-8, byte by byte and as whole
 * texts. Each of the 256 bytes is compared with its expected code point, its UTF-8 form and its
 * way back. Bytes 0x80 to 0x9F take their code points from a table, and every other byte maps to
 * the code point of the same number. Going back to the code page, a well-formed character with no
 * byte becomes one '?', while malformed input gives one '?' per byte, as the three- and four-byte
 * cases show.
 */
#include "platform/ansi.h"

#include <string>

#include <gtest/gtest.h>

namespace sedrano::test {
namespace {

// The Windows-1252 code points of 0x80..0x9F, the five undefined bytes as
// the C1 controls of the same number.
constexpr char32_t kExpectedHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Encodes in one to three bytes, which is enough for code points up to 0xFFFF; for example, 0xE9
// gives 0xC3 0xA9.
std::string Utf8Of(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

TEST(Ansi, EveryByteMapsToItsCharacterAndBack) {
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const char32_t expected =
            (b >= 0x80 && b < 0xA0) ? kExpectedHigh[b - 0x80] : static_cast<char32_t>(b);
        EXPECT_EQ(AnsiToCodePoint(static_cast<uint8_t>(b)), expected);
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = AnsiToUtf8(byte);
        EXPECT_EQ(utf8, Utf8Of(expected));
        EXPECT_EQ(Utf8ToAnsi(utf8), byte);
    }
}

// Converting all the bytes as one text, NUL included, also checks that their order and the length
// survive both directions.
TEST(Ansi, AllBytesInOneTextRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = AnsiToUtf8(all);
    EXPECT_EQ(Utf8ToAnsi(utf8), all);
}

// The byte strings are split so that a hex escape does not swallow the letter after it, as with
// "\xDF" followed by "e".
TEST(Ansi, KnownTexts) {
    EXPECT_EQ(AnsiToUtf8("Stra\xDF"
                         "e \x80 5 m\xB3"),
              "Straße € 5 m³");
    EXPECT_EQ(Utf8ToAnsi("Straße € 5 m³ – „ok“"),
              "Stra\xDF"
              "e \x80 5 m\xB3 \x96 \x84ok\x93");
}

TEST(Ansi, UnmappableAndMalformedBecomeQuestionMarks) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string ansi;
    };
    const Case cases[] = {
        {"cjk and emoji", "a中😀b", "a??b"},
        {"c1 control without a byte", "\xC2\x80", "?"},  // U+0080: 0x80 is the euro sign
        {"lone continuation byte",
         "a\x80"
         "b",
         "a?b"},
        {"truncated sequence at end", "a\xE2\x82", "a??"},
        {"truncated sequence inside", "\xE2\x82z", "??z"},
        {"overlong slash", "\xC0\xAF", "??"},
        {"overlong three bytes", "\xE0\x80\xAF", "???"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"invalid lead bytes", "\xF5\xFF\xFE", "???"},
        {"empty", "", ""},
        {"nul is kept", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi);
    }
}

}  // namespace
}  // namespace sedrano::test
