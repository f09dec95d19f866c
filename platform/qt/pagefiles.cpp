#include "platform/qt/pagefiles.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include <QBuffer>
#include <QChildEvent>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>
#include <QToolTip>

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

// The text of a refused picture that holds its budget's pixels.
constexpr char kRefusedKey[] = "sedrano.refused-budget";

// What an image that cannot be shown becomes. Qt's image handler reads the
// file itself when it gets no picture, so it always gets one.
QImage NoImage() {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Qt's own bound on what one image decoder allocates (it counts four bytes
// a pixel, in whole megabytes, 0 meaning none), held to `pixels` while it
// lives. Every decoder Qt has goes by it, also the one an icon file calls
// for the picture inside it. Whether it turned a picture away is told only
// in a warning of Qt's, which is taken here instead of being logged.
class TAllocationLimit {
  public:
    explicit TAllocationLimit(qint64 pixels) : old_(QImageReader::allocationLimit()) {
        const qint64 mb = std::max<qint64>(1, (pixels * 4 + (qint64{1} << 20) - 1) >> 20);
        if (old_ == 0 || mb < old_) QImageReader::setAllocationLimit(static_cast<int>(mb));
        rejected_ = false;
        previous_ = qInstallMessageHandler(&TAllocationLimit::Message);
    }
    ~TAllocationLimit() {
        qInstallMessageHandler(previous_);
        QImageReader::setAllocationLimit(old_);
    }
    TAllocationLimit(const TAllocationLimit&) = delete;
    TAllocationLimit& operator=(const TAllocationLimit&) = delete;
    // A decoder asked for more than the bound.
    bool Rejected() const { return rejected_; }

  private:
    static void Message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (QLatin1String(context.category ? context.category : "") ==
                QLatin1String("qt.gui.imageio") &&
            text.contains(QLatin1String("allocation limit"))) {
            rejected_ = true;
            return;
        }
        if (previous_) previous_(type, context, text);
    }
    int old_;
    static inline thread_local bool rejected_ = false;
    static inline QtMessageHandler previous_ = nullptr;
};

struct TDecoded {
    QImage Image;       // null: refused or unreadable
    qint64 Pixels = 0;  // of the picture, as decoded (or as its header says, refused)
    bool Refused = false;
};

// Decodes `bytes` into no more than `left` pixels. The header is believed
// when it already says too much; otherwise the decoder may allocate no more
// than `left` pixels' bytes, and the picture counts as it came out.
TDecoded Decode(const QByteArray& bytes, qint64 left) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && qint64{size.width()} * size.height() > left)
        return {QImage(), qint64{size.width()} * size.height(), true};
    QImage image;
    {
        const TAllocationLimit limit(left);
        // A picture the decoder gave up on because it is larger than what
        // is left counts as one past the budget.
        if (!reader.read(&image) || image.isNull()) return {QImage(), 0, limit.Rejected()};
    }
    const qint64 pixels = qint64{image.width()} * image.height();
    if (pixels > left) return {QImage(), pixels, true};
    return {image, pixels, false};
}

// The picture `bytes` decode to within `budget`: the refused image past it,
// an empty one when it cannot be read. *taken: the pixels it took.
QImage DecodeWithin(const QByteArray& bytes, TImageBudget& budget, qint64* taken) {
    *taken = 0;
    const TDecoded d = Decode(bytes, budget.Left());
    if (d.Refused) {
        budget.Take(std::max(d.Pixels, budget.Left() + 1));  // counts the refusal
        return RefusedImage(budget.Total());
    }
    if (d.Image.isNull()) return NoImage();
    budget.Take(d.Pixels);
    *taken = d.Pixels;
    return d.Image;
}

}  // namespace

QImage RefusedImage(qint64 budgetPixels) {
    QImage image = NoImage();
    image.setText(QLatin1String(kRefusedKey), QString::number(budgetPixels));
    return image;
}

bool IsRefusedImage(const QImage& image) {
    return !image.text(QLatin1String(kRefusedKey)).isEmpty();
}

qint64 RefusedBudget(const QImage& image) {
    return image.text(QLatin1String(kRefusedKey)).toLongLong();
}

TImageBudget::TImageBudget(qint64 pixels) : total_(pixels), left_(pixels) {}

TImageBudget::TUse::TUse(TImageBudget& budget) : outer_(currentBudget) {
    currentBudget = &budget;
}

