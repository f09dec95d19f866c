// Cutting a laid-out report to a number of pages: what fits stays, what
// passes the last page goes, and a line at the end says why.
#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include "print/pagerenderer.h"

namespace sedrano {
namespace {

// The property that marks the line a cut adds at the end.
constexpr int kCutNote = QTextFormat::UserProperty + 0x4b58;

// Cuts a hopeless layout gives up after: each round takes off at least one
// table row or one paragraph line past the bound.
constexpr int kCutRounds = 32;

// True when the block lies within [0, limit] from the document's top. Qt
// lays out in fixed point that wraps past about 33 million pixels, so a
// block of a huge layout may also show a negative place or height.
bool Within(const QRectF& r, double limit) {
    return r.top() >= 0 && r.height() >= 0 && r.bottom() <= limit;
}

// The height a line takes in the flow: its own, or the line height its
// paragraph sets, which Qt leaves out of the paragraph's rectangle.
double Advance(const QTextLine& line, const QTextBlockFormat& format) {
    return std::max(line.height(), format.lineHeight(line.height(), 1.0));
}

// The top of the block's first line in document coordinates.
double LinesTop(const QTextDocument& doc, const QTextBlock& b) {
    const QTextLayout* text = b.layout();
    return doc.documentLayout()->blockBoundingRect(b).top() -
           (text ? text->boundingRect().top() : 0.0);
}

// True when the block, with the space its lines and its bottom margin take
// in the flow, lies within [0, limit].
bool BlockWithin(const QTextDocument& doc, const QTextBlock& b, double limit) {
    const QRectF r = doc.documentLayout()->blockBoundingRect(b);
    if (!Within(r, limit)) return false;
    const QTextBlockFormat format = b.blockFormat();
    double bottom = r.bottom();
    if (const QTextLayout* text = b.layout()) {
        const double top = LinesTop(doc, b);
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            bottom = std::max(bottom, top + line.y() + Advance(line, format));
        }
    }
    bottom += format.bottomMargin();
    return std::isfinite(bottom) && bottom <= limit;
}

// The first block, in document order, that passes `limit`; an invalid
// block when all lie within it.
QTextBlock FirstBlockPast(const QTextDocument& doc, double limit) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (!BlockWithin(doc, b, limit)) return b;
    return {};
}

// The first table of the root frame whose bottom passes `limit`.
QTextFrame* FirstFramePast(const QTextDocument& doc, double limit) {
    const QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextFrame* frame : doc.rootFrame()->childFrames())
        if (!Within(layout->frameBoundingRect(frame), limit)) return frame;
    return nullptr;
}

bool Fits(const QTextDocument& doc, double limit) {
    const double height = doc.documentLayout()->documentSize().height();
    return std::isfinite(height) && height >= 0 && height <= limit &&
           !FirstBlockPast(doc, limit).isValid() && !FirstFramePast(doc, limit);
}

