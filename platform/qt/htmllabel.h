// A label that shows a small HTML text (subscripts, superscripts, line
// breaks, fonts, colours, links) and reports a click on a link with the
// link's target as written in the text.
//
// The text is kept as a list of lines; HTMLText() gives every line followed
// by a line break ("\n"), as a multi-line text reads back. Font sizes in
// <font size="n"> are point sizes.
#pragma once

#include <QLabel>
#include <QStringList>

namespace sedrano {

class THTMLabel : public QLabel {
    Q_OBJECT
  public:
    explicit THTMLabel(const QString& name, QWidget* parent = nullptr);

    // Every line followed by "\n"; "" when there are no lines.
    QString HTMLText() const;
    // Replaces the lines: the text is split at "\r\n", "\r" and "\n"; a line
    // break at the very end adds no empty line.
    void SetHTMLText(const QString& text);

    const QStringList& Lines() const { return lines_; }
    void SetLines(const QStringList& lines);
    void AddLine(const QString& line);
    void ClearLines();

  signals:
    // A link was clicked; the argument is its href, unchanged.
    void OnAnchorClick(const QString& anchor);

  private:
    void Render();
    QStringList lines_;
};

// Splits a text into lines the way a multi-line text property does.
QStringList SplitLines(const QString& text);

// The size hint of a text label (QLabel::sizeHint). Labels in their plain
// shape (no frame, margin, indent, minimum size, word wrap, buddy or picture)
// that show the same text in the same format and font have the same hint; it
// is laid out once per program run and remembered (the pages repeat the same
// units and prompts many times). Other labels are asked directly.
QSize LabelSizeHint(const QLabel& label);

// Makes the label markup readable for Qt's rich text: font sizes become point
// sizes. Everything else passes unchanged.
QString ToQtRichText(const QString& html);

}  // namespace sedrano
