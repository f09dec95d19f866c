// Stand-ins for the parts of the main window (module hosting, the views,
// printing) that record every call in a shared log, for tests of the window
// without the real parts. A plug-in attaches them as the real ones attach
// theirs; they are QObjects parented to the window.
#pragma once

#include <memory>

#include <QObject>
#include <QStringList>
#include <QTextBrowser>

#include "module/maindlg.h"
#include "shell/mainform.h"
#include "shell/shellparts.h"

namespace sedrano::test {

// Everything the stand-ins were asked, in order ("QuerySave",
// "OpenFile:/x.gda", "FileNew", "EditDialog:1,1,", ...), and their answers.
struct TCallLog {
    QStringList Calls;
    bool QuerySaveAnswer = true;
    bool NewOpensCalculation = true;
    bool EditDialogAnswer = true;
    QTextBrowser* MainFrame = nullptr;
};

// Module hosting: LoadModules selects `module` as module 0; New and Open set
// CalcOpen (New as the log says), Open names the file.
class TRecordingHosting : public QObject, public TModuleHosting {
  public:
    TRecordingHosting(TMainForm& form, std::shared_ptr<TCallLog> log, TMainDlg* module)
        : QObject(&form), form_(form), log_(std::move(log)), module_(module) {}

    void LoadModules() override {
        Note("LoadModules");
        cur_ = module_;
        index_ = 0;
    }
    TMainDlg* CurModule() const override { return cur_; }
    int ModuleIndex() const override { return index_; }
    const TDataSetList& DataSets() const override { return dataSets_; }
    bool EditDialog(std::uint8_t mode, int page, const QString& name) override {
        Note(QString("EditDialog:%1,%2,%3").arg(mode).arg(page).arg(name));
        return log_->EditDialogAnswer;
    }
    bool QuerySave() override {
        Note("QuerySave");
        return log_->QuerySaveAnswer;
    }
    void OpenFile(const QString& fileName) override {
        Note("OpenFile:" + fileName);
        form_.CalcOpen = true;
        form_.SetFileId(fileName);
    }
    void FileNewExecute() override {
        Note("FileNew");
        form_.CalcOpen = log_->NewOpensCalculation;
    }
    void FileOpenExecute() override { Note("FileOpen"); }
    void FileSaveExecute() override { Note("FileSave"); }
    void FileSaveAsExecute() override { Note("FileSaveAs"); }
    void FileImportExecute() override { Note("FileImport"); }
    void FileExportExecute() override { Note("FileExport"); }
    void SaveFileAs(const QString& fileName) override { Note("SaveFileAs:" + fileName); }
    void ImportFile(const QString& fileName) override { Note("ImportFile:" + fileName); }
    void ChangeOutputMode(const QString& text) override { Note("ChangeOutputMode:" + text); }
    void SetModuleIndex(const QString& text) override { Note("SetModuleIndex:" + text); }
    // A setting, kept rather than logged.
    void SetExportDefaultSuffix(const QString& suffix) override { ExportSuffix = suffix; }

    QString ExportSuffix;

  protected:
    void Note(const QString& call) { log_->Calls << call; }

  private:
    TMainForm& form_;
    std::shared_ptr<TCallLog> log_;
    TMainDlg* module_;
    TMainDlg* cur_ = nullptr;
    int index_ = -1;
    TDataSetList dataSets_;
};

// The views: the log's MainFrame is the frame viewer "Main".
class TRecordingViews : public QObject, public TViewCommands {
  public:
    TRecordingViews(TMainForm& form, std::shared_ptr<TCallLog> log)
        : QObject(&form), log_(std::move(log)) {}

    void FileSetScreenTemplateExecute() override { Note("FileSetScreenTemplate"); }
    void FileSetPrinterTemplateExecute() override { Note("FileSetPrinterTemplate"); }
    void FileSetExportTemplateExecute() override { Note("FileSetExportTemplate"); }
    void ViewResultExecute() override { Note("ViewResult"); }
    void ViewMessagesExecute() override { Note("ViewMessages"); }
    QTextBrowser* MainFrameViewer() const override { return log_->MainFrame; }
    QStringList ReportSearchPaths() const override { return {}; }
    void LoadTemplates(const QString& folder) override { Note("LoadTemplates:" + folder); }
    void ReloadChosenTemplates() override { Note("ReloadChosenTemplates"); }
    void RefreshView() override { Note("RefreshView"); }
    void PreparePrint() override { Note("PreparePrint"); }

  protected:
    void Note(const QString& call) { log_->Calls << call; }

  private:
    std::shared_ptr<TCallLog> log_;
};

class TRecordingPrinting : public QObject, public TPrintCommands {
  public:
    TRecordingPrinting(TMainForm& form, std::shared_ptr<TCallLog> log)
        : QObject(&form), log_(std::move(log)) {}

    void FilePrintPreviewExecute() override { log_->Calls << "FilePrintPreview"; }
    void FilePrintExecute() override { log_->Calls << "FilePrint"; }
    void PrintDirect() override { log_->Calls << "PrintDirect"; }

  private:
    std::shared_ptr<TCallLog> log_;
};

}  // namespace sedrano::test
