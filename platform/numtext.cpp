/*
 * Converts between numbers and text under a process-wide FormatSettings. It covers printf-style
 * Format, fixed-point FormatFixed, picture-pattern FormatFloat, the general FloatToStr, the
 * parsers TryStrToFloat/StrToFloat and TryStrToInt/StrToInt, and half-even rounding with
 * saturating integer conversions. Every float output first goes through MakeDecimal, which turns a
 * double into a digit string with a decimal exponent; RoundDecimal rounds on those decimal digits,
 * and IntegerDigits/FractionDigits read places out of them. Overloads without a settings argument
 * read g_settings, which SetFormatSettings replaces and FormatSettingsScope swaps for its
 * lifetime. Bad patterns and unparsable texts throw EConvertError; the Try parsers return false
 * instead and leave their output untouched.
 */
#include "platform/numtext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

namespace sedrano {

namespace {

// The settings every overload without a FormatSettings parameter reads; only SetFormatSettings and
// FormatSettingsScope change it.
FormatSettings g_settings;

// Largest width or precision a pattern may ask for; anything above is taken as
// a broken pattern rather than a request for megabytes of blanks.
constexpr long kMaxWidth = 100000;

// ---------------------------------------------------------------------------
// Decimal digits of a double

// value = (neg ? -1 : 1) * 0.d1d2d3... * 10^exp10; no leading or trailing
// zeros in digits; zero has no digits.
struct Decimal {
    bool neg = false;
    // Significant digits only; for example 1234.5 is stored as digits "12345" with exp10 4, and
    // 0.25 as "25" with exp10 0.
    std::string digits;
    int exp10 = 0;
};

// Decimal digits of a finite value: the shortest round-trip digits when
// sigDigits is 0, otherwise the value correctly rounded to sigDigits digits,
// except where rounding would carry the text beyond the largest double
// (1.79769313486232E308 reads back as infinity): there the digits are cut,
// so that every text of a finite value reads back as a finite value.
Decimal MakeDecimal(double value, int sigDigits) {
    // signbit rather than value < 0, so -0.0 keeps its sign in the result; zero returns here with
    // no digits.
    Decimal d;
    d.neg = std::signbit(value);
    if (value == 0) return d;
    std::array<char, 64> buf{};
    const double mag = std::fabs(value);
    std::to_chars_result r =
        sigDigits <= 0
            ? std::to_chars(buf.data(), buf.data() + buf.size(), mag, std::chars_format::scientific)
            : std::to_chars(buf.data(), buf.data() + buf.size(), mag, std::chars_format::scientific,
                            sigDigits - 1);
    // Only values near the top of the double range can round up past the largest double, so the
    // read-back check is limited to them.
    if (sigDigits > 0 && mag > 1e308) {
        double back = 0;
        // Example: the largest double rounded to 15 digits gives 1.79769313486232e+308, which
        // overflows when read back; the shortest text 1.7976931348623157e+308 is then cut to its
        // first 15 digits, 1.79769313486231e+308.
        if (std::from_chars(buf.data(), r.ptr, back).ec == std::errc::result_out_of_range) {
            // The shortest digits (at most 17) cut to sigDigits.
            r = std::to_chars(buf.data(), buf.data() + buf.size(), mag,
                              std::chars_format::scientific);
            std::string_view all(buf.data(), static_cast<size_t>(r.ptr - buf.data()));
            const size_t e = all.find('e');
            // The first digit, the point and sigDigits - 1 further digits make sigDigits + 1
            // characters before the 'e'.
            const size_t keep = static_cast<size_t>(sigDigits) + 1;  // the digits and the point
            if (e > keep) {
                std::string cut(all.substr(0, keep));
                cut.append(all.substr(e));
                std::copy(cut.begin(), cut.end(), buf.begin());
                r.ptr = buf.data() + cut.size();
            }
        }
    }
    const std::string_view text(buf.data(), static_cast<size_t>(r.ptr - buf.data()));
    // text: d[.ddd]e(+|-)xx
    const size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.') d.digits.push_back(text[i]);
    }
    int exponent = 0;
    std::string_view expText = text.substr(e + 1);
    if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    // The scientific text has one digit before the point, while Decimal puts the point before d1,
    // so the exponent grows by one: "2.5e-01" gives exp10 0.
    d.exp10 = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Rounds to `decimals` digits after the point, halves away from zero (on the
// decimal digits, so a 5 in the first dropped place always rounds up).
void RoundDecimal(Decimal& d, long decimals) {
    if (d.digits.empty()) return;
    // keep is the number of leading digits that survive. Example: 0.125 to 2 decimals has digits
    // "125" and exp10 0, so keep is 2; the dropped '5' rounds up to "13", which is 0.13.
    const long keep = static_cast<long>(d.exp10) + decimals;
    if (keep >= static_cast<long>(d.digits.size())) return;
    // A negative keep means even the first digit lies two or more places past the last kept
    // decimal, so the value rounds to zero; keep 0 still rounds, e.g. 0.006 to 2 decimals becomes
    // 0.01.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        long i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            // Carry out of every digit: 9.99 to 1 decimal turns "99" into "00" here, gets a
            // leading 1 and exp10 2, and is trimmed to "1", which is 10.
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp10;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Digit at position `pos` counted from the first digit (0 = d1); '0' outside.
char DigitAt(const Decimal& d, long pos) {
    // Places beyond the stored digits read as zeros, which fills integer digits of large values
    // and fraction padding.
    if (pos < 0 || pos >= static_cast<long>(d.digits.size())) return '0';
    return d.digits[static_cast<size_t>(pos)];
}

// The integer digits of a rounded decimal ("" for a value below 1).
std::string IntegerDigits(const Decimal& d) {
    std::string out;
    for (long i = 0; i < d.exp10; ++i) out.push_back(DigitAt(d, i));
    return out;
}

// `count` fractional digits of a rounded decimal.
std::string FractionDigits(const Decimal& d, long count) {
    std::string out;
    out.reserve(static_cast<size_t>(count));
    for (long i = 0; i < count; ++i) out.push_back(DigitAt(d, d.exp10 + i));
    return out;
}

// Non-finite values print as these fixed words in every formatter, with no padding digits or
// separator.
const char* NonFiniteText(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// Counts bytes that are not UTF-8 continuation bytes (10xxxxxx), i.e. code points, so padding and
// cuts work in characters.
size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}

// The first `maxChars` code points of s.
std::string_view Utf8Prefix(std::string_view s, size_t maxChars) {
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Stops at the lead byte of the character after the last kept one, so the kept
            // characters keep all their continuation bytes.
            if (chars == maxChars) return s.substr(0, i);
            ++chars;
        }
    }
    return s;
}

// Width is in characters; a text already as wide or wider, or a width of 0 or less, adds no
// blanks.
void AppendPadded(std::string& out, std::string_view text, long width, bool left) {
    const long len = static_cast<long>(Utf8Length(text));
    const size_t pad = width > len ? static_cast<size_t>(width - len) : 0;
    if (!left) out.append(pad, ' ');
    out.append(text);
    if (left) out.append(pad, ' ');
}

// A negative decimal count is taken as 0. A value that rounds to zero gets no minus sign, so
// -0.001 at 2 decimals prints "0.00".
std::string FixedText(double value, long decimals, char separator) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (decimals < 0) decimals = 0;
    Decimal d = MakeDecimal(value, 0);
    RoundDecimal(d, decimals);
    std::string out;
    if (d.neg && !d.digits.empty()) out.push_back('-');
    const std::string intPart = IntegerDigits(d);
    // Values below 1 have no integer digits but still print a leading "0".
    out += intPart.empty() ? "0" : intPart;
    if (decimals > 0) {
        out.push_back(separator);
        out += FractionDigits(d, decimals);
    }
    return out;
}

std::string UnsignedText(std::uint64_t v) {
    std::array<char, 24> buf{};
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return std::string(buf.data(), r.ptr);
}

// Integer text with at least `minDigits` digits (zero-filled after the sign).
std::string IntegerText(bool neg, std::uint64_t magnitude, long minDigits) {
    std::string digits = UnsignedText(magnitude);
    if (minDigits > static_cast<long>(digits.size())) {
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    }
    // The sign goes before the zero fill: -5 with 3 minimum digits gives "-005".
    return neg ? "-" + digits : digits;
}

std::uint64_t Magnitude(std::int64_t v) {
    // Negating in unsigned arithmetic keeps the minimum int64 exact (2^63) where negating the
    // signed value would overflow.
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// One message for every pattern error, whatever the cause: an unknown type letter, a missing or
// wrongly typed argument, or a width or precision above kMaxWidth.
[[noreturn]] void ThrowFormatError(std::string_view pattern) {
    throw EConvertError("Format '" + std::string(pattern) +
                        "' invalid or incompatible with argument");
}

// ---------------------------------------------------------------------------
// Picture patterns

// Splits a picture into its sections at ";" outside quotes.
std::vector<std::string_view> SplitSections(std::string_view picture) {
    // A quote opened with ' or " runs until the same character, so a ";" inside quotes stays
    // literal; the result always holds at least one section, and empty sections are kept.
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(picture.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(picture.substr(start));
    return sections;
}

// Counts of the digit placeholders of one picture section, filled by Analyse and used by
// FormatSection to decide how many digits are forced.
struct PictureShape {
    long intPlaces = 0;      // digit placeholders before the point
    long firstIntZero = -1;  // index of the first "0" among them
    long fracPlaces = 0;     // digit placeholders after the point
    long lastFracZero = -1;  // index of the last "0" among them
    bool thousands = false;
};

// Quoted text is skipped. Only the first '.' matters, and a ',' counts as the thousands mark only
// before the point.
PictureShape Analyse(std::string_view section) {
    PictureShape s;
    bool afterPoint = false;
    char quote = 0;
    for (char c : section) {
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        switch (c) {
            case '"':
            case '\'':
                quote = c;
                break;
            case '0':
            case '#':
                if (afterPoint) {
                    if (c == '0') s.lastFracZero = s.fracPlaces;
                    ++s.fracPlaces;
                } else {
                    if (c == '0' && s.firstIntZero < 0) s.firstIntZero = s.intPlaces;
                    ++s.intPlaces;
                }
                break;
            case '.':
                afterPoint = true;
                break;
            case ',':
                if (!afterPoint) s.thousands = true;
                break;
            default:
                break;
        }
    }
    return s;
}

// Formats a finite value (sign already decided by the caller) with one section.
std::string FormatSection(std::string_view section, const Decimal& rounded, bool withSign,
                          const FormatSettings& settings) {
    const PictureShape shape = Analyse(section);
    std::string intDigits = IntegerDigits(rounded);
    // Every placeholder from the first "0" rightward forces a digit: "#,##0" has 4 places with the
    // first zero at index 3, so at least 1 integer digit.
    const long minInt = shape.firstIntZero < 0 ? 0 : shape.intPlaces - shape.firstIntZero;
    if (static_cast<long>(intDigits.size()) < minInt) {
        intDigits.insert(0, static_cast<size_t>(minInt) - intDigits.size(), '0');
    }
    std::string frac = FractionDigits(rounded, shape.fracPlaces);
    // Trailing fraction zeros are dropped back to the last "0" placeholder: "0.0#" prints 1.5 as
    // "1.5" but 1.25 as "1.25".
    const size_t minFrac = static_cast<size_t>(shape.lastFracZero + 1);
    while (frac.size() > minFrac && frac.back() == '0') frac.pop_back();

    std::string out;
    if (withSign) out.push_back('-');
    const long nInt = static_cast<long>(intDigits.size());
    auto emitIntDigit = [&](long index) {  // index into intDigits
        out.push_back(intDigits[static_cast<size_t>(index)]);
        // Thousands separators are inserted after each digit that has a multiple of three digits
        // to its right, so they follow the value's digits, not the picture's comma positions.
        const long fromRight = nInt - 1 - index;
        if (shape.thousands && fromRight > 0 && fromRight % 3 == 0) {
            out.push_back(settings.ThousandSeparator);
        }
    };
    long intPlace = 0;
    long fracPlace = 0;
    bool afterPoint = false;
    char quote = 0;
    for (char c : section) {
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else {
                out.push_back(c);
            }
            continue;
        }
        switch (c) {
            case '"':
            case '\'':
                quote = c;
                break;
            case '0':
            case '#':
                if (afterPoint) {
                    if (fracPlace < static_cast<long>(frac.size())) {
                        out.push_back(frac[static_cast<size_t>(fracPlace)]);
                    }
                    ++fracPlace;
                } else {
                    // Placeholder k stands for the digit k places from the left
                    // of the placeholders; the first one also takes every digit
                    // the placeholders cannot hold.
                    const long fromRight = shape.intPlaces - 1 - intPlace;
                    // Example: "#,##0.00" with 1234567.89 has 4 places and 7 digits; place 0 gets
                    // index 3 and emits "1,234,", and places 1 to 3 emit "567", giving
                    // "1,234,567.89".
                    const long index = nInt - 1 - fromRight;
                    if (intPlace == 0) {
                        for (long i = 0; i <= index; ++i) emitIntDigit(i);
                    } else if (index >= 0) {
                        emitIntDigit(index);
                    }
                    ++intPlace;
                }
                break;
            case '.':
                if (!afterPoint) {
                    afterPoint = true;
                    // Without integer placeholders the integer digits stand here.
                    if (shape.intPlaces == 0) {
                        for (long k = 0; k < nInt; ++k) emitIntDigit(k);
                    }
                    // The separator appears only when fraction digits remain, so "0.##" prints 3
                    // as "3".
                    if (!frac.empty()) out.push_back(settings.DecimalSeparator);
                }
                break;
            case ',':
                break;
            default:
                // Any other character, including a '.' after the first one, is copied as a
                // literal.
                out.push_back(c);
                break;
        }
    }
    return out;
}

// Only the space counts as a blank; tabs and other white space make a text unparsable.
bool IsBlank(char c) {
    return c == ' ';
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// ---------------------------------------------------------------------------
// Settings

const FormatSettings& GetFormatSettings() {
    return g_settings;
}

void SetFormatSettings(const FormatSettings& settings) {
    g_settings = settings;
}

char DecimalSeparator() {
    return g_settings.DecimalSeparator;
}

// Saves all settings and restores them in the destructor, so scopes nest as long as they end in
// reverse order.
FormatSettingsScope::FormatSettingsScope(const FormatSettings& settings) : saved_(g_settings) {
    g_settings = settings;
}

// Changes only the decimal separator; the rest of the current settings stay in force until the
// scope ends.
FormatSettingsScope::FormatSettingsScope(char decimalSeparator) : saved_(g_settings) {
    g_settings.DecimalSeparator = decimalSeparator;
}

FormatSettingsScope::~FormatSettingsScope() {
    g_settings = saved_;
}

// ---------------------------------------------------------------------------
// printf-style patterns

std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
    return Format(pattern, std::span<const FormatArg>(args.begin(), args.size()), g_settings);
}

std::string Format(std::string_view pattern, std::span<const FormatArg> args) {
    return Format(pattern, args, g_settings);
}

std::string Format(std::string_view pattern, std::span<const FormatArg> args,
                   const FormatSettings& settings) {
    std::string out;
    size_t next = 0;
    // Arguments are taken strictly in order; running out throws, while arguments left over are
    // ignored.
    auto takeArg = [&]() -> const FormatArg& {
        if (next >= args.size()) ThrowFormatError(pattern);
        return args[next++];
    };
    // Width or precision from "*": an integer argument, clamped to a sane range.
    auto takeCount = [&]() -> long {
        const FormatArg& a = takeArg();
        long v = 0;
        if (a.kind() == FormatArg::Kind::Int) {
            // Limits a "*" width or precision to plus or minus kMaxWidth; only integer arguments
            // are accepted.
            if (a.AsInt() > kMaxWidth || a.AsInt() < -kMaxWidth) ThrowFormatError(pattern);
            v = static_cast<long>(a.AsInt());
        } else if (a.kind() == FormatArg::Kind::UInt) {
            if (a.AsUInt() > static_cast<std::uint64_t>(kMaxWidth)) ThrowFormatError(pattern);
            v = static_cast<long>(a.AsUInt());
        } else {
            ThrowFormatError(pattern);
        }
        return v;
    };
    auto readNumber = [&](size_t& i) -> long {
        long v = 0;
        // Throws once the literal number passes kMaxWidth, which also keeps the long from
        // overflowing on long digit runs.
        while (i < pattern.size() && IsDigit(pattern[i])) {
            v = v * 10 + (pattern[i] - '0');
            if (v > kMaxWidth) ThrowFormatError(pattern);
            ++i;
        }
        return v;
    };

    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c != '%') {
            out.push_back(c);
            ++i;
            continue;
        }
        ++i;
        if (i < pattern.size() && pattern[i] == '%') {
            out.push_back('%');
            ++i;
            continue;
        }
        bool left = false;
        while (i < pattern.size() && pattern[i] == '-') {
            left = true;
            ++i;
        }
        long width = 0;
        if (i < pattern.size() && pattern[i] == '*') {
            ++i;
            width = takeCount();
            // A negative "*" width left-aligns, as the '-' flag would, and uses its magnitude.
            if (width < 0) {
                left = true;
                width = -width;
            }
        } else {
            width = readNumber(i);
        }
        long precision = -1;
        if (i < pattern.size() && pattern[i] == '.') {
            ++i;
            if (i < pattern.size() && pattern[i] == '*') {
                ++i;
                precision = takeCount();
                // A negative "*" precision is treated as if no precision were given.
                if (precision < 0) precision = -1;
            } else {
                precision = readNumber(i);
            }
        }
        // A '%' at the very end, with no type letter after the flags, throws.
        if (i >= pattern.size()) ThrowFormatError(pattern);
        const char type = pattern[i++];
        std::string text;
        switch (type) {
            case 'f':
            case 'F': {
                const FormatArg& a = takeArg();
                double v = 0;
                switch (a.kind()) {
                    case FormatArg::Kind::Float:
                        v = a.AsFloat();
                        break;
                    case FormatArg::Kind::Int:
                        v = static_cast<double>(a.AsInt());
                        break;
                    case FormatArg::Kind::UInt:
                        v = static_cast<double>(a.AsUInt());
                        break;
                    case FormatArg::Kind::Text:
                        ThrowFormatError(pattern);
                }
                // %f takes floats and whole numbers, with 2 decimals by default, and uses the
                // settings' separator.
                text = FixedText(v, precision < 0 ? 2 : precision, settings.DecimalSeparator);
                break;
            }
            case 'd':
            case 'D':
            case 'u':
            case 'U': {
                const FormatArg& a = takeArg();
                // For %d and %u the precision is a minimum digit count, not decimals; a float
                // argument throws.
                const long minDigits = precision < 0 ? 0 : precision;
                if (a.kind() == FormatArg::Kind::Int) {
                    text = IntegerText(a.AsInt() < 0, Magnitude(a.AsInt()), minDigits);
                } else if (a.kind() == FormatArg::Kind::UInt) {
                    text = IntegerText(false, a.AsUInt(), minDigits);
                } else {
                    ThrowFormatError(pattern);
                }
                break;
            }
            case 's':
            case 'S': {
                const FormatArg& a = takeArg();
                if (a.kind() != FormatArg::Kind::Text) ThrowFormatError(pattern);
                std::string_view s = a.AsText();
                // For %s the precision cuts the text to that many characters, e.g. "%.3s" of
                // "abcdef" gives "abc".
                if (precision >= 0) s = Utf8Prefix(s, static_cast<size_t>(precision));
                text.assign(s);
                break;
            }
            default:
                ThrowFormatError(pattern);
        }
        AppendPadded(out, text, width, left);
    }
    return out;
}

