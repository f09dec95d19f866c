// Images of hostile pages through the real results view and the print
// report: every way a page names a picture (img, the backgrounds of the
// page, tables and cells, CSS url(), a frame set's frames, the
// high-resolution variant Qt looks for on a scaled screen) is decoded by
// the program's loader within one budget per window, counted as decoded
// (not as the file's header says), and one picture named many ways is read
// and decoded once. Tool tips show a title as plain text and load nothing.
#include <sys/stat.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <gtest/gtest.h>

#include "platform/qt/pagefiles.h"
#include "print/documentbounds.h"
#include "print/pagerenderer.h"
#include "shell/pagehtml.h"
#include "shell/frameview.h"
#include "shell/mainform.h"
#include "shell/views.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qtfiles.h"
#include "tests/support/timelimits.h"

namespace sedrano::test {
namespace {

// A picture of `size` in one colour, as PNG.
QByteArray Png(QSize size, QColor color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

void Put32(QByteArray& out, quint32 v) {
    for (int i = 0; i < 4; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xff));
}

// An icon file whose directory says it holds a picture of 1 x 1 pixels,
// while the picture inside it (a PNG) is `png`.
QByteArray LyingIcon(const QByteArray& png) {
    QByteArray ico;
    ico.append("\0\0\1\0\1\0", 6);          // an icon directory of one entry
    ico.append("\1\1\0\0\1\0\x20\0", 8);    // 1 x 1, one plane, 32 bits
    Put32(ico, static_cast<quint32>(png.size()));
    Put32(ico, 22);                          // the picture follows
    return ico + png;
}

// The image fragments of `doc` whose picture was refused (renamed to "").
int RefusedImages(const QTextDocument& doc) {
    int n = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat() && f.toImageFormat().name().isEmpty()) ++n;
        }
    }
    return n;
}

constexpr qint64 kBig = 3000 * 3000;  // 9 M of a window's 16 M

class PageImagesTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        dir = root + "/t";
        QDir().mkpath(dir);
        // Two pictures of their own, each 9 M pixels: one fits a budget,
        // the two do not.
        WriteFile(dir + "/a.png", Png({3000, 3000}, Qt::white));
        WriteFile(dir + "/b.png", Png({3000, 3000}, Qt::yellow));
        WriteFile(dir + "/small.png", Png({100, 100}, Qt::red));
    }

    std::unique_ptr<TMainForm> Window() {
        auto form =
            std::make_unique<TMainForm>(QStringList{}, std::vector<TMainFormPlugin>{AttachViews});
        form->FirstIdle = false;
        return form;
    }

    QString dir;
};

