/*
 * Provides a dialog for choosing the data and template directories, built from a reusable line
 * edit with a browse button. TDirectoryEdit opens a folder picker seeded with its current text and
 * emits OnAfterDialog only when a folder was picked. TDlgPath loads the current paths from Paths()
 * each time it is shown. A folder picked with the button is applied to Paths() at once. On OK,
 * both edits are applied again so that typed text counts too; Cancel skips only that final step.
 */
#include "shell/dlgpath.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/modal.h"
#include "platform/qt/qstrings.h"
#include "platform/qt/styleicon.h"
#include "resources/strid.h"
#include "shell/paths.h"
#include "shell/prompts.h"

namespace sedrano {

TDirectoryEdit::TDirectoryEdit(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    Edit = new QLineEdit(this);
    Edit->setObjectName(name + QStringLiteral("Text"));
    Button = new QToolButton(this);
    Button->setObjectName(name + QStringLiteral("Button"));
    Button->setIcon(StyleIcon(QStyle::SP_DirOpenIcon));
    // With no focus, the browse button stays out of the tab order and focus remains on the text.
    Button->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(Edit, 1);
    layout->addWidget(Button);
    // Focusing the composite widget moves focus into the line edit.
    setFocusProxy(Edit);
    connect(Button, &QToolButton::clicked, this, &TDirectoryEdit::Browse);
}

QString TDirectoryEdit::Text() const {
    return Edit->text();
}

void TDirectoryEdit::SetText(const QString& text) {
    Edit->setText(text);
}

void TDirectoryEdit::Browse() {
    // An empty result is taken as a cancelled picker: the text stays and no signal is sent.
    const QString picked = Prompts().FolderName(this, DialogText, Text());
    if (picked.isEmpty()) return;
    SetText(picked);
    emit OnAfterDialog();
}

TDlgPath::TDlgPath(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DlgPath"));
    lbDataPath = new QLabel(this);
    lbDataPath->setObjectName(QStringLiteral("lbDataPath"));
    edDataPath = new TDirectoryEdit(QStringLiteral("edDataPath"), this);
    lbTemplPath = new QLabel(this);
    lbTemplPath->setObjectName(QStringLiteral("lbTemplPath"));
    edTemplPath = new TDirectoryEdit(QStringLiteral("edTemplPath"), this);
    // The buddies point at the inner edits so each label's mnemonic focuses the text.
    lbDataPath->setBuddy(edDataPath->Edit);
    lbTemplPath->setBuddy(edTemplPath->Edit);

    BtnOK = new QPushButton(LoadQStr(str::IntroOk), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    BtnCancel = new QPushButton(LoadQStr(str::IntroCancel), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(lbDataPath);
    layout->addWidget(edDataPath);
    layout->addSpacing(8);
    layout->addWidget(lbTemplPath);
    layout->addWidget(edTemplPath);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(348, 178);

    // The program's texts.
    setWindowTitle(LoadQStr(str::DirSettingsCaption));
    lbDataPath->setText(LoadQStr(str::DirCalculationFiles));
    lbTemplPath->setText(LoadQStr(str::DirTemplates));
    // DialogText is the caption passed to the folder picker, so it must be set before Browse can
    // run.
    edDataPath->DialogText = LoadQStr(str::DirForCalculations);
    edTemplPath->DialogText = LoadQStr(str::DirForTemplates);

    connect(edDataPath, &TDirectoryEdit::OnAfterDialog, this, &TDlgPath::edDataPathAfterDialog);
    connect(edTemplPath, &TDirectoryEdit::OnAfterDialog, this, &TDlgPath::edTemplPathAfterDialog);
}

void TDlgPath::showEvent(QShowEvent* event) {
    // The fields are filled on each showing, not in the constructor. Paths applied while browsing
    // during an earlier, cancelled showing therefore appear again.
    edDataPath->SetText(Paths().DataPathNoSlash);
    edTemplPath->SetText(Paths().TemplatePathNoSlash);
    QDialog::showEvent(event);
}

void TDlgPath::edDataPathAfterDialog() {
    // Text that is blank after trimming leaves the path unchanged. Otherwise the untrimmed text is
    // passed on.
    if (!edDataPath->Text().trimmed().isEmpty()) Paths().SetDataPath(edDataPath->Text());
}

void TDlgPath::edTemplPathAfterDialog() {
    if (!edTemplPath->Text().trimmed().isEmpty()) Paths().SetTemplatePath(edTemplPath->Text());
}

bool TDlgPath::Execute() {
    // Only an accepted dialog applies the edited text, data path first, then template path.
    if (RunModal(*this) != QDialog::Accepted) return false;
    edDataPathAfterDialog();
    edTemplPathAfterDialog();
    return true;
}

}  // namespace sedrano