TImageBudget::TUse::~TUse() {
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

std::optional<QImage> TImageBudget::Held(const QString& key, const void* holder) {
    const auto it = kept_.find(key);
    if (it == kept_.end()) return std::nullopt;
    it->Holders.insert(holder);
    return it->Image;
}

void TImageBudget::Hold(const QString& key, const void* holder, const QImage& image,
                        qint64 pixels) {
    TEntry& entry = kept_[key];
    if (entry.Holders.empty()) {
        entry.Image = image;
        entry.Pixels = pixels;
    } else {
        left_ += pixels;  // kept already: the new copy is not kept
    }
    entry.Holders.insert(holder);
}

void TImageBudget::Release(const void* holder) {
    for (auto it = kept_.begin(); it != kept_.end();) {
        it->Holders.erase(holder);
        if (it->Holders.empty()) {
            left_ += it->Pixels;
            it = kept_.erase(it);
        } else {
            ++it;
        }
    }
}

void TImageBudget::Share(const void* from, const void* to) {
    for (TEntry& entry : kept_) {
        if (entry.Holders.count(from)) entry.Holders.insert(to);
    }
}

void TImageBudget::Renew() {
    kept_.clear();
    left_ = total_;
    refused_ = 0;
}

QImage DecodePageImage(const QByteArray& bytes) {
    TImageBudget own;
    TImageBudget* budget = TImageBudget::Current();
    qint64 taken = 0;
    return DecodeWithin(bytes, budget ? *budget : own, &taken);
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
    const QByteArray url = name.toEncoded(QUrl::RemoveFragment);
    const qsizetype comma = url.indexOf(',');
    if (comma < 0) return {};
    const QByteArray head = url.left(comma);
    const QByteArray payload = QByteArray::fromPercentEncoding(url.mid(comma + 1));
    return head.endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
}

}  // namespace

