// How the shell reaches the user and the desktop.
//
// Every message box, question, file and folder dialog, the print dialog and
// every opening of a web link, mail link or document goes through the one
// TPrompts object installed for the program (Prompts()). The program uses
// TQtPrompts: Qt's message boxes and file dialogs, QPrintDialog and
// QDesktopServices. Tests install a scripted implementation (queued answers,
// everything asked and opened recorded; tests/support/scriptedprompts.h) with
// ScopedPrompts, so no test ever blocks on a real dialog.
#pragma once

#include <QString>
#include <QUrl>

class QPrinter;
class QWidget;

namespace sedrano {

// A file-dialog filter in the program's own form: pairs of a description and
// a pattern list joined by "|", e.g. "Sedrano-Files (*.gda)|*.gda|All Files
// (*.*)|*.*". Patterns are separated by ";" and may hold blanks.
// QtFilter() turns it into Qt's "Description (*.gda);;..." form.
QString QtFilter(const QString& programFilter);

class TPrompts {
  public:
    enum class Icon { Information, Warning, Error, Question };
    // Buttons of a question; the answer is one of them.
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    // Closing a question box without a button counts as Cancel (No for a
    // question without Cancel).
    enum class Answer { Ok, Cancel, Yes, No };

    // What a file dialog asks for.
    struct FileRequest {
        QString Title;
        QString Folder;         // start folder
        QString Filter;         // program form, see QtFilter()
        QString DefaultSuffix;  // without the dot: "gda"
        QString ProposedName;   // a file name (save dialog) or ""
        bool ConfirmOverwrite = false;
    };

    // Page range of the print dialog; 0 in FromPage/ToPage means "all pages".
    struct PrintRequest {
        QPrinter* Printer = nullptr;
        int MinPage = 1;
        int MaxPage = 9999;
        int FromPage = 0;
        int ToPage = 0;
    };

    virtual ~TPrompts() = default;

    // A message box with an OK button.
    virtual void Message(QWidget* parent, Icon icon, const QString& caption,
                         const QString& text) = 0;
    // A question with the given buttons.
    virtual Answer Question(QWidget* parent, Icon icon, const QString& caption, const QString& text,
                            Buttons buttons) = 0;
    // The chosen file, or "" when the dialog was cancelled.
    virtual QString OpenFileName(QWidget* parent, const FileRequest& request) = 0;
    virtual QString SaveFileName(QWidget* parent, const FileRequest& request) = 0;
    // The chosen folder (without trailing "/"), or "" when cancelled.
    virtual QString FolderName(QWidget* parent, const QString& title, const QString& folder) = 0;
    // The print dialog: True when the user confirmed; request.FromPage and
    // ToPage then hold the chosen range (0 for all pages).
    virtual bool PrintDialog(QWidget* parent, PrintRequest& request) = 0;
    // Opens a web or mail link with the desktop; False when nothing opened it.
    virtual bool OpenUrl(const QUrl& url) = 0;
    // Opens a local document (a help file, a PDF) with the desktop.
    virtual bool OpenDocument(const QString& fileName) = 0;
};

// The program's implementation: Qt's dialogs and the desktop services.
class TQtPrompts : public TPrompts {
  public:
    void Message(QWidget* parent, Icon icon, const QString& caption, const QString& text) override;
    Answer Question(QWidget* parent, Icon icon, const QString& caption, const QString& text,
                    Buttons buttons) override;
    QString OpenFileName(QWidget* parent, const FileRequest& request) override;
    QString SaveFileName(QWidget* parent, const FileRequest& request) override;
    QString FolderName(QWidget* parent, const QString& title, const QString& folder) override;
    bool PrintDialog(QWidget* parent, PrintRequest& request) override;
    bool OpenUrl(const QUrl& url) override;
    bool OpenDocument(const QString& fileName) override;
};

// The installed implementation (a TQtPrompts unless one is installed).
TPrompts& Prompts();

// Installs an implementation for its lifetime and restores the previous one.
class ScopedPrompts {
  public:
    explicit ScopedPrompts(TPrompts& prompts);
    ~ScopedPrompts();
    ScopedPrompts(const ScopedPrompts&) = delete;
    ScopedPrompts& operator=(const ScopedPrompts&) = delete;

  private:
    TPrompts* saved_;
};

}  // namespace sedrano
