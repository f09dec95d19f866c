// The main window's commands, idle processing, closing and dropped files.
#include <cstddef>
#include <string_view>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include "module/maindlg.h"
#include "platform/qt/help.h"
#include "platform/qt/modal.h"
#include "platform/qt/pagecontrol.h"
#include "platform/qt/pagefiles.h"
#include "platform/qt/qstrings.h"
#include "report/report.h"
#include "resources/strid.h"
#include "shell/aboutbox.h"
#include "shell/dlgpath.h"
#include "shell/frameview.h"
#include "shell/mainform.h"
#include "shell/modulehost.h"
#include "shell/paths.h"
#include "shell/prompts.h"
#include "shell/settings.h"
#include "shell/startdlg.h"

namespace sedrano {
namespace {

// The first local file of a drag, or "".
QString FirstLocalFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls() || mime->urls().isEmpty()) return {};
    const QUrl url = mime->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

TMainForm::~TMainForm() {
    // Only the file open at the end is added to the recent-file list.
    if (!fileId_.isEmpty()) MRUList.Add(fileId_);
    TSettings settings;
    MRUList.Save(settings);
    settings.Sync();
}

// --- Idle processing -----------------------------------------------------------

void TMainForm::OnAboutToBlock() {
    // A modal dialog disables the window: no idle processing meanwhile.
    if (inIdle_ || !isVisible() || QApplication::activeModalWidget()) return;
    UpdateActions();
    if (StartDialogOn && FirstIdle && !idleScheduled_) {
        // The start dialog runs its own loop, so it starts from the event
        // loop, not from inside the dispatcher's notification.
        idleScheduled_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                idleScheduled_ = false;
                if (!QApplication::activeModalWidget()) Idle();
            },
            Qt::QueuedConnection);
    }
}

void TMainForm::Idle() {
    FirstIdleStep();
    UpdateActions();
}

void TMainForm::FirstIdleStep() {
    if (!StartDialogOn || !FirstIdle || inIdle_) return;
    inIdle_ = true;
    FirstIdle = false;
    const QString intro = Paths().ProgramDir + QStringLiteral("intro.htm");
    if (QFileInfo(intro).isFile()) {
        // The start page reaches Qt as every page does: read within the
        // file bounds, cleaned and written anew (a file that cannot be read
        // shows an empty page).
        QByteArray page;
        ReadPageFile(intro, page);
        static_cast<TLinkBrowser*>(IntroViewer)
            ->SetPage(std::string_view(page.constData(), static_cast<std::size_t>(page.size())));
        pcResult->SetActivePage(tsIntro);
        pcResult->show();
    } else {
        TDlgIntro dialog(this);
        dialog.SetRecentFiles(MRUList.Items());
        if (RunModal(dialog) == QDialog::Accepted) {
            switch (dialog.Choice()) {
                case 0:
                    FileNewExecute();
                    break;
                case 1:
                    FileOpenExecute();
                    break;
                case 2:
                    OpenGivenFile(dialog.SelectedFile());
                    break;
                default:
                    break;
            }
        }
    }
    inIdle_ = false;
}

// --- Closing ---------------------------------------------------------------------

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!QuerySave()) {
        event->ignore();
        return;
    }
    WriteSettings();
    event->accept();
}

// --- Dropped files -----------------------------------------------------------------

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (!FirstLocalFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    const QString file = FirstLocalFile(event->mimeData());
    if (file.isEmpty()) return;
    event->acceptProposedAction();
    // Further dropped files are ignored.
    OpenGivenFile(file);
}

// --- Files from outside the Open dialog --------------------------------------------

void TMainForm::OpenGivenFile(const QString& fileName) {
    if (fileName.isEmpty()) return;
    if (!CurModule()) {
        Prompts().Message(this, TPrompts::Icon::Warning, LoadQStr(str::ProductName),
                          LoadQStr(str::NoModuleToOpen).replace(QStringLiteral("%s"), fileName));
        return;
    }
    if (!QuerySave()) return;
    hosting_->OpenFile(fileName);
}

void TMainForm::MRUListClick(const QString& fileName) {
    OpenGivenFile(fileName);
}

// --- Commands of the other parts ----------------------------------------------------

bool TMainForm::QuerySave() {
    return hosting_ ? hosting_->QuerySave() : true;
}

void TMainForm::FileNewExecute() {
    if (!CurModule()) {
        Prompts().Message(this, TPrompts::Icon::Warning, LoadQStr(str::ProductName),
                          LoadQStr(str::NoModuleLoaded));
        return;
    }
    hosting_->FileNewExecute();
}

void TMainForm::FileOpenExecute() {
    if (!CurModule()) {
        Prompts().Message(this, TPrompts::Icon::Warning, LoadQStr(str::ProductName),
                          LoadQStr(str::NoModuleLoaded));
        return;
    }
    hosting_->FileOpenExecute();
}

bool TMainForm::EditDialog(std::uint8_t mode, int page, const QString& name) {
    if (!CurModule()) return false;
    return hosting_->EditDialog(mode, page, name);
}

// --- The window's own commands -------------------------------------------------------

void TMainForm::FileExitExecute() {
    close();
}

void TMainForm::EditCopyExecute() {
    QTextBrowser* main = views_ ? views_->MainFrameViewer() : nullptr;
    if (main) main->copy();
}

void TMainForm::EditMainExecute() {
    if (!CurModule()) return;
    if (!CalcOpen) FileNewExecute();
    // The input dialogue opens even when the new-calculation wizard was
    // cancelled.
    cmdEditDlgExecute();
}

void TMainForm::cmdEditDlgExecute() {
    EditDialog(kEditOpen, kEditFirstPage, QString());
}

void TMainForm::EditParamExecute() {
    if (CurModule()) CurModule()->Exec(QString::fromLatin1(cmd::EditParams), TExecArg(), 0, 0);
}

void TMainForm::ViewSpeedBarExecute() {
    SpeedBarOn = ViewSpeedBar->isChecked();
    ShowSpeedBar(SpeedBarOn);
}

void TMainForm::SetStartDlgExecute() {
    StartDialogOn = SetStartDlg->isChecked();
}

void TMainForm::SetPathsExecute() {
    if (!dlgPath_) dlgPath_ = new TDlgPath(this);
    dlgPath_->Execute();
}

void TMainForm::HelpContents1Execute() {
    const QString help = ApplicationHelpFile();
    if (!help.isEmpty() && QFileInfo(help).isFile()) Prompts().OpenDocument(help);
}

void TMainForm::HelpAbout1Execute() {
    TAboutBox box(this);
    RunModal(box);
}

}  // namespace sedrano
