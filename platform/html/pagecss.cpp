/*
 * Reads CSS for the page cleaner and writes it back in a canonical form. ReadSheet removes
 * comments, skips at-rule blocks, collects early @import hrefs and splits each rule into selectors
 * and a declaration block. Selectors are checked by CheckSelector and counted against the caller's
 * bound. Declaration blocks and style attributes go through CheckDeclarations. It splits at
 * top-level semicolons, tokenises each value with Tokens and passes it to LineHeight or to the
 * matching checker in the Properties table, which is built once and shared. A declaration that is
 * refused is dropped with its url() references, and WriteRules prints the kept rules.
 */
#include "platform/html/pagecss.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>

#include "platform/html/pagelimits.h"
#include "platform/html/pagetext.h"
#include "platform/html/pagevalues.h"

namespace sedrano::page {

namespace {

// Parts of one selector and compounds of one part at most.
constexpr int kMaxSelectorParts = 8;
// Characters of one url() or font family kept at most.
constexpr std::size_t kMaxValueText = 1024;
// Steps of -qt-block-indent and -qt-list-indent at most (40 px each).
constexpr long kMaxIndentSteps = 32;

// Only ASCII letters, digits, '-' and '_' count, so a byte of a multi-byte UTF-8 character ends an
// identifier; a name containing one is then refused.
bool IsIdentChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '_';
}

// A leading '-' passes ("-qt" is an identifier), a leading digit does not ("2col" is refused).
bool IsIdent(std::string_view s) {
    if (s.empty() || (s.front() >= '0' && s.front() <= '9')) return false;
    return std::all_of(s.begin(), s.end(), IsIdentChar);
}

// The text without comments.
std::string StripComments(std::string_view css) {
    // An unterminated comment drops the rest of the text.
    std::string out;
    out.reserve(css.size());
    std::size_t pos = 0;
    while (pos < css.size()) {
        const std::size_t start = css.find("/*", pos);
        if (start == std::string_view::npos) {
            out.append(css.substr(pos));
            break;
        }
        out.append(css.substr(pos, start - pos));
        out.push_back(' ');
        const std::size_t end = css.find("*/", start + 2);
        if (end == std::string_view::npos) break;
        pos = end + 2;
    }
    return out;
}

// Splits at `sep` outside quotes and parentheses.
std::vector<std::string_view> SplitTop(std::string_view text, char sep) {
    // Always returns at least one part; empty text gives one empty part. Example: "a:url(x;y);b"
    // split at ';' gives "a:url(x;y)" and "b". An unterminated quote keeps the rest of the text in
    // the last part.
    std::vector<std::string_view> parts;
    int depth = 0;
    char quote = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Inside a quote only the same quote character ends it; there are no escapes, so "\""
        // inside a string ends nothing special.
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            // A stray ')' never drives depth below zero, so later separators still split.
            if (depth > 0) --depth;
        } else if (c == sep && depth == 0) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(text.substr(start));
    return parts;
}

// --- Value tokens ----------------------------------------------------------

struct TToken {
    // Comma and Slash carry no text. Function keeps its lower-case name in Text and the trimmed
    // text up to the first ')' in Args.
    enum EKind { Ident, Number, Hash, String, Function, Comma, Slash } Kind = Ident;
    std::string Text;  // ident (lower-case), hash digits, string, function name
    std::string Raw;   // ident as written (font family names keep their case)
    double Value = 0;  // Number
    std::string Unit;  // Number: lower-case unit or "%"
    std::string Args;  // Function: the text inside the parentheses
};

