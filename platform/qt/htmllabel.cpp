#include "platform/qt/htmllabel.h"

#include <QHash>
#include <QRegularExpression>
#include <QStyle>

namespace sedrano {

QStringList SplitLines(const QString& text) {
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << line;
            line.clear();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

namespace {

// Everything a plain-shaped label's size hint reads besides its text: the
// format, the font (with the resolution of its screen), the alignment, the
// text direction, whether a text control lays the text out, and the style.
struct HintKey {
    QString text;
    QFont font;
    QString style;
    int format = 0, align = 0, flags = 0, direction = 0, dpi = 0;
    bool operator==(const HintKey&) const = default;
};

size_t qHash(const HintKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.text, k.font, k.style, k.format, k.align, k.flags, k.direction,
                      k.dpi);
}

}  // namespace

QSize LabelSizeHint(const QLabel& label) {
    // The hint depends on the polished font: polish first, as sizeHint does.
    label.ensurePolished();
    const bool plainShape = label.frameWidth() == 0 && label.margin() == 0 && label.indent() < 0 &&
                            label.minimumSize().isNull() && label.contentsMargins().isNull() &&
                            !label.wordWrap() && !label.buddy() && !label.movie() &&
                            label.pixmap().isNull();
    if (!plainShape) return label.sizeHint();
    HintKey key;
    key.text = label.text();
    key.font = label.font();
    key.style = label.style()->name();
    key.format =
        static_cast<int>(label.textFormat() == Qt::AutoText
                             ? (Qt::mightBeRichText(key.text) ? Qt::RichText : Qt::PlainText)
                             : label.textFormat());
    key.align = static_cast<int>(label.alignment());
    key.flags = static_cast<int>(label.textInteractionFlags());
    key.direction = static_cast<int>(label.layoutDirection());
    key.dpi = label.logicalDpiY();
    static QHash<HintKey, QSize> hints;
    const auto it = hints.constFind(key);
    if (it != hints.constEnd()) return *it;
    const QSize hint = label.sizeHint();
    hints.insert(key, hint);
    return hint;
}

QString ToQtRichText(const QString& html) {
    // <font ... size="6" ...>: the size is a point size; Qt would read it as
    // one of the seven relative HTML sizes.
    static const QRegularExpression fontTag(QStringLiteral("<font\\b([^>]*)>"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sizeAttr(QStringLiteral("\\bsize\\s*=\\s*\"?(\\d+)\"?"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype pos = 0;
    auto it = fontTag.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += html.mid(pos, m.capturedStart() - pos);
        QString attrs = m.captured(1);
        const QRegularExpressionMatch sm = sizeAttr.match(attrs);
        if (sm.hasMatch()) {
            attrs.replace(sm.capturedStart(), sm.capturedLength(),
                          QStringLiteral("style=\"font-size:%1pt\"").arg(sm.captured(1)));
        }
        out += QStringLiteral("<font") + attrs + QLatin1Char('>');
        pos = m.capturedEnd();
    }
    out += html.mid(pos);
    return out;
}

THTMLabel::THTMLabel(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::RichText);
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(this, &QLabel::linkActivated, this, &THTMLabel::OnAnchorClick);
}

QString THTMLabel::HTMLText() const {
    QString text;
    for (const QString& line : lines_) text += line + QLatin1Char('\n');
    return text;
}

void THTMLabel::SetHTMLText(const QString& text) {
    lines_ = SplitLines(text);
    Render();
}

void THTMLabel::SetLines(const QStringList& lines) {
    lines_ = lines;
    Render();
}

void THTMLabel::AddLine(const QString& line) {
    lines_ << line;
    Render();
}

void THTMLabel::ClearLines() {
    lines_.clear();
    Render();
}

void THTMLabel::Render() {
    // A single line without markup or entities (most units) is laid out as
    // plain text: the same look without a text document for every size
    // calculation.
    const bool plain = lines_.size() <= 1 && !lines_.value(0).contains(QLatin1Char('<')) &&
                       !lines_.value(0).contains(QLatin1Char('&'));
    setTextFormat(plain ? Qt::PlainText : Qt::RichText);
    setText(plain ? lines_.value(0) : ToQtRichText(lines_.join(QLatin1Char('\n'))));
}

}  // namespace sedrano
