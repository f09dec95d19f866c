#include "shell/outputtemplate.h"

#include <functional>
#include <utility>

#include <QFile>
#include <QFileInfo>

#include "platform/qt/pagefiles.h"

namespace sedrano {
namespace {

std::function<void(const QString&)>& Observer() {
    static std::function<void(const QString&)> observer;
    return observer;
}

}  // namespace

TOutputTemplate OutputTemplate(const QString& fileName, const QByteArray& bytes) {
    return {fileName, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
            QFileInfo(fileName).absolutePath()};
}

std::optional<QByteArray> ReadShellFile(const QString& fileName, QString* error) {
    if (Observer()) Observer()(fileName);
    QByteArray bytes;
    if (!ReadPageFile(fileName, bytes, error)) return std::nullopt;
    return bytes;
}

// The watcher of the reads, for the tests that count them: declared in their
// own header only, as the program sets none.
void SetShellFileReadObserver(std::function<void(const QString&)> observer) {
    Observer() = std::move(observer);
}

}  // namespace sedrano
