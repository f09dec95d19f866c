// Where a window restored from the settings goes: the rectangle stored at the
// last exit may come from another screen or another scale factor.
#pragma once

#include <QList>
#include <QMargins>
#include <QRect>

namespace sedrano {

// The frame margins assumed while the window system has reported none (before
// the window is first shown): a title bar of 30 pixels and 8-pixel borders,
// at least what common window managers draw.
inline constexpr QMargins kEstimatedFrameMargins{8, 30, 8, 8};

// The rectangle to restore for the client rectangle `stored`, given the
// available areas of the screens (the primary screen's first) and the
// window's frame margins. The window is placed by its frame (`stored` with
// `frame` added), so that its title bar, close box and status bar can be
// reached: the target is the screen whose area the frame overlaps most, or
// the primary screen when it overlaps none. A frame that lies wholly inside
// its target's area comes back unchanged; any other is shrunk to at most that
// area's size and moved by as little as it takes to lie inside it, and the
// client rectangle of that frame is answered. Empty or invalid areas are
// ignored; with no area left the rectangle comes back unchanged.
QRect FitOnScreens(const QRect& stored, const QList<QRect>& areas, const QMargins& frame = {});

// The margins to place a window by: `reported` when the window system has
// reported any, else kEstimatedFrameMargins.
QMargins FrameMarginsOrEstimate(const QMargins& reported);

}  // namespace sedrano
