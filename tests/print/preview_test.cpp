// The print preview form: texts, page navigation one page at a time, one- and
// two-page mode, fit page, the zoom and pan tools, printing from the preview,
// and a preview cancelled or stopped before its first page.
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/qt/dpi.h"
#include "platform/qt/modal.h"
#include "print/previewform.h"
#include "print/progressform.h"
#include "tests/print/print_support.h"

namespace sedrano::test {
namespace {

// The progress form runs its job; the preview itself is shown and handed to
// `onPreview` while it is open.
ModalRunner PreviewRunner(std::function<void(TPreviewForm&)> onPreview) {
    // The runner sees every modal dialog. The progress form is spun until it closes, so its job
    // runs to its end. Any other dialog is treated as the preview: it is handed to onPreview when
    // one is set and reported as accepted without running an event loop, so the caller goes on at
    // once.
    return [onPreview](QDialog& d) {
        if (qobject_cast<TPrnStatusForm*>(&d)) return SpinUntilClosed(d);
        // A null onPreview only skips the hand-over; the dialog still counts as accepted.
        if (auto* preview = qobject_cast<TPreviewForm*>(&d); preview && onPreview)
            onPreview(*preview);
        return int(QDialog::Accepted);
    };
}

// A preview of `pages` pages, formatted and shown at 1000 by 800.
struct Preview {
    // The form is declared after the viewer and so is destroyed before it, while the report it was
    // built from still exists.
    TPageRenderer viewer;
    QStringList errors;
    TPrintHooks hooks;
    std::unique_ptr<TPreviewForm> form;
    // Handed to the form by reference, so it has to live as long as the form; OnePageReport
    // expects it to stay false.
    bool abort = false;

