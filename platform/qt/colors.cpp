/*
 * Converts between the program's stored 32-bit colours and Qt colours, and applies them to widget
 * palettes. ToQColor checks the system flag: system colours are read from the application palette
 * through SystemRole's index-to-role mapping, others are unpacked byte by byte. The two setters
 * copy the widget's palette, set several roles to one colour and assign the palette back.
 */
#include "platform/qt/colors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace sedrano {
namespace {

// Sets group as an out value; only index 17 uses the Disabled group, and any unlisted index falls
// back to Window.
QPalette::ColorRole SystemRole(int index, QPalette::ColorGroup& group) {
    group = QPalette::Active;
    switch (index) {
        case 5:
            return QPalette::Base;  // window
        case 8:
            return QPalette::Text;  // window text
        case 13:
            return QPalette::Highlight;
        case 14:
            return QPalette::HighlightedText;
        case 15:
            return QPalette::Button;  // button face
        case 17:
            group = QPalette::Disabled;
            return QPalette::Text;  // grey text
        case 18:
            return QPalette::ButtonText;
        case 23:
            return QPalette::ToolTipText;
        case 24:
            return QPalette::ToolTipBase;
        default:
            return QPalette::Window;
    }
}

}  // namespace

QColor ToQColor(TColor color) {
    const auto u = static_cast<std::uint32_t>(color);
    if (IsSystemColor(color)) {
        QPalette::ColorGroup group;
        // Only the low byte picks the role, so clWindow (0xFF000005) reads the Active Base colour.
        const QPalette::ColorRole role = SystemRole(static_cast<int>(u & 0xFF), group);
        return QGuiApplication::palette().color(group, role);
    }
    // Red sits in the low byte: 0x00336699 gives red 0x99, green 0x66, blue 0x33.
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF),
                  static_cast<int>((u >> 16) & 0xFF));
}

TColor FromQColor(const QColor& color) {
    return RGBColor(color.red(), color.green(), color.blue());
}

void SetBackgroundColor(QWidget* widget, TColor color) {
    QPalette pal = widget->palette();
    const QColor c = ToQColor(color);
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    widget->setPalette(pal);
    // Without auto-fill, the widget does not paint its Window colour as background.
    widget->setAutoFillBackground(true);
}

void SetFontColor(QWidget* widget, TColor color) {
    QPalette pal = widget->palette();
    const QColor c = ToQColor(color);
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
    widget->setPalette(pal);
}

}  // namespace sedrano
