// The progress form: the run starts once its modal loop runs, Cancel is
// answered between pages, Escape and the close box only ask to cancel.
#include <vector>

#include <QLabel>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/qt/modal.h"
#include "print/pagerenderer.h"
#include "print/progressform.h"
#include "tests/print/print_support.h"

namespace sedrano::test {
namespace {

// The fixture holds a five-page viewer whose header hook records each page number, so `drawn`
// lists the pages actually painted, in order.
class ProgressForm : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    TPageRenderer viewer;
    std::vector<int> drawn;

    void SetUp() override {
        viewer.LoadHtml(PagedReport(5));
        viewer.Events().OnHeader = [this](QPainter&, int n, double, double, bool&) {
            drawn.push_back(n);
        };
    }
    // Prints every page into a PDF file under `form`; answers the file.
    QString PrintAll(TPrnStatusForm& form, bool& abort, TRunResult& result) {
        // Prints onto A4 with no margins. The renderer fits 1 to 99999 to the five pages, so a
        // full run draws pages 1 to 5.
        const QString path = dir.filePath(QStringLiteral("out.pdf"));
        QPdfWriter writer(path);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        result = form.DoPrint(viewer, writer, 1, 99999, abort);
        return path;
    }
};

TEST_F(ProgressForm, FormTexts) {
    TPrnStatusForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Printer status"));
    EXPECT_EQ(form.CancelButton->text(), QStringLiteral("Cancel"));
    // The form has a fixed size of 255 by 123, a centred status label, and starts out not
    // cancelled.
    EXPECT_EQ(form.size(), QSize(255, 123));
    EXPECT_TRUE(form.StatusLabel->alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(form.Cancelled);
}

TEST_F(ProgressForm, LabelShowsFormattingThenThePage) {
    TPrnStatusForm form;
    bool stop = false;
    // Page 0 stands for the formatting step that comes before any page is drawn.
    form.PageProgress(0, stop);
    EXPECT_EQ(form.StatusLabel->text(), QStringLiteral("Formatting"));
    form.PageProgress(7, stop);
    EXPECT_EQ(form.StatusLabel->text(), QStringLiteral("Page 7"));
    EXPECT_FALSE(stop);
    // Once cancelled the label keeps its text and the run is told to stop.
    form.Cancelled = true;
    form.PageProgress(8, stop);
    EXPECT_TRUE(stop);
    EXPECT_EQ(form.StatusLabel->text(), QStringLiteral("Page 7"));
}

TEST_F(ProgressForm, RunStartsOnceTheModalLoopRuns) {
    TPrnStatusForm form;
    bool visibleBeforeWork = false, startedBeforeLoop = true;
    // Records the state at the moment the modal run begins: the form is already shown, but its
    // work has not started yet.
    ScopedModalRunner runner([&](QDialog& d) {
        visibleBeforeWork = d.isVisible();
        startedBeforeLoop = form.Started();
        return SpinUntilClosed(d);
    });
    bool abort = true;
    // After the loop has run, all five pages are formatted, abort is cleared from its true start
    // value, and the form is closed.
    EXPECT_EQ(form.DoPreview(viewer, abort), 5);
    EXPECT_FALSE(abort);
    EXPECT_TRUE(visibleBeforeWork);
    EXPECT_FALSE(startedBeforeLoop);
    EXPECT_TRUE(form.Started());
    EXPECT_FALSE(form.isVisible());
    // The page event is handed back: a later run of the viewer does not reach the form.
    EXPECT_FALSE(viewer.Events().OnPage);
}

TEST_F(ProgressForm, ModalRunEndedBeforeTheWorkCountsAsCancelled) {
    TPrnStatusForm form;
    // This runner returns at once without letting events through, so the form's zero-time timer
    // never fires during the run. DoPreview then returns 0 pages and sets abort.
    ScopedModalRunner runner([](QDialog&) { return QDialog::Accepted; });
    bool abort = false;
    EXPECT_EQ(form.DoPreview(viewer, abort), 0);
    EXPECT_TRUE(abort);
    // Letting events through afterwards shows that the run does not start late, once the modal run
    // has ended.
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.Started());
}

TEST_F(ProgressForm, CancelBeforeTheRunStopsAtTheFirstPageEvent) {
    TPrnStatusForm form;
    ScopedModalRunner runner([&](QDialog& d) {
        // The click lands before the loop lets events through, so the run stops at its first page
        // event, page 0. No page is drawn and no file is written.
        QTest::mouseClick(form.CancelButton, Qt::LeftButton);
        return SpinUntilClosed(d);
    });
    bool abort = false;
    TRunResult result{};
    const QString pdf = PrintAll(form, abort, result);
    EXPECT_TRUE(abort);
    EXPECT_EQ(result, TRunResult::Stopped);
    EXPECT_TRUE(drawn.empty());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ProgressForm, CancelClickedDuringTheRunArrivesBetweenPages) {
    TPrnStatusForm form;
    // While page 2 is drawn, a click on Cancel is queued like a user's; the
    // run lets it through before page 3.
    viewer.Events().OnFooter = [&](QPainter&, int n, double, double, bool&) {
        if (n != 2) return;
        const QPointF at(form.CancelButton->rect().center());
        QCoreApplication::postEvent(
            form.CancelButton, new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton,
                                               Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(
            form.CancelButton, new QMouseEvent(QEvent::MouseButtonRelease, at, at, Qt::LeftButton,
                                               Qt::NoButton, Qt::NoModifier));
    };
    ScopedModalRunner runner([](QDialog& d) { return SpinUntilClosed(d); });
    bool abort = false;
    TRunResult result{};
    const QString pdf = PrintAll(form, abort, result);
    EXPECT_TRUE(form.Cancelled);
    EXPECT_TRUE(abort);
    EXPECT_EQ(result, TRunResult::Stopped);
    EXPECT_EQ(drawn, (std::vector<int>{1, 2}));
    EXPECT_EQ(PdfPageCount(pdf), 2);
    // The label still names the last page drawn, because PageProgress keeps its text once the form
    // is cancelled.
    EXPECT_EQ(form.StatusLabel->text(), QStringLiteral("Page 2"));
}

TEST_F(ProgressForm, EscapeAndCloseBoxOnlyAskToCancel) {
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        drawn.clear();
        TPrnStatusForm form;
        bool stillOpen = false;
        // During page 1, Escape or the close box only sets Cancelled; the form stays visible until
        // the run stops, and then it closes.
        viewer.Events().OnFooter = [&](QPainter&, int n, double, double, bool&) {
            if (n != 1) return;
            if (escape)
                QTest::keyClick(&form, Qt::Key_Escape);
            else
                form.close();
            // Read right after the key or the close, while the run is still in progress.
            stillOpen = form.isVisible();
        };
        ScopedModalRunner runner([](QDialog& d) { return SpinUntilClosed(d); });
        bool abort = false;
        TRunResult result{};
        const QString pdf = PrintAll(form, abort, result);
        EXPECT_TRUE(stillOpen);
        EXPECT_TRUE(form.Cancelled);
        EXPECT_TRUE(abort);
        EXPECT_EQ(drawn, (std::vector<int>{1}));
        EXPECT_EQ(PdfPageCount(pdf), 1);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(ProgressForm, PrintRunOfARangeEndsAccepted) {
    TPrnStatusForm form;
    ScopedModalRunner runner([](QDialog& d) { return SpinUntilClosed(d); });
    const QString path = dir.filePath(QStringLiteral("range.pdf"));
    QPdfWriter writer(path);
    bool abort = true;
    // A full run of pages 2 to 4 returns Done, clears abort from its true start value and leaves
    // the form accepted, with the label on the last page, 4.
    EXPECT_EQ(form.DoPrint(viewer, writer, 2, 4, abort), TRunResult::Done);
    EXPECT_FALSE(abort);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(drawn, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(form.StatusLabel->text(), QStringLiteral("Page 4"));
}

}  // namespace
}  // namespace sedrano::test
