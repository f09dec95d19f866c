/*
 * Resolves the screen's pixels per inch from the override, then the primary screen, then 96, and
 * scales design pixels by it.
 */
#include "platform/qt/dpi.h"

#include <QGuiApplication>
#include <QScreen>

namespace sedrano {
namespace {
int g_ppiOverride = 0;
}

int ScreenPixelsPerInch() {
    if (g_ppiOverride > 0) return g_ppiOverride;
    if (!QGuiApplication::instance()) return 96;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 96;
    const double dpi = screen->logicalDotsPerInch();
    // The test is negated so that NaN also falls back to 96, since every comparison with NaN is
    // false.
    if (!(dpi >= 1.0 && dpi <= 10000.0)) return 96;
    return static_cast<int>(dpi);
}

void SetScreenPixelsPerInch(int ppi) {
    g_ppiOverride = ppi > 0 ? ppi : 0;
}

int ScaleToScreen(int designPixels) {
    return ScaleByPpi(designPixels, ScreenPixelsPerInch());
}

}  // namespace sedrano
