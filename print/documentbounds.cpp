/*
 * Limits what a QTextDocument built from a page can cost to lay out and print, then reports what
 * it changed and notes it in the document. BoundDocument runs TChecker's steps in a fixed order.
 * Images are loaded and measured first, because size clamping and every height estimate read the
 * natural sizes recorded then. Frames nested too deep are removed before heights are estimated.
 * The height cut runs only when MaxHeight is positive; it drops everything after the point where
 * an upper-bound estimate of the laid-out height, or the count of cells, passes its limit. Bold
 * notes are appended last, so they are never cut. ShareImages, TableDepth and CountDocument are
 * separate queries over a document.
 */
#include "print/documentbounds.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include "platform/qt/pagefiles.h"
#include "platform/qt/qstrings.h"
#include "resources/strid.h"

namespace sedrano {
namespace {

// Fills every "%d" of the loaded string with `value`.
QString Note(int id, qint64 value) {
    return LoadQStr(id).replace(QLatin1String("%d"), QString::number(value));
}

QSizeF NaturalSize(const QVariant& v) {
    if (v.userType() == QMetaType::QImage) return v.value<QImage>().size();
    if (v.userType() == QMetaType::QPixmap) return v.value<QPixmap>().size();
    // Any other resource, including none, gives the default QSizeF, whose sides are negative, so
    // callers test for positive sides.
    return {};
}

// Caps `value` at `most` and says whether it changed it; NaN fails the comparison and becomes
// `most`. With most 2000, both 5000 and NaN give 2000 and true.
bool Clamp(double& value, double most) {
    if (!(value <= most)) {  // also a value that is no number
        value = most;
        return true;
    }
    return false;
}

class TChecker {
  public:
    TChecker(QTextDocument& doc, const TDocumentLimits& limits) : doc_(doc), limits_(limits) {}

    // The order matters: ClampSizes and the estimates read natural_, which LoadImages fills;
    // CutHeight must not count frames that CutDeepTables removes; notes come after all cuts.
    TDocumentCheck Run() {
        LoadImages();
        ClampSizes();
        CutDeepTables();
        if (limits_.MaxHeight > 0) CutHeight();
        AppendNotes();
        return result_;
    }

  private:
    // Every image fragment of the document, in document order.
    template <typename F>
    void ForEachFragment(F f) {
        // Every fragment of every block is passed, text fragments included; callers pick out the
        // images themselves.
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) f(it.fragment());
        }
    }

    // setCharFormat replaces the whole format of [position, position + length), so callers pass
    // the complete format they read and changed.
    void SetFormat(int position, int length, const QTextCharFormat& format) {
        QTextCursor c(&doc_);
        c.setPosition(position);
        c.setPosition(position + length, QTextCursor::KeepAnchor);
        c.setCharFormat(format);
    }

    // Whether the picture Qt got for `name` is the refused image; its
    // budget's pixels are noted for the note.
    bool Refused(const QVariant& v) {
        // budgetPixels_ keeps the last refusing budget met; the note reports only that one.
        if (v.userType() != QMetaType::QImage || !IsRefusedImage(v.value<QImage>())) return false;
        budgetPixels_ = RefusedBudget(v.value<QImage>());
        return true;
    }

