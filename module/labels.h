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
};

}  // namespace sedrano
