// The base form of a module's parameter dialog.
#pragma once

#include <QDialog>

namespace sedrano {

class TGParamDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TGParamDlg(const QString& name, QWidget* parent = nullptr);
    explicit TGParamDlg(QWidget* parent = nullptr) : TGParamDlg(QString(), parent) {}
    // Runs the dialog and answers whether its values were accepted. The base
    // shows nothing and answers True.
    virtual bool Execute();
};

}  // namespace sedrano
