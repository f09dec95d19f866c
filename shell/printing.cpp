/*
 * Prints and previews the main window's report through a hidden page renderer that carries the
 * window's page header and footer. Each command first calls LoadReport, which has the views
 * prepare the output and loads it, cleaned, into ReportViewer, then hands the renderer to the
 * preview, the dialog print job or a direct run. PrintHooks routes the print dialog and error
 * messages through Prompts().
 */
#include "shell/printing.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>

#include "platform/qt/qstrings.h"
#include "print/pagedecor.h"
#include "print/previewform.h"
#include "resources/strid.h"
#include "print/pagerenderer.h"
#include "shell/mainform.h"
#include "shell/pagehtml.h"
#include "shell/prompts.h"

namespace sedrano {

// Parented to the main window, so Qt deletes it with the window; the lambdas capture this but live
// in ReportViewer, a member, so they cannot outlive it.
TPrinting::TPrinting(TMainForm& main) : QObject(&main), main_(main) {
    setObjectName(QStringLiteral("Printing"));
    TPageEvents& events = ReportViewer.Events();
    events.OnHeader = [this](QPainter& c, int page, double w, double h, bool& stop) {
        ReportViewerPrintHeader(c, page, w, h, stop);
    };
    events.OnFooter = [this](QPainter& c, int page, double w, double h, bool& stop) {
        ReportViewerPrintFooter(c, page, w, h, stop);
    };
}

void TPrinting::ReportViewerPrintHeader(QPainter& canvas, int page, double w, double, bool&) {
    DrawPrintHeader(canvas, page, w);
}

void TPrinting::ReportViewerPrintFooter(QPainter& canvas, int, double w, double, bool&) {
    // The file name is read from the window each time a page's footer is drawn.
    DrawPrintFooter(canvas, main_.FileId(), LoadQStr(str::ProductVersionText), w);
}

void TPrinting::LoadReport() {
    // With no views attached, the window's Output is loaded as it stands.
    if (TViewCommands* views = main_.Views()) views->PreparePrint();
    // The report's document has the renderer's style sheet besides the
    // page's own.
    TPageHtmlOptions options;
    // The renderer's own style rules count toward the cleaner's rule bound, so the page is bounded
    // with the sheet it is really laid out with.
    options.ProgramRules = kReportStyleRules;
    ReportViewer.LoadHtml(PageHtml(main_.Output, options));
}

TPrintHooks TPrinting::PrintHooks() {
    TPrintHooks hooks;
    hooks.AskPrint = [this](QPrinter& printer, const TPrintDialogSetup& setup,
                            TPrintRequest& request) {
        TPrompts::PrintRequest dialog;
        dialog.Printer = &printer;
        dialog.MinPage = setup.MinPage;
        dialog.MaxPage = setup.MaxPage;
        dialog.FromPage = 0;  // the range "all pages" is preselected
        dialog.ToPage = 0;
        // An open modal window, when there is one, parents the dialog instead of the main window.
        if (!Prompts().PrintDialog(QApplication::activeModalWidget()
                                       ? QApplication::activeModalWidget()
                                       : static_cast<QWidget*>(&main_),
                                   dialog))
            return false;
        request.AllPages = dialog.FromPage == 0;
        request.FromPage = dialog.FromPage;
        request.ToPage = dialog.ToPage;
        return true;
    };
    hooks.ShowError = [this](const QString& text) {
        QWidget* parent = QApplication::activeModalWidget();
        Prompts().Message(parent ? parent : &main_, TPrompts::Icon::Error,
                          LoadQStr(str::ProductName), text);
    };
    return hooks;
}

void TPrinting::FilePrintPreviewExecute() {
    LoadReport();
    ShowPrintPreview(&main_, ReportViewer, PrintHooks());
}

void TPrinting::FilePrintExecute() {
    LoadReport();
    TPrintDialogSetup setup;
    setup.MinPage = 1;
    setup.MaxPage = kMainDialogMaxPage;
    PrintWithDialog(&main_, ReportViewer, setup, kAllPagesTo, PrintHooks());
}

void TPrinting::PrintDirect() {
    LoadReport();
    const TPrintHooks hooks = PrintHooks();
    QPrinter printer(QPrinter::HighResolution);
    // An empty renderer counts as zero pages, and fewer than one page reports an empty report
    // before the printer is set up.
    const int count = ReportViewer.IsEmpty() ? 0 : ReportViewer.PageCount();
    TPrintError error = count < 1 ? TPrintError::EmptyReport : SetUpPrinter(printer, ReportViewer);
    if (error == TPrintError::None) {
        const TRunResult result = ReportViewer.Print(printer, 1, kAllPagesTo);
        // The printer's own error state after the run counts as failure too; PDF output gets the
        // write error, a printer the printer failure.
        if (result == TRunResult::NoPages)
            error = TPrintError::EmptyReport;
        else if (result == TRunResult::Failed || printer.printerState() == QPrinter::Error)
            error = printer.outputFormat() == QPrinter::PdfFormat ? TPrintError::CannotWritePdf
                                                                  : TPrintError::PrinterFailed;
    }
    if (error != TPrintError::None)
        hooks.ShowError(PrintErrorText(error, printer, {1, kAllPagesTo}, count));
}

void PrintingPlugin(TMainForm& main) {
    main.Attach(new TPrinting(main));
}

}  // namespace sedrano
