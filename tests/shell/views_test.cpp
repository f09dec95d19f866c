// The results and messages views, the template choice and the links of
// generated pages, in a main window of a temporary world.
#include "shell/views.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "module/maindlg.h"
#include "platform/qt/htmllabel.h"
#include "platform/qt/pagecontrol.h"
#include "platform/qt/pagefiles.h"
#include "print/pagerenderer.h"
#include "shell/frameview.h"
#include "shell/hostingplugin.h"
#include "shell/hotspots.h"
#include "shell/mainform.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qtfiles.h"
#include "tests/support/timelimits.h"

namespace sedrano::test {
namespace {

using Kind = THotSpotAction::Kind;
using Cmd = THotSpotCommand;

// --- The router --------------------------------------------------------------------

TEST(HotSpotRouter, RawLinkTextsAndTheirActions) {
    QTemporaryDir tmp;
    const QString program = tmp.path() + "/program";
    WriteFile(program + "/docs/Manual of 100%.pdf", "pdf");
    WriteFile(program + "/run.sh", "#!/bin/sh\n");
    QFile(program + "/run.sh").setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    WriteFile(program + "/docs/manual.pdf", "pdf");
    WriteFile(tmp.path() + "/outside.pdf", "pdf");
    QFile::link(tmp.path() + "/outside.pdf", program + "/docs/link.pdf");
    const QString manual = QFileInfo(program + "/docs/Manual of 100%.pdf").canonicalFilePath();
    const QString plainManual = QFileInfo(program + "/docs/manual.pdf").canonicalFilePath();

    struct Case {
        QString raw;
        Kind what;
        Cmd command;
        QString argument;  // commands
        QString target;    // links, documents, anchors
    } const cases[] = {
        {"FILEOPEN", Kind::Command, Cmd::FileOpen, "", ""},
        // names in any case, arguments keep theirs, blanks and "%" included
        {"fileopen /home/Eng/My Calc 100%.gda", Kind::Command, Cmd::FileOpen,
         "/home/Eng/My Calc 100%.gda", ""},
        {"SETINDEX  +  ", Kind::Command, Cmd::SetIndex, "+", ""},
        {" SETINDEX +", Kind::Ignore, Cmd::FileNew, "", ""},  // no command before the blank
        {"EDITDLG 12", Kind::Command, Cmd::EditDlg, "12", ""},
        {"EDITDLG x", Kind::Command, Cmd::EditDlg, "x", ""},
        {"PRINTTEMPLATE", Kind::Command, Cmd::PrintTemplate, "", ""},
        {"FileExec anything", Kind::Command, Cmd::FileExec, "anything", ""},
        {"mailto:design@example.org", Kind::OpenUrl, Cmd::FileNew, "", "mailto:design@example.org"},
        {"http://example.org/Z412", Kind::OpenUrl, Cmd::FileNew, "", "http://example.org/Z412"},
        {"HTTPS://example.org/A", Kind::OpenUrl, Cmd::FileNew, "", "HTTPS://example.org/A"},
        {"FILE://docs/Manual of 100%.pdf", Kind::Document, Cmd::FileNew, "", manual},
        {"file://docs/Manual of 100%.pdf", Kind::Document, Cmd::FileNew, "", manual},
        // out of the program folder, a program, a missing file: nothing
        {"FILE://../outside.pdf", Kind::Ignore, Cmd::FileNew, "", ""},
        {"FILE://run.sh", Kind::Ignore, Cmd::FileNew, "", ""},
        {"FILE://docs/missing.pdf", Kind::Ignore, Cmd::FileNew, "", ""},
        // a program with arguments is never started
        {"notepad FILEOPEN", Kind::Ignore, Cmd::FileNew, "", ""},
        {"xterm -e rm -rf /", Kind::Ignore, Cmd::FileNew, "", ""},
        {"#results", Kind::Anchor, Cmd::FileNew, "", "results"},
        {"#", Kind::Ignore, Cmd::FileNew, "", ""},
        // Only a link's own scheme makes it a web or mail link: "http://"
        // further on never sends a file or a program to the desktop.
        {"file:///etc/passwd#http://", Kind::Ignore, Cmd::FileNew, "", ""},
        {"file://" + program + "/run.sh#http://", Kind::Ignore, Cmd::FileNew, "", ""},
        {"FILE:///usr/bin/xterm?HTTP://", Kind::Ignore, Cmd::FileNew, "", ""},
        {"customscheme://run?arg=1&http://", Kind::Ignore, Cmd::FileNew, "", ""},
        {"/usr/bin/xterm mailto:x", Kind::Ignore, Cmd::FileNew, "", ""},
        {"javascript:alert(1)//https://a", Kind::Ignore, Cmd::FileNew, "", ""},
        {"xhttp://example.org", Kind::Ignore, Cmd::FileNew, "", ""},
        {"  https://example.org/b ", Kind::OpenUrl, Cmd::FileNew, "", "https://example.org/b"},
        {"MailTo:design@example.org", Kind::OpenUrl, Cmd::FileNew, "", "MailTo:design@example.org"},
        // a scheme the desktop would not read as one
        {"http x://example.org", Kind::Ignore, Cmd::FileNew, "", ""},
        // a letter that upper-cases to two still finds the document
        {"\u00dfFILE://docs/manual.pdf", Kind::Document, Cmd::FileNew, "", plainManual},
        // a link inside the folder that points out of it
        {"FILE://docs/link.pdf", Kind::Ignore, Cmd::FileNew, "", ""},
        {"FILE://docs/../../outside.pdf", Kind::Ignore, Cmd::FileNew, "", ""},
        {"FILE://docs", Kind::Ignore, Cmd::FileNew, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw.toStdString());
        const THotSpotAction a = RouteHotSpot(c.raw, program);
        EXPECT_EQ(a.What, c.what);
        if (c.what == Kind::Command) {
            EXPECT_EQ(a.Command, c.command);
            EXPECT_EQ(a.Argument, c.argument);
        } else {
            EXPECT_EQ(a.Target, c.target);
        }
    }
}

// One table names the commands: each name leads to its command and back, in
// the order of the window's command list.
TEST(HotSpotRouter, EveryCommandNameMapsToItsCommandAndBack) {
    const QStringList expected{"FILENEW",   "FILEOPEN",      "FILEIMPORT", "FILESAVE",
                               "FILEPRINT", "PRINTTEMPLATE", "EDITDLG",    "CALCULATE",
                               "SETMODE",   "SETINDEX",      "FILEEXEC"};
    EXPECT_EQ(HotSpotCommandNames(), expected);
    for (int i = 0; i <= static_cast<int>(Cmd::FileExec); ++i) {
        const auto command = static_cast<Cmd>(i);
        const QString name = HotSpotCommandName(command);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(name, expected.value(i));
        EXPECT_EQ(HotSpotCommandOf(name), command);
        EXPECT_EQ(HotSpotCommandOf(name.toLower()), command);
        const THotSpotAction routed = RouteHotSpot(name.toLower() + " Arg", "/nowhere");
        EXPECT_EQ(routed.What, Kind::Command);
        EXPECT_EQ(routed.Command, command);
        EXPECT_EQ(routed.Argument, "Arg");
    }
    EXPECT_EQ(HotSpotCommandOf("FORMAT"), std::nullopt);
    EXPECT_EQ(HotSpotCommandOf(""), std::nullopt);
}

TEST(HotSpotRouter, StatusTextOnlyForLinksWithAColon) {
    EXPECT_EQ(HotSpotCoveredText("EDITDLG 12"), "");
    EXPECT_EQ(HotSpotCoveredText("http://example.org/a"), "http://example.org/a");
}

TEST(ExportSuffix, FromTheExportTemplate) {
    EXPECT_EQ(TViewsPart::ExportSuffixFor("/t/Standard.gxt"), "htm");
    EXPECT_EQ(TViewsPart::ExportSuffixFor("/t/plant.xml"), "xml");
    EXPECT_EQ(TViewsPart::ExportSuffixFor("/t/sheet.csv"), "csv");
}

TEST(FrameSet, FramesByNameAndSource) {
    const TFrameSet set = ParseFrameSet(
        "<html><FRAMESET cols=\"20%,*\"><frame name=nav src='nav.htm'>"
        "<FRAME SRC=\"main.gst\" NAME=\"Main\"></frameset></html>");
    ASSERT_EQ(set.Frames.size(), 2u);
    EXPECT_FALSE(set.Rows);
    EXPECT_EQ(set.Frames[0].Name, "nav");
    EXPECT_EQ(set.Frames[0].Source, "nav.htm");
    EXPECT_EQ(set.Frames[1].Name, "Main");
    EXPECT_EQ(set.Frames[1].Source, "main.gst");
    EXPECT_TRUE(ParseFrameSet("<html><body>no frames</body></html>").Frames.empty());
    // The set is found after other tags, in any case; a text that only names
    // it, or ends before the tag is whole, holds none.
    const TFrameSet late =
        ParseFrameSet("<p>a</p><<FrameSet rows=\"1,*\"><frame name=a src=b></frameset>");
    ASSERT_EQ(late.Frames.size(), 1u);
    EXPECT_TRUE(late.Rows);
    EXPECT_EQ(late.Frames[0].Source, "b");
    for (const char* none : {"frameset <frame name=a src=b>", "<p>x</p><frames", "< frameset>"})
        EXPECT_TRUE(ParseFrameSet(none).Frames.empty()) << none;
    // A page read from a file finds its "Main" frame as its text would.
    for (const QByteArray& page :
         {QByteArray("<p>a</p><FrameSet><frame name=MAIN src='m.htm'></frameset>"),
          QByteArray("<p>\xc3\xa4</p><frame\xc5\xbf"
                     "et><frame name=main src=m.htm>"),
          QByteArray("<p>no frames</p><f"), QByteArray("<frame name=main src=m.htm>")}) {
        const bool set = !ParseFrameSet(QString::fromUtf8(page)).Frames.empty();
        EXPECT_EQ(MainFrameFile("/t/page.gst", page), set ? "/t/m.htm" : "") << page.constData();
    }
    EXPECT_EQ(MainFrameFile("/t/page.gst", "<FRAMESET><frame name=Main src=m.htm>"), "/t/m.htm");
}

TEST(LinkBrowser, AClickReportsTheLinkTextUnmangled) {
    TLinkBrowser view;
    view.resize(600, 200);
    const QString raw = "FILEOPEN C:\\Data\\My Plant 100%.gda";
    view.setHtml("<a href=\"" + raw + "\">XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX</a>");
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicks(&view, &TLinkBrowser::HotSpotClick);
    const QPoint at = view.cursorRect(view.textCursor()).center() + QPoint(20, 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toString(), raw);
}

// A page is set into its browser when the viewer shows it, once; output
// written before that replaces it; the same unchanged file loaded again keeps
// the browsers, anything written since or a changed file loads anew.
TEST(FrameViewer, PagesAreSetWhenShownAndReloadedOnlyWhenSomethingChanged) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/page.htm";
    auto write = [&](const QByteArray& text) { WriteFile(file, text); };
    write("<p>template text</p>");
    TFrameViewer viewer;
    viewer.resize(400, 300);
    ASSERT_TRUE(viewer.LoadFile(file));
    TLinkBrowser* first = viewer.ActiveViewer();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ShowsLoadedPage());
    EXPECT_TRUE(first->toPlainText().isEmpty());  // nobody has looked yet

    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    EXPECT_EQ(first->toPlainText(), "template text");

