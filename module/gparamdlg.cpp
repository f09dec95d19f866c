/*
 * Names the parameter dialog base and gives it an Execute that accepts without showing.
 */
#include "module/gparamdlg.h"

namespace sedrano {

TGParamDlg::TGParamDlg(const QString& name, QWidget* parent) : QDialog(parent) {
    setObjectName(name);
}

bool TGParamDlg::Execute() {
    return true;
}

}  // namespace sedrano
