// The program's icons: the style's standard icons, read when they are first
// drawn, and the pictures the style lacks, painted by the program.
//
// QStyle::standardIcon reads every size the style has of an image (up to
// 128 pixels) when it is asked, although toolbars and menus draw 16 pixels.
// StyleIcon gives an icon that reads nothing until it is drawn, then reads
// the style's small image for small sizes and the full set only for larger
// ones. Disabled and selected images come from the style as for any icon.
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QStyle>

class QPainter;

namespace sedrano {

QIcon StyleIcon(QStyle::StandardPixmap which);
// The same, one icon for each image shared by every window of the program.
QIcon SharedStyleIcon(QStyle::StandardPixmap which);

// The pictures the style has no icon for.
enum class TPicture {
    Printer,  // a printer
    Preview,  // a page under a lens
};

// Paints a picture on a 16-pixel grid scaled to the painter.
void PaintPicture(QPainter& p, TPicture picture);
// The icon of a picture, painted at the size it is drawn at when it is first
// drawn at that size (disabled and selected images come from the style as for
// any icon); one icon for each picture shared by every window.
QIcon PaintedIcon(TPicture picture);

// Paints `engine`'s image for `mode` and `state` centred in `rect`, at the
// painter's device pixel ratio: the paint step of the program's icon engines.
void PaintCentred(QIconEngine& engine, QPainter* painter, const QRect& rect, QIcon::Mode mode,
                  QIcon::State state);

}  // namespace sedrano
