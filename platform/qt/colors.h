// Colours as the program stores them: a 32-bit value 0x00BBGGRR (red in the
// low byte), or a system colour (high byte 0xFF, low byte the index of the
// system colour) that follows the user's theme.
#pragma once

#include <cstdint>

#include <QColor>

class QWidget;

namespace sedrano {

using TColor = std::int32_t;

constexpr TColor RGBColor(int red, int green, int blue) {
    return static_cast<TColor>((static_cast<std::uint32_t>(blue & 0xFF) << 16) |
                               (static_cast<std::uint32_t>(green & 0xFF) << 8) |
                               static_cast<std::uint32_t>(red & 0xFF));
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

// System colours.
constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clInfoText = clSystemColor | 23;
constexpr TColor clInfoBk = clSystemColor | 24;

constexpr bool IsSystemColor(TColor c) {
    return (static_cast<std::uint32_t>(c) & 0xFF000000u) == 0xFF000000u;
}

// The Qt colour of a stored colour; system colours come from the
// application's palette (the window colour is the palette's Base, the window
// text its Text, the button face its Button, ...).
QColor ToQColor(TColor color);

// The stored form (0x00BBGGRR) of a Qt colour; alpha is dropped.
TColor FromQColor(const QColor& color);

// Paints a widget's background with a colour (the palette's Window and Base
// roles) and turns auto-filling on.
void SetBackgroundColor(QWidget* widget, TColor color);
// Sets a widget's text colour (the palette's WindowText, Text and ButtonText).
void SetFontColor(QWidget* widget, TColor color);

}  // namespace sedrano
