#include "module/labels.h"

#include <QStyle>

#include "platform/qt/colors.h"
#include "platform/qt/qstrings.h"
#include "resources/strid.h"

namespace sedrano {

TLabelChoice::TLabelChoice(const QString& name, QWidget* parent) : TLabel(name, parent) {
    SetCaption(LoadQStr(str::Chosen));
    SetFontColor(this, clMaroon);
    QFont f = font();
    f.setBold(true);
    setFont(f);
}

TPageTitle::TPageTitle(const QString& name, QWidget* parent) : TLabel(name, parent) {
    QFont f = font();
    f.setPointSize(14);
    setFont(f);
    SetFontColor(this, clWhite);
}

bool TPageTitle::OneLine() const {
    return textFormat() == Qt::PlainText && !wordWrap() && frameWidth() == 0 && margin() == 0 &&
           indent() < 0 && contentsMargins().isNull() && !buddy() && pixmap().isNull() &&
           !text().isEmpty() && !text().contains(QLatin1Char('\n'));
}

QSize TPageTitle::sizeHint() const {
    ensurePolished();  // the polished font, as QLabel measures it
    if (!OneLine()) return TLabel::sizeHint();
    const QString shown = text();
    if (!hint_.isValid() || shown != hintText_ || font() != hintFont_) {
        // QLabel's measure: the text's bounding box in a 2000 x 2000 box,
        // aligned as the label (without centring).
        const Qt::LayoutDirection direction =
            shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const int flags = static_cast<int>(QStyle::visualAlignment(direction, alignment())) &
                          ~(Qt::AlignVCenter | Qt::AlignHCenter);
        hint_ = fontMetrics().boundingRect(0, 0, 2000, 2000, flags, shown).size();
        hintText_ = shown;
        hintFont_ = font();
    }
    return hint_.expandedTo(minimumSize());
}

QSize TPageTitle::minimumSizeHint() const {
    // One line: as wide and as high as the size hint.
    if (!OneLine()) return TLabel::minimumSizeHint();
    return sizeHint();
}

}  // namespace sedrano
