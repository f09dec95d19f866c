// Small text helpers of the template engine. Template text is UTF-8; the
// language itself only uses ASCII characters, so scanning works on bytes,
// while positions and lengths that a template author sees count characters.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace sedrano::reporttext {

// Byte length of the first `count` characters of `text` (all of it when it is
// shorter).
std::size_t CharsToBytes(std::string_view text, std::size_t count);

// The text cut to at most `count` characters.
std::string_view CutChars(std::string_view text, std::size_t count);

// `count` characters starting at character `start` (1-based, as the templates
// count them); a start below 1 counts as 1.
std::string_view CopyChars(std::string_view text, std::int64_t start, std::int64_t count);

// Byte length of the last character of `text` (0 for an empty text).
std::size_t LastCharBytes(std::string_view text);

// Without leading and trailing blanks and control characters (bytes up to 32).
std::string_view Trim(std::string_view text);

// Letters a to z made upper case; every other character stays.
std::string UpperCase(std::string_view text);

// Equal without regard to the case of the letters A to Z.
bool SameText(std::string_view a, std::string_view b);

// "&", "<" and ">" as HTML character references.
void AppendHtmlEscaped(std::string& out, std::string_view text);

// A message text with its "%s" and "%d" filled in, in order, by `values`
// (a "%%" stands for "%"; a placeholder past the values stays empty).
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

// Converts a width or decimals part as the engine reads it: decimal digits,
// or hexadecimal digits behind a prefix "0x" or "x". False when the text is
// empty, holds any other character or does not fit a 32-bit integer.
bool ConvertInt(std::string_view text, std::int32_t& value);

// The value of the leading decimal digits (0 when there are none), clamped to
// the 32-bit range.
std::int32_t LeadingDigits(std::string_view text);

}  // namespace sedrano::reporttext
