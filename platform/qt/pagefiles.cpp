#include "platform/qt/pagefiles.h"

#include <algorithm>
#include <string>

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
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

thread_local TImageBudget* currentBudget = nullptr;

// What an image that cannot be shown becomes. Qt's image handler reads the
// file itself when it gets no picture, so it always gets one.
QImage NoImage() {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

TImageBudget::TImageBudget(qint64 pixels) : left_(pixels), outer_(currentBudget) {
    currentBudget = this;
}

TImageBudget::~TImageBudget() {
    currentBudget = outer_;
}

TImageBudget* TImageBudget::Current() {
    return currentBudget;
}

bool TImageBudget::Take(qint64 pixels) {
    if (pixels > left_) {
        ++refused_;
        return false;
    }
    left_ -= pixels;
    return true;
}

QImage DecodePageImage(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (TImageBudget* budget = TImageBudget::Current()) {
        const QSize size = reader.size();
        // A size the header does not tell is taken as the largest the
        // budget could hold, so that no unknown image passes it.
        const qint64 pixels =
            size.isValid() ? qint64{size.width()} * size.height() : budget->Left() + 1;
        if (!budget->Take(pixels)) return NoImage();
    }
    QImage image;
    if (!reader.read(&image)) return NoImage();
    return image;
}

QByteArray CutStyleSheet(const QByteArray& css, int selectors) {
    int left = selectors;
    int depth = 0;
    bool selector = true;
    QByteArray out;
    qsizetype from = 0;  // the first byte not copied yet
    qsizetype kept = 0;  // the end of the last whole rule
    for (qsizetype i = 0; i < css.size(); ++i) {
        const char c = css[i];
        if (c == '/' && i + 1 < css.size() && css[i + 1] == '*') {
            const qsizetype end = css.indexOf("*/", i + 2);
            if (end < 0) break;
            i = end + 1;
        } else if (c == '{') {
            if (depth++ == 0 || selector) --left;
            selector = false;
        } else if (c == '}') {
            depth = std::max(0, depth - 1);
            selector = true;
            if (depth == 0) {
                if (left < 0) break;
                kept = i + 1;
            }
        } else if (c == ',' && selector) {
            --left;
        } else if (c == '@' && depth == 0 && css.mid(i, 7) == "@import") {
            const qsizetype end = css.indexOf(';', i);
            const qsizetype stop = end < 0 ? css.size() : end + 1;
            // Kept only with a whole sheet's room left.
            if (left < kSheetSelectors) {
                out += css.mid(from, i - from);
                from = stop;
            } else {
                left -= kSheetSelectors;
            }
            i = stop - 1;
        }
    }
    const qsizetype end = left >= 0 ? css.size() : kept;
    if (end > from) out += css.mid(from, end - from);
    return out;
}

namespace {

// The bytes of a `data:` URL, as Qt reads them.
QByteArray DataUrlBytes(const QUrl& name) {
    const QByteArray url = name.toEncoded();
    const qsizetype comma = url.indexOf(',');
    if (comma < 0) return {};
    const QByteArray head = url.left(comma);
    const QByteArray payload = QByteArray::fromPercentEncoding(url.mid(comma + 1));
    return head.endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
}

}  // namespace

QVariant LoadPageResource(int type, const QUrl& name, const QStringList& searchPaths) {
    if (name.scheme() == QLatin1String("data")) {
        // An image of a data URL is decoded within the budget as any other;
        // other data stays with Qt.
        if (type == QTextDocument::ImageResource) return DecodePageImage(DataUrlBytes(name));
        return {};
    }
    QByteArray bytes;
    const QString file = PageResourceFile(name, searchPaths);
    const bool read = !file.isEmpty() && ReadPageFile(file, bytes);
    if (type == QTextDocument::ImageResource) return read ? DecodePageImage(bytes) : NoImage();
    if (type == QTextDocument::StyleSheetResource && read) return CutStyleSheet(bytes);
    return QVariant(bytes);
}

QVariant TPageResourceLoader::loadResource(int type, const QUrl& name) {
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
    if (name.scheme() == QLatin1String("qrc") ||
        (name.scheme() == QLatin1String("data") && type != QTextDocument::ImageResource))
        return QTextBrowser::loadResource(type, name);
    return LoadPageResource(type, name, searchPaths());
}

}  // namespace sedrano
