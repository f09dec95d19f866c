#include "shell/frameview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSplitter>
#include <QVBoxLayout>

namespace sedrano {

TLinkBrowser::TLinkBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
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

TFrameSet ParseFrameSet(const QString& html) {
    TFrameSet set;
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
    content_ = AddBrowser(this);
    layout_->addWidget(content_);
}

TLinkBrowser* TFrameViewer::AddBrowser(QWidget* parent) {
    auto* b = new TLinkBrowser(parent);
    if (!root_.isEmpty()) b->setSearchPaths({root_});
    connect(b, &TLinkBrowser::HotSpotClick, this, &TFrameViewer::HotSpotClick);
    connect(b, &TLinkBrowser::HotSpotCovered, this, &TFrameViewer::HotSpotCovered);
    browsers_.push_back(b);
    return b;
}

void TFrameViewer::Clear() {
    browsers_.clear();
    main_ = nullptr;
    mainFile_.clear();
    if (content_) {
        content_->deleteLater();
        content_->hide();
        content_ = nullptr;
    }
}

namespace {

bool ReadText(const QString& fileName, QString& text, QString* error) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    text = QString::fromUtf8(f.readAll());
    return true;
}

}  // namespace

bool TFrameViewer::LoadFile(const QString& fileName, QString* error) {
    QString text;
    if (!ReadText(fileName, text, error)) return false;
    const QString folder = QFileInfo(fileName).absolutePath();
    const TFrameSet set = ParseFrameSet(text);
    Clear();
    if (set.Frames.empty()) {
        TLinkBrowser* b = AddBrowser(this);
        b->setSearchPaths({root_.isEmpty() ? folder : root_});
        b->setHtml(text);
        content_ = b;
    } else {
        auto* splitter = new QSplitter(set.Rows ? Qt::Vertical : Qt::Horizontal, this);
        for (const TFrameSpec& spec : set.Frames) {
            TLinkBrowser* b = AddBrowser(splitter);
            b->setObjectName(spec.Name);
            const QString file = QDir(folder).absoluteFilePath(spec.Source);
            QString page;
            if (!spec.Source.isEmpty() && ReadText(file, page, nullptr)) {
                b->setSearchPaths({QFileInfo(file).absolutePath()});
                b->setHtml(page);
            }
            if (!main_ && spec.Name.compare(QLatin1String("Main"), Qt::CaseInsensitive) == 0) {
                main_ = b;
                mainFile_ = file;
            }
            splitter->addWidget(b);
        }
        content_ = splitter;
    }
    layout_->addWidget(content_);
    return true;
}

TLinkBrowser* TFrameViewer::MainFrame() const {
    return main_;
}

TLinkBrowser* TFrameViewer::ActiveViewer() const {
    if (main_) return main_;
    if (browsers_.size() == 1) return browsers_.front();
    return nullptr;
}

void TFrameViewer::SetServerRoot(const QString& folderNoSlash) {
    root_ = folderNoSlash;
    for (TLinkBrowser* b : browsers_) b->setSearchPaths({root_});
}

}  // namespace sedrano
