// A print job: what the print dialog answered, the page range, the device
// (a printer or a PDF file) and the failures a user is told about.
#pragma once

#include <QString>
#include <functional>
#include <memory>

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

// What the user chose in the print dialog.
struct TPrintRequest {
    bool AllPages = true;
    int FromPage = 1;
    int ToPage = 1;
    QString PrinterName;  // empty: the default printer
    QString PdfFile;      // not empty: the pages go to this PDF file, not to a printer
};

// How printing reaches the user: the print dialog (false when cancelled) and
// the message box for a failure.
struct TPrintHooks {
    std::function<bool(const TPrintDialogSetup&, TPrintRequest&)> AskPrint;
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
    NoPrinter,       // no printer of that name, or no printer at all
    CannotWritePdf,  // the PDF file could not be created or written
    PrinterFailed,   // the printer refused a page
};

// The message a user reads for `error`.
QString PrintErrorText(TPrintError error, const TPrintRequest& request, TPageRange range,
                       int pageCount);

// Sets `printer` up for `request`: a PDF file, or the named or default
// printer; the renderer's paper, and painting from the paper's corner.
// Answers NoPrinter when the printer does not exist.
TPrintError SetUpPrinter(QPrinter& printer, const TPrintRequest& request,
                         const TPageRenderer& renderer);

// Prints `renderer`'s pages for `request` under the progress form (a child of
// `parent`); "all pages" means 1 to `allPagesTo`. Every failure is shown
// through `hooks.ShowError`; a run the user cancelled is not. Answers the error.
TPrintError PrintReport(QWidget* parent, TPageRenderer& renderer, const TPrintRequest& request,
                        int allPagesTo, const TPrintHooks& hooks);

}  // namespace sedrano