    // Again, unchanged: the same browser, nothing laid out anew.
    ASSERT_TRUE(viewer.LoadFile(file));
    EXPECT_EQ(viewer.ActiveViewer(), first);
    EXPECT_EQ(first->toPlainText(), "template text");

    // Output written into it: the next load brings the template back.
    first->setHtml("<p>generated</p>");
    EXPECT_FALSE(first->ShowsLoadedPage());
    ASSERT_TRUE(viewer.LoadFile(file));
    EXPECT_TRUE(viewer.ActiveViewer()->ShowsLoadedPage());
    QTRY_COMPARE(viewer.ActiveViewer()->toPlainText(), QString("template text"));

    // A changed file loads anew.
    write("<p>changed text</p>");
    ASSERT_TRUE(viewer.LoadFile(file));
    QTRY_COMPARE(viewer.ActiveViewer()->toPlainText(), QString("changed text"));

    // Output written while the viewer is hidden stays when it is shown.
    viewer.hide();
    write("<p>hidden template</p>");
    ASSERT_TRUE(viewer.LoadFile(file));
    viewer.ActiveViewer()->setHtml("<p>generated while hidden</p>");
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer.ActiveViewer()->toPlainText(), "generated while hidden");
}

// A single page waits for its browser until the view is shown: the browser is
// then made with the page and the search paths given meanwhile.
TEST(FrameViewer, TheBrowserOfASinglePageIsMadeWhenTheViewIsShown) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/page.htm";
    WriteFile(file, "<p>template text</p>");
    TFrameViewer viewer;
    viewer.resize(400, 300);
    ASSERT_TRUE(viewer.LoadFile(file));
    ASSERT_TRUE(viewer.LoadFile(file));
    viewer.SetServerRoot(dir.path() + "/root");
    EXPECT_EQ(viewer.findChild<TLinkBrowser*>(), nullptr);

    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    auto* browser = viewer.findChild<TLinkBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_EQ(browser->geometry(), viewer.rect());
    EXPECT_EQ(browser->toPlainText(), "template text");
    EXPECT_EQ(browser->searchPaths(), QStringList{dir.path() + "/root"});
    EXPECT_EQ(viewer.ActiveViewer(), browser);
    EXPECT_EQ(viewer.Browsers(), std::vector<TLinkBrowser*>{browser});
}

