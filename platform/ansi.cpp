/*
 * Converts between Windows-1252 bytes and UTF-8 through one 256-entry table that is built at
 * compile time. Decoding looks each byte up in that table. Encoding takes code points below 0x80
 * and in 0xA0..0xFF as their own bytes and searches kHigh for the rest. Utf8ToAnsi decodes
 * strictly, one sequence at a time, and writes exactly one byte per sequence, "?" where decoding
 * fails or no byte exists.
 */
#include "platform/ansi.h"

#include <array>

namespace sedrano {

namespace {

// Code points of the bytes 0x80..0x9F; every other byte is its own code point.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

constexpr std::array<char32_t, 256> MakeTable() {
    // Starts from the identity mapping, then overwrites the 32 entries 0x80..0x9F from kHigh.
    std::array<char32_t, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<char32_t>(i);
    for (int i = 0; i < 32; ++i) t[0x80 + i] = kHigh[i];
    return t;
}

constexpr std::array<char32_t, 256> kTable = MakeTable();

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // Two bytes carry 11 bits: U+00E9 gives 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {  // every table entry lies below U+10000
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at s[i]. Returns the number of bytes taken
// (at least 1) and sets ok to false for a malformed sequence, which then
// takes exactly one byte.
size_t DecodeUtf8(std::string_view s, size_t i, char32_t& cp, bool& ok) {
    const auto b0 = static_cast<uint8_t>(s[i]);
    ok = false;
    cp = 0;
    if (b0 < 0x80) {
        cp = b0;
        ok = true;
        return 1;
    }
    size_t len;
    char32_t min;
    // Lead bytes 0xC0 and 0xC1 could only start overlong two-byte forms, and leads above 0xF4 only
    // code points past U+10FFFF, so both fall to the malformed branch.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        min = 0x80;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        min = 0x800;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        min = 0x10000;
        cp = b0 & 0x07;
    } else {
        return 1;
    }
    // A sequence cut off by the end of the text takes one byte here; its continuation bytes then
    // fail on their own and give one "?" each.
    if (i + len > s.size()) return 1;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<uint8_t>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 1;
        cp = (cp << 6) | (b & 0x3F);
    }
    // min rejects overlong forms such as E0 80 80 for U+0000, and surrogate code points are
    // refused as well.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 1;
    ok = true;
    return len;
}

}  // namespace

char32_t AnsiToCodePoint(uint8_t byte) {
    return kTable[byte];
}

bool CodePointToAnsi(char32_t cp, uint8_t& byte) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        byte = static_cast<uint8_t>(cp);
        return true;
    }
    // Code points 0x80..0x9F and all above 0xFF are looked up here; a hit gives 0x80 plus its
    // index.
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == cp) {
            byte = static_cast<uint8_t>(0x80 + i);
            return true;
        }
    }
    return false;
}

std::string AnsiToUtf8(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size() * 2);
    for (char c : ansi) AppendUtf8(out, kTable[static_cast<uint8_t>(c)]);
    return out;
}

std::string Utf8ToAnsi(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp;
        bool ok;
        i += DecodeUtf8(utf8, i, cp, ok);
        uint8_t byte = '?';
        if (ok && !CodePointToAnsi(cp, byte)) byte = '?';
        out.push_back(static_cast<char>(byte));
    }
    return out;
}

}  // namespace sedrano
