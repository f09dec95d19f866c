// Where a window restored from the settings goes: the rectangle stored at the
// last exit may come from another screen or another scale factor.
#pragma once

#include <QList>
#include <QRect>

namespace sedrano {

// The rectangle to restore for `stored`, given the available areas of the
// screens (the primary screen's first). The target is the screen whose area
// `stored` overlaps most, or the primary screen when it overlaps none. A
// rectangle that lies wholly inside its target's area comes back unchanged;
// any other is shrunk to at most that area's size and moved by as little as
// it takes to lie inside it. Empty or invalid areas are ignored; with no area
// left the rectangle comes back unchanged.
QRect FitOnScreens(const QRect& stored, const QList<QRect>& areas);

}  // namespace sedrano
