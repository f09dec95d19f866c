// The commands on calculation files: New, Open (with the format test),
// OpenFile, the save question, Save, Save As, Import, Export, the output mode
// and the current file name.
//
// The calculation itself lives in the selected module; these commands only
// name files and send module commands through the module host. Everything
// they ask or show goes through Prompts() (shell/prompts.h).
//
// What a user's data can rely on:
//   - a file that fails the format test changes neither the calculation nor
//     the file name, so the next Save still writes the previous file;
//   - a file the module cannot read after it took the defaults leaves the
//     defaults unnamed (no file, the caption without one), so no Save writes
//     them over the file named before;
//   - New shows its calculation in the shown view also when its wizard is
//     cancelled;
//   - a failed save is shown, keeps the modified flag and, for Save As, the
//     old file name; Save As and Export ask before replacing a file;
//   - a failed save or read says why when the module tells the reason
//     (TModuleHost::FailureReason), and still reports the failure when not;
//   - "Save existing data ?" answered Yes stops the command when the save
//     does not happen (Save As cancelled, or the save failed);
//   - an import marks the calculation modified, keeps an empty cell's value,
//     and reports the line that stopped it, keeping the lines before it; an
//     import that sets no value (no line names a field) says so, naming the
//     file; a file holding NUL bytes is refused as no text file of lines,
//     naming it; an import that set values reports the lines it skipped (how
//     many, the first ones with their numbers and names);
//   - a file refused by the format test is named, with why, on the line
//     after "Wrong file format";
//   - Export reports a failure, and a missing export template, instead of
//     success.
#pragma once

#include <cstdint>
#include <string>

#include <QString>

class QWidget;

namespace sedrano {

class TModuleHost;

// What the file commands need of the main window.
class TFileCommandsSite {
  public:
    virtual ~TFileCommandsSite() = default;
    // The parent of message boxes and file dialogs.
    virtual QWidget* DialogParent() const = 0;
    // The current calculation file; setting it rebuilds the window caption.
    virtual QString FileId() const = 0;
    virtual void SetFileId(const QString& fileName) = 0;
    // A calculation is open (New confirmed or a file opened).
    virtual bool CalcOpen() const = 0;
    virtual void SetCalcOpen(bool open) = 0;
    // The output mode 0 to 3.
    virtual int OutputMode() const = 0;
    virtual void SetOutputMode(int mode) = 0;
    // The selected module's effective template folder, with trailing "/".
    virtual QString TemplateDir() const = 0;
    // Regenerates the visible view.
    virtual void RefreshView() = 0;
    // Regenerates the view only while one is shown (the results page, the
    // messages page): a calculation replaced without a view wanted shows none.
    virtual void RefreshShownView() = 0;
    // Runs the export template. False, with the reason in `error`, when no
    // export template is chosen or the generation failed.
    virtual bool PrepareExport(std::string& output, QString& error) = 0;
};

class TFileCommands {
  public:
    // The dialogs start in `dataFolder` (the data folder at creation).
    TFileCommands(TFileCommandsSite& site, TModuleHost& host, const QString& dataFolder);

    // False only when the user chose Cancel, or chose Yes and the
    // calculation was not saved.
    bool QuerySave();
    void FileNewExecute();
    void FileOpenExecute();
    // Checks and opens a calculation file (no save question: the callers ask
    // it). True when the file became the open calculation.
    bool OpenFile(const QString& fileName);
    // Save: to the named file, else as Save As. True when saved.
    bool FileSaveExecute();
    // Save As, the dialog proposing `proposedName`. True when saved; the
    // file name changes only then.
    bool FileSaveAsExecute(const QString& proposedName = {});
    void FileImportExecute();
    // Imports field values (shell/importfile.h) and takes them into the
    // calculation. False when the file could not be read, a line failed or no
    // value was set (each reported in one message).
    bool ImportFile(const QString& fileName);
    void FileExportExecute();
    // "+", "-" or a number: the output mode, clamped to 0..3; a change sends
    // "Calculate" and regenerates the view. Any other text changes nothing.
    void SetMode(const QString& text);

    // The default extension of the export dialog (the export template sets
    // it; "htm" at first).
    void SetExportDefaultSuffix(const QString& suffix) { exportSuffix_ = suffix; }
    QString ExportDefaultSuffix() const { return exportSuffix_; }

    // The dialogs' start folders.
    QString OpenFolder() const { return openFolder_; }

    // Dialog filters in the program's form ("Description (*.x)|*.x|...").
    static QString OpenFilter();
    static QString SaveFilter();
    static QString ImportFilter();
    static QString ExportFilter();

  private:
    bool SaveTo(const QString& fileName);
    // True when the file does not exist or the user agrees to replace it.
    bool MayReplace(const QString& fileName);
    void ShowError(const QString& text);

    TFileCommandsSite& site_;
    TModuleHost& host_;
    QString openFolder_;
    QString saveFolder_;
    QString importFolder_;
    QString exportFolder_;
    QString exportSuffix_ = QStringLiteral("htm");
};

}  // namespace sedrano
