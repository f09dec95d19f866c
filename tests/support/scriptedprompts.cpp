/*
 * Each prompt override first records what was asked in Asked, then takes its reply from that
 * kind's queue through Next; the printing override alone also writes pages back into the caller's
 * request. OpenUrl and OpenDocument record nothing in Asked and consume no queue, so they never
 * raise Unscripted.
 */
#include "tests/support/scriptedprompts.h"

namespace sedrano::test {

template <class T>
T TScriptedPrompts::Next(std::deque<T>& queue, T unscripted) {
    if (queue.empty()) {
        ++Unscripted;
        return unscripted;
    }
    // The front is copied out before pop_front, which destroys the queued element.
    T next = queue.front();
    queue.pop_front();
    return next;
}

// Returns copies in the order recorded; an empty vector if nothing of that kind was asked.
std::vector<TScriptedPrompts::Request> TScriptedPrompts::AskedOf(Kind kind) const {
    std::vector<Request> result;
    for (const Request& r : Asked) {
        if (r.What == kind) result.push_back(r);
    }
    return result;
}

void TScriptedPrompts::Message(QWidget*, Icon icon, const QString& caption, const QString& text) {
    Request r;
    r.What = Kind::Message;
    r.Symbol = icon;
    r.Caption = caption;
    r.Text = text;
    Asked.push_back(r);
}

TPrompts::Answer TScriptedPrompts::Question(QWidget*, Icon icon, const QString& caption,
                                            const QString& text, Buttons buttons) {
    Request r;
    r.What = Kind::Question;
    r.Symbol = icon;
    r.Choices = buttons;
    r.Caption = caption;
    r.Text = text;
    Asked.push_back(r);
    // With no queued answer, a Yes/No question, which has no Cancel button, gets No; any other
    // button set gets Cancel.
    return Next(answers_, buttons == Buttons::YesNo ? Answer::No : Answer::Cancel);
}

QString TScriptedPrompts::FileName(Kind kind, const FileRequest& request) {
    Request r;
    r.What = kind;
    // The dialog title also goes into Caption, so AskedOf checks titles the same way for every
    // kind.
    r.Caption = request.Title;
    r.File = request;
    Asked.push_back(r);
    return Next(files_, QString());
}

QString TScriptedPrompts::OpenFileName(QWidget*, const FileRequest& request) {
    return FileName(Kind::OpenFile, request);
}

QString TScriptedPrompts::SaveFileName(QWidget*, const FileRequest& request) {
    return FileName(Kind::SaveFile, request);
}

QString TScriptedPrompts::FolderName(QWidget*, const QString& title, const QString& folder) {
    Request r;
    r.What = Kind::Folder;
    r.Caption = title;
    r.File.Title = title;
    r.File.Folder = folder;
    Asked.push_back(r);
    return Next(folders_, QString());
}

bool TScriptedPrompts::PrintDialog(QWidget*, PrintRequest& request) {
    Request r;
    r.What = Kind::Print;
    r.MaxPage = request.MaxPage;
    Asked.push_back(r);
    const PrintAnswer a = Next(prints_, PrintAnswer{false, 0, 0});
    // A cancelled answer leaves the request's FromPage and ToPage as the caller set them.
    if (a.Ok) {
        request.FromPage = a.From;
        request.ToPage = a.To;
    }
    return a.Ok;
}

bool TScriptedPrompts::OpenUrl(const QUrl& url) {
    // Each URL is logged twice: readable in Opened, and in encoded form in OpenedUrls.
    Opened << url.toString();
    OpenedUrls << url.toEncoded();
    return OpenSucceeds;
}

bool TScriptedPrompts::OpenDocument(const QString& fileName) {
    Opened << fileName;
    return OpenSucceeds;
}

}  // namespace sedrano::test
