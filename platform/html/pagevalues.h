// The values the page cleaner keeps, each read as Qt reads it and bounded
// (pagelimits.h): numbers, colours, lengths of HTML attributes. A value Qt
// would not read comes back empty (the caller drops it); a value out of its
// bounds comes back clamped, in one canonical form.
// Plain C++, no Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sedrano::page {

// A number as Qt's QString::toDouble reads it (blanks around allowed, no
// units), finite.
std::optional<double> ReadNumber(std::string_view text);
// An integer as QString::toInt reads it.
std::optional<long> ReadInteger(std::string_view text);
// The shortest text of a number (no exponent for the bounded values).
std::string NumberText(double value);
double Clamp(double value, double lo, double hi);

// A colour of an HTML attribute (#rgb, #rrggbb, #aarrggbb, #rrrgggbbb,
// #rrrrggggbbbb, an SVG colour name, transparent), lower-case; empty when
// Qt would not read it.
std::string CheckColor(std::string_view value);

// A width or height attribute: pixels (a plain number) clamped to
// 0..kMaxLength, or, when `percent` is allowed, a percentage clamped to
// 0..100.
std::string CheckHtmlLength(std::string_view value, bool percent);
// A pixel size attribute (border, cellspacing, cellpadding, image sides).
std::string CheckPixels(std::string_view value);
// colspan and rowspan: 1..kMaxSpan.
std::string CheckSpan(std::string_view value);
// The size attribute of font: 1..7, or a step +1..+4 or -1..-4.
std::string CheckFontSize(std::string_view value);

}  // namespace sedrano::page