TEST_F(PageImagesTest, EveryImageOfAPageCountsAsDecodedAgainstTheWindowsBudget) {
    WriteFile(dir + "/a.ico", LyingIcon(Png({3000, 3000}, Qt::green)));
    WriteFile(dir + "/b.ico", LyingIcon(Png({3000, 3000}, Qt::blue)));
    {
        // The fixture: the icon's header says 1 x 1, its picture is larger.
        QImageReader reader(dir + "/a.ico");
        ASSERT_EQ(reader.size(), QSize(1, 1));
        ASSERT_EQ(reader.read().size(), QSize(3000, 3000));
    }
    const QString a = dir + "/a.png";
    QString spellings;
    for (const QString& name :
         {a, dir + "/./a.png", root + "//t/a.png", "file://" + a, dir + "/../t/a.png",
          QString("a.png"), QString("./a.png"), a + "?x=1", a + "#y", "file://" + a + "?z",
          dir + "/A.PNG"}) {
        for (int i = 0; i < 20; ++i) spellings += "<img width=10 height=10 src=\"" + name + "\">";
    }
    const QString small = QString::fromLatin1(Png({100, 100}, Qt::red).toBase64());
    for (int i = 0; i < 20; ++i)
        spellings +=
            QString("<img width=10 height=10 src=\"data:image/png;base64,%1#%2\">").arg(small).arg(i);

    struct Case {
        const char* name;
        QString body;
        qint64 used;   // decoded pixels the page holds of its window's budget
        int refused;   // pictures past the budget
        int refusedImages;  // img elements among them, shown as the refused image
    } const cases[] = {
        {"page and table backgrounds",
         "<body background=\"%1/a.png\"><table background=\"%1/b.png\"><tr><td>x</td></tr>"
         "</table>",
         kBig, 1, 0},
        {"cell backgrounds",
         "<table><tr><td background=\"%1/a.png\">x</td><th background=\"%1/b.png\">y</th>"
         "</tr></table>",
         kBig, 1, 0},
        {"CSS url() backgrounds",
         "<style>table { background-image: url(%1/a.png) }</style><table><tr><td>x</td></tr>"
         "</table><p style=\"background: url('%1/b.png')\">y</p>",
         kBig, 1, 0},
        {"icons whose header says 1 x 1", "<img src=\"%1/a.ico\"><img src=\"%1/b.ico\">", kBig,
         1, 1},
        {"images past the budget", "<img src=\"%1/a.png\"><img src=\"%1/b.png\">", kBig, 1, 1},
        {"one picture named many ways", spellings, kBig + 100 * 100, 0, 0},
    };

    auto form = Window();
    auto* views = dynamic_cast<TViewsPart*>(form->Views());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page's first line stands in its body (a body tag after text
        // would be no body tag of the page).
        QString page = QString(c.body).replace("%1", dir);
        page.insert(page.startsWith("<body") ? page.indexOf('>') + 1 : 0, "<p>first</p>");
        WriteFile(dir + "/page.gst", (page + "\n").toUtf8());
        ASSERT_TRUE(views->SetScreenTemplate(dir + "/page.gst"));
        const int refusedBefore = views->ScreenViewer()->ImageBudget().Refused();
        QElapsedTimer clock;
        clock.start();
        views->ViewResultExecute();
        TLinkBrowser* view = views->ScreenViewer()->ActiveViewer();
        ASSERT_NE(view, nullptr);
        view->document()->size();  // laid out
        view->viewport()->grab();  // and painted
        EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);
        const TImageBudget& budget = views->ScreenViewer()->ImageBudget();
        EXPECT_EQ(budget.Used(), c.used);
        EXPECT_EQ(budget.Refused() - refusedBefore, c.refused);
        EXPECT_EQ(RefusedImages(*view->document()), c.refusedImages);
        EXPECT_EQ(view->toPlainText().contains("are not shown"), c.refused > 0);

        // The print report of the same output, in a budget of its own.
        clock.restart();
        TPageRenderer print;
        TPageHtmlOptions options;
        options.ProgramRules = kReportStyleRules;
        print.LoadHtml(PageHtml(form->Output, options));
        EXPECT_GE(print.PageCount(), 1);
        print.RenderPage(1, 0.25);
        EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);
        EXPECT_EQ(print.ImageBudget().Used(), c.used);
        EXPECT_EQ(print.ImageBudget().Refused(), c.refused);
        EXPECT_EQ(RefusedImages(print.Document()), c.refusedImages);
        EXPECT_EQ(print.Document().toPlainText().contains("are not shown"), c.refused > 0);
    }
}

// A page set anew gives its pictures back, and Qt asks for them again: no
// copy of Qt's own outlives the page.
TEST_F(PageImagesTest, APageSetAnewGivesItsPicturesBack) {
    TLinkBrowser view;
    view.setSearchPaths({dir});
    view.SetBoundedHtml("<img src=\"a.png\">");
    EXPECT_EQ(view.ImageBudget().Used(), kBig);
    view.SetBoundedHtml("<p>none</p>");
    EXPECT_EQ(view.ImageBudget().Used(), 0);
    view.SetBoundedHtml("<img src=\"b.png\"><img src=\"a.png\">");
    EXPECT_EQ(view.ImageBudget().Used(), kBig);
    EXPECT_EQ(view.ImageBudget().Refused(), 1);
}

