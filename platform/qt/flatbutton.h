// A flat speed button: caption and glyph drawn centred as one group, the
// glyph on the side it was given, straight on the parent's colour.
//
// The style's own panel for a raised tool button is light whatever the
// parent is, which leaves a light caption (the wizard's white navigation
// buttons) unreadable under the mouse. This button draws its own states
// from its caption colour instead: under the mouse a faint tint of the
// caption colour and a thin outline, pressed a shade away from the caption
// colour with the content moved by a pixel, focused a dotted outline,
// disabled the palette's disabled caption colour. The caption therefore keeps
// its contrast with what lies behind it in every state.
#pragma once

#include <QToolButton>

namespace sedrano {

class TFlatButton : public QToolButton {
    Q_OBJECT
  public:
    enum class Glyph { Left, Right };
    explicit TFlatButton(QWidget* parent, Glyph side = Glyph::Left);

    // The caption colour of the state the button is in (the palette's
    // ButtonText of the active or the disabled group).
    QColor CaptionColor() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Glyph side_;
};

}  // namespace sedrano
