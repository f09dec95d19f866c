/*
 * Implements a read-only string grid on QTableWidget, together with the font fitting its delegate
 * uses. Each cell in range gets an item from CellItem, styled by StyleCell with a stored colour,
 * else the heading or window colour, and with its column's alignment. Changing the counts, the
 * fixed counts or an alignment restyles the affected cells. TGridCellDelegate then paints each
 * background, and each text in a font that FitFont narrows until it fits.
 */
#include "platform/qt/grid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/qt/colors.h"

namespace sedrano {

// Tries the font as it is, then stretch 95, 90, 85 and 80, then sizes half a point apart down to
// three quarters; a 10-point font goes from 9.5 to 7.5. An empty text returns the font unchanged.
QFont FitFont(const QFont& font, const QRect& area, int flags, const QString& text) {
    auto fits = [&](const QFont& f) {
        const QRect need = QFontMetrics(f).boundingRect(area, flags, text);
        return need.width() <= area.width() && need.height() <= area.height();
    };
    if (text.isEmpty() || fits(font)) return font;
    QFont f = font;
    for (int stretch = 95; stretch >= kMinFitStretch; stretch -= 5) {
        f.setStretch(stretch);
        if (fits(f)) return f;
    }
    // Still too wide: a smaller size as well, down to three quarters.
    const qreal size = font.pointSizeF();
    // A font set in pixels reports no point size, so for it only stretching is tried.
    if (size > 0) {
        for (qreal s = size - 0.5; s >= size * 0.75; s -= 0.5) {
            f.setPointSizeF(s);
            if (fits(f)) return f;
        }
    }
    return f;
}

namespace {

constexpr int kCellInset = 2;  // pixels between a cell's edge and its text

// Draws a cell's text the way a string grid does: two pixels in from the
// edge, never shortened with an ellipsis. A text that does not fit its cell
// (or, with word wrap, its lines) is drawn narrower until it does.
class TGridCellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints no focus or selection state; it uses only the item's background, display, alignment
    // and foreground roles.
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.canConvert<QBrush>()) p->fillRect(option.rect, background.value<QBrush>());
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty()) return;
        const QRect area = TStringGrid::TextArea(option.rect);
        const QVariant align = index.data(Qt::TextAlignmentRole);
        int flags = align.isValid() ? align.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter);
        if (option.features & QStyleOptionViewItem::WrapText) flags |= Qt::TextWordWrap;
        const QVariant foreground = index.data(Qt::ForegroundRole);
        p->save();
        // Clipping to the whole cell keeps a text that still does not fit at the narrowest font
        // from spilling into its neighbours.
        p->setClipRect(option.rect);
        p->setFont(FitFont(option.font, area, flags, text));
        p->setPen(foreground.canConvert<QBrush>() ? foreground.value<QBrush>().color()
                                                  : option.palette.color(QPalette::Text));
        p->drawText(area, flags, text);
        p->restore();
    }
};

}  // namespace

QRect TStringGrid::TextArea(const QRect& cell) {
    // Two pixels in at each side and one at the top and bottom; a 64 by 24 cell gives a 60 by 22
    // text area.
    return cell.adjusted(kCellInset, 1, -kCellInset, -1);
}

TStringGrid::TStringGrid(const QString& name, QWidget* parent, int colCount, int rowCount)
    : QTableWidget(parent) {
    setObjectName(name);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    setItemDelegate(new TGridCellDelegate(this));
    // The default sizes come after the counts, so that their loops reach every column and row just
    // made.
    SetColCount(colCount);
    SetRowCount(rowCount);
    SetDefaultColWidth(defaultColWidth_);
    SetDefaultRowHeight(defaultRowHeight_);
}

