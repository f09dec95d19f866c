// Print jobs: the page range of the dialog, printing into a PDF file, and
// every failure reported to the user instead of swallowed.
#include "print/printjob.h"

#include <vector>

#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/qt/modal.h"
#include "print/pagerenderer.h"
#include "tests/print/print_support.h"

namespace sedrano::test {
namespace {

// Each case goes through two steps: RequestedRange turns the dialog's choice into a range, using
// the given all-pages end when AllPages is set, and ClampRange then fits that range to the
// report's page count. For example, 4 to 9 of 5 pages prints 4 to 5, and 0 to 2 starts at 1. In
// these cases the two ends are never swapped, so 7 to 9 of 5 becomes 7 to 5, and 3 to 2 stays as
// it is; both are empty ranges.
TEST(PrintRange, RequestedAndClamped) {
    struct Case {
        bool all;
        int from, to, allTo, pages;
        TPageRange asked, printed;
    } const cases[] = {
        // The main window's "all pages": 1 to 99999, every page of the report.
        {true, 0, 0, kAllPagesTo, 5, {1, 99999}, {1, 5}},
        // The preview's "all pages": 1 to its page count.
        {true, 0, 0, 3, 3, {1, 3}, {1, 3}},
        {false, 2, 3, kAllPagesTo, 5, {2, 3}, {2, 3}},
        {false, 4, 9, kAllPagesTo, 5, {4, 9}, {4, 5}},
        {false, 0, 2, kAllPagesTo, 5, {0, 2}, {1, 2}},
        {false, 7, 9, kAllPagesTo, 5, {7, 9}, {7, 5}},  // empty
        {false, 3, 2, kAllPagesTo, 5, {3, 2}, {3, 2}},  // empty
    };
    for (const Case& c : cases) {
        // Tags any failure with the case's all flag and its range, since every case runs in one
        // test.
        SCOPED_TRACE(testing::Message() << c.all << " " << c.from << "-" << c.to);
        TPrintRequest request;
        request.AllPages = c.all;
        request.FromPage = c.from;
        request.ToPage = c.to;
        // With AllPages set, FromPage and ToPage play no part: the cases pass 0 and 0 and still
        // get 1 to the all-pages end.
        const TPageRange asked = RequestedRange(request, c.allTo);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(ClampRange(asked, c.pages), c.printed);
    }
    // A range is empty only when its start is past its end; a single page, 5 to 5, is not empty.
    EXPECT_TRUE((TPageRange{7, 5}).IsEmpty());
    EXPECT_FALSE((TPageRange{5, 5}).IsEmpty());
}

// The fixture holds a five-page report, collects every message given to ShowError instead of
// showing it, and installs a modal run that lets events through until the progress form closes.
// That lets PrintReport's progress form do its work without a real modal loop.
class PrintJob : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    TPageRenderer report;
    QStringList errors;
    TPrintHooks hooks;
    ScopedModalRunner runner{[](QDialog& d) { return SpinUntilClosed(d); }};

    void SetUp() override {
        report.LoadHtml(PagedReport(5));
        // Collecting the texts lets each test compare the exact message, and check that a
        // successful run reported nothing.
        hooks.ShowError = [this](const QString& text) { errors << text; };
    }
    static void ToPdf(QPrinter& printer, const QString& path) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    }
    // Prints the fixture's report into `path`, with no parent window and kAllPagesTo as the
    // all-pages end; `from` and `to` matter only when `all` is false.
    TPrintError Print(const QString& path, bool all, int from = 1, int to = 1) {
        QPrinter printer(QPrinter::HighResolution);
        ToPdf(printer, path);
        // Aggregate order is AllPages, FromPage, ToPage.
        TPrintRequest request{all, from, to};
        return PrintReport(nullptr, report, printer, request, kAllPagesTo, hooks);
    }
};