    explicit Preview(int pages) {
        viewer.LoadHtml(PagedReport(pages));
        // Errors the form shows are gathered so tests can check that none appeared. The lambda
        // captures this, so a Preview has to stay where it was built.
        hooks.ShowError = [this](const QString& t) { errors << t; };
        // The runner is installed only while the constructor runs, so a modal dialog the form
        // opens while it is being built is spun or accepted instead of blocking.
        ScopedModalRunner runner(PreviewRunner(nullptr));
        form = std::make_unique<TPreviewForm>(nullptr, viewer, hooks, abort);
        // Leaving any maximised state lets resize fix the window at 1000 by 800, so the layout
        // tests work from known viewport sizes.
        form->setWindowState(Qt::WindowNoState);
        form->resize(1000, 800);
        form->show();
        // Lets the show and the resize take effect before tests read sizes or grab images.
        QCoreApplication::processEvents();
    }
    // Grabs the box as it is painted and looks for ink anywhere in it; a box with no page gives
    // false.
    bool BoxHasInk(TPageBox* box) const {
        const QImage img = box->grab().toImage();
        return HasInk(img, img.rect());
    }
};

TEST(PreviewForm, Texts) {
    Preview p(1);
    TPreviewForm& f = *p.form;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Print preview"));
    struct Case {
        QAction* action;
        const char* caption;
        const char* hint;
    } const cases[] = {
        {f.PreviewClose, "&Close", "Close print preview"},
        {f.PreviewPrint, "&Print...", "Print document"},
        {f.PreviewBack, "&Previous", "Go to previous page"},
        {f.PreviewNext, "&Next", "Go to next page"},
        {f.PreviewFitPage, "", "Show whole page"},
        {f.PreviewFitWidth, "", "Fit to page"},
        {f.PreviewZoom, "", "Zoom-Mode"},
        {f.PreviewPan, "", "Pan-Mode"},
        {f.PreviewOnePage, "&1", "Show one page"},
        {f.PreviewTwoPages, "&2", "Show two pages"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        EXPECT_EQ(c.action->text(), QLatin1String(c.caption));
        EXPECT_EQ(c.action->toolTip(), QLatin1String(c.hint));
    }
    // Entry order matters: 0 is fit page, 1 fit width, 2 user defined, and from 3 on come the
    // percentages, so entry 6 is 100 % and entry 9 is 200 %, as the later tests use.
    const char* const entries[] = {"Show whole page", "Fit to page", "User defined", " 25 % ",
                                   " 50 %",           " 75 %",       "100 %",        "125 %",
                                   "150 %",           "200 %",       "300 %",        "400 %"};
    ASSERT_EQ(f.cbxZoom->count(), 12);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(f.cbxZoom->itemText(i), QLatin1String(entries[i]));
    // A new form starts at fit page, with the zoom tool and one-page mode chosen.
    EXPECT_EQ(f.cbxZoom->currentIndex(), 0);
    EXPECT_TRUE(f.PreviewZoom->isChecked());
    EXPECT_FALSE(f.PreviewPan->isChecked());
    EXPECT_TRUE(f.PreviewOnePage->isChecked());
    EXPECT_FALSE(f.PreviewTwoPages->isChecked());
}

TEST(PreviewForm, OnePageReport) {
    Preview p(1);
    TPreviewForm& f = *p.form;
    EXPECT_FALSE(p.abort);
    EXPECT_EQ(f.PageCount(), 1);
    EXPECT_FALSE(f.PreviewBack->isEnabled());
    EXPECT_FALSE(f.PreviewNext->isEnabled());
    f.PreviewTwoPages->trigger();
    EXPECT_TRUE(f.PagePanel2->isVisible());
    // With one page, two-page mode shows the second panel but gives its box no page, which
    // PageOfBox reports as -1 and which draws no ink.
    EXPECT_EQ(f.PageOfBox(f.PB2), -1);
    EXPECT_TRUE(p.BoxHasInk(f.PB1));
    EXPECT_FALSE(p.BoxHasInk(f.PB2));
}

TEST(PreviewForm, NextMovesByOnePageInTwoPageMode) {
    Preview p(3);
    TPreviewForm& f = *p.form;
    f.PreviewTwoPages->trigger();
    struct Step {
        int first, second;
        bool back, next, secondInk;
    } const steps[] = {
        {0, 1, false, true, true},
        {1, 2, true, true, true},
        {2, -1, true, false, false},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Step 0 checks the state right after switching to two pages. Each later step presses Next
        // once, so the first box moves by one page, not two, and on the last page the second box
        // is emptied.
        if (i > 0) f.PreviewNext->trigger();
        EXPECT_EQ(f.CurPage, i);
        EXPECT_EQ(f.PageOfBox(f.PB1), steps[i].first);
        EXPECT_EQ(f.PageOfBox(f.PB2), steps[i].second);
        EXPECT_EQ(f.PreviewBack->isEnabled(), steps[i].back);
        EXPECT_EQ(f.PreviewNext->isEnabled(), steps[i].next);
        EXPECT_EQ(p.BoxHasInk(f.PB2), steps[i].secondInk);
    }
    // Back from the last page lands on page 1, which enables Next again.
    f.PreviewBack->trigger();
    EXPECT_EQ(f.CurPage, 1);
    EXPECT_TRUE(f.PreviewNext->isEnabled());
}

TEST(PreviewForm, BoxesShowTheirOwnPages) {
    // Each page carries its own number in the header: page images differ.
    Preview p(3);
    TPreviewForm& f = *p.form;
    f.PreviewTwoPages->trigger();
    const QImage first = f.PB1->grab().toImage();
    const QImage second = f.PB2->grab().toImage();
    // The two boxes differ because each page carries its own number in the header. After Next the
    // first box shows what the second showed, so a box draws by page number and not by its
    // position.
    EXPECT_NE(first, second);
    f.PreviewNext->trigger();
    EXPECT_EQ(f.PB1->grab().toImage(), second);
}

TEST(PreviewForm, FitPageInTwoPageMode) {
    Preview p(2);
    TPreviewForm& f = *p.form;
    // Starting at 100 % and laying out once means the switch to two pages has to reset the zoom to
    // fit page (entry 0) by itself.
    f.cbxZoom->setCurrentIndex(6);
    f.ScrollBox1Resize();
    f.PreviewTwoPages->trigger();
    EXPECT_EQ(f.cbxZoom->currentIndex(), 0);
    const QSize visible = f.ScrollBox1->viewport()->size();
    // One page's height fits; the pages lie side by side, centred.
    EXPECT_EQ(f.PagePanel->height(), visible.height() - 20);
    EXPECT_EQ(f.PagePanel2->size(), f.PagePanel->size());
    EXPECT_EQ(f.PagePanel2->x(), f.PagePanel->x() + f.PagePanel->width() + 20);
    EXPECT_EQ(f.PagePanel2->y(), f.PagePanel->y());
    const int left = f.PagePanel->x();
    // Counts from one past geometry().right(), since QRect::right() is the last pixel inside the
    // rectangle.
    const int right = f.ContainPanel->width() - f.PagePanel2->geometry().right() - 1;
    EXPECT_NEAR(left, right, 1);
    // The page fills the height exactly, so no vertical scroll bar is needed.
    EXPECT_EQ(f.ScrollBox1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Fit width, then fit page again.
    f.PreviewOnePage->trigger();
    f.PreviewFitWidth->trigger();
    EXPECT_EQ(f.PagePanel->width(), f.ScrollBox1->viewport()->width() - 20);
    f.PreviewFitPage->trigger();
    EXPECT_EQ(f.PagePanel->height(), f.ScrollBox1->viewport()->height() - 20);
}

TEST(PreviewForm, ZoomToolSteps) {
    Preview p(1);
    TPreviewForm& f = *p.form;
    // Setting Zoom directly and choosing the user-defined entry makes the relayout use 19.0. A
    // left click in zoom mode multiplies by 1.5 to 28.5, which is above 20, so the second click
    // leaves it there.
    f.Zoom = 19.0;
    f.cbxZoom->setCurrentIndex(kZoomUser);
    f.ScrollBox1Resize();
    QTest::mouseClick(f.PB1, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_DOUBLE_EQ(f.Zoom, 28.5);
    EXPECT_EQ(f.cbxZoom->currentIndex(), kZoomUser);
    QTest::mouseClick(f.PB1, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_DOUBLE_EQ(f.Zoom, 28.5);
    // Page box size follows the zoom: 28.5 times the paper at the screen's ppi.
    EXPECT_EQ(f.PB1->width(),
              qRound(ScreenPixelsPerInch() * 28.5 * f.Geometry().Width / f.Geometry().PpiX));

    // Out from a fit-page zoom down to 0.1 or below, then no further.
    f.Zoom = 0.3;
    // Each right click divides by 1.5: 0.3, 0.2, 0.133, 0.0889. The last value is at or below 0.1,
    // so the remaining two clicks change nothing.
    for (int i = 0; i < 5; ++i) QTest::mouseClick(f.PB1, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_NEAR(f.Zoom, 0.3 / 1.5 / 1.5 / 1.5, 1e-12);
}

TEST(PreviewForm, ZoomClickCentresTheClickedPoint) {
    Preview p(1);
    TPreviewForm& f = *p.form;
    f.cbxZoom->setCurrentIndex(6);  // 100 %
    f.ScrollBox1Resize();
    const QSize before = f.PB1->size();
    const QPoint at(before.width() / 2, before.height() / 2);
    QTest::mouseClick(f.PB1, Qt::LeftButton, {}, at);
    EXPECT_DOUBLE_EQ(f.Zoom, 1.5);
    // The click's relative place, here (0.5, 0.5), is found in the enlarged box, less half the
    // scroll area. The expected values are clamped because a scroll bar cannot go below 0 or past
    // its maximum.
    const QPoint want =
        ScrollToClickedPoint(f.PB1->size(), at.x() / double(before.width()),
                             at.y() / double(before.height()), f.ScrollBox1->size());
    EXPECT_EQ(f.ScrollBox1->horizontalScrollBar()->value(),
              std::clamp(want.x(), 0, f.ScrollBox1->horizontalScrollBar()->maximum()));
    EXPECT_EQ(f.ScrollBox1->verticalScrollBar()->value(),
              std::clamp(want.y(), 0, f.ScrollBox1->verticalScrollBar()->maximum()));
    // At 150 % the page is taller than the window, so bringing its middle to the centre needs a
    // positive vertical scroll.
    EXPECT_GT(f.ScrollBox1->verticalScrollBar()->value(), 0);
}

TEST(PreviewForm, PanToolDragsThePage) {
    Preview p(1);
    TPreviewForm& f = *p.form;
    f.cbxZoom->setCurrentIndex(9);  // 200 %
    f.ScrollBox1Resize();
    f.PreviewPan->trigger();
    EXPECT_TRUE(f.PreviewPan->isChecked());
    EXPECT_FALSE(f.PreviewZoom->isChecked());
    QScrollBar* h = f.ScrollBox1->horizontalScrollBar();
    QScrollBar* v = f.ScrollBox1->verticalScrollBar();
    // Starting away from 0 lets a drag show in both directions.
    h->setValue(100);
    v->setValue(100);
    // The handlers are called directly instead of sending mouse events; pressing in pan mode
    // starts a drag at (300, 300).
    f.PB1MouseDown(Qt::LeftButton, QPoint(300, 300));
    EXPECT_TRUE(f.Panning);
    // The pointer moves by (-40, -30) and the bars scroll by (+40, +30): 100 + 40 = 140 and 100 +
    // 30 = 130, so the page follows the pointer.
    f.PB1MouseMove(QPoint(260, 270));
    EXPECT_EQ(h->value(), 140);
    EXPECT_EQ(v->value(), 130);
    f.PB1MouseUp();
    // After the release, moving the pointer no longer scrolls.
    f.PB1MouseMove(QPoint(0, 0));
    EXPECT_EQ(h->value(), 140);
    EXPECT_DOUBLE_EQ(f.Zoom, 2.0);  // the pan tool never zooms
}

TEST(PreviewForm, PrintsTheDialogsRange) {
    QTemporaryDir dir;
    Preview p(3);
    TPreviewForm& f = *p.form;
    const QString path = dir.filePath(QStringLiteral("preview.pdf"));
    struct Case {
        bool all;
        int from, to, pages;
    } const cases[] = {{true, 0, 0, 3}, {false, 2, 3, 2}, {false, 3, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.all << " " << c.from << "-" << c.to);
        std::vector<TPrintDialogSetup> asked;
        // AskPrint takes the place of the print dialog: it points the printer at a PDF file and
        // answers with the case's range. The setup it is given is kept to check that pages 1 to 3
        // were offered.
        f.hooksForTest().AskPrint = [&](QPrinter& printer, const TPrintDialogSetup& s,
                                        TPrintRequest& r) {
            asked.push_back(s);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            r = {c.all, c.from, c.to};
            return true;
        };
        // Any progress dialog the print opens is spun to its end, so the PDF is finished when its
        // pages are counted.
        ScopedModalRunner runner(PreviewRunner(nullptr));
        f.PreviewPrint->trigger();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].MaxPage, 3);
        EXPECT_EQ(asked[0].FromPage, 1);
        EXPECT_EQ(asked[0].ToPage, 3);
        EXPECT_EQ(PdfPageCount(path), c.pages);
    }
    EXPECT_TRUE(p.errors.isEmpty());
}

TEST(PreviewForm, FrozenAgainstLaterChanges) {
    Preview p(3);
    // Loading another report into the viewer after the form exists leaves the form on the three
    // pages it was built with.
    p.viewer.LoadHtml(PagedReport(1));
    EXPECT_EQ(p.form->PageCount(), 3);
    EXPECT_EQ(p.form->Pages().PageCount(), 3);
}

TEST(ShowPrintPreview, CancelAtOnceShowsNoPreview) {
    TPageRenderer viewer;
    viewer.LoadHtml(PagedReport(5));
    int previews = 0;
    ScopedModalRunner runner([&](QDialog& d) {
        if (auto* status = qobject_cast<TPrnStatusForm*>(&d)) {
            // Cancel is clicked before the progress form is spun, so formatting stops at once. Any
            // other dialog would be the preview and is counted, so the test can show that none was
            // opened.
            QTest::mouseClick(status->CancelButton, Qt::LeftButton);
            return SpinUntilClosed(d);
        }
        ++previews;
        return int(QDialog::Accepted);
    });
    QStringList errors;
    TPrintHooks hooks;
    hooks.ShowError = [&](const QString& t) { errors << t; };
    // A cancelled preview returns false and is not treated as an error.
    EXPECT_FALSE(ShowPrintPreview(nullptr, viewer, hooks));
    EXPECT_EQ(previews, 0);
    EXPECT_TRUE(errors.isEmpty());
}

TEST(ShowPrintPreview, StopBeforeTheFirstPageShowsNoPreview) {
    // The formatting stops at its first page event (page 0).
    TPageRenderer viewer;
    viewer.LoadHtml(PagedReport(5));
    int previews = 0, events = 0;
    ScopedModalRunner runner([&](QDialog& d) {
        if (auto* status = qobject_cast<TPrnStatusForm*>(&d)) {
            // The first page event stops: set the flag as the handler would.
            status->Cancelled = true;
            const int result = SpinUntilClosed(d);
            // Started() tells whether formatting reached its first page event; the test expects
            // exactly one.
            events = status->Started() ? 1 : 0;
            // Stopped at page 0: the label never showed "Formatting".
            EXPECT_TRUE(status->StatusLabel->text().isEmpty());
            return result;
        }
        ++previews;
        return int(QDialog::Accepted);
    });
    EXPECT_FALSE(ShowPrintPreview(nullptr, viewer, {}));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(previews, 0);
}

TEST(ShowPrintPreview, ShownWithItsPagesAndEmptyReportReported) {
    TPageRenderer viewer;
    viewer.LoadHtml(PagedReport(4));
    int pages = -1;
    ScopedModalRunner runner(PreviewRunner([&](TPreviewForm& f) {
        pages = f.PageCount();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.CurPage, 0);
    }));
    QStringList errors;
    TPrintHooks hooks;
    hooks.ShowError = [&](const QString& t) { errors << t; };
    EXPECT_TRUE(ShowPrintPreview(nullptr, viewer, hooks));
    EXPECT_EQ(pages, 4);
    EXPECT_TRUE(errors.isEmpty());

    // An empty body gives no pages: the preview is never opened, so pages stays -1, and a single
    // error message says why.
    viewer.LoadHtml(QStringLiteral("<html><body></body></html>"));
    pages = -1;
    EXPECT_FALSE(ShowPrintPreview(nullptr, viewer, hooks));
    EXPECT_EQ(pages, -1);
    EXPECT_EQ(
        errors,
        QStringList{QStringLiteral("The report is empty: there is nothing to print or preview.")});
}

}  // namespace
}  // namespace sedrano::test
