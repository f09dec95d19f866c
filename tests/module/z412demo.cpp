// A manual test of the worksheet module's windows: shows the wizard or the
// parameter dialog with the built-in defaults, as a user sees them.
//
//   sedrano-wizard-demo [--page N]       the wizard on page N (counted from 1)
//   sedrano-wizard-demo --params [N]     the parameter dialog on page N (1 to 3)
//   --advice                             a plant that draws advice (stabilisation
//                                        with primary settling, a large plant)
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "module/z412dlg.h"
#include "module/z412par.h"
#include "plant/datamodul.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    sedrano::TZ412Dlg module;
    module.SetHomePath(QDir::tempPath() + "/");
    module.Exec("InitData", sedrano::TExecArg(), 0, 0);
    if (args.contains("--advice")) {
        module.DataModul->Rec.RZ = 0x07;
        module.DataModul->Rec.VE = 0x01;
        module.DataModul->Rec.BDBSB = 7000;
    }

    const auto params = args.indexOf("--params");
    if (params >= 0) {
        const int page = params + 1 < args.size() ? args[params + 1].toInt() : 1;
        QTimer::singleShot(0, [page] {
            auto* par = qobject_cast<sedrano::TZ412Par*>(QApplication::activeModalWidget());
            if (!par) return;
            for (int i = 1; i < page; ++i) par->BtnNextClick();
        });
        module.Exec("EditParams", sedrano::TExecArg(), 0, 0);
        return 0;
    }
    const auto at = args.indexOf("--page");
    const int page = at >= 0 && at + 1 < args.size() ? args[at + 1].toInt() : 1;
    // There may be no window manager to draw the caption: say it.
    QTimer::singleShot(500, [&module] { qInfo("caption: %s", qPrintable(module.windowTitle())); });
    module.Exec("EDIT", sedrano::TExecArg(), 1, page);
    return 0;
}
