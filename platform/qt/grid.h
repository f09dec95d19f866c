// A read-only grid of texts for result tables, addressed by column and row
// (Cells(col, row)). The first FixedRows rows and FixedCols columns are
// headings drawn in the button face colour. Column and row sizes are pixels.
#pragma once

#include <QTableWidget>

#include "platform/qt/colors.h"

namespace sedrano {

// The narrowest stretch (percent) FitFont gives a text before it makes the
// font smaller.
inline constexpr int kMinFitStretch = 80;

// `font`, or a narrower (then smaller) form of it, in which `text` drawn
// with `flags` (alignment, word wrap) fits `area`; the narrowest tried when
// none fits.
QFont FitFont(const QFont& font, const QRect& area, int flags, const QString& text);

class TStringGrid : public QTableWidget {
    Q_OBJECT
  public:
    // The part of a cell its text is drawn in.
    static QRect TextArea(const QRect& cell);

    explicit TStringGrid(const QString& name, QWidget* parent = nullptr, int colCount = 5,
                         int rowCount = 5);

    int ColCount() const { return columnCount(); }
    int RowCount() const { return rowCount(); }
    void SetColCount(int count);
    void SetRowCount(int count);

    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetFixedCols(int count);
    void SetFixedRows(int count);

    // "" outside the grid or for a cell never written.
    QString Cells(int col, int row) const;
    // Ignored outside the grid.
    void SetCells(int col, int row, const QString& text);

    int DefaultColWidth() const { return defaultColWidth_; }
    int DefaultRowHeight() const { return defaultRowHeight_; }
    // Setting a default size resets every column's (row's) size to it.
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    int ColWidths(int col) const { return columnWidth(col); }
    int RowHeights(int row) const { return rowHeight(row); }
    void SetColWidths(int col, int width) { setColumnWidth(col, width); }
    void SetRowHeights(int row, int height) { setRowHeight(row, height); }

    // Text alignment of every cell of a column (default: left, centred
    // vertically).
    void SetColAlignment(int col, Qt::Alignment alignment);

    // The grid's colour: the background of its cells that are not headings.
    TColor Color() const { return clWindow; }
    // The background of one cell; ignored outside the grid. A cell whose
    // colour was never set has the heading colour or the grid's colour.
    void SetCellColor(int col, int row, TColor color);
    TColor CellColor(int col, int row) const;

  private:
    void StyleCell(int col, int row);
    QTableWidgetItem* CellItem(int col, int row);

    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    QVector<Qt::Alignment> colAlignment_;
};

}  // namespace sedrano
