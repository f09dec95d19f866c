/*
 * Shows a report renderer's pages in a maximised dialog with a toolbar for page stepping, zoom,
 * pan, one or two pages, printing and closing. The form owns its renderer: a frozen copy of a
 * caller's renderer, or one whose document was taken over. Build wires actions into the toolbar,
 * puts two page boxes inside a scroll area, and then runs the status form, whose answer becomes
 * the page count that bounds the Next button and the print range. ScrollBox1Resize places the
 * boxes from the zoom choice and the visible area. Each TPageBox asks the form which page it shows
 * and draws it scaled from layout pixels to its own size. Mouse input on the first box zooms or
 * pans.
 */
#include "print/previewform.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/dpi.h"
#include "platform/qt/hint.h"
#include "platform/qt/modal.h"
#include "platform/qt/qstrings.h"
#include "print/progressform.h"
#include "resources/strid.h"

namespace sedrano {
namespace {

// Entries 3 to 11 of the zoom box, as the layout lists them.
const char* const kZoomTexts[] = {" 25 % ", " 50 %", " 75 %", "100 %", "125 %",
                                  "150 %",  "200 %", "300 %", "400 %"};

// The action is parented to `owner`, so Qt deletes it with the form; the object name, icon and
// hint are set once here.
QAction* NewAction(QObject* owner, const char* name, const QString& caption, int hintId,
                   TPreviewPicture picture) {
    auto* action = new QAction(PreviewIcon(picture), caption, owner);
    action->setObjectName(QLatin1String(name));
    ApplyHint(action, LoadQStr(hintId));
    return action;
}

}  // namespace

// Freeze gives the form its own copy of the laid-out document, so later loads into `viewer` leave
// the preview as it is.
TPreviewForm::TPreviewForm(QWidget* owner, const TPageRenderer& viewer, TPrintHooks hooks,
                           bool& abort)
    : QDialog(owner), pages_(viewer.Freeze()), hooks_(std::move(hooks)) {
    Build(owner, abort);
}

// The form takes ownership of a renderer already made for it, for example by TPageRenderer::Take.
TPreviewForm::TPreviewForm(QWidget* owner, std::unique_ptr<TPageRenderer> pages, TPrintHooks hooks,
                           bool& abort)
    : QDialog(owner), pages_(std::move(pages)), hooks_(std::move(hooks)) {
    Build(owner, abort);
}

// The order matters: the toolbar adds the actions made first, and the layout adds the toolbar and
// the scroll area only once they exist. The page count is known only after the status form at the
// end; `abort` is passed on to it and read back by the caller.
void TPreviewForm::Build(QWidget* owner, bool& abort) {
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(LoadQStr(str::PrintPreview));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);

    CreateActions();
    CreateToolBar();
    CreatePages();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar);
    layout->addWidget(ScrollBox1, 1);
    // This needs PB1 and PB2 from CreatePages, because it puts the zoom cursor on both boxes to
    // match the Zoom action checked in CreateActions.
    PreviewZoomExecute();
    // Maximised; the whole screen also where no window manager maximises.
    if (QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);

    // The status form is parented to the owner when there is one, and to this dialog otherwise.
    TPrnStatusForm status(owner ? owner : this);
    pageCount_ = status.DoPreview(*pages_, abort);
}

TPreviewForm::~TPreviewForm() = default;

