#include "print/pagerenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QTextTable>

#include "platform/qt/pagefiles.h"
#include "platform/qt/qstrings.h"
#include "print/documentbounds.h"
#include "print/pagenotes.h"
#include "resources/strid.h"

namespace sedrano {
namespace {

// The paint device the documents are laid out on: 96 pixels per inch, so the
// layout does not depend on the screen the program runs on.
QPaintDevice* LayoutDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dpm = qRound(TPageRenderer::kLayoutDpi / 0.0254);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        return image;
    }();
    return &device;
}

QSizeF A4() {
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    return mm / 25.4 * TPageRenderer::kLayoutDpi;
}

// The report's fonts: Arial as the default and the preformatted font; links
// are not underlined.
const char* const kStyleSheet =
    "pre, code, tt, kbd, samp { font-family: Arial; }\n"
    "a { text-decoration: none; }\n";

// The line at the end of a report cut at the page bound.
QString CutNote() {
    return PageCutNote(page::TCutReason::Pages);
}

std::unique_ptr<QTextDocument> NewDocument(const std::shared_ptr<TImageBudget>& budget) {
    auto doc = std::make_unique<QTextDocument>();
    doc->documentLayout()->setPaintDevice(LayoutDevice());
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10.0);
    doc->setDefaultFont(font);
    doc->setDefaultStyleSheet(QString::fromLatin1(kStyleSheet));
    doc->setUndoRedoEnabled(false);
    BoundResources(*doc, budget);
    return doc;
}

// The property that marks a page break set by KeepHeadingsWithNext; its value
// is the element's own page-break policy from before.
constexpr int kKeptBreak = QTextFormat::UserProperty + 0x4b57;

// One thing of the page flow: a paragraph outside tables, or a table row.
struct FlowItem {
    QTextBlock block;             // the paragraph, or the row's first block
    QTextTable* table = nullptr;  // the row's table
    int row = -1;
    bool keep = false;  // a heading or a header row: stays with the next item
};

bool IsBoldCell(const QTextTableCell& cell) {
    const QTextBlock b = cell.firstCursorPosition().block();
    return b.charFormat().fontWeight() >= QFont::DemiBold ||
           cell.format().fontWeight() >= QFont::DemiBold;
}

bool IsHeaderRow(QTextTable* table, int row) {
    if (row < table->format().headerRowCount()) return true;
    if (row != 0 || table->rows() < 2) return false;
    bool anyText = false;
    for (int c = 0; c < table->columns(); ++c) {
        const QTextTableCell cell = table->cellAt(0, c);
        if (cell.firstPosition() == cell.lastPosition()) continue;  // empty cell
        if (!IsBoldCell(cell)) return false;
        anyText = true;
    }
    return anyText;
}

// The flow in document order: paragraphs with text (empty ones take no part),
// and each table row once, at its first block.
std::vector<FlowItem> Flow(QTextDocument& doc) {
    std::vector<FlowItem> items;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        auto* table = qobject_cast<QTextTable*>(doc.frameAt(b.position()));
        if (table) {
            const int row = table->cellAt(b.position()).row();
            if (row < 0) continue;
            if (!items.empty() && items.back().table == table && items.back().row == row) continue;
            items.push_back({b, table, row, IsHeaderRow(table, row)});
        } else if (!b.text().trimmed().isEmpty()) {
            items.push_back({b, nullptr, -1, b.blockFormat().headingLevel() > 0});
        }
    }
    return items;
}

// The page (0-based) on which the item starts.
int PageOf(const QTextDocument& doc, const FlowItem& item) {
    const double h = doc.pageSize().height();
    const double y = doc.documentLayout()->blockBoundingRect(item.block).top();
    return h > 0 ? static_cast<int>(std::floor(y / h)) : 0;
}

void ClearKeptBreaks(QTextDocument& doc) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat fmt = b.blockFormat();
        if (!fmt.hasProperty(kKeptBreak)) continue;
        fmt.setPageBreakPolicy(QTextFormat::PageBreakFlags(fmt.intProperty(kKeptBreak)));
        fmt.clearProperty(kKeptBreak);
        QTextCursor(b).setBlockFormat(fmt);
    }
    std::vector<QTextFrame*> frames{doc.rootFrame()};
    while (!frames.empty()) {
        QTextFrame* frame = frames.back();
        frames.pop_back();
        for (QTextFrame* child : frame->childFrames()) frames.push_back(child);
        QTextFrameFormat fmt = frame->frameFormat();
        if (!fmt.hasProperty(kKeptBreak)) continue;
        fmt.setPageBreakPolicy(QTextFormat::PageBreakFlags(fmt.intProperty(kKeptBreak)));
        fmt.clearProperty(kKeptBreak);
        frame->setFrameFormat(fmt);
    }
}

