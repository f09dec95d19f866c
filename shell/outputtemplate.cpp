/*
 * Builds chosen templates from bytes already read, and reads shell files whole through
 * ReadPageFile.
 */
#include "shell/outputtemplate.h"

#include <QFile>
#include <QFileInfo>

#include "platform/qt/pagefiles.h"

namespace sedrano {

TOutputTemplate OutputTemplate(const QString& fileName, const QByteArray& bytes) {
    // The bytes are copied as they are, zero bytes included.
    return {fileName, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
            QFileInfo(fileName).absolutePath()};
}

std::optional<QByteArray> ReadShellFile(const QString& fileName, QString* error) {
    QByteArray bytes;
    // On failure, ReadPageFile fills `error` and nullopt is returned.
    if (!ReadPageFile(fileName, bytes, error)) return std::nullopt;
    return bytes;
}

}  // namespace sedrano
