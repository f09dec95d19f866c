// The About box: product name, version and the program's purpose.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace sedrano {

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Comments = nullptr;
    QPushButton* btnOK = nullptr;
};

// The program's icon, drawn once.
QIcon ProgramIcon();

}  // namespace sedrano