// The frames of a frame set share their window's budget: three frames with
// a picture of 9 M each show one of them.
TEST_F(PageImagesTest, TheFramesOfAFrameSetShareOneBudget) {
    WriteFile(dir + "/left.htm", "<p>left</p><img src=\"a.png\">");
    WriteFile(dir + "/top.htm", "<body background=\"b.png\"><p>top</p>");
    WriteFile(dir + "/c.png", Png({3000, 3000}, Qt::cyan));
    WriteFile(dir + "/main.gst", "<p>main</p><img src=\"c.png\">\n");
    WriteFile(dir + "/set.gst",
              "<html><frameset cols=\"30%,70%\"><frame name=\"Left\" src=\"left.htm\">"
              "<frame name=\"Top\" src=\"top.htm\"><frame name=\"Main\" src=\"main.gst\">"
              "</frameset></html>");
    auto form = Window();
    auto* views = dynamic_cast<TViewsPart*>(form->Views());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(views->SetScreenTemplate(dir + "/set.gst"));
    views->ViewResultExecute();
    TFrameViewer* screen = views->ScreenViewer();
    ASSERT_EQ(screen->Browsers().size(), 3u);
    for (TLinkBrowser* b : screen->Browsers()) {
        b->ShowLoadedPage();
        b->document()->size();
        b->viewport()->grab();
    }
    EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);
    EXPECT_EQ(screen->ImageBudget().Used(), kBig);
    EXPECT_EQ(screen->ImageBudget().Refused(), 2);
    for (TLinkBrowser* b : screen->Browsers()) EXPECT_EQ(&b->ImageBudget(), &screen->ImageBudget());
    auto* intro = qobject_cast<TBoundedBrowser*>(form->IntroViewer);
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(&intro->ImageBudget(), &screen->ImageBudget());

    // Another page in the main frame gives back what the one before held.
    views->ViewResultExecute();
    EXPECT_LE(screen->ImageBudget().Used(), kBig);
    // Another template gives back what every frame held.
    WriteFile(dir + "/plain.gst", "<p>plain</p>\n");
    ASSERT_TRUE(views->SetScreenTemplate(dir + "/plain.gst"));
    views->ViewResultExecute();
    EXPECT_EQ(screen->ImageBudget().Used(), 0);
}

// On a screen of two device pixels to a pixel Qt looks for "name@2x.png"
// when it paints, by itself: the variant is read through the loader and
// counts against the same budget, or shows as the refused image.
TEST_F(PageImagesTest, HighResolutionVariantsCountWhenQtPaintsThem) {
    WriteFile(dir + "/c.png", Png({1000, 1000}, Qt::cyan));
    WriteFile(dir + "/c@2x.png", Png({2000, 2000}, Qt::cyan));
    WriteFile(dir + "/d.png", Png({1000, 1000}, Qt::magenta));
    WriteFile(dir + "/d@2x.png", Png({4000, 4000}, Qt::magenta));  // 16 M: past what is left
    struct Case {
        const char* name;
        QString image;
        qint64 laidOut;  // held once laid out
        qint64 painted;  // held once painted at a ratio of 2
        int refused;
    } const cases[] = {
        {"a variant within the budget", dir + "/c.png", 1000 * 1000, 1000 * 1000 + 2000 * 2000, 0},
        {"a variant past it", dir + "/d.png", 1000 * 1000, 1000 * 1000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLinkBrowser view;
        view.resize(600, 400);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.SetBoundedHtml("<p>x</p><img src=\"" + c.image + "\">");
        ASSERT_GT(view.document()->size().height(), 1000);  // laid out
        EXPECT_EQ(view.ImageBudget().Used(), c.laidOut);
        QImage screen(1200, 800, QImage::Format_ARGB32_Premultiplied);
        screen.setDevicePixelRatio(2);
        QElapsedTimer clock;
        clock.start();
        {
            QPainter painter(&screen);
            view.document()->drawContents(&painter);
        }
        EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);
        EXPECT_EQ(view.ImageBudget().Used(), c.painted);
        EXPECT_EQ(view.ImageBudget().Refused(), c.refused);
        EXPECT_EQ(view.ImageBudget().Kept(), 2);  // the variant was asked of the loader
    }
}

