/*
 * Builds the module's wizard form: a page control filling the dialog and, under it, a panel of
 * flat buttons that mirror five navigation actions. The buttons are built in the constructor or,
 * when deferred, on the first setVisible(true), while the actions exist from the start. Page moves
 * first commit the focused numeric edit, then skip disabled pages and call UpdateNavigation, which
 * relies on FirstPage and LastPage from UpdatePages and stores the active page in CurrentPage
 * before LoadPage and UpdatePage run. The virtual operations are base defaults that answer fixed
 * values. A control can be focused by name; while the form is hidden that focus waits for
 * FormShow.
 */
#include "module/maindlg.h"

#include <algorithm>

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "module/editfloat.h"
#include "module/varframe.h"
#include "platform/qt/colors.h"
#include "platform/qt/controls.h"
#include "platform/qt/dpi.h"
#include "platform/qt/flatbutton.h"
#include "platform/qt/help.h"
#include "platform/qt/modal.h"
#include "platform/qt/pagecontrol.h"
#include "platform/qt/qstrings.h"
#include "platform/qt/styleicon.h"
#include "resources/strid.h"

namespace sedrano {

namespace {

// Upper-cases only ASCII a to z and leaves every other character as it is, so "nächste" becomes
// "NäCHSTE"; CommandIndex looks commands up in this form.
QString AsciiUpper(const QString& s) {
    QString up = s;
    for (QChar& c : up) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    }
    return up;
}

// A navigation button shows its action: caption (with its accelerator),
// enabled state, visibility, hint.
void BindButton(QToolButton* button, QAction* action) {
    button->setDefaultAction(action);
    // Copies text and visibility now and again on each change signal of the action, so a hidden
    // action, as DlgRefresh starts, hides its button too.
    auto sync = [button, action] {
        button->setText(action->text());
        button->setVisible(action->isVisible());
    };
    sync();
    QObject::connect(action, &QAction::changed, button, sync);
}

}  // namespace

TMainDlg::TMainDlg(QWidget* parent, bool deferNavigation) : QDialog(parent) {
    setObjectName(QStringLiteral("MainDlg"));
    QFont f = font();
    f.setPointSize(8);
    setFont(f);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    PageControl1 = new TPageControl(QStringLiteral("PageControl1"), this);
    layout->addWidget(PageControl1, 1);
    CreateNavigationActions();
    // With deferNavigation the buttons are built on the first setVisible(true) instead; the
    // actions exist either way, so navigation code can use them before then.
    if (!deferNavigation) CreateNavigationButtons();

    // FormCreate.
    const int ppi = ScreenPixelsPerInch();
    resize(FormSize(ppi));
    // Centres the form in the primary screen's available area: a 1920 x 1040 area at 0,0 and a 640
    // x 490 form give the position 640, 275. Without a primary screen the position stays.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    Loading = false;
    DataModified = false;
    CurrentPage = 0;
    Title = QStringLiteral("*** generic module ***");
    FileExt = QStringLiteral(".~gd");
    setWindowTitle(Title);
    TopicList.clear();
    // CommandNames keeps the order of kModuleCommandNames, so a name's index is the TModuleCommand
    // value that FindCommand returns.
    for (const char* name : kModuleCommandNames) CommandNames << QString::fromLatin1(name);
    DataSetList.clear();
}

TMainDlg::~TMainDlg() {
    // FormDestroy: the lists go; the data sets belong to the module.
    TopicList.clear();
    CommandNames.clear();
    DataSetList.clear();
}

void TMainDlg::CreateNavigationActions() {
    auto makeAction = [this](const char* name, const QString& caption) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    DlgOK = makeAction("DlgOK", LoadQStr(str::Ok));
    DlgCancel = makeAction("DlgCancel", LoadQStr(str::Cancel));
    DlgNext = makeAction("DlgNext", LoadQStr(str::Next));
    DlgPrevious = makeAction("DlgPrevious", LoadQStr(str::Previous));
    DlgRefresh = makeAction("DlgRefresh", QStringLiteral("Refresh"));
    DlgRefresh->setVisible(false);
    connect(DlgOK, &QAction::triggered, this, &TMainDlg::DlgOKExecute);
    connect(DlgCancel, &QAction::triggered, this, &TMainDlg::DlgCancelExecute);
    connect(DlgNext, &QAction::triggered, this, &TMainDlg::DlgNextExecute);
    connect(DlgPrevious, &QAction::triggered, this, &TMainDlg::DlgPreviousExecute);
    connect(DlgRefresh, &QAction::triggered, this, &TMainDlg::DlgRefreshExecute);
    DlgPrevious->setIcon(StyleIcon(QStyle::SP_ArrowLeft));
    DlgNext->setIcon(StyleIcon(QStyle::SP_ArrowRight));
    DlgOK->setIcon(StyleIcon(QStyle::SP_DialogApplyButton));
}

