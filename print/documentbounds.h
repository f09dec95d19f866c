// The second line of a page's bounds: what Qt's layout will meet in a parsed
// document, checked and bounded before anything is laid out.
//
// BoundDocument walks a document that Qt has read but not laid out (a page
// size of 0 x 0, or none yet) and, in this order:
// - loads every image the page names through the document's loader, within
//   the budget of its window (platform/qt/pagefiles.h: the loader's, or the
//   browser's): files, the same file under other spellings and `data:` URLs
//   alike; an image past the budget shows as the refused image (it is
//   renamed to "", which every loader answers with an empty picture), and
//   backgrounds past it (loaded while Qt read the page) count with them;
// - lays an image out at most MaxImageSide pixels a side (declared or
//   decoded), a font at most MaxFontPixels pixels high, a line at least 0
//   and at most MaxLineHeightPercent of its font or MaxLineHeightPixels
//   high, margins, paddings, indents and frame sizes at most MaxImageSide;
// - removes tables nested deeper than MaxTableDepth (Qt's own nesting of
//   tables and text frames);
// - when MaxHeight is set, keeps the document's top-level paragraphs,
//   frames and table rows as far as an upper bound of their height stays
//   within it (whatever the wrapping: every character at most a font's
//   height wide, a line wrapped at a word at worst half full, each forced
//   line break one line more, an image as high as Qt lays it out), and no
//   more than MaxCells table cells. A paragraph higher than what is left
//   keeps its lines that fit; a table keeps its rows that fit.
// Pages reach Qt only as the page cleaner wrote them (shell/pagehtml.h),
// with every value already bounded: this is the second, cheap line.
// A line for each bound that changed something is appended at the end:
// what was cut and why. A document within all bounds is left untouched.
#pragma once

#include <QtGlobal>

#include "platform/html/pagelimits.h"
#include "platform/qt/pagefiles.h"

class QTextDocument;

namespace sedrano {

// The bounds are those of platform/html/pagelimits.h.
struct TDocumentLimits {
    int MaxTableDepth = page::kMaxTableDepth;
    long MaxCells = page::kMaxCells;
    double MaxImageSide = page::kMaxLength;
    double MaxFontPixels = page::kMaxFontPixels;
    double MaxLineHeightPercent = page::kMaxLineHeightPercent;
    double MaxLineHeightPixels = page::kMaxLineHeightPixels;
    double MaxHeight = 0;  // 0: no bound on the height
    double Width = 800;    // the width text wraps at, for the height estimate
};

struct TDocumentCheck {
    bool TablesCut = false;
    bool HeightCut = false;  // also for the cells bound
    bool CellsCut = false;   // the cells bound cut it
    bool SizesReduced = false;
    int ImagesRefused = 0;  // images and backgrounds past the budget
    double Height = 0;  // the estimate of what was kept
    bool Changed() const { return TablesCut || HeightCut || SizesReduced || ImagesRefused > 0; }
};

TDocumentCheck BoundDocument(QTextDocument& doc, const TDocumentLimits& limits = {});

// Hands the images `from` has loaded to `to` (a copy of its text), so that
// they are not read and decoded a second time; `to` holds them in the
// budget as `from` does.
void ShareImages(QTextDocument& from, QTextDocument& to);

// The depth of tables in tables (text frames count as Qt nests them) of
// `doc`.
int TableDepth(const QTextDocument& doc);

// What Qt built of a page, counted as the page cleaner counts its tree
// (platform/html/cleanpage.h), to compare the two.
struct TDocumentCounts {
    int Tables = 0;
    int TableDepth = 0;  // tables in tables, through any other frames
    long Cells = 0;      // cells, each counted once at its first position
    long GridCells = 0;  // rows times columns, the positions Qt fills
    int Images = 0;
};
TDocumentCounts CountDocument(const QTextDocument& doc);

}  // namespace sedrano