// Removes everything from `position` to the document's end.
void RemoveFrom(QTextDocument& doc, int position) {
    QTextCursor cursor(&doc);
    cursor.setPosition(position);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// The document position where the lines of root-frame paragraph `b` that
// end within `limit`, with their line height, end; -1 when not even the
// first line does.
int EndOfLinesWithin(const QTextDocument& doc, const QTextBlock& b, double limit) {
    const QTextLayout* text = b.layout();
    if (!text || text->lineCount() == 0) return -1;
    const double top = LinesTop(doc, b);
    const QTextBlockFormat format = b.blockFormat();
    int end = -1;
    for (int i = 0; i < text->lineCount(); ++i) {
        const QTextLine line = text->lineAt(i);
        const double lineTop = top + line.y();
        const double lineBottom = lineTop + Advance(line, format);
        if (!(lineTop >= 0 && lineBottom >= lineTop && lineBottom <= limit)) break;
        end = b.position() + line.textStart() + line.textLength();
    }
    return end;
}

// Removes everything from the start of root-frame paragraph `position` on;
// the emptied paragraph loses its own formats (a huge line height or font
// would keep it past the limit).
void EmptyFrom(QTextDocument& doc, int position) {
    RemoveFrom(doc, position);
    QTextCursor cursor(&doc);
    cursor.setPosition(position);
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.setBlockCharFormat(QTextCharFormat());
}

// One cut at the first block past `limit`: a paragraph of a table cell
// below the cell's first goes with the rest of the cell and the rows below
// it; a table row below the first goes with the rest of its table; a first
// row takes its table along, as far up as the tables nest; a paragraph of
// the root frame keeps the lines that fit. Everything after the cut goes.
// Answers false when nothing was found past the limit.
bool CutOnce(QTextDocument& doc, double limit) {
    const QTextBlock b = FirstBlockPast(doc, limit);
    if (!b.isValid()) {
        QTextFrame* frame = FirstFramePast(doc, limit);
        if (!frame) return false;
        RemoveFrom(doc, frame->firstPosition() - 1);  // from the end of the paragraph above it
        return true;
    }
    int position = b.position();
    QTextFrame* frame = doc.frameAt(position);
    if (frame == doc.rootFrame()) {
        const int end = EndOfLinesWithin(doc, b, limit);
        if (end > position)
            RemoveFrom(doc, end);
        else
            EmptyFrom(doc, position);
        return true;
    }
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
        const QTextTableCell cell = table->cellAt(position);
        if (cell.isValid() && position > cell.firstPosition()) {
            // The cell keeps its paragraphs above this one.
            const int row = cell.row() + cell.rowSpan();
            if (row < table->rows()) table->removeRows(row, table->rows() - row);
            QTextCursor cursor(&doc);
            cursor.setPosition(position - 1);
            cursor.setPosition(table->cellAt(position - 1).lastPosition(), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            return true;
        }
    }
    for (; frame != doc.rootFrame(); frame = frame->parentFrame()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            const int row = table->cellAt(position).row();
            if (row > 0) {
                table->removeRows(row, table->rows() - row);
                return true;
            }
        }
        position = frame->firstPosition() - 1;  // where the frame begins in its parent
    }
    RemoveFrom(doc, position);
    return true;
}

// The document position after the root frame's items (paragraphs and
// tables), from the first on, that lie within [0, limit]: 0 when the first
// does not.
int EndOfRootItemsWithin(const QTextDocument& doc, double limit) {
    const QAbstractTextDocumentLayout* layout = doc.documentLayout();
    int end = 0;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            if (!Within(layout->frameBoundingRect(frame), limit)) break;
            end = frame->lastPosition() + 1;
        } else {
            const QTextBlock b = it.currentBlock();
            if (!BlockWithin(doc, b, limit)) break;
            end = b.position() + b.length() - 1;
        }
    }
    return end;
}

void RemoveNote(QTextDocument& doc) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!b.blockFormat().hasProperty(kCutNote)) continue;
        // The note is the last paragraph: it goes with the break above it.
        if (b.position() > 0)
            RemoveFrom(doc, b.position() - 1);
        else
            EmptyFrom(doc, 0);
        return;
    }
}

void AppendNote(QTextDocument& doc, const QString& note) {
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat block;
    block.setProperty(kCutNote, true);
    block.setTopMargin(12);
    QTextCharFormat text;
    text.setFontWeight(QFont::Bold);
    cursor.insertBlock(block, text);
    cursor.insertText(note, text);
}

}  // namespace

bool CutToPages(QTextDocument& doc, int maxPages, const QString& note) {
    const double page = doc.pageSize().height();
    if (!(page > 0) || maxPages < 1) return false;
    if (Fits(doc, page * maxPages)) return false;
    RemoveNote(doc);
    // What stays ends a page before the last, so the line that says why
    // has the last page to itself at worst.
    const double limit = page * (maxPages - 1);
    for (int round = 0; round < kCutRounds && !Fits(doc, limit); ++round)
        if (!CutOnce(doc, limit)) break;
    if (Fits(doc, limit)) {
        AppendNote(doc, note);
        if (Fits(doc, page * maxPages)) return true;
    }
    // A layout the cuts above do not bring within the bound keeps the
    // paragraphs and tables of the root frame that lie within it, in order;
    // only when not even the first does, only the line stays.
    RemoveNote(doc);
    RemoveFrom(doc, EndOfRootItemsWithin(doc, limit));
    if (!Fits(doc, limit)) EmptyFrom(doc, 0);
    AppendNote(doc, note);
    return true;
}

}  // namespace sedrano
