// Links in generated pages and on the start page: the router that decides
// what a clicked link does, as a pure function of its raw text.
//
// A link's target is either one of the shell's commands ("FILEOPEN", "EDITDLG
// 12", ...), a mail or web link, a "FILE://" document inside the program
// folder, or an "#anchor" of the page. Command names match without regard to
// case; arguments keep their case. Nothing a template writes can start a
// program: a target that is none of the above is ignored, and a "FILE://"
// target opens only a document that stays inside the program folder.
#pragma once

#include <QString>
#include <QStringList>

namespace sedrano {

// The shell's commands, by index.
enum class THotSpotCommand {
    FileNew = 0,
    FileOpen,
    FileImport,
    FileSave,
    FilePrint,
    PrintTemplate,
    EditDlg,
    Calculate,
    SetMode,
    SetIndex,
    FileExec,
};

// The command names in index order (the window's Commands list).
QStringList HotSpotCommandNames();

// A command text split at its first blank: the command, and the argument
// (both trimmed of blanks and control characters; the argument keeps its
// case). Index -1 when the command is no command name.
struct THotSpotCommandText {
    int Index = -1;
    QString Argument;
};
THotSpotCommandText SplitHotSpotCommand(const QString& text);

// What a click on a link does.
struct THotSpotAction {
    enum class Kind {
        Command,   // run Command with Argument
        OpenUrl,   // hand Target (a mail or web link, as written) to the desktop
        Document,  // open the local document Target (an absolute path)
        Anchor,    // scroll the page to the anchor Target
        Ignore,    // handled, nothing happens
    };
    Kind What = Kind::Ignore;
    THotSpotCommand Command = THotSpotCommand::FileNew;
    QString Argument;
    QString Target;
};

// The router. `raw` is the link's text as written in the page;
// `programDirNoSlash` the program folder without trailing "/".
THotSpotAction RouteHotSpot(const QString& raw, const QString& programDirNoSlash);

// The status-bar text while the mouse is over a link: the link when it holds
// ":" (a mail or web link), else nothing.
QString HotSpotCoveredText(const QString& raw);

}  // namespace sedrano
