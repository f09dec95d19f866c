// What the parts of the main window offer the window and each other.
//
// The window (shell/mainform.h) holds one object for each part, attached by
// the part's plug-in: module hosting with the file commands, the views with
// the templates and links, and printing. A part is reached only through the
// window's accessors Hosting(), Views() and Printing(), which give the
// operations below (nullptr while the part is not attached), never through
// another part's own objects. A test puts stand-ins of its own in their place
// through the same plug-ins.
//
// None of these operations reports failure to the caller beyond its result:
// whatever the user must be told the part shows itself, through Prompts().
#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

#include "platform/memtable.h"

class QTextBrowser;

namespace sedrano {

class TMainDlg;

// Module hosting and the file commands (shell/hostingplugin.h).
class TModuleHosting {
  public:
    virtual ~TModuleHosting() = default;

    // Registers the built-in module and selects module 0. Runs once while
    // the window is created; an exception it throws is swallowed there.
    virtual void LoadModules() = 0;
    // The selected module (nullptr: none), its index (-1 before the first
    // selection) and the data sets handed to the template engine.
    virtual TMainDlg* CurModule() const = 0;
    virtual int ModuleIndex() const = 0;
    virtual const TDataSetList& DataSets() const = 0;
    // Sends "EDIT" to the current module; True when the user left with OK.
    virtual bool EditDialog(std::uint8_t mode, int page, const QString& name) = 0;

    // False only when the user cancelled.
    virtual bool QuerySave() = 0;
    // Checks and opens a calculation file, without the save question.
    virtual void OpenFile(const QString& fileName) = 0;
    virtual void FileNewExecute() = 0;
    virtual void FileOpenExecute() = 0;
    virtual void FileSaveExecute() = 0;
    virtual void FileSaveAsExecute() = 0;
    virtual void FileImportExecute() = 0;
    virtual void FileExportExecute() = 0;

    // The commands of links: Save As under a given name, Import of a given
    // file (the save question asked by the caller), the output mode changed
    // by a text ("+", "-" or a number) and the module index from a text.
    virtual void SaveFileAs(const QString& fileName) = 0;
    virtual void ImportFile(const QString& fileName) = 0;
    virtual void ChangeOutputMode(const QString& text) = 0;
    virtual void SetModuleIndex(const QString& text) = 0;
    // The export dialog's default extension, set when an export template is
    // chosen.
    virtual void SetExportDefaultSuffix(const QString& suffix) = 0;
};

// The views: templates, the results and messages pages (shell/views.h).
class TViewCommands {
  public:
    virtual ~TViewCommands() = default;

    virtual void FileSetScreenTemplateExecute() = 0;
    virtual void FileSetPrinterTemplateExecute() = 0;
    virtual void FileSetExportTemplateExecute() = 0;
    virtual void ViewResultExecute() = 0;
    virtual void ViewMessagesExecute() = 0;
    // The viewer of the screen viewer's frame "Main", or nullptr.
    virtual QTextBrowser* MainFrameViewer() const = 0;
    // The search paths of the window's report viewer: the folder of the
    // chosen print template, or the template folder before one is chosen.
    virtual QStringList ReportSearchPaths() const = 0;

    // Module selection: the templates of the module's folder, then the
    // templates named in the template lists loaded again.
    virtual void LoadTemplates(const QString& folder) = 0;
    virtual void ReloadChosenTemplates() = 0;
    // Regenerates the visible view.
    virtual void RefreshView() = 0;
    // The report of the current calculation into the window's Output: the
    // chosen print template generated; a generation that stops leaves what
    // it produced.
    virtual void PreparePrint() = 0;
};

// Printing (shell/printing.h).
class TPrintCommands {
  public:
    virtual ~TPrintCommands() = default;

    virtual void FilePrintPreviewExecute() = 0;
    virtual void FilePrintExecute() = 0;
    // "FILEPRINT": the report printed directly, pages 1 to 99999.
    virtual void PrintDirect() = 0;
};

}  // namespace sedrano
