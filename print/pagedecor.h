// What the program draws on every printed page: the page number centred in
// the header band, and the calculation file's name and the product text in
// the footer band. Coordinates are layout pixels, relative to the band.
#pragma once

#include <QString>

class QPainter;

namespace sedrano {

// "- %2u -": a dash, a blank, the number right-aligned in two characters, a
// blank and a dash.
QString PrintHeaderText(int page);

// The header: Arial 8, centred on the width `w`, its top edge as far below
// the band's top as the text is wide.
void DrawPrintHeader(QPainter& canvas, int page, double w);

// The footer: `fileName` (drawn without its folder; nothing when empty)
// left-aligned at (50, 40), and `product` right-aligned to w - 75 at top 40.
void DrawPrintFooter(QPainter& canvas, const QString& fileName, const QString& product, double w);

}  // namespace sedrano