// --- Views in a window ------------------------------------------------------------

// A module whose advice answers only for some topic groups.
class TAdviceModule : public TMainDlg {
  public:
    explicit TAdviceModule(QWidget* parent) : TMainDlg(parent) {}
    bool Exec(const QString& cmd, const TExecArg& arg, std::int32_t, std::int32_t) override {
        if (cmd.toUpper() != "CHECKTOPICS" || !arg.List()) return false;
        const QString topics = arg.List()->join(";");
        arg.List()->clear();
        if (topics == "ZB;T1;T2") *arg.List() << "<font color=\"red\">load line</font><br>";
        if (topics == "TE;ANB;HNB;QSR")
            *arg.List() << "<a href=\"VBB\">VBB</a> tank line<br>"
                        << "second tank line<br>";
        return arg.List()->size() > 0;
    }
};

// The window's views as the views part.
TViewsPart* ViewsOf(const TMainForm& form) {
    return dynamic_cast<TViewsPart*>(form.Views());
}

// Runs one shell command given as "NAME [argument]" as a link would; False
// for an unknown command name.
bool RunCommand(TViewsPart& views, const QString& text) {
    const THotSpotCommandText cmd = SplitHotSpotCommand(text);
    if (!cmd.Command) return false;
    views.ExecuteCommand(*cmd.Command, cmd.Argument);
    return true;
}

class ViewsTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        for (const char* name : {"Standard.gst", "Standard.gpt", "Standard.gxt", "VarNames.tra"})
            QFile::copy(QString(SEDRANO_SOURCE_DIR "/resources/ship/") + name,
                        Paths().ProgramDir + name);
    }

    // A window with a stand-in module and the views.
    std::unique_ptr<TMainForm> Window() {
        auto logCopy = log;
        logCopy->EditDialogAnswer = false;
        TMainFormPlugin module = [logCopy](TMainForm& form) {
            form.Attach(new TRecordingHosting(form, logCopy, new TAdviceModule(&form)));
        };
        auto form = std::make_unique<TMainForm>(QStringList{},
                                                std::vector<TMainFormPlugin>{module, AttachViews});
        form->FirstIdle = false;
        log->Calls.clear();  // the module's selection at creation
        return form;
    }
};

TEST_F(ViewsTest, WithoutStandardScreenTemplateTheProgramFolderServes) {
    auto form = Window();
    TViewsPart* views = ViewsOf(*form);
    ASSERT_NE(views, nullptr);
    views->LoadTemplates(Paths().TemplatePath + "EN/");
    EXPECT_EQ(form->TemplateDir, Paths().ProgramDir);
    EXPECT_EQ(form->ScreenTemplate.File, Paths().ProgramDir + "Standard.gst");
    EXPECT_EQ(form->PrintTemplate.File, Paths().ProgramDir + "Standard.gpt");
    EXPECT_EQ(form->ExportTemplate.File, Paths().ProgramDir + "Standard.gxt");
    EXPECT_EQ(form->cbxScreenTpl->currentText(), "Standard.gst");

    // A module folder that has its own screen template is used as it is.
    WriteFile(Paths().TemplatePath + "EN/Standard.gst", "own");
    views->LoadTemplates(Paths().TemplatePath + "EN/");
    EXPECT_EQ(form->TemplateDir, Paths().TemplatePath + "EN/");
    EXPECT_EQ(form->ScreenTemplate.Text, "own");
}

// The template boxes list the files of the template folder by their endings,
// without regard to case; hidden files, folders and other endings stay out.
TEST_F(ViewsTest, TemplateListsHoldTheFolderFilesOfTheirKind) {
    const QString dir = Paths().ProgramDir;
    for (const char* name : {"A.gst", "b.GST", "c.gpt", "D.Gpt", "notes.txt", "x.gst.bak",
                             ".hidden.gst", "gst", "y.gpt~"})
        WriteFile(dir + name, "<p>t</p>");
    QDir().mkpath(dir + "folder.gst");
    auto form = Window();
    TViewsPart* views = ViewsOf(*form);
    views->LoadTemplates(dir);
    auto items = [](const QComboBox* box) {
        QStringList names;
        for (int i = 0; i < box->count(); ++i) names << box->itemText(i);
        return names;
    };
    EXPECT_EQ(items(form->cbxScreenTpl), QStringList({"A.gst", "Standard.gst", "b.GST"}));
    EXPECT_EQ(form->cbxScreenTpl->currentText(), "Standard.gst");
    EXPECT_EQ(items(form->cbxPrintTpl), QStringList({"D.Gpt", "Standard.gpt", "c.gpt"}));
    EXPECT_EQ(form->cbxPrintTpl->currentText(), "Standard.gpt");
}

TEST_F(ViewsTest, ATemplateFromAnotherFolderIsListedOnceByItsFullPath) {
    auto form = Window();
    TViewsPart* views = ViewsOf(*form);
    views->LoadTemplates(Paths().ProgramDir);
    const QString foreign = root + "/elsewhere/Mine.gst";
    WriteFile(foreign, "<p>mine</p>");
    for (int pick = 0; pick < 2; ++pick) {
        scripted.QueueFile(foreign);
        views->FileSetScreenTemplateExecute();
    }
    EXPECT_EQ(form->cbxScreenTpl->findText(foreign), form->cbxScreenTpl->currentIndex());
    int entries = 0;
    for (int i = 0; i < form->cbxScreenTpl->count(); ++i)
        entries += form->cbxScreenTpl->itemText(i) == foreign ? 1 : 0;
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(form->ScreenTemplate.Text, "<p>mine</p>");

    // Picking the entry again loads the same file.
    form->ScreenTemplate.Text.clear();
    views->cbxScreenTplChange();
    EXPECT_EQ(form->ScreenTemplate.Text, "<p>mine</p>");
}