// A page break before the item: on the paragraph, or on the table it starts.
void BreakBefore(const FlowItem& item) {
    if (item.table) {
        QTextTableFormat fmt = item.table->format();
        fmt.setProperty(kKeptBreak, static_cast<int>(fmt.pageBreakPolicy()));
        fmt.setPageBreakPolicy(fmt.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        item.table->setFormat(fmt);
    } else {
        QTextBlockFormat fmt = item.block.blockFormat();
        fmt.setProperty(kKeptBreak, static_cast<int>(fmt.pageBreakPolicy()));
        fmt.setPageBreakPolicy(fmt.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(item.block).setBlockFormat(fmt);
    }
}

// Where the flow starts a new page whatever comes before: the document
// positions at which a page break of the root frame (one of the report's own)
// sends what follows to the top of the next page. Breaks inside tables do not
// count, nor those the layout passes over: on a floating frame, and after an
// empty paragraph (which may sit hidden in the border of a table below it).
std::vector<int> ForcedBreaks(QTextDocument& doc) {
    std::vector<int> at;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            if (frame->frameFormat().position() != QTextFrameFormat::InFlow) continue;
            const auto policy = frame->frameFormat().pageBreakPolicy();
            if (policy & QTextFormat::PageBreak_AlwaysBefore) at.push_back(frame->firstPosition());
            if (policy & QTextFormat::PageBreak_AlwaysAfter)
                at.push_back(frame->lastPosition() + 1);
        } else {
            const QTextBlock b = it.currentBlock();
            const auto policy = b.blockFormat().pageBreakPolicy();
            if (policy & QTextFormat::PageBreak_AlwaysBefore) at.push_back(b.position());
            if ((policy & QTextFormat::PageBreak_AlwaysAfter) && b.length() > 1)
                at.push_back(b.position() + b.length());
        }
    }
    std::sort(at.begin(), at.end());
    return at;
}

// The ranges [first, last) of flow items between two forced page breaks.
std::vector<std::pair<int, int>> Sections(QTextDocument& doc, const std::vector<FlowItem>& items) {
    const std::vector<int> breaks = ForcedBreaks(doc);
    std::vector<std::pair<int, int>> sections;
    const int n = static_cast<int>(items.size());
    int first = 0;
    for (int k = 1; k < n; ++k) {
        const int from = items[k - 1].block.position();
        const int to = items[k].block.position();
        const auto b = std::upper_bound(breaks.begin(), breaks.end(), from);
        if (b != breaks.end() && *b <= to) {
            sections.emplace_back(first, k);
            first = k;
        }
    }
    if (n > 0) sections.emplace_back(first, n);
    return sections;
}

// The breaks of KeepHeadingsWithNext, the items looked at section by section
// or, with `bySection` False, as one stretch with a layout after each break.
int KeepHeadings(QTextDocument& doc, bool bySection) {
    ClearKeptBreaks(doc);
    if (doc.pageSize().height() <= 0) return 0;
    const std::vector<FlowItem> items = Flow(doc);
    const int n = static_cast<int>(items.size());
    // The items are looked at from the top, as the pages come: a break moves
    // only what follows it, so the pages above the item looked at stay as they
    // are. A forced page break starts the page after it afresh, so a break
    // set above it moves what lies below it by whole pages and changes no
    // page of its own: the sections between forced breaks are looked at side
    // by side, each up to its first break, and the breaks found are set
    // together, with one layout for all of them. Then each section with a
    // break goes on below it.
    std::vector<std::pair<int, int>> open;
    if (bySection)
        open = Sections(doc, items);
    else if (n > 0)
        open.emplace_back(0, n);
    int breaks = 0;
    while (!open.empty()) {
        std::vector<std::pair<int, int>> next;
        std::vector<const FlowItem*> found;
        for (const auto& [first, last] : open) {
            for (int i = first; i < last && i + 1 < n; ++i) {
                if (!items[i].keep) continue;
                const int page = PageOf(doc, items[i]);
                if (PageOf(doc, items[i + 1]) <= page) continue;
                // The run of headings and header rows that ends here moves as one.
                int head = i;
                while (head > 0 && items[head - 1].keep && PageOf(doc, items[head - 1]) == page)
                    --head;
                // A run at the top of its page would only move onto an empty page.
                if (head == 0 || PageOf(doc, items[head - 1]) < page) continue;
                // A table can only move as a whole: a run starting at a later row stays.
                if (items[head].table && items[head].row > 0) continue;
                found.push_back(&items[head]);
                next.emplace_back(i + 1, last);
                break;
            }
        }
        if (!found.empty()) {
            QTextCursor edit(&doc);
            edit.beginEditBlock();
            for (const FlowItem* item : found) BreakBefore(*item);
            edit.endEditBlock();
            breaks += static_cast<int>(found.size());
        }
        open = std::move(next);
    }
    return breaks;
}

}  // namespace

