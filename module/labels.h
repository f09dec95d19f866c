// The two label kinds of the wizard pages.
#pragma once

#include "platform/qt/controls.h"

namespace sedrano {

// The prompt label of an input group laid out without a frame: "Chosen:",
// maroon, bold.
class TLabelChoice : public TLabel {
    Q_OBJECT
  public:
    explicit TLabelChoice(const QString& name, QWidget* parent = nullptr);
    explicit TLabelChoice(QWidget* parent = nullptr) : TLabelChoice(QString(), parent) {}
};

// The heading of a wizard page: 14 points, white.
class TPageTitle : public TLabel {
    Q_OBJECT
  public:
    explicit TPageTitle(const QString& name, QWidget* parent = nullptr);
    explicit TPageTitle(QWidget* parent = nullptr) : TPageTitle(QString(), parent) {}

    // The sizes QLabel gives one line of plain text, measured once: QLabel
    // lays the text out three times for its two hints, and the form's layout
    // asks the titles of all 19 pages when the wizard is first shown. Any
    // other label shape (a frame, margins, an indent, word wrap, rich text,
    // no text or several lines) is measured by QLabel.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  private:
    bool OneLine() const;
    mutable QString hintText_;
    mutable QFont hintFont_;
    mutable QSize hint_;
};

}  // namespace sedrano