TEST_F(ViewsTest, AStoppedGenerationShowsItsReasonAndKeepsThePage) {
    auto form = Window();
    TViewsPart* views = ViewsOf(*form);
    WriteFile(root + "/t/good.gst", "<p>good page</p>\n");
    WriteFile(root + "/t/bad.gst", "<p>before</p>\n|QD#x|\n");
    ASSERT_TRUE(views->SetScreenTemplate(root + "/t/good.gst"));
    views->ViewResultExecute();
    TLinkBrowser* view = views->ScreenViewer()->ActiveViewer();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->toPlainText().contains("good page"));

    // A template whose generation stops with the engine's error: the reason
    // is shown and the viewer keeps the page it showed.
    ASSERT_TRUE(views->SetScreenTemplate(root + "/t/bad.gst"));
    const QString shown = views->ScreenViewer()->ActiveViewer()->toHtml();
    const auto before = scripted.AskedOf(TScriptedPrompts::Kind::Message).size();
    views->RefreshView();
    EXPECT_EQ(scripted.AskedOf(TScriptedPrompts::Kind::Message).size(), before + 1);
    EXPECT_EQ(views->ScreenViewer()->ActiveViewer()->toHtml(), shown);
    EXPECT_EQ(form->Output, "<p>before</p>\r\n");
}

// Counts the changes of a viewer's viewport width that come after its
// document took new text: each one lays the page out again.
class TLayoutAfterText : public QObject {
  public:
    explicit TLayoutAfterText(QTextBrowser* view) : view_(view) {
        view->viewport()->installEventFilter(this);
        connect(view->document(), &QTextDocument::contentsChange, this,
                [this](int, int, int added) {
                    if (added > 1) textIn_ = true;
                });
    }
    int Resizes() const { return resizes_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == view_->viewport() && e->type() == QEvent::Resize && textIn_) {
            const auto* r = static_cast<QResizeEvent*>(e);
            if (r->size().width() != r->oldSize().width()) ++resizes_;
        }
        return false;
    }

  private:
    QTextBrowser* view_;
    bool textIn_ = false;
    int resizes_ = 0;
};

// A refresh lays the results page out once, at the width it is seen at, both
// into a shown view and into a page control that was hidden (as opening a
// file leaves it); the text, the scroll bar and the scroll position come out
// as setHtml gives them.
TEST_F(ViewsTest, ARefreshLaysTheResultsPageOutOnceAtTheWidthItIsSeenAt) {
    auto form = Window();
    TViewsPart* views = ViewsOf(*form);
    QString longPage;
    for (int i = 0; i < 300; ++i)
        longPage += QString("<p>result line %1 of the plant</p>\n").arg(i);
    WriteFile(root + "/t/long.gst", longPage.toUtf8());
    WriteFile(root + "/t/short.gst", "<p>one short line</p>\n");
    form->resize(780, 560);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));

    struct Case {
        const char* Template;
        bool HiddenFirst;  // the page control hidden before the refresh
        bool ScrollBar;
        const char* Text;
    } const cases[] = {
        {"long.gst", true, true, "result line 299"},   {"long.gst", false, true, "result line 299"},
        {"short.gst", false, false, "one short line"}, {"long.gst", false, true, "result line 0"},
        {"short.gst", true, false, "one short line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Template) + (c.HiddenFirst ? " hidden" : " shown"));
        ASSERT_TRUE(views->SetScreenTemplate(root + "/t/" + c.Template));
        TLinkBrowser* view = views->ScreenViewer()->ActiveViewer();
        ASSERT_NE(view, nullptr);
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        if (c.HiddenFirst) {
            form->pcResult->hide();
            form->pcResult->SetActivePage(form->tsResultHTM);
        }
        TLayoutAfterText count(view);
        views->ViewResultExecute();
        QCoreApplication::processEvents();
        EXPECT_TRUE(view->toPlainText().contains(c.Text));
        EXPECT_EQ(view->verticalScrollBar()->isVisible(), c.ScrollBar);
        EXPECT_EQ(view->verticalScrollBar()->value(), 0);
        // A page higher than the view is never laid out a second time; a
        // short one may lose the scroll bar it was laid out beside.
        if (c.ScrollBar) {
            EXPECT_EQ(count.Resizes(), 0);
        }
        EXPECT_EQ(view->viewport()->width(),
                  view->width() - (c.ScrollBar ? view->verticalScrollBar()->width() : 0));
    }
}

TEST_F(ViewsTest, AFileThatCannotBeReadKeepsTheTemplate) {
    auto form = Window();
    TViewsPart* views = ViewsOf(*form);
    WriteFile(root + "/t/good.gst", "good");
    ASSERT_TRUE(views->SetScreenTemplate(root + "/t/good.gst"));
    EXPECT_FALSE(views->SetScreenTemplate(root + "/t/missing.gst"));
    EXPECT_EQ(form->ScreenTemplate.Text, "good");
    EXPECT_EQ(form->ScreenTemplate.File, root + "/t/good.gst");
}

