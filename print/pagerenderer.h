// The page renderer: the report's HTML laid out on paper pages and drawn page
// by page, with a header and a footer on every page.
//
// The document is laid out at 96 pixels per inch, whatever the target: a
// printer, a PDF file, an image or a widget on the screen get the same pages,
// scaled to their own resolution. All sizes and positions handed to the
// callbacks are in these layout pixels (1/96 inch).
//
// The page loop is our own: before it formats, and before each page, it calls
// the page event with a stop flag; for each page it draws the content and then
// calls the header event (with the painter set on the top margin band) and the
// footer event (on the bottom margin band).
//
// A report has at most page::kMaxReportPages pages: a longer layout is cut when it
// is laid out, and its last line says so (CutToPages).
#pragma once

#include <functional>
#include <memory>

#include <QImage>
#include <QSizeF>
#include <QString>

#include "platform/html/pagelimits.h"

class QPainter;
class QPagedPaintDevice;
class QTextDocument;

namespace sedrano {

class TImageBudget;

// Print margins in centimetres.
struct TPrintMargins {
    double Left = 2.0;
    double Right = 1.5;
    double Top = 2.0;
    double Bottom = 3.0;
};

// The callbacks of a run. Each may be empty.
struct TPageEvents {
    // Page 0 when the formatting starts, then the number (1-based) of each
    // page before it is drawn. Setting `stop` ends the run there.
    std::function<void(int pageNum, bool& stop)> OnPage;
    // The painter's origin is the top-left corner of the band: the whole
    // paper width `w`, and the margin's height `h`, in layout pixels.
    std::function<void(QPainter& canvas, int pageNum, double w, double h, bool& stop)> OnHeader;
    std::function<void(QPainter& canvas, int pageNum, double w, double h, bool& stop)> OnFooter;
};

// How a run through the pages ended.
enum class TRunResult {
    Done,     // every page of the range was drawn, at least one
    Stopped,  // a callback set its stop flag
    Failed,   // the device could not be opened or could not take another page
    NoPages,  // the range holds no page of the report: nothing was drawn
};

// The selectors of the style sheet the renderer gives every report (counted
// with the report's own when it is cleaned, page::TCleanOptions).
inline constexpr int kReportStyleRules = 6;

class TPageRenderer {
  public:
    static constexpr double kLayoutDpi = 96.0;

    TPageRenderer();
    ~TPageRenderer();
    TPageRenderer(const TPageRenderer&) = delete;
    TPageRenderer& operator=(const TPageRenderer&) = delete;

    // The report's HTML; replaces what was loaded before.
    void LoadHtml(const QString& html);
    // A renderer of its own over a copy of the laid-out document, with the same
    // page size, margins and callbacks: later loads into this one leave it as
    // it is.
    std::unique_ptr<TPageRenderer> Freeze() const;
    // A renderer of its own that takes this one's document as it is, laid
    // out or not, with the same page size, margins and callbacks; this one
    // is left empty until the next LoadHtml. Nothing is copied or laid out
    // again.
    std::unique_ptr<TPageRenderer> Take();

    // The paper size in layout pixels (A4 unless set).
    QSizeF PaperSize() const { return paper_; }
    void SetPaperSize(const QSizeF& layoutPixels);
    const TPrintMargins& Margins() const { return margins_; }
    void SetMargins(const TPrintMargins& margins);

    // True when the document holds no text or object at all.
    bool IsEmpty() const;
    // The number of pages, 0 to page::kMaxReportPages; lays the document out when
    // needed.
    int PageCount() const;
    // True when the laid-out report passed page::kMaxReportPages and was cut.
    bool WasCut() const;

    TPageEvents& Events() { return events_; }
    const TPageEvents& Events() const { return events_; }

    // Draws page `page` (1-based) with its header and footer. The painter's
    // coordinates must be layout pixels with the origin at the paper's
    // top-left corner. Answers false when the header or footer asked to stop.
    bool DrawPage(QPainter& painter, int page) const;

