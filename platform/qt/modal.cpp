#include "platform/qt/modal.h"

#include <utility>

#include <QDialog>

namespace sedrano {
namespace {
ModalRunner& CurrentRunner() {
    static ModalRunner runner;
    return runner;
}
}  // namespace

int RunModal(QDialog& dialog) {
    if (!CurrentRunner()) return dialog.exec();
    // Take a copy: the runner may install another one while it runs.
    const ModalRunner runner = CurrentRunner();
    dialog.show();
    const int result = runner(dialog);
    if (dialog.isVisible()) dialog.done(result);
    return dialog.result();
}

ScopedModalRunner::ScopedModalRunner(ModalRunner runner)
    : saved_(std::exchange(CurrentRunner(), std::move(runner))) {}

ScopedModalRunner::~ScopedModalRunner() {
    CurrentRunner() = std::move(saved_);
}

}  // namespace sedrano
