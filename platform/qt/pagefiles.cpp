#include "platform/qt/pagefiles.h"

#include <string>

#include <QFileInfo>
#include <QImage>
#include <QTextDocument>

#include "platform/fileio.h"

namespace sedrano {

bool ReadPageFile(const QString& fileName, QByteArray& bytes, QString* error) {
    std::string data;
    const FileResult r =
        ReadRegularFile(fileName.toStdString(), static_cast<std::size_t>(kMaxPageFileBytes), data);
    if (!r) {
        if (error) *error = QString::fromStdString(r.reason());
        return false;
    }
    bytes = QByteArray(data.data(), static_cast<qsizetype>(data.size()));
    return true;
}

QString PageResourceFile(const QUrl& name, const QStringList& searchPaths) {
    QString fileName;
    if (name.scheme().isEmpty())
        fileName = name.path();
    else if (name.isLocalFile())
        fileName = name.toLocalFile();
    else
        return {};
    if (fileName.isEmpty() || QFileInfo(fileName).isAbsolute()) return fileName;
    for (QString path : searchPaths) {
        if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
        path += fileName;
        if (QFileInfo(path).isReadable()) return path;
    }
    return fileName;
}

namespace {

// What an image that cannot be shown becomes. Qt's image handler reads the
// file itself when it gets no picture, so it always gets one.
QImage NoImage() {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QVariant LoadPageResource(int type, const QUrl& name, const QStringList& searchPaths) {
    QByteArray bytes;
    const QString file = PageResourceFile(name, searchPaths);
    const bool read = !file.isEmpty() && ReadPageFile(file, bytes);
    if (type == QTextDocument::ImageResource) {
        QImage image;
        if (read && image.loadFromData(bytes)) return image;
        return NoImage();
    }
    return QVariant(bytes);
}

QVariant TPageResourceLoader::loadResource(int type, const QUrl& name) {
    if (name.scheme() == QLatin1String("data")) return {};  // decoded by the document
    return LoadPageResource(type, name, {});
}

void BoundResources(QTextDocument& doc) {
    // Lives as long as the program: documents come and go as its children.
    static auto* loader = new TPageResourceLoader();
    doc.setParent(loader);
}

TBoundedBrowser::TBoundedBrowser(QWidget* parent) : QTextBrowser(parent) {}

QVariant TBoundedBrowser::loadResource(int type, const QUrl& name) {
    // Built-in resources and data: links stay with Qt; they are no files a
    // page can point anywhere.
    if (name.scheme() == QLatin1String("qrc") || name.scheme() == QLatin1String("data"))
        return QTextBrowser::loadResource(type, name);
    return LoadPageResource(type, name, searchPaths());
}

}  // namespace sedrano
