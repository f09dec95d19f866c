// The parts of the shell that plug into the main window, in the order they
// attach (see shell/mainform.h). Each part adds its plug-in function here.
#include "shell/hostingplugin.h"
#include "shell/mainform.h"
#include "shell/printing.h"
#include "shell/views.h"

namespace sedrano {

std::vector<TMainFormPlugin> ProgramPlugins() {
    return {
        AttachModuleHosting,
        AttachViews,
        PrintingPlugin,
    };
}

}  // namespace sedrano
