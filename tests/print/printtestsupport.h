// Modal runs in the printing tests: the progress form runs its job from its
// modal loop, which a test stands in for by letting events through until the
// form closes.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>

namespace sedrano::test {

// Lets events through until `dialog` closes (at most ten seconds).
inline int SpinUntilClosed(QDialog& dialog) {
    QElapsedTimer timer;
    timer.start();
    while (dialog.isVisible() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return dialog.result();
}

}  // namespace sedrano::test