// Gives no tokens at all (nullopt) when any character cannot be read, so one bad character drops
// the whole declaration. Function arguments end at the first ')', so "rgb(calc(1))" leaves a stray
// ')' and is refused.
std::optional<std::vector<TToken>> Tokens(std::string_view v) {
    std::vector<TToken> tokens;
    std::size_t i = 0;
    while (i < v.size()) {
        const char c = v[i];
        if (IsSpace(c)) {
            ++i;
            continue;
        }
        TToken t;
        if (c == ',' || c == '/') {
            t.Kind = c == ',' ? TToken::Comma : TToken::Slash;
            ++i;
        } else if (c == '"' || c == '\'') {
            // Strings end at the next matching quote with no escapes; an unterminated string
            // refuses the value.
            const std::size_t end = v.find(c, i + 1);
            if (end == std::string_view::npos) return std::nullopt;
            t.Kind = TToken::String;
            t.Text = std::string(v.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '#') {
            // A hash keeps any identifier characters; whether they form a colour is left to
            // CheckColor.
            std::size_t j = i + 1;
            while (j < v.size() && IsIdentChar(v[j])) ++j;
            t.Kind = TToken::Hash;
            t.Text = AsciiLower(v.substr(i, j - i));
            i = j;
        } else if ((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+') {
            // The number text is digits and dots after the first character, e.g. "12.5px" reads
            // "12.5" with unit "px".
            std::size_t j = i + 1;
            while (j < v.size() && ((v[j] >= '0' && v[j] <= '9') || v[j] == '.')) ++j;
            const auto number = ReadNumber(v.substr(i, j - i));
            if (!number) {
                // Text that starts like a number but gives no number is refused, unless it starts
                // with '-', where it may be an identifier such as "-qt-foo".
                if (c != '-') return std::nullopt;
                // An identifier that starts with "-" (-qt-...).
                while (j < v.size() && IsIdentChar(v[j])) ++j;
                t.Raw = std::string(v.substr(i, j - i));
                t.Text = AsciiLower(t.Raw);
                // The part after the leading '-' must itself be an identifier, so "--x" passes and
                // "-" followed by a non-identifier character does not.
                if (!IsIdent(t.Text.substr(1))) return std::nullopt;
                i = j;
                tokens.push_back(std::move(t));
                continue;
            }
            t.Kind = TToken::Number;
            t.Value = *number;
            std::size_t k = j;
            // A unit is '%' or a run of ASCII letters, lower-cased; "5PX" gives unit "px" and
            // "50%" gives "%".
            if (k < v.size() && v[k] == '%') {
                ++k;
            } else {
                while (k < v.size() && ((v[k] >= 'a' && v[k] <= 'z') || (v[k] >= 'A' && v[k] <= 'Z'))) ++k;
            }
            t.Unit = AsciiLower(v.substr(j, k - j));
            i = k;
        } else if (IsIdentChar(c)) {
            std::size_t j = i;
            while (j < v.size() && IsIdentChar(v[j])) ++j;
            t.Raw = std::string(v.substr(i, j - i));
            t.Text = AsciiLower(t.Raw);
            // An identifier directly followed by '(' is a function; a space in between makes it a
            // plain identifier, and the '(' is then refused.
            if (j < v.size() && v[j] == '(') {
                const std::size_t end = v.find(')', j + 1);
                if (end == std::string_view::npos) return std::nullopt;
                t.Kind = TToken::Function;
                t.Args = std::string(Trim(v.substr(j + 1, end - j - 1)));
                i = end + 1;
            } else {
                i = j;
            }
        } else {
            // Any other character (for example '!', '<', ')' or a non-ASCII byte) refuses the
            // whole value.
            return std::nullopt;
        }
        tokens.push_back(std::move(t));
    }
    return tokens;
}

// Refuses characters that could end a quote, declaration, block or function, or start markup, a
// reference or an escape, plus control characters. Hrefs and family names are written back
// unquoted or between plain quotes, so this check is all that keeps them from reshaping the
// output.
bool Safe(std::string_view s) {
    for (char c : s) {
        if (c == '<' || c == '&' || c == '\\' || c == '"' || c == '\'' || c == ';' || c == '{' ||
            c == '}' || c == '(' || c == ')' || static_cast<unsigned char>(c) < 0x20) {
            return false;
        }
    }
    return true;
}

// Exact, case-sensitive match; callers pass lower-cased token text.
bool OneOf(const std::string& s, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), s) != words.end();
}

// A colour token: #hex, a name, rgb()/rgba().
std::string Color(const TToken& t) {
    // Hash and name tokens are left to CheckColor; an empty result means the colour is refused.
    if (t.Kind == TToken::Hash || t.Kind == TToken::Ident) return CheckColor(t.Text);
    if (t.Kind != TToken::Function || (t.Text != "rgb" && t.Text != "rgba")) return {};
    std::string out = t.Text + "(";
    const auto parts = SplitTop(t.Args, ',');
    // rgb needs exactly three arguments and rgba exactly four; "rgba(1,2,3)" is refused.
    if (parts.size() != (t.Text == "rgb" ? 3u : 4u)) return {};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string_view p = Trim(parts[i]);
        const bool percent = !p.empty() && p.back() == '%';
        if (percent) p.remove_suffix(1);
        const auto v = ReadNumber(p);
        if (!v) return {};
        if (i) out += ", ";
        // Percentages are bounded to 0..100. Alpha (the fourth argument) is bounded to 0..1 when
        // at most 1, else to 0..255; the other channels are bounded to 0..255. Example: rgba(300,
        // -5, 0, 0.5) becomes rgba(255, 0, 0, 0.5).
        out += percent ? NumberText(Clamp(*v, 0, 100)) + "%"
                       : NumberText(Clamp(*v, 0, i == 3 && *v <= 1 ? 1 : 255));
    }
    return out + ")";
}

