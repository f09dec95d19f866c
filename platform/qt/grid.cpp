#include "platform/qt/grid.h"

#include <QHeaderView>

#include "platform/qt/colors.h"

namespace sedrano {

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
    SetColCount(colCount);
    SetRowCount(rowCount);
    SetDefaultColWidth(defaultColWidth_);
    SetDefaultRowHeight(defaultRowHeight_);
}

void TStringGrid::SetColCount(int count) {
    const int old = columnCount();
    setColumnCount(count < 0 ? 0 : count);
    colAlignment_.resize(columnCount(), Qt::AlignLeft | Qt::AlignVCenter);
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
    it->setData(kColorRole, color);
    it->setBackground(ToQColor(color));
}

TColor TStringGrid::CellColor(int col, int row) const {
    const QTableWidgetItem* it = item(row, col);
    if (it && it->data(kColorRole).isValid()) return it->data(kColorRole).toInt();
    return col < fixedCols_ || row < fixedRows_ ? clBtnFace : Color();
}

void TStringGrid::SetDefaultColWidth(int width) {
    defaultColWidth_ = width;
    horizontalHeader()->setDefaultSectionSize(width);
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
