// The input controls of the forms, with the event rules the forms rely on.
//
// Each control has one event signal that fires exactly as the page loading
// and the input handlers expect:
//
//   TCheckBox     OnClick   when the checked state changes, by the user or
//                           when set from code (QCheckBox::toggled)
//   TPCheck       OnClick   only when the user clicks it (or presses Space);
//                           setting it from code fires nothing
//   TRadioButton  OnClick   when it becomes checked, by the user or from
//                           code (toggled(true)); never when it is unchecked
//   TEdit         OnChange  when the text changes, typed or set from code
//   TDateEdit     OnChange  when the date changes, typed or set from code
//   TSpinEdit     OnChange  when the value changes, typed or set from code
//   TComboBox     OnChange  only when the user chooses an item (activated);
//                           setting the item index from code fires nothing
//
// Signals are never blocked while a page is loaded: the handlers that run
// while the controls are filled write the loaded values back.
//
// Every control takes its control name as objectName.
#pragma once

#include <initializer_list>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

class QButtonGroup;

namespace sedrano {

class TCheckBox : public QCheckBox {
    Q_OBJECT
  public:
    explicit TCheckBox(const QString& name, QWidget* parent = nullptr);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
  signals:
    void OnClick();
};

class TPCheck : public QCheckBox {
    Q_OBJECT
  public:
    explicit TPCheck(const QString& name, QWidget* parent = nullptr);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
  signals:
    void OnClick();
};

class TRadioButton : public QRadioButton {
    Q_OBJECT
  public:
    explicit TRadioButton(const QString& name, QWidget* parent = nullptr);
    bool Checked() const { return isChecked(); }
    // Checking fires OnClick (when it was not checked) and unchecks the other
    // buttons of its group silently. Unchecking is allowed also inside an
    // exclusive group; it fires nothing and checks no other button.
    void SetChecked(bool checked);
  signals:
    void OnClick();
};

// Puts radio buttons into a group of their own (exclusive), so that two pairs
// on one parent work independently. The group is a child of `owner`.
QButtonGroup* GroupRadioButtons(std::initializer_list<TRadioButton*> buttons, QObject* owner);

class TEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit TEdit(const QString& name, QWidget* parent = nullptr);
    QString Text() const { return text(); }
    // The control's one text setter is QLineEdit::setText; SetText is its
    // name on the forms. Text set from code is never cut by the length limit,
    // whether the caller holds a TEdit* or a QLineEdit*.
    void SetText(const QString& text) { setText(text); }
    // Limits what the user can type or paste to `maxLength` characters
    // (0: no limit). From a longer text set from code the user can delete
    // but not add.
    void SetMaxLength(int maxLength);
    int MaxLength() const { return maxLength_; }
  signals:
    void OnChange();

  private:
    int maxLength_ = 0;
};

class TDateEdit : public QDateEdit {
    Q_OBJECT
  public:
    // Shows dates in the user's short date format with four-digit years.
    explicit TDateEdit(const QString& name, QWidget* parent = nullptr);
    QDate Date() const { return date(); }
    void SetDate(const QDate& d) { setDate(d); }
  signals:
    void OnChange();
};

class TSpinEdit : public QSpinBox {
    Q_OBJECT
  public:
    explicit TSpinEdit(const QString& name, QWidget* parent = nullptr);
    int Value() const { return value(); }
    // A value outside the range shows as the nearer bound.
    void SetValue(int v) { setValue(v); }
  signals:
    void OnChange();
};

class TComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit TComboBox(const QString& name, QWidget* parent = nullptr);
    int ItemIndex() const { return currentIndex(); }
    // -1 or an index outside the items: no item selected. Fires nothing.
    void SetItemIndex(int index);
  signals:
    void OnChange();
};

// A static label. Its caption may carry "&" marks of keyboard accelerators:
// they are not shown ("&&" shows one "&").
class TLabel : public QLabel {
    Q_OBJECT
  public:
    explicit TLabel(const QString& name, QWidget* parent = nullptr);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

  private:
    QString caption_;
};

// The shown form of a caption with "&" accelerator marks.
QString StripAccelerators(const QString& caption);

}  // namespace sedrano
