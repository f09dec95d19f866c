#include "tests/support/scriptedprompts.h"

namespace sedrano::test {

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
    if (answers_.empty()) {
        ++Unscripted;
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
    const Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

QString TScriptedPrompts::OpenFileName(QWidget*, const FileRequest& request) {
    Request r;
    r.What = Kind::OpenFile;
    r.Caption = request.Title;
    r.File = request;
    Asked.push_back(r);
    if (files_.empty()) {
        ++Unscripted;
        return {};
    }
    const QString f = files_.front();
    files_.pop_front();
    return f;
}

QString TScriptedPrompts::SaveFileName(QWidget*, const FileRequest& request) {
    Request r;
    r.What = Kind::SaveFile;
    r.Caption = request.Title;
    r.File = request;
    Asked.push_back(r);
    if (files_.empty()) {
        ++Unscripted;
        return {};
    }
    const QString f = files_.front();
    files_.pop_front();
    return f;
}

QString TScriptedPrompts::FolderName(QWidget*, const QString& title, const QString& folder) {
    Request r;
    r.What = Kind::Folder;
    r.Caption = title;
    r.File.Title = title;
    r.File.Folder = folder;
    Asked.push_back(r);
    if (folders_.empty()) {
        ++Unscripted;
        return {};
    }
    const QString f = folders_.front();
    folders_.pop_front();
    return f;
}

bool TScriptedPrompts::PrintDialog(QWidget*, PrintRequest& request) {
    Request r;
    r.What = Kind::Print;
    r.MaxPage = request.MaxPage;
    Asked.push_back(r);
    if (prints_.empty()) {
        ++Unscripted;
        return false;
    }
    const PrintAnswer a = prints_.front();
    prints_.pop_front();
    if (a.Ok) {
        request.FromPage = a.From;
        request.ToPage = a.To;
    }
    return a.Ok;
}

bool TScriptedPrompts::OpenUrl(const QUrl& url) {
    Opened << url.toString();
    return OpenSucceeds;
}

bool TScriptedPrompts::OpenDocument(const QString& fileName) {
    Opened << fileName;
    return OpenSucceeds;
}

}  // namespace sedrano::test
