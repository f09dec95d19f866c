#include "print/pagerenderer.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>

#include "platform/qt/pagefiles.h"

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

std::unique_ptr<QTextDocument> NewDocument() {
    auto doc = std::make_unique<QTextDocument>();
    doc->documentLayout()->setPaintDevice(LayoutDevice());
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10.0);
    doc->setDefaultFont(font);
    doc->setDefaultStyleSheet(QString::fromLatin1(kStyleSheet));
    doc->setUndoRedoEnabled(false);
    BoundResources(*doc);
    return doc;
}

}  // namespace

void SetLayoutFont(QPainter& painter, const QString& family, double points) {
    QFont font(family);
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    font.setPointSizeF(points * TPageRenderer::kLayoutDpi / (dpi > 0 ? dpi : 96));
    painter.setFont(font);
}

TPageRenderer::TPageRenderer() : paper_(A4()) {}

QTextDocument& TPageRenderer::Doc() const {
    // The document (and the font it lays out with) is made when it is first
    // needed: a window that never prints pays nothing for it.
    if (!doc_) {
        doc_ = NewDocument();
        ApplyLayout();
    }
    return *doc_;
}

TPageRenderer::~TPageRenderer() = default;

void TPageRenderer::LoadHtml(const QString& html) {
    Doc().setHtml(html);
    ApplyLayout();
}

std::unique_ptr<TPageRenderer> TPageRenderer::Freeze() const {
    auto copy = std::make_unique<TPageRenderer>();
    std::unique_ptr<QTextDocument> doc(Doc().clone());
    doc->documentLayout()->setPaintDevice(LayoutDevice());
    BoundResources(*doc);
    copy->doc_ = std::move(doc);
    copy->paper_ = paper_;
    copy->margins_ = margins_;
    copy->events_ = events_;
    copy->ApplyLayout();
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
    QTextFrameFormat fmt = doc_->rootFrame()->frameFormat();
    fmt.setLeftMargin(CmToLayout(margins_.Left));
    fmt.setRightMargin(CmToLayout(margins_.Right));
    fmt.setTopMargin(CmToLayout(margins_.Top));
    fmt.setBottomMargin(CmToLayout(margins_.Bottom));
    doc_->rootFrame()->setFrameFormat(fmt);
    doc_->setPageSize(paper_);
}

bool TPageRenderer::IsEmpty() const {
    return !doc_ || doc_->isEmpty();
}

int TPageRenderer::PageCount() const {
    return Doc().pageCount();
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
    Doc().documentLayout()->draw(&painter, ctx);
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
