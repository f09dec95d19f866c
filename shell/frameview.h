// HTML views of the main window.
//
// TLinkBrowser is a QTextBrowser that never follows a link: a click on a link
// reports the link's raw text exactly as the page writes it (read with
// anchorAt, never through QUrl, which would change backslashes and "%").
// TFrameViewer shows either one page or a frame set: a file whose <frameset>
// lists <frame name=".." src=".."> entries becomes a splitter of browsers,
// one per frame, each loading its own file; the frame named "Main" is the one
// that receives generated output.
//
// Every file is read through ReadPageFile (platform/qt/pagefiles.h): only a
// regular file within the size limit. A frame whose file is refused or
// missing shows one line saying which file and why. A frame set shows at most
// page::kMaxFrames frames; the ones after them are left out and the set says
// so. Each page reaches Qt only as the page cleaner wrote it
// (shell/pagehtml.h); the frames of a set share the bytes of one page.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

#include "platform/html/pagelimits.h"
#include "platform/qt/pagefiles.h"
#include "print/documentbounds.h"

class QSplitter;
class QVBoxLayout;

namespace sedrano {

class TLinkBrowser : public TBoundedBrowser {
    Q_OBJECT
  public:
    explicit TLinkBrowser(QWidget* parent = nullptr);

    // A page to show, the UTF-8 text `page` of at most `maxBytes` bytes
    // (PageHtml, with the browser's search paths): it is cleaned and set
    // when the browser is first shown (or at ShowLoadedPage), not before, so
    // a page nobody looks at costs nothing. Anything else written into the
    // browser in between replaces it.
    void LoadPage(const QByteArray& page, std::size_t maxBytes = page::kMaxPageBytes);
    // Sets the page LoadPage gave now, if it is still waiting.
    void ShowLoadedPage();
    // The browser shows (or will show) what LoadPage gave it, nothing since.
    bool ShowsLoadedPage() const { return showsLoaded_; }
    // Output is coming: the page LoadPage gave is not set when the browser
    // is shown.
    void DropWaitingPage();
    // Shows generated output (UTF-8) now, cleaned as LoadPage cleans it,
    // laid out once: the page is laid out at the width it has beside the
    // vertical scroll bar, so the bar showing up does not lay it out again.
    // A page that turns out to fit without the bar loses it again, and with
    // it one more layout of a page no higher than the view.
    void SetPage(std::string_view output);
    // Sets `html`, a page the cleaner wrote, as setHtml does, with Qt's
    // document checked before it is laid out (print/documentbounds.h: the
    // screen's height included).
    TDocumentCheck SetBoundedHtml(const QString& html);

  signals:
    // The raw text of a clicked link.
    void HotSpotClick(const QString& raw);
    // The raw text of the link under the mouse, "" when it leaves links.
    void HotSpotCovered(const QString& raw);

  protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QString pressed_;
    QString covered_;
    QByteArray waiting_;
    std::size_t waitingBytes_ = page::kMaxPageBytes;
    bool hasWaiting_ = false;
    bool showsLoaded_ = false;
    bool setting_ = false;
};

// A frame of a frame set.
struct TFrameSpec {
    QString Name;
    QString Source;
};

// The frames of a frame-set document, in document order (the first
// page::kMaxFrames of them), and whether they stand in rows (else in columns).
// Empty when the text holds no frame set. Cut: it holds more frames.
struct TFrameSet {
    std::vector<TFrameSpec> Frames;
    bool Rows = false;
    bool Cut = false;
};
TFrameSet ParseFrameSet(const QString& html);

// The file of the frame "Main" (without regard to case) of a document read
// from `fileName` with the UTF-8 text `text`; "" when it is no frame set with
// such a frame.
QString MainFrameFile(const QString& fileName, const QByteArray& text);

class TFrameViewer : public QWidget {
    Q_OBJECT
  public:
    explicit TFrameViewer(QWidget* parent = nullptr);

    // Loads a file: a frame set becomes its frames, anything else one page.
    // False when the file cannot be read (the previous content stays).
    // The same file again, with the same text in it and its frames, while
    // every page still shows what was loaded, is not laid out a second time.
    // Files the caller has read already (file name, bytes) are taken as
    // they are instead of being read again.
    using TKnownFiles = std::vector<std::pair<QString, QByteArray>>;
    bool LoadFile(const QString& fileName, QString* error = nullptr, const TKnownFiles& known = {});

    // The browser of the frame named "Main" (without regard to case), or
    // nullptr when the document is no frame set with such a frame.
    TLinkBrowser* MainFrame() const;
    // The browser that shows the document: the "Main" frame, or the single
    // page when there is no frame set.
    TLinkBrowser* ActiveViewer();
    // Every browser of the view.
    const std::vector<TLinkBrowser*>& Browsers();
    // The last file loaded is a frame set with more than page::kMaxFrames
    // frames.
    bool FramesCut() const { return framesCut_; }
    // The one budget the images of every page and frame of the view count
    // against; a page's pictures go back to it when the page is replaced.
    TImageBudget& ImageBudget() const { return *budget_; }
    std::shared_ptr<TImageBudget> SharedImageBudget() const { return budget_; }

    // Folder against which relative links and images resolve.
    void SetServerRoot(const QString& folderNoSlash);

    // A file as LoadFile read it (its UTF-8 text).
    struct TReadFile {
        QString File;
        QByteArray Text;
        bool Read = false;
        bool operator==(const TReadFile&) const = default;
    };

  signals:
    void HotSpotClick(const QString& raw);
    void HotSpotCovered(const QString& raw);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    TLinkBrowser* AddBrowser(QWidget* parent);
    void Clear();
    // The browser of a single page is made when the view is first shown or
    // its browsers are first asked for; until then the page waits here.
    void MakeSingleBrowser();

    // What the last LoadFile read: the file, then each frame's file, with
    // their texts.
    std::vector<TReadFile> loaded_;
    QString loadedRoot_;

    std::shared_ptr<TImageBudget> budget_ = std::make_shared<TImageBudget>();
    QVBoxLayout* layout_ = nullptr;
    QWidget* content_ = nullptr;
    std::vector<TLinkBrowser*> browsers_;
    TLinkBrowser* main_ = nullptr;
    bool singleWaits_ = true;  // the single page's browser is not made yet
    bool pageWaits_ = false;   // a page for it is waiting
    QByteArray waitingText_;
    QStringList waitingPaths_;
    QString root_;
    bool framesCut_ = false;
};

}  // namespace sedrano
