// The entry points of a module library (a shared object loaded by the shell).
//
// A library exports, with C linkage:
//   CreateModule   takes the application object and returns a new module form
//                  (a TMainDlg descendant, owned by the caller);
//   ModuleCaption  returns the module's caption as UTF-8 text of at most 255
//                  characters, kept by the library (it stays loaded until the
//                  process ends).
// Library and program are built with the same compiler and Qt, because the
// shell calls the returned form's virtual operations directly.
#pragma once

class QApplication;

namespace sedrano {
class TMainDlg;
}

#define SEDRANO_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

extern "C" {
using CreateModuleFunc = sedrano::TMainDlg* (*)(QApplication* application);
using ModuleCaptionFunc = const char* (*)();
}

namespace sedrano {
constexpr const char* kCreateModuleSymbol = "CreateModule";
constexpr const char* kModuleCaptionSymbol = "ModuleCaption";
}  // namespace sedrano

// Declarations of the two exports; a module library defines them.
SEDRANO_MODULE_EXPORT sedrano::TMainDlg* CreateModule(QApplication* application);
SEDRANO_MODULE_EXPORT const char* ModuleCaption();