void TMainDlg::CreateNavigationButtons() {
    // The guard makes later shows reuse the panel instead of building a second one.
    if (pnlNavigate) return;
    // The panel sits below the page control, the last of the form's widgets.
    pnlNavigate = new QWidget(this);
    pnlNavigate->setObjectName(QStringLiteral("pnlNavigate"));
    pnlNavigate->setFixedHeight(25);
    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPixelSize(12);
    buttonFont.setBold(true);
    auto makeButton = [this, &buttonFont](const char* name, int left, int width, QAction* action,
                                          bool glyphRight) {
        auto* b = new TFlatButton(
            pnlNavigate, glyphRight ? TFlatButton::Glyph::Right : TFlatButton::Glyph::Left);
        b->setObjectName(QString::fromLatin1(name));
        b->setFocusPolicy(Qt::NoFocus);  // a click must not take the focus from an edit
        b->setFont(buttonFont);
        SetFontColor(b, clWhite);
        QPalette pal = b->palette();  // a disabled button shows its caption greyed
        pal.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(clSilver));
        b->setPalette(pal);
        // Buttons get fixed pixel places on the 25-pixel panel, not a layout: from x 187 in steps
        // of 111, with BtnCalc at 117 to 185 left of them.
        b->setGeometry(left, 0, width, 25);
        BindButton(b, action);
        return b;
    };
    BtnCalc = makeButton("BtnCalc", 117, 69, DlgRefresh, false);
    BtnCancel = makeButton("BtnCancel", 187, 111, DlgCancel, false);
    BtnPrevious = makeButton("BtnPrevious", 298, 111, DlgPrevious, false);
    BtnNext = makeButton("BtnNext", 409, 111, DlgNext, true);
    BtnOK = makeButton("BtnOK", 520, 111, DlgOK, true);
    // Added last to the vertical layout, so the panel sits under the page control, which takes all
    // the stretch.
    layout()->addWidget(pnlNavigate);
}

QSize TMainDlg::FormSize(int pixelsPerInch) {
    return QSize(ScaleByPpi(640, pixelsPerInch), ScaleByPpi(490, pixelsPerInch));
}

// --- Virtual operations ----------------------------------------------------------

void TMainDlg::SetHomePath(const QString& value) {
    HomePath = value;
}
void TMainDlg::SetDataPath(const QString& value) {
    DataPath = value;
}
void TMainDlg::SetTemplPath(const QString& value) {
    TemplPath = value;
}

// Base defaults: no load case, no messages shown, a one-line message list, Exec answering true and
// "####" for any info.
std::uint8_t TMainDlg::LoadCaseOfPage(std::uint8_t) {
    return 0;
}

void TMainDlg::UpdatePages() {
    const int count = PageControl1->PageCount();
    // With no enabled page FirstPage stays at the page count and LastPage at 0; with pages 1 and 3
    // enabled out of five, FirstPage is 1 and LastPage 3.
    FirstPage = count;
    LastPage = 0;
    for (int i = 0; i < count; ++i) {
        if (PageControl1->Page(i)->Enabled()) {
            FirstPage = std::min(FirstPage, i);
            LastPage = std::max(LastPage, i);
        }
    }
}

bool TMainDlg::ShowMessages(const QString&) {
    return false;
}

bool TMainDlg::GetMessages(QStringList& list) {
    list << QStringLiteral("Keine Meldungen.<br>");
    return true;
}

std::int32_t TMainDlg::PageIndexOf(const QWidget* control) {
    // Walks up from the parent to the first tab sheet of PageControl1, passing sheets of other
    // page controls; -1 when the control lies on none.
    if (!control) return -1;
    for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
        const auto* sheet = qobject_cast<const TTabSheet*>(w);
        if (sheet && sheet->PageControl() == PageControl1) return sheet->PageIndex();
    }
    return -1;
}

void TMainDlg::UpdateNavigation() {
    const int i = PageControl1->ActivePageIndex();
    DlgPrevious->setEnabled(i > FirstPage);
    DlgNext->setEnabled(i < LastPage);
    // OK shows on every page in open edit mode, otherwise only on the last enabled page.
    DlgOK->setVisible(EditMode == kEditOpen || i == LastPage);
    // The byte keeps "no page" (-1) as 255, which selects no page again.
    CurrentPage = static_cast<std::uint8_t>(i);
    // Runs with CurrentPage already holding the new index; LoadPage comes before UpdatePage, and
    // both do nothing in this base.
    LoadPage();
    UpdatePage();
}

void TMainDlg::LoadPage() {}
void TMainDlg::UpdatePage() {}
void TMainDlg::Reserved1() {}
std::int32_t TMainDlg::Reserved2() {
    return 0;
}
std::int32_t TMainDlg::Reserved3() {
    return 0;
}

bool TMainDlg::Exec(const QString&, const TExecArg&, std::int32_t, std::int32_t) {
    return true;
}

void TMainDlg::Reserved4() {}

QString TMainDlg::GetInfo(const QString&) {
    return QStringLiteral("####");
}