    void LoadImages() {
        // Fragments renamed below, with their formats.
        std::vector<std::tuple<int, int, QTextImageFormat>> refused;
        std::set<QString> seen;
        std::set<QString> refusedNames;
        ForEachFragment([&](const QTextFragment& f) {
            const QTextCharFormat cf = f.charFormat();
            if (!cf.isImageFormat()) return;
            const QString name = cf.toImageFormat().name();
            if (name.isEmpty()) return;
            // Each distinct name is resolved once; resource loads it when the document does not
            // have it yet, and its natural size is recorded even when invalid.
            if (seen.insert(name).second) {
                const QVariant v = doc_.resource(QTextDocument::ImageResource, QUrl(name));
                natural_[name] = NaturalSize(v);
                if (Refused(v)) {
                    refusedNames.insert(name);
                    ++result_.ImagesRefused;
                }
            }
            // Every fragment using a refused name is collected, repeats included, while
            // ImagesRefused counts each name once.
            if (refusedNames.count(name))
                refused.emplace_back(f.position(), f.length(), cf.toImageFormat());
        });
        // Backgrounds (of the page, tables, cells, text): Qt loaded them
        // while it read the page; the refused ones count too.
        std::set<QString> backgrounds;
        for (const QTextFormat& format : doc_.allFormats()) {
            const QString url = format.stringProperty(QTextFormat::BackgroundImageUrl);
            // Background URLs already met as inline image names were counted above; each other URL
            // is checked once. Backgrounds are only counted, not renamed.
            if (url.isEmpty() || seen.count(url) || !backgrounds.insert(url).second) continue;
            if (Refused(doc_.resource(QTextDocument::ImageResource, QUrl(url))))
                ++result_.ImagesRefused;
        }
        // Renamed, the images stay refused wherever the document is copied.
        for (auto& [position, length, format] : refused) {
            // Formats change only after the walk, so the fragments being iterated do not change
            // under it. An empty name also makes ImageSize fall back to the 16-pixel placeholder
            // unless sides are set.
            format.setName(QString());
            SetFormat(position, length, format);
        }
    }

    // Font sizes within MaxFontPixels; true when one was reduced.
    bool ClampFont(QTextCharFormat& cf) const {
        bool changed = false;
        if (cf.hasProperty(QTextFormat::FontPixelSize) &&
            cf.intProperty(QTextFormat::FontPixelSize) > limits_.MaxFontPixels) {
            cf.setProperty(QTextFormat::FontPixelSize, int(limits_.MaxFontPixels));
            changed = true;
        }
        if (cf.hasProperty(QTextFormat::FontPointSize)) {
            double pt = cf.doubleProperty(QTextFormat::FontPointSize);
            // Point sizes are compared at 96 pixels to 72 points: a MaxFontPixels of 96 allows 72
            // pt.
            if (Clamp(pt, limits_.MaxFontPixels * 72.0 / 96.0)) {
                cf.setProperty(QTextFormat::FontPointSize, pt);
                changed = true;
            }
        }
        return changed;
    }

