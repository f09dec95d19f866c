// Windows-1252 text, the character set of the short strings inside a plant
// record, converted to and from the UTF-8 that the rest of the program uses.
//
// The conversion uses our own 256-entry table. The five bytes that Windows-1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control
// characters of the same number (U+0081 ...) in both directions, so every byte
// survives a round trip. Characters without a Windows-1252 byte become "?";
// malformed UTF-8 becomes one "?" per offending byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sedrano {

// The Unicode code point of one Windows-1252 byte.
char32_t AnsiToCodePoint(uint8_t byte);

// The Windows-1252 byte of a code point, or false when the code point has none.
bool CodePointToAnsi(char32_t cp, uint8_t& byte);

// Windows-1252 bytes -> UTF-8.
std::string AnsiToUtf8(std::string_view ansi);

// UTF-8 -> Windows-1252 bytes; one byte per character.
std::string Utf8ToAnsi(std::string_view utf8);

}  // namespace sedrano
