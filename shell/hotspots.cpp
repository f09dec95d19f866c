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

// The header fields of a mail link that a mail program shows before it
// sends: the only ones a link may fill in.
bool IsShownMailField(const QByteArray& name) {
    static const char* const kShown[] = {"to", "cc", "bcc", "subject", "body", "in-reply-to"};
    for (const char* shown : kShown)
        if (name.compare(shown, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The name of a parameter ("name=value" or "name"), percent escapes decoded
// once.
QByteArray DecodedName(QStringView parameter) {
    const qsizetype eq = parameter.indexOf(QLatin1Char('='));
    return QByteArray::fromPercentEncoding((eq < 0 ? parameter : parameter.left(eq)).toUtf8());
}

// Where a mail program that does not keep to the standard may also see one
// parameter end and the next begin.
bool IsLaxSeparator(QChar c) {
    return c == QLatin1Char('&') || c == QLatin1Char(';') || c == QLatin1Char('?') ||
           c == QLatin1Char(',') || c == QLatin1Char('#');
}

// True when a value, as written or with its escapes decoded once, holds a
// further "name=" behind a separator that a lax mail program may split at,
// and that name, read generously (escapes decoded, blanks off its ends),
// is no shown field: such a value would smuggle in another parameter.
bool SmugglesParameter(QStringView value) {
    const QString decoded = QString::fromUtf8(QByteArray::fromPercentEncoding(value.toUtf8()));
    for (const QStringView text : {value, QStringView(decoded)}) {
        qsizetype start = -1;  // the value's own start is no parameter
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && !IsLaxSeparator(text[i])) continue;
            if (start >= 0) {
                const QStringView piece = text.mid(start, i - start);
                if (piece.contains(QLatin1Char('=')) &&
                    !IsShownMailField(DecodedName(piece).trimmed()))
                    return true;
            }
            start = i + 1;
        }
    }
    return false;
}

bool HasControlCharacter(QStringView text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    return false;
}

// Whether the mail link the desktop gets from `url` (its encoded form) is
// `target` as written, up to what QUrl makes of every link (a lower-case
// scheme, unreserved characters unescaped, upper-case hex digits, unsafe
// characters escaped): both decode to the same text, and the encoded form
// keeps only the shown fields, so the desktop gets no parameter the link
// did not keep.
bool DesktopReadsAsWritten(const QString& target, const QUrl& url) {
    const QByteArray encoded = url.toEncoded();
    const QByteArray written = target.toUtf8();
    const qsizetype colon = written.indexOf(':');
    const QByteArray scheme = url.scheme().toLatin1() + ':';
    if (colon < 0 || !encoded.startsWith(scheme)) return false;
    const QString encodedText = QString::fromLatin1(encoded);
    return QByteArray::fromPercentEncoding(encoded.mid(scheme.size())) ==
               QByteArray::fromPercentEncoding(written.mid(colon + 1)) &&
           WithShownMailFieldsOnly(encodedText) == encodedText;
}

}  // namespace

QString WithShownMailFieldsOnly(const QString& link) {
    const qsizetype query = link.indexOf(QLatin1Char('?'));
    const qsizetype colon = link.indexOf(QLatin1Char(':'));
    const qsizetype addressEnd = query < 0 ? link.size() : query;
    QString out = link.left(addressEnd);
    if (colon >= 0 && colon < addressEnd) {
        // An address that a lax mail program may read as more parameters goes.
        const QStringView address = QStringView(link).mid(colon + 1, addressEnd - colon - 1);
        if (HasControlCharacter(address) || SmugglesParameter(address)) out.truncate(colon + 1);
    }
    if (query < 0) return out;
    bool first = true;
    const QStringView text(link);
    qsizetype start = query + 1;
    for (qsizetype i = start; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != QLatin1Char('&')) continue;
        const QStringView parameter = text.mid(start, i - start);
        start = i + 1;
        if (!IsShownMailField(DecodedName(parameter))) continue;
        const qsizetype eq = parameter.indexOf(QLatin1Char('='));
        const QStringView value = eq < 0 ? QStringView() : parameter.mid(eq + 1);
        if (HasControlCharacter(value) || SmugglesParameter(value)) continue;
        out += first ? QLatin1Char('?') : QLatin1Char('&');
        out += parameter;
        first = false;
    }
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
    // the desktop reads them too; a mail link keeps only the fields a mail
    // program shows before it sends.
    const QString scheme = HotSpotScheme(raw);
    if (IsDesktopScheme(scheme)) {
        const QString target = scheme == QLatin1String("mailto")
                                   ? WithShownMailFieldsOnly(TrimControls(raw))
                                   : TrimControls(raw);
        const QUrl url(target);
        if (url.isValid() && url.scheme().compare(scheme, Qt::CaseInsensitive) == 0 &&
            (scheme != QLatin1String("mailto") || DesktopReadsAsWritten(target, url))) {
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