void TPreviewForm::CreateActions() {
    PreviewClose = NewAction(this, "PreviewClose", LoadQStr(str::PreviewCloseCaption),
                             str::PreviewCloseHint, TPreviewPicture::Close);
    PreviewPrint = NewAction(this, "PreviewPrint", LoadQStr(str::PreviewPrintCaption),
                             str::PreviewPrintHint, TPreviewPicture::Print);
    PreviewBack = NewAction(this, "PreviewBack", LoadQStr(str::Previous), str::GoToPreviousPage,
                            TPreviewPicture::Back);
    PreviewNext = NewAction(this, "PreviewNext", LoadQStr(str::Next), str::GoToNextPage,
                            TPreviewPicture::Next);
    PreviewFitPage =
        NewAction(this, "PreviewFitPage", QString(), str::ShowWholePage, TPreviewPicture::FitPage);
    PreviewFitWidth =
        NewAction(this, "PreviewFitWidth", QString(), str::FitToPage, TPreviewPicture::FitWidth);
    PreviewZoom = NewAction(this, "PreviewZoom", QString(), str::ZoomMode, TPreviewPicture::Zoom);
    PreviewPan = NewAction(this, "PreviewPan", QString(), str::PanMode, TPreviewPicture::Pan);
    PreviewOnePage = NewAction(this, "PreviewOnePage", LoadQStr(str::OnePageCaption),
                               str::ShowOnePage, TPreviewPicture::OnePage);
    PreviewTwoPages = NewAction(this, "PreviewTwoPages", LoadQStr(str::TwoPagesCaption),
                                str::ShowTwoPages, TPreviewPicture::TwoPages);
    // Qt keeps no group for these actions: each pair (fit page/fit width, zoom/pan, one/two pages)
    // is kept exclusive by its Execute handlers, which check one and uncheck its partner.
    for (QAction* a : {PreviewFitPage, PreviewFitWidth, PreviewZoom, PreviewPan, PreviewOnePage,
                       PreviewTwoPages})
        a->setCheckable(true);
    PreviewZoom->setChecked(true);
    PreviewOnePage->setChecked(true);

    // Each connection uses the form as its context, so it is dropped when the form is destroyed.
    connect(PreviewClose, &QAction::triggered, this, [this] { PreviewCloseExecute(); });
    connect(PreviewPrint, &QAction::triggered, this, [this] { PreviewPrintExecute(); });
    connect(PreviewBack, &QAction::triggered, this, [this] { PreviewBackExecute(); });
    connect(PreviewNext, &QAction::triggered, this, [this] { PreviewNextExecute(); });
    connect(PreviewFitPage, &QAction::triggered, this, [this] { PreviewFitPageExecute(); });
    connect(PreviewFitWidth, &QAction::triggered, this, [this] { PreviewFitWidthExecute(); });
    connect(PreviewZoom, &QAction::triggered, this, [this] { PreviewZoomExecute(); });
    connect(PreviewPan, &QAction::triggered, this, [this] { PreviewPanExecute(); });
    connect(PreviewOnePage, &QAction::triggered, this, [this] { PreviewOnePageExecute(); });
    connect(PreviewTwoPages, &QAction::triggered, this, [this] { PreviewTwoPagesExecute(); });
}

void TPreviewForm::CreateToolBar() {
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setIconSize(QSize(16, 16));

    // The box holds whole page, fit width and user defined first, followed by the nine percentage
    // entries of kZoomTexts.
    cbxZoom = new QComboBox(this);
    cbxZoom->setObjectName(QStringLiteral("cbxZoom"));
    cbxZoom->addItem(LoadQStr(str::ShowWholePage));
    cbxZoom->addItem(LoadQStr(str::FitToPage));
    cbxZoom->addItem(LoadQStr(str::UserDefined));
    for (const char* text : kZoomTexts) cbxZoom->addItem(QLatin1String(text));
    cbxZoom->setCurrentIndex(kZoomFitPage);
    cbxZoom->setFocusPolicy(Qt::NoFocus);
    // QComboBox::activated fires only on a user's choice, so every handler that sets the index in
    // code calls ScrollBox1Resize itself.
    connect(cbxZoom, &QComboBox::activated, this, [this] { ScrollBox1Resize(); });

    ToolBar->addAction(PreviewBack);
    ToolBar->addAction(PreviewNext);
    ToolBar->addSeparator();
    ToolBar->addWidget(cbxZoom);
    ToolBar->addAction(PreviewFitPage);
    ToolBar->addAction(PreviewFitWidth);
    ToolBar->addSeparator();
    ToolBar->addAction(PreviewZoom);
    ToolBar->addAction(PreviewPan);
    ToolBar->addSeparator();
    ToolBar->addAction(PreviewOnePage);
    ToolBar->addAction(PreviewTwoPages);
    ToolBar->addSeparator();
    ToolBar->addAction(PreviewPrint);
    ToolBar->addAction(PreviewClose);
    // Back, Next, Print and Close show picture and text; the others the picture.
    for (QAction* a : ToolBar->actions()) {
        // The zoom box and the separators are not tool buttons; the cast yields null for them and
        // they are skipped.
        auto* button = qobject_cast<QToolButton*>(ToolBar->widgetForAction(a));
        if (!button) continue;
        button->setFocusPolicy(Qt::NoFocus);
        const bool withText =
            a == PreviewBack || a == PreviewNext || a == PreviewPrint || a == PreviewClose;
        button->setToolButtonStyle(withText ? Qt::ToolButtonTextBesideIcon
                                            : Qt::ToolButtonIconOnly);
    }
}

