/*
 * Paints a flat tool button itself, from the caption colour alone. Under the mouse it draws a tint
 * of that colour, and pressed a contrasting shade, each with an outline. Focus adds a dotted inner
 * rectangle. The glyph and the caption are then centred as one group, with the glyph on side_.
 * CaptionColor switches between the active and disabled ButtonText, so every part follows the
 * enabled state.
 */
#include "platform/qt/flatbutton.h"

#include <QPainter>
#include <QStyleOptionToolButton>

#include "platform/qt/controls.h"

namespace sedrano {

TFlatButton::TFlatButton(QWidget* parent, Glyph side) : QToolButton(parent), side_(side) {
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAttribute(Qt::WA_Hover);  // repaint when the mouse comes and goes
}

QColor TFlatButton::CaptionColor() const {
    return palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                           QPalette::ButtonText);
}

void TFlatButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor caption = CaptionColor();
    // A lightness of 128 splits the 0 to 255 range and decides whether the pressed ground is black
    // or white.
    const bool lightCaption = caption.lightness() >= 128;
    const bool down = isEnabled() && (isDown() || isChecked());
    const bool hot = isEnabled() && underMouse();
    // Shrunk by one pixel because drawRect with a one-pixel pen covers one pixel more than the
    // rectangle's width and height.
    const QRect outline = rect().adjusted(0, 0, -1, -1);

    if (down || hot) {
        QColor ground;
        if (down) {
            // A shade away from the caption: a light caption gets a darker ground.
            ground = lightCaption ? QColor(0, 0, 0) : QColor(255, 255, 255);
            ground.setAlpha(70);
        } else {
            // A faint tint of the caption colour: the ground moves only a
            // little towards the caption, which stays readable.
            ground = caption;
            ground.setAlpha(40);
        }
        p.fillRect(rect(), ground);
        QColor edge = caption;
        edge.setAlpha(150);
        p.setPen(edge);
        p.drawRect(outline);
    }
    if (hasFocus()) {
        QPen pen(caption, 1, Qt::DotLine);
        p.setPen(pen);
        p.drawRect(rect().adjusted(2, 2, -3, -3));
    }

    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    // There is no pixmap when the button has no icon or shows text only; a null glyph then takes
    // no width and no spacing.
    const QPixmap glyph = opt.icon.isNull() || toolButtonStyle() == Qt::ToolButtonTextOnly
                              ? QPixmap()
                              : opt.icon.pixmap(opt.iconSize, devicePixelRatio(),
                                                isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const QString text = StripAccelerators(opt.text);
    const int glyphWidth = glyph.isNull() ? 0 : opt.iconSize.width();
    const int spacing = glyph.isNull() || text.isEmpty() ? 0 : 4;
    const int textWidth = fontMetrics().horizontalAdvance(text);
    const int shift = down ? 1 : 0;
    // Centres glyph, gap and text as one block. For example, width 100, glyph 16, spacing 4 and
    // text 40 give left 20, or 21 when pressed.
    const int left = (width() - glyphWidth - spacing - textWidth) / 2 + shift;
    const int textLeft = side_ == Glyph::Right ? left : left + glyphWidth + spacing;
    const int glyphLeft = side_ == Glyph::Right ? left + textWidth + spacing : left;
    if (!glyph.isNull()) {
        style()->drawItemPixmap(&p, QRect(glyphLeft, shift, glyphWidth, height()), Qt::AlignCenter,
                                glyph);
    }
    p.setPen(caption);
    p.setFont(font());
    // Draws the unstripped text with TextShowMnemonic so the accelerator is underlined. The width
    // was measured on the stripped text, plus one pixel of slack.
    p.drawText(QRect(textLeft, shift, textWidth + 1, height()),
               Qt::AlignCenter | Qt::TextShowMnemonic, opt.text);
}

}  // namespace sedrano
