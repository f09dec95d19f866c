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
// Images of a page, `data:` URLs included, are decoded by these loaders
// within the TImageBudget of the window that shows the page: the pages and
// frames of the results view share one, the print report and its preview
// another, and any other browser has its own. Backgrounds are loaded while
// Qt reads a page, images when it lays the page out, and the high-resolution
// variants ("name@2x.png", which Qt looks for on a scaled screen when it
// paints, by asking whether such a file exists) when it paints: all of them
// are asked of the loader, so all of them count, for as long as the
// documents that show them live. What counts is the decoded picture, not what the file's header
// says: the decoder may allocate no more than what is left, and the picture
// it gives is counted at its real size. A picture past what is left shows as
// the refused image (an empty picture). Each picture is read and decoded
// once per budget, however the page names it: a file by its canonical name,
// a `data:` URL by its bytes.
// A style sheet keeps its first kSheetRules selectors and no imports past
// them (CutStyleSheet).
#pragma once

#include <memory>
#include <optional>
#include <set>

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

#include "platform/html/pagelimits.h"

class QTextDocument;

namespace sedrano {

// The file and image limits (platform/html/pagelimits.h).
using page::kMaxPageFileBytes;
using page::kPageImagePixels;
// The style-sheet selectors a linked or imported sheet keeps.
inline constexpr int kSheetSelectors = page::kSheetRules;

// The decoded pixels the images of one window's documents share, and the
// pictures decoded within them. A picture is kept under its key (a file's
// canonical name, a data URL's bytes) for the holders that show it (a
// browser, a document); it is given back, pixels and all, when the last of
// them lets go (Release), or when the window's documents are all replaced
// (Renew).
class TImageBudget {
  public:
    explicit TImageBudget(qint64 pixels = kPageImagePixels);
    TImageBudget(const TImageBudget&) = delete;
    TImageBudget& operator=(const TImageBudget&) = delete;

    qint64 Total() const { return total_; }
    qint64 Left() const { return left_; }
    qint64 Used() const { return total_ - left_; }
    // Pictures refused since the budget was made or renewed.
    int Refused() const { return refused_; }
    // Takes `pixels` when they are left; else counts a refusal.
    bool Take(qint64 pixels);

    // The picture kept under `key`, now held by `holder` too; none when
    // nothing is kept under it.
    std::optional<QImage> Held(const QString& key, const void* holder);
    // Keeps `image` under `key` for `holder`; `pixels` are what it took of
    // the budget (given back with it).
    void Hold(const QString& key, const void* holder, const QImage& image, qint64 pixels);
    // `holder` shows none of its pictures any more.
    void Release(const void* holder);
    // `to` holds every picture `from` holds (a copy of its document).
    void Share(const void* from, const void* to);
    // Every picture given back: the window's documents were all replaced.
    void Renew();
    // Pictures kept.
    int Kept() const { return static_cast<int>(kept_.size()); }

    // The budget that loads without one of their own use (DecodePageImage)
    // while a TUse lives on this thread (the innermost one, when they nest).
    class TUse {
      public:
        explicit TUse(TImageBudget& budget);
        ~TUse();
        TUse(const TUse&) = delete;
        TUse& operator=(const TUse&) = delete;

      private:
        TImageBudget* outer_;
    };
    static TImageBudget* Current();

  private:
    struct TEntry {
        QImage Image;
        qint64 Pixels = 0;
        std::set<const void*> Holders;
    };
    qint64 total_;
    qint64 left_;
    int refused_ = 0;
    QHash<QString, TEntry> kept_;
};

// A style sheet's text cut after its first `selectors` selectors (a rule
// with "a, b" has two; @import counts as a whole sheet and is dropped once
// nothing is left), never inside a rule.
QByteArray CutStyleSheet(const QByteArray& css, int selectors = kSheetSelectors);

// An image from its encoded bytes, within the budget in force (TUse; none:
// a budget of its own of kPageImagePixels): an empty picture when it is
// refused or cannot be read. A refused picture is IsRefusedImage.
QImage DecodePageImage(const QByteArray& bytes);

// The picture that stands for an image past its budget: empty, and marked
// with the budget's pixels (RefusedBudget) so that whoever meets it can say
// why it is empty.
QImage RefusedImage(qint64 budgetPixels);
bool IsRefusedImage(const QImage& image);
qint64 RefusedBudget(const QImage& image);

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
// else tries to read it. Images are decoded within `budget` (none: as
// DecodePageImage) and held there for `holder`.
QVariant LoadPageResource(int type, const QUrl& name, const QStringList& searchPaths,
                          TImageBudget* budget = nullptr, const void* holder = nullptr);

// Makes `doc`, a document without a browser, load its resources through
// LoadPageResource (no search paths) within `budget` (none: one of its own):
// it becomes the child of a loader object of its own that Qt asks first.
// The caller keeps owning it; when it goes (or gets another parent), the
// loader gives its pictures back and goes too. A page set anew
// (setHtml, clear) gives back the pictures of the page before.
void BoundResources(QTextDocument& doc, std::shared_ptr<TImageBudget> budget = nullptr);

// The loader object of BoundResources: a document asks its parent's
// loadResource before it reads a file itself.
class TPageResourceLoader : public QObject {
    Q_OBJECT
  public:
    explicit TPageResourceLoader(std::shared_ptr<TImageBudget> budget);
    ~TPageResourceLoader() override;
    Q_INVOKABLE QVariant loadResource(int type, const QUrl& name);
    TImageBudget& Budget() const { return *budget_; }

  protected:
    void childEvent(QChildEvent* event) override;

  private:
    std::shared_ptr<TImageBudget> budget_;
};

// The budget the images of `doc` count against (its browser's or its
// loader's); none for a document without either.
TImageBudget* ImageBudgetOf(const QTextDocument& doc);

// `to` (a document of BoundResources that takes a copy of `from`'s page)
// holds the pictures `from` holds, when both count against one budget.
void ShareHeldImages(const QTextDocument& from, const QTextDocument& to);

// A QTextBrowser that reads every file through the loaders above, decodes
// every image within its window's budget, and shows tool tips as plain
// text: Qt would show a tool tip that looks like markup as a page of its
// own, loading its images itself and outside every bound.
class TBoundedBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    explicit TBoundedBrowser(QWidget* parent = nullptr);
    ~TBoundedBrowser() override;

    QVariant loadResource(int type, const QUrl& name) override;

    // The budget this browser's images count against; its own unless it is
    // given its window's. A page set anew gives back what the page before
    // held of it.
    TImageBudget& ImageBudget() const { return *budget_; }
    void SetImageBudget(std::shared_ptr<TImageBudget> budget);

    // The most characters a tool tip shows.
    static constexpr int kToolTipChars = 500;
    // The tool tip shown for the text at `pos` (viewport coordinates): its
    // title as plain text, cut to kToolTipChars, written so that nothing in
    // it is read as markup; "" when it has none.
    QString ToolTipAt(const QPoint& pos) const;

  protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

  private:
    bool ShowToolTip(QEvent* event, const QPoint& viewportPos);
    std::shared_ptr<TImageBudget> budget_;
};

}  // namespace sedrano
