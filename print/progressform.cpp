/*
 * Shows a small modal status dialog while a long renderer job runs. Run puts PageProgress in as
 * the renderer's page event, starts a zero-time timer and enters the modal loop; the timer's slot
 * runs the work and then closes the form with done(). Cancel, Escape and the close box only set
 * Cancelled; the next page event sees it and tells the renderer to stop. The previous page handler
 * is put back after every run.
 */
#include "print/progressform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "platform/qt/modal.h"
#include "platform/qt/qstrings.h"
#include "platform/qt/styleicon.h"
#include "resources/strid.h"

namespace sedrano {

TPrnStatusForm::TPrnStatusForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PrnStatusForm"));
    setWindowTitle(LoadQStr(str::PrinterStatus));
    setFixedSize(255, 123);
    setModal(true);

    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    StatusLabel->setFont(font);
    StatusLabel->setGeometry(8, 16, 239, 24);

    CancelButton = new QPushButton(LoadQStr(str::PrintCancel), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setIcon(StyleIcon(QStyle::SP_DialogCancelButton));
    CancelButton->setGeometry(88, 64, 80, 27);
    // Keeps Enter from acting as a click on Cancel.
    CancelButton->setAutoDefault(false);
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });

    // One single-shot timer is reused by every run; Run connects and disconnects its own slot each
    // time.
    start_ = new QTimer(this);
    start_->setSingleShot(true);
    start_->setInterval(0);
}

void TPrnStatusForm::reject() {
    // Escape asks to cancel; the run closes the form when it returns.
    Cancelled = true;
}

void TPrnStatusForm::closeEvent(QCloseEvent* event) {
    Cancelled = true;
    // Ignoring the event keeps the window open; the run's done() closes it when the work returns.
    event->ignore();
}

void TPrnStatusForm::PageProgress(int pageNum, bool& stop) {
    // Let pending events through first: a click on Cancel arrives here.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (Cancelled) {
        stop = true;
    } else {
        // Page 0 is shown as the formatting stage; other numbers as "Page n". After a cancel the
        // label keeps its last text.
        StatusLabel->setText(pageNum == 0 ? LoadQStr(str::Formatting)
                                          : LoadQStr(str::Page) + QLatin1Char(' ') +
                                                QString::number(pageNum));
    }
    // Repaints at once, since the work blocks the event loop between page events.
    StatusLabel->repaint();
}

bool TPrnStatusForm::Run(TPageRenderer& viewer, const std::function<void()>& work) {
    auto& onPage = viewer.Events().OnPage;
    // Keeps any handler already set so it can be put back after the run.
    const auto saved = onPage;
    onPage = [this](int pageNum, bool& stop) { PageProgress(pageNum, stop); };

    started_ = false;
    bool finished = false;
    // The slot captures locals by reference; this is only valid because it is disconnected before
    // Run returns.
    const QMetaObject::Connection conn = connect(start_, &QTimer::timeout, this, [&] {
        started_ = true;
        work();
        finished = true;
        // Ends the modal loop: Rejected if Cancel was asked during the work, else Accepted.
        done(Cancelled ? QDialog::Rejected : QDialog::Accepted);
    });
    start_->start();
    const int result = RunModal(*this);
    // Stops the timer in case the loop ended before it fired, and disconnects so a later run does
    // not also invoke this run's slot.
    start_->stop();
    disconnect(conn);
    onPage = saved;
    // A modal run that ended before its work began counts as cancelled.
    return !finished || result == QDialog::Rejected;
}

int TPrnStatusForm::DoPreview(TPageRenderer& viewer, bool& abort) {
    int pages = 0;
    abort = Run(viewer, [&] { pages = viewer.Format(); });
    // A cancelled run answers 0 pages, whatever Format counted.
    return abort ? 0 : pages;
}

TRunResult TPrnStatusForm::DoPrint(TPageRenderer& viewer, QPagedPaintDevice& device, int fromPage,
                                   int toPage, bool& abort) {
    // Stays Stopped if the work never ran.
    TRunResult result = TRunResult::Stopped;
    abort = Run(viewer, [&] { result = viewer.Print(device, fromPage, toPage); });
    return result;
}

}  // namespace sedrano
