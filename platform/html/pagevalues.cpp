/*
 * Reads attribute values strictly and writes them back in one canonical form. ReadNumber and
 * ReadInteger trim blanks, drop one leading '+' and require std::from_chars to use up the whole
 * text. NumberText writes doubles in fixed notation rounded to three decimals. The Check functions
 * combine these readers with Clamp and the bounds from pagelimits.h, and give an empty string for
 * any value they cannot read. Colour names are found by binary search in a sorted table.
 */
#include "platform/html/pagevalues.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/html/pagelimits.h"
#include "platform/html/pagetext.h"

namespace sedrano::page {

namespace {

// The SVG colour names Qt knows, sorted.
constexpr std::array<std::string_view, 149> kColorNames = {
    "aliceblue", "antiquewhite", "aqua", "aquamarine", "azure", "beige", "bisque", "black",
    "blanchedalmond", "blue", "blueviolet", "brown", "burlywood", "cadetblue", "chartreuse",
    "chocolate", "coral", "cornflowerblue", "cornsilk", "crimson", "cyan", "darkblue",
    "darkcyan", "darkgoldenrod", "darkgray", "darkgreen", "darkgrey", "darkkhaki",
    "darkmagenta", "darkolivegreen", "darkorange", "darkorchid", "darkred", "darksalmon",
    "darkseagreen", "darkslateblue", "darkslategray", "darkslategrey", "darkturquoise",
    "darkviolet", "deeppink", "deepskyblue", "dimgray", "dimgrey", "dodgerblue", "firebrick",
    "floralwhite", "forestgreen", "fuchsia", "gainsboro", "ghostwhite", "gold", "goldenrod",
    "gray", "green", "greenyellow", "grey", "honeydew", "hotpink", "indianred", "indigo",
    "ivory", "khaki", "lavender", "lavenderblush", "lawngreen", "lemonchiffon", "lightblue",
    "lightcoral", "lightcyan", "lightgoldenrodyellow", "lightgray", "lightgreen", "lightgrey",
    "lightpink", "lightsalmon", "lightseagreen", "lightskyblue", "lightslategray",
    "lightslategrey", "lightsteelblue", "lightyellow", "lime", "limegreen", "linen", "magenta",
    "maroon", "mediumaquamarine", "mediumblue", "mediumorchid", "mediumpurple",
    "mediumseagreen", "mediumslateblue", "mediumspringgreen", "mediumturquoise",
    "mediumvioletred", "midnightblue", "mintcream", "mistyrose", "moccasin", "navajowhite",
    "navy", "oldlace", "olive", "olivedrab", "orange", "orangered", "orchid", "palegoldenrod",
    "palegreen", "paleturquoise", "palevioletred", "papayawhip", "peachpuff", "peru", "pink",
    "plum", "powderblue", "purple", "red", "rosybrown", "royalblue", "saddlebrown", "salmon",
    "sandybrown", "seagreen", "seashell", "sienna", "silver", "skyblue", "slateblue",
    "slategray", "slategrey", "snow", "springgreen", "steelblue", "tan", "teal", "thistle",
    "tomato", "transparent", "turquoise", "violet", "wheat", "white", "whitesmoke", "yellow",
    "yellowgreen",
};

// Accepts hex digits in either case.
bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

// Letters such as those of "inf", "nan" or "0x" fail the character filter. Then from_chars must
// use up the whole text, so "1.5e" or "1-2" give nullopt, because parsing stops at the 'e' or at
// the '-'.
std::optional<double> ReadNumber(std::string_view text) {
    text = Trim(text);
    // from_chars does not accept a leading '+', so it is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // Digits, one point, an exponent: no "inf", "nan" or hex forms.
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+')) {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A value out of range saturates instead of failing: twenty nines give the largest long, and with
// a leading '-' the smallest. Trailing characters, as in "12px", give nullopt.
std::optional<long> ReadInteger(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        return text.front() == '-' ? std::numeric_limits<long>::min()
                                   : std::numeric_limits<long>::max();
    }
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Rounds to thousandths before writing, so 1.23456 becomes 1.235. Fixed notation gives shortest
// round-trip digits without an exponent, so 50.0 is written "50".
std::string NumberText(double value) {
    // Three decimals at most: every bounded value is well inside 1e6.
    value = std::round(value * 1000) / 1000;
    // For example, -0.0004 rounds to -0.0, which this line turns into 0.
    if (value == 0) value = 0;  // no "-0"
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

// lo must not be greater than hi. A value below lo gives lo, and one above hi gives hi.
double Clamp(double value, double lo, double hi) {
    return std::min(hi, std::max(lo, value));
}

// After the '#', only 3, 6, 8, 9 or 12 hex digits are accepted. "#ABC" gives "#abc", and "#abcd"
// gives an empty string.
std::string CheckColor(std::string_view value) {
    value = Trim(value);
    if (value.empty()) return {};
    if (value.front() == '#') {
        const std::string_view digits = value.substr(1);
        const std::size_t n = digits.size();
        if (n != 3 && n != 6 && n != 8 && n != 9 && n != 12) return {};
        if (!std::all_of(digits.begin(), digits.end(), IsHex)) return {};
        return AsciiLower(value);
    }
    // Names are matched without regard to case: "Red" gives "red". kColorNames must stay sorted
    // for binary_search.
    const std::string lower = AsciiLower(value);
    if (std::binary_search(kColorNames.begin(), kColorNames.end(), std::string_view(lower))) {
        return lower;
    }
    return {};
}

std::string CheckHtmlLength(std::string_view value, bool percent) {
    value = Trim(value);
    // A plain number is tried first. "-5" gives "0", and a value above kMaxLength gives
    // kMaxLength.
    if (const auto px = ReadNumber(value)) return NumberText(Clamp(*px, 0, kMaxLength));
    // Only a trailing '%' is cut off before reading, so "150%" gives "100%" and "12px" gives an
    // empty string.
    if (percent && !value.empty() && value.back() == '%') {
        if (const auto pc = ReadNumber(value.substr(0, value.size() - 1))) {
            return NumberText(Clamp(*pc, 0, 100)) + "%";
        }
    }
    return {};
}

std::string CheckPixels(std::string_view value) {
    return CheckHtmlLength(value, false);
}

// "0" gives "1", and a huge number, saturated by ReadInteger, gives kMaxSpan.
std::string CheckSpan(std::string_view value) {
    const auto n = ReadInteger(value);
    if (!n) return {};
    return std::to_string(std::clamp<long>(*n, 1, kMaxSpan));
}

std::string CheckFontSize(std::string_view value) {
    value = Trim(value);
    if (value.empty()) return {};
    // A leading sign makes the value a relative step. ReadInteger trims the rest, so blanks after
    // the sign are accepted.
    const bool step = value.front() == '+' || value.front() == '-';
    long n = 0;
    if (step) {
        const auto v = ReadInteger(value.substr(1));
        if (!v) return {};
        // For example, "+9" gives "+4", and "-0" or "+0" give "+0".
        n = std::clamp<long>(*v, 0, 4);
        if (n == 0) return "+0";
        return std::string(1, value.front()) + std::to_string(n);
    }
    const auto v = ReadInteger(value);
    if (!v) return {};
    // An absolute size is clamped, so "9" gives "7" and "0" gives "1".
    return std::to_string(std::clamp<long>(*v, 1, 7));
}

}  // namespace sedrano::page
