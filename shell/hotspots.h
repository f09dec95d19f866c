// Links in generated pages and on the start page: the router that decides
// what a clicked link does, as a pure function of its raw text.
//
// A link's target is one of:
//   - a shell command ("FILEOPEN", "EDITDLG 12", ...): the text up to its
//     first blank names the command without regard to case, the rest is the
//     argument, which keeps its case;
//   - a mail or web link: its own scheme, the text before its first ":"
//     trimmed of blanks, is http, https or mailto in any case; it goes to the
//     desktop as written, except that a mail link loses the parameters that
//     would have the mail program attach files (WithoutMailAttachments). A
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

// A mail link without the parameters that name files to attach: every
// parameter whose name, read as a mail program may read it (percent escapes
// decoded, also twice, "+" as a blank, blanks off its ends, any letter case),
// is "attach" or "attachment" goes, with its separator. Parameters follow the
// first "?" and are separated by "&", ";" or a further "?"; a parameter (or
// the address) that hides such a parameter behind escaped separators
// ("subject=x%26attach%3D...") goes too. When nothing is left behind the "?",
// the "?" goes as well. Everything else stays exactly as written: the order,
// the other parameters, their escapes and separators.
QString WithoutMailAttachments(const QString& link);

// The status-bar text while the mouse is over a link: the link when it holds
// ":" (a mail or web link), else nothing.
QString HotSpotCoveredText(const QString& raw);

}  // namespace sedrano
