// The start dialog, the About box and the directory dialog.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "platform/qt/controls.h"
#include "platform/qt/dpi.h"
#include "platform/qt/modal.h"
#include "shell/aboutbox.h"
#include "shell/dlgpath.h"
#include "shell/startdlg.h"
#include "tests/shell/shell_support.h"

namespace sedrano::test {
namespace {

// --- Start dialog ---------------------------------------------------------------------

void ClickItem(QListWidget* list, int row) {
    // A real mouse event at the centre of the item's rectangle, in viewport coordinates, goes
    // through the same handlers as a user's click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

TEST(StartDialog, CaptionsAndFirstChoice) {
    TDlgIntro d;
    EXPECT_EQ(d.LblGreetings->text(), "How do you want to start ?");
    EXPECT_EQ(d.rbNew->text(), "Create a new calculation");
    EXPECT_EQ(d.rbOpen->text(), "Open an existing calculation");
    EXPECT_EQ(d.cbRecent->text(), "Open a recently edited file:");
    EXPECT_EQ(d.BtnOK->text(), "OK");
    EXPECT_EQ(d.BtnCancel->text(), "Cancel");
    EXPECT_TRUE(d.rbNew->isChecked());
    // Choice 0 means a new calculation; it is the state before any click.
    EXPECT_EQ(d.Choice(), 0);
    EXPECT_TRUE(d.LblGreetings->font().bold());
    EXPECT_FALSE(d.lbxRecent->font().bold());
    EXPECT_TRUE(d.windowFlags() & Qt::Tool);
}

TEST(StartDialog, SizeFollowsTheScreenResolution) {
    // The 96 ppi size scales linearly and is truncated. At 120 ppi: 320 × 1.25 = 400 and 247 ×
    // 1.25 = 308.75, giving 308. At 144 ppi: 247 × 1.5 = 370.5, giving 370.
    EXPECT_EQ(TDlgIntro::FormSize(96), QSize(320, 247));
    EXPECT_EQ(TDlgIntro::FormSize(120), QSize(400, 308));
    EXPECT_EQ(TDlgIntro::FormSize(144), QSize(480, 370));
    SetScreenPixelsPerInch(120);
    {
        TDlgIntro d;
        EXPECT_EQ(d.size(), QSize(400, 308));
    }
    // This runs after the dialog is destroyed, and EXPECT never returns early, so later tests
    // always see 0 again.
    SetScreenPixelsPerInch(0);
}

TEST(StartDialog, AnEmptyRecentListDisablesTheThirdWay) {
    TDlgIntro d;
    d.SetRecentFiles({});
    d.show();
    EXPECT_FALSE(d.cbRecent->isEnabled());
    EXPECT_FALSE(d.lbxRecent->isEnabled());
    QTest::mouseClick(d.rbOpen, Qt::LeftButton);
    EXPECT_EQ(d.Choice(), 1);
    QTest::mouseClick(d.rbNew, Qt::LeftButton);
    EXPECT_EQ(d.Choice(), 0);
}

TEST(StartDialog, CheckingRecentWithoutAFileKeepsThePreviousChoice) {
    TDlgIntro d;
    d.SetRecentFiles({"/calc/a.gda", "/calc/b.gda"});
    d.show();
    EXPECT_TRUE(d.cbRecent->isEnabled());
    EXPECT_EQ(d.lbxRecent->count(), 2);
    // Checking the box without a file selected leaves Choice at the radio buttons' value.
    QTest::mouseClick(d.cbRecent, Qt::LeftButton);
    EXPECT_TRUE(d.cbRecent->isChecked());
    EXPECT_TRUE(d.lbxRecent->isEnabled());
    EXPECT_EQ(d.Choice(), 0);
    EXPECT_EQ(d.SelectedFile(), "");

    QTest::mouseClick(d.rbOpen, Qt::LeftButton);
    QTest::mouseClick(d.cbRecent, Qt::LeftButton);
    // The second click unchecks the box again, and Choice falls back to the checked radio button,
    // which is Open.
    EXPECT_EQ(d.Choice(), 1);
}

TEST(StartDialog, ClickingAFileChoosesItAndNewForgetsIt) {
    TDlgIntro d;
    d.SetRecentFiles({"/calc/a.gda", "/calc/b.gda"});
    d.show();
    ClickItem(d.lbxRecent, 1);
    EXPECT_TRUE(d.cbRecent->isChecked());
    EXPECT_EQ(d.Choice(), 2);
    EXPECT_EQ(d.SelectedFile(), "/calc/b.gda");
    // Choosing New also forgets the selected file, so SelectedFile is empty again.
    QTest::mouseClick(d.rbNew, Qt::LeftButton);
    EXPECT_EQ(d.Choice(), 0);
    EXPECT_EQ(d.SelectedFile(), "");
    // The same file again.
    ClickItem(d.lbxRecent, 1);
    EXPECT_EQ(d.Choice(), 2);
    EXPECT_EQ(d.SelectedFile(), "/calc/b.gda");
}

// --- About box ---------------------------------------------------------------------------

TEST(AboutBox, ShowsProductVersionAndPurpose) {
    TAboutBox box;
    EXPECT_EQ(box.windowTitle(), "Info");
    EXPECT_EQ(box.ProductName->text(), "Sedrano");
    EXPECT_EQ(box.Version->text(), "Version 2.01");
    EXPECT_EQ(box.Comments->text().split('\n').size(), 3);
    EXPECT_TRUE(box.Comments->text().contains("activated-sludge"));
    EXPECT_TRUE(box.Comments->text().contains("Z412"));
    EXPECT_TRUE(box.Comments->wordWrap());
    EXPECT_EQ(box.btnOK->text(), "&OK");
    EXPECT_TRUE(box.ProductName->font().bold());
    EXPECT_EQ(box.ProductName->font().pixelSize(), 19);
    EXPECT_EQ(box.size(), QSize(321, 237));
    EXPECT_FALSE(box.ProgramIcon->pixmap().isNull());
    box.show();
    QTest::mouseClick(box.btnOK, Qt::LeftButton);
    // The OK button accepts the box.
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

// --- Directory dialog ----------------------------------------------------------------------

class DirectoryDialogTest : public ShellFixture {};

TEST_F(DirectoryDialogTest, CaptionsAndTheFoldersWithoutTrailingSeparator) {
    TDlgPath d;
    EXPECT_EQ(d.windowTitle(), "Directory settings");
    EXPECT_EQ(d.lbDataPath->text(), "Calculation files");
    EXPECT_EQ(d.lbTemplPath->text(), "Screen- and print-templates");
    EXPECT_EQ(d.edDataPath->DialogText, "Directory for calculations");
    EXPECT_EQ(d.edTemplPath->DialogText, "Directory for templates");
    d.show();
    // The stored folders end in a separator; the edits show them without it.
    EXPECT_EQ(d.edDataPath->Text(), root + "/data");
    EXPECT_EQ(d.edTemplPath->Text(), root + "/templates");
}

TEST_F(DirectoryDialogTest, BrowseThenCancelKeepsThePickedFolder) {
    TDlgPath d;
    scripted.QueueFolder(root + "/picked");
    // The runner takes the place of the modal loop: the lambda works on the shown dialog, and its
    // return value becomes the dialog's result.
    ScopedModalRunner runner([](QDialog& dialog) {
        auto& dlg = static_cast<TDlgPath&>(dialog);
        dlg.edDataPath->Button->click();
        dlg.edTemplPath->Edit->setText("/typed/but/cancelled");
        return int(QDialog::Rejected);
    });
    // The dialog is cancelled, yet the browsed folder is already applied. The typed template
    // folder is dropped.
    EXPECT_FALSE(d.Execute());
    ASSERT_EQ(scripted.Asked.size(), 1u);
    EXPECT_EQ(scripted.Asked[0].What, TScriptedPrompts::Kind::Folder);
    EXPECT_EQ(scripted.Asked[0].Caption, "Directory for calculations");
    EXPECT_EQ(scripted.Asked[0].File.Folder, root + "/data");
    EXPECT_EQ(Paths().DataPath, root + "/picked/");
    // Paths keeps each folder twice, with and without the trailing separator.
    EXPECT_EQ(Paths().DataPathNoSlash, root + "/picked");
    EXPECT_EQ(Paths().TemplatePath, root + "/templates/");

    // And it is written back at exit.
    TSettings s;
    ASSERT_TRUE(WritePaths(s));
    // A fresh TSettings reads back what WritePaths stored.
    EXPECT_EQ(TSettings().Text(TSettingKey::DataPath), root + "/picked/");
}

TEST_F(DirectoryDialogTest, ABrowseThatIsCancelledChangesNothing) {
    TDlgPath d;
    // An empty answer is how the scripted prompt reports a cancelled browse.
    scripted.QueueFolder("");
    ScopedModalRunner runner([](QDialog& dialog) {
        static_cast<TDlgPath&>(dialog).edTemplPath->Button->click();
        return int(QDialog::Rejected);
    });
    d.Execute();
    EXPECT_EQ(scripted.Asked.size(), 1u);
    EXPECT_EQ(scripted.Asked[0].Caption, "Directory for templates");
    EXPECT_EQ(Paths().TemplatePath, root + "/templates/");
}

TEST_F(DirectoryDialogTest, TypedFoldersTakeEffectOnOkWithTrailingSeparator) {
    TDlgPath d;
    {
        ScopedModalRunner runner([](QDialog& dialog) {
            auto& dlg = static_cast<TDlgPath&>(dialog);
            dlg.edTemplPath->Edit->setText("/srv/plant templates");
            dlg.edDataPath->Edit->setText("");  // an empty folder is no folder
            dlg.BtnOK->click();
            return int(QDialog::Rejected);
        });
        // The result comes from the OK button, not from the runner's Rejected.
        EXPECT_TRUE(d.Execute());
    }
    EXPECT_EQ(Paths().TemplatePath, "/srv/plant templates/");
    EXPECT_EQ(Paths().TemplatePathNoSlash, "/srv/plant templates");
    // The empty data folder leaves the previous one in place.
    EXPECT_EQ(Paths().DataPath, root + "/data/");
    // Reopened, the dialog shows the folder without the separator.
    QString shown;
    ScopedModalRunner again([&](QDialog& dialog) {
        shown = static_cast<TDlgPath&>(dialog).edTemplPath->Text();
        return int(QDialog::Rejected);
    });
    d.Execute();
    EXPECT_EQ(shown, "/srv/plant templates");
}

}  // namespace
}  // namespace sedrano::test
