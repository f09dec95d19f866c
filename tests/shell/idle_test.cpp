// The first idle cycle: the start page "intro.htm" from the program folder or
// the start dialog, shown once, not with a command-line file and not while
// switched off; the start dialog's answer.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/qt/controls.h"
#include "platform/qt/modal.h"
#include "platform/qt/pagecontrol.h"
#include "shell/startdlg.h"
#include "tests/shell/shell_support.h"
#include "tests/support/timelimits.h"

namespace sedrano::test {
namespace {

class FirstIdleTest : public ShellFixture {
  protected:
    // Counts the start dialogs and answers each with `answer` (it may drive
    // the dialog first).
    std::function<int(TDlgIntro&)> answer = [](TDlgIntro&) { return int(QDialog::Rejected); };
    int startDialogs = 0;
    QStringList offered;  // the recent files of the last start dialog
    ScopedModalRunner runner{[this](QDialog& d) {
        auto* intro = qobject_cast<TDlgIntro*>(&d);
        if (!intro) return int(QDialog::Rejected);
        ++startDialogs;
        offered = intro->RecentFiles();
        return answer(*intro);
    }};

    void WriteIntro(const QString& folder) {
        QFile f(folder + "/intro.htm");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body><h1>Welcome to the plant</h1></body></html>");
    }
};

TEST_F(FirstIdleTest, TheStartDialogShowsOnceWhenEnabled) {
    auto form = MakeForm();
    EXPECT_TRUE(form->FirstIdle);
    form->Idle();
    EXPECT_EQ(startDialogs, 1);
    EXPECT_FALSE(form->FirstIdle);
    form->Idle();
    form->Idle();
    EXPECT_EQ(startDialogs, 1);
    // Cancel: nothing happens, the window stays empty.
    EXPECT_EQ(log->Calls, QStringList({"LoadModules"}));
    EXPECT_FALSE(form->pcResult->isVisibleTo(form.get()));
}

TEST_F(FirstIdleTest, NoStartDialogWithACommandLineFile) {
    auto form = MakeForm({"/calc/plant.gda"});
    form->Idle();
    EXPECT_EQ(startDialogs, 0);
}

TEST_F(FirstIdleTest, SwitchedOffThereIsNoneUntilItIsSwitchedOnAgain) {
    Store(TSettingKey::StartDialog, 0);
    auto form = MakeForm();
    EXPECT_FALSE(form->SetStartDlg->isChecked());
    form->Idle();
    form->Idle();
    EXPECT_EQ(startDialogs, 0);
    EXPECT_TRUE(form->FirstIdle);
    form->SetStartDlg->trigger();
    EXPECT_TRUE(form->StartDialogOn);
    form->Idle();
    EXPECT_EQ(startDialogs, 1);
    form->Idle();
    EXPECT_EQ(startDialogs, 1);
}

TEST_F(FirstIdleTest, SwitchedOnAfterTheFirstIdleItWaitsForTheNextStart) {
    Store(TSettingKey::StartDialog, 0);
    {
        auto form = MakeForm();
        form->Idle();
        form->SetStartDlg->trigger();
        ASSERT_TRUE(form->close());
    }
    EXPECT_TRUE(TSettings().Flag(TSettingKey::StartDialog));
    EXPECT_EQ(startDialogs, 0);  // the form above showed it? no: it was not idle again
    auto next = MakeForm();
    next->Idle();
    EXPECT_EQ(startDialogs, 1);
}

TEST_F(FirstIdleTest, TheStartPageFromTheProgramFolderReplacesTheDialog) {
    WriteIntro(root + "/program");
    auto form = MakeForm();
    form->show();
    form->Idle();
    EXPECT_EQ(startDialogs, 0);
    EXPECT_TRUE(form->pcResult->isVisible());
    EXPECT_EQ(form->pcResult->ActivePage(), form->tsIntro);
    EXPECT_TRUE(form->IntroViewer->toPlainText().contains("Welcome to the plant"));
    EXPECT_EQ(form->IntroViewer->searchPaths(), QStringList({root + "/program"}));
    form->Idle();
    EXPECT_EQ(startDialogs, 0);
}

TEST_F(FirstIdleTest, AStartPageInTheWorkingFolderIsNotUsed) {
    const QString savedCwd = QDir::currentPath();
    QDir().mkpath(root + "/cwd");
    WriteIntro(root + "/cwd");
    QDir::setCurrent(root + "/cwd");
    auto form = MakeForm();
    form->Idle();
    QDir::setCurrent(savedCwd);
    EXPECT_EQ(startDialogs, 1);
}

TEST_F(FirstIdleTest, TheStartDialogsAnswerRunsNewOpenOrTheRecentFile) {
    {
        TSettings s;
        s.SetRecentFile(1, "/calc/one.gda");
        s.SetRecentFile(2, "/calc/two.gda");
        ASSERT_TRUE(s.Sync());
    }
    struct Case {
        std::function<void(TDlgIntro&)> Drive;
        QStringList Calls;
    };
    const Case cases[] = {
        {[](TDlgIntro&) {}, {"FileNew"}},
        {[](TDlgIntro& d) { QTest::mouseClick(d.rbOpen, Qt::LeftButton); }, {"FileOpen"}},
        {[](TDlgIntro& d) {
             QListWidgetItem* item = d.lbxRecent->item(1);
             QTest::mouseClick(d.lbxRecent->viewport(), Qt::LeftButton, {},
                               d.lbxRecent->visualItemRect(item).center());
         },
         {"QuerySave", "OpenFile:/calc/two.gda"}},
    };
    for (const Case& c : cases) {
        answer = [&c](TDlgIntro& d) {
            c.Drive(d);
            QTest::mouseClick(d.BtnOK, Qt::LeftButton);
            return int(QDialog::Rejected);  // ignored: OK closed it
        };
        auto form = MakeForm();
        log->Calls.clear();
        form->Idle();
        EXPECT_EQ(log->Calls, c.Calls);
        EXPECT_EQ(offered, QStringList({"/calc/one.gda", "/calc/two.gda"}));
    }
}

// Runs a real event loop (one that goes idle and blocks, unlike
// QTest::qWait) until `done` holds or `ms` milliseconds pass; by default
// until only a hang would still keep it from holding.
bool WaitFor(const std::function<bool()>& done, int ms = kAnswerAtOnceMs) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

TEST_F(FirstIdleTest, TheEventLoopRunsTheFirstIdleOnceTheWindowIsShown) {
    auto form = MakeForm();
    form->show();
    EXPECT_TRUE(WaitFor([&] { return startDialogs == 1; }));
    WaitFor([] { return false; }, 300);
    EXPECT_EQ(startDialogs, 1);
    // With a calculation open, the idle processing enables its actions.
    form->CalcOpen = true;
    EXPECT_TRUE(WaitFor([&] { return form->FileSave->isEnabled(); }));
}

}  // namespace
}  // namespace sedrano::test
