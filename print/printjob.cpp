#include "print/printjob.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/qt/qstrings.h"
#include "print/pagerenderer.h"
#include "print/progressform.h"
#include "resources/strid.h"

namespace sedrano {

TPageRange RequestedRange(const TPrintRequest& request, int allPagesTo) {
    if (request.AllPages) return {1, allPagesTo};
    return {request.FromPage, request.ToPage};
}

TPageRange ClampRange(TPageRange range, int pageCount) {
    return {std::max(range.From, 1), std::min(range.To, pageCount)};
}

QString PrintErrorText(TPrintError error, const TPrintRequest& request, TPageRange range,
                       int pageCount) {
    switch (error) {
        case TPrintError::None:
            return {};
        case TPrintError::EmptyReport:
            return LoadQStr(str::ReportEmpty);
        case TPrintError::PagesOutside:
            return LoadQStr(str::PagesOutsideReport).arg(pageCount).arg(range.From).arg(range.To);
        case TPrintError::NoPrinter:
            return LoadQStr(str::NoPrinter);
        case TPrintError::CannotWritePdf:
            return LoadQStr(str::PdfNotWritten).arg(request.PdfFile);
        case TPrintError::PrinterFailed:
            return LoadQStr(str::PrintFailed).arg(request.PrinterName);
    }
    return {};
}

TPrintError SetUpPrinter(QPrinter& printer, const TPrintRequest& request,
                         const TPageRenderer& renderer) {
    if (!request.PdfFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(request.PdfFile);
    } else {
        const QPrinterInfo info = request.PrinterName.isEmpty()
                                      ? QPrinterInfo::defaultPrinter()
                                      : QPrinterInfo::printerInfo(request.PrinterName);
        if (info.isNull()) return TPrintError::NoPrinter;
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(info.printerName());
    }
    const QSizeF points = renderer.PaperSize() * 72.0 / TPageRenderer::kLayoutDpi;
    printer.setPageLayout(QPageLayout(
        QPageSize(points, QPageSize::Point, QString(), QPageSize::FuzzyOrientationMatch),
        QPageLayout::Portrait, QMarginsF()));
    printer.setFullPage(true);
    return TPrintError::None;
}

TPrintError PrintReport(QWidget* parent, TPageRenderer& renderer, const TPrintRequest& request,
                        int allPagesTo, const TPrintHooks& hooks) {
    const int count = renderer.IsEmpty() ? 0 : renderer.PageCount();
    const TPageRange asked = RequestedRange(request, allPagesTo);
    const TPageRange range = ClampRange(asked, count);
    auto fail = [&](TPrintError error) {
        if (hooks.ShowError) hooks.ShowError(PrintErrorText(error, request, asked, count));
        return error;
    };
    if (count == 0) return fail(TPrintError::EmptyReport);
    if (range.IsEmpty()) return fail(TPrintError::PagesOutside);

    QPrinter printer(QPrinter::HighResolution);
    const TPrintError setup = SetUpPrinter(printer, request, renderer);
    if (setup != TPrintError::None) return fail(setup);

    TPrnStatusForm status(parent);
    bool abort = false;
    const TRunResult result = status.DoPrint(renderer, printer, range.From, range.To, abort);
    if (result == TRunResult::Failed || printer.printerState() == QPrinter::Error) {
        return fail(request.PdfFile.isEmpty() ? TPrintError::PrinterFailed
                                              : TPrintError::CannotWritePdf);
    }
    return TPrintError::None;
}

}  // namespace sedrano
