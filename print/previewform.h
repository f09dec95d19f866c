// The print preview: the formatted pages of a frozen copy of the report, one
// or two at a time, with zoom entries, a zoom tool and a pan tool, fit page
// and fit width, page navigation and printing.
//
// The form freezes the report when it is created (the preview command hands
// it the report's own document, which nothing changes while the modal preview
// is open) and formats it under the progress form; later changes of the
// report do not reach the preview.
// The placement and zoom rules are the pure functions of previewlayout.h.
#pragma once

#include <memory>

#include <QDialog>
#include <QPoint>

#include "print/pagerenderer.h"
#include "print/previewlayout.h"
#include "print/printjob.h"

class QAction;
class QComboBox;
class QFrame;
class QScrollArea;
class QToolBar;

namespace sedrano {

class TPageBox;

class TPreviewForm : public QDialog {
    Q_OBJECT

  public:
    // Builds the form and formats a frozen copy of `viewer` under the
    // progress form; `abort` is true when the formatting was cancelled. The
    // caller shows the form modally unless `abort`.
    TPreviewForm(QWidget* owner, const TPageRenderer& viewer, TPrintHooks hooks, bool& abort);
    // The same over `pages`, which the form takes as they are: the report's
    // own document, laid out once under the progress form, not a copy.
    TPreviewForm(QWidget* owner, std::unique_ptr<TPageRenderer> pages, TPrintHooks hooks,
                 bool& abort);
    ~TPreviewForm() override;

    int PageCount() const { return pageCount_; }
    TPageGeometry Geometry() const;

    void ShowPage(int n);
    void UpdatePageButtons();
    // Zoom and page layout; runs on every resize of the scroll box and after
    // every zoom or page-mode change.
    void ScrollBox1Resize();

    void PreviewBackExecute();
    void PreviewNextExecute();
    void PreviewFitPageExecute();
    void PreviewFitWidthExecute();
    void PreviewZoomExecute();
    void PreviewPanExecute();
    void PreviewOnePageExecute();
    void PreviewTwoPagesExecute();
    void PreviewPrintExecute();
    void PreviewCloseExecute();

    // The zoom and pan tools on the first page box.
    void PB1MouseDown(Qt::MouseButton button, QPoint pos);
    void PB1MouseMove(QPoint pos);
    void PB1MouseUp();

    // The page (0-based) a page box shows, or -1 when it stays empty.
    int PageOfBox(const TPageBox* box) const;
    const TPageRenderer& Pages() const { return *pages_; }
    // The print dialog and message hooks (tests script them).
    TPrintHooks& hooksForTest() { return hooks_; }

    int CurPage = 0;
    double Zoom = 1.0;
    QPoint PanStart;
    bool Panning = false;

    QToolBar* ToolBar = nullptr;
    QComboBox* cbxZoom = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* ContainPanel = nullptr;
    QFrame* PagePanel = nullptr;
    QFrame* PagePanel2 = nullptr;
    TPageBox* PB1 = nullptr;
    TPageBox* PB2 = nullptr;

    QAction* PreviewClose = nullptr;
    QAction* PreviewPrint = nullptr;
    QAction* PreviewBack = nullptr;
    QAction* PreviewNext = nullptr;
    QAction* PreviewFitPage = nullptr;
    QAction* PreviewFitWidth = nullptr;
    QAction* PreviewZoom = nullptr;
    QAction* PreviewPan = nullptr;
    QAction* PreviewOnePage = nullptr;
    QAction* PreviewTwoPages = nullptr;

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    void Build(QWidget* owner, bool& abort);
    void CreateActions();
    void CreateToolBar();
    void CreatePages();

    std::unique_ptr<TPageRenderer> pages_;
    TPrintHooks hooks_;
    int pageCount_ = 0;
    bool layingOut_ = false;
};

// A page box: paints one formatted page scaled to its size.
class TPageBox : public QWidget {
    Q_OBJECT

  public:
    TPageBox(TPreviewForm* form, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    TPreviewForm* form_;
};

// The preview action: reports an empty report, otherwise builds the preview
// (formatting under the progress form) and shows it modally unless the
// formatting was cancelled. Answers true when the preview was shown. The
// preview takes the report's document from `viewer`, which is left empty
// until the report is loaded again.
bool ShowPrintPreview(QWidget* owner, TPageRenderer& viewer, const TPrintHooks& hooks);

// Pictures of the toolbar buttons and the two tool cursors, drawn by the program.
enum class TPreviewPicture {
    Back,
    Next,
    FitPage,
    FitWidth,
    Zoom,
    Pan,
    OnePage,
    TwoPages,
    Print,
    Close
};
QIcon PreviewIcon(TPreviewPicture picture);
QCursor ZoomCursor();
QCursor HandCursor();

}  // namespace sedrano