// A length: px (or a plain number), pt, em, ex; clamped to 0..the bound in
// pixels converted to its unit.
std::string Length(const TToken& t, double maxPixels, double minValue = 0) {
    // Percentages and unknown units give an empty result, so the property is dropped.
    if (t.Kind != TToken::Number) return {};
    double max = 0;
    // The bound is converted per unit: with maxPixels 400, pt allows 300, em 10 and ex 20. A bare
    // number is written with "px", so "12" becomes "12px", and a negative length is raised to
    // minValue.
    if (t.Unit.empty() || t.Unit == "px") {
        max = maxPixels;
    } else if (t.Unit == "pt") {
        max = maxPixels * 72 / 96;
    } else if (t.Unit == "em") {
        max = maxPixels / 40;
    } else if (t.Unit == "ex") {
        max = maxPixels / 20;
    } else {
        return {};
    }
    return NumberText(Clamp(t.Value, minValue, max)) + (t.Unit.empty() ? "px" : t.Unit);
}

// Adds the href to `refs` at the moment it is accepted. Callers therefore pass a local vector and
// keep its contents only when the whole declaration survives.
std::string Url(const TToken& t, std::vector<std::string>& refs) {
    if (t.Kind != TToken::Function || t.Text != "url") return {};
    std::string_view href = t.Args;
    // One pair of matching outer quotes is removed: url('a.png') and url(a.png) give the same
    // href.
    if (href.size() >= 2 && (href.front() == '"' || href.front() == '\'') &&
        href.back() == href.front()) {
        href = href.substr(1, href.size() - 2);
    }
    // The href must be non-empty, at most kMaxValueText characters, pass Safe and, just below,
    // hold no whitespace.
    if (href.empty() || href.size() > kMaxValueText || !Safe(href)) return {};
    for (char c : href) {
        if (IsSpace(c)) return {};
    }
    refs.emplace_back(href);
    return "url(" + std::string(href) + ")";
}

using TTokens = std::vector<TToken>;
using TRule = std::function<std::string(const TTokens&, std::vector<std::string>&)>;

// One to four values, each read by `one`.
TRule Box(std::function<std::string(const TToken&)> one) {
    // Any token that `one` refuses (commas and slashes included) drops the whole value, and so
    // does a value of more than four tokens.
    return [one](const TTokens& ts, std::vector<std::string>&) -> std::string {
        if (ts.empty() || ts.size() > 4) return {};
        std::string out;
        for (const TToken& t : ts) {
            const std::string v = one(t);
            if (v.empty()) return {};
            if (!out.empty()) out += ' ';
            out += v;
        }
        return out;
    };
}

TRule Keywords(std::initializer_list<std::string_view> words, bool many = false) {
    std::vector<std::string_view> list(words);
    // Unless `many` is set, exactly one word is allowed. A number is compared as NumberText of its
    // value followed by its unit, so font-weight 700 is matched against "700".
    return [list, many](const TTokens& ts, std::vector<std::string>&) -> std::string {
        if (ts.empty() || (!many && ts.size() > 1)) return {};
        std::string out;
        for (const TToken& t : ts) {
            if (t.Kind != TToken::Ident && t.Kind != TToken::Number) return {};
            const std::string word = t.Kind == TToken::Number ? NumberText(t.Value) + t.Unit : t.Text;
            if (std::find(list.begin(), list.end(), word) == list.end()) return {};
            if (!out.empty()) out += ' ';
            out += word;
        }
        return out;
    };
}

// Keyword sizes pass as written. A bare number or px is bounded to 1..kMaxFontPixels and written
// with "px"; pt uses the same bound converted to points.
std::string FontSize(const TToken& t) {
    if (t.Kind == TToken::Ident) {
        return OneOf(t.Text, {"xx-small", "x-small", "small", "medium", "large", "x-large",
                              "xx-large"})
                   ? t.Text
                   : std::string();
    }
    if (t.Kind != TToken::Number) return {};
    if (t.Unit == "px" || t.Unit.empty()) return NumberText(Clamp(t.Value, 1, kMaxFontPixels)) + "px";
    if (t.Unit == "pt") return NumberText(Clamp(t.Value, 1, kMaxFontPixels * 72 / 96)) + "pt";
    // Relative sizes have fixed bounds: em 0.1..12, ex 0.1..24.
    if (t.Unit == "em") return NumberText(Clamp(t.Value, 0.1, 12)) + "em";
    if (t.Unit == "ex") return NumberText(Clamp(t.Value, 0.1, 24)) + "ex";
    return {};
}

