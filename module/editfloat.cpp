#include "module/editfloat.h"

#include <cfloat>
#include <cmath>

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPalette>

#include "platform/numtext.h"

namespace sedrano {

bool ParseEditNumber(const QString& text, double& value) {
    return TryStrToFloat(text.toStdString(), value);
}

TEditFloat::TEditFloat(const QString& name, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
    resize(61, 19);
    SetAlignment(TAlignment::taRightJustify);
    // Value, limits and the missing value all start at 0: the default colours.
    ApplyColors();
}

void TEditFloat::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    // Left and centre both leave the text left-aligned.
    setAlignment((alignment == TAlignment::taRightJustify ? Qt::AlignRight : Qt::AlignLeft) |
                 Qt::AlignVCenter);
}

void TEditFloat::SetDisplayFormat(const QString& format) {
    if (format == displayFormat_) return;
    displayFormat_ = format;
    ShowValue();
}

void TEditFloat::ShowValue() {
    setText(QString::fromStdString(FloatToStr(value_)));
}

void TEditFloat::SetValue(double v) {
    value_ = v;
    ShowValue();
    UpdateColors();
}

void TEditFloat::SetValueMissing(double v) {
    valueMissing_ = v;
    UpdateColors();
}

void TEditFloat::SetValueMax(double v) {
    valueMax_ = v;
    UpdateColors();
}

void TEditFloat::SetValueHi(double v) {
    valueHi_ = v;
    UpdateColors();
}

void TEditFloat::SetValueLo(double v) {
    valueLo_ = v;
    UpdateColors();
}

void TEditFloat::SetValueMin(double v) {
    valueMin_ = v;
    UpdateColors();
}

void TEditFloat::SetAsString(const QString& s) {
    setText(s);
    double v = 0;
    if (ParseEditNumber(s, v)) {
        value_ = v;
        UpdateColors();
    }
}

QString TEditFloat::GetAsString() const {
    return text();
}

void TEditFloat::SetLimits(std::int8_t decimals, double min, double lo, double hi, double max) {
    const double f = std::pow(10.0, static_cast<double>(decimals));
    auto round = [f](double limit) { return RoundHalfEven(limit * f) / f; };
    min = round(min);
    lo = round(lo);
    hi = round(hi);
    max = round(max);
    SetValueMin(min);
    SetValueLo(lo);
    SetValueHi(hi);
    SetValueMax(max);
}

void TEditFloat::Validate() {
    const bool edited = isModified();
    // A text that is still the value's own general-format text stands for
    // that value: parsing it back could only round away digits beyond the
    // fifteenth.
    if (text() != QString::fromStdString(FloatToStr(value_))) {
        double v = 0;
        value_ = ParseEditNumber(text(), v) ? v : valueMissing_;
    }
    setModified(false);
    UpdateColors();
    edited_ = edited;
    emit OnValidate(this);
    edited_ = false;
}

void TEditFloat::CommitEdit() {
    if (isModified()) Validate();
}

namespace {

// The limit tests compare decimal numbers: a typed 20.02 is not above
// 1.001 x 20, although the nearest doubles of 20.02 and of 1.001 would say so.
// A value within a few units of the last place of the bound counts as on it.
double BoundSlack(double bound) {
    return std::fabs(bound) * (8 * DBL_EPSILON);
}
bool Below(double value, double bound) {
    return value < bound - BoundSlack(bound);
}
bool Above(double value, double bound) {
    return value > bound + BoundSlack(bound);
}

}  // namespace

void TEditFloat::UpdateColors() {
    TColor c = defaultColor_;
    fontColor_ = defaultFontColor_;
    if (value_ == valueMissing_) {
        // The background keeps whatever colour it had.
        if (hideMissing_) fontColor_ = defaultColor_;
        ApplyColors();
        return;
    }
    if (valueHi_ > valueLo_ && Below(value_, 0.999 * valueLo_) && valueLo_ != valueMissing_)
        c = clYellow;
    if (valueMax_ > valueMin_ && Below(value_, 0.999 * valueMin_) && valueMin_ != valueMissing_)
        c = clRed;
    if (valueHi_ > valueLo_ && Above(value_, 1.001 * valueHi_) && valueHi_ != valueMissing_)
        c = clYellow;
    if (valueMax_ > valueMin_ && Above(value_, 1.001 * valueMax_) && valueMax_ != valueMissing_)
        c = clRed;
    color_ = c;
    if (c == clRed) fontColor_ = clWhite;
    ApplyColors();
}

void TEditFloat::ApplyColors() {
    const QColor base = ToQColor(color_);
    const QColor text = ToQColor(fontColor_);
    // Setting the same colours again would change nothing but costs a palette
    // resolution and a change event each time (every value and limit set
    // recolours).
    const QPalette& current = palette();
    auto holds = [&current](QPalette::ColorRole role, const QColor& c) {
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            if (!current.isBrushSet(group, role) || current.brush(group, role) != QBrush(c))
                return false;
        }
        return true;
    };
    if (holds(QPalette::Base, base) && holds(QPalette::Text, text)) return;
    QPalette pal = current;
    pal.setColor(QPalette::Base, base);
    pal.setColor(QPalette::Text, text);
    setPalette(pal);
}

void TEditFloat::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        clear();
        setModified(true);
        event->accept();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Validate();
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Keys without a character (cursor keys, Delete, ...) and shortcuts (copy,
    // paste, undo, select all) are not typed characters.
    const Qt::KeyboardModifiers shortcutMods =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Delete carries the control character 0x7F on X11: it edits, it types
    // nothing.
    if (typed.isEmpty() || key == Qt::Key_Delete || (event->modifiers() & shortcutMods)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (typed.size() != 1) return;
    const QChar c = typed[0];
    if (c == QLatin1Char('\b') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString current = text();
    if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
        if (current.contains(QLatin1Char(',')) || current.contains(QLatin1Char('.'))) return;
        QKeyEvent separator(event->type(), event->key(), event->modifiers(),
                            QString(QLatin1Char(DecimalSeparator())), event->isAutoRepeat(),
                            static_cast<ushort>(event->count()));
        QLineEdit::keyPressEvent(&separator);
        return;
    }
    if (c == QLatin1Char('-')) {
        if (current.contains(QLatin1Char('-'))) return;
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Every other character is refused.
}

void TEditFloat::inputMethodEvent(QInputMethodEvent* event) {
    // Text that an input method composes (dead keys, compose sequences) is
    // typed character by character through the key filter.
    const QString commit = event->commitString();
    if (commit.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent preedit(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&preedit);
    for (const QChar c : commit) {
        QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        keyPressEvent(&typed);
    }
    event->accept();
}

namespace {
bool IsOutsideReason(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}
}  // namespace

void TEditFloat::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (focusSuspended_) {
        // The focus comes back from another window or a popup.
        focusSuspended_ = false;
        return;
    }
    if (IsOutsideReason(event->reason()) && event->reason() != Qt::ActiveWindowFocusReason) return;
    emit OnEnter(this);
}

void TEditFloat::focusOutEvent(QFocusEvent* event) {
    const bool outside = IsOutsideReason(event->reason());
    const bool closing = !window()->isVisible();
    if (outside && !closing) focusSuspended_ = true;
    if (!outside && !closing) Validate();
    QLineEdit::focusOutEvent(event);
}

}  // namespace sedrano
