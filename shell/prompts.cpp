/*
 * Carries out the shell's prompts with Qt: message boxes, questions, file, folder and print
 * dialogs, and opening links and documents with the desktop. QtFilter converts the program's
 * filter text for the file dialogs that RunFileDialog runs for both open and save. Prompts()
 * returns the implementation installed by the innermost live ScopedPrompts, or else a TQtPrompts
 * made on first use.
 */
#include "shell/prompts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStringList>

namespace sedrano {

// "Text (*.txt)|*.txt;*.log|All (*.*)|*.*" gives "Text (*.txt *.log);;All (*.*)". A last
// description without a pattern list is dropped, and an empty filter gives "".
QString QtFilter(const QString& programFilter) {
    const QStringList parts = programFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!p.trimmed().isEmpty()) patterns << p.trimmed();
        }
        const QString list = patterns.join(QLatin1Char(' '));
        // Qt reads the patterns from the parentheses at the end of the
        // description, so they must be the real patterns.
        static const QRegularExpression tail(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
        // The description's own trailing parenthesis, "(*.txt)" in "Text (*.txt)", is removed
        // before the real list takes its place.
        description.remove(tail);
        filters << description + QStringLiteral(" (") + list + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

namespace {

QMessageBox::Icon ToQtIcon(TPrompts::Icon icon) {
    switch (icon) {
        case TPrompts::Icon::Information:
            return QMessageBox::Information;
        case TPrompts::Icon::Warning:
            return QMessageBox::Warning;
        case TPrompts::Icon::Error:
            return QMessageBox::Critical;
        case TPrompts::Icon::Question:
            return QMessageBox::Question;
    }
    // Reached only for a value outside the enumeration.
    return QMessageBox::NoIcon;
}

QString RunFileDialog(QWidget* parent, const TPrompts::FileRequest& request, bool save) {
    QFileDialog dialog(parent, request.Title, request.Folder, QtFilter(request.Filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An open dialog accepts only an existing file, a save dialog any name.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.DefaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.DefaultSuffix);
    // Qt asks before overwriting by default; that question is switched off unless the request
    // wants it.
    if (save && !request.ConfirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.ProposedName.isEmpty()) dialog.selectFile(request.ProposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace

void TQtPrompts::Message(QWidget* parent, Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(ToQtIcon(icon), caption, text, QMessageBox::Ok, parent);
    box.exec();
}

TPrompts::Answer TQtPrompts::Question(QWidget* parent, Icon icon, const QString& caption,
                                      const QString& text, Buttons buttons) {
    QMessageBox::StandardButtons qtButtons = QMessageBox::Ok;
    // The escape button is the answer to Esc or to closing the box; with Ok alone that is Ok.
    QMessageBox::StandardButton escape = QMessageBox::Ok;
    switch (buttons) {
        case Buttons::Ok:
            break;
        case Buttons::OkCancel:
            qtButtons = QMessageBox::Ok | QMessageBox::Cancel;
            escape = QMessageBox::Cancel;
            break;
        case Buttons::YesNo:
            qtButtons = QMessageBox::Yes | QMessageBox::No;
            escape = QMessageBox::No;
            break;
        case Buttons::YesNoCancel:
            qtButtons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            escape = QMessageBox::Cancel;
            break;
    }
    QMessageBox box(ToQtIcon(icon), caption, text, qtButtons, parent);
    box.setEscapeButton(escape);
    const int result = box.exec();
    switch (result) {
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            // Cancel and any other result land here; a YesNo box has no Cancel, so it answers No.
            return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

QString TQtPrompts::OpenFileName(QWidget* parent, const FileRequest& request) {
    return RunFileDialog(parent, request, false);
}

QString TQtPrompts::SaveFileName(QWidget* parent, const FileRequest& request) {
    return RunFileDialog(parent, request, true);
}

QString TQtPrompts::FolderName(QWidget* parent, const QString& title, const QString& folder) {
    const QString chosen = QFileDialog::getExistingDirectory(parent, title, folder);
    if (chosen.isEmpty()) return {};
    // cleanPath removes a trailing separator and "." and ".." parts, giving the bare folder the
    // interface promises.
    return QDir::cleanPath(chosen);
}

bool TQtPrompts::PrintDialog(QWidget* parent, PrintRequest& request) {
    // Without a printer no dialog is shown, and false reads as a cancel.
    if (!request.Printer) return false;
    QPrintDialog dialog(request.Printer, parent);
    dialog.setMinMax(request.MinPage, request.MaxPage);
    // A range is preset only when it is valid; otherwise the dialog opens on all pages.
    if (request.FromPage > 0 && request.ToPage >= request.FromPage) {
        dialog.setFromTo(request.FromPage, request.ToPage);
        dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
        request.FromPage = dialog.fromPage();
        request.ToPage = dialog.toPage();
        // Qt's own dialog turns "from 3 to 1" into "from 3 to 3" without a
        // word; the range as the user typed it is refused by the print job.
        const auto* from = dialog.findChild<QSpinBox*>(QStringLiteral("from"));
        const auto* to = dialog.findChild<QSpinBox*>(QStringLiteral("to"));
        // The spin boxes are found by Qt's object names; when either is missing the dialog's range
        // stands. Typing 3 to 1 gives fromPage 3, toPage 3 and a "to" box of 1, so ToPage becomes
        // 1.
        if (from && to && from->value() == request.FromPage && to->value() < from->value())
            request.ToPage = to->value();
    } else {
        // Any choice other than a page range is reported as all pages.
        request.FromPage = 0;
        request.ToPage = 0;
    }
    return true;
}

bool TQtPrompts::OpenUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

bool TQtPrompts::OpenDocument(const QString& fileName) {
    // An empty name, a missing path or a folder gives false without asking the desktop.
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

namespace {
TPrompts*& Installed() {
    static TPrompts* installed = nullptr;
    return installed;
}
}  // namespace

TPrompts& Prompts() {
    if (TPrompts* p = Installed()) return *p;
    // Made on the first call that finds nothing installed, and kept from then on.
    static TQtPrompts qtPrompts;
    return qtPrompts;
}

// The previous pointer is saved and put back by the destructor, so nested scopes restore in
// reverse order.
ScopedPrompts::ScopedPrompts(TPrompts& prompts) : saved_(Installed()) {
    Installed() = &prompts;
}

ScopedPrompts::~ScopedPrompts() {
    Installed() = saved_;
}

}  // namespace sedrano
