/*
 * Keeps the application's help file name in a function-local static and each widget's help context
 * as a dynamic property. A control's effective context is found by walking up its parents.
 */
#include "platform/qt/help.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <QVariant>
#include <QWidget>

namespace sedrano {
namespace {
QString& HelpFileName() {
    static QString name;
    return name;
}
constexpr const char* kHelpContextProperty = "sedranoHelpContext";
}  // namespace

void SetApplicationHelpFile(const QString& fileName) {
    HelpFileName() = fileName;
}

QString ApplicationHelpFile() {
    return HelpFileName();
}

void SetHelpContext(QWidget* widget, int context) {
    widget->setProperty(kHelpContextProperty, context);
}

int HelpContext(const QWidget* widget) {
    return widget->property(kHelpContextProperty).toInt();
}

int EffectiveHelpContext(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        // A context of 0, which is also what toInt gives for a missing property, counts as none
        // and passes the search to the parent.
        if (const int context = HelpContext(w)) return context;
    }
    return 0;
}

bool OpenHelpFile(const QString& fileName) {
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

}  // namespace sedrano