// The scroll area does not resize its widget, so ContainPanel keeps the size that ScrollBox1Resize
// gives it. That panel holds the two white page panels on a dark background. Both the area and its
// viewport are filtered so that their resizes lay the pages out again.
void TPreviewForm::CreatePages() {
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ContainPanel = new QWidget;
    ContainPanel->setObjectName(QStringLiteral("ContainPanel"));
    ContainPanel->setAutoFillBackground(true);
    QPalette shadow = ContainPanel->palette();
    shadow.setColor(QPalette::Window, palette().color(QPalette::Dark));
    ContainPanel->setPalette(shadow);

    // Each white frame gets a TPageBox child, stored through `box`, that ScrollBox1Resize sizes to
    // fill the frame.
    auto makePanel = [this](const char* panelName, const char* boxName, TPageBox*& box) {
        auto* panel = new QFrame(ContainPanel);
        panel->setObjectName(QLatin1String(panelName));
        panel->setAutoFillBackground(true);
        QPalette window = panel->palette();
        window.setColor(QPalette::Window, Qt::white);
        panel->setPalette(window);
        box = new TPageBox(this, panel);
        box->setObjectName(QLatin1String(boxName));
        return panel;
    };
    PagePanel = makePanel("PagePanel", "PB1", PB1);
    PagePanel2 = makePanel("PagePanel2", "PB2", PB2);
    // The second panel stays hidden until a two-page layout sets it visible.
    PagePanel2->hide();

    ScrollBox1->setWidget(ContainPanel);
    ScrollBox1->installEventFilter(this);
    ScrollBox1->viewport()->installEventFilter(this);
}

// The geometry is the renderer's paper at 96 pixels per inch, the same units DrawPage expects.
TPageGeometry TPreviewForm::Geometry() const {
    TPageGeometry g;
    g.PpiX = g.PpiY = TPageRenderer::kLayoutDpi;
    g.Width = pages_->PaperSize().width();
    g.Height = pages_->PaperSize().height();
    return g;
}

// Setting geometries and scroll bar policies raises resize events that eventFilter routes back
// here; `layingOut_` stops that recursion. Zoom is taken back from the layout, so a fitting mode
// leaves the zoom it computed as the starting point for later clicks.
void TPreviewForm::ScrollBox1Resize() {
    if (layingOut_) return;
    layingOut_ = true;
    // Showing or hiding the scroll bars changes the visible area: lay out once
    // more with the new one.
    for (int pass = 0; pass < 2; ++pass) {
        // A box with no current entry falls back to the whole-page entry.
        if (cbxZoom->currentIndex() < 0) cbxZoom->setCurrentIndex(kZoomFitPage);
        const QSize visible = ScrollBox1->viewport()->size();
        const TPreviewLayout l =
            LayoutPreview(cbxZoom->currentIndex(), Zoom, PreviewTwoPages->isChecked(),
                          ScrollBox1->size(), visible, ScreenPixelsPerInch(), Geometry());
        PagePanel->setGeometry(QRect(l.FirstPos, l.PageSize));
        PB1->setGeometry(QRect(QPoint(0, 0), l.PageSize));
        PagePanel2->setVisible(l.SecondVisible);
        PagePanel2->setGeometry(QRect(l.SecondPos, l.PageSize));
        PB2->setGeometry(QRect(QPoint(0, 0), l.PageSize));
        ContainPanel->resize(l.ContainerSize);
        const Qt::ScrollBarPolicy policy =
            l.ScrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        ScrollBox1->setHorizontalScrollBarPolicy(policy);
        ScrollBox1->setVerticalScrollBarPolicy(policy);
        Zoom = l.Zoom;
        // A second pass runs only when switching the scroll bars changed the viewport size used in
        // the first pass.
        if (ScrollBox1->viewport()->size() == visible) break;
    }
    PB1->update();
    PB2->update();
    layingOut_ = false;
}

