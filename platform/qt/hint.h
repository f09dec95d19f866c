// Hints of the form "short text|long text": the short text is the tool tip,
// the long text is shown in the status bar. A hint without "|" is both.
#pragma once

#include <QString>

class QAction;
class QWidget;

namespace sedrano {

// The part before the first "|", or the whole hint when it has none.
QString GetShortHint(const QString& hint);
// The part after the first "|", or the whole hint when it has none.
QString GetLongHint(const QString& hint);

// Sets the tool tip (short text) and status tip (long text).
void ApplyHint(QWidget* widget, const QString& hint);
void ApplyHint(QAction* action, const QString& hint);

}  // namespace sedrano