std::string FormatFixed(double value, int decimals, int width) {
    return FormatFixed(value, decimals, width, g_settings);
}

std::string FormatFixed(double value, int decimals, int width, const FormatSettings& settings) {
    std::string out;
    // Decimals and width are limited to kMaxWidth; negative values act as 0 decimals and no
    // padding.
    const long d = decimals < kMaxWidth ? decimals : kMaxWidth;
    const long w = width < kMaxWidth ? width : kMaxWidth;
    AppendPadded(out, FixedText(value, d, settings.DecimalSeparator), w, false);
    return out;
}

// ---------------------------------------------------------------------------
// Picture patterns

std::string FormatFloat(std::string_view picture, double value) {
    return FormatFloat(picture, value, g_settings);
}

std::string FormatFloat(std::string_view picture, double value, const FormatSettings& settings) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // An empty picture falls back to the general format.
    if (picture.empty()) return FloatToStr(value, settings);
    const std::vector<std::string_view> sections = SplitSections(picture);
    std::string_view section = sections[0];
    bool withSign = std::signbit(value);
    // A non-empty second section takes over for negative values and brings its own text instead of
    // the minus sign.
    if (value < 0 && sections.size() > 1 && !sections[1].empty()) {
        section = sections[1];
        withSign = false;
    }
    // Digits are first cut to 15 significant ones, as in FloatToStr, then rounded to the chosen
    // section's fraction places.
    Decimal d = MakeDecimal(value, 15);
    RoundDecimal(d, Analyse(section).fracPlaces);
    // Example: -0.004 with "0.00;(0.00)" rounds to zero under the negative section, so the first
    // section is used and prints "0.00", not "(0.00)" or "-0.00".
    if (d.digits.empty()) {
        // A value that prints as zero takes the zero section, or the first
        // one, and never a minus sign.
        section = sections.size() > 2 && !sections[2].empty() ? sections[2] : sections[0];
        d = Decimal{};
        withSign = false;
    }
    return FormatSection(section, d, withSign, settings);
}