// Font families: names of identifiers or strings, separated by commas.
std::string Families(const TTokens& ts, std::size_t from) {
    // Each name is either one string or a run of identifiers joined by single spaces, with their
    // case kept. `Arial Black,sans-serif` becomes `Arial Black, sans-serif`, and `"Times New
    // Roman"` stays quoted.
    std::string out, name;
    bool quoted = false;
    auto flush = [&]() -> bool {
        if (name.empty() || name.size() > 200 || !Safe(name)) return false;
        if (!out.empty()) out += ", ";
        out += quoted ? "\"" + name + "\"" : name;
        name.clear();
        quoted = false;
        return true;
    };
    for (std::size_t i = from; i < ts.size(); ++i) {
        const TToken& t = ts[i];
        if (t.Kind == TToken::Comma) {
            if (!flush()) return {};
        } else if (t.Kind == TToken::String) {
            // A string after identifiers of the same name is refused, and so (below) is an
            // identifier after a string.
            if (!name.empty()) return {};
            name = t.Text;
            quoted = true;
        } else if (t.Kind == TToken::Ident && !quoted) {
            if (!name.empty()) name += ' ';
            name += t.Raw;
        } else {
            return {};
        }
    }
    // An empty name, from a trailing or doubled comma, refuses the list. Each name is limited to
    // 200 characters and the whole list to kMaxValueText.
    if (!flush() || out.size() > kMaxValueText) return {};
    return out;
}

// The result holds the leading words, the size and the families only. Example: "bold 12pt/14pt
// Arial" becomes "bold 12pt Arial". The size and at least one family are required.
std::string Font(const TTokens& ts) {
    // [style] [variant] [weight] size [/line-height] families
    std::string out;
    std::size_t i = 0;
    // At most three leading words are taken, in any order and without checking for repeats; the
    // first other token must be the size.
    for (; i < ts.size() && i < 3; ++i) {
        const TToken& t = ts[i];
        const std::string w = t.Kind == TToken::Number && t.Unit.empty() ? NumberText(t.Value) : t.Text;
        if ((t.Kind == TToken::Ident || (t.Kind == TToken::Number && t.Unit.empty())) &&
            OneOf(w, {"normal", "italic", "oblique", "small-caps", "bold", "bolder", "lighter",
                      "100", "200", "300", "400", "500", "600", "700", "800", "900"})) {
            out += w + ' ';
        } else {
            break;
        }
    }
    if (i >= ts.size()) return {};
    const std::string size = FontSize(ts[i++]);
    if (size.empty()) return {};
    out += size;
    // The slash and the single token after it are skipped whatever that token is. A slash with
    // nothing after it leaves i past the end and refuses the value.
    if (i < ts.size() && ts[i].Kind == TToken::Slash) i += 2;  // the line height: not read
    if (i >= ts.size()) return {};
    const std::string families = Families(ts, i);
    if (families.empty()) return {};
    return out + ' ' + families;
}