// A title is shown as plain text, whatever it holds: nothing in it is read
// as markup, so nothing is loaded (a FIFO opened would hang the test), laid
// out as a table or sized as an image.
TEST_F(PageImagesTest, ToolTipsShowTheirTitleAsPlainText) {
    const QString fifo = dir + "/fifo.png";
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString nested = QString("<table><tr><td>").repeated(400) + "deep";
    struct Case {
        const char* name;
        QString title;
        QString shown;  // a part of the tip's text as it reads
    } const cases[] = {
        {"a device as an image", "<img src=\"/dev/zero\">", "<img src=\"/dev/zero\">"},
        {"a FIFO as an image", "<img src=\"" + fifo + "\">x", "<img src=\"" + fifo + "\">x"},
        {"nested tables", nested, "<table><tr><td><table>"},
        {"a tall image", "<img width=10 height=12000000 src=\"" + fifo + "\">", "height=12000000"},
        {"a background", "<body background=\"" + fifo + "\"><b>bold</b>", "<b>bold</b>"},
    };
    auto form = Window();
    auto* views = dynamic_cast<TViewsPart*>(form->Views());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(dir + "/page.gst",
                  ("<p>first <span title=\"" + c.title.toHtmlEscaped() + "\">HOVER</span></p>\n")
                      .toUtf8());
        ASSERT_TRUE(views->SetScreenTemplate(dir + "/page.gst"));
        views->ViewResultExecute();
        TLinkBrowser* view = views->ScreenViewer()->ActiveViewer();
        ASSERT_NE(view, nullptr);
        const int at = view->toPlainText().indexOf("HOVER");
        ASSERT_GE(at, 0);
        QTextCursor cursor(view->document());
        cursor.setPosition(at + 2);
        const QPoint pos = view->cursorRect(cursor).center();
        // The page keeps the first 300 characters of a title.
        ASSERT_EQ(view->cursorForPosition(pos).charFormat().toolTip(), c.title.left(300));

        QElapsedTimer clock;
        clock.start();
        // A hover over the viewport, and the same event at the browser.
        QHelpEvent onViewport(QEvent::ToolTip, pos, view->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(view->viewport(), &onViewport);
        const QString tip = QToolTip::text();
        QToolTip::hideText();
        const QPoint outer = view->viewport()->mapTo(view, pos);
        QHelpEvent onBrowser(QEvent::ToolTip, outer, view->mapToGlobal(outer));
        QApplication::sendEvent(view, &onBrowser);
        const QString again = QToolTip::text();
        QToolTip::hideText();
        EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);

        const QString plain = c.title.left(300).left(TBoundedBrowser::kToolTipChars);
        EXPECT_EQ(tip, Qt::convertFromPlainText(plain, Qt::WhiteSpaceNormal));
        EXPECT_EQ(again, tip);
        // As the tip's label reads it: the title's text, tags and all.
        QTextDocument label;
        label.setHtml(tip);
        EXPECT_TRUE(label.toPlainText().contains(c.shown)) << label.toPlainText().toStdString();
        EXPECT_EQ(label.rootFrame()->childFrames().size(), 0);
        EXPECT_EQ(label.toHtml().contains("<img"), false);
    }
    // Text without a title shows no tip.
    QToolTip::hideText();
    QElapsedTimer wait;
    wait.start();
    while (QToolTip::isVisible() && wait.elapsed() < kAnswerAtOnceMs) QTest::qWait(20);
    ASSERT_FALSE(QToolTip::isVisible());
    TLinkBrowser* view = views->ScreenViewer()->ActiveViewer();
    QHelpEvent nowhere(QEvent::ToolTip, QPoint(2, 2), view->viewport()->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(view->viewport(), &nowhere);
    EXPECT_FALSE(QToolTip::isVisible());
}

}  // namespace
}  // namespace sedrano::test
