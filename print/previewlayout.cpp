/*
 * Turns the preview's inputs (zoom entry, stored tool zoom, screen ppi, scroll box sizes and page
 * geometry) into plain numbers: the zoom factor, page box size in screen pixels, container size
 * and box positions with 10 px margins and a 20 px gap, and whether scroll bars show. The zoom
 * tool's steps, the scroll target for a zoom click and the pages a box shows are computed here
 * too. Nothing holds state; the preview form calls these on every relayout.
 */
#include "print/previewlayout.h"

#include <algorithm>
#include <cmath>

namespace sedrano {
namespace {

// Rounding to a whole number, halves to the even one.
int RoundEven(double v) {
    // Depends on the default to-nearest rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

// Entry 3 maps to table index 0 (0.25) and entry 11 to index 8 (4.0); the fit, user and
// out-of-range entries give 1.0.
double FixedZoom(int entry) {
    static constexpr double kFactors[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
    if (entry >= 3 && entry < kZoomEntries) return kFactors[entry - 3];
    return 1.0;
}

// Fit entries divide the visible size less a 20 px margin, in screen inches, by the page size in
// inches. Example: visible height 1076, ppi 96, page Height 1056 at PpiY 96: (1076 − 20) / 96 = 11
// in over an 11 in page gives zoom 1.0.
double ZoomOfEntry(int entry, double stored, QSize visible, int ppi, const TPageGeometry& page) {
    switch (entry) {
        case kZoomFitPage:
            return (visible.height() - 20) / static_cast<double>(ppi) / (page.Height / page.PpiY);
        case kZoomFitWidth:
            return (visible.width() - 20) / static_cast<double>(ppi) / (page.Width / page.PpiX);
        case kZoomUser:
            return stored;
        default:
            return FixedZoom(entry);
    }
}

TPreviewLayout LayoutPreview(int entry, double stored, bool twoPages, QSize box, QSize visible,
                             int ppi, const TPageGeometry& page) {
    if (entry < 0) entry = kZoomFitPage;
    TPreviewLayout l;
    l.Zoom = ZoomOfEntry(entry, stored, visible, ppi, page);
    // Page box size in screen pixels: page inches × zoom × screen ppi.
    const int h = RoundEven(ppi * l.Zoom * page.Height / page.PpiY);
    const int w = RoundEven(ppi * l.Zoom * page.Width / page.PpiX);
    l.PageSize = QSize(w, h);
    l.SecondVisible = twoPages;

    // Each page needs its width plus 20 px; the container never shrinks below the visible area
    // less 1 px.
    const int neededW = w + 20 + (twoPages ? w + 20 : 0);
    const int neededH = h + 20;
    const int containH = std::max(neededH, visible.height() - 1);
    const int containW = std::max(neededW, visible.width() - 1);
    l.ContainerSize = QSize(containW, containH);

    // Centres the pages when the container has room, else the 10 px margin. Example: one page of w
    // = 400 in a container 800 wide: neededW = 420 < 800, so left = 400 − 200 = 200.
    const int top = containH > h + 20 ? containH / 2 - h / 2 : 10;
    const int left = neededW < containW ? containW / 2 - (neededW - 20) / 2 : 10;
    l.FirstPos = QPoint(left, top);
    l.SecondPos = QPoint(left + w + 20, top);

    // Tests a single page plus margin against the scroll box's outer size, and sets both bars
    // together.
    l.ScrollBars = !(w + 20 <= box.width() && h + 20 <= box.height());
    return l;
}

// The limit checks the zoom before the step, so one step can pass it: 15 gives 22.5, and 22.5 then
// stays.
double ZoomIn(double zoom) {
    return zoom < 20 ? zoom * 1.5 : zoom;
}

double ZoomOut(double zoom) {
    return zoom > 0.1 ? zoom / 1.5 : zoom;
}

// The clicked point in box pixels less half the scroll box. Example: box 800 wide, fx = 0.5,
// scroll box 400 wide gives x = 400 − 200 = 200.
QPoint ScrollToClickedPoint(QSize pageBox, double fx, double fy, QSize scrollBox) {
    return QPoint(RoundEven(pageBox.width() * fx) - scrollBox.width() / 2,
                  RoundEven(pageBox.height() * fy) - scrollBox.height() / 2);
}

// A current page outside 0 to pageCount − 1 leaves both boxes empty; the second box shows only if
// a following page exists.
TShownPages ShownPages(int curPage, int pageCount, bool twoPages) {
    TShownPages shown;
    if (curPage >= 0 && curPage < pageCount) shown.First = curPage;
    if (twoPages && curPage >= 0 && curPage + 1 < pageCount) shown.Second = curPage + 1;
    return shown;
}

}  // namespace sedrano
