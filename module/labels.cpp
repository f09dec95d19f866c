#include "module/labels.h"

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

}  // namespace sedrano
