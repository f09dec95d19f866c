#include "shell/hotspots.h"

#include <QDir>
#include <QFileInfo>

namespace sedrano {

namespace {

// Blanks and control characters off both ends.
QString TrimControls(const QString& s) {
    qsizetype from = 0, to = s.size();
    while (from < to && s[from].unicode() <= 0x20) ++from;
    while (to > from && s[to - 1].unicode() <= 0x20) --to;
    return s.mid(from, to - from);
}

bool Inside(const QString& path, const QString& folder) {
    return path.startsWith(folder + QLatin1Char('/'));
}

}  // namespace

QStringList HotSpotCommandNames() {
    return {
        QStringLiteral("FILENEW"),  QStringLiteral("FILEOPEN"),  QStringLiteral("FILEIMPORT"),
        QStringLiteral("FILESAVE"), QStringLiteral("FILEPRINT"), QStringLiteral("PRINTTEMPLATE"),
        QStringLiteral("EDITDLG"),  QStringLiteral("CALCULATE"), QStringLiteral("SETMODE"),
        QStringLiteral("SETINDEX"), QStringLiteral("FILEEXEC")};
}

THotSpotCommandText SplitHotSpotCommand(const QString& text) {
    THotSpotCommandText out;
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    QString command = text;
    if (blank >= 0) {
        command = text.left(blank + 1);
        out.Argument = TrimControls(text.mid(blank));
    }
    command = TrimControls(command).toUpper();
    out.Index = static_cast<int>(HotSpotCommandNames().indexOf(command));
    if (out.Index < 0) out.Argument.clear();
    return out;
}

THotSpotAction RouteHotSpot(const QString& raw, const QString& programDirNoSlash) {
    THotSpotAction action;
    const QString upper = raw.toUpper();

    // Shell commands: a link that names one and reads as "NAME [argument]".
    for (const QString& name : HotSpotCommandNames()) {
        if (!upper.contains(name)) continue;
        const THotSpotCommandText cmd = SplitHotSpotCommand(raw);
        if (cmd.Index >= 0) {
            action.What = THotSpotAction::Kind::Command;
            action.Command = static_cast<THotSpotCommand>(cmd.Index);
            action.Argument = cmd.Argument;
            return action;
        }
        break;  // the same text answers the same for every other name
    }

    // Mail and web links go to the desktop as written.
    if (upper.contains(QLatin1String("MAILTO:")) || upper.contains(QLatin1String("HTTP://")) ||
        upper.contains(QLatin1String("HTTPS://"))) {
        action.What = THotSpotAction::Kind::OpenUrl;
        action.Target = TrimControls(raw);
        return action;
    }

    // A document of the program folder: "FILE://folder/name".
    const qsizetype p = upper.indexOf(QLatin1String("FILE://"));
    if (p >= 0) {
        const QString path = raw.mid(p + 6, 255);
        const QString folder = QFileInfo(programDirNoSlash).canonicalFilePath();
        const QFileInfo file(programDirNoSlash + path);
        const QString canonical = file.canonicalFilePath();
        if (!folder.isEmpty() && !canonical.isEmpty() && Inside(canonical, folder) &&
            file.isFile() && !file.isExecutable()) {
            action.What = THotSpotAction::Kind::Document;
            action.Target = canonical;
        }
        return action;
    }

    // An anchor of the page itself; anything else would start a program,
    // which a page may not do.
    const QString trimmed = TrimControls(raw);
    if (trimmed.startsWith(QLatin1Char('#')) && trimmed.size() > 1) {
        action.What = THotSpotAction::Kind::Anchor;
        action.Target = trimmed.mid(1);
    }
    return action;
}

QString HotSpotCoveredText(const QString& raw) {
    return raw.contains(QLatin1Char(':')) ? raw : QString();
}

}  // namespace sedrano
