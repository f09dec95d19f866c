// The start dialog: how the user wants to begin (a new calculation, the open
// dialog, or one of the recently edited files). The main window shows it on
// its first idle cycle and acts on Choice() and SelectedFile() after OK.
#pragma once

#include <cstdint>

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace sedrano {

class TRadioButton;

class TDlgIntro : public QDialog {
    Q_OBJECT
  public:
    explicit TDlgIntro(QWidget* parent = nullptr);

    QLabel* LblGreetings = nullptr;
    TRadioButton* rbNew = nullptr;
    TRadioButton* rbOpen = nullptr;
    TRadioButton* cbRecent = nullptr;
    QListWidget* lbxRecent = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;

    // The recent files to offer (full paths). The list and "Open a recently
    // edited file:" are enabled only when there is at least one.
    void SetRecentFiles(const QStringList& list);
    const QStringList& RecentFiles() const { return recentFiles_; }

    // 0 new calculation, 1 open dialog, 2 the file in SelectedFile().
    std::uint8_t Choice() const { return choice_; }
    const QString& SelectedFile() const { return selectedFile_; }

    // The dialog's size at a screen resolution: 320 x 247 scaled by ppi / 96.
    static QSize FormSize(int pixelsPerInch);

    // Click events.
    void rbNewClick();
    void rbOpenClick();
    void cbRecentClick();
    void lbxRecentClick();

  private:
    QStringList recentFiles_;
    QString selectedFile_;
    std::uint8_t choice_ = 0;
};

}  // namespace sedrano
