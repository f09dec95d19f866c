// Number texts of the whole program: formatting and parsing of numbers without
// the C library's locale.
//
// Every number the program shows, prints, writes into a table cell or reads
// back from a text goes through this unit. Digits come from std::to_chars and
// std::from_chars; the decimal separator comes from one process-wide
// FormatSettings value, which the Qt shell fills from the user's regional
// settings at start-up (default '.').
//
// Rounding rules (one place for the whole program):
//  * Fixed-point output ("%5.2f", "%*.*f", FormatFixed): the value's shortest
//    decimal text that reads back as the same double (at most 17 significant
//    digits) is rounded to the requested decimals, halves away from zero
//    (0.125 -> "0.13", 2.5 -> "3", -0.5 -> "-1", 1.005 -> "1.01",
//    1e30 -> "1" and 30 zeros).
//  * Picture patterns ("###0.0", FormatFloat) and the general format
//    (FloatToStr): the value rounded to 15 significant digits first, then to
//    the pattern's decimals, halves away from zero (1.005 with "0.00" ->
//    "1.01").
//  * A text whose printed digits are all zero carries no minus sign
//    (-0.001 with "%.2f" -> "0.00", -0.0 -> "0").
//  * Digits beyond the 17th (fixed) or 15th (picture, general) significant
//    digit print as "0"; huge values are printed in full, never cut.
//  * Round(x) in the calculation is RoundHalfEven: halves to the even
//    neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), independent of the FPU mode.
//  * NaN prints as "NAN", +inf as "INF", -inf as "-INF" (padded to the width
//    like a number) in every format.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sedrano {

// ---------------------------------------------------------------------------
// Settings

// The regional number settings. The Qt shell sets them once at start-up; all
// functions below that take no explicit settings read the process-wide value.
struct FormatSettings {
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';  // only used by picture patterns with ","
};

// The process-wide settings (not synchronised: set them before threads start).
const FormatSettings& GetFormatSettings();
void SetFormatSettings(const FormatSettings& settings);
char DecimalSeparator();  // shorthand for GetFormatSettings().DecimalSeparator

// Switches the process-wide settings for the lifetime of the object and
// restores the previous ones on destruction (tests, exporters).
class FormatSettingsScope {
  public:
    explicit FormatSettingsScope(const FormatSettings& settings);
    explicit FormatSettingsScope(char decimalSeparator);  // keeps the thousand separator
    ~FormatSettingsScope();
    FormatSettingsScope(const FormatSettingsScope&) = delete;
    FormatSettingsScope& operator=(const FormatSettingsScope&) = delete;

  private:
    FormatSettings saved_;
};

// ---------------------------------------------------------------------------
// Errors

// A text that is not a number, or a format pattern that does not fit its
// arguments. what() gives the message, for example
//   'abc' is not a valid floating point value
//   'x1' is not a valid integer value
//   Format '%d' invalid or incompatible with argument
class EConvertError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// ---------------------------------------------------------------------------
// printf-style patterns

// One argument of Format: a floating-point number, a signed or unsigned
// integer, or a text (UTF-8). A text argument refers to the caller's string;
// it must live until Format returns (temporaries in the call are fine).
class FormatArg {
  public:
    enum class Kind { Float, Int, UInt, Text };

    FormatArg(double v) : kind_(Kind::Float), f_(v) {}
    FormatArg(float v) : kind_(Kind::Float), f_(v) {}
    FormatArg(int v) : kind_(Kind::Int), i_(v) {}
    FormatArg(long v) : kind_(Kind::Int), i_(v) {}
    FormatArg(long long v) : kind_(Kind::Int), i_(v) {}
    FormatArg(unsigned v) : kind_(Kind::UInt), u_(v) {}
    FormatArg(unsigned long v) : kind_(Kind::UInt), u_(v) {}
    FormatArg(unsigned long long v) : kind_(Kind::UInt), u_(v) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), s_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), s_(v) {}
    FormatArg(const char* v)
        : kind_(Kind::Text), s_(v ? std::string_view(v) : std::string_view()) {}
    FormatArg(bool) = delete;  // say what you mean: an integer or a text
    FormatArg(char) = delete;

    Kind kind() const { return kind_; }
    double AsFloat() const { return f_; }
    std::int64_t AsInt() const { return i_; }
    std::uint64_t AsUInt() const { return u_; }
    std::string_view AsText() const { return s_; }

  private:
    Kind kind_;
    double f_ = 0;
    std::int64_t i_ = 0;
    std::uint64_t u_ = 0;
    std::string_view s_;
};

// Formats a printf-style pattern. Each "%" starts a conversion
//   % [-] [width] [. precision] type
// where width and precision are decimal digits or "*" (taken from the next
// argument, which must be an integer; a negative "*" width means "-", a
// negative "*" precision means none). "-" aligns left; otherwise the text is
// right-aligned with blanks. A width never cuts. A leading "0" in the width is
// just a digit (no zero padding). Types:
//   f  fixed point, precision = decimals (default 2), decimal separator from
//      the settings; an integer argument is accepted and converted
//   d  signed integer; precision = minimum digits (zero-filled)
//   u  unsigned integer; a negative integer prints with its minus sign
//   s  text; precision = maximum characters (UTF-8 code points)
//   %  "%%" gives "%"
// Any other type, a missing argument, a float for "d"/"u", a number for "s"
// or a text for "f" throws EConvertError ("Format '...' invalid or
// incompatible with argument"). Arguments beyond the last conversion are
// ignored. Width and precision above 100000 throw EConvertError as well.
std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args);
std::string Format(std::string_view pattern, std::span<const FormatArg> args);
std::string Format(std::string_view pattern, std::span<const FormatArg> args,
                   const FormatSettings& settings);