// Built once on first use and shared by every call (a function-local static). Lookup in
// CheckDeclarations is a linear search on the exact lower-cased name. Properties not listed here,
// and line-height, which has its own checker, are not found in it.
const std::vector<std::pair<std::string_view, TRule>>& Properties() {
    static const std::vector<std::pair<std::string_view, TRule>> table = [] {
        std::vector<std::pair<std::string_view, TRule>> t;
        // border-color accepts one to four colours; the other colour properties accept exactly
        // one.
        const auto color = Box([](const TToken& x) { return Color(x); });
        const auto oneColor = [](const TTokens& ts, std::vector<std::string>&) {
            return ts.size() == 1 ? Color(ts[0]) : std::string();
        };
        const auto length = Box([](const TToken& x) { return Length(x, kMaxLength); });
        const auto borderStyle = Keywords({"none", "dotted", "dashed", "solid", "double",
                                           "dot-dash", "dot-dot-dash", "groove", "ridge",
                                           "inset", "outset"},
                                          true);
        // Up to three tokens, each a length, a colour or a style word, in any order; no image
        // references arise here.
        const auto border = [](const TTokens& ts, std::vector<std::string>& refs) {
            if (ts.empty() || ts.size() > 3) return std::string();
            std::string out;
            for (const TToken& x : ts) {
                std::string v = Length(x, kMaxLength);
                if (v.empty()) v = Color(x);
                if (v.empty() && x.Kind == TToken::Ident &&
                    OneOf(x.Text, {"none", "dotted", "dashed", "solid", "double", "dot-dash",
                                   "dot-dot-dash", "groove", "ridge", "inset", "outset"})) {
                    v = x.Text;
                }
                if (v.empty()) return std::string();
                if (!out.empty()) out += ' ';
                out += v;
            }
            (void)refs;
            return out;
        };
        t.emplace_back("color", oneColor);
        t.emplace_back("background-color", oneColor);
        t.emplace_back("text-decoration-color", oneColor);
        t.emplace_back("border-color", color);
        t.emplace_back("border-top-color", oneColor);
        t.emplace_back("border-right-color", oneColor);
        t.emplace_back("border-bottom-color", oneColor);
        t.emplace_back("border-left-color", oneColor);
        // Either "none" or one url(), whose href is recorded through Url.
        t.emplace_back("background-image", [](const TTokens& ts, std::vector<std::string>& refs) {
            if (ts.size() != 1) return std::string();
            if (ts[0].Kind == TToken::Ident && ts[0].Text == "none") return std::string("none");
            return Url(ts[0], refs);
        });
        // Up to six tokens. Positions are only the listed keywords; lengths and percentages are
        // refused.
        t.emplace_back("background", [](const TTokens& ts, std::vector<std::string>& refs) {
            if (ts.empty() || ts.size() > 6) return std::string();
            std::string out;
            std::vector<std::string> urls;
            for (const TToken& x : ts) {
                std::string v = Color(x);
                if (v.empty()) v = Url(x, urls);
                if (v.empty() && x.Kind == TToken::Ident &&
                    OneOf(x.Text, {"none", "repeat", "repeat-x", "repeat-y", "no-repeat", "left",
                                   "right", "top", "bottom", "center", "scroll", "fixed"})) {
                    v = x.Text;
                }
                if (v.empty()) return std::string();
                if (!out.empty()) out += ' ';
                out += v;
            }
            // URLs are kept only after every token was accepted, so a refused background leaves no
            // reference behind.
            refs.insert(refs.end(), urls.begin(), urls.end());
            return out;
        });
        t.emplace_back("font-family", [](const TTokens& ts, std::vector<std::string>&) {
            return Families(ts, 0);
        });
        t.emplace_back("font-size", [](const TTokens& ts, std::vector<std::string>&) {
            return ts.size() == 1 ? FontSize(ts[0]) : std::string();
        });
        t.emplace_back("font", [](const TTokens& ts, std::vector<std::string>&) { return Font(ts); });
        t.emplace_back("font-style", Keywords({"normal", "italic", "oblique"}));
        t.emplace_back("font-weight", Keywords({"normal", "bold", "bolder", "lighter", "100",
                                                "200", "300", "400", "500", "600", "700", "800",
                                                "900"}));
        t.emplace_back("font-variant", Keywords({"normal", "small-caps"}));
        t.emplace_back("text-transform", Keywords({"none", "uppercase", "lowercase", "capitalize"}));
        t.emplace_back("text-decoration",
                       Keywords({"none", "underline", "overline", "line-through"}, true));
        t.emplace_back("text-align", Keywords({"left", "right", "center", "justify"}));
        t.emplace_back("vertical-align",
                       Keywords({"baseline", "sub", "super", "middle", "top", "bottom"}));
        t.emplace_back("white-space", Keywords({"normal", "pre", "nowrap", "pre-wrap", "pre-line"}));
        t.emplace_back("float", Keywords({"left", "right", "none"}));
        t.emplace_back("page-break-before", Keywords({"always", "auto"}));
        t.emplace_back("page-break-after", Keywords({"always", "auto"}));
        t.emplace_back("list-style-type",
                       Keywords({"none", "disc", "circle", "square", "decimal", "lower-alpha",
                                 "upper-alpha", "lower-roman", "upper-roman"}));
        t.emplace_back("list-style",
                       Keywords({"none", "disc", "circle", "square", "decimal", "lower-alpha",
                                 "upper-alpha", "lower-roman", "upper-roman"}));
        t.emplace_back("border-collapse", Keywords({"collapse", "separate"}));
        t.emplace_back("border-style", borderStyle);
        t.emplace_back("border-top-style", borderStyle);
        t.emplace_back("border-right-style", borderStyle);
        t.emplace_back("border-bottom-style", borderStyle);
        t.emplace_back("border-left-style", borderStyle);
        t.emplace_back("border", border);
        t.emplace_back("border-top", border);
        t.emplace_back("border-right", border);
        t.emplace_back("border-bottom", border);
        t.emplace_back("border-left", border);
        // Each takes one to four lengths bounded by kMaxLength; negative values, such as negative
        // margins, become 0.
        for (std::string_view p :
             {"margin", "padding", "border-width", "margin-top", "margin-right", "margin-bottom",
              "margin-left", "padding-top", "padding-right", "padding-bottom", "padding-left",
              "border-top-width", "border-right-width", "border-bottom-width",
              "border-left-width", "text-indent"}) {
            t.emplace_back(p, length);
        }
        // Only "normal", px or a bare number, bounded to ±kMaxSpacing and written in px.
        const auto spacing = [](const TTokens& ts, std::vector<std::string>&) -> std::string {
            if (ts.size() != 1) return {};
            if (ts[0].Kind == TToken::Ident && ts[0].Text == "normal") return "normal";
            if (ts[0].Kind != TToken::Number || !(ts[0].Unit.empty() || ts[0].Unit == "px")) return {};
            return NumberText(Clamp(ts[0].Value, -kMaxSpacing, kMaxSpacing)) + "px";
        };
        t.emplace_back("letter-spacing", spacing);
        t.emplace_back("word-spacing", spacing);
        // Only a bare number, truncated toward zero and bounded to 0..kMaxIndentSteps. Examples:
        // 3.9 gives 3, 100 gives 32, -2 gives 0.
        const auto indent = [](const TTokens& ts, std::vector<std::string>&) -> std::string {
            if (ts.size() != 1 || ts[0].Kind != TToken::Number || !ts[0].Unit.empty()) return {};
            return std::to_string(static_cast<long>(Clamp(std::trunc(ts[0].Value), 0, kMaxIndentSteps)));
        };
        t.emplace_back("-qt-block-indent", indent);
        t.emplace_back("-qt-list-indent", indent);
        t.emplace_back("-qt-paragraph-type", Keywords({"empty"}));
        t.emplace_back("-qt-line-height-type",
                       Keywords({"proportional", "fixed", "minimum", "line-distance", "single"}));
        return t;
    }();
    return table;
}

