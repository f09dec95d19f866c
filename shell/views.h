// The results page, the messages page, the choice of templates and the links
// of generated pages.
//
// The results page shows the screen template's output for the current
// calculation in the output mode's load case; the messages page collects the
// module's advice for four groups of topics; the print and export outputs
// come from their own templates. Templates are looked for in the module's
// template folder, or in the program folder when that holds no
// "Standard.gst". Links in generated pages and on the start page go to the
// hot-spot router (shell/hotspots.h): shell commands, mail and web links,
// documents of the program folder, anchors of the page.
#pragma once

#include <string>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "shell/hotspots.h"

class QComboBox;

namespace sedrano {

class TFrameViewer;
class TMainForm;
class THostingPart;

// The four topic groups of the messages page: topic list and heading.
struct TTopicGroup {
    const char* Topics;
    int Heading;  // string id
};
extern const TTopicGroup kTopicGroups[4];

class TViewsPart : public QObject {
    Q_OBJECT
  public:
    explicit TViewsPart(TMainForm& form);

    // Template choice.
    void LoadTemplates(const QString& folder);
    // False, with the reason shown, when the file cannot be read; the
    // previous template stays then.
    bool SetScreenTemplate(const QString& fileName);
    bool SetPrintTemplate(const QString& fileName);
    bool SetExportTemplate(const QString& fileName);
    void FileSetScreenTemplateExecute();
    void FileSetPrinterTemplateExecute();
    void FileSetExportTemplateExecute();
    void cbxScreenTplChange();
    void cbxPrintTplChange();

    // Views.
    void RefreshView();
    void ViewResultExecute();
    void ViewMessagesExecute();
    // The print and export outputs into the window's Output; errors leave
    // whatever Output holds.
    void PreparePrint();

    // Links.
    void HandleHotSpot(const QString& raw);
    // Runs one shell command given as "NAME [argument]"; False for an
    // unknown command name.
    bool ExecuteCommand(const QString& text);
    // Runs one shell command with its argument, as the router split them.
    void ExecuteCommand(THotSpotCommand command, const QString& argument);
    // A link of the messages page: a link key opens the input dialogue on
    // its input; other links go to the router.
    void MsgAllAnchorClick(const QString& raw);

    TFrameViewer* ScreenViewer() const { return screen_; }

    // The export dialog's default extension for a template file: its own
    // extension, "htm" for ".gxt".
    static QString ExportSuffixFor(const QString& templateFile);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    THostingPart* Hosting() const;
    bool ReadTemplate(const QString& fileName, std::string& bytes);
    void SelectEntry(QComboBox* box, const QString& fileName);
    void FillList(QComboBox* box, const QString& pattern, const QString& standard);
    QString ComboFile(const QComboBox* box) const;
    void LoadVarNames(const QString& templateFile);
    void ShowError(const QString& text);

    TMainForm& form_;
    TFrameViewer* screen_ = nullptr;
    QPointer<QWidget> introViewport_;
    bool filling_ = false;
};

// The plug-in function (see shell/mainform.h).
void AttachViews(TMainForm& form);

// The window's part, or nullptr when it was not attached.
TViewsPart* ViewsPartOf(const TMainForm& form);

}  // namespace sedrano