int KeepHeadingsWithNext(QTextDocument& doc) {
    return KeepHeadings(doc, true);
}

// The one-at-a-time search, the reference the tests hold the program's search
// to: declared in their own header only.
int KeepHeadingsOneByOne(QTextDocument& doc) {
    return KeepHeadings(doc, false);
}

void SetLayoutFont(QPainter& painter, const QString& family, double points) {
    QFont font(family);
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    font.setPointSizeF(points * TPageRenderer::kLayoutDpi / (dpi > 0 ? dpi : 96));
    painter.setFont(font);
}

TPageRenderer::TPageRenderer() : budget_(std::make_shared<TImageBudget>()), paper_(A4()) {}

QTextDocument& TPageRenderer::Doc() const {
    // The document (and the font it lays out with) is made when it is first
    // needed: a window that never prints pays nothing for it.
    if (!doc_) {
        doc_ = NewDocument(budget_);
        ApplyLayout();
    }
    return *doc_;
}

TPageRenderer::~TPageRenderer() = default;

void TPageRenderer::LoadHtml(const QString& html) {
    // No page size while the text goes in: nothing is laid out until the
    // pages are asked for, and then once, at the paper's size.
    Doc().setPageSize(QSizeF(0, 0));
    doc_->setHtml(html);
    cut_ = false;
    // Bounded before anything is laid out: sizes, images and nesting, and a
    // height of no more than the screen's bound.
    TDocumentLimits limits;
    limits.MaxHeight = page::kMaxScreenHeight;
    limits.Width = paper_.width() - CmToLayout(margins_.Left + margins_.Right);
    BoundDocument(*doc_, limits);
    ApplyLayout();
}

std::unique_ptr<TPageRenderer> TPageRenderer::WithDocument(
    std::unique_ptr<QTextDocument> doc) const {
    auto other = std::make_unique<TPageRenderer>();
    other->budget_ = budget_;
    other->doc_ = std::move(doc);
    other->sized_ = sized_;
    other->paged_ = paged_;
    other->cut_ = cut_;
    other->paper_ = paper_;
    other->margins_ = margins_;
    other->events_ = events_;
    return other;
}

std::unique_ptr<TPageRenderer> TPageRenderer::Take() {
    auto taken = WithDocument(std::move(doc_));
    sized_ = false;
    paged_ = false;
    cut_ = false;
    return taken;
}

QTextDocument& TPageRenderer::Laid() const {
    QTextDocument& doc = Doc();
    if (!sized_) {
        // Qt lays a filled document out in steps when it gets its page size,
        // each step from the top again; text that goes into a document that
        // has its page size already is laid out in one pass. So the loaded
        // text moves into a new document of the paper's size, together with
        // what the root frame carries (margins, background) and the title.
        ClearKeptBreaks(doc);
        auto paged = NewDocument(budget_);
        paged->rootFrame()->setFrameFormat(doc.rootFrame()->frameFormat());
        paged->setMetaInformation(QTextDocument::DocumentTitle,
                                  doc.metaInformation(QTextDocument::DocumentTitle));
        paged->setPageSize(paper_);
        ShareImages(doc, *paged);
        if (!doc.isEmpty()) QTextCursor(paged.get()).insertFragment(QTextDocumentFragment(&doc));
        doc_ = std::move(paged);
        sized_ = true;
    }
    return *doc_;
}

QTextDocument& TPageRenderer::Paged() const {
    QTextDocument& doc = Laid();
    if (!paged_) {
        KeepHeadingsWithNext(doc);
        // Held to the page bound once, as laid out with the heading breaks
        // (which move what they keep together down, past the bound too).
        if (CutToPages(doc, page::kMaxReportPages, CutNote())) cut_ = true;
        paged_ = true;
    }
    return doc;
}