// ---------------------------------------------------------------------------
// General format

std::string FloatToStr(double value) {
    return FloatToStr(value, g_settings);
}

std::string FloatToStr(double value, const FormatSettings& settings) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const Decimal d = MakeDecimal(value, 15);
    if (d.digits.empty()) return "0";
    std::string out;
    if (d.neg) out.push_back('-');
    const long nDigits = static_cast<long>(d.digits.size());
    // exp10 -4 is 0.00001 and above; exp10 15 is 15 integer digits. Example: 0.000015 prints
    // fixed, while 0.000001 prints "1E-6" and 1e15 prints "1E15".
    if (d.exp10 >= -4 && d.exp10 <= 15) {
        // Fixed: at least 0.00001 and at most 15 integer digits.
        const std::string intPart = IntegerDigits(d);
        out += intPart.empty() ? "0" : intPart;
        if (nDigits > d.exp10) {
            out.push_back(settings.DecimalSeparator);
            out += FractionDigits(d, nDigits - d.exp10);
        }
        return out;
    }
    out.push_back(d.digits[0]);
    if (nDigits > 1) {
        out.push_back(settings.DecimalSeparator);
        out.append(d.digits, 1);
    }
    out.push_back('E');
    // The exponent is written without a plus sign or zero padding, e.g. "1.5E20" and "1E-6".
    out += std::to_string(d.exp10 - 1);
    return out;
}

