// The application's help file and the help contexts of controls.
//
// The shell names the help file when a module is selected; forms take it over
// when they are shown. A control's help context is a number kept on the
// widget; a control without one uses the context of the nearest parent that
// has one.
#pragma once

#include <QString>

class QWidget;

namespace sedrano {

void SetApplicationHelpFile(const QString& fileName);
QString ApplicationHelpFile();

// Sets or reads the help context of one widget (0: none of its own).
void SetHelpContext(QWidget* widget, int context);
int HelpContext(const QWidget* widget);
// The widget's own context, else that of the nearest parent with one; 0 if none.
int EffectiveHelpContext(const QWidget* widget);

// Opens a help file with the desktop's viewer. False (nothing opened) when the
// file does not exist.
bool OpenHelpFile(const QString& fileName);

}  // namespace sedrano