    // Draws page `page` into a new white image at `scale` times the layout
    // resolution.
    QImage RenderPage(int page, double scale = 1.0) const;

    // The page loop onto a paged device (printer, PDF writer): page event 0,
    // layout, then for each page from `from` to `to` (clamped to the document)
    // the page event, a new sheet and the page. The device is opened on the
    // first page only, so a run stopped before it leaves no output, and a
    // range without a page of the report answers NoPages. The device's
    // coordinates must start at the paper's corner (no margins).
    TRunResult Print(QPagedPaintDevice& device, int from, int to) const;

    // Formats for the screen: page event 0, layout, and the page event for
    // each page. Answers the number of pages formatted before a stop.
    int Format() const;

    // The document, for tests and the benchmark; laid out in pages, with the
    // headings kept with what they head.
    const QTextDocument& Document() const { return Paged(); }
    // The budget the images of the report count against; its copies (Take,
    // Freeze) share it.
    const TImageBudget& ImageBudget() const { return *budget_; }

  private:
    QTextDocument& Doc() const;
    // The document laid out at the paper's size: the first call after a load
    // or a change of paper or margins lays it out, once.
    QTextDocument& Laid() const;
    // The document with the page breaks of KeepHeadingsWithNext set for the
    // current paper and margins.
    QTextDocument& Paged() const;
    void ApplyLayout() const;
    // A renderer over `doc` with this one's state: the page size, margins,
    // callbacks and what is known of the layout (Take and Freeze).
    std::unique_ptr<TPageRenderer> WithDocument(std::unique_ptr<QTextDocument> doc) const;
    bool PageEvent(int pageNum) const;

    std::shared_ptr<TImageBudget> budget_;
    mutable std::unique_ptr<QTextDocument> doc_;  // made by Doc()
    mutable bool sized_ = false;                  // the page size is set (Laid)
    mutable bool paged_ = false;                  // the breaks suit the layout
    mutable bool cut_ = false;                    // the layout was cut at the page bound
    QSizeF paper_;
    TPrintMargins margins_;
    TPageEvents events_;
};

// Keep with next: a heading (h1 to h6) or the header row of a table is never
// the last thing on a page. Where the layout leaves one at a page foot with
// what it heads on the next page, it gets a page break before it, and so
// moves to the next page with the first row or paragraph it heads; a title
// directly above a table header row moves along with it. A heading that
// already starts its page keeps its place (what follows it is too tall to
// share a page with it). A header row is the first row of a table of two rows
// or more whose cells are all bold text (as `th` cells are), or a row the
// table repeats on every page.
//
// The breaks set by an earlier run are taken away first, so the function can
// run again after the paper or the margins change. Answers the number of
// breaks set.
//
// Each break needs the document laid out again below it: the stretches
// between the report's own page breaks are looked at side by side and laid
// out once for the breaks found in all of them, which gives the breaks that
// setting one at a time and laying out after each would give.
int KeepHeadingsWithNext(QTextDocument& doc);

// Cuts `doc`, laid out in pages of its page size, to at most `maxPages`
// pages: what ends within the page before the last stays (whole table rows,
// whole lines of a paragraph), the rest goes, and a bold paragraph of
// `note` ends the document. A layout that no cut brings within the bound
// keeps only the note. A note of an earlier cut is taken away first, so the
// function can run again after the layout changed. Answers false, and
// changes nothing, when the document fits.
bool CutToPages(QTextDocument& doc, int maxPages, const QString& note);

// Centimetres to layout pixels.
constexpr double CmToLayout(double cm) {
    return cm / 2.54 * TPageRenderer::kLayoutDpi;
}

// A font of `points` points for drawing on `painter` in layout pixels,
// whatever the painter's device resolution.
void SetLayoutFont(QPainter& painter, const QString& family, double points);

}  // namespace sedrano
