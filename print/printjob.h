// A print job: what the print dialog answered, the page range, the device
// (a printer or a PDF file) and the failures a user is told about.
#pragma once

#include <functional>
#include <memory>

#include <QString>

class QPrinter;
class QWidget;

namespace sedrano {

class TPageRenderer;

// "All pages" of the main window's print dialog: every page the report has.
inline constexpr int kAllPagesTo = 99999;
// The highest page the main window's print dialog lets a user type.
inline constexpr int kMainDialogMaxPage = 9999;

// What the print dialog is opened with.
struct TPrintDialogSetup {
    int MinPage = 1;
    int MaxPage = kMainDialogMaxPage;
    int FromPage = 1;
    int ToPage = 1;
};

// The page range the user chose in the print dialog.
struct TPrintRequest {
    bool AllPages = true;
    int FromPage = 1;
    int ToPage = 1;
};

// How printing reaches the user: the print dialog on `printer` (it chooses
// the printer or a PDF file; false when cancelled, else the range in
// `request`), and the message box for a failure.
struct TPrintHooks {
    std::function<bool(QPrinter& printer, const TPrintDialogSetup& setup, TPrintRequest& request)>
        AskPrint;
    std::function<void(const QString&)> ShowError;
};

// An inclusive page range, 1-based; empty when From > To.
struct TPageRange {
    int From = 1;
    int To = 0;
    bool IsEmpty() const { return From > To; }
    friend bool operator==(const TPageRange&, const TPageRange&) = default;
};

// The range a request asks for: "all pages" means 1 to `allPagesTo`.
TPageRange RequestedRange(const TPrintRequest& request, int allPagesTo);
// `range` cut to the pages 1 to `pageCount`.
TPageRange ClampRange(TPageRange range, int pageCount);

enum class TPrintError {
    None,
    EmptyReport,     // nothing to print
    PagesOutside,    // the chosen pages lie beyond the report
    ReversedRange,   // the chosen first page is after the last
    NoPrinter,       // no printer of that name, or no printer at all
    NoPdfName,       // printing to a PDF file without a file name
    CannotWritePdf,  // the PDF file could not be created or written
    PrinterFailed,   // the printer refused a page
};

// The message a user reads for `error`; `printer` names the file or printer.
QString PrintErrorText(TPrintError error, const QPrinter& printer, TPageRange asked, int pageCount);

// Checks the printer the dialog chose: a PDF file needs a name, a printer
// must exist. Then sets the renderer's paper and painting from the paper's
// corner.
TPrintError SetUpPrinter(QPrinter& printer, const TPageRenderer& renderer);

// Prints `renderer`'s pages for `request` onto `printer` under the progress
// form (a child of `parent`); "all pages" means 1 to `allPagesTo`. A range
// whose first page is after its last is refused, nothing printed. Every
// failure is shown through `hooks.ShowError`; a run the user cancelled is
// not. Answers the error.
TPrintError PrintReport(QWidget* parent, TPageRenderer& renderer, QPrinter& printer,
                        const TPrintRequest& request, int allPagesTo, const TPrintHooks& hooks);

// The whole print command: the print dialog (pages `setup`), then
// PrintReport. An empty report is reported before the dialog opens. Answers
// the error; None also when the dialog was cancelled.
TPrintError PrintWithDialog(QWidget* parent, TPageRenderer& renderer,
                            const TPrintDialogSetup& setup, int allPagesTo,
                            const TPrintHooks& hooks);

}  // namespace sedrano
