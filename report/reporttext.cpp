/*
 * Text helpers for the template engine that count UTF-8 characters while scanning bytes. A
 * character is taken to be one byte plus the continuation bytes that follow it, and lead bytes are
 * not validated. Case folding and comparison touch only ASCII letters, so UTF-8 bytes pass through
 * unchanged and byte lengths never change. The number readers accept only unsigned digits and stop
 * at the 32-bit maximum.
 */
#include "report/reporttext.h"

#include <algorithm>
#include <limits>

namespace sedrano::reporttext {

namespace {

// A continuation byte has the bit pattern 10xxxxxx.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Byte length of the character that starts at `pos` (a stray continuation
// byte counts as one character of its own).
std::size_t CharLen(std::string_view text, std::size_t pos) {
    // The length comes from the run of continuation bytes that follows, not from the lead byte.
    // For example, "é" (C3 A9) counts as 2 bytes.
    std::size_t n = 1;
    while (pos + n < text.size() && IsContinuation(static_cast<unsigned char>(text[pos + n]))) ++n;
    return n;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::size_t CharsToBytes(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    // The result never exceeds text.size(). For example, "aé b" with count 2 gives 1 + 2 = 3
    // bytes.
    while (count > 0 && pos < text.size()) {
        pos += CharLen(text, pos);
        --count;
    }
    return pos;
}

std::string_view CutChars(std::string_view text, std::size_t count) {
    return text.substr(0, CharsToBytes(text, count));
}

std::string_view CopyChars(std::string_view text, std::int64_t start, std::int64_t count) {
    if (start < 1) start = 1;
    if (count <= 0) return {};
    // A start past the end yields an empty view, because begin is at most the size and substr does
    // not throw there.
    const std::size_t begin = CharsToBytes(text, static_cast<std::size_t>(start - 1));
    std::string_view rest = text.substr(begin);
    return rest.substr(0, CharsToBytes(rest, static_cast<std::size_t>(count)));
}

std::size_t LastCharBytes(std::string_view text) {
    if (text.empty()) return 0;
    std::size_t pos = text.size() - 1;
    // Step back over at most three continuation bytes to the lead byte.
    std::size_t steps = 0;
    // Because a UTF-8 character has at most four bytes, at most three steps back are taken. For
    // example, "aé" stops on C3 and returns 3 - 1 = 2.
    while (pos > 0 && steps < 3 && IsContinuation(static_cast<unsigned char>(text[pos]))) {
        --pos;
        ++steps;
    }
    // A run of continuation bytes with no lead byte in reach counts as a one-byte character.
    if (IsContinuation(static_cast<unsigned char>(text[pos]))) return 1;
    return text.size() - pos;
}

std::string_view Trim(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
    return text.substr(b, e - b);
}

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

void AppendHtmlEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    auto next = values.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // At the end of the pattern, kind is '\0', so a trailing "%" is copied as it is. Other
        // pairs such as "%x" are copied unchanged, and any values beyond the placeholders are
        // ignored.
        const char kind = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (c == '%' && (kind == 's' || kind == 'd')) {
            if (next != values.end()) out += *next++;
            ++i;
        } else if (c == '%' && kind == '%') {
            out += '%';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

bool ConvertInt(std::string_view text, std::int32_t& value) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::int64_t v = 0;
    // A lone "0" does not start with "0x", so it is read as decimal. A bare "0x" or "x" returns
    // false, and a sign makes the text invalid.
    if (text.starts_with("0x") || text.starts_with("x")) {
        text.remove_prefix(text[0] == '0' ? 2 : 1);
        if (text.empty()) return false;
        for (char c : text) {
            const int d = HexDigit(c);
            if (d < 0) return false;
            v = v * 16 + d;
            // The check follows every digit, so v stays at most kMax before the next multiply and
            // always fits in 64 bits.
            if (v > kMax) return false;
        }
    } else {
        if (text.empty()) return false;
        for (char c : text) {
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
            if (v > kMax) return false;
        }
    }
    value = static_cast<std::int32_t>(v);
    return true;
}

std::int32_t LeadingDigits(std::string_view text) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        // Once v reaches kMax, v * 10 still fits in 64 bits, so it stays clamped. For example,
        // "99999999999" gives 2147483647.
        v = std::min<std::int64_t>(v * 10 + (c - '0'), kMax);
    }
    return static_cast<std::int32_t>(v);
}

}  // namespace sedrano::reporttext
