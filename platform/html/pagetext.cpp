/*
 * Provides the byte-level UTF-8 and text helpers of the page cleaner. SequenceLength decodes one
 * well-formed sequence and is the only decoder beneath ValidUtf8 and NextCodePoint. ValidUtf8
 * replaces each bad byte with U+FFFD and drops control characters, and the text walkers step
 * through code points with NextCodePoint. CleanText and TrailingMarks together cap runs of
 * combining marks, found by binary search in a sorted range table, even across text that arrives
 * in pieces; CutText cuts by code points. The remaining helpers escape text and attribute values
 * for HTML output, lower ASCII letters and trim blanks.
 */
#include "platform/html/pagetext.h"

#include "platform/html/pagelimits.h"

namespace sedrano::page {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Tab, LF and CR stay. The rest of C0 (NUL included), DEL and C1 (0x80–0x9F) count as controls.
bool IsControl(char32_t c) {
    if (c == '\t' || c == '\n' || c == '\r') return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Length of the well-formed UTF-8 sequence at `pos`, or 0.
std::size_t SequenceLength(std::string_view in, std::size_t pos, char32_t& cp) {
    // b reads byte pos+i without a bound check, so the caller needs pos < in.size(); cont guards
    // each later byte against the end of the input.
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(in[pos + i]); };
    const std::size_t left = in.size() - pos;
    const unsigned char b0 = b(0);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    auto cont = [&](std::size_t i) { return i < left && (b(i) & 0xC0) == 0x80; };
    // C0 and C1 leads could only encode ASCII in overlong form, so 2-byte leads start at C2. For
    // example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        if (!cont(1)) return 0;
        cp = (char32_t(b0 & 0x1F) << 6) | (b(1) & 0x3F);
        return 2;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (!cont(1) || !cont(2)) return 0;
        // No overlong forms (E0 needs A0..BF) and no surrogates (ED needs 80..9F).
        if (b0 == 0xE0 && b(1) < 0xA0) return 0;
        if (b0 == 0xED && b(1) > 0x9F) return 0;
        cp = (char32_t(b0 & 0x0F) << 12) | (char32_t(b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        return 3;
    }
    // F0 needs 90..BF to rule out overlong forms, and F4 needs 80..8F to stay at or below
    // U+10FFFF. Leads from F5 up fall through to 0.
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3)) return 0;
        if (b0 == 0xF0 && b(1) < 0x90) return 0;
        if (b0 == 0xF4 && b(1) > 0x8F) return 0;
        cp = (char32_t(b0 & 0x07) << 18) | (char32_t(b(1) & 0x3F) << 12) |
             (char32_t(b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        return 4;
    }
    return 0;
}

struct TRange {
    char32_t First, Last;
};

// Combining marks (general category M) of the generic combining blocks and
// of the scripts' own blocks, sorted.
constexpr TRange kMarks[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF},
    {0x05C1, 0x05C2}, {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A},
    {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06DC}, {0x06DF, 0x06E4},
    {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0711, 0x0711}, {0x0730, 0x074A},
    {0x07A6, 0x07B0}, {0x07EB, 0x07F3}, {0x07FD, 0x07FD}, {0x0816, 0x082D},
    {0x0859, 0x085B}, {0x0898, 0x089F}, {0x08CA, 0x0903}, {0x093A, 0x093C},
    {0x093E, 0x094F}, {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0981, 0x0983},
    {0x09BC, 0x09BC}, {0x09BE, 0x09CD}, {0x09D7, 0x09D7}, {0x09E2, 0x09E3},
    {0x09FE, 0x09FE}, {0x0A01, 0x0A03}, {0x0A3C, 0x0A51}, {0x0A70, 0x0A71},
    {0x0A75, 0x0A75}, {0x0A81, 0x0A83}, {0x0ABC, 0x0ABC}, {0x0ABE, 0x0ACD},
    {0x0AE2, 0x0AE3}, {0x0AFA, 0x0AFF}, {0x0B01, 0x0B03}, {0x0B3C, 0x0B3C},
    {0x0B3E, 0x0B57}, {0x0B62, 0x0B63}, {0x0B82, 0x0B82}, {0x0BBE, 0x0BCD},
    {0x0BD7, 0x0BD7}, {0x0C00, 0x0C04}, {0x0C3C, 0x0C3C}, {0x0C3E, 0x0C56},
    {0x0C62, 0x0C63}, {0x0C81, 0x0C83}, {0x0CBC, 0x0CBC}, {0x0CBE, 0x0CD6},
    {0x0CE2, 0x0CE3}, {0x0D00, 0x0D03}, {0x0D3B, 0x0D3C}, {0x0D3E, 0x0D4D},
    {0x0D57, 0x0D57}, {0x0D62, 0x0D63}, {0x0D81, 0x0D83}, {0x0DCA, 0x0DDF},
    {0x0DF2, 0x0DF3}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},
    {0x0EB1, 0x0EB1}, {0x0EB4, 0x0EBC}, {0x0EC8, 0x0ECE}, {0x0F18, 0x0F19},
    {0x0F35, 0x0F35}, {0x0F37, 0x0F37}, {0x0F39, 0x0F39}, {0x0F3E, 0x0F3F},
    {0x0F71, 0x0F84}, {0x0F86, 0x0F87}, {0x0F8D, 0x0FBC}, {0x0FC6, 0x0FC6},
    {0x102B, 0x103E}, {0x1056, 0x1059}, {0x105E, 0x1060}, {0x1062, 0x1064},
    {0x1067, 0x106D}, {0x1071, 0x1074}, {0x1082, 0x108D}, {0x108F, 0x108F},
    {0x109A, 0x109D}, {0x135D, 0x135F}, {0x1712, 0x1715}, {0x1732, 0x1734},
    {0x1752, 0x1753}, {0x1772, 0x1773}, {0x17B4, 0x17D3}, {0x17DD, 0x17DD},
    {0x180B, 0x180D}, {0x180F, 0x180F}, {0x1885, 0x1886}, {0x18A9, 0x18A9},
    {0x1920, 0x193B}, {0x1A17, 0x1A1B}, {0x1A55, 0x1A7F}, {0x1AB0, 0x1AFF},
    {0x1B00, 0x1B04}, {0x1B34, 0x1B44}, {0x1B6B, 0x1B73}, {0x1B80, 0x1B82},
    {0x1BA1, 0x1BAD}, {0x1BE6, 0x1BF3}, {0x1C24, 0x1C37}, {0x1CD0, 0x1CD2},
    {0x1CD4, 0x1CE8}, {0x1CED, 0x1CED}, {0x1CF4, 0x1CF4}, {0x1CF7, 0x1CF9},
    {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0x2CEF, 0x2CF1}, {0x2D7F, 0x2D7F},
    {0x2DE0, 0x2DFF}, {0x302A, 0x302F}, {0x3099, 0x309A}, {0xA66F, 0xA672},
    {0xA674, 0xA67D}, {0xA69E, 0xA69F}, {0xA6F0, 0xA6F1}, {0xA802, 0xA802},
    {0xA806, 0xA806}, {0xA80B, 0xA80B}, {0xA823, 0xA827}, {0xA82C, 0xA82C},
    {0xA880, 0xA881}, {0xA8B4, 0xA8C5}, {0xA8E0, 0xA8F1}, {0xA8FF, 0xA8FF},
    {0xA926, 0xA92D}, {0xA947, 0xA953}, {0xA980, 0xA983}, {0xA9B3, 0xA9C0},
    {0xA9E5, 0xA9E5}, {0xAA29, 0xAA36}, {0xAA43, 0xAA43}, {0xAA4C, 0xAA4D},
    {0xAA7B, 0xAA7D}, {0xAAB0, 0xAAB0}, {0xAAB2, 0xAAB4}, {0xAAB7, 0xAAB8},
    {0xAABE, 0xAABF}, {0xAAC1, 0xAAC1}, {0xAAEB, 0xAAEF}, {0xAAF5, 0xAAF6},
    {0xABE3, 0xABEA}, {0xABEC, 0xABED}, {0xFB1E, 0xFB1E}, {0xFE00, 0xFE0F},
    {0xFE20, 0xFE2F}, {0x101FD, 0x101FD}, {0x102E0, 0x102E0}, {0x10376, 0x1037A},
    {0x10A01, 0x10A0F}, {0x10A38, 0x10A3F}, {0x11000, 0x11002}, {0x11038, 0x11046},
    {0x1107F, 0x11082}, {0x110B0, 0x110BA}, {0x11100, 0x11102}, {0x11127, 0x11134},
    {0x1D165, 0x1D169}, {0x1D16D, 0x1D172}, {0x1D17B, 0x1D182}, {0x1D185, 0x1D18B},
    {0x1D1AA, 0x1D1AD}, {0x1D242, 0x1D244}, {0x1E000, 0x1E02A}, {0x1E8D0, 0x1E8D6},
    {0x1E944, 0x1E94A}, {0xE0100, 0xE01EF},
};

}  // namespace

