/*
 * Carries a print command from the dialog's answer to the printer. The requested range is checked
 * against the report in a fixed order (empty report, reversed range, pages outside it), the
 * printer or PDF target is resolved and given the report's paper, and the pages are printed under
 * the progress form. Each failure is turned into a message through PrintErrorText and sent to
 * hooks.ShowError, and the error is returned to the caller.
 */
#include "print/printjob.h"

#include <algorithm>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/qstrings.h"
#include "print/pagerenderer.h"
#include "print/progressform.h"
#include "resources/strid.h"

namespace sedrano {

TPageRange RequestedRange(const TPrintRequest& request, int allPagesTo) {
    // "All pages" asks for 1 to allPagesTo; ClampRange later cuts that to the real page count.
    if (request.AllPages) return {1, allPagesTo};
    return {request.FromPage, request.ToPage};
}

TPageRange ClampRange(TPageRange range, int pageCount) {
    // Example: {1, 99999} with 12 pages gives {1, 12}; {15, 20} gives {15, 12}, which is empty.
    return {std::max(range.From, 1), std::min(range.To, pageCount)};
}

QString PrintErrorText(TPrintError error, const QPrinter& printer, TPageRange asked,
                       int pageCount) {
    switch (error) {
        case TPrintError::None:
            return {};
        case TPrintError::EmptyReport:
            return LoadQStr(str::ReportEmpty);
        case TPrintError::PagesOutside:
            // The arguments fill in the page count, then the asked first and last page.
            return LoadQStr(str::PagesOutsideReport).arg(pageCount).arg(asked.From).arg(asked.To);
        case TPrintError::ReversedRange:
            return LoadQStr(str::ReversedPageRange).arg(asked.From).arg(asked.To);
        case TPrintError::NoPrinter:
        case TPrintError::NoPdfName:  // what a program without native printing gets
            return LoadQStr(str::NoPrinter);
        case TPrintError::CannotWritePdf:
            return LoadQStr(str::PdfNotWritten).arg(printer.outputFileName());
        case TPrintError::PrinterFailed:
            return LoadQStr(str::PrintFailed).arg(printer.printerName());
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

TPrintError SetUpPrinter(QPrinter& printer, const TPageRenderer& renderer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        if (printer.outputFileName().isEmpty()) return TPrintError::NoPdfName;
    } else {
        // An empty name means the system default printer; a null info means no printer of that
        // name, or none at all.
        const QPrinterInfo info = printer.printerName().isEmpty()
                                      ? QPrinterInfo::defaultPrinter()
                                      : QPrinterInfo::printerInfo(printer.printerName());
        if (info.isNull()) return TPrintError::NoPrinter;
        // Stores the resolved name, so a later PrinterFailed message can name the printer.
        printer.setPrinterName(info.printerName());
    }
    // Converts the renderer's paper from layout dots to points (72 per inch); the fuzzy match lets
    // Qt pick a standard size in either orientation.
    const QSizeF points = renderer.PaperSize() * 72.0 / TPageRenderer::kLayoutDpi;
    printer.setPageLayout(QPageLayout(
        QPageSize(points, QPageSize::Point, QString(), QPageSize::FuzzyOrientationMatch),
        QPageLayout::Portrait, QMarginsF()));
    // Full page with zero margins puts the painting origin at the paper's corner.
    printer.setFullPage(true);
    return TPrintError::None;
}

TPrintError PrintReport(QWidget* parent, TPageRenderer& renderer, QPrinter& printer,
                        const TPrintRequest& request, int allPagesTo, const TPrintHooks& hooks) {
    // An empty renderer counts as 0 pages without asking it for a count.
    const int count = renderer.IsEmpty() ? 0 : renderer.PageCount();
    const TPageRange asked = RequestedRange(request, allPagesTo);
    const TPageRange range = ClampRange(asked, count);
    auto fail = [&](TPrintError error) {
        if (hooks.ShowError) hooks.ShowError(PrintErrorText(error, printer, asked, count));
        return error;
    };
    if (count < 1) return fail(TPrintError::EmptyReport);
    // "From 3 to 1" is no range; printing page 3 would print what nobody asked.
    if (asked.IsEmpty()) return fail(TPrintError::ReversedRange);
    // Checked after the reversed test, so PagesOutside means a valid range that lies past the last
    // page.
    if (range.IsEmpty()) return fail(TPrintError::PagesOutside);
    const TPrintError setup = SetUpPrinter(printer, renderer);
    if (setup != TPrintError::None) return fail(setup);

    TPrnStatusForm status(parent);
    bool abort = false;
    const TRunResult result = status.DoPrint(renderer, printer, range.From, range.To, abort);
    // Any result other than NoPages or Failed, a cancelled run included, ends with None and no
    // message unless the printer is in its error state.
    if (result == TRunResult::NoPages) return fail(TPrintError::EmptyReport);
    if (result == TRunResult::Failed || printer.printerState() == QPrinter::Error) {
        return fail(printer.outputFormat() == QPrinter::PdfFormat ? TPrintError::CannotWritePdf
                                                                  : TPrintError::PrinterFailed);
    }
    return TPrintError::None;
}

TPrintError PrintWithDialog(QWidget* parent, TPageRenderer& renderer,
                            const TPrintDialogSetup& setup, int allPagesTo,
                            const TPrintHooks& hooks) {
    // The printer exists before the empty check because PrintErrorText takes one, even when no
    // name is read.
    QPrinter printer(QPrinter::HighResolution);
    if (renderer.IsEmpty()) {
        if (hooks.ShowError)
            hooks.ShowError(PrintErrorText(TPrintError::EmptyReport, printer, {}, 0));
        return TPrintError::EmptyReport;
    }
    TPrintRequest request;
    request.FromPage = setup.FromPage;
    request.ToPage = setup.ToPage;
    // A missing AskPrint hook is treated like a cancelled dialog: None, nothing printed. The
    // request keeps AllPages = true unless the hook changes it.
    if (!hooks.AskPrint || !hooks.AskPrint(printer, setup, request)) return TPrintError::None;
    return PrintReport(parent, renderer, printer, request, allPagesTo, hooks);
}

}  // namespace sedrano
