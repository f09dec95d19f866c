// Fuzz target: the link router. Any link text gets one decision, and the
// decision keeps the router's rules: only a link whose own scheme is http,
// https or mailto goes to the desktop, and then as the desktop reads it, a
// mail link with only the fields a mail program shows before it sends; a
// document is a regular file nobody may execute, strictly inside the program
// folder; a command is a command name before the first blank; an anchor
// starts with "#". The program folder is a small fixture with a document, a
// program and a link that points out of it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QUrl>

#include "fuzz/fuzz_support.h"
#include "shell/hotspots.h"

namespace {

using namespace sedrano;

// The program folder: docs/manual.pdf, run.sh (executable), docs/out.pdf (a
// link to a file beside the folder).
const QString& ProgramDir() {
    static const QString dir = [] {
        const QString base = QDir::tempPath() + QStringLiteral("/sedrano-hotspot-fuzz-") +
                             QString::number(QCoreApplication::applicationPid());
        QDir().mkpath(base + QStringLiteral("/program/docs"));
        auto write = [](const QString& name) {
            QFile f(name);
            if (f.open(QIODevice::WriteOnly)) f.write("x");
        };
        write(base + QStringLiteral("/program/docs/manual.pdf"));
        write(base + QStringLiteral("/program/run.sh"));
        QFile::setPermissions(base + QStringLiteral("/program/run.sh"),
                              QFile::ReadOwner | QFile::ExeOwner);
        write(base + QStringLiteral("/outside.pdf"));
        QFile::link(base + QStringLiteral("/outside.pdf"),
                    base + QStringLiteral("/program/docs/out.pdf"));
        return base + QStringLiteral("/program");
    }();
    return dir;
}

QString Trimmed(const QString& s) {
    qsizetype from = 0, to = s.size();
    while (from < to && s[from].unicode() <= 0x20) ++from;
    while (to > from && s[to - 1].unicode() <= 0x20) --to;
    return s.mid(from, to - from);
}

bool ShownField(const QByteArray& name) {
    const QByteArray lower = name.toLower();
    return lower == "to" || lower == "cc" || lower == "bcc" || lower == "subject" ||
           lower == "body" || lower == "in-reply-to";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString raw =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString& program = ProgramDir();
    const THotSpotAction a = RouteHotSpot(raw, program);
    const QString scheme = HotSpotScheme(raw);
    const bool webScheme = scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                           scheme == QLatin1String("mailto");
    const THotSpotCommandText split = SplitHotSpotCommand(raw);
    using Kind = THotSpotAction::Kind;
    switch (a.What) {
        case Kind::Command:
            fuzz::Check(split.Command && *split.Command == a.Command, "hotspot",
                        "a command that is no command name");
            fuzz::Check(HotSpotCommandOf(HotSpotCommandName(a.Command)) == a.Command, "hotspot",
                        "command table does not map back");
            break;
        case Kind::OpenUrl: {
            fuzz::Check(!split.Command && webScheme, "hotspot",
                        "desktop link without its own web or mail scheme");
            const QUrl url(a.Target);
            fuzz::Check(url.isValid() && url.scheme().toLower() == scheme, "hotspot",
                        "desktop reads another scheme");
            if (scheme != QLatin1String("mailto")) {
                fuzz::Check(a.Target == Trimmed(raw), "hotspot", "desktop link not as written");
                break;
            }
            fuzz::Check(a.Target == WithShownMailFieldsOnly(Trimmed(raw)), "hotspot",
                        "mail link not as the allow-list keeps it");
            // Every parameter of the link and of the URL the desktop gets
            // is a shown field.
            for (const QString& link : {a.Target, QString::fromLatin1(url.toEncoded())}) {
                const qsizetype query = link.indexOf(QLatin1Char('?'));
                if (query < 0) continue;
                for (const QString& parameter : link.mid(query + 1).split(QLatin1Char('&'))) {
                    const QByteArray name = QByteArray::fromPercentEncoding(
                        parameter.left(parameter.indexOf(QLatin1Char('='))).toUtf8());
                    fuzz::Check(ShownField(name), "hotspot", "mail link keeps another parameter");
                }
            }
            break;
        }
        case Kind::Document: {
            fuzz::Check(!split.Command && !webScheme, "hotspot", "document from a web link");
            fuzz::Check(raw.contains(QLatin1String("FILE://"), Qt::CaseInsensitive), "hotspot",
                        "document without FILE://");
            const QFileInfo file(a.Target);
            const QString folder = QFileInfo(program).canonicalFilePath();
            fuzz::Check(file.canonicalFilePath() == a.Target &&
                            a.Target.startsWith(folder + QLatin1Char('/')),
                        "hotspot", "document outside the program folder");
            fuzz::Check(file.isFile() && !file.isExecutable(), "hotspot",
                        "document that is no plain file");
            break;
        }
        case Kind::Anchor:
            fuzz::Check(!split.Command && !webScheme && Trimmed(raw).startsWith(QLatin1Char('#')) &&
                            a.Target == Trimmed(raw).mid(1) && !a.Target.isEmpty(),
                        "hotspot", "anchor without '#'");
            break;
        case Kind::Ignore:
            fuzz::Check(!split.Command, "hotspot", "command ignored");
            break;
    }
    return 0;
}
