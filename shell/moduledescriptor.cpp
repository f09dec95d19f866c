/*
 * Reads a module's caption and description from the first two lines of a description file, and
 * derives the upper-case base name and extension from a file name; the three functions share
 * nothing but the two helpers.
 */
#include "shell/moduledescriptor.h"

#include <stdexcept>

#include <QFile>
#include <QFileInfo>

namespace sedrano {
namespace {

// Strips every trailing CR and LF, so both "\r\n" and "\n" endings go, then decodes UTF-8.
QString StripLineEnd(QByteArray line) {
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    return QString::fromUtf8(line);
}

QString AsciiUpper(const QString& s) {
    QString up = s;
    for (QChar& c : up) {
        // Only ASCII a to z change; other letters keep their case.
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    }
    return up;
}

}  // namespace

TModuleDescription ReadModuleDescription(const QString& fileName) {
    TModuleDescription out;
    const QFileInfo info(fileName);
    // A missing file gives an empty caption and description; a folder or unreadable file throws
    // instead.
    if (!info.exists()) return out;
    QFile file(fileName);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot read the module description " + fileName.toStdString());
    }
    if (!file.atEnd()) out.Caption = StripLineEnd(file.readLine());
    if (!file.atEnd()) out.Description = StripLineEnd(file.readLine());
    return out;
}

QString ModuleBaseName(const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    // The first dot counts: "calc.v2.mtx" gives "CALC"; a name without a dot gives "".
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : AsciiUpper(name.left(dot));
}

QString ModuleFileExtension(const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    // The last dot counts and is kept: "calc.v2.mtx" gives ".MTX".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : AsciiUpper(name.mid(dot));
}

}  // namespace sedrano
