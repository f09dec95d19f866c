// Watching the shell's file reads (ReadShellFile of shell/outputtemplate.h),
// for the tests that count them. The program itself never sets a watcher.
#pragma once

#include <functional>

#include <QString>

namespace sedrano {

// Called with the name of every file ReadShellFile opens (nullptr: nobody
// watches).
void SetShellFileReadObserver(std::function<void(const QString& fileName)> observer);

}  // namespace sedrano
