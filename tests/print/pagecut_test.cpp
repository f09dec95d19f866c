// The page bound of a report: layouts of every kind that pass it are cut to
// at most kMaxReportPages pages, ending with the line that says why; a
// report within it is laid out as it is.
#include <QElapsedTimer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include "print/pagerenderer.h"
#include "tests/print/print_support.h"
#include "tests/support/timelimits.h"

namespace sedrano::test {
namespace {

const QString kNote = QStringLiteral("The report was cut here: it has more than 1000 pages.");

QString Words(int n) {
    QString words;
    for (int i = 0; i < n; ++i) words += QStringLiteral("word%1 ").arg(i);
    return words;
}

// The text of the document's last paragraph that holds any.
QString LastText(const QTextDocument& doc) {
    for (QTextBlock b = doc.lastBlock(); b.isValid(); b = b.previous())
        if (!b.text().trimmed().isEmpty()) return b.text();
    return {};
}

// The rows of the first table of the root frame (0 without one).
int FirstTableRows(const QTextDocument& doc) {
    for (QTextFrame* frame : doc.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) return table->rows();
    return 0;
}

TEST(ReportPageBound, LayoutsPastTheBoundAreCutWithALineThatSaysWhy) {
    const QString breaks = QStringLiteral("<p style=\"page-break-before: always\">page</p>");
    QString tallRows = QStringLiteral("<table border=1>");
    for (int i = 0; i < 700; ++i)  // rows taller than a page
        tallRows +=
            QStringLiteral("<tr><td>row %1<img width=\"4\" height=\"2000\"></td></tr>").arg(i);
    tallRows += QStringLiteral("</table>");
    struct Case {
        const char* name;
        QString body;
        // What the cut keeps: the paragraphs "page" (-1: not counted), and the
        // rows of the first table.
        int minPages, maxPages;
        int minRows, maxRows;
    } const cases[] = {
        // A page per paragraph, 1,500 times.
        {"page breaks", breaks.repeated(1500), page::kMaxReportPages - 1, page::kMaxReportPages, 0, 0},
        // 140 bytes whose lines are each taller than the bound.
        {"huge line height",
         QStringLiteral("<p style=\"line-height: 100000000%\">") + Words(12) +
             QStringLiteral("</p>"),
         1, 2, 0, 0},
        // Taller than Qt's layout counts: the page count came out negative.
        {"an image 2,147,483,647 px high",
         QStringLiteral("<p><img width=\"10\" height=\"2147483647\"></p><p>after</p>"), 1, 2, 0, 0},
        {"an image of 40,000,000 px",
         QStringLiteral("<p><img width=\"10\" height=\"40000000\"></p>"), 1, 2, 0, 0},
        // The rows that fit stay, the rest of the table goes.
        {"a table of tall rows", tallRows, page::kMaxReportPages - 2, page::kMaxReportPages, 1, 1499},
        // A first row passing the bound takes its tables along.
        {"nested tables, first row too tall",
         QStringLiteral("<table><tr><td><table><tr><td><img width=\"4\" height=\"3000000\">"
                        "</td></tr></table></td></tr></table>"),
         1, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString html = QStringLiteral("<p>first</p>") + c.body;
        {
            // The page bound holds on its own, for a document that no other
            // bound has touched.
            SCOPED_TRACE("the cut alone");
            QTextDocument doc;
            doc.setHtml(html);
            doc.setPageSize(TPageRenderer().Document().pageSize());
            QElapsedTimer clock;
            clock.start();
            EXPECT_TRUE(CutToPages(doc, page::kMaxReportPages, kNote));
            const int pages = doc.pageCount();
            EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);
            EXPECT_GE(pages, c.minPages);
            EXPECT_LE(pages, c.maxPages);
            EXPECT_TRUE(doc.begin().text().startsWith(QStringLiteral("first")));
            EXPECT_EQ(LastText(doc), kNote);
            EXPECT_EQ(doc.toPlainText().count(kNote), 1);
            const int rows = FirstTableRows(doc);
            EXPECT_GE(rows, c.minRows);
            EXPECT_LE(rows, c.maxRows);
        }
        // Through the renderer the page's own bounds come first (sizes,
        // height): whichever bound ends the report, it has at least one
        // page and at most the bound, and its last line says why.
        TPageRenderer r;
        QElapsedTimer clock;
        clock.start();
        r.LoadHtml(html);
        const int pages = r.PageCount();
        EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);
        EXPECT_GE(pages, 1);
        EXPECT_LE(pages, page::kMaxReportPages);
        const QTextDocument& doc = r.Document();
        EXPECT_TRUE(doc.begin().text().startsWith(QStringLiteral("first")));
        const QString last = LastText(doc);
        EXPECT_TRUE(last == kNote || last.startsWith(QStringLiteral("The page was cut here")) ||
                    last.startsWith(QStringLiteral("Sizes on this page")))
            << last.toStdString();
        // The line is drawn on the last page.
        const QImage image = r.RenderPage(pages);
        EXPECT_TRUE(HasInk(image, QRect(0, 0, image.width(), image.height() * 3 / 4)));
    }
}

TEST(ReportPageBound, AReportWithinTheBoundIsLaidOutAsItIs) {
    for (const int pages : {1, 9, page::kMaxReportPages}) {
        SCOPED_TRACE(pages);
        TPageRenderer r;
        r.LoadHtml(PagedReport(pages));
        EXPECT_EQ(r.PageCount(), pages);
        EXPECT_FALSE(r.WasCut());
        EXPECT_EQ(LastText(r.Document()), QStringLiteral("Report page %1").arg(pages));
    }
}

TEST(ReportPageBound, ANewLayoutCutsAgainWithOneLine) {
    TPageRenderer r;
    r.LoadHtml(PagedReport(1200));
    // Everything ends within the page before the last, the line below it.
    ASSERT_EQ(r.PageCount(), page::kMaxReportPages - 1);
    // Narrower margins lay the cut report out anew: still one line at the
    // end, still within the bound.
    TPrintMargins margins;
    margins.Top = margins.Bottom = 0.5;
    r.SetMargins(margins);
    EXPECT_LE(r.PageCount(), page::kMaxReportPages);
    EXPECT_TRUE(r.WasCut());
    EXPECT_EQ(LastText(r.Document()), kNote);
    EXPECT_EQ(r.Document().toPlainText().count(kNote), 1);
    // A frozen copy keeps the cut pages.
    const auto frozen = r.Freeze();
    EXPECT_EQ(frozen->PageCount(), r.PageCount());
    EXPECT_EQ(LastText(frozen->Document()), kNote);
    // A report loaded after it starts uncut.
    r.LoadHtml(PagedReport(3));
    EXPECT_EQ(r.PageCount(), 3);
    EXPECT_FALSE(r.WasCut());
}

TEST(ReportPageBound, ARangeWithoutAPageDrawsNothingAndSaysSo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TPageRenderer r;
    r.LoadHtml(PagedReport(3));
    const QString pdf = dir.filePath(QStringLiteral("none.pdf"));
    {
        QPdfWriter writer(pdf);
        EXPECT_EQ(r.Print(writer, 4, 99999), TRunResult::NoPages);
        EXPECT_EQ(r.Print(writer, 3, 2), TRunResult::NoPages);
    }
    EXPECT_FALSE(QFile::exists(pdf));

    // The image that gave a negative page count prints its cut pages.
    r.LoadHtml(QStringLiteral("<p>first</p><img width=\"10\" height=\"2147483647\">"));
    const QString cut = dir.filePath(QStringLiteral("cut.pdf"));
    {
        QPdfWriter writer(cut);
        EXPECT_EQ(r.Print(writer, 1, 99999), TRunResult::Done);
    }
    EXPECT_EQ(PdfPageCount(cut), r.PageCount());
    EXPECT_GE(r.PageCount(), 1);
}

}  // namespace
}  // namespace sedrano::test
