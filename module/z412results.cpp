#include "module/z412results.h"

#include "platform/qt/dpi.h"

namespace sedrano::z412 {

void BuildResultLines(TZ412Dlg& dlg, std::initializer_list<ResultLine> lines, ResultColumns c) {
    for (const ResultLine& line : lines) {
        QWidget* parent = dlg.Ctl<QWidget>(line.parent);
        if (!parent) continue;
        const QString value = QString::fromLatin1(line.value);
        auto* caption = new TLabel(QStringLiteral("lb") + value, parent);
        caption->SetCaption(QString::fromUtf8(line.prefix) + LoadQStr(line.caption));
        caption->setGeometry(ScaleToScreen(c.caption), ScaleToScreen(line.y),
                             ScaleToScreen(c.captionWidth), ScaleToScreen(17));
        auto* text = new TLabel(value, parent);
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        text->setGeometry(ScaleToScreen(c.value), ScaleToScreen(line.y),
                          ScaleToScreen(c.valueWidth), ScaleToScreen(17));
        if (line.unit || line.unitName) {
            const QString unitName =
                line.unitName ? QString::fromLatin1(line.unitName) : value + QStringLiteral("Unit");
            auto* unit = new THTMLabel(unitName, parent);
            unit->SetHTMLText(line.unit ? QString::fromUtf8(line.unit) : QString());
            unit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            unit->setGeometry(ScaleToScreen(c.unit), ScaleToScreen(line.y - 1),
                              ScaleToScreen(c.unitWidth), ScaleToScreen(19));
        }
    }
}

void Restack(TZ412Dlg& dlg, std::initializer_list<const char*> names, int top) {
    int y = ScaleToScreen(top);
    for (const char* name : names) {
        QWidget* w = dlg.Ctl<QWidget>(name);
        if (!w || w->isHidden()) continue;
        w->move(w->x(), y);
        y += w->height();
    }
}

}  // namespace sedrano::z412
