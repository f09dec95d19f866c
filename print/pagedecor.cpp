/*
 * Draws the page-number header and the file-name and product footer with 8-point Arial, set
 * through SetLayoutFont so the size holds at the layout resolution on any device. DrawTopLeft
 * places text by its top-left corner by adding the font's ascent on the painter's device to get
 * the baseline.
 */
#include "print/pagedecor.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>

#include "print/pagerenderer.h"

namespace sedrano {
namespace {

const QString kFont = QStringLiteral("Arial");
constexpr double kPoints = 8.0;

// Draws `text` with its top-left corner at (x, top).
void DrawTopLeft(QPainter& canvas, double x, double top, const QString& text) {
    canvas.drawText(QPointF(x, top + QFontMetricsF(canvas.font(), canvas.device()).ascent()), text);
}

}  // namespace

QString PrintHeaderText(int page) {
    // Page 7 gives "-  7 -", and page 12 gives "- 12 -".
    return QString::asprintf("- %2u -", static_cast<unsigned>(page));
}

void DrawPrintHeader(QPainter& canvas, int page, double w) {
    SetLayoutFont(canvas, kFont, kPoints);
    const QString text = PrintHeaderText(page);
    const double width = QFontMetricsF(canvas.font(), canvas.device()).horizontalAdvance(text);
    DrawTopLeft(canvas, (w - width) / 2, width, text);
}

void DrawPrintFooter(QPainter& canvas, const QString& fileName, const QString& product, double w) {
    SetLayoutFont(canvas, kFont, kPoints);
    const QString name = QFileInfo(fileName).fileName();
    if (!name.isEmpty()) DrawTopLeft(canvas, 50, 40, name);
    const double width = QFontMetricsF(canvas.font(), canvas.device()).horizontalAdvance(product);
    // The measured width is taken off so the text ends at w - 75: with w 794 and width 60, x is
    // 659.
    DrawTopLeft(canvas, w - 75 - width, 40, product);
}

}  // namespace sedrano