TEST_F(ViewsTest, AFrameSetKeepsItsFramesAndFillsMain) {
    auto form = Window();
    TViewsPart* views = ViewsOf(*form);
    WriteFile(root + "/f/nav.htm", "<p>navigation</p>");
    WriteFile(root + "/f/body.gst", "<p>generated body</p>\n");
    WriteFile(root + "/f/frames.gst",
              "<frameset cols=\"30%,*\"><frame name=\"Nav\" src=\"nav.htm\">"
              "<frame name=\"Main\" src=\"body.gst\"></frameset>");
    ASSERT_TRUE(views->SetScreenTemplate(root + "/f/frames.gst"));
    EXPECT_EQ(form->ScreenTemplate.File, root + "/f/body.gst");
    views->ViewResultExecute();
    // The frames show their pages once the window shows them.
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QCoreApplication::processEvents();
    ASSERT_EQ(views->ScreenViewer()->Browsers().size(), 2u);
    EXPECT_TRUE(views->ScreenViewer()->Browsers()[0]->toPlainText().contains("navigation"));
    EXPECT_TRUE(views->ScreenViewer()->MainFrame()->toPlainText().contains("generated body"));
}

TEST_F(ViewsTest, MessagesPageShowsOnlyGroupsWithAdvice) {
    auto form = Window();
    TViewsPart* views = ViewsOf(*form);
    views->ViewMessagesExecute();
    const QString html = form->MsgAll()->HTMLText();
    EXPECT_FALSE(html.contains("Treatment objectives"));
    EXPECT_TRUE(html.contains("<b>Load data:</font><br>"));
    EXPECT_FALSE(html.contains("Activated sludge tank"));
    EXPECT_TRUE(html.contains("<b>Secondary settling:</font><br>"));
    // One rule, after group 2; none after group 4.
    EXPECT_EQ(html.count("<hr><br>"), 1);
    EXPECT_LT(html.indexOf("load line"), html.indexOf("<hr><br>"));
    EXPECT_GT(html.indexOf("second tank line"), html.indexOf("<hr><br>"));
    EXPECT_TRUE(form->pcResult->isVisibleTo(form.get()));
}

// The advice label keeps its place at 8, 8 inside the scroll box, and the
// scroll range reaches its right and bottom edges, so no line is cut.
TEST_F(ViewsTest, MessagesLabelSitsAtItsPlaceInTheScrollBox) {
    auto form = Window();
    form->resize(900, 700);
    form->show();
    TViewsPart* views = ViewsOf(*form);
    views->ViewMessagesExecute();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form->MsgAll()->isVisible());
    EXPECT_EQ(form->MsgAll()->mapTo(form->MsgBoxAll()->viewport(), QPoint(0, 0)), QPoint(8, 8));
    EXPECT_EQ(form->MsgAll()->size(), form->MsgAll()->sizeHint());
    EXPECT_EQ(form->MsgBoxAll()->widget()->size(), form->MsgAll()->size() + QSize(8, 8));
    // Shown again with other advice, the label and its range follow the text.
    const QSize before = form->MsgAll()->size();
    form->MsgAll()->SetHTMLText(form->MsgAll()->HTMLText() + "<br>" + QString(300, 'x'));
    QCoreApplication::processEvents();
    EXPECT_GT(form->MsgAll()->width(), before.width());
    EXPECT_EQ(form->MsgAll()->pos(), QPoint(8, 8));
    EXPECT_EQ(form->MsgBoxAll()->widget()->size(), form->MsgAll()->size() + QSize(8, 8));
}

// Each template dialog starts in the base template folder, read again each
// time one opens, so a folder changed in the directory dialog counts at once.
TEST_F(ViewsTest, TemplateDialogsStartInTheTemplateFolder) {
    auto form = Window();
    TViewsPart* views = ViewsOf(*form);
    views->LoadTemplates(Paths().ProgramDir);
    const struct {
        void (TViewsPart::*Execute)();
        const char* Title;
    } dialogs[] = {
        {&TViewsPart::FileSetScreenTemplateExecute, "Select template for output to screen"},
        {&TViewsPart::FileSetPrinterTemplateExecute, "Select template for output to printer"},
        {&TViewsPart::FileSetExportTemplateExecute, "Select template for export"},
    };
    const QString first = Paths().TemplatePathNoSlash;
    const QString second = root + "/other templates";
    for (const QString& folder : {first, second}) {
        Paths().SetTemplatePath(folder + "/");
        for (const auto& d : dialogs) {
            SCOPED_TRACE(std::string(d.Title) + " in " + folder.toStdString());
            scripted.Asked.clear();
            scripted.QueueFile("");
            (views->*d.Execute)();
            ASSERT_EQ(scripted.Asked.size(), 1u);
            EXPECT_EQ(scripted.Asked[0].What, TScriptedPrompts::Kind::OpenFile);
            EXPECT_EQ(scripted.Asked[0].Caption, d.Title);
            EXPECT_EQ(scripted.Asked[0].File.Folder, folder);
        }
    }
    EXPECT_TRUE(scripted.AllAnswered());
}