// Each bad byte becomes U+FFFD and the walk resumes at the next byte. A truncated E2 82 therefore
// gives two replacements, and the output can reach three times the input. Well-formed sequences
// are copied as their own bytes unless they are controls, so no NUL survives.
std::string ValidUtf8(std::string_view in) {
    std::string out;
    out.reserve(in.size() + in.size() / 8);
    std::size_t pos = 0;
    while (pos < in.size()) {
        char32_t cp = 0;
        const std::size_t n = SequenceLength(in, pos, cp);
        if (n == 0) {
            AppendUtf8(out, kReplacement);
            ++pos;
            continue;
        }
        if (!IsControl(cp)) out.append(in.substr(pos, n));
        pos += n;
    }
    return out;
}

// Always advances pos by at least one byte, so loops built on it end. pos must be below
// text.size() on entry.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    char32_t cp = 0;
    std::size_t n = SequenceLength(text, pos, cp);
    if (n == 0) {
        ++pos;
        return kReplacement;
    }
    pos += n;
    return cp;
}

// Chooses the form by magnitude. For example, 0xFFFD takes the 3-byte form: 0xE0|0xF, 0x80|0x3F,
// 0x80|0x3D = EF BF BD.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool IsCombiningMark(char32_t c) {
    // Nothing below the table's first range can match. The search keeps [lo, hi) half-open and
    // relies on the ranges being sorted and disjoint.
    if (c < 0x0300) return false;
    std::size_t lo = 0, hi = std::size(kMarks);
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (c < kMarks[mid].First) {
            hi = mid;
        } else if (c > kMarks[mid].Last) {
            lo = mid + 1;
        } else {
            return true;
        }
    }
    return false;
}