// line-height: a plain number (a factor of the font, or with
// -qt-line-height-type a number of pixels or percent), a percentage or
// pixels; never negative, and at most kMaxLineHeightPercent percent or
// kMaxLineHeightPixels pixels whichever way Qt reads it.
std::string LineHeight(const TTokens& ts, bool ownType) {
    // Exactly one token; other units such as em or pt are refused.
    if (ts.size() != 1) return {};
    const TToken& t = ts[0];
    if (t.Kind == TToken::Ident && t.Text == "normal") return "normal";
    if (t.Kind != TToken::Number) return {};
    const double most = std::min(kMaxLineHeightPercent, kMaxLineHeightPixels);
    if (t.Unit == "px") return NumberText(Clamp(t.Value, 0, kMaxLineHeightPixels)) + "px";
    if (t.Unit == "%") return NumberText(Clamp(t.Value, 0, kMaxLineHeightPercent)) + "%";
    // Worked bound, if kMaxLineHeightPercent were 400: with no type a factor may reach 4, since 4
    // times 100 is 400 percent. With a type it is limited to the smaller of the percent and pixel
    // bounds, because the type decides whether Qt reads the number as pixels or percent.
    if (!t.Unit.empty()) return {};
    // Without a type of its own Qt takes a plain number as a factor (times
    // 100 percent); a type given elsewhere turns the factor back into a
    // number of its unit, so a factor is bounded both ways.
    return NumberText(Clamp(t.Value, 0, ownType ? most : kMaxLineHeightPercent / 100));
}

}  // namespace

