// The pictures of the preview's toolbar buttons and its two tool cursors,
// drawn in code.
#include <QCursor>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "print/previewform.h"

namespace sedrano {
namespace {

// Draws an outlined white sheet with grey text lines every 2.5 px, starting 3 px below the top and
// inset 2 px at each side. For QRectF(3.5, 0.5, 9, 15) the bottom is 15.5, so lines fall at y =
// 3.5, 6, 8.5, 11 and 13.5; the next one, 16, fails the test y < 14.5.
void DrawSheet(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    for (double y = r.top() + 3; y < r.bottom() - 1; y += 2.5)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

// Drawn on a 16-unit grid scaled by size / 16, so the 16 px icon and the 32 px cursor (s = 2) show
// the same figure; the lens spans 1.5 to 10.5 units, so its centre sits at 6 units.
void DrawMagnifier(QPainter& p, double size) {
    const double s = size / 16.0;
    p.setPen(QPen(Qt::black, 1.5 * s));
    p.setBrush(QColor(210, 230, 255));
    p.drawEllipse(QRectF(1.5 * s, 1.5 * s, 9 * s, 9 * s));
    p.setPen(QPen(Qt::black, 3 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5 * s, 9.5 * s), QPointF(14.5 * s, 14.5 * s));
}

void DrawHand(QPainter& p, double size) {
    const double s = size / 16.0;
    p.setPen(QPen(Qt::black, 1 * s));
    p.setBrush(QColor(255, 224, 189));
    QPainterPath path;
    path.addRoundedRect(QRectF(3 * s, 7 * s, 10 * s, 8 * s), 2 * s, 2 * s);
    for (int i = 0; i < 4; ++i)
        path.addRoundedRect(
            QRectF((3.5 + 2.4 * i) * s, (2 + (i == 0 || i == 3 ? 1.5 : 0)) * s, 2.2 * s, 7 * s),
            1 * s, 1 * s);
    // Winding fill and simplified() merge the overlapping palm and fingers into one outline, so
    // the pen strokes only the hand's edge and not the borders inside it.
    path.setFillRule(Qt::WindingFill);
    p.drawPath(path.simplified());
}

}  // namespace

// Each picture is painted antialiased on a transparent 16 × 16 pixmap, so only the drawn shapes
// show on the toolbar.
QIcon PreviewIcon(TPreviewPicture picture) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor arrow(30, 100, 30);
    switch (picture) {
        case TPreviewPicture::Back:
        case TPreviewPicture::Next: {
            QPolygonF tri;
            // Back's tip is at the left edge and Next is its mirror image, tip at the right.
            if (picture == TPreviewPicture::Back)
                tri << QPointF(3, 8) << QPointF(12, 2) << QPointF(12, 14);
            else
                tri << QPointF(13, 8) << QPointF(4, 2) << QPointF(4, 14);
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(arrow);
            p.drawPolygon(tri);
            break;
        }
        case TPreviewPicture::FitPage:
            DrawSheet(p, QRectF(3.5, 0.5, 9, 15));
            break;
        // The green line above the sheet spans the whole icon width.
        case TPreviewPicture::FitWidth:
            DrawSheet(p, QRectF(2.5, 3.5, 11, 12));
            p.setPen(QPen(arrow, 1.5));
            p.drawLine(QPointF(0.5, 1.5), QPointF(15.5, 1.5));
            break;
        case TPreviewPicture::Zoom:
            DrawMagnifier(p, 16);
            break;
        case TPreviewPicture::Pan:
            DrawHand(p, 16);
            break;
        case TPreviewPicture::OnePage:
            DrawSheet(p, QRectF(4.5, 1.5, 8, 13));
            break;
        case TPreviewPicture::TwoPages:
            DrawSheet(p, QRectF(0.5, 2.5, 7, 11));
            DrawSheet(p, QRectF(8.5, 2.5, 7, 11));
            break;
        // A sheet of paper, the printer body over its lower part, and the printed sheet coming out
        // at the bottom.
        case TPreviewPicture::Print:
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4.5, 0.5, 7, 6));
            p.setBrush(QColor(170, 170, 170));
            p.drawRoundedRect(QRectF(0.5, 6.5, 15, 6), 1, 1);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(3.5, 10.5, 9, 5));
            break;
        case TPreviewPicture::Close:
            p.setPen(QPen(QColor(170, 20, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(3, 3), QPointF(13, 13));
            p.drawLine(QPointF(13, 3), QPointF(3, 13));
            break;
    }
    // The painter is ended so the pixmap holds the finished picture before QIcon takes it.
    p.end();
    return QIcon(pixmap);
}

namespace {

// A 32-pixel cursor drawn by `draw`, with its hot spot at (hot, hot).
template <typename Draw>
QCursor DrawnCursor(Draw draw, int hot) {
    // Same pattern as PreviewIcon, but at 32 px; `draw` gets size 32 and so scales its 16-unit
    // drawing by 2.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, 32);
    p.end();
    return QCursor(pixmap, hot, hot);
}

}  // namespace

QCursor ZoomCursor() {
    // With s = 2 the lens centre is at 6 × 2 = 12, so the hot spot of (12, 12) falls on the middle
    // of the lens.
    return DrawnCursor(DrawMagnifier, 12);
}

QCursor HandCursor() {
    // The hot spot is the middle of the 32 px pixmap.
    return DrawnCursor(DrawHand, 16);
}

}  // namespace sedrano
