#include "shell/frameview.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSplitter>
#include <QVBoxLayout>

#include "print/documentbounds.h"
#include "shell/outputtemplate.h"
#include "shell/pagehtml.h"

namespace sedrano {

TLinkBrowser::TLinkBrowser(QWidget* parent) : TBoundedBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (setting_) return;
        hasWaiting_ = false;
        waiting_.clear();
        showsLoaded_ = false;
    });
}

void TLinkBrowser::LoadPage(const QByteArray& page, std::size_t maxBytes) {
    waiting_ = page;
    waitingBytes_ = maxBytes;
    hasWaiting_ = true;
    showsLoaded_ = true;
    if (isVisible()) ShowLoadedPage();
}

void TLinkBrowser::ShowLoadedPage() {
    if (!hasWaiting_) return;
    hasWaiting_ = false;
    setting_ = true;
    TPageHtmlOptions options;
    options.SearchPaths = searchPaths();
    options.MaxBytes = waitingBytes_;
    SetBoundedHtml(PageHtml(std::string_view(waiting_.constData(),
                                             static_cast<std::size_t>(waiting_.size())),
                            options));
    setting_ = false;
    waiting_.clear();
}

void TLinkBrowser::DropWaitingPage() {
    hasWaiting_ = false;
    waiting_.clear();
    showsLoaded_ = false;
}

TDocumentCheck TLinkBrowser::SetBoundedHtml(const QString& html) {
    // Qt reads the page without laying it out (a document without a page
    // size is not laid out); the page size it had comes back once the
    // document is within its bounds, and with it the one layout.
    QTextDocument* doc = document();
    const QSizeF page = doc->pageSize();
    doc->setPageSize(QSizeF(0, 0));
    setHtml(html);
    TDocumentLimits limits;
    limits.MaxHeight = page::kMaxScreenHeight;
    if (page.width() > 0) limits.Width = page.width();
    const TDocumentCheck check = BoundDocument(*doc, limits);
    doc->setPageSize(page);
    return check;
}

void TLinkBrowser::SetPage(std::string_view output) {
    TPageHtmlOptions options;
    options.SearchPaths = searchPaths();
    const QString html = PageHtml(output, options);
    const Qt::ScrollBarPolicy policy = verticalScrollBarPolicy();
    if (policy != Qt::ScrollBarAsNeeded) {
        SetBoundedHtml(html);
        return;
    }
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetBoundedHtml(html);
    setVerticalScrollBarPolicy(policy);
}

void TLinkBrowser::showEvent(QShowEvent* event) {
    ShowLoadedPage();
    QTextBrowser::showEvent(event);
}

void TLinkBrowser::mousePressEvent(QMouseEvent* event) {
    pressed_ =
        event->button() == Qt::LeftButton ? anchorAt(event->position().toPoint()) : QString();
    QTextBrowser::mousePressEvent(event);
}

void TLinkBrowser::mouseReleaseEvent(QMouseEvent* event) {
    const QString raw =
        event->button() == Qt::LeftButton ? anchorAt(event->position().toPoint()) : QString();
    // QTextBrowser itself follows nothing (openLinks is off); the click is
    // reported with the link's own text.
    QTextBrowser::mouseReleaseEvent(event);
    if (!raw.isEmpty() && raw == pressed_) emit HotSpotClick(raw);
    pressed_.clear();
}

void TLinkBrowser::mouseMoveEvent(QMouseEvent* event) {
    QTextBrowser::mouseMoveEvent(event);
    const QString raw = anchorAt(event->position().toPoint());
    if (raw != covered_) {
        covered_ = raw;
        emit HotSpotCovered(raw);
    }
}

