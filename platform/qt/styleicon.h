// The style's standard icons, read when they are first drawn.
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

namespace sedrano {

QIcon StyleIcon(QStyle::StandardPixmap which);

// Paints `engine`'s image for `mode` and `state` centred in `rect`, at the
// painter's device pixel ratio: the paint step of the program's icon engines.
void PaintCentred(QIconEngine& engine, QPainter* painter, const QRect& rect, QIcon::Mode mode,
                  QIcon::State state);

}  // namespace sedrano
