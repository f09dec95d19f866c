// The text side of the page cleaner: input bytes made valid UTF-8, text kept
// to what Qt may show (no control characters, combining marks capped per
// letter), and the escaping of the canonical writer.
// Plain C++, no Qt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sedrano::page {

// The input as valid UTF-8: every byte that does not start or continue a
// well-formed sequence (overlong forms, surrogates and values past U+10FFFF
// included) becomes U+FFFD on its own, so that an invalid byte never takes
// its neighbour with it; control characters other than tab, line feed and
// carriage return (C0, DEL, C1) are dropped.
std::string ValidUtf8(std::string_view in);

// Decodes one code point of valid UTF-8 at `pos` and moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t c);

// Whether a code point is a combining mark (the blocks of marks of the
// common scripts and the generic combining blocks).
bool IsCombiningMark(char32_t c);

// Text as Qt may show it: control characters other than tab, LF and CR
// dropped, runs of combining marks capped at kMaxCombiningMarks after each
// letter. Line and paragraph separators are kept (the caller counts them).
// `marks` carries the run of marks on from text before (TrailingMarks).
std::string CleanText(std::string_view text, int marks = 0);
// The combining marks that end a text.
int TrailingMarks(std::string_view text);

// Text cut to at most `maxChars` code points.
std::string CutText(std::string_view text, std::size_t maxChars);

// Escapes for the canonical writer: text escapes & < >, attribute values
// also ".
void AppendEscapedText(std::string& out, std::string_view text);
void AppendEscapedAttribute(std::string& out, std::string_view value);

// ASCII helpers.
std::string AsciiLower(std::string_view s);
bool IsSpace(char c);
std::string_view Trim(std::string_view s);

}  // namespace sedrano::page