    void ClampSizes() {
        const double side = limits_.MaxImageSide;
        ForEachFragment([&](const QTextFragment& f) {
            QTextCharFormat cf = f.charFormat();
            bool changed = false;
            if (cf.isImageFormat()) {
                QTextImageFormat img = cf.toImageFormat();
                const QSizeF nat = natural_.value(img.name());
                // A side not set in the format falls back to the natural size. With no natural
                // size it is negative and passes unchanged, unless the other side triggers the
                // clamp.
                double w = img.width() > 0 ? img.width() : nat.width();
                double h = img.height() > 0 ? img.height() : nat.height();
                if (w > side || h > side || !std::isfinite(w) || !std::isfinite(h)) {
                    // Each side is capped on its own, so the proportion is not kept: 4000×1000
                    // with a side of 2000 becomes 2000×1000. Non-finite sides become the limit.
                    Clamp(w, side);
                    Clamp(h, side);
                    img.setWidth(w);
                    img.setHeight(h);
                    cf = img;
                    changed = true;
                }
            }
            // Text and image fragments alike have their font sizes capped.
            changed |= ClampFont(cf);
            if (changed) {
                SetFormat(f.position(), f.length(), cf);
                result_.SizesReduced = true;
            }
        });
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
            QTextBlockFormat bf = b.blockFormat();
            bool changed = false;
            double lh = bf.lineHeight();
            const int type = bf.lineHeightType();
            // A NaN height, which fails the `>= 0` test, also becomes 0.
            if (type != QTextBlockFormat::SingleHeight && !(lh >= 0)) {
                // A line never rises above the one before it.
                lh = 0;
                changed = true;
            }
            // Proportional heights are percentages with their own cap; fixed, minimum and
            // line-distance heights are in pixels.
            if (type == QTextBlockFormat::ProportionalHeight) {
                changed |= Clamp(lh, limits_.MaxLineHeightPercent);
            } else if (type != QTextBlockFormat::SingleHeight) {
                changed |= Clamp(lh, limits_.MaxLineHeightPixels);
            }
            if (changed) bf.setLineHeight(lh, type);
            for (auto [get, set] :
                 {std::pair{&QTextBlockFormat::topMargin, &QTextBlockFormat::setTopMargin},
                  {&QTextBlockFormat::bottomMargin, &QTextBlockFormat::setBottomMargin},
                  {&QTextBlockFormat::leftMargin, &QTextBlockFormat::setLeftMargin},
                  {&QTextBlockFormat::rightMargin, &QTextBlockFormat::setRightMargin},
                  {&QTextBlockFormat::textIndent, &QTextBlockFormat::setTextIndent}}) {
                // Each margin and the indent is tested by its size. One over MaxImageSide is
                // written back as the positive limit, while a smaller negative value stays as it
                // was: -5000 becomes 2000, and -50 stays -50.
                double v = std::abs((bf.*get)());
                if (Clamp(v, limits_.MaxImageSide)) {
                    (bf.*set)(v);
                    changed = true;
                }
            }
            if (changed) {
                QTextCursor(b).setBlockFormat(bf);
                result_.SizesReduced = true;
            }
            // The block's own character format sets the height of its end.
            QTextCharFormat bcf = b.charFormat();
            if (ClampFont(bcf)) {
                QTextCursor(b).setBlockCharFormat(bcf);
                result_.SizesReduced = true;
            }
        }
        // Frames are walked depth first with an explicit stack; the root frame's format is left as
        // it is.
        std::vector<QTextFrame*> frames{doc_.rootFrame()};
        while (!frames.empty()) {
            QTextFrame* frame = frames.back();
            frames.pop_back();
            for (QTextFrame* child : frame->childFrames()) frames.push_back(child);
            if (frame == doc_.rootFrame()) continue;
            QTextFrameFormat ff = frame->frameFormat();
            bool changed = false;
            for (int p :
                 {QTextFormat::FrameTopMargin, QTextFormat::FrameBottomMargin,
                  QTextFormat::FrameLeftMargin, QTextFormat::FrameRightMargin,
                  QTextFormat::FrameMargin, QTextFormat::FramePadding, QTextFormat::FrameBorder,
                  QTextFormat::TableCellSpacing, QTextFormat::TableCellPadding}) {
                if (!ff.hasProperty(p)) continue;
                double v = ff.doubleProperty(p);
                if (Clamp(v, limits_.MaxImageSide)) {
                    ff.setProperty(p, v);
                    changed = true;
                }
            }
            // Only fixed lengths are capped; percentage and variable widths and heights pass.
            for (int p : {QTextFormat::FrameHeight, QTextFormat::FrameWidth}) {
                const QTextLength len = ff.lengthProperty(p);
                if (len.type() == QTextLength::FixedLength &&
                    len.rawValue() > limits_.MaxImageSide) {
                    ff.setProperty(p, QTextLength(QTextLength::FixedLength, limits_.MaxImageSide));
                    changed = true;
                }
            }
            if (changed) {
                frame->setFrameFormat(ff);
                result_.SizesReduced = true;
            }
        }
    }

    void CutDeepTables() {
        // The frames too deep, outermost first; each is removed with all in it.
        std::vector<std::pair<int, int>> cut;
        std::vector<std::pair<QTextFrame*, int>> open{{doc_.rootFrame(), 0}};
        while (!open.empty()) {
            auto [frame, depth] = open.back();
            open.pop_back();
            for (QTextFrame* child : frame->childFrames()) {
                // The root is depth 0 and its children depth 1, so with MaxTableDepth 2 a frame
                // inside a frame inside a frame is cut. A cut frame's children are not queued, so
                // only the outermost too-deep frame of each branch is listed. Its range reaches
                // one position past each end of the content, taking the frame's boundary
                // characters with it.
                if (depth + 1 > limits_.MaxTableDepth)
                    cut.emplace_back(child->firstPosition() - 1, child->lastPosition() + 1);
                else
                    open.emplace_back(child, depth + 1);
            }
        }
        if (cut.empty()) return;
        // Ranges are removed from last to first, so each removal leaves the positions of the ones
        // before it valid; one edit block makes them a single undo step.
        std::sort(cut.begin(), cut.end(), [](auto a, auto b) { return a.first > b.first; });
        QTextCursor c(&doc_);
        c.beginEditBlock();
        for (const auto& [from, to] : cut) {
            c.setPosition(from);
            c.setPosition(to, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        }
        c.endEditBlock();
        result_.TablesCut = true;
    }

    double FontPixels(const QTextCharFormat& cf) const {
        // Capped at twice MaxFontPixels, which covers the doubling that a size adjustment applies
        // to a clamped size.
        return std::min(FontPixelsAsSet(cf), limits_.MaxFontPixels * 2.0);
    }

    double FontPixelsAsSet(const QTextCharFormat& cf) const {
        if (cf.hasProperty(QTextFormat::FontPixelSize))
            return cf.intProperty(QTextFormat::FontPixelSize);
        double pt = cf.hasProperty(QTextFormat::FontPointSize)
                        ? cf.doubleProperty(QTextFormat::FontPointSize)
                        : doc_.defaultFont().pointSizeF();
        // pointSizeF is -1 for a font sized in pixels; that, no size or a non-positive size falls
        // back to 12 pt. Points become pixels at 96 to 72, so 12 pt is 16 pixels, or 32 with a
        // size adjustment.
        if (pt <= 0) pt = 12;
        // a size adjustment is at most "xx-large"
        return pt * 96.0 / 72.0 * (cf.hasProperty(QTextFormat::FontSizeAdjustment) ? 2.0 : 1.0);
    }

    // The size Qt lays an image out at: the sides given, a side not given
    // in the picture's proportion, Qt's placeholder of 16 pixels a side for
    // a picture it has not got.
    QSizeF ImageSize(const QTextImageFormat& img) const {
        QSizeF nat = natural_.value(img.name());
        if (!(nat.width() > 0 && nat.height() > 0)) nat = QSizeF(16, 16);
        const double w = img.width(), h = img.height();
        // Example: a 200×100 picture given width 50 lays out at 50×25; given neither side, at
        // 200×100; with no picture and no sides, at 16×16.
        if (w > 0 && h > 0) return {w, h};
        if (w > 0) return {w, nat.height() * w / nat.width()};
        if (h > 0) return {nat.width() * h / nat.height(), h};
        return nat;
    }

    // The characters of `text` that end a line whatever the wrapping: line
    // and paragraph separators, and line feeds (text under white-space:pre).
    static double ForcedLines(const QString& text) {
        double n = 0;
        for (const QChar c : text)
            if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == u'\n') ++n;
        return n;
    }

    // A height no layout of the block at `width` goes beyond: every
    // character at most a font's height wide, a line wrapped at a word at
    // worst half full, each forced break one line more.
    struct TBlockEstimate {
        // Top and bottom margins only; CharsWithin starts counting from them.
        double Margins = 0;
        double Fixed = 0;  // margins and rows of images
        double Line = 0;   // the height of one line
        double Lines = 0;  // lines at most
    };

    double BlockHeight(const QTextBlock& b, double width) {
        const TBlockEstimate e = EstimateBlock(b, width);
        // An upper bound: the fixed part plus every possible line at full line height.
        return e.Fixed + e.Lines * e.Line;
    }

    // The characters of root-frame paragraph `b`, from its start, whose
    // lines stay within `room` whatever the wrapping: each line holds at
    // least one character or image and is no higher than the line height
    // and its tallest image, so each adds at most that much.
    int CharsWithin(const QTextBlock& b, double room) {
        const TBlockEstimate e = EstimateBlock(b, limits_.Width);
        // A zero or NaN line height keeps nothing of the block.
        if (!(e.Line > 0)) return 0;
        double used = e.Margins + e.Line;  // the line the cut ends in
        int kept = 0;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            if (cf.isImageFormat()) {
                // An image's line also holds the text's descent and
                // spacing, and Qt lays it out a little higher than the
                // image (about 2 % for a tall one).
                const double h = ImageSize(cf.toImageFormat()).height() * 1.05 + e.Line;
                // Each image character counts as its own line; the first that does not fit ends
                // the kept part.
                for (int i = 0; i < f.length(); ++i) {
                    used += h;
                    if (!(used <= room)) return kept;
                    ++kept;
                }
                continue;
            }
            // At worst one character per line: the room left divided by the line height, rounded
            // down, is how many characters are kept. With room 100, margins 10 and a 24-pixel
            // line, used starts at 34, so 2 characters of a 5-character fragment fit and the count
            // stops at 2.
            const double fit = std::floor((room - used) / e.Line);
            if (!(fit >= 1)) return kept;
            const int take = static_cast<int>(std::min<double>(fit, f.length()));
            used += take * e.Line;
            kept += take;
            if (take < f.length()) return kept;
        }
        return kept;
    }

    TBlockEstimate EstimateBlock(const QTextBlock& b, double width) {
        const QTextBlockFormat bf = b.blockFormat();
        double font = FontPixels(b.charFormat());
        double tallest = 0;
        double imageWidths = 0;
        double chars = 0;
        double forced = 0;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            if (cf.isImageFormat()) {
                const QSizeF size = ImageSize(cf.toImageFormat());
                tallest = std::max(tallest, size.height());
                imageWidths += size.width();
            } else {
                font = std::max(font, FontPixels(cf));
                chars += f.length();
                forced += ForcedLines(f.text());
            }
        }
        // A line is 1.5 times the block's largest font, widened by the block's line-height
        // setting; a proportional height below 100 % never shrinks it.
        double line = font * 1.5;
        const double lh = bf.lineHeight();
        switch (bf.lineHeightType()) {
            case QTextBlockFormat::ProportionalHeight:
                line = line * std::max(lh, 100.0) / 100.0;
                break;
            case QTextBlockFormat::FixedHeight:
            case QTextBlockFormat::MinimumHeight:
                line = std::max(line, lh);
                break;
            case QTextBlockFormat::LineDistanceHeight:
                line += std::max(lh, 0.0);
                break;
            default:
                break;
        }
        // Each character is at most the font's size wide and a wrapped line is at worst half full,
        // giving 2 × chars × font / width lines. This is never more than one line per character,
        // and the width counts as at least 50. With 300 characters of 16 pixels at width 600 that
        // is 16 lines, plus one per forced break and one more.
        const double wrapped = std::min(chars, std::ceil(2 * chars * font / std::max(width, 50.0)));
        const double lines = wrapped + forced + 1;
        // Images stand in rows as wide as half the line, each as high as the
        // tallest; every forced break may start a row of its own.
        const double imageRows =
            std::ceil(2 * imageWidths / std::max(width, 50.0)) + (tallest > 0 ? forced : 0);
        const double margins = bf.topMargin() + bf.bottomMargin();
        return {margins, margins + imageRows * tallest, line, lines};
    }

    // The height of a frame's content; `cells` counts the cells met.
    double FrameHeight(QTextFrame* frame, double width, long& cells) {
        // Tables are measured row by row; any other frame adds up its blocks and child frames,
        // plus its margins, padding and border.
        if (auto* table = qobject_cast<QTextTable*>(frame)) return TableHeight(table, width, cells);
        double h = 0;
        for (auto it = frame->begin(); !it.atEnd(); ++it) h += ItemHeight(it, width, cells);
        const QTextFrameFormat ff = frame->frameFormat();
        return h + 2 * (ff.margin() + ff.padding() + ff.border()) + ff.topMargin() +
               ff.bottomMargin();
    }

    double ItemHeight(const QTextFrame::iterator& it, double width, long& cells) {
        if (QTextFrame* child = it.currentFrame()) return FrameHeight(child, width, cells);
        return BlockHeight(it.currentBlock(), width);
    }

    double RowHeight(QTextTable* table, int row, double width, long& cells) {
        const QTextTableFormat tf = table->format();
        // Every column gets an equal share of the width, whatever the table's own column widths.
        const double cellWidth = width / std::max(1, table->columns());
        double tallest = 0;
        for (int col = 0; col < table->columns(); ++col) {
            const QTextTableCell cell = table->cellAt(row, col);
            // A cell spanning several rows or columns is measured once, at its first row and
            // column, and its whole height counts in that row.
            if (cell.row() != row || cell.column() != col) continue;  // spanned
            ++cells;
            double h = 0;
            for (auto it = cell.begin(); !it.atEnd(); ++it) h += ItemHeight(it, cellWidth, cells);
            tallest = std::max(tallest, h);
        }
        return tallest + tf.cellSpacing() + 2 * tf.cellPadding() + 2 * tf.border();
    }

    double TableHeight(QTextTable* table, double width, long& cells) {
        double h = 0;
        for (int row = 0; row < table->rows(); ++row) h += RowHeight(table, row, width, cells);
        const QTextTableFormat tf = table->format();
        return h + tf.topMargin() + tf.bottomMargin() + 2 * (tf.margin() + tf.border());
    }

    void CutHeight() {
        double total = 0;
        long cells = 0;
        int cutAt = -1;
        // The cell count includes those inside the item being tested, since ItemHeight and
        // RowHeight add them as they go.
        auto over = [&] { return total > limits_.MaxHeight || cells > limits_.MaxCells; };
        for (auto it = doc_.rootFrame()->begin(); !it.atEnd(); ++it) {
            auto* table = qobject_cast<QTextTable*>(it.currentFrame());
            if (table) {
                const double before = total;
                for (int row = 0; row < table->rows(); ++row) {
                    // Rows of a top-level table are added one at a time, so the cut can fall
                    // between rows.
                    total += RowHeight(table, row, limits_.Width, cells);
                    if (over()) {
                        total = before;
                        // The total goes back to its value before the table. If even the first row
                        // is over, the whole table goes, cut from its start boundary. Otherwise
                        // the rows from the failing one on are removed, and the cut starts just
                        // after the table's end, keeping the rows that fit.
                        if (row == 0) {
                            cutAt = table->firstPosition() - 1;
                        } else {
                            table->removeRows(row, table->rows() - row);
                            cutAt = table->lastPosition() + 1;
                        }
                        break;
                    }
                }
                if (cutAt >= 0) break;
                const QTextTableFormat tf = table->format();
                // Only the table's top and bottom margins are added here, not the outer margin and
                // border that TableHeight counts.
                total += tf.topMargin() + tf.bottomMargin();
                continue;
            }
            const double h = ItemHeight(it, limits_.Width, cells);
            // Tables and frames inside a non-table item are measured whole, so such an item is
            // kept or cut as a unit.
            if (total + h > limits_.MaxHeight || cells > limits_.MaxCells) {
                if (it.currentFrame()) {
                    cutAt = it.currentFrame()->firstPosition() - 1;
                } else {
                    // A paragraph higher than what is left keeps the lines
                    // that fit.
                    const QTextBlock b = it.currentBlock();
                    // When cells are over, nothing of the paragraph is kept. Otherwise the
                    // characters that surely fit in the height left are kept, and a partial keep
                    // counts the full height as used.
                    const int keep =
                        cells > limits_.MaxCells ? 0 : CharsWithin(b, limits_.MaxHeight - total);
                    cutAt = b.position() + keep;
                    if (keep > 0) total = limits_.MaxHeight;
                }
                break;
            }
            total += h;
        }
        // Height is the estimate for what was kept, reported whether or not a cut happened.
        result_.Height = total;
        if (cutAt < 0) return;
        // Everything from the cut to the document's end is removed below.
        result_.CellsCut = cells > limits_.MaxCells;
        QTextCursor c(&doc_);
        c.setPosition(std::max(0, cutAt));
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        result_.HeightCut = true;
    }

    void AppendNotes() {
        QStringList notes;
        if (result_.TablesCut) notes << Note(str::PageCutTableDepth, limits_.MaxTableDepth);
        // A height cut gets one note: the cell note when the cell count was over at the cut,
        // otherwise the height note.
        if (result_.HeightCut && result_.CellsCut)
            notes << Note(str::PageCutCells, limits_.MaxCells);
        else if (result_.HeightCut)
            notes << Note(str::PageCutHeight, static_cast<qint64>(limits_.MaxHeight));
        if (result_.ImagesRefused > 0)
            notes << Note(str::PageImagesRefused, budgetPixels_ / 1000000);
        if (result_.SizesReduced)
            notes << Note(str::PageSizesReduced, static_cast<qint64>(limits_.MaxImageSide));
        if (notes.isEmpty()) return;
        QTextCursor c(&doc_);
        c.movePosition(QTextCursor::End);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        for (const QString& note : notes) {
            // Each note is a new bold block after everything kept, so none joins the last
            // paragraph.
            c.insertBlock(QTextBlockFormat(), bold);
            c.insertText(note, bold);
        }
    }

    QTextDocument& doc_;
    // Held by reference, so the limits must outlive the checker; BoundDocument keeps the checker
    // only for one call.
    const TDocumentLimits& limits_;
    TDocumentCheck result_;
    // Natural size of each image name seen by LoadImages; a name not in it reads as the invalid
    // default size.
    QHash<QString, QSizeF> natural_;
    qint64 budgetPixels_ = kPageImagePixels;  // of the budget that refused an image
};

}  // namespace