// marks is the number of marks that already end the text this piece continues. Each mark raises it
// and any other kept code point resets it to 0. With kMaxCombiningMarks 4 and marks 3, a piece
// that starts with two marks keeps the first and drops the second. Controls are dropped without
// touching the count.
std::string CleanText(std::string_view text, int marks) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t c = NextCodePoint(text, pos);
        if (IsControl(c)) continue;
        if (IsCombiningMark(c)) {
            if (++marks > kMaxCombiningMarks) continue;
        } else {
            marks = 0;
        }
        // Copies the input's own bytes for the code point rather than re-encoding it, so a bad
        // byte is kept as it stands.
        out.append(text.substr(start, pos - start));
    }
    return out;
}

// Walks back one code point at a time. From the last byte it steps over continuation bytes
// (10xxxxxx) to the lead, decodes there and stops at the first non-mark. Empty text gives 0.
int TrailingMarks(std::string_view text) {
    int marks = 0;
    std::size_t end = text.size();
    while (end > 0) {
        std::size_t start = end - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        std::size_t pos = start;
        if (!IsCombiningMark(NextCodePoint(text, pos))) break;
        ++marks;
        end = start;
    }
    return marks;
}

// Counts code points, each bad byte as one, and never cuts inside a sequence. A maxChars of 0
// gives empty text, and 300 on a 500-letter text keeps the first 300 letters.
std::string CutText(std::string_view text, std::size_t maxChars) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < maxChars && pos < text.size(); ++n) NextCodePoint(text, pos);
    return std::string(text.substr(0, pos));
}

// Quotes pass unchanged, so this suits element text rather than attribute values.
void AppendEscapedText(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out.push_back(c);
        }
    }
}

// Turns '"' into "&quot;" but leaves '\'' as it is, so the result holds only between double
// quotes.
void AppendEscapedAttribute(std::string& out, std::string_view value) {
    for (char c : value) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out.push_back(c);
        }
    }
}

// Only A–Z change. Every byte of a multibyte UTF-8 sequence is 0x80 or above and passes unchanged.
std::string AsciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Unlike the blanks IsControl keeps, form feed also counts as space here.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Returns a view into s's own data, which is valid only as long as that data lives.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace sedrano::page