void TStringGrid::SetColCount(int count) {
    const int old = columnCount();
    // Negative counts become zero. The alignment vector grows or shrinks with the columns, and new
    // entries are left-aligned and centred vertically.
    setColumnCount(count < 0 ? 0 : count);
    colAlignment_.resize(columnCount(), Qt::AlignLeft | Qt::AlignVCenter);
    // Only the added columns get the default width and styled items; existing columns keep their
    // widths and contents.
    for (int c = old; c < columnCount(); ++c) {
        setColumnWidth(c, defaultColWidth_);
        for (int r = 0; r < rowCount(); ++r) StyleCell(c, r);
    }
}

void TStringGrid::SetRowCount(int count) {
    const int old = rowCount();
    setRowCount(count < 0 ? 0 : count);
    for (int r = old; r < rowCount(); ++r) {
        setRowHeight(r, defaultRowHeight_);
        for (int c = 0; c < columnCount(); ++c) StyleCell(c, r);
    }
}

void TStringGrid::SetFixedCols(int count) {
    fixedCols_ = count < 0 ? 0 : count;
    // Every cell is restyled, because the new count moves the boundary between heading and body
    // backgrounds.
    for (int c = 0; c < columnCount(); ++c)
        for (int r = 0; r < rowCount(); ++r) StyleCell(c, r);
}

void TStringGrid::SetFixedRows(int count) {
    fixedRows_ = count < 0 ? 0 : count;
    for (int c = 0; c < columnCount(); ++c)
        for (int r = 0; r < rowCount(); ++r) StyleCell(c, r);
}

QTableWidgetItem* TStringGrid::CellItem(int col, int row) {
    QTableWidgetItem* it = item(row, col);
    // Items are created on demand with only ItemIsEnabled, so a cell can be neither selected nor
    // edited.
    if (!it) {
        it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsEnabled);
        setItem(row, col, it);
    }
    return it;
}

void TStringGrid::StyleCell(int col, int row) {
    QTableWidgetItem* it = CellItem(col, row);
    const bool fixed = col < fixedCols_ || row < fixedRows_;
    // A colour stored by SetCellColor takes precedence over the heading or window colour, so
    // restyling keeps it.
    const QVariant own = it->data(Qt::UserRole + 1);  // a colour set for the cell
    it->setBackground(own.isValid() ? ToQColor(own.toInt())
                                    : (fixed ? ToQColor(clBtnFace) : ToQColor(clWindow)));
    it->setTextAlignment(colAlignment_.value(col, Qt::AlignLeft | Qt::AlignVCenter));
}

QString TStringGrid::Cells(int col, int row) const {
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void TStringGrid::SetCells(int col, int row, const QString& text) {
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount()) return;
    CellItem(col, row)->setText(text);
}

namespace {
constexpr int kColorRole = Qt::UserRole + 1;
}

void TStringGrid::SetCellColor(int col, int row, TColor color) {
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount()) return;
    QTableWidgetItem* it = CellItem(col, row);
    // The colour is stored in the item as well as applied, so StyleCell can reapply it and
    // CellColor can report it.
    it->setData(kColorRole, color);
    it->setBackground(ToQColor(color));
}

TColor TStringGrid::CellColor(int col, int row) const {
    const QTableWidgetItem* it = item(row, col);
    if (it && it->data(kColorRole).isValid()) return it->data(kColorRole).toInt();
    // Without a stored colour the heading rule decides; with one fixed row, cell (3, 0) reports
    // clBtnFace.
    return col < fixedCols_ || row < fixedRows_ ? clBtnFace : Color();
}

void TStringGrid::SetDefaultColWidth(int width) {
    defaultColWidth_ = width;
    horizontalHeader()->setDefaultSectionSize(width);
    // Resizes every existing column, which discards widths set one by one with SetColWidths.
    for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, width);
}

void TStringGrid::SetDefaultRowHeight(int height) {
    defaultRowHeight_ = height;
    verticalHeader()->setDefaultSectionSize(height);
    for (int r = 0; r < rowCount(); ++r) setRowHeight(r, height);
}

void TStringGrid::SetColAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= columnCount()) return;
    colAlignment_[col] = alignment;
    for (int r = 0; r < rowCount(); ++r) StyleCell(col, r);
}

}  // namespace sedrano
