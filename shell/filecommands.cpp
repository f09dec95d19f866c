/*
 * Carries out the main window's file commands. Each command asks for a file or an answer through
 * Prompts(), sends module commands through the host and passes the outcome to the site, which
 * holds the file name, the open flag, the output mode and the view. New, Open and Import call
 * QuerySave first, so unsaved changes can be kept. New, and an Open whose file passes the format
 * test, send InitData with the template folder's defaults file before anything else. The four
 * start folders are kept here; each takes the chosen file's folder as soon as its dialog returns a
 * name, even when the command then fails.
 */
#include "shell/filecommands.h"

#include <algorithm>

#include <QFileInfo>

#include "module/maindlg.h"
#include "plant/plantdata.h"
#include "platform/fileio.h"
#include "resources/strid.h"
#include "shell/calcfileformat.h"
#include "shell/importfile.h"
#include "shell/modulehost.h"
#include "shell/prompts.h"
#include "shell/textformat.h"

namespace sedrano {
namespace {

// The caption of the message boxes raised in this file.
QString Caption() {
    return LoadQStr(str::ProductName);
}

// The absolute folder of a chosen file, kept as the next start folder for the same kind of dialog;
// "/data/calc/a.gda" gives "/data/calc".
QString FolderOf(const QString& fileName) {
    return QFileInfo(fileName).absolutePath();
}

// "Wrong file format" and, on the next line, the file and why.
QString WrongFormatText(const QString& fileName, const TCalcFileTest& test) {
    // Each reason fills in its own arguments: TooShort puts the file's size beside
    // sizeof(TPlantData), Extension lists the accepted extensions, and FirstByte shows the byte's
    // number.
    QString why;
    switch (test.Why) {
        case TWrongFormat::NotRegular:
            why = FormatStr(str::WrongFormatNotRegular, {fileName});
            break;
        case TWrongFormat::TooShort:
            why = FormatStr(str::WrongFormatTooShort, {fileName, QString::number(test.Size),
                                                       QString::number(sizeof(TPlantData))});
            break;
        case TWrongFormat::Extension:
            why = FormatStr(str::WrongFormatExtension,
                            {fileName, QString::fromStdString(ListedExtensions())});
            break;
        case TWrongFormat::FirstByte:
            why = FormatStr(str::WrongFormatFirstByte, {fileName, QString::number(test.FirstByte)});
            break;
        case TWrongFormat::None:
            // No reason is known: the header alone, with no newline and no second line.
            return LoadQStr(str::WrongFileFormat);
    }
    return LoadQStr(str::WrongFileFormat) + QLatin1Char('\n') + why;
}

}  // namespace

// All four start folders begin at the data folder; after that, each one follows only its own
// dialog.
TFileCommands::TFileCommands(TFileCommandsSite& site, TModuleHost& host, const QString& dataFolder)
    : site_(site),
      host_(host),
      openFolder_(dataFolder),
      saveFolder_(dataFolder),
      importFolder_(dataFolder),
      exportFolder_(dataFolder) {}

// Descriptions and patterns alternate, each separated by "|".
QString TFileCommands::OpenFilter() {
    return LoadQStr(str::SedranoFiles) + " (*.gda)|*.gda|" + LoadQStr(str::AllFiles) + " (*.*)|*.*";
}

QString TFileCommands::SaveFilter() {
    return LoadQStr(str::SedranoFiles) + "(*.gda)|*.gda|" + LoadQStr(str::AllFiles) + " (*.*)|*.*";
}

QString TFileCommands::ImportFilter() {
    return LoadQStr(str::CsvFiles) + " (*.csv)|*.csv|" + LoadQStr(str::TextFiles) +
           " (*.txt)|*.txt|" + LoadQStr(str::AllFiles) + " (*.*)|*.*";
}

// One entry carries two patterns, "*.htm; *.html", so both extensions show under the HTML
// description.
QString TFileCommands::ExportFilter() {
    return LoadQStr(str::HtmlFiles) + " (*.htm)|*.htm; *.html|" + LoadQStr(str::AllFiles) +
           " (*.*)|*.*";
}

void TFileCommands::ShowError(const QString& text) {
    Prompts().Message(site_.DialogParent(), TPrompts::Icon::Error, Caption(), text);
}

bool TFileCommands::QuerySave() {
    const TMainDlg* module = host_.CurModule();
    // With no selected module, or data that is not modified, there is nothing to lose, so no
    // question is asked.
    if (!module || !module->DataModified) return true;
    const TPrompts::Answer answer =
        Prompts().Question(site_.DialogParent(), TPrompts::Icon::Warning, Caption(),
                           LoadQStr(str::SaveExistingData), TPrompts::Buttons::YesNoCancel);
    switch (answer) {
        case TPrompts::Answer::Yes:
            // Going on without the save would lose what the user wanted kept.
            return FileSaveExecute();
        case TPrompts::Answer::No:
            return true;
        // Cancel, or any other answer, stops the calling command.
        default:
            return false;
    }
}

void TFileCommands::FileNewExecute() {
    if (!QuerySave()) return;
    // The name is cleared before the module takes the defaults, so a later Save asks for a new
    // file instead of writing the defaults over the previous one, even if InitData fails below.
    site_.SetFileId(QString());
    if (!host_.Send(cmd::InitData, site_.TemplateDir() + QLatin1String(kDefaultsFileName))) return;
    // The wizard's result becomes the open flag; a cancelled wizard leaves no calculation counted
    // as open.
    const bool accepted = host_.EditDialog(kEditNew, kEditFirstPage, QString());
    site_.SetCalcOpen(accepted);
    // The wizard refreshes the view when it is accepted; cancelled, the view
    // still shows the calculation before the defaults.
    if (!accepted) site_.RefreshShownView();
}

bool TFileCommands::OpenFile(const QString& fileName) {
    // The format test runs before the module is touched, so a refused file changes neither the
    // calculation nor the file name.
    const TCalcFileTest test = CheckCalcFile(fileName.toStdString());
    if (test.Result == TCalcFileCheck::Unreadable) {
        ShowError(FormatStr(str::CannotOpenFile, {fileName, QString::fromStdString(test.Error)}));
        return false;
    }
    if (test.Result != TCalcFileCheck::Ok) {
        ShowError(WrongFormatText(fileName, test));
        return false;
    }
    // The test reports which module the file belongs to, and it is selected first so that the
    // defaults and the read both go to that module.
    host_.SelectModule(test.Module);
    const bool initialised =
        host_.Send(cmd::InitData, site_.TemplateDir() + QLatin1String(kDefaultsFileName));
    // The && stops here: ReadData is sent only once InitData has succeeded.
    const bool read = initialised && host_.Send(cmd::ReadData, fileName);
    if (!read) {
        // The module's reason belongs to "ReadData" only.
        const QString reason = initialised ? host_.FailureReason() : QString();
        ShowError(reason.isEmpty()
                      ? FormatStr(str::CannotReadCalculation, {fileName})
                      : FormatStr(str::CannotReadCalculationBecause, {fileName, reason}));
        if (initialised) {
            // The module now holds the defaults, not the file named so far: a
            // Save must not write them over it.
            site_.SetFileId(QString());
            site_.RefreshShownView();
        }
        return false;
    }
    // The open flag, the name and the full view refresh happen only after both commands have
    // succeeded.
    site_.SetCalcOpen(true);
    site_.SetFileId(fileName);
    site_.RefreshView();
    return true;
}

void TFileCommands::FileOpenExecute() {
    if (!QuerySave()) return;
    TPrompts::FileRequest request;
    request.Title = LoadQStr(str::OpenFileTitle);
    request.Folder = openFolder_;
    request.Filter = OpenFilter();
    request.DefaultSuffix = QStringLiteral("gda");
    const QString file = Prompts().OpenFileName(site_.DialogParent(), request);
    if (file.isEmpty()) return;
    // The folder is remembered before the open, so a file that is then refused still sets the next
    // start folder.
    openFolder_ = FolderOf(file);
    OpenFile(file);
}

bool TFileCommands::SaveTo(const QString& fileName) {
    TMainDlg* module = host_.CurModule();
    // With no module there is nothing to save: false, and no message.
    if (!module) return false;
    // Kept so that, after a failed SaveData, the flag is written back to what it was, whatever the
    // send did to it.
    const bool wasModified = module->DataModified;
    if (host_.Send(cmd::SaveData, fileName)) return true;
    // Nothing was saved: the calculation still differs from every file.
    module->DataModified = wasModified;
    const QString reason = host_.FailureReason();
    ShowError(reason.isEmpty() ? FormatStr(str::CannotSaveCalculation, {fileName})
                               : FormatStr(str::CannotSaveCalculationBecause, {fileName, reason}));
    return false;
}

bool TFileCommands::FileSaveExecute() {
    const QString fileId = site_.FileId();
    // A named file is saved in place with no dialog; an unnamed calculation goes through Save As,
    // so a Yes in QuerySave may open a dialog there.
    if (!fileId.isEmpty()) return SaveTo(fileId);
    return FileSaveAsExecute();
}

bool TFileCommands::MayReplace(const QString& fileName) {
    if (!QFileInfo::exists(fileName)) return true;
    // Only Yes permits the replace; No or a closed box refuses it.
    return Prompts().Question(site_.DialogParent(), TPrompts::Icon::Warning, Caption(),
                              FormatStr(str::ReplaceFile, {fileName}),
                              TPrompts::Buttons::YesNo) == TPrompts::Answer::Yes;
}

bool TFileCommands::FileSaveAsExecute(const QString& proposedName) {
    TPrompts::FileRequest request;
    request.Title = LoadQStr(str::SaveDataTitle);
    request.Folder = saveFolder_;
    request.Filter = SaveFilter();
    request.DefaultSuffix = QStringLiteral("gda");
    // The hot spot names a file to propose; otherwise the open file's name.
    request.ProposedName =
        proposedName.isEmpty() ? QFileInfo(site_.FileId()).fileName() : proposedName;
    request.ConfirmOverwrite = false;  // asked below, after the dialog
    const QString file = Prompts().SaveFileName(site_.DialogParent(), request);
    // An empty name means the dialog was cancelled: false, nothing saved, and the name unchanged.
    if (file.isEmpty()) return false;
    // The folder is kept even if the replace is refused or the save fails below.
    saveFolder_ = FolderOf(file);
    if (!MayReplace(file)) return false;
    if (!SaveTo(file)) return false;
    // The name changes only after a successful save, so a failed Save As keeps the old name.
    site_.SetFileId(file);
    return true;
}

void TFileCommands::FileImportExecute() {
    if (!QuerySave()) return;
    TPrompts::FileRequest request;
    request.Title = LoadQStr(str::ImportDataTitle);
    request.Folder = importFolder_;
    request.Filter = ImportFilter();
    request.DefaultSuffix = QStringLiteral("csv");
    const QString file = Prompts().OpenFileName(site_.DialogParent(), request);
    if (file.isEmpty()) return;
    importFolder_ = FolderOf(file);
    // Whatever ImportFile returns, SetToData is sent again and the view regenerated, so the view
    // shows what the module now holds.
    ImportFile(file);
    host_.Send(cmd::SetToData);
    site_.RefreshView();
}

bool TFileCommands::ImportFile(const QString& fileName) {
    // The whole file is read as lines first; a read error or a file that is not text stops before
    // any value is set.
    const TTextLines text = ReadTextLines(fileName.toStdString());
    if (!text.Error.empty()) {
        ShowError(FormatStr(str::CannotReadImport, {fileName, QString::fromStdString(text.Error)}));
        return false;
    }
    if (text.NotText) {
        Prompts().Message(site_.DialogParent(), TPrompts::Icon::Warning, Caption(),
                          FormatStr(str::ImportNotText, {fileName}));
        return false;
    }
    // The lines are applied to the host's data sets; the result counts the values set and the
    // skipped lines, and gives the failing line when one stopped the import.
    const TImportResult result = ImportLines(text.Lines, host_.DataSets());
    // This comes before the failure check, so the values of a stopped import are kept and the
    // calculation is marked modified.
    if (result.ValuesSet > 0) {
        // The values of the lines read so far go into the calculation, which
        // now differs from its file.
        host_.Send(cmd::SetToData);
        if (TMainDlg* module = host_.CurModule()) module->DataModified = true;
    }
    if (!result.Ok()) {
        Prompts().Message(
            site_.DialogParent(), TPrompts::Icon::Warning, Caption(),
            FormatStr(str::ImportStopped, {fileName, QString::number(result.FailedLine),
                                           QString::fromStdString(result.Error)}));
        return false;
    }
    if (result.ValuesSet == 0) {
        // Names all mistyped: nothing happened, and the user should know.
        Prompts().Message(site_.DialogParent(), TPrompts::Icon::Warning, Caption(),
                          FormatStr(str::ImportSetNothing, {fileName}));
        return false;
    }
    if (result.Skipped > 0) {
        // A mistyped name beside correct ones would otherwise go unnoticed.
        QStringList named;
        for (const TSkippedLine& line : result.SkippedLines) {
            named << FormatStr(str::ImportSkippedLine,
                               {QString::number(line.Line), QString::fromStdString(line.Name)});
        }
        // SkippedLines may hold fewer entries than Skipped; "..." then marks the list as cut. For
        // example, Skipped 12 with 10 entries lists ten lines followed by "...".
        if (result.Skipped > static_cast<int>(result.SkippedLines.size()))
            named << QStringLiteral("...");
        Prompts().Message(site_.DialogParent(), TPrompts::Icon::Warning, Caption(),
                          FormatStr(str::ImportSkipped, {fileName, QString::number(result.Skipped),
                                                         named.join(QStringLiteral(", "))}));
    }
    return true;
}

void TFileCommands::FileExportExecute() {
    TPrompts::FileRequest request;
    request.Title = LoadQStr(str::ExportResultsTitle);
    request.Folder = exportFolder_;
    request.Filter = ExportFilter();
    // The suffix set by the export template, "htm" until one sets it.
    request.DefaultSuffix = exportSuffix_;
    request.ConfirmOverwrite = false;  // asked below, after the dialog
    const QString file = Prompts().SaveFileName(site_.DialogParent(), request);
    if (file.isEmpty()) return;
    exportFolder_ = FolderOf(file);
    // The replace question comes before the template runs, so a refusal generates nothing.
    if (!MayReplace(file)) return;
    std::string output;
    QString error;
    // Fails with a reason when no export template is chosen or generation fails, so that case is
    // reported and not shown as success.
    if (!site_.PrepareExport(output, error)) {
        ShowError(FormatStr(str::ExportFailed, {file, error}));
        return;
    }
    // The result tests false on failure and then carries the reason for the message.
    const FileResult written = WriteFileReplacing(file.toStdString(), output);
    if (!written) {
        ShowError(FormatStr(str::ExportFailed, {file, QString::fromStdString(written.reason())}));
        return;
    }
    // Reached only when generation and writing both succeeded.
    Prompts().Message(site_.DialogParent(), TPrompts::Icon::Information, Caption(),
                      FormatStr(str::ExportCompleted, {file}));
}

void TFileCommands::SetMode(const QString& text) {
    int mode = site_.OutputMode();
    if (text == QLatin1String("+")) {
        ++mode;
    } else if (text == QLatin1String("-")) {
        --mode;
    } else {
        bool ok = false;
        // Any other text must be a whole number after trimming: " 2 " gives 2, while "2a" fails
        // and changes nothing.
        const int value = text.trimmed().toInt(&ok);
        if (!ok) return;
        mode = value;
    }
    // Worked example: mode 3 with "+" gives 4, clamped to 3, equal to the current mode, so nothing
    // happens. "-" at 1 gives 0, a change.
    mode = std::clamp(mode, 0, 3);
    if (mode == site_.OutputMode()) return;
    // Calculate is sent before the new mode is set and the view regenerated.
    host_.Send(cmd::Calculate);
    site_.SetOutputMode(mode);
    site_.RefreshView();
}

}  // namespace sedrano
