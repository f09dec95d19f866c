// The directory dialog: the folders of calculation files and of templates.
//
// Each folder is a directory edit: a text field with a browse button that
// opens a folder dialog (through Prompts()). A folder picked with the browse
// button takes effect at once, even when the dialog is then cancelled; OK
// takes both texts, typed or picked. The module paths and the file dialogs'
// start folders follow a change at the next start, after the write-back.
#pragma once

#include <QDialog>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace sedrano {

// A folder name with a browse button.
class TDirectoryEdit : public QWidget {
    Q_OBJECT
  public:
    explicit TDirectoryEdit(const QString& name, QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    // The folder dialog's title.
    QString DialogText;

    QLineEdit* Edit = nullptr;
    QToolButton* Button = nullptr;

    // Runs the folder dialog; a picked folder becomes the text and raises
    // OnAfterDialog.
    void Browse();

  signals:
    void OnAfterDialog();
};

class TDlgPath : public QDialog {
    Q_OBJECT
  public:
    explicit TDlgPath(QWidget* parent = nullptr);

    QLabel* lbDataPath = nullptr;
    TDirectoryEdit* edDataPath = nullptr;
    QLabel* lbTemplPath = nullptr;
    TDirectoryEdit* edTemplPath = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;

    // Shows the dialog modally (through the modal seam); on OK both texts
    // become the data and template folders. An empty text leaves its folder
    // as it was. True on OK.
    bool Execute();

    void edDataPathAfterDialog();
    void edTemplPathAfterDialog();

  protected:
    // Fills the edits with the current folders.
    void showEvent(QShowEvent* event) override;
};

}  // namespace sedrano