// A declaration without a colon, with an unreadable value or with an unknown property is dropped
// on its own; the others are kept in order, duplicates included. The result has the form "name:
// value; name: value" with no trailing semicolon.
std::string CheckDeclarations(std::string_view text, std::vector<std::string>& imageRefs) {
    const std::string css = StripComments(text);
    const auto decls = SplitTop(css, ';');
    // A first pass is needed because the type may come after line-height in the same block. Any
    // declaration naming -qt-line-height-type sets the flag, even one the second pass later drops.
    bool ownType = false;
    for (std::string_view d : decls) {
        const std::size_t colon = d.find(':');
        if (colon != std::string_view::npos &&
            AsciiLower(Trim(d.substr(0, colon))) == "-qt-line-height-type") {
            ownType = true;
        }
    }
    std::string out;
    const auto& table = Properties();
    for (std::string_view d : decls) {
        const std::size_t colon = d.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string name = AsciiLower(Trim(d.substr(0, colon)));
        std::string_view value = Trim(d.substr(colon + 1));
        bool important = false;
        // The last '!' must be followed only by "important". Otherwise the declaration is dropped,
        // which includes a family name such as "Hi!".
        if (const std::size_t bang = value.rfind('!'); bang != std::string_view::npos) {
            if (AsciiLower(Trim(value.substr(bang + 1))) != "important") continue;
            important = true;
            value = Trim(value.substr(0, bang));
        }
        const auto tokens = Tokens(value);
        // An empty value ("color:") is dropped as well.
        if (!tokens || tokens->empty()) continue;
        std::vector<std::string> refs;
        std::string checked;
        if (name == "line-height") {
            checked = LineHeight(*tokens, ownType);
        } else {
            const auto it = std::find_if(table.begin(), table.end(),
                                         [&](const auto& p) { return p.first == name; });
            if (it == table.end()) continue;
            checked = it->second(*tokens, refs);
        }
        // Whichever checker built the value, no kept value may carry markup, a reference, an
        // escape or a character that ends a declaration or block.
        if (checked.empty() || checked.find_first_of("<&\\;{}") != std::string::npos) {
            continue;
        }
        // References are appended only here, after the declaration is kept.
        imageRefs.insert(imageRefs.end(), refs.begin(), refs.end());
        if (!out.empty()) out += "; ";
        out += name + ": " + checked;
        if (important) out += " !important";
    }
    return out;
}

namespace {

// A selector of type, class, id and the descendant combinator, or empty.
std::string CheckSelector(std::string_view s) {
    // Compounds are separated only by whitespace. Child, sibling, attribute and pseudo-class
    // selectors, which fail the check after each compound, refuse the whole selector. Example:
    // "Table.res  TD" becomes "table.res td".
    std::string out;
    int parts = 0;
    std::size_t i = 0;
    s = Trim(s);
    if (s.empty()) return {};
    while (i < s.size()) {
        if (IsSpace(s[i])) {
            ++i;
            continue;
        }
        // More than kMaxSelectorParts compounds refuses the selector.
        if (++parts > kMaxSelectorParts) return {};
        if (!out.empty()) out += ' ';
        // One compound: [type|*] (.class | #id)*
        std::size_t j = i;
        while (j < s.size() && IsIdentChar(s[j])) ++j;
        // The type name is lower-cased; class and id names keep their case.
        if (j > i) {
            const std::string_view type = s.substr(i, j - i);
            if (!IsIdent(type)) return {};
            out += AsciiLower(type);
        } else if (s[j] == '*') {
            out += '*';
            ++j;
        }
        int pieces = 0;
        // More than kMaxSelectorParts class and id pieces in one compound refuses the selector, as
        // does an empty name after '.' or '#'.
        while (j < s.size() && (s[j] == '.' || s[j] == '#')) {
            const char mark = s[j];
            std::size_t k = j + 1;
            while (k < s.size() && IsIdentChar(s[k])) ++k;
            const std::string_view name = s.substr(j + 1, k - j - 1);
            if (!IsIdent(name) || ++pieces > kMaxSelectorParts) return {};
            out += mark;
            out += name;
            j = k;
        }
        // A compound that read nothing, e.g. one starting with '>' or ':', refuses the selector.
        if (j == i) return {};
        // A compound must end at whitespace or the end, so "a:hover" and "a>b" are refused.
        if (j < s.size() && !IsSpace(s[j])) return {};
        i = j;
    }
    return out;
}

}  // namespace

