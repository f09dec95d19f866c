#include "platform/qt/htmllabel.h"

#include <QRegularExpression>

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
