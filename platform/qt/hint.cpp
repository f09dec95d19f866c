/*
 * Splits a hint at its first '|' into a short part for tooltips and a long part for status tips.
 */
#include "platform/qt/hint.h"

#include <QAction>
#include <QWidget>

namespace sedrano {

QString GetShortHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    // Without a bar both parts are the whole hint; "Save|Saves the file" gives "Save" and "Saves
    // the file".
    return bar < 0 ? hint : hint.left(bar);
}

QString GetLongHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void ApplyHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(GetShortHint(hint));
    widget->setStatusTip(GetLongHint(hint));
}

void ApplyHint(QAction* action, const QString& hint) {
    action->setToolTip(GetShortHint(hint));
    action->setStatusTip(GetLongHint(hint));
}

}  // namespace sedrano
