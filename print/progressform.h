// The progress form "Printer status": runs the formatting for the preview or
// a print run modally, shows the page being worked on, and offers Cancel.
//
// The run starts from a zero-time timer once the form's modal loop runs, so
// the form is on the screen before the long work begins. Between pages the
// page event lets pending events through, so a click on Cancel arrives; the
// flag it sets stops the run at the next page event. Escape and the close box
// only ask to cancel: the form closes when the run returns.
#pragma once

#include <functional>

#include <QDialog>

#include "print/pagerenderer.h"

class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QTimer;

namespace sedrano {

class TPrnStatusForm : public QDialog {
    Q_OBJECT

  public:
    explicit TPrnStatusForm(QWidget* parent = nullptr);

    // Formats `viewer`'s pages for the preview; answers how many pages were
    // formatted. `abort` is true when the run ended by Cancel.
    int DoPreview(TPageRenderer& viewer, bool& abort);
    // Prints pages `fromPage` to `toPage` of `viewer` onto `device`.
    TRunResult DoPrint(TPageRenderer& viewer, QPagedPaintDevice& device, int fromPage, int toPage,
                       bool& abort);

    // The page event during a run.
    void PageProgress(int pageNum, bool& stop);
    void CancelButtonClick() { Cancelled = true; }

    // True once a run has begun its work (tests).
    bool Started() const { return started_; }

    QLabel* StatusLabel = nullptr;
    QPushButton* CancelButton = nullptr;
    bool Cancelled = false;

  protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Hooks the page event into `viewer`, runs `work` from the modal loop and
    // unhooks again; answers true when the run ended by Cancel.
    bool Run(TPageRenderer& viewer, const std::function<void()>& work);

    QTimer* start_ = nullptr;
    bool started_ = false;
};

}  // namespace sedrano
