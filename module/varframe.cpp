/*
 * Builds the labelled input frames. The base constructor creates the designation label, the
 * numeric edit, the prompt and the unit label, and places the edit, prompt and unit at the rows
 * each subclass passes; every property then just reads or writes one of these parts. The top lines
 * span the frame's width through LayoutTopLines, which resizeEvent reruns after each resize and
 * each subclass constructor calls once its own parts exist. TVarFrame3 adds a hint line below the
 * designation, plus SetLimits, which sets the edit's limits and that line together.
 */
#include "module/varframe.h"

#include "module/editfloat.h"
#include "platform/qt/colors.h"
#include "platform/qt/controls.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/qstrings.h"
#include "resources/strid.h"

namespace sedrano {

namespace {
constexpr int kFrameWidth = 180;
constexpr int kLineHeight = 17;

QFont FrameFont(const QFont& base) {
    QFont f = base;
    f.setPointSize(8);
    f.setBold(true);
    return f;
}
}  // namespace

TVarFrameBase::TVarFrameBase(const QString& name, QWidget* parent, int height, int editTop,
                             int unitTop)
    : QFrame(parent) {
    setObjectName(name);
    // Set before any part is created, so the labels and the edit start from the bold 8-point font
    // instead of the parent's.
    setFont(FrameFont(font()));
    resize(kFrameWidth, height);

    FBezeichnung = new THTMLabel(QStringLiteral("FBezeichnung"), this);
    FBezeichnung->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Edit = new TEditFloat(QStringLiteral("Edit"), this);
    Edit->setGeometry(62, editTop, 61, 17);
    Edit->SetAlignment(TAlignment::taRightJustify);
    Edit->SetValue(123);

    FPrompt = new TLabel(QStringLiteral("FPrompt"), this);
    SetFontColor(FPrompt, clMaroon);
    FPrompt->move(0, editTop);
    SetPrompt(LoadQStr(str::Chosen));

    FEinheit = new THTMLabel(QStringLiteral("FEinheit"), this);
    FEinheit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FEinheit->setGeometry(126, unitTop, 46, 19);
}

void TVarFrameBase::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    LayoutTopLines();
}

void TVarFrameBase::LayoutTopLines() {
    FBezeichnung->setGeometry(0, 0, width(), kLineHeight);
}

QString TVarFrameBase::Bezeichnung() const {
    return FBezeichnung->HTMLText();
}

void TVarFrameBase::SetBezeichnung(const QString& html) {
    FBezeichnung->SetHTMLText(html);
}

QString TVarFrameBase::Einheit() const {
    return FEinheit->HTMLText();
}

void TVarFrameBase::SetEinheit(const QString& html) {
    FEinheit->SetHTMLText(html);
    // Sized horizontally to its text.
    FEinheit->resize(LabelSizeHint(*FEinheit).width(), FEinheit->height());
}

QString TVarFrameBase::Prompt() const {
    return FPrompt->Caption();
}

void TVarFrameBase::SetPrompt(const QString& caption) {
    FPrompt->SetCaption(caption);
    // Sized to its text (what adjustSize does for a label).
    if (const QSize size = LabelSizeHint(*FPrompt); size.isValid()) FPrompt->resize(size);
}

double TVarFrameBase::Value() const {
    return Edit->Value();
}

void TVarFrameBase::SetValue(double v) {
    Edit->SetValue(v);
}

TVarFrame2::TVarFrame2(const QString& name, QWidget* parent)
    : TVarFrameBase(name, parent, 36, 18, 17) {
    // 36 high, with the edit at 18 and the unit at 17, leaves one top line above the edit; the
    // designation is laid out across the width now rather than at the first resize.
    LayoutTopLines();
}

// 55 high, with the edit and the unit at 35, leaves two 17-pixel lines above them: the designation
// at 0 and the hint at 17.
TVarFrame3::TVarFrame3(const QString& name, QWidget* parent)
    : TVarFrameBase(name, parent, 55, 35, 35) {
    FHinweis = new THTMLabel(QStringLiteral("FHinweis"), this);
    FHinweis->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetFontColor(FHinweis, clNavy);
    LayoutTopLines();
}

void TVarFrame3::LayoutTopLines() {
    TVarFrameBase::LayoutTopLines();
    // The check keeps a layout pass from reaching the hint before the constructor has created it.
    if (FHinweis) FHinweis->setGeometry(0, kLineHeight, width(), kLineHeight);
}

QString TVarFrame3::Hinweis() const {
    return FHinweis->HTMLText();
}

void TVarFrame3::SetHinweis(const QString& html) {
    FHinweis->SetHTMLText(html);
}

void TVarFrame3::SetLimits(const QString& hint, std::int8_t decimals, double min, double lo,
                           double hi, double max) {
    Edit->SetLimits(decimals, min, lo, hi, max);
    FHinweis->SetHTMLText(hint);
}

}  // namespace sedrano