std::string IntToStr(std::int64_t value) {
    return IntegerText(value < 0, Magnitude(value), 0);
}

// ---------------------------------------------------------------------------
// Parsing

bool TryStrToFloat(std::string_view text, double& value) {
    return TryStrToFloat(text, value, g_settings.DecimalSeparator);
}

bool TryStrToFloat(std::string_view text, double& value, const FormatSettings& settings) {
    return TryStrToFloat(text, value, settings.DecimalSeparator);
}

bool TryStrToFloat(std::string_view text, double& value, char decimalSeparator) {
    std::string_view s = TrimBlanks(text);
    size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    // Canonical text for from_chars: digits, ".", digits, "e", exponent.
    std::string canon;
    canon.reserve(s.size() + 2);
    long digitCount = 0;
    long leadingIntDigits = 0;  // integer digits from the first non-zero one
    long leadingFracZeros = 0;  // zeros after the point before a non-zero digit
    bool nonZeroSeen = false;
    while (i < s.size() && IsDigit(s[i])) {
        if (s[i] != '0') nonZeroSeen = true;
        // Counts integer digits from the first non-zero one, so "007" counts 1; this gives the
        // decimal magnitude when from_chars reports out of range.
        if (nonZeroSeen) ++leadingIntDigits;
        canon.push_back(s[i++]);
        ++digitCount;
    }
    if (canon.empty()) canon.push_back('0');
    if (i < s.size() && s[i] == decimalSeparator) {
        ++i;
        canon.push_back('.');
        while (i < s.size() && IsDigit(s[i])) {
            if (s[i] != '0') {
                nonZeroSeen = true;
            } else if (!nonZeroSeen) {
                ++leadingFracZeros;
            }
            canon.push_back(s[i++]);
            ++digitCount;
        }
    }
    // At least one digit is required, so "", "-" and a lone separator are rejected.
    if (digitCount == 0) return false;
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNeg = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            expNeg = s[i] == '-';
            ++i;
        }
        const size_t expStart = i;
        while (i < s.size() && IsDigit(s[i])) {
            // Saturate: anything this large is out of range either way.
            if (exponent < 1000000) exponent = exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (i == expStart) return false;
        if (expNeg) exponent = -exponent;
        canon.push_back('e');
        canon += std::to_string(exponent);
    }
    // The whole trimmed text must be used; trailing characters such as thousands separators or
    // units make it fail.
    if (i != s.size()) return false;

    double parsed = 0;
    const auto r = std::from_chars(canon.data(), canon.data() + canon.size(), parsed,
                                   std::chars_format::general);
    if (r.ptr != canon.data() + canon.size()) return false;
    if (r.ec == std::errc::result_out_of_range) {
        // Decimal exponent of the first significant digit decides between
        // overflow (no number) and underflow (zero).
        const long magnitude =
            leadingIntDigits > 0 ? leadingIntDigits + exponent : exponent - leadingFracZeros;
        if (!nonZeroSeen || magnitude <= 0) {
            parsed = 0;
        } else {
            return false;
        }
    } else if (r.ec != std::errc()) {
        return false;
    }
    if (!std::isfinite(parsed)) return false;
    value = neg ? -parsed : parsed;
    return true;
}

