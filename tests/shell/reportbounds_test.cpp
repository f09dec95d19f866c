// What a template may make the program lay out or read, through the real
// window: a print report past the page bound is printed and previewed cut,
// with the line that says why; a generation that reads too much through its
// includes stops with the engine's message, in the results view and in
// print. Each answers well within the time only a hang takes.
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "platform/qt/modal.h"
#include "print/pagerenderer.h"
#include "print/previewform.h"
#include "print/progressform.h"
#include "report/report.h"
#include "shell/frameview.h"
#include "shell/printing.h"
#include "shell/views.h"
#include "tests/print/print_support.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qtfiles.h"
#include "tests/support/timelimits.h"

namespace sedrano::test {
namespace {

const QString kPagesNote = QStringLiteral("The report was cut here: it has more than 1000 pages.");

// The scripted prompts, with a print dialog that prints to a PDF file.
class PdfPrompts : public TScriptedPrompts {
  public:
    QString PdfFile;
    bool PrintDialog(QWidget* parent, PrintRequest& request) override {
        const bool ok = TScriptedPrompts::PrintDialog(parent, request);
        if (ok) {
            request.Printer->setOutputFormat(QPrinter::PdfFormat);
            request.Printer->setOutputFileName(PdfFile);
        }
        return ok;
    }
};

QString LastText(const QTextDocument& doc) {
    for (QTextBlock b = doc.lastBlock(); b.isValid(); b = b.previous())
        if (!b.text().trimmed().isEmpty()) return b.text();
    return {};
}

class ReportBoundsTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        pdfScope = std::make_unique<ScopedPrompts>(pdf);
        pdf.PdfFile = root + "/report.pdf";
        form = std::make_unique<TMainForm>(
            QStringList{},
            std::vector<TMainFormPlugin>{RecordingPlugin(log), AttachViews, PrintingPlugin});
        form->FirstIdle = false;
        views = dynamic_cast<TViewsPart*>(form->Views());
        ASSERT_NE(views, nullptr);
    }
    void TearDown() override {
        form.reset();
        pdfScope.reset();
        ShellFixture::TearDown();
    }
    std::vector<TScriptedPrompts::Request> Messages() const {
        return pdf.AskedOf(TScriptedPrompts::Kind::Message);
    }

    PdfPrompts pdf;
    std::unique_ptr<ScopedPrompts> pdfScope;
    std::unique_ptr<TMainForm> form;
    TViewsPart* views = nullptr;
    int previewPages = -1;
    ScopedModalRunner runner{[this](QDialog& d) {
        if (qobject_cast<TPrnStatusForm*>(&d)) return SpinUntilClosed(d);
        if (auto* preview = qobject_cast<TPreviewForm*>(&d)) previewPages = preview->PageCount();
        return int(QDialog::Accepted);
    }};
};

// Print templates whose reports pass the page bound, or whose layout Qt
// would count as a negative number of pages: printed and previewed, each
// stays within the bound; a report past it keeps its first pages (also one
// block or table longer than the bound is cut inside it) and ends with the
// line that says why.
TEST_F(ReportBoundsTest, PrintReportsPastThePageBoundAreCutWithALine) {
    QString words;
    for (int i = 0; i < 12; ++i) words += QStringLiteral("word%1 ").arg(i);
    struct Case {
        const char* name;
        QString body;
        int from, to;      // the range printed (0, 0: all pages)
        int minPages;      // pages of the cut report, at least
        int printedPages;  // pages in the PDF file
        // Sizes the cleaner bounds never reach the page bound: the report
        // is whole and ends with this text (empty: it is cut).
        QString last = {};
    } const cases[] = {
        {"1,500 page breaks",
         QStringLiteral("<p style=\"page-break-before: always\">page</p>\n").repeated(1500), 995,
         9999, page::kMaxReportPages - 1, 5},
        {"1,500 page breaks in one table cell",
         QStringLiteral("<table border=\"1\"><tr><td>") +
             QStringLiteral("<p style=\"page-break-before: always\">page</p>\n").repeated(1500) +
             QStringLiteral("</td><td>beside</td></tr></table>"),
         995, 9999, 900, 5},
        // The height bound comes first here: the lines within it stay (the
        // first five of its pages are printed).
        {"one paragraph of lines higher than the bound",
         QStringLiteral("<p style=\"line-height: 500px\">") +
             QStringLiteral("line<br>").repeated(20000) + QStringLiteral("</p>"),
         1, 5, 400, 5, QStringLiteral("The page was cut here: it is higher than 1122519 pixels.")},
        {"a huge line height (140 bytes)",
         QStringLiteral("<p style=\"line-height: 100000000%\">") + words + QStringLiteral("</p>"),
         0, 0, 1, -1, words.trimmed()},
        {"an image 2,147,483,647 px high",
         QStringLiteral("<p><img width=\"10\" height=\"2147483647\"></p><p>x</p>"), 0, 0, 1, -1,
         QStringLiteral("x")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(root + "/t/report.gpt", ("<p>first</p>\n" + c.body + "\n").toUtf8());
        ASSERT_TRUE(views->SetPrintTemplate(root + "/t/report.gpt"));
        QFile::remove(pdf.PdfFile);
        pdf.Asked.clear();
        pdf.QueuePrint(true, c.from, c.to);

        QElapsedTimer clock;
        clock.start();
        form->Printing()->FilePrintExecute();
        EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);
        TPageRenderer& report = dynamic_cast<TPrinting*>(form->Printing())->ReportViewer;
        const int pages = report.PageCount();
        EXPECT_GE(pages, c.minPages);
        EXPECT_LE(pages, page::kMaxReportPages);
        EXPECT_EQ(report.WasCut(), c.last.isEmpty());
        EXPECT_TRUE(report.Document().begin().text().startsWith("first"));
        EXPECT_EQ(LastText(report.Document()).trimmed(), c.last.isEmpty() ? kPagesNote : c.last);
        EXPECT_EQ(PdfPageCount(pdf.PdfFile), c.printedPages < 0 ? pages : c.printedPages);
        EXPECT_TRUE(Messages().empty());

        clock.restart();
        previewPages = -1;
        form->Printing()->FilePrintPreviewExecute();
        EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);
        EXPECT_EQ(previewPages, pages);
        EXPECT_TRUE(Messages().empty());
    }
}