std::unique_ptr<TPageRenderer> TPageRenderer::Freeze() const {
    std::unique_ptr<QTextDocument> doc(Doc().clone());
    doc->documentLayout()->setPaintDevice(LayoutDevice());
    BoundResources(*doc, budget_);
    auto copy = WithDocument(std::move(doc));
    copy->ApplyLayout();  // the clone is laid out anew
    return copy;
}

void TPageRenderer::SetPaperSize(const QSizeF& layoutPixels) {
    paper_ = layoutPixels;
    ApplyLayout();
}

void TPageRenderer::SetMargins(const TPrintMargins& margins) {
    margins_ = margins;
    ApplyLayout();
}

void TPageRenderer::ApplyLayout() const {
    if (!doc_) return;  // applied when the document is made
    // The page size comes last, when the pages are asked for (Laid): the
    // margins changed without it lay nothing out.
    doc_->setPageSize(QSizeF(0, 0));
    sized_ = false;
    QTextFrameFormat fmt = doc_->rootFrame()->frameFormat();
    fmt.setLeftMargin(CmToLayout(margins_.Left));
    fmt.setRightMargin(CmToLayout(margins_.Right));
    fmt.setTopMargin(CmToLayout(margins_.Top));
    fmt.setBottomMargin(CmToLayout(margins_.Bottom));
    doc_->rootFrame()->setFrameFormat(fmt);
    paged_ = false;  // the breaks are set anew for the new page geometry
}

bool TPageRenderer::IsEmpty() const {
    return !doc_ || doc_->isEmpty();
}

int TPageRenderer::PageCount() const {
    return std::clamp(Paged().pageCount(), 0, page::kMaxReportPages);
}

bool TPageRenderer::WasCut() const {
    Paged();
    return cut_;
}

bool TPageRenderer::PageEvent(int pageNum) const {
    bool stop = false;
    if (events_.OnPage) events_.OnPage(pageNum, stop);
    return stop;
}

bool TPageRenderer::DrawPage(QPainter& painter, int page) const {
    const double w = paper_.width();
    const double h = paper_.height();
    const QRectF view(0, (page - 1) * h, w, h);

    painter.save();
    painter.setClipRect(QRectF(0, 0, w, h), Qt::IntersectClip);
    painter.translate(0, -view.top());
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = view;
    ctx.palette.setColor(QPalette::Text, Qt::black);
    Paged().documentLayout()->draw(&painter, ctx);
    painter.restore();

    bool stop = false;
    if (events_.OnHeader) {
        painter.save();
        painter.setPen(Qt::black);
        events_.OnHeader(painter, page, w, CmToLayout(margins_.Top), stop);
        painter.restore();
    }
    if (events_.OnFooter) {
        const double band = CmToLayout(margins_.Bottom);
        painter.save();
        painter.setPen(Qt::black);
        painter.translate(0, h - band);
        events_.OnFooter(painter, page, w, band, stop);
        painter.restore();
    }
    return !stop;
}

QImage TPageRenderer::RenderPage(int page, double scale) const {
    const QSize size(static_cast<int>(std::ceil(paper_.width() * scale)),
                     static_cast<int>(std::ceil(paper_.height() * scale)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const int dpm = qRound(kLayoutDpi * scale / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    DrawPage(painter, page);
    painter.end();
    return image;
}

TRunResult TPageRenderer::Print(QPagedPaintDevice& device, int from, int to) const {
    if (PageEvent(0)) return TRunResult::Stopped;
    const int count = PageCount();
    from = std::max(from, 1);
    to = std::min(to, count);

    if (from > to) return TRunResult::NoPages;

    QPainter painter;
    bool open = false;
    TRunResult result = TRunResult::Done;
    for (int page = from; page <= to; ++page) {
        if (PageEvent(page)) {
            result = TRunResult::Stopped;
            break;
        }
        if (!open) {
            if (!painter.begin(&device)) return TRunResult::Failed;
            open = true;
            painter.scale(device.logicalDpiX() / kLayoutDpi, device.logicalDpiY() / kLayoutDpi);
        } else if (!device.newPage()) {
            painter.end();
            return TRunResult::Failed;
        }
        if (!DrawPage(painter, page)) {
            result = TRunResult::Stopped;
            break;
        }
    }
    if (open && !painter.end()) return TRunResult::Failed;
    return result;
}

int TPageRenderer::Format() const {
    if (PageEvent(0)) return 0;
    const int count = PageCount();
    for (int page = 1; page <= count; ++page) {
        if (PageEvent(page)) return page - 1;
    }
    return count;
}

}  // namespace sedrano
