// A titled group box drawn the same way in every style: the frame line runs
// through the middle of the caption, which interrupts it near the left edge.
//
// Styles that set the caption above the frame (Fusion does) push the frame
// line down by a whole text line, onto the first row of controls that a
// form places at fixed positions just under the caption. Here the line sits
// at half the caption's height, so a control placed below the caption stays
// clear of both. A control placed on the frame line itself (a check box
// beside the caption) interrupts the line as the caption does.
#pragma once

#include <QGroupBox>

namespace sedrano {

class TGroupBox : public QGroupBox {
    Q_OBJECT
  public:
    TGroupBox(const QString& name, const QString& caption, QWidget* parent);

    // Where the caption is drawn, and the top of the frame line, in the
    // box's own coordinates.
    QRect CaptionRect() const;
    int FrameTop() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sedrano