// "%*.*f" with the value: fixed point with `decimals` digits (negative counts
// as 0) right-aligned in at least `width` characters (0 or negative: no
// padding). Rounding as documented at the top. Decimals and width above
// 100000 count as 100000.
std::string FormatFixed(double value, int decimals, int width = 0);
std::string FormatFixed(double value, int decimals, int width, const FormatSettings& settings);

// ---------------------------------------------------------------------------
// Picture patterns (FormatFloat)

// Formats a value with a picture pattern such as "###0.0", "#####0", "0.00",
// "#,##0.00":
//   0   required digit          #   optional digit
//   .   position of the decimal separator (the first one; later ones ignored)
//   ,   anywhere before the decimal point: group the integer digits by three
//       with the thousand separator
//   "x" or 'x'   quoted literal text; any other character is copied as it is
//   ;   separates sections: positive;negative;zero. A negative value printed
//       by the negative section gets no minus sign of its own; an empty
//       section uses the first one.
// The decimals are the digit placeholders after the point; trailing zeros
// for "#" places after the point are dropped, and the separator too when no
// decimals remain. Integer digits beyond the placeholders are all printed.
// An empty pattern gives FloatToStr(value). "E+"/"E-" exponent forms are not
// supported ("E" is copied as a literal).
std::string FormatFloat(std::string_view picture, double value);
std::string FormatFloat(std::string_view picture, double value, const FormatSettings& settings);

// ---------------------------------------------------------------------------
// General format (FloatToStr)

// At most 15 significant digits, trailing zeros removed, the separator only
// when there are decimals; fixed notation when the integer part has at most
// 15 digits and the magnitude is at least 0.00001 (or the value is 0),
// otherwise scientific "1E20", "1.5E-6", "-1.23456789012346E20" (no "+", no
// leading zeros in the exponent).
std::string FloatToStr(double value);
std::string FloatToStr(double value, const FormatSettings& settings);

// Integer to decimal text ("-12").
std::string IntToStr(std::int64_t value);

// ---------------------------------------------------------------------------
// Parsing

// Parses a whole text as a decimal number: optional blanks (spaces),
// optional "+" or "-", digits with at most one decimal separator (at least one
// digit in all; "5." and ",5" are fine), optional exponent "E"/"e" with
// optional sign and at least one digit, optional blanks. Only the separator of
// the settings is accepted: with "," as separator, "1.5" is no number (the
// numeric edit turns a typed "." into the separator). Rejected: empty or blank
// text, any other character, "nan", "inf", hex, thousand separators, and
// values beyond the double range ("1e999"). A value below the smallest double
// ("1e-999") gives 0 with its sign. On failure `value` is left unchanged.
bool TryStrToFloat(std::string_view text, double& value);
bool TryStrToFloat(std::string_view text, double& value, const FormatSettings& settings);
// As TryStrToFloat, with an explicit decimal separator (e.g. '.' for texts that
// do not depend on the user's settings).
bool TryStrToFloat(std::string_view text, double& value, char decimalSeparator);

// As TryStrToFloat, but throws EConvertError("'<text>' is not a valid floating
// point value") on failure.
double StrToFloat(std::string_view text);
double StrToFloat(std::string_view text, const FormatSettings& settings);

// Parses a whole text as a 32-bit signed integer: optional blanks, optional
// sign, decimal digits, optional blanks; out of range fails. On failure
// `value` is left unchanged.
bool TryStrToInt(std::string_view text, std::int32_t& value);
// Throws EConvertError("'<text>' is not a valid integer value") on failure.
std::int32_t StrToInt(std::string_view text);

// ---------------------------------------------------------------------------
// Rounding and safe integer conversions

// The nearest integer, halves to the even neighbour (Round of the
// calculation). NaN and infinities are returned unchanged; -0.4 gives -0.0.
double RoundHalfEven(double value);

// The integer part, toward zero. NaN and infinities are returned unchanged.
double Trunc(double value);

// Conversions to integers that never invoke undefined behaviour: NaN gives 0;
// values beyond the type's range give its minimum or maximum; otherwise the
// value is rounded (Round...: half to even) or truncated (Trunc...: toward
// zero) first.
std::int32_t RoundToInt32(double value);
std::int64_t RoundToInt64(double value);
std::int32_t TruncToInt32(double value);
std::int64_t TruncToInt64(double value);
// Clamps an already whole value (or truncates a fractional one) to the range
// of the target type, NaN -> 0. Same as TruncTo...; named for readability at
// places that read integers stored as doubles.
std::int32_t ClampToInt32(double value);
std::int64_t ClampToInt64(double value);

}  // namespace sedrano
