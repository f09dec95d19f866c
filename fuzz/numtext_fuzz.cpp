// Fuzz target: number texts against an independent reference.
//
// Our number texts come from std::to_chars and std::from_chars with the
// decimal separator put in. The reference here is the C library under the
// "C" locale: strtod for parsing and printf for digits, with "." swapped for
// the separator, plus a grammar check and a rounding of decimal digits of
// its own. Each input is
//   byte 0: bit 0 selects the separator ("." or ","), bits 1..5 the decimals
//           of the fixed format (0..31, used up to 20);
//   bytes 1..: a text to parse; its first 8 bytes are also a double to format.
// Every difference is a finding.
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <locale.h>

#include "platform/numtext.h"

namespace {

using namespace sedrano;

locale_t CLocale() {
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

// printf and strtod under the "C" locale, whatever the process uses.
class InCLocale {
  public:
    InCLocale() : saved_(::uselocale(CLocale())) {}
    ~InCLocale() { ::uselocale(saved_); }

  private:
    locale_t saved_;
};

[[noreturn]] void Fail(const char* what, const std::string& input, const std::string& ours,
                       const std::string& reference) {
    std::fprintf(stderr,
                 "fuzz_numtext: %s\n  input:     [%s]\n  ours:      [%s]\n  reference: [%s]\n",
                 what, input.c_str(), ours.c_str(), reference.c_str());
    std::abort();
}

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

// The accepted grammar: blanks, a sign, digits with at most one separator
// (at least one digit), an exponent with an optional sign and at least one
// digit, blanks. Gives the same number with "." for strtod.
bool ReferenceGrammar(std::string_view s, char sep, std::string& cText) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    std::size_t end = s.size();
    while (end > i && s[end - 1] == ' ') --end;
    s = s.substr(i, end - i);
    if (s.empty()) return false;
    cText.clear();
    i = 0;
    if (s[i] == '+' || s[i] == '-') cText += s[i++];
    int digits = 0;
    while (i < s.size() && Digit(s[i])) cText += s[i++], ++digits;
    if (i < s.size() && s[i] == sep) {
        cText += '.';
        ++i;
        while (i < s.size() && Digit(s[i])) cText += s[i++], ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        cText += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) cText += s[i++];
        int expDigits = 0;
        while (i < s.size() && Digit(s[i])) cText += s[i++], ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == s.size();
}

std::string Printed(double v) {
    char buf[64];
    InCLocale c;
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

void CheckParse(std::string_view text, char sep) {
    double ours = 12345.0;  // left unchanged on failure
    const bool accepted = TryStrToFloat(text, ours, sep);
    std::string cText;
    bool expected = ReferenceGrammar(text, sep, cText);
    double reference = 0;
    if (expected) {
        InCLocale c;
        errno = 0;
        reference = std::strtod(cText.c_str(), nullptr);
        if (std::isinf(reference)) expected = false;  // beyond the double range
    }
    const std::string input(text);
    if (accepted != expected)
        Fail(accepted ? "accepted, the reference rejects" : "rejected, the reference accepts",
             input, accepted ? Printed(ours) : "rejected",
             expected ? Printed(reference) : "rejected");
    if (!accepted && ours != 12345.0) Fail("value changed on failure", input, Printed(ours), "");
    if (accepted && std::memcmp(&ours, &reference, sizeof ours) != 0)
        Fail("different value", input, Printed(ours), Printed(reference));
}

// Decimal digits of |v| (finite, not zero): value = 0.digits x 10^exp10.
struct Digits {
    std::string digits;
    int exp10 = 0;
};

Digits Scientific(double mag, int significant) {
    char buf[64];
    {
        InCLocale c;
        std::snprintf(buf, sizeof buf, "%.*e", significant - 1, mag);
    }
    Digits d;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (Digit(*p)) d.digits += *p;
    d.exp10 = std::atoi(p + 1) + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

double ReadBack(const Digits& d) {
    const std::string text = "0." + d.digits + "e" + std::to_string(d.exp10);
    InCLocale c;
    return std::strtod(text.c_str(), nullptr);
}

// The n-digit neighbour of d one unit up or down in its last place (d has
// exactly n digits, trailing zeros included).
Digits Neighbour(Digits d, std::size_t n, int step) {
    d.digits.resize(n, '0');
    long i = static_cast<long>(n) - 1;
    if (step > 0) {
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
            d.digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.digits.pop_back();
            ++d.exp10;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    } else {
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '0')
            d.digits[static_cast<std::size_t>(i--)] = '9';
        if (i >= 0) --d.digits[static_cast<std::size_t>(i)];
        if (d.digits[0] == '0') {
            d.digits.erase(0, 1);
            d.digits.push_back('9');
            --d.exp10;
        }
    }
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// The fewest digits that read back as the same double; among several of
// that length the one nearest the value. The correctly rounded digits are
// the nearest, but at a power of two the interval that reads back is
// lopsided, so a neighbour may read back where they do not.
Digits Shortest(double mag) {
    for (std::size_t n = 1; n <= 17; ++n) {
        const Digits d = Scientific(mag, static_cast<int>(n));
        if (ReadBack(d) == mag) return d;
        for (int step : {1, -1}) {
            const Digits other = Neighbour(d, n, step);
            if (ReadBack(other) == mag) return other;
        }
    }
    return Scientific(mag, 17);
}

std::string ReferenceGeneral(double v, char sep) {
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
    if (v == 0) return "0";
    const double mag = std::fabs(v);
    Digits d = Scientific(mag, 15);
    const double readBack = ReadBack(d);
    if (std::isinf(readBack)) {  // rounding left the double range: cut instead
        d = Shortest(mag);
        if (d.digits.size() > 15) d.digits.resize(15);
        while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    }
    std::string out = v < 0 ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    if (d.exp10 >= -4 && d.exp10 <= 15) {
        if (d.exp10 <= 0) {
            out += "0";
            out += sep;
            out += std::string(static_cast<std::size_t>(-d.exp10), '0') + d.digits;
        } else if (n <= d.exp10) {
            out += d.digits + std::string(static_cast<std::size_t>(d.exp10 - n), '0');
        } else {
            out += d.digits.substr(0, static_cast<std::size_t>(d.exp10));
            out += sep;
            out += d.digits.substr(static_cast<std::size_t>(d.exp10));
        }
        return out;
    }
    out += d.digits[0];
    if (n > 1) {
        out += sep;
        out += d.digits.substr(1);
    }
    return out + "E" + std::to_string(d.exp10 - 1);
}

// "%.*f" as documented: the shortest digits rounded to `decimals` places,
// halves away from zero; no minus sign when every printed digit is zero.
std::string ReferenceFixed(double v, int decimals, char sep) {
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
    std::string digits;  // digits of the integer part and `decimals` places
    if (v != 0) {
        const Digits d = Shortest(std::fabs(v));
        // Every digit up to the last kept place, zeros where the value has none.
        const long kept = static_cast<long>(d.exp10) + decimals;  // digits before the cut
        std::string all;
        bool up = false;
        if (kept > 0) {
            for (long i = 0; i < kept; ++i)
                all += i < static_cast<long>(d.digits.size())
                           ? d.digits[static_cast<std::size_t>(i)]
                           : '0';
            up = kept < static_cast<long>(d.digits.size()) &&
                 d.digits[static_cast<std::size_t>(kept)] >= '5';
        } else if (kept == 0) {
            up = d.digits[0] >= '5';
        }
        if (up) {
            long i = static_cast<long>(all.size()) - 1;
            while (i >= 0 && all[static_cast<std::size_t>(i)] == '9')
                all[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0)
                ++all[static_cast<std::size_t>(i)];
            else
                all.insert(all.begin(), '1');
        }
        // The number as integer digits: all x 10^-decimals.
        digits = all;
    }
    if (static_cast<long>(digits.size()) < decimals + 1)
        digits.insert(0, static_cast<std::size_t>(decimals + 1) - digits.size(), '0');
    const std::size_t intLen = digits.size() - static_cast<std::size_t>(decimals);
    std::string intPart = digits.substr(0, intLen);
    while (intPart.size() > 1 && intPart[0] == '0') intPart.erase(0, 1);
    const std::string frac = digits.substr(intLen);
    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    std::string out = (std::signbit(v) && !allZero) ? "-" : "";
    out += intPart;
    if (decimals > 0) {
        out += sep;
        out += frac;
    }
    return out;
}

void CheckFormat(double v, int decimals, char sep) {
    const FormatSettings settings{sep, sep == ',' ? '.' : ','};
    const std::string general = FloatToStr(v, settings);
    const std::string refGeneral = ReferenceGeneral(v, sep);
    if (general != refGeneral) Fail("general format differs", Printed(v), general, refGeneral);
    if (std::isfinite(v)) {
        double back = 0;
        if (!TryStrToFloat(general, back, sep) || !std::isfinite(back))
            Fail("general format does not read back finite", Printed(v), general, "");
    }
    const std::string fixed = FormatFixed(v, decimals, 0, settings);
    const std::string refFixed = ReferenceFixed(v, decimals, sep);
    if (fixed != refFixed)
        Fail("fixed format differs", Printed(v) + " decimals " + std::to_string(decimals), fixed,
             refFixed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char sep = (data[0] & 1) ? ',' : '.';
    const int decimals = ((data[0] >> 1) & 31) % 21;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    CheckParse(text, sep);

    double bits = 0;
    std::memcpy(&bits, text.data(), std::min<std::size_t>(text.size(), sizeof bits));
    CheckFormat(bits, decimals, sep);
    double parsed = 0;
    if (TryStrToFloat(text, parsed, sep)) CheckFormat(parsed, decimals, sep);
    return 0;
}
