// The results page, the messages page, the choice of templates and the links
// of generated pages.
//
// The results page shows the screen template's output for the current
// calculation in the output mode's load case; the messages page collects the
// module's advice for four groups of topics; the print and export outputs
// come from their own templates. Templates are looked for in the module's
// template folder, or in the program folder when that holds no
// "Standard.gst". The views choose the window's templates (ScreenTemplate,
// PrintTemplate, ExportTemplate): a chosen template, its frames and the
// renaming table "VarNames.tra" beside it are read once per choice, and the
// template's bytes stay as they were when it was chosen; the renaming table of
// the template chosen last applies to every output. Links in generated pages
// and on the start page go to the hot-spot router (shell/hotspots.h): shell
// commands, mail and web links, documents of the program folder, anchors of
// the page.
#pragma once

#include <optional>
#include <string>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/qt/htmllabel.h"
#include "shell/hotspots.h"
#include "shell/outputtemplate.h"
#include "shell/shellparts.h"

class QComboBox;

namespace sedrano {

class TFrameViewer;
class TMainForm;

// The four topic groups of the messages page: topic list and heading.
struct TTopicGroup {
    const char* Topics;
    int Heading;  // string id
};
extern const TTopicGroup kTopicGroups[4];

class TViewsPart : public QObject, public TViewCommands {
    Q_OBJECT
  public:
    explicit TViewsPart(TMainForm& form);

    // Template choice.
    void LoadTemplates(const QString& folder) override;
    // False, with the reason shown, when the file cannot be read; the
    // previous template stays then.
    bool SetScreenTemplate(const QString& fileName);
    bool SetPrintTemplate(const QString& fileName);
    bool SetExportTemplate(const QString& fileName);
    void FileSetScreenTemplateExecute() override;
    void FileSetPrinterTemplateExecute() override;
    void FileSetExportTemplateExecute() override;
    void cbxScreenTplChange();
    void cbxPrintTplChange();
    // After a module selection (its LoadTemplates, then its tables handed to
    // the engine): the templates the lists name are loaded again, except
    // those LoadTemplates has just read, and the renaming table of the last
    // choice is applied once.
    void ReloadChosenTemplates() override;

    // Views.
    void RefreshView() override;
    void ViewResultExecute() override;
    void ViewMessagesExecute() override;
    QTextBrowser* MainFrameViewer() const override;
    QStringList ReportSearchPaths() const override { return reportSearchPaths_; }
    // The chosen print template generated into the window's Output.
    void PreparePrint() override;

    // Links.
    void HandleHotSpot(const QString& raw);
    // Runs one shell command with its argument, as the router split them.
    void ExecuteCommand(THotSpotCommand command, const QString& argument);
    // A link of the messages page: a link key opens the input dialogue on
    // its input; other links go to the router.
    void MsgAllAnchorClick(const QString& raw);
    // The window's messages label (made on the first call), its links
    // connected to MsgAllAnchorClick.
    THTMLabel* MessagesLabel();

    TFrameViewer* ScreenViewer() const { return screen_; }

    // The export dialog's default extension for a template file: its own
    // extension, "htm" for ".gxt".
    static QString ExportSuffixFor(const QString& templateFile);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A template file's bytes, read once; the reason shown when it cannot be
    // read.
    std::optional<QByteArray> ReadTemplateFile(const QString& fileName);
    // A print or export template chosen: read into `slot`, its renaming
    // table applied. False, with `slot` unchanged, when it cannot be read.
    bool ChooseTemplate(TOutputTemplate& slot, const QString& fileName);
    // The renaming table "VarNames.tra" of a template's folder applied to the
    // engine's names, or kept for when the engine has its tables.
    void UseVarNamesOf(const QString& templateFolder);
    void SelectEntry(QComboBox* box, const QString& fileName);
    // The list of a template box: those of the template folder's `files`
    // whose names end in `suffix`, the standard one selected.
    void FillList(QComboBox* box, const QStringList& files, const QString& suffix,
                  const QString& standard);
    QString ComboFile(const QComboBox* box) const;
    void ShowError(const QString& text);

    TMainForm& form_;
    TFrameViewer* screen_ = nullptr;
    QPointer<QWidget> introViewport_;
    // The window's messages label, once the views have asked for it and
    // connected its links.
    QPointer<THTMLabel> messagesLabel_;
    bool filling_ = false;
    QStringList reportSearchPaths_;
    QStringList loadedStandards_;  // read by LoadTemplates, not yet reloaded
    QString varNamesFolder_;       // the renaming table's folder of the last choice
    bool varNamesPending_ = false;
};

// The plug-in function (see shell/mainform.h).
void AttachViews(TMainForm& form);

}  // namespace sedrano
