// A scripted stand-in for the user and the desktop, for tests.
//
// Answers are queued per kind before the code under test runs; every message,
// question and dialog is recorded in order in Asked, every link or document
// opened in Opened. A question or dialog with no queued answer is answered as
// if the user cancelled it (Cancel, no file, no folder, print dialog
// cancelled) and counted in Unscripted, so a test can check that nothing
// unexpected was asked.
#pragma once

#include <deque>
#include <vector>

#include <QString>
#include <QStringList>

#include "shell/prompts.h"

namespace sedrano::test {

class TScriptedPrompts : public TPrompts {
  public:
    enum class Kind { Message, Question, OpenFile, SaveFile, Folder, Print };

    // One thing the code asked or showed.
    struct Request {
        Kind What = Kind::Message;
        TPrompts::Icon Symbol = TPrompts::Icon::Information;  // Message, Question
        TPrompts::Buttons Choices = TPrompts::Buttons::Ok;    // Question
        QString Caption;   // Message, Question; the title of a dialog
        QString Text;      // Message, Question
        FileRequest File;  // OpenFile, SaveFile; Folder: Folder only
        int MaxPage = 0;   // Print
    };

    // Queued answers, taken front first.
    void QueueAnswer(Answer answer) { answers_.push_back(answer); }
    void QueueFile(const QString& fileName) { files_.push_back(fileName); }  // "" = cancel
    void QueueFolder(const QString& folder) { folders_.push_back(folder); }  // "" = cancel
    void QueuePrint(bool ok, int fromPage = 0, int toPage = 0) {
        prints_.push_back({ok, fromPage, toPage});
    }

    std::vector<Request> Asked;
    QStringList Opened;            // URLs as text (toString()) and local document paths
    QList<QByteArray> OpenedUrls;  // URLs as the desktop gets them (toEncoded())
    int Unscripted = 0;
    bool OpenSucceeds = true;  // what OpenUrl / OpenDocument answer

    // The requests of one kind, in order.
    std::vector<Request> AskedOf(Kind kind) const;
    // Every queued answer was used.
    bool AllAnswered() const {
        return answers_.empty() && files_.empty() && folders_.empty() && prints_.empty();
    }

    void Message(QWidget* parent, Icon icon, const QString& caption, const QString& text) override;
    Answer Question(QWidget* parent, Icon icon, const QString& caption, const QString& text,
                    Buttons buttons) override;
    QString OpenFileName(QWidget* parent, const FileRequest& request) override;
    QString SaveFileName(QWidget* parent, const FileRequest& request) override;
    QString FolderName(QWidget* parent, const QString& title, const QString& folder) override;
    bool PrintDialog(QWidget* parent, PrintRequest& request) override;
    bool OpenUrl(const QUrl& url) override;
    bool OpenDocument(const QString& fileName) override;

  private:
    struct PrintAnswer {
        bool Ok;
        int From;
        int To;
    };
    // The next queued answer; when none is queued, `unscripted`, and the
    // request is counted in Unscripted.
    template <class T>
    T Next(std::deque<T>& queue, T unscripted);
    // A file dialog of the kind (OpenFile or SaveFile), recorded and answered.
    QString FileName(Kind kind, const FileRequest& request);

    std::deque<Answer> answers_;
    std::deque<QString> files_;
    std::deque<QString> folders_;
    std::deque<PrintAnswer> prints_;
};

}  // namespace sedrano::test
