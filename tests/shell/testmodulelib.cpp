// A module library for the module host's tests: a module form created through
// CreateModule, whose caption comes from ModuleCaption. It resolves the module
// base form from the program that loads it, as a real module library does,
// and notes every command it receives in TopicList.
#include "module/maindlg.h"
#include "module/moduleapi.h"

namespace {

class TLibraryModule : public sedrano::TMainDlg {
  public:
    TLibraryModule() : TMainDlg(nullptr) { Title = QStringLiteral("library module"); }
    bool Exec(const QString& cmd, const sedrano::TExecArg& arg, std::int32_t,
              std::int32_t) override {
        TopicList << cmd + " " + arg.Text();
        return true;
    }
};

}  // namespace

SEDRANO_MODULE_EXPORT sedrano::TMainDlg* CreateModule(QApplication*) {
    return new TLibraryModule();
}

SEDRANO_MODULE_EXPORT const char* ModuleCaption() {
    return "Library module";
}