// 1,024 includes of one file of comment lines just under the include file
// limit would read 4 GB and print nothing. The generation stops at the
// include that passes the bound on bytes read: the results view says so
// and keeps the page it shows; the print report holds what came before.
TEST_F(ReportBoundsTest, IncludesPastTheirBoundStopWithTheEnginesMessage) {
    QByteArray comments;
    const QByteArray line = "$#" + QByteArray(60, 'c') + ":\r\n";
    while (static_cast<std::size_t>(comments.size() + line.size()) <= TReport::kMaxFileBytes)
        comments += line;
    WriteFile(root + "/t/comments.gst", comments);
    QByteArray many = "<p>first</p>\n";
    for (int i = 0; i < 1024; ++i) many += "${comments.gst:\n";
    many += "<p>never</p>\n";
    WriteFile(root + "/t/many.gst", many);
    WriteFile(root + "/t/good.gst", "<p>good page</p>\n");
    const QString message =
        "The template reads more than 16 MB through its includes, at " + root + "/t/comments.gst";

    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(views->SetScreenTemplate(root + "/t/good.gst"));
    views->ViewResultExecute();
    ASSERT_TRUE(views->ScreenViewer()->ActiveViewer()->toPlainText().contains("good page"));

    ASSERT_TRUE(views->SetScreenTemplate(root + "/t/many.gst"));
    const QString shown = views->ScreenViewer()->ActiveViewer()->toHtml();
    pdf.Asked.clear();
    QElapsedTimer clock;
    clock.start();
    views->RefreshView();
    EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Text, message);
    EXPECT_EQ(views->ScreenViewer()->ActiveViewer()->toHtml(), shown);
    EXPECT_EQ(form->Output, "<p>first</p>\r\n");

    // Print swallows the engine's error and prints what was generated.
    ASSERT_TRUE(views->SetPrintTemplate(root + "/t/many.gst"));
    pdf.Asked.clear();
    clock.restart();
    previewPages = -1;
    form->Printing()->FilePrintPreviewExecute();
    EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);
    EXPECT_EQ(previewPages, 1);
    EXPECT_EQ(form->Output, "<p>first</p>\r\n");
    EXPECT_TRUE(Messages().empty());
}

// The shell lets includes read from the template's folder, the template
// folders and the program folder; the page says at its end which include it
// refused and why, in the results view and in print.
TEST_F(ReportBoundsTest, IncludesReadOnlyFromTheFoldersTheShellNames) {
    WriteFile(root + "/program/p.gst", "<p>program part</p>");
    WriteFile(root + "/templates/mine.gst", "<p>template folder part</p>");
    WriteFile(root + "/t/own.gst", "<p>own part</p>");
    WriteFile(root + "/t/.hidden.gst", "<p>hidden part</p>");
    WriteFile(root + "/secret.txt", "SECRET TEXT");
    const QByteArray page = "<p>top</p>\n${own.gst:\n${" + (root + "/program/p.gst").toUtf8() +
                            ":\n${" + (root + "/templates/mine.gst").toUtf8() +
                            ":\n${../secret.txt:\n${.hidden.gst:\n";
    WriteFile(root + "/t/page.gst", page);
    const QString expected =
        "<p>top</p>\r\n<p>own part</p>\r\n<p>program part</p>\r\n<p>template folder part</p>\r\n"
        "<p>The include ../secret.txt was not read: it lies outside the template's folder, the "
        "template folders and the program folder.</p>\r\n"
        "<p>The include .hidden.gst was not read: a file or folder of its path has a hidden "
        "name.</p>\r\n";

    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(views->SetScreenTemplate(root + "/t/page.gst"));
    views->ViewResultExecute();
    EXPECT_EQ(QString::fromStdString(form->Output), expected);
    const QString shown = views->ScreenViewer()->ActiveViewer()->toPlainText().trimmed();
    EXPECT_TRUE(shown.contains("template folder part"));
    EXPECT_FALSE(shown.contains("SECRET TEXT"));
    EXPECT_TRUE(shown.endsWith("a file or folder of its path has a hidden name."))
        << shown.toStdString();

    ASSERT_TRUE(views->SetPrintTemplate(root + "/t/page.gst"));
    views->PreparePrint();
    EXPECT_EQ(QString::fromStdString(form->Output), expected);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace sedrano::test
