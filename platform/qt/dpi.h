// Screen resolution and the scaling of design pixels.
//
// Forms are laid out in design pixels for a screen of 96 pixels per inch.
// Where a form scales a size, it multiplies by the screen's pixels per inch
// and divides by 96 in integer arithmetic, truncated toward zero
// (490 at 120 ppi gives 612).
#pragma once

namespace sedrano {

// The screen's pixels per inch: the primary screen's logical resolution,
// truncated to a whole number; 96 when there is no screen. A value set with
// SetScreenPixelsPerInch (tests, a user override) takes precedence.
int ScreenPixelsPerInch();

// Overrides the screen's pixels per inch; 0 or less removes the override.
void SetScreenPixelsPerInch(int ppi);

// designPixels * ppi / 96, truncated toward zero.
constexpr int ScaleByPpi(int designPixels, int ppi) {
    return designPixels * ppi / 96;
}

// ScaleByPpi with the screen's pixels per inch.
int ScaleToScreen(int designPixels);

}  // namespace sedrano
