// Files that an HTML page names (frames, images, style sheets) and the pages
// themselves, read the one safe way: only a regular file (a symbolic link
// counts as what it points to) of at most kMaxPageFileBytes. A device, FIFO
// or socket is refused without being waited on or read, and a larger file is
// refused without being read; the reason says which.
//
// TBoundedBrowser is a QTextBrowser whose pages load their images and style
// sheets this way, from the same places a QTextBrowser looks (absolute
// names, the search paths in order, else the name as given). A resource that
// cannot be read shows as missing; Qt never reads it another way.
// BoundResources gives a document without a browser (a print document) the
// same loader, relative names resolving against the working folder as Qt's
// own loader does.
//
// Images of a page, `data:` URLs included, are decoded by these loaders. While
// a TImageBudget is in force, they share its decoded pixels: an image whose
// size (read from its header, before it is decoded) passes what is left
// shows as the refused image (an empty picture) and is counted as refused.
// A style sheet keeps its first kSheetRules selectors and no imports past
// them (CutStyleSheet).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

class QTextDocument;

namespace sedrano {

// The largest page, frame, image or template file read.
inline constexpr qint64 kMaxPageFileBytes = qint64{4} << 20;

// The decoded pixels all images of one page share: 16 M pixels (64 MB as
// Qt holds them, about half a second to decode).
inline constexpr qint64 kPageImagePixels = qint64{16} * 1000 * 1000;

// The style-sheet selectors a linked or imported sheet keeps.
inline constexpr int kSheetSelectors = 64;

// A budget of decoded pixels in force for the loads of this thread while
// it lives (the innermost one, when they nest).
class TImageBudget {
  public:
    explicit TImageBudget(qint64 pixels = kPageImagePixels);
    ~TImageBudget();
    TImageBudget(const TImageBudget&) = delete;
    TImageBudget& operator=(const TImageBudget&) = delete;

    qint64 Left() const { return left_; }
    int Refused() const { return refused_; }
    // Takes `pixels` when they are left; else counts a refusal.
    bool Take(qint64 pixels);
    static TImageBudget* Current();

  private:
    qint64 left_;
    int refused_ = 0;
    TImageBudget* outer_;
};

// A style sheet's text cut after its first `selectors` selectors (a rule
// with "a, b" has two; @import counts as a whole sheet and is dropped once
// nothing is left), never inside a rule.
QByteArray CutStyleSheet(const QByteArray& css, int selectors = kSheetSelectors);

// An image from its encoded bytes, within the budget in force: an empty
// picture when it is refused or cannot be read.
QImage DecodePageImage(const QByteArray& bytes);

// Reads a whole page file. False, with the reason in *error (the file
// layer's text, e.g. "Not a regular file", "File is larger than 4 MB"), when
// it is refused or cannot be read; `bytes` is untouched then.
bool ReadPageFile(const QString& fileName, QByteArray& bytes, QString* error = nullptr);

// The local file a page's resource name leads to, looked for as QTextBrowser
// does: "" for a name that is no local file (another scheme).
QString PageResourceFile(const QUrl& name, const QStringList& searchPaths);

// The resource of `type` (a QTextDocument::ResourceType) for
// a page: an image as a picture, anything else as the file's bytes. A file
// that is none or cannot be read gives an empty picture or byte array, never
// an invalid variant or a picture Qt would look for itself, so that nothing
// else tries to read it.
QVariant LoadPageResource(int type, const QUrl& name, const QStringList& searchPaths);

// Makes `doc`, a document without a browser, load its resources through
// LoadPageResource (no search paths): it becomes a child of a loader object
// that Qt asks first. The caller keeps owning it.
void BoundResources(QTextDocument& doc);

// The loader object of BoundResources: a document asks its parent's
// loadResource before it reads a file itself.
class TPageResourceLoader : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    Q_INVOKABLE QVariant loadResource(int type, const QUrl& name);
};

class TBoundedBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    explicit TBoundedBrowser(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace sedrano
