#include "platform/qt/controls.h"

#include <QButtonGroup>
#include <QLocale>
#include <QValidator>

namespace sedrano {

TCheckBox::TCheckBox(const QString& name, QWidget* parent) : QCheckBox(parent) {
    setObjectName(name);
    connect(this, &QCheckBox::toggled, this, [this](bool) { emit OnClick(); });
}

TPCheck::TPCheck(const QString& name, QWidget* parent) : QCheckBox(parent) {
    setObjectName(name);
    // clicked() comes from the user (mouse, Space), never from setChecked().
    connect(this, &QCheckBox::clicked, this, [this](bool) { emit OnClick(); });
}

TRadioButton::TRadioButton(const QString& name, QWidget* parent) : QRadioButton(parent) {
    setObjectName(name);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) emit OnClick();
    });
}

void TRadioButton::SetChecked(bool checked) {
    if (checked || !isChecked()) {
        setChecked(checked);
        return;
    }
    // Qt refuses to uncheck the checked button of an exclusive group; lift the
    // exclusivity for the moment of the change.
    QButtonGroup* g = group();
    if (g && g->exclusive()) {
        g->setExclusive(false);
        setChecked(false);
        g->setExclusive(true);
    } else if (!g && autoExclusive()) {
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(true);
    } else {
        setChecked(false);
    }
}

QButtonGroup* GroupRadioButtons(std::initializer_list<TRadioButton*> buttons, QObject* owner) {
    auto* group = new QButtonGroup(owner);
    group->setExclusive(true);
    for (TRadioButton* b : buttons) group->addButton(b);
    return group;
}

namespace {

// Refuses a typed or pasted text that is longer than the limit and longer
// than the text before the change. Text set from code passes: QLineEdit's
// setText clears the modified flag before it validates, and every change by
// the user sets it before, so the flag tells the two apart however setText
// was reached (it is not virtual, so TEdit cannot intercept it).
class MaxLengthValidator : public QValidator {
  public:
    MaxLengthValidator(QLineEdit* edit, int maxLength)
        : QValidator(edit), edit_(edit), max_(maxLength), last_(edit->text().size()) {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& t) { last_ = t.size(); });
    }
    State validate(QString& input, int&) const override {
        if (!edit_->isModified()) return Acceptable;
        if (input.size() > max_ && input.size() > last_) return Invalid;
        return Acceptable;
    }

  private:
    const QLineEdit* edit_;
    int max_;
    qsizetype last_;
};

}  // namespace

TEdit::TEdit(const QString& name, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
    connect(this, &QLineEdit::textChanged, this, [this](const QString&) { emit OnChange(); });
}

void TEdit::SetMaxLength(int maxLength) {
    maxLength_ = maxLength > 0 ? maxLength : 0;
    if (QValidator* old = const_cast<QValidator*>(validator())) {
        setValidator(nullptr);
        delete old;
    }
    if (maxLength_ > 0) setValidator(new MaxLengthValidator(this, maxLength_));
}

TDateEdit::TDateEdit(const QString& name, QWidget* parent) : QDateEdit(parent) {
    setObjectName(name);
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    setDisplayFormat(format);
    setMinimumDate(QDate(100, 1, 1));
    setCalendarPopup(true);
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate&) { emit OnChange(); });
}

TSpinEdit::TSpinEdit(const QString& name, QWidget* parent) : QSpinBox(parent) {
    setObjectName(name);
    connect(this, &QSpinBox::valueChanged, this, [this](int) { emit OnChange(); });
}

TComboBox::TComboBox(const QString& name, QWidget* parent) : QComboBox(parent) {
    setObjectName(name);
    connect(this, &QComboBox::activated, this, [this](int) { emit OnChange(); });
}

void TComboBox::SetItemIndex(int index) {
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

QString StripAccelerators(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                shown += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

TLabel::TLabel(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
}

void TLabel::SetCaption(const QString& caption) {
    caption_ = caption;
    setText(StripAccelerators(caption));
}

}  // namespace sedrano
