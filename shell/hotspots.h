// Links in generated pages and on the start page: the router that decides
// what a clicked link does, as a pure function of its raw text.
//
// A link's target is one of:
//   - a shell command ("FILEOPEN", "EDITDLG 12", ...): the text up to its
//     first blank names the command without regard to case, the rest is the
//     argument, which keeps its case;
//   - a mail or web link: its own scheme, the text before its first ":"
//     trimmed of blanks, is http, https or mailto in any case; it goes to the
//     desktop as written, except that a mail link keeps only the fields a
//     mail program shows before it sends (WithShownMailFieldsOnly), and goes
//     only when the URL the desktop gets from it reads the same. A
//     link that merely holds "http://" somewhere else ("file:///x#http://")
//     is no web link;
//   - a "FILE://" document: the text after "FILE:/" (found without regard to
//     case) names a file below the program folder; it is opened only when its
//     canonical path lies strictly inside the program folder and it is a
//     regular file nobody may execute;
//   - an "#anchor" of the page.
// Anything else is ignored: nothing a template writes can start a program.
#pragma once

#include <array>
#include <optional>

#include <QString>
#include <QStringList>

namespace sedrano {

// The shell's commands.
enum class THotSpotCommand {
    FileNew,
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

// The one table of command names, in this order: the router and the
// executor read it, and it stands for the window's command list, which is
// never built.
struct THotSpotCommandName {
    const char* Name;
    THotSpotCommand Command;
};
inline constexpr std::array<THotSpotCommandName, 11> kHotSpotCommands{{
    {"FILENEW", THotSpotCommand::FileNew},
    {"FILEOPEN", THotSpotCommand::FileOpen},
    {"FILEIMPORT", THotSpotCommand::FileImport},
    {"FILESAVE", THotSpotCommand::FileSave},
    {"FILEPRINT", THotSpotCommand::FilePrint},
    {"PRINTTEMPLATE", THotSpotCommand::PrintTemplate},
    {"EDITDLG", THotSpotCommand::EditDlg},
    {"CALCULATE", THotSpotCommand::Calculate},
    {"SETMODE", THotSpotCommand::SetMode},
    {"SETINDEX", THotSpotCommand::SetIndex},
    {"FILEEXEC", THotSpotCommand::FileExec},
}};

// The command names in table order.
QStringList HotSpotCommandNames();
// A command's name, and the command of a name (without regard to case;
// nullopt for no command name).
QString HotSpotCommandName(THotSpotCommand command);
std::optional<THotSpotCommand> HotSpotCommandOf(const QString& name);

// A command text split at its first blank: the command, and the argument
// (both trimmed of blanks and control characters; the argument keeps its
// case). No command when the text before the blank is no command name; the
// argument is empty then.
struct THotSpotCommandText {
    std::optional<THotSpotCommand> Command;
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

// The scheme a link names for itself: the text before its first ":",
// trimmed of blanks and control characters, in lower case ("" without ":").
QString HotSpotScheme(const QString& raw);

// A mail link with only the header fields that a mail program shows before
// it sends (an allow-list): to, cc, bcc, subject, body and in-reply-to.
// The address, everything before the first "?", stays as written (unless
// it holds what a field's value may not hold, see below: then only the
// scheme stays). The
// parameters behind it are split at "&" alone; a parameter stays, as
// written and in its place, when its name (the text before its first "=")
// with its percent escapes decoded once is one of these fields in any letter
// case ("%73ubject" is "subject"; "%2561ttach" is "%61ttach", no field).
// Every other parameter goes: other names, names with blanks, control
// characters or suffixes ("subject*", "x-body"), empty parameters, "&amp;"
// pieces. An escaped separator ("%26") is part of its value and stays as
// written. A field goes too when its value holds a raw control character,
// or would, split at "&", ";", "?", "," or "#" as a lax mail program may split it
// (as written or decoded once), smuggle in a parameter that is no such field
// ("subject=x;attach=/f", "body=x%26attach%3D/f"). The "?" stays only when a
// field stays.
QString WithShownMailFieldsOnly(const QString& link);

// The status-bar text while the mouse is over a link: the link when it holds
// ":" (a mail or web link), else nothing.
QString HotSpotCoveredText(const QString& raw);

}  // namespace sedrano
