// Printing and print preview of the main window: the Print and Print preview
// commands, the page header and footer the window draws on every printed
// page, and the direct print of the hot-spot command "FILEPRINT".
//
// The report viewer is a page renderer (print/pagerenderer.h) that the user
// never sees: each command has the report generated (the window's
// PreparePrint), loads it and formats, previews or prints it. The user
// reaches the print dialog and the failure messages through Prompts().
#pragma once

#include <QObject>

#include "print/pagerenderer.h"
#include "print/printjob.h"
#include "shell/shellparts.h"

class QPainter;

namespace sedrano {

class TMainForm;

class TPrinting : public QObject, public TPrintCommands {
    Q_OBJECT

  public:
    explicit TPrinting(TMainForm& main);

    // The report laid out on pages, with the window's header and footer.
    TPageRenderer ReportViewer;

    // The report of the current calculation into ReportViewer: the views'
    // PreparePrint, then the window's Output loaded.
    void LoadReport();
    // The preview command: the report, then the preview form.
    void FilePrintPreviewExecute() override;
    // The print command: the report, the print dialog, the print run.
    void FilePrintExecute() override;
    // "FILEPRINT": the report, printed pages 1 to 99999 on the default
    // printer, without the dialog and without the progress form.
    void PrintDirect() override;

    // The page header: the page number centred, Arial 8.
    void ReportViewerPrintHeader(QPainter& canvas, int page, double w, double h, bool& stop);
    // The page footer: the calculation file's name and the product text.
    void ReportViewerPrintFooter(QPainter& canvas, int page, double w, double h, bool& stop);

    // The print dialog and the message box of Prompts(), for the print jobs.
    TPrintHooks PrintHooks();

  private:
    TMainForm& main_;
};

// Attaches printing to the main window (a TMainFormPlugin).
void PrintingPlugin(TMainForm& main);

}  // namespace sedrano