// The report viewer and the messages box are made when first asked for: the
// viewer then has the search paths the template choice gave, and a link of
// the messages label reaches the views once, however often the page is
// refreshed.
TEST_F(ViewsTest, ViewersMadeWhenFirstNeededTakeWhatTheViewsGaveThem) {
    auto form = Window();
    TViewsPart* views = ViewsOf(*form);
    views->LoadTemplates(Paths().ProgramDir);
    EXPECT_EQ(form->tsPrint->findChild<QTextBrowser*>(), nullptr);
    EXPECT_EQ(form->tsMessage->findChild<THTMLabel*>(), nullptr);
    EXPECT_EQ(form->ReportViewer()->searchPaths(), QStringList{form->PrintTemplate.Folder});
    EXPECT_EQ(form->ReportViewer(), form->tsPrint->findChild<QTextBrowser*>());

    form->show();
    views->ViewMessagesExecute();
    views->ViewMessagesExecute();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->MsgAll()->isVisible());
    emit form->MsgAll()->OnAnchorClick("VBB");
    EXPECT_EQ(log->Calls, QStringList{"EditDialog:1,1,VBB"});
}

TEST_F(ViewsTest, AdviceLinkKeysOpenTheWizardOnTheirInput) {
    auto form = Window();
    TViewsPart* views = ViewsOf(*form);
    views->MsgAllAnchorClick("VBB");
    views->MsgAllAnchorClick("vbb");
    EXPECT_EQ(log->Calls, QStringList{"EditDialog:1,1,VBB"});
    EXPECT_TRUE(scripted.Opened.isEmpty());
}

TEST_F(ViewsTest, CommandsOfLinks) {
    auto form = Window();
    TViewsPart* views = ViewsOf(*form);
    EXPECT_TRUE(RunCommand(*views, "EDITDLG 12"));
    EXPECT_TRUE(RunCommand(*views, "EDITDLG twelve"));  // ignored
    EXPECT_TRUE(RunCommand(*views, "calculate"));
    EXPECT_FALSE(RunCommand(*views, "FORMAT C:"));
    EXPECT_EQ(log->Calls, QStringList{"EditDialog:1,12,"});

    views->HandleHotSpot("http://example.org/Plant");
    views->HandleHotSpot("launch FILEOPEN");
    EXPECT_EQ(scripted.Opened, QStringList{"http://example.org/Plant"});
}

// --- What a page names, and how much of a page is laid out ---------------------

// Files a hostile template may name: a device, a FIFO, a link to a device and
// a file past the size limit, each with the reason it is refused.
struct THostileFiles {
    QString fifo, link, big;
    std::vector<std::pair<QString, QString>> all;  // file, reason
    explicit THostileFiles(const QString& folder) {
        fifo = folder + "/pipe.htm";
        link = folder + "/zero.htm";
        big = folder + "/big.htm";
        QDir().mkpath(folder);
        EXPECT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
        EXPECT_TRUE(QFile::link("/dev/zero", link));
        WriteFile(big, "<p>big</p>");
        EXPECT_TRUE(QFile::resize(big, kMaxPageFileBytes + 1));
        all = {{"/dev/zero", "Not a regular file"},
               {fifo, "Not a regular file"},
               {link, "Not a regular file"},
               {big, "File is larger than 4 MB"}};
    }
};