// CurPage is 0-based (showEvent starts at 0, and paintEvent adds 1 for DrawPage). It is not
// bounded here: only the enabled state of Back and Next keeps it in range.
void TPreviewForm::ShowPage(int n) {
    CurPage = n;
    PB1->update();
    PB2->update();
}

void TPreviewForm::UpdatePageButtons() {
    PreviewNext->setEnabled(CanGoNext(CurPage, pageCount_));
    PreviewBack->setEnabled(CanGoBack(CurPage));
}

void TPreviewForm::PreviewBackExecute() {
    ShowPage(CurPage - 1);
    UpdatePageButtons();
}

void TPreviewForm::PreviewNextExecute() {
    ShowPage(CurPage + 1);
    UpdatePageButtons();
}

void TPreviewForm::PreviewFitPageExecute() {
    PreviewFitPage->setChecked(true);
    PreviewFitWidth->setChecked(false);
    cbxZoom->setCurrentIndex(kZoomFitPage);
    ScrollBox1Resize();
}

void TPreviewForm::PreviewFitWidthExecute() {
    PreviewFitWidth->setChecked(true);
    PreviewFitPage->setChecked(false);
    cbxZoom->setCurrentIndex(kZoomFitWidth);
    ScrollBox1Resize();
}

void TPreviewForm::PreviewZoomExecute() {
    PreviewZoom->setChecked(true);
    PreviewPan->setChecked(false);
    const QCursor zoom = ZoomCursor();
    PB1->setCursor(zoom);
    PB2->setCursor(zoom);
}

void TPreviewForm::PreviewPanExecute() {
    PreviewPan->setChecked(true);
    PreviewZoom->setChecked(false);
    const QCursor hand = HandCursor();
    PB1->setCursor(hand);
    PB2->setCursor(hand);
}

void TPreviewForm::PreviewOnePageExecute() {
    PreviewOnePage->setChecked(true);
    PreviewTwoPages->setChecked(false);
    ScrollBox1Resize();
}

// Two pages always go back to the whole-page fit; switching back to one page keeps the current
// zoom entry.
void TPreviewForm::PreviewTwoPagesExecute() {
    PreviewTwoPages->setChecked(true);
    PreviewOnePage->setChecked(false);
    cbxZoom->setCurrentIndex(kZoomFitPage);
    ScrollBox1Resize();
}

// The dialog offers the full range, from page 1 to the formatted count, and prints from this
// form's own renderer.
void TPreviewForm::PreviewPrintExecute() {
    TPrintDialogSetup setup;
    setup.MinPage = 1;
    setup.MaxPage = pageCount_;
    setup.FromPage = 1;
    setup.ToPage = pageCount_;
    PrintWithDialog(this, *pages_, setup, pageCount_, hooks_);
}

void TPreviewForm::PreviewCloseExecute() {
    accept();
}

// The click point is taken as a fraction of the box before zooming, so it can be found again in
// the grown or shrunk box. For example, a click at (100, 200) in a 400 by 600 box gives 0.25 and
// about 0.33. The width and height checks avoid a division by zero. Any button selects the
// user-defined entry and lays out again, but only left and right change the zoom.
void TPreviewForm::PB1MouseDown(Qt::MouseButton button, QPoint pos) {
    if (PreviewZoom->isChecked()) {
        const double fx = PB1->width() > 0 ? pos.x() / static_cast<double>(PB1->width()) : 0;
        const double fy = PB1->height() > 0 ? pos.y() / static_cast<double>(PB1->height()) : 0;
        if (button == Qt::LeftButton) Zoom = ZoomIn(Zoom);
        if (button == Qt::RightButton) Zoom = ZoomOut(Zoom);
        cbxZoom->setCurrentIndex(kZoomUser);
        ScrollBox1Resize();
        const QPoint scroll = ScrollToClickedPoint(PB1->size(), fx, fy, ScrollBox1->size());
        ScrollBox1->horizontalScrollBar()->setValue(scroll.x());
        ScrollBox1->verticalScrollBar()->setValue(scroll.y());
    } else if (PreviewPan->isChecked()) {
        PanStart = pos;
        Panning = true;
    }
}

