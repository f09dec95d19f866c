// Modal runs of dialogs, with a seam for tests.
//
// Every form that runs modally does so through RunModal. In the program it is
// QDialog::exec(). A test installs a runner instead: RunModal then shows the
// dialog (so its show handling runs), calls the runner, which drives the
// dialog like a user (actions, key presses) and may close it; a dialog still
// open afterwards is closed with the runner's result. RunModal answers the
// dialog's result, so the code around it (begin, run, finish) runs unchanged
// and no test needs a blocking event loop.
#pragma once

#include <functional>

class QDialog;

namespace sedrano {

using ModalRunner = std::function<int(QDialog&)>;

int RunModal(QDialog& dialog);

// Installs a runner for its lifetime and restores the previous one after.
class ScopedModalRunner {
  public:
    explicit ScopedModalRunner(ModalRunner runner);
    ~ScopedModalRunner();
    ScopedModalRunner(const ScopedModalRunner&) = delete;
    ScopedModalRunner& operator=(const ScopedModalRunner&) = delete;

  private:
    ModalRunner saved_;
};

}  // namespace sedrano
