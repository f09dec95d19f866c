#include "shell/hotspots.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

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

bool IsDesktopScheme(const QString& scheme) {
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

// Where a mail program may see one parameter of a mail link end and the
// next begin.
bool IsParameterSeparator(QChar c) {
    return c == QLatin1Char('&') || c == QLatin1Char(';') || c == QLatin1Char('?');
}

// The text as a mail program may read it: percent escapes decoded, also
// escapes of escapes, and "+" as a blank.
QString Unescaped(QStringView text) {
    QByteArray bytes = text.toUtf8();
    for (int round = 0; round < 4; ++round) {
        const QByteArray next = QByteArray::fromPercentEncoding(bytes);
        if (next == bytes) break;
        bytes = next;
    }
    bytes.replace('+', ' ');
    return QString::fromUtf8(bytes);
}

bool NamesAttachment(QStringView parameter) {
    const qsizetype eq = parameter.indexOf(QLatin1Char('='));
    const QString name = (eq < 0 ? parameter : parameter.left(eq)).trimmed().toString().toLower();
    return name == QLatin1String("attach") || name == QLatin1String("attachment");
}

// True when `text`, unescaped and split at the separators, holds a
// parameter that names files to attach, counting from part `firstPart`.
bool HidesAttachment(QStringView text, int firstPart) {
    const QString unescaped = Unescaped(text);
    const QStringView all(unescaped);
    int part = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= all.size(); ++i) {
        if (i < all.size() && !IsParameterSeparator(all[i])) continue;
        if (part >= firstPart && NamesAttachment(all.mid(start, i - start))) return true;
        ++part;
        start = i + 1;
    }
    return false;
}

}  // namespace

QString WithoutMailAttachments(const QString& link) {
    const QStringView text(link);
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) return link;
    const qsizetype query = text.indexOf(QLatin1Char('?'), colon + 1);
    const qsizetype addressEnd = query < 0 ? text.size() : query;
    const QStringView address = text.mid(colon + 1, addressEnd - colon - 1);

    const bool dropAddress = HidesAttachment(address, 1);
    bool changed = dropAddress;
    QString kept;  // the parameters that stay, with the separators before them
    bool anyKept = false;
    if (query >= 0) {
        QChar before;  // the separator in front of the parameter looked at
        qsizetype start = query + 1;
        for (qsizetype i = start; i <= text.size(); ++i) {
            if (i < text.size() && !IsParameterSeparator(text[i])) continue;
            const QStringView parameter = text.mid(start, i - start);
            if (HidesAttachment(parameter, 0)) {
                changed = true;
            } else {
                if (anyKept) kept += before;
                kept += parameter;
                anyKept = true;
            }
            if (i < text.size()) before = text[i];
            start = i + 1;
        }
    }
    if (!changed) return link;
    QString out = link.left(colon + 1);
    if (!dropAddress) out += address;
    if (anyKept) out += QLatin1Char('?') + kept;
    return out;
}

QStringList HotSpotCommandNames() {
    QStringList names;
    for (const THotSpotCommandName& entry : kHotSpotCommands)
        names << QString::fromLatin1(entry.Name);
    return names;
}

QString HotSpotCommandName(THotSpotCommand command) {
    for (const THotSpotCommandName& entry : kHotSpotCommands)
        if (entry.Command == command) return QString::fromLatin1(entry.Name);
    return {};
}

std::optional<THotSpotCommand> HotSpotCommandOf(const QString& name) {
    for (const THotSpotCommandName& entry : kHotSpotCommands)
        if (name.compare(QLatin1String(entry.Name), Qt::CaseInsensitive) == 0) return entry.Command;
    return std::nullopt;
}

THotSpotCommandText SplitHotSpotCommand(const QString& text) {
    THotSpotCommandText out;
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    QString command = text;
    if (blank >= 0) {
        command = text.left(blank + 1);
        out.Argument = TrimControls(text.mid(blank));
    }
    out.Command = HotSpotCommandOf(TrimControls(command));
    if (!out.Command) out.Argument.clear();
    return out;
}

QString HotSpotScheme(const QString& raw) {
    const qsizetype colon = raw.indexOf(QLatin1Char(':'));
    if (colon < 0) return {};
    return TrimControls(raw.left(colon)).toLower();
}

THotSpotAction RouteHotSpot(const QString& raw, const QString& programDirNoSlash) {
    THotSpotAction action;

    // Shell commands: "NAME [argument]".
    const THotSpotCommandText cmd = SplitHotSpotCommand(raw);
    if (cmd.Command) {
        action.What = THotSpotAction::Kind::Command;
        action.Command = *cmd.Command;
        action.Argument = cmd.Argument;
        return action;
    }

    // Mail and web links go to the desktop as written, when that is how
    // the desktop reads them too; a mail link never names files to attach.
    const QString scheme = HotSpotScheme(raw);
    if (IsDesktopScheme(scheme)) {
        const QString target = scheme == QLatin1String("mailto")
                                   ? WithoutMailAttachments(TrimControls(raw))
                                   : TrimControls(raw);
        const QUrl url(target);
        if (url.isValid() && url.scheme().compare(scheme, Qt::CaseInsensitive) == 0) {
            action.What = THotSpotAction::Kind::OpenUrl;
            action.Target = target;
        }
        return action;
    }

    // A document of the program folder: "FILE://folder/name". The position
    // is found in the text itself, so it is a position of the text whatever
    // upper-casing would make of its letters.
    const qsizetype p = raw.indexOf(QLatin1String("FILE://"), 0, Qt::CaseInsensitive);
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