double StrToFloat(std::string_view text) {
    return StrToFloat(text, g_settings);
}

double StrToFloat(std::string_view text, const FormatSettings& settings) {
    double v = 0;
    if (!TryStrToFloat(text, v, settings)) {
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    }
    return v;
}

bool TryStrToInt(std::string_view text, std::int32_t& value) {
    std::string_view s = TrimBlanks(text);
    size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    if (i == s.size()) return false;
    std::int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (!IsDigit(s[i])) return false;
        v = v * 10 + (s[i] - '0');
        // The limit is 2^31 so that "-2147483648" can still pass; the check after the sign rejects
        // it as positive.
        if (v > 2147483648LL) return false;
    }
    if (neg) v = -v;
    if (v > std::numeric_limits<std::int32_t>::max()) return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

std::int32_t StrToInt(std::string_view text) {
    std::int32_t v = 0;
    if (!TryStrToInt(text, v)) {
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    }
    return v;
}

// ---------------------------------------------------------------------------
// Rounding and safe integer conversions

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    // From 2^52 up every double is already whole, and below it lower and diff are exact, so the
    // half comparison is exact.
    if (std::fabs(value) >= 4503599627370496.0) return value;  // 2^52: already whole
    const double lower = std::floor(value);
    const double diff = value - lower;  // exact below 2^52
    double result = lower;
    if (diff > 0.5) {
        result = lower + 1;
    } else if (diff == 0.5) {
        // fmod keeps the sign of lower, so an odd negative lower gives -1 and rounds up. Example:
        // -2.5 has lower -3 and becomes -2; 2.5 stays 2.
        result = std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
    }
    // A result of zero takes the sign of the input, so -0.4 gives -0.0.
    return result == 0 ? std::copysign(0.0, value) : result;
}

double Trunc(double value) {
    return std::trunc(value);
}

std::int64_t TruncToInt64(double value) {
    // NaN becomes 0 and values past either end saturate to the int64 limits instead of being
    // undefined casts.
    if (std::isnan(value)) return 0;
    const double t = std::trunc(value);
    if (t >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (t < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(t);
}

std::int32_t TruncToInt32(double value) {
    if (std::isnan(value)) return 0;
    const double t = std::trunc(value);
    // Values of 2^31 or more give the int32 maximum, and values below -2^31 the minimum, after
    // truncating toward zero.
    if (t >= 2147483648.0) return std::numeric_limits<std::int32_t>::max();
    if (t < -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(t);
}

std::int64_t RoundToInt64(double value) {
    return TruncToInt64(RoundHalfEven(value));
}
// Rounds half to even first, then saturates: 2.5 gives 2, and 3e9 gives the int32 maximum.
std::int32_t RoundToInt32(double value) {
    return TruncToInt32(RoundHalfEven(value));
}
std::int64_t ClampToInt64(double value) {
    return TruncToInt64(value);
}
// Unlike RoundToInt32, truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
std::int32_t ClampToInt32(double value) {
    return TruncToInt32(value);
}

}  // namespace sedrano