TEST_F(PrintJob, RangesIntoPdf) {
    struct Case {
        bool all;
        int from, to;
        int pages;
    } const cases[] = {{true, 0, 0, 5}, {false, 2, 3, 2}, {false, 5, 5, 1}, {false, 4, 9999, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.all << " " << c.from << "-" << c.to);
        // Every case writes the same file again, so the page count read back belongs to the case
        // just printed.
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        EXPECT_EQ(Print(path, c.all, c.from, c.to), TPrintError::None);
        EXPECT_EQ(PdfPageCount(path), c.pages);
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(PrintJob, PdfPagesHaveThePaperSize) {
    const QString path = dir.filePath(QStringLiteral("a4.pdf"));
    ASSERT_EQ(Print(path, true), TPrintError::None);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A4 in points: 595 by 842.
    EXPECT_TRUE(file.readAll().contains("/MediaBox [0 0 595"));
}

TEST_F(PrintJob, FailuresAreReported) {
    // The "gone" folder is never created, so the PDF file cannot be opened for writing.
    const QString missingFolder = dir.filePath(QStringLiteral("gone/report.pdf"));
    struct Case {
        const char* name;
        std::function<TPrintError()> run;
        TPrintError error;
        QString text;
    } const cases[] = {
        {"unwritable PDF", [&] { return Print(missingFolder, true); }, TPrintError::CannotWritePdf,
         QStringLiteral("The PDF file \"%1\" could not be written.").arg(missingFolder)},
        {"pages beyond the report",
         [&] { return Print(dir.filePath(QStringLiteral("x.pdf")), false, 7, 9); },
         TPrintError::PagesOutside,
         QStringLiteral("The report has 5 page(s): pages 7 to 9 hold nothing to print.")},
        {"empty report",
         [&] {
             // The report is emptied only inside this case and is loaded again before it returns,
             // because the case after it needs a non-empty report.
             report.LoadHtml(QString());
             const TPrintError e = Print(dir.filePath(QStringLiteral("y.pdf")), true);
             report.LoadHtml(PagedReport(5));
             return e;
         },
         TPrintError::EmptyReport,
         QStringLiteral("The report is empty: there is nothing to print or preview.")},
        {"PDF without a name", [&] { return Print(QString(), true); }, TPrintError::NoPdfName,
         QStringLiteral("No printer is available. Print to a PDF file instead.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so each case must report exactly its own one message.
        errors.clear();
        EXPECT_EQ(c.run(), c.error);
        EXPECT_EQ(errors, QStringList{c.text});
    }
    // Failed runs leave no file behind: the missing folder stays missing and the out-of-range run
    // wrote nothing.
    EXPECT_FALSE(QFile::exists(missingFolder));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.pdf"))));
}

TEST_F(PrintJob, MissingPrinterIsReported) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    // A name no system printer has, so that choosing the printer fails.
    printer.setPrinterName(QStringLiteral("no-such-printer-here"));
    TPrintRequest request;
    const TPrintError e = PrintReport(nullptr, report, printer, request, kAllPagesTo, hooks);
    // Without native printing support Qt prints to PDF only, and that needs a file.
    if (printer.outputFormat() == QPrinter::NativeFormat)
        EXPECT_EQ(e, TPrintError::NoPrinter);
    else
        EXPECT_EQ(e, TPrintError::NoPdfName);
    // Both outcomes give the user the same advice to print to a PDF file.
    EXPECT_EQ(errors,
              QStringList{QStringLiteral("No printer is available. Print to a PDF file instead.")});
}

TEST_F(PrintJob, CancelledRunIsNotAFailure) {
    // Rejecting the form before events are let through asks to cancel. This runner is the one in
    // effect for this test, in place of the fixture's.
    ScopedModalRunner cancel([](QDialog& d) {
        d.reject();  // Escape: asks to cancel
        return SpinUntilClosed(d);
    });
    const QString path = dir.filePath(QStringLiteral("cancel.pdf"));
    // A run cancelled by the user returns None, writes no file and reports nothing.
    EXPECT_EQ(Print(path, true), TPrintError::None);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(PrintJob, DialogGetsTheSetupAndItsChoiceIsPrinted) {
    const QString path = dir.filePath(QStringLiteral("dialog.pdf"));
    std::vector<TPrintDialogSetup> asked;
    // Stands in for the print dialog: it records the setup it was given, points the printer at a
    // PDF file and picks pages 2 to 4.
    hooks.AskPrint = [&](QPrinter& printer, const TPrintDialogSetup& setup, TPrintRequest& r) {
        asked.push_back(setup);
        ToPdf(printer, path);
        r.AllPages = false;
        r.FromPage = 2;
        r.ToPage = 4;
        return true;
    };
    TPrintDialogSetup setup;
    EXPECT_EQ(PrintWithDialog(nullptr, report, setup, kAllPagesTo, hooks), TPrintError::None);
    ASSERT_EQ(asked.size(), 1u);
    // The setup the dialog sees has 9999 as its highest page, and the chosen 2 to 4 gives three
    // PDF pages.
    EXPECT_EQ(asked[0].MaxPage, 9999);
    EXPECT_EQ(PdfPageCount(path), 3);

    // Cancelled: nothing printed, nothing reported.
    QFile::remove(path);
    // Returning false stands for the dialog being cancelled.
    hooks.AskPrint = [](QPrinter&, const TPrintDialogSetup&, TPrintRequest&) { return false; };
    EXPECT_EQ(PrintWithDialog(nullptr, report, setup, kAllPagesTo, hooks), TPrintError::None);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(errors.isEmpty());

    // An empty report is reported before the dialog opens.
    report.LoadHtml(QString());
    asked.clear();
    // Records any call, so the test can check that the dialog never opened for an empty report.
    hooks.AskPrint = [&](QPrinter&, const TPrintDialogSetup& s, TPrintRequest&) {
        asked.push_back(s);
        return true;
    };
    EXPECT_EQ(PrintWithDialog(nullptr, report, setup, kAllPagesTo, hooks),
              TPrintError::EmptyReport);
    EXPECT_TRUE(asked.empty());
    // Exactly one message, the empty-report one, since the earlier runs of this test reported
    // nothing.
    EXPECT_EQ(errors.size(), 1);
}

}  // namespace
}  // namespace sedrano::test