namespace {

// The picture of `key` for `holder` within `budget`: the one kept, or the one
// `read` gives decoded (and kept). A picture that cannot be read is not kept.
template <typename Read>
QImage LoadImage(TImageBudget& budget, const void* holder, const QString& key, Read read) {
    if (std::optional<QImage> kept = budget.Held(key, holder)) return *kept;
    QByteArray bytes;
    if (!read(bytes)) return NoImage();
    qint64 taken = 0;
    const QImage image = DecodeWithin(bytes, budget, &taken);
    budget.Hold(key, holder, image, taken);
    return image;
}

// A file's key: its canonical name, so that every spelling of one file
// ("./", "//", "..", links, query strings) meets the same picture; "" for a
// file that is not there.
QString FileKey(const QString& file) {
    const QString canonical = QFileInfo(file).canonicalFilePath();
    return canonical.isEmpty() ? QString() : QLatin1String("file:") + canonical;
}

QString DataKey(const QByteArray& bytes) {
    return QLatin1String("data:") +
           QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

}  // namespace

QVariant LoadPageResource(int type, const QUrl& name, const QStringList& searchPaths,
                          TImageBudget* budget, const void* holder) {
    TImageBudget own;
    if (!budget) budget = TImageBudget::Current();
    if (!budget) budget = &own;
    if (name.scheme() == QLatin1String("data")) {
        // An image of a data URL is decoded within the budget as any other;
        // other data stays with Qt.
        if (type != QTextDocument::ImageResource) return {};
        const QByteArray bytes = DataUrlBytes(name);
        return LoadImage(*budget, holder, DataKey(bytes), [&](QByteArray& out) {
            out = bytes;
            return true;
        });
    }
    const QString file = PageResourceFile(name, searchPaths);
    if (type == QTextDocument::ImageResource) {
        if (file.isEmpty()) return NoImage();
        const QString key = FileKey(file);
        if (key.isEmpty()) return NoImage();
        return LoadImage(*budget, holder, key,
                         [&](QByteArray& out) { return ReadPageFile(file, out); });
    }
    QByteArray bytes;
    const bool read = !file.isEmpty() && ReadPageFile(file, bytes);
    if (type == QTextDocument::StyleSheetResource && read) return CutStyleSheet(bytes);
    return QVariant(bytes);
}

namespace {

// Gives back `holder`'s pictures when `doc` gets a page anew: Qt empties the
// document first (and with it its own copies of the pictures).
void ReleaseOnNewPage(QTextDocument* doc, QObject* context, std::function<void()> release) {
    QObject::connect(doc, &QTextDocument::contentsChange, context,
                     [doc, release = std::move(release)](int from, int removed, int added) {
                         if (from == 0 && added == 0 && removed > 0 && doc->characterCount() <= 1)
                             release();
                     });
}

}  // namespace

TPageResourceLoader::TPageResourceLoader(std::shared_ptr<TImageBudget> budget)
    : budget_(std::move(budget)) {}

TPageResourceLoader::~TPageResourceLoader() {
    budget_->Release(this);
}

QVariant TPageResourceLoader::loadResource(int type, const QUrl& name) {
    return LoadPageResource(type, name, {}, budget_.get(), this);
}

void TPageResourceLoader::childEvent(QChildEvent* event) {
    // The document went: so do its pictures, and the loader.
    if (event->removed() && children().isEmpty()) {
        budget_->Release(this);
        deleteLater();
    }
    QObject::childEvent(event);
}

void BoundResources(QTextDocument& doc, std::shared_ptr<TImageBudget> budget) {
    if (!budget) budget = std::make_shared<TImageBudget>();
    if (auto* old = qobject_cast<TPageResourceLoader*>(doc.parent())) old->Budget().Release(old);
    auto* loader = new TPageResourceLoader(std::move(budget));
    doc.setParent(loader);
    ReleaseOnNewPage(&doc, loader, [loader] { loader->Budget().Release(loader); });
}

TImageBudget* ImageBudgetOf(const QTextDocument& doc) {
    if (auto* loader = qobject_cast<TPageResourceLoader*>(doc.parent())) return &loader->Budget();
    for (QObject* o = doc.parent(); o; o = o->parent()) {
        if (auto* browser = qobject_cast<TBoundedBrowser*>(o)) return &browser->ImageBudget();
    }
    return nullptr;
}

void ShareHeldImages(const QTextDocument& from, const QTextDocument& to) {
    auto* a = qobject_cast<TPageResourceLoader*>(from.parent());
    auto* b = qobject_cast<TPageResourceLoader*>(to.parent());
    if (a && b && &a->Budget() == &b->Budget()) a->Budget().Share(a, b);
}

TBoundedBrowser::TBoundedBrowser(QWidget* parent)
    : QTextBrowser(parent), budget_(std::make_shared<TImageBudget>()) {
    ReleaseOnNewPage(document(), this, [this] { budget_->Release(this); });
}

TBoundedBrowser::~TBoundedBrowser() {
    budget_->Release(this);
}

void TBoundedBrowser::SetImageBudget(std::shared_ptr<TImageBudget> budget) {
    budget_->Release(this);
    budget_ = std::move(budget);
}

QVariant TBoundedBrowser::loadResource(int type, const QUrl& name) {
    // Built-in resources and data: links stay with Qt; they are no files a
    // page can point anywhere.
    if (name.scheme() == QLatin1String("qrc") ||
        (name.scheme() == QLatin1String("data") && type != QTextDocument::ImageResource))
        return QTextBrowser::loadResource(type, name);
    return LoadPageResource(type, name, searchPaths(), budget_.get(), this);
}

QString TBoundedBrowser::ToolTipAt(const QPoint& pos) const {
    QString title = cursorForPosition(pos).charFormat().toolTip();
    if (title.size() > kToolTipChars) {
        title.truncate(kToolTipChars);
        if (title.back().isHighSurrogate()) title.chop(1);
    }
    if (title.isEmpty()) return {};
    // Escaped and set in one paragraph of our own: the text is shown as it
    // is, and nothing in it is an element, an image or a table.
    return Qt::convertFromPlainText(title, Qt::WhiteSpaceNormal);
}

bool TBoundedBrowser::ShowToolTip(QEvent* event, const QPoint& viewportPos) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = ToolTipAt(viewportPos);
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, viewport());
    return true;
}

bool TBoundedBrowser::event(QEvent* event) {
    // Qt's own handling would show the title as it is, markup and all.
    if (event->type() == QEvent::ToolTip)
        return ShowToolTip(event, viewport()->mapFrom(this, static_cast<QHelpEvent*>(event)->pos()));
    return QTextBrowser::event(event);
}

bool TBoundedBrowser::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip)
        return ShowToolTip(event, static_cast<QHelpEvent*>(event)->pos());
    return QTextBrowser::viewportEvent(event);
}

}  // namespace sedrano
