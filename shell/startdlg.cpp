/*
 * Builds the start dialog's widgets in code and records the user's pick in choice_ and
 * selectedFile_ for the caller to read after OK. The constructor lays out a bordered top panel
 * with the greeting, three radio buttons and the recent-file list above a row with OK and Cancel,
 * then fixes the size and sets the captions. The radio handlers set choice 0 or 1 and drop any
 * chosen file. Picking a list row checks the recent-file button and sets choice 2.
 */
#include "shell/startdlg.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/colors.h"
#include "platform/qt/controls.h"
#include "platform/qt/dpi.h"
#include "platform/qt/qstrings.h"
#include "resources/strid.h"

namespace sedrano {

// At 192 ppi this gives 640 x 494, twice the base size at 96 ppi.
QSize TDlgIntro::FormSize(int pixelsPerInch) {
    return {ScaleByPpi(320, pixelsPerInch), ScaleByPpi(247, pixelsPerInch)};
}

TDlgIntro::TDlgIntro(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("DlgIntro"));
    setWindowTitle(LoadQStr(str::ProductName));

    // Two copies of the dialog's font: the top panel takes the bold one, and the list inside it is
    // set back to the regular one.
    QFont bold = font();
    bold.setBold(true);
    QFont regular = font();
    regular.setBold(false);

    auto* upper = new QFrame(this);
    upper->setObjectName(QStringLiteral("pnlTop"));
    upper->setFrameShape(QFrame::StyledPanel);
    upper->setFont(bold);
    LblGreetings = new QLabel(upper);
    LblGreetings->setObjectName(QStringLiteral("LblGreetings"));
    rbNew = new TRadioButton(QStringLiteral("rbNew"), upper);
    rbOpen = new TRadioButton(QStringLiteral("rbOpen"), upper);
    cbRecent = new TRadioButton(QStringLiteral("cbRecent"), upper);
    GroupRadioButtons({rbNew, rbOpen, cbRecent}, this);
    lbxRecent = new QListWidget(upper);
    lbxRecent->setObjectName(QStringLiteral("lbxRecent"));
    lbxRecent->setFont(regular);
    lbxRecent->setMinimumWidth(ScaleToScreen(200));
    lbxRecent->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A plain one-pixel grey line: the style's sunken frame loses edges at
    // fractional screen scales (1.5), most visibly while the list is greyed.
    lbxRecent->setFrameShape(QFrame::Box);
    lbxRecent->setFrameShadow(QFrame::Plain);
    {
        QPalette pal = lbxRecent->palette();
        pal.setColor(QPalette::WindowText, ToQColor(clGray));
        lbxRecent->setPalette(pal);
    }
    auto* upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(8, 6, 8, 6);
    upperLayout->setSpacing(3);
    upperLayout->addWidget(LblGreetings);
    upperLayout->addWidget(rbNew);
    upperLayout->addWidget(rbOpen);
    upperLayout->addWidget(cbRecent);
    upperLayout->addWidget(lbxRecent, 1);

    auto* lower = new QWidget(this);
    lower->setObjectName(QStringLiteral("pnlBottom"));
    BtnOK = new QPushButton(lower);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    BtnCancel = new QPushButton(lower);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    auto* lowerLayout = new QHBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addStretch(1);
    lowerLayout->addWidget(BtnOK);
    lowerLayout->addWidget(BtnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(upper, 1);
    layout->addWidget(lower);

    // 1: the size by the screen's resolution, not scaled further.
    setFixedSize(FormSize(ScreenPixelsPerInch()));

    // 2: the captions.
    rbNew->setText(LoadQStr(str::IntroNew));
    rbOpen->setText(LoadQStr(str::IntroOpen));
    cbRecent->setText(LoadQStr(str::IntroRecent));
    BtnOK->setText(LoadQStr(str::IntroOk));
    BtnCancel->setText(LoadQStr(str::IntroCancel));
    LblGreetings->setText(LoadQStr(str::IntroGreetings));

    // The radio buttons report through their OnClick signal. The list reports both mouse clicks
    // and moves of its current row, so the arrow keys also pick a file.
    connect(rbNew, &TRadioButton::OnClick, this, &TDlgIntro::rbNewClick);
    connect(rbOpen, &TRadioButton::OnClick, this, &TDlgIntro::rbOpenClick);
    connect(cbRecent, &TRadioButton::OnClick, this, &TDlgIntro::cbRecentClick);
    connect(lbxRecent, &QListWidget::itemClicked, this, &TDlgIntro::lbxRecentClick);
    connect(lbxRecent, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) lbxRecentClick();
    });
    // OK and Cancel only close the dialog; the click handlers have already recorded the choice.
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // 3: a new calculation unless the user chooses otherwise.
    choice_ = 0;
    // Choice 0 with rbNew checked starts the dialog in a matching state, and the empty list leaves
    // the recent option disabled until SetRecentFiles gives it names.
    rbNew->SetChecked(true);
    SetRecentFiles({});
}

void TDlgIntro::SetRecentFiles(const QStringList& list) {
    recentFiles_ = list;
    const QSignalBlocker block(lbxRecent);  // filling the list is no click
    lbxRecent->clear();
    lbxRecent->addItems(list);
    // No row starts current, so nothing in the list is chosen until the user picks one.
    lbxRecent->setCurrentRow(-1);
    const bool any = !list.isEmpty();
    lbxRecent->setEnabled(any);
    cbRecent->setEnabled(any);
}

void TDlgIntro::rbNewClick() {
    // Clearing the file keeps a row picked earlier from being read once the user turns to another
    // option.
    selectedFile_.clear();
    choice_ = 0;
}

void TDlgIntro::rbOpenClick() {
    selectedFile_.clear();
    choice_ = 1;
}

void TDlgIntro::cbRecentClick() {
    // Only the list's enabled state follows this button; choice_ changes only when a row is
    // picked.
    lbxRecent->setEnabled(cbRecent->isChecked());
}

void TDlgIntro::lbxRecentClick() {
    const QListWidgetItem* item = lbxRecent->currentItem();
    if (!item) return;
    // Checking the recent-file button keeps the radio buttons in step with choice 2 when the pick
    // comes from the list.
    cbRecent->SetChecked(true);
    selectedFile_ = item->text();
    choice_ = 2;
}

}  // namespace sedrano