TEST_F(ViewsTest, FramesAndImagesAreReadOnlyFromRegularFilesWithinTheLimit) {
    auto form = Window();
    TViewsPart* views = ViewsOf(*form);
    const THostileFiles hostile(root + "/f");
    QImage logo(3, 2, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(root + "/f/logo.png"));
    WriteFile(root + "/f/text.png", "not really a picture");
    QString frames;
    QString images;
    for (const auto& [file, reason] : hostile.all) {
        frames += "<frame name=\"x\" src=\"" + file + "\">";
        images += "<img src=\"" + file + "\">";
    }
    WriteFile(root + "/f/body.gst", ("<p>generated body</p>" + images + "\n").toUtf8());
    WriteFile(root + "/f/frames.gst", ("<frameset rows=\"*\">" + frames +
                                       "<frame name=\"Main\" src=\"body.gst\"></frameset>")
                                          .toUtf8());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(views->SetScreenTemplate(root + "/f/frames.gst"));
    views->ViewResultExecute();
    QCoreApplication::processEvents();
    EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);

    // Each refused frame says which file and why; the page still works.
    const auto& browsers = views->ScreenViewer()->Browsers();
    ASSERT_EQ(browsers.size(), hostile.all.size() + 1);
    for (std::size_t i = 0; i < hostile.all.size(); ++i) {
        SCOPED_TRACE(hostile.all[i].first.toStdString());
        EXPECT_EQ(browsers[i]->toPlainText(), hostile.all[i].first + ": " + hostile.all[i].second);
    }
    EXPECT_TRUE(views->ScreenViewer()->MainFrame()->toPlainText().contains("generated body"));

    // An image is read the same way, in the viewer and in print.
    TLinkBrowser* main = views->ScreenViewer()->MainFrame();
    for (const auto& [file, reason] : hostile.all) {
        SCOPED_TRACE(file.toStdString());
        const QVariant image = main->loadResource(QTextDocument::ImageResource, QUrl(file));
        ASSERT_EQ(image.userType(), QMetaType::QImage);
        EXPECT_EQ(image.value<QImage>().size(), QSize(1, 1));
    }
    EXPECT_EQ(main->loadResource(QTextDocument::ImageResource, QUrl("logo.png")).value<QImage>(),
              logo);
    EXPECT_EQ(
        main->loadResource(QTextDocument::ImageResource, QUrl("text.png")).value<QImage>().size(),
        QSize(1, 1));
    EXPECT_EQ(main->loadResource(QTextDocument::StyleSheetResource, QUrl("text.png")).toByteArray(),
              "not really a picture");
    clock.restart();
    TPageRenderer print;
    print.LoadHtml("<p>print</p>" + images);
    EXPECT_GE(print.PageCount(), 1);
    EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);

    // As a template of its own, each is refused with its reason.
    for (const auto& [file, reason] : hostile.all) {
        SCOPED_TRACE(file.toStdString());
        scripted.Asked.clear();
        EXPECT_FALSE(views->SetScreenTemplate(file));
        EXPECT_FALSE(views->SetPrintTemplate(file));
        const auto messages = scripted.AskedOf(TScriptedPrompts::Kind::Message);
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_TRUE(messages[1].Text.contains(reason)) << messages[1].Text.toStdString();
    }
    EXPECT_EQ(form->ScreenTemplate.File, root + "/f/body.gst");
}

// How deep tables nest in a document.
int TableDepth(const QTextFrame* frame) {
    int deepest = 0;
    for (const QTextFrame* child : frame->childFrames())
        deepest = std::max(deepest, TableDepth(child));
    return deepest + (qobject_cast<const QTextTable*>(frame) ? 1 : 0);
}

// A page past a bound is cut with a line that says so; a frame set past its
// frame limit shows its first frames and says so.
TEST_F(ViewsTest, PagesPastTheirBoundsAreCutWithAMessage) {
    auto form = Window();
    TViewsPart* views = ViewsOf(*form);
    QString deepTables;
    for (int i = 0; i < 18; ++i) deepTables += "<table border=1><tr><td>";
    QString deepDivs;
    for (int i = 0; i < 10000; ++i) deepDivs += "<div>a";
    struct Case {
        const char* name;
        QString body;
        QString message;
        QString line;  // a line the body repeats
        int maxLines;  // how many of them the cut page keeps at most
    } const cases[] = {
        {"18 nested tables", deepTables, "The page was cut here: it nests tables more than 4 deep.",
         "", 0},
        {"10,000 nested divs", deepDivs,
         "The page was cut here: it nests elements more than 200 deep.", "a", 200},
        {"1 MB of output", QString("<p>row of a long page</p>").repeated(40000),
         "The page was cut here: it is larger than 256 KB.", "row of a long page",
         (256 << 10) / 25},
    };
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(root + "/t/page.gst", ("<p>first</p>" + c.body + "\n").toUtf8());
        ASSERT_TRUE(views->SetScreenTemplate(root + "/t/page.gst"));
        QElapsedTimer clock;
        clock.start();
        views->ViewResultExecute();
        TLinkBrowser* view = views->ScreenViewer()->ActiveViewer();
        view->document()->size();  // the whole page laid out
        const QString text = view->toPlainText();
        EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);
        EXPECT_TRUE(text.startsWith("first"));
        EXPECT_TRUE(text.trimmed().endsWith(c.message)) << text.right(200).toStdString();
        EXPECT_LE(TableDepth(view->document()->rootFrame()), 4);
        if (!c.line.isEmpty()) {
            const auto lines = text.split(QLatin1Char('\n')).count(c.line);
            EXPECT_GT(lines, 0);
            EXPECT_LE(lines, c.maxLines);
        }
    }

    QString frames;
    for (int i = 0; i < 2000; ++i) frames += QString("<frame name=\"f%1\" src=\"f.htm\">").arg(i);
    WriteFile(root + "/t/f.htm", "<p>frame</p>");
    WriteFile(root + "/t/many.gst", ("<frameset cols=\"*\">" + frames + "</frameset>").toUtf8());
    scripted.Asked.clear();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(views->SetScreenTemplate(root + "/t/many.gst"));
    EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);
    EXPECT_EQ(views->ScreenViewer()->Browsers().size(), page::kMaxFrames);
    const auto messages = scripted.AskedOf(TScriptedPrompts::Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Text, "The frame set " + root +
                                    "/t/many.gst has more than 32 frames; only the first 32 "
                                    "are shown.");
}

}  // namespace
}  // namespace sedrano::test
