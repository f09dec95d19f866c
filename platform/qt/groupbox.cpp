#include "platform/qt/groupbox.h"

#include <QPainter>
#include <QRegion>

#include "platform/qt/controls.h"

namespace sedrano {

namespace {
constexpr int kCaptionLeft = 8;  // pixels from the left edge to the caption's gap
constexpr int kCaptionPad = 3;   // free pixels either side of the caption
}  // namespace

TGroupBox::TGroupBox(const QString& name, const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent) {
    setObjectName(name);
}

QRect TGroupBox::CaptionRect() const {
    const QString text = StripAccelerators(title());
    if (text.isEmpty()) return QRect();
    const QFontMetrics fm(font());
    return QRect(kCaptionLeft, 0, fm.horizontalAdvance(text) + 2 * kCaptionPad, fm.height());
}

int TGroupBox::FrameTop() const {
    return title().isEmpty() ? 0 : QFontMetrics(font()).height() / 2;
}

void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor ground = palette().color(QPalette::Window);
    // An etched line: a dark one with a light one below and right of it.
    const QRect outer = rect().adjusted(0, FrameTop(), -2, -2);
    // A control placed on the frame line (a check box beside the caption)
    // interrupts the line as the caption does.
    QRegion lines(rect());
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisibleTo(this) && child->y() <= outer.top() + 1 &&
            child->geometry().bottom() >= outer.top()) {
            lines -= child->geometry().adjusted(-kCaptionPad, 0, kCaptionPad, 0);
        }
    }
    p.setClipRegion(lines);
    p.setPen(ground.darker(135));
    p.drawRect(outer);
    p.setPen(ground.lighter(125));
    p.drawRect(outer.translated(1, 1));
    p.setClipping(false);

    const QRect caption = CaptionRect();
    if (caption.isEmpty()) return;
    p.fillRect(caption, ground);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.setFont(font());
    p.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, title());
}

}  // namespace sedrano
