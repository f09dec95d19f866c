// The print preview's rules as pure functions: the zoom of each zoom entry,
// the placement of the page boxes, the zoom tool's steps, and which pages the
// two boxes show.
#pragma once

#include <QPoint>
#include <QSize>

namespace sedrano {

// Page geometry of the formatted pages: resolution and physical page size in
// page pixels.
struct TPageGeometry {
    double PpiX = 96;
    double PpiY = 96;
    double Width = 0;
    double Height = 0;
};

// Entries of the zoom box.
inline constexpr int kZoomFitPage = 0;
inline constexpr int kZoomFitWidth = 1;
inline constexpr int kZoomUser = 2;
inline constexpr int kZoomEntries = 12;

// The fixed factor of entries 3 to 11; 1.0 for any other index.
double FixedZoom(int entry);

// The zoom an entry gives. `visible` is the scroll box's visible area, `ppi`
// the screen's pixels per inch, `stored` the zoom of the zoom tool.
double ZoomOfEntry(int entry, double stored, QSize visible, int ppi, const TPageGeometry& page);

struct TPreviewLayout {
    double Zoom = 1.0;
    QSize PageSize;  // each page box
    bool SecondVisible = false;
    QSize ContainerSize;  // the panel that holds the page boxes
    QPoint FirstPos;
    QPoint SecondPos;
    bool ScrollBars = false;  // both shown, or both hidden
};

// The layout for zoom entry `entry` (none selected counts as entry 0).
// `box` is the scroll box's outer size, `visible` its visible area.
TPreviewLayout LayoutPreview(int entry, double stored, bool twoPages, QSize box, QSize visible,
                             int ppi, const TPageGeometry& page);

// One click of the zoom tool: in by 1.5 while below 20, out by 1.5 while
// above 0.1; otherwise the zoom stays.
double ZoomIn(double zoom);
double ZoomOut(double zoom);

// The scroll positions that bring the clicked point (as fractions of the
// page box) into the middle of the scroll box.
QPoint ScrollToClickedPoint(QSize pageBox, double fx, double fy, QSize scrollBox);

// The pages (0-based) the two boxes show; -1 for an empty box.
struct TShownPages {
    int First = -1;
    int Second = -1;
    friend bool operator==(const TShownPages&, const TShownPages&) = default;
};
TShownPages ShownPages(int curPage, int pageCount, bool twoPages);

inline bool CanGoBack(int curPage) {
    return curPage > 0;
}
inline bool CanGoNext(int curPage, int pageCount) {
    return curPage + 1 < pageCount;
}

}  // namespace sedrano
