/*
 * Restores a saved window rectangle onto the current screens. Overlap scores each screen area by
 * the pixels it shares with the window's frame, and FitOnScreens takes the best-scoring area, then
 * shrinks and shifts the frame into it. FrameMarginsOrEstimate supplies the margins that frame is
 * built from.
 */
#include "shell/windowplace.h"

#include <algorithm>

namespace sedrano {
namespace {

// The area is multiplied as long long so that a large intersection cannot overflow int; an empty
// intersection scores 0.
long long Overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

}  // namespace

QRect FitOnScreens(const QRect& stored, const QList<QRect>& areas, const QMargins& frame) {
    const QRect outer = stored.marginsAdded(frame);
    const QRect* target = nullptr;
    long long best = 0;
    for (const QRect& area : areas) {
        if (!area.isValid()) continue;
        if (!target) target = &area;  // the primary screen, unless one overlaps
        const long long overlap = Overlap(outer, area);
        // Strictly greater: on equal overlap the earlier area (the primary screen comes first)
        // keeps the place, and an overlap of 0 never displaces the first valid area.
        if (overlap > best) {
            best = overlap;
            target = &area;
        }
    }
    if (!target || target->contains(outer)) return stored;
    const QRect& area = *target;
    QRect r = outer;
    r.setWidth(std::min(r.width(), area.width()));
    r.setHeight(std::min(r.height(), area.height()));
    // As near to the stored place as the screen allows.
    r.moveLeft(std::clamp(r.left(), area.left(), area.right() - r.width() + 1));
    r.moveTop(std::clamp(r.top(), area.top(), area.bottom() - r.height() + 1));
    // The margins come off again, so the caller gets a client rectangle, as it passed in.
    return r.marginsRemoved(frame);
}

QMargins FrameMarginsOrEstimate(const QMargins& reported) {
    return reported.isNull() ? kEstimatedFrameMargins : reported;
}

}  // namespace sedrano