// The document is changed in place; the returned check says what was changed.
TDocumentCheck BoundDocument(QTextDocument& doc, const TDocumentLimits& limits) {
    return TChecker(doc, limits).Run();
}

void ShareImages(QTextDocument& from, QTextDocument& to) {
    ShareHeldImages(from, to);
    std::set<QString> seen;
    for (QTextBlock b = from.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat cf = it.fragment().charFormat();
            if (!cf.isImageFormat()) continue;
            const QString name = cf.toImageFormat().name();
            // Each distinct image name of `from` is copied to `to` under the same URL, as `from`
            // resolves it; renamed images with an empty name are skipped.
            if (name.isEmpty() || !seen.insert(name).second) continue;
            const QUrl url(name);
            to.addResource(QTextDocument::ImageResource, url,
                           from.resource(QTextDocument::ImageResource, url));
        }
    }
}

// Counts the nesting of every frame, not only tables: the root is 0, and a table inside a table
// gives 2.
int TableDepth(const QTextDocument& doc) {
    int most = 0;
    std::vector<std::pair<QTextFrame*, int>> open{{doc.rootFrame(), 0}};
    while (!open.empty()) {
        auto [frame, depth] = open.back();
        open.pop_back();
        most = std::max(most, depth);
        for (QTextFrame* child : frame->childFrames()) open.emplace_back(child, depth + 1);
    }
    return most;
}

namespace {

void CountFrames(QTextFrame* frame, TDocumentCounts& counts, int depth) {
    for (QTextFrame* child : frame->childFrames()) {
        int inner = depth;
        // Depth and the table counts grow only at tables; other frames are walked through at their
        // parent's depth.
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            ++counts.Tables;
            inner = depth + 1;
            counts.TableDepth = std::max(counts.TableDepth, inner);
            // GridCells counts every grid position, while Cells counts only cells at their own
            // origin, so a 2×2 merged cell adds 4 to the first and 1 to the second.
            counts.GridCells += static_cast<long>(table->rows()) * table->columns();
            for (int r = 0; r < table->rows(); ++r)
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    if (cell.row() == r && cell.column() == c) ++counts.Cells;
                }
        }
        CountFrames(child, counts, inner);
    }
}

}  // namespace

TDocumentCounts CountDocument(const QTextDocument& doc) {
    TDocumentCounts counts;
    CountFrames(doc.rootFrame(), counts, 0);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) counts.Images += it.fragment().length();
    return counts;
}

}  // namespace sedrano
