// The numeric input edit of the wizard pages and the parameter dialog.
//
// Only the characters of a number can be typed. The text is parsed when the
// user presses Enter or leaves the edit (Validate); the parsed number is kept
// in Value and OnValidate is raised, on which the input handlers hang. The
// background shows the value against two pairs of limits: yellow outside the
// rule values (ValueLo .. ValueHi), red with white text outside the hard
// limits (ValueMin .. ValueMax). ValueMissing marks a field without input.
//
// Every focus loss to another control validates. A text that is still the
// value's own text keeps the value as it is, so that tabbing through a page
// never rewrites (and rounds) a stored number. Focus lost to another window,
// a popup or context menu, or because the window is hidden or closed,
// validates nothing.
//
// Values are held as double.
#pragma once

#include <cstdint>

#include <QLineEdit>

#include "platform/qt/colors.h"

namespace sedrano {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class TEditFloat : public QLineEdit {
    Q_OBJECT
  public:
    // Height 19, width 61, right-aligned, value 0, empty text, all limits and
    // the missing value 0.
    explicit TEditFloat(const QString& name, QWidget* parent = nullptr);
    explicit TEditFloat(QWidget* parent = nullptr) : TEditFloat(QString(), parent) {}

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    TColor DefaultFontColor() const { return defaultFontColor_; }
    TColor DefaultColor() const { return defaultColor_; }
    // The background and font colour in effect.
    TColor Color() const { return color_; }
    TColor FontColor() const { return fontColor_; }

    // Stored only; the text is always in the general number format.
    QString DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& format);

    double Value() const { return value_; }
    double ValueMissing() const { return valueMissing_; }
    double ValueMax() const { return valueMax_; }
    double ValueHi() const { return valueHi_; }
    double ValueLo() const { return valueLo_; }
    double ValueMin() const { return valueMin_; }
    bool HideMissing() const { return hideMissing_; }
    void SetHideMissing(bool hide) { hideMissing_ = hide; }

    // Value := v, the text := v in the general number format, recolour.
    // OnValidate is not raised.
    virtual void SetValue(double v);
    // Store the limit or missing value, then recolour.
    virtual void SetValueMissing(double v);
    virtual void SetValueMax(double v);
    virtual void SetValueHi(double v);
    virtual void SetValueLo(double v);
    virtual void SetValueMin(double v);
    // The text := s; when s is a number, Value := it and recolour; otherwise
    // Value and the colours stay.
    virtual void SetAsString(const QString& s);
    virtual QString GetAsString() const;

    // Rounds each limit to `decimals` decimal places (halves to even; a
    // negative count rounds to tens, hundreds, ...) and sets Min, Lo, Hi, Max
    // in this order.
    void SetLimits(std::int8_t decimals, double min, double lo, double hi, double max);

    // Parses the text (a text that is no number gives ValueMissing; the
    // value's own text keeps the value unrounded), recolours and raises
    // OnValidate.
    void Validate();
    // Validates when the user has edited the text since the value was last
    // set or validated (used when a form is confirmed while the edit still has
    // the focus).
    void CommitEdit();
    // While OnValidate is raised: whether the user edited the text since the
    // value was last set or validated. Leaving or confirming an edit whose
    // text was not edited validates too; handlers that must not rewrite (and
    // round) a stored number then ignore it. False outside OnValidate.
    bool Edited() const { return edited_; }

  signals:
    void OnValidate(TEditFloat* sender);
    // The edit received the input focus from another control of its window.
    void OnEnter(TEditFloat* sender);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void UpdateColors();
    void ApplyColors();
    void ShowValue();

    TAlignment alignment_ = TAlignment::taRightJustify;
    TColor defaultFontColor_ = clWindowText;
    TColor defaultColor_ = clWindow;
    TColor color_ = clWindow;
    TColor fontColor_ = clWindowText;
    QString displayFormat_;
    double value_ = 0;
    double valueMissing_ = 0;
    double valueMax_ = 0;
    double valueHi_ = 0;
    double valueLo_ = 0;
    double valueMin_ = 0;
    bool hideMissing_ = false;
    bool focusSuspended_ = false;  // focus left for another window or a popup
    bool edited_ = false;          // see Edited()
};

// Parses a number text of the numeric edit with the regional decimal
// separator. False for anything that is not a finite number.
bool ParseEditNumber(const QString& text, double& value);

}  // namespace sedrano