namespace {

// Whether "<frameset" (without regard to case) stands anywhere in `html`: one
// pass that looks closer only at a "<" before an "f" or "F" (no other letter
// folds to "f").
bool HasFrameSetTag(QStringView html) {
    constexpr QStringView tag = u"frameset";
    const char16_t* text = html.utf16();
    const qsizetype last = html.size() - tag.size() - 1;
    for (qsizetype at = 0; at <= last; ++at) {
        if (text[at] != u'<' || (text[at + 1] | 0x20) != u'f') continue;
        if (html.sliced(at + 1, tag.size()).compare(tag, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// The same for a UTF-8 page, going from "<" to "<". The eight bytes after a
// "<f" settle it when they are all ASCII (each is one letter, and only ASCII
// letters fold to ASCII letters); otherwise the few letters are read as text.
bool HasFrameSetTag(QByteArrayView page) {
    constexpr qsizetype kTag = 8;  // "frameset"
    const char* text = page.data();
    const qsizetype last = page.size() - 2;
    for (qsizetype at = 0; at <= last; ++at) {
        const void* open = std::memchr(text + at, '<', static_cast<std::size_t>(last - at + 1));
        if (!open) return false;
        at = static_cast<const char*>(open) - text;
        if ((text[at + 1] | 0x20) != 'f') continue;
        const qsizetype ahead = std::min<qsizetype>(page.size() - at - 1, kTag);
        const char* word = text + at + 1;
        if (std::all_of(word, word + ahead, [](char c) { return static_cast<uchar>(c) < 0x80; })) {
            if (ahead == kTag && qstrnicmp(word, "frameset", kTag) == 0) return true;
            continue;
        }
        // A character takes at most four bytes.
        const QString next = QString::fromUtf8(
            page.sliced(at + 1).first(std::min<qsizetype>(page.size() - at - 1, 8 * 4)));
        if (next.startsWith(u"frameset", Qt::CaseInsensitive)) return true;
    }
    return false;
}

}  // namespace

TFrameSet ParseFrameSet(const QString& html) {
    TFrameSet set;
    // Most pages hold no frame set: a plain scan settles that without
    // compiling the patterns below.
    if (!HasFrameSetTag(html)) return set;
    static const QRegularExpression frameset(QStringLiteral("<frameset([^>]*)>"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch fs = frameset.match(html);
    if (!fs.hasMatch()) return set;
    set.Rows = fs.captured(1).contains(QLatin1String("rows"), Qt::CaseInsensitive);
    static const QRegularExpression frame(QStringLiteral("<frame\\s([^>]*)>"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression attr(
        QStringLiteral("(name|src)\\s*=\\s*(\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    auto frames = frame.globalMatch(html, fs.capturedEnd());
    while (frames.hasNext()) {
        if (set.Frames.size() == page::kMaxFrames) {
            set.Cut = true;
            break;
        }
        const QString attrs = frames.next().captured(1);
        TFrameSpec spec;
        auto it = attr.globalMatch(attrs);
        while (it.hasNext()) {
            const auto m = it.next();
            QString value = m.captured(3);
            if (value.isEmpty()) value = m.captured(4);
            if (value.isEmpty()) value = m.captured(5);
            if (m.captured(1).compare(QLatin1String("name"), Qt::CaseInsensitive) == 0)
                spec.Name = value;
            else
                spec.Source = value;
        }
        set.Frames.push_back(spec);
    }
    return set;
}

TFrameViewer::TFrameViewer(QWidget* parent) : QWidget(parent) {
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    Clear();
    singleWaits_ = true;
}

void TFrameViewer::MakeSingleBrowser() {
    if (!singleWaits_) return;
    singleWaits_ = false;
    TLinkBrowser* b = AddBrowser(this);
    content_ = b;
    layout_->addWidget(content_);
    if (pageWaits_) {
        b->setSearchPaths(waitingPaths_);
        b->LoadPage(waitingText_);
    }
    pageWaits_ = false;
    waitingText_.clear();
    waitingPaths_.clear();
    if (isVisible()) b->show();
}

void TFrameViewer::showEvent(QShowEvent* event) {
    MakeSingleBrowser();
    QWidget::showEvent(event);
}

TLinkBrowser* TFrameViewer::AddBrowser(QWidget* parent) {
    auto* b = new TLinkBrowser(parent);
    b->SetImageBudget(budget_);
    if (!root_.isEmpty()) b->setSearchPaths({root_});
    connect(b, &TLinkBrowser::HotSpotClick, this, &TFrameViewer::HotSpotClick);
    connect(b, &TLinkBrowser::HotSpotCovered, this, &TFrameViewer::HotSpotCovered);
    browsers_.push_back(b);
    return b;
}

void TFrameViewer::Clear() {
    // The browsers go later; their pictures go now.
    for (TLinkBrowser* b : browsers_) budget_->Release(b);
    browsers_.clear();
    main_ = nullptr;
    singleWaits_ = false;
    pageWaits_ = false;
    waitingText_.clear();
    waitingPaths_.clear();
    if (content_) {
        content_->deleteLater();
        content_->hide();
        content_ = nullptr;
    }
}

namespace {

bool ReadText(const QString& fileName, QByteArray& text, QString* error,
              const TFrameViewer::TKnownFiles& known = {}) {
    for (const auto& [file, bytes] : known) {
        if (file == fileName) {
            text = bytes;
            return true;
        }
    }
    const std::optional<QByteArray> bytes = ReadShellFile(fileName, error);
    if (!bytes) return false;
    text = *bytes;
    return true;
}

// The frame set of a UTF-8 page; it is read as text only when it may hold one.
TFrameSet FrameSetOf(const QByteArray& page) {
    return HasFrameSetTag(page) ? ParseFrameSet(QString::fromUtf8(page)) : TFrameSet{};
}

}  // namespace

namespace {

// The frames' files of a frame set read from `folder`, with their texts.
std::vector<TFrameViewer::TReadFile> ReadFrames(const TFrameSet& set, const QString& folder,
                                                const TFrameViewer::TKnownFiles& known) {
    std::vector<TFrameViewer::TReadFile> frames;
    for (const TFrameSpec& spec : set.Frames) {
        TFrameViewer::TReadFile f;
        f.File = QDir(folder).absoluteFilePath(spec.Source);
        QString error;
        f.Read = !spec.Source.isEmpty() && ReadText(f.File, f.Text, &error, known);
        if (!f.Read) {
            // The frame says what it would have shown.
            f.Text = spec.Source.isEmpty() ? QByteArray()
                                           : QStringLiteral("<p>%1: %2</p>")
                                                 .arg(f.File.toHtmlEscaped(), error.toHtmlEscaped())
                                                 .toUtf8();
        }
        frames.push_back(f);
    }
    return frames;
}

}  // namespace

QString MainFrameFile(const QString& fileName, const QByteArray& text) {
    const QString folder = QFileInfo(fileName).absolutePath();
    for (const TFrameSpec& spec : FrameSetOf(text).Frames) {
        if (spec.Name.compare(QLatin1String("Main"), Qt::CaseInsensitive) == 0)
            return QDir(folder).absoluteFilePath(spec.Source);
    }
    return QString();
}

bool TFrameViewer::LoadFile(const QString& fileName, QString* error, const TKnownFiles& known) {
    QByteArray text;
    if (!ReadText(fileName, text, error, known)) return false;
    const QString folder = QFileInfo(fileName).absolutePath();
    const TFrameSet set = FrameSetOf(text);
    std::vector<TReadFile> read{{fileName, text, true}};
    const auto frames = ReadFrames(set, folder, known);
    read.insert(read.end(), frames.begin(), frames.end());
    // A page still waiting for its browser has not been written over.
    const bool untouched =
        singleWaits_ || (!browsers_.empty() &&
                         std::all_of(browsers_.begin(), browsers_.end(),
                                     [](const TLinkBrowser* b) { return b->ShowsLoadedPage(); }));
    if (untouched && read == loaded_ && root_ == loadedRoot_) return true;

    if (set.Frames.empty()) {
        const QStringList paths{root_.isEmpty() ? folder : root_};
        if (singleWaits_ && !isVisible()) {
            // Nobody sees the page yet: it waits for the browser.
            waitingText_ = text;
            waitingPaths_ = paths;
            pageWaits_ = true;
        } else {
            MakeSingleBrowser();
            // A single page after a single page keeps its browser.
            auto* b = qobject_cast<TLinkBrowser*>(content_);
            if (!b || browsers_.size() != 1) {
                Clear();
                b = AddBrowser(this);
                content_ = b;
                layout_->addWidget(content_);
            }
            b->setSearchPaths(paths);
            b->LoadPage(text);
        }
    } else {
        Clear();
        // The frames share one page's bounds, so that all of them together
        // lay out no slower than one page.
        const std::size_t share = page::kMaxPageBytes / set.Frames.size();
        auto* splitter = new QSplitter(set.Rows ? Qt::Vertical : Qt::Horizontal, this);
        for (std::size_t i = 0; i < set.Frames.size(); ++i) {
            const TFrameSpec& spec = set.Frames[i];
            const TReadFile& frame = frames[i];
            TLinkBrowser* b = AddBrowser(splitter);
            b->setObjectName(spec.Name);
            if (frame.Read) b->setSearchPaths({QFileInfo(frame.File).absolutePath()});
            if (!frame.Text.isEmpty()) b->LoadPage(frame.Text, share);
            if (!main_ && spec.Name.compare(QLatin1String("Main"), Qt::CaseInsensitive) == 0)
                main_ = b;
            splitter->addWidget(b);
        }
        content_ = splitter;
        layout_->addWidget(content_);
    }
    loaded_ = std::move(read);
    loadedRoot_ = root_;
    framesCut_ = set.Cut;
    return true;
}

TLinkBrowser* TFrameViewer::MainFrame() const {
    return main_;
}

TLinkBrowser* TFrameViewer::ActiveViewer() {
    MakeSingleBrowser();
    if (main_) return main_;
    if (browsers_.size() == 1) return browsers_.front();
    return nullptr;
}

const std::vector<TLinkBrowser*>& TFrameViewer::Browsers() {
    MakeSingleBrowser();
    return browsers_;
}

void TFrameViewer::SetServerRoot(const QString& folderNoSlash) {
    root_ = folderNoSlash;
    for (TLinkBrowser* b : browsers_) b->setSearchPaths({root_});
    if (pageWaits_) waitingPaths_ = {root_};
}

}  // namespace sedrano