// --- Other operations --------------------------------------------------------------

int TMainDlg::CommandIndex(const QString& cmd) const {
    // indexOf compares exactly, so a name matches only when its ASCII upper-case form equals the
    // stored name; -1 when none does.
    return static_cast<int>(CommandNames.indexOf(AsciiUpper(cmd)));
}

std::optional<TModuleCommand> TMainDlg::FindCommand(const QString& cmd) const {
    const int index = CommandIndex(cmd);
    // Unknown names and names stored past the command count give no command.
    if (index < 0 || index >= static_cast<int>(kModuleCommandCount)) return std::nullopt;
    return static_cast<TModuleCommand>(index);
}

QWidget* TMainDlg::FindOwnedControl(const QString& name) const {
    if (name.isEmpty()) return nullptr;
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // Names match without regard to case; the first match in findChildren order that is not
        // nested inside an input frame wins, while a frame itself can match.
        if (w->objectName().compare(name, Qt::CaseInsensitive) != 0) continue;
        // The parts of an input frame belong to the frame, not to the form.
        bool part = false;
        for (QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget()) {
            if (qobject_cast<TVarFrameBase*>(p)) part = true;
        }
        if (!part) return w;
    }
    return nullptr;
}

void TMainDlg::FocusControlByName(const QString& name) {
    QWidget* control = FindOwnedControl(name);
    // Labels are drawn on their parent; they cannot take the focus.
    if (!control || qobject_cast<QLabel*>(control)) return;
    const int page = PageIndexOf(control);
    if (page < 0) return;
    PageControl1->SetActivePageIndex(page);
    QWidget* target = control;
    // A frame takes the focus through its edit.
    if (auto* frame = qobject_cast<TVarFrameBase*>(control)) target = frame->Edit;
    // While the form is hidden the focus waits in pendingFocus_ until FormShow.
    if (isVisible()) {
        target->setFocus(Qt::OtherFocusReason);
    } else {
        pendingFocus_ = target;
    }
}

void TMainDlg::CommitPendingInput() {
    // The navigation buttons never take the focus, so a click leaves an edited edit focused and
    // unvalidated; this validates it first.
    if (auto* edit = qobject_cast<TEditFloat*>(focusWidget())) edit->CommitEdit();
}

void TMainDlg::DlgOKExecute() {
    CommitPendingInput();
    // UpdateNavigation stores the shown page and runs LoadPage and UpdatePage before the dialog
    // ends with mrOk.
    UpdateNavigation();
    done(mrOk);
}

void TMainDlg::DlgCancelExecute() {
    done(mrCancel);
}

void TMainDlg::DlgNextExecute() {
    CommitPendingInput();
    const int count = PageControl1->PageCount();
    int i = PageControl1->ActivePageIndex();
    // Nothing happens on the last page.
    if (i + 1 > count - 1) return;
    do {
        ++i;
    } while (i < count - 1 && !PageControl1->Page(i)->Enabled());
    // The loop stops on the last page even when it is disabled, so this test keeps the current
    // page then. Example: five pages, page 1 active, pages 2 and 3 disabled: i runs to 4, shown
    // only if enabled.
    if (PageControl1->Page(i)->Enabled()) {
        PageControl1->SetActivePageIndex(i);
        UpdateNavigation();
    }
}

void TMainDlg::DlgPreviousExecute() {
    CommitPendingInput();
    int i = PageControl1->ActivePageIndex();
    // Nothing happens on page 0; the loop goes back no further than page 0, which is shown only if
    // enabled.
    if (i <= 0) return;
    do {
        --i;
    } while (i > 0 && !PageControl1->Page(i)->Enabled());
    if (PageControl1->Page(i)->Enabled()) {
        PageControl1->SetActivePageIndex(i);
        UpdateNavigation();
    }
}

void TMainDlg::DlgRefreshExecute() {
    UpdatePage();
}

int TMainDlg::ShowModal() {
    return RunModal(*this);
}

void TMainDlg::reject() {
    // A close of the window ends the dialog with mrCancel, as the Cancel action does.
    done(mrCancel);
}

void TMainDlg::FormShow() {
    helpFile_ = ApplicationHelpFile();
    // Shows the page held in CurrentPage, then gives the focus that was asked for while the form
    // was hidden.
    PageControl1->SetActivePageIndex(CurrentPage);
    if (pendingFocus_) {
        pendingFocus_->setFocus(Qt::OtherFocusReason);
        pendingFocus_.clear();
    }
}

void TMainDlg::setVisible(bool visible) {
    // Builds deferred buttons before the first show, so they are laid out with the form.
    if (visible) CreateNavigationButtons();
    QDialog::setVisible(visible);
}

void TMainDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events that come from the window system do not run FormShow again.
    if (!event->spontaneous()) FormShow();
}

void TMainDlg::keyPressEvent(QKeyEvent* event) {
    // Escape is swallowed so that it never closes the dialog, as QDialog would by rejecting.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace sedrano