// `cut` is only ever set here, never cleared, so the caller passes it in false.
TSheet ReadSheet(std::string_view text, int maxSelectors, bool& cut) {
    TSheet sheet;
    const std::string css = StripComments(text);
    const std::string_view v = css;
    std::size_t pos = 0;
    // The end of a block opened just before `from`, or npos.
    auto blockEnd = [&](std::size_t from) {
        // The caller has already passed the opening brace, so depth starts at 1; braces inside
        // quotes do not count.
        int depth = 1;
        char quote = 0;
        for (std::size_t i = from; i < v.size(); ++i) {
            const char c = v[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}' && --depth == 0) {
                return i;
            }
        }
        return std::string_view::npos;
    };
    bool rulesSeen = false;
    while (pos < v.size()) {
        while (pos < v.size() && (IsSpace(v[pos]) || v[pos] == '}' || v[pos] == ';')) ++pos;
        if (pos >= v.size()) break;
        // An at-rule runs to its first ';' or '{' outside quotes; a block at-rule (media,
        // font-face, page and the like) is skipped whole, nested braces included.
        if (v[pos] == '@') {
            std::size_t j = pos + 1;
            while (j < v.size() && IsIdentChar(v[j])) ++j;
            const std::string keyword = AsciiLower(v.substr(pos + 1, j - pos - 1));
            // A statement ends at ";", a block at its "}".
            std::size_t k = j;
            char quote = 0;
            while (k < v.size()) {
                const char c = v[k];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == ';' || c == '{') {
                    break;
                }
                ++k;
            }
            if (k < v.size() && v[k] == '{') {
                const std::size_t end = blockEnd(k + 1);
                pos = end == std::string_view::npos ? v.size() : end + 1;
                continue;
            }
            // An @import counts only before the first rule, as in CSS; later ones are ignored.
            if (keyword == "import" && !rulesSeen) {
                const auto tokens = Tokens(Trim(v.substr(j, k - j)));
                if (tokens && !tokens->empty()) {
                    std::string href;
                    const TToken& first = tokens->front();
                    if (first.Kind == TToken::String) {
                        href = first.Text;
                    } else if (first.Kind == TToken::Function && first.Text == "url") {
                        std::string_view a = first.Args;
                        if (a.size() >= 2 && (a.front() == '"' || a.front() == '\'') &&
                            a.back() == a.front()) {
                            a = a.substr(1, a.size() - 2);
                        }
                        href = std::string(a);
                    }
                    // With only an href the import applies to all media. Otherwise a "screen"
                    // identifier must appear among the later tokens, so `@import "a.css" print,
                    // screen;` is kept and `@import url(p.css) print;` is not.
                    bool screen = tokens->size() == 1;
                    for (std::size_t m = 1; m < tokens->size(); ++m) {
                        if ((*tokens)[m].Kind == TToken::Ident && (*tokens)[m].Text == "screen") {
                            screen = true;
                        }
                    }
                    if (!href.empty() && screen) sheet.Imports.push_back(href);
                }
            }
            // Without a ';' k is the text's length, so pos passes the end and reading stops.
            pos = k + 1;
            continue;
        }
        // Text with no '{' after it, such as a trailing selector, is ignored.
        const std::size_t open = v.find('{', pos);
        if (open == std::string_view::npos) break;
        const std::size_t close = blockEnd(open + 1);
        // An unterminated block runs to the end of the text.
        const std::size_t end = close == std::string_view::npos ? v.size() : close;
        rulesSeen = true;
        TStyleRule rule;
        for (std::string_view s : SplitTop(v.substr(pos, open - pos), ',')) {
            std::string sel = CheckSelector(s);
            if (sel.empty()) continue;
            // Once the bound is reached, the remaining selectors of this rule and, through the
            // break below, every later rule are dropped.
            if (sheet.Selectors >= maxSelectors) {
                cut = true;
                break;
            }
            ++sheet.Selectors;
            rule.Selectors.push_back(std::move(sel));
        }
        std::vector<std::string> refs;
        rule.Declarations = CheckDeclarations(v.substr(open + 1, end - open - 1), refs);
        // A rule needs at least one valid selector and one kept declaration. Otherwise its
        // selectors are taken off the count, so Selectors counts only kept rules.
        if (!rule.Selectors.empty() && !rule.Declarations.empty()) {
            sheet.ImageRefs.insert(sheet.ImageRefs.end(), refs.begin(), refs.end());
            sheet.Rules.push_back(std::move(rule));
        } else {
            sheet.Selectors -= static_cast<int>(rule.Selectors.size());
        }
        pos = end + 1;
        if (cut) break;
    }
    return sheet;
}

// One line per rule in the form "sel, sel { declarations; }"; the declarations already hold no
// brace, so the block closes where it is written.
std::string WriteRules(const std::vector<TStyleRule>& rules) {
    std::string out;
    for (const TStyleRule& r : rules) {
        for (std::size_t i = 0; i < r.Selectors.size(); ++i) {
            if (i) out += ", ";
            out += r.Selectors[i];
        }
        out += " { " + r.Declarations + "; }\n";
    }
    return out;
}

}  // namespace sedrano::page