// The scroll bars move by the offset from the press point, in box coordinates;
// QScrollBar::setValue clamps values that run past either end.
void TPreviewForm::PB1MouseMove(QPoint pos) {
    if (!Panning) return;
    QScrollBar* h = ScrollBox1->horizontalScrollBar();
    QScrollBar* v = ScrollBox1->verticalScrollBar();
    h->setValue(h->value() + PanStart.x() - pos.x());
    v->setValue(v->value() + PanStart.y() - pos.y());
}

void TPreviewForm::PB1MouseUp() {
    Panning = false;
}

// A negative answer makes the box paint blank white.
int TPreviewForm::PageOfBox(const TPageBox* box) const {
    const TShownPages shown = ShownPages(CurPage, pageCount_, PreviewTwoPages->isChecked());
    if (box == PB1) return shown.First;
    if (box == PB2) return shown.Second;
    return -1;
}

bool TPreviewForm::event(QEvent* e) {
    // Hints over the preview stay here: they never reach the main window's
    // status bar.
    if (e->type() == QEvent::StatusTip) return true;
    return QDialog::event(e);
}

// The base result is returned, so the resize still reaches the scroll area after the layout is
// refreshed.
bool TPreviewForm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Resize && (watched == ScrollBox1 || watched == ScrollBox1->viewport()))
        ScrollBox1Resize();
    return QDialog::eventFilter(watched, e);
}

// Each time the dialog is shown it starts again at the first page and lays out for its shown size.
void TPreviewForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    ShowPage(0);
    UpdatePageButtons();
    ScrollBox1Resize();
}

TPageBox::TPageBox(TPreviewForm* form, QWidget* parent) : QWidget(parent), form_(form) {
    // paintEvent fills the whole box white itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPageBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const int page = form_->PageOfBox(this);
    if (page < 0 || width() <= 0 || height() <= 0) return;
    const TPageGeometry g = form_->Geometry();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The scale maps layout pixels onto the box: a 397-pixel-wide box over paper 794 layout pixels
    // wide draws at 0.5.
    painter.scale(width() / g.Width, height() / g.Height);
    form_->Pages().DrawPage(painter, page + 1);
}

void TPageBox::mousePressEvent(QMouseEvent* e) {
    // Only the first page box takes mouse input; the second page ignores clicks.
    if (this == form_->PB1) form_->PB1MouseDown(e->button(), e->position().toPoint());
}

void TPageBox::mouseMoveEvent(QMouseEvent* e) {
    if (this == form_->PB1) form_->PB1MouseMove(e->position().toPoint());
}

void TPageBox::mouseReleaseEvent(QMouseEvent*) {
    if (this == form_->PB1) form_->PB1MouseUp();
}

// The empty check comes before Take, so an empty viewer keeps its document. After Take the viewer
// stays empty until its next LoadHtml, also when the preview is aborted or has no page. The answer
// is true only after the modal run.
bool ShowPrintPreview(QWidget* owner, TPageRenderer& viewer, const TPrintHooks& hooks) {
    if (viewer.IsEmpty()) {
        if (hooks.ShowError) hooks.ShowError(LoadQStr(str::ReportEmpty));
        return false;
    }
    bool abort = false;
    TPreviewForm form(owner, viewer.Take(), hooks, abort);
    if (abort) return false;
    if (form.PageCount() < 1) {  // a layout without a page to show
        if (hooks.ShowError) hooks.ShowError(LoadQStr(str::ReportEmpty));
        return false;
    }
    RunModal(form);
    return true;
}

}  // namespace sedrano
