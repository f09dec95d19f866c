// The page renderer: pages forced by CSS page breaks, page ranges into a PDF
// file, the page event's stop flag, margins, the header and footer bands, and
// the frozen copy.
#include <vector>

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "print/pagerenderer.h"
#include "tests/print/print_support.h"

namespace sedrano::test {
namespace {

// A PDF writer that paints from the paper's corner, as the print job sets it up.
struct PdfTarget {
    QPdfWriter writer;
    // Sets up a page in points with no margins, so painting starts at the paper's corner.
    // PaperSize is measured at kLayoutDpi, and multiplying by 72 / kLayoutDpi turns it into
    // points.
    explicit PdfTarget(const QString& path, const TPageRenderer& r) : writer(path) {
        const QSizeF points = r.PaperSize() * 72.0 / TPageRenderer::kLayoutDpi;
        writer.setPageLayout(
            QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
    }
};

// The fixture loads a five-page report and records every page event and every header drawn.
class Renderer : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    TPageRenderer r;
    std::vector<int> pageEvents, headers;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        r.LoadHtml(PagedReport(5));
        // Page events include 0, the formatting step, before any page.
        r.Events().OnPage = [this](int n, bool&) { pageEvents.push_back(n); };
        r.Events().OnHeader = [this](QPainter&, int n, double, double, bool&) {
            headers.push_back(n);
        };
    }
    QString Pdf(const char* name) const { return dir.filePath(QLatin1String(name)); }
};

TEST_F(Renderer, CssPageBreaksGiveFivePages) {
    // The four CSS page breaks in the report give five pages.
    EXPECT_EQ(r.PageCount(), 5);
    EXPECT_FALSE(r.IsEmpty());
}

TEST_F(Renderer, PageRangesIntoPdf) {
    struct Case {
        int from, to;
        int pdfPages;
        std::vector<int> drawn;
    } const cases[] = {
        {2, 3, 2, {2, 3}},
        {1, 99999, 5, {1, 2, 3, 4, 5}},
        {1, 5, 5, {1, 2, 3, 4, 5}},
        {5, 5, 1, {5}},
        {0, 1, 1, {1}},
        {4, 9, 2, {4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        headers.clear();
        pageEvents.clear();
        const QString path = Pdf("range.pdf");
        {
            // The writer is destroyed at the end of this block, before the file is read back.
            PdfTarget target(path, r);
            EXPECT_EQ(r.Print(target.writer, c.from, c.to), TRunResult::Done);
        }
        EXPECT_EQ(PdfPageCount(path), c.pdfPages);
        EXPECT_EQ(headers, c.drawn);
        // Page 0 first (the formatting), then every page before it is drawn.
        std::vector<int> events{0};
        events.insert(events.end(), c.drawn.begin(), c.drawn.end());
        // The formatting event 0 comes first, then one event before each page drawn. For 2 to 3
        // the events are 0, 2 and 3.
        EXPECT_EQ(pageEvents, events);
    }
}

TEST_F(Renderer, PageEventStopsTheRun) {
    struct Case {
        int stopAt;
        int pdfPages;  // -1: no file written
    } const cases[] = {{2, 1}, {5, 4}, {1, -1}, {0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopAt);
        const QString path = Pdf("stop.pdf");
        // Removing the file left by the last case makes -1 mean that this case wrote nothing.
        QFile::remove(path);
        r.Events().OnPage = [&](int n, bool& stop) { stop = n == c.stopAt; };
        {
            PdfTarget target(path, r);
            EXPECT_EQ(r.Print(target.writer, 1, 99999), TRunResult::Stopped);
        }
        EXPECT_EQ(PdfPageCount(path), c.pdfPages);
    }
}

TEST_F(Renderer, FormatStopsAtThePageEvent) {
    // Format reports how many pages it finished before a stop: 5 with no stop, 2 when stopped at
    // event 3, and 0 when stopped at event 0.
    EXPECT_EQ(r.Format(), 5);
    EXPECT_EQ(pageEvents, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    r.Events().OnPage = [](int n, bool& stop) { stop = n == 3; };
    EXPECT_EQ(r.Format(), 2);
    r.Events().OnPage = [](int n, bool& stop) { stop = n == 0; };
    EXPECT_EQ(r.Format(), 0);
}

TEST_F(Renderer, HeaderOrFooterStopFlagEndsAfterThatPage) {
    // A stop set from the footer ends the run after that page is finished, so page 2 is still in
    // the PDF.
    r.Events().OnFooter = [](QPainter&, int n, double, double, bool& stop) { stop = n == 2; };
    const QString path = Pdf("footerstop.pdf");
    {
        PdfTarget target(path, r);
        EXPECT_EQ(r.Print(target.writer, 1, 5), TRunResult::Stopped);
    }
    EXPECT_EQ(PdfPageCount(path), 2);
}

TEST_F(Renderer, UnwritablePdfFails) {
    const QString path = dir.filePath(QStringLiteral("no-such-folder/report.pdf"));
    PdfTarget target(path, r);
    // A file that cannot be opened gives Failed, not Stopped, and nothing is created.
    EXPECT_EQ(r.Print(target.writer, 1, 5), TRunResult::Failed);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(Renderer, BandsSpanThePaperWidthAndTheMargins) {
    double hw = 0, hh = 0, fw = 0, fh = 0;
    r.Events().OnHeader = [&](QPainter&, int, double w, double h, bool&) { hw = w, hh = h; };
    r.Events().OnFooter = [&](QPainter&, int, double w, double h, bool&) { fw = w, fh = h; };
    r.RenderPage(1);
    // A4 at 96 pixels per inch is 210 / 25.4 * 96 ≈ 793.70 wide and 297 / 25.4 * 96 ≈ 1122.52
    // high. The bands are 2 cm high for the header and 3 cm for the footer, about 75.59 and
    // 113.39.
    const double a4w = 210 / 25.4 * 96, a4h = 297 / 25.4 * 96;
    EXPECT_NEAR(r.PaperSize().width(), a4w, 0.01);
    EXPECT_NEAR(r.PaperSize().height(), a4h, 0.01);
    EXPECT_NEAR(hw, a4w, 0.01);
    EXPECT_NEAR(fw, a4w, 0.01);
    EXPECT_NEAR(hh, 2.0 / 2.54 * 96, 0.01);
    EXPECT_NEAR(fh, 3.0 / 2.54 * 96, 0.01);
}

TEST_F(Renderer, TextStaysInsideTheMargins) {
    // A page of long lines and a full-width table: the ink lies between the
    // left margin (2 cm) and the right margin (1.5 cm), below the top margin
    // (2 cm) and above the bottom margin (3 cm).
    QString html = QStringLiteral("<table width=\"100%\" border=\"1\"><tr><td>x</td></tr></table>");
    // Eighty paragraphs of wide letters fill more than one page, so page 1 is a full page.
    for (int i = 0; i < 80; ++i) html += QStringLiteral("<p>WWWW MMMM WWWW MMMM WWWW MMMM</p>");
    r.LoadHtml(html);
    // Clears the fixture's recorders, so that only the report's own layout is measured.
    r.Events() = {};
    ASSERT_GT(r.PageCount(), 1);
    const QImage page = r.RenderPage(1);
    const QRect ink = InkBox(page, page.rect());
    ASSERT_FALSE(ink.isEmpty());
    // The left margin is 2 cm ≈ 75.6 px, and the right margin is 1.5 cm ≈ 56.7 px in from the
    // paper's width.
    const double left = 2.0 / 2.54 * 96, right = page.width() - 1.5 / 2.54 * 96;
    const double top = 2.0 / 2.54 * 96, bottom = page.height() - 3.0 / 2.54 * 96;
    EXPECT_GE(ink.left(), left - 1);
    EXPECT_LE(ink.right(), right + 1);
    EXPECT_GE(ink.top(), top - 1);
    EXPECT_LE(ink.bottom(), bottom + 1);
    // The table spans the whole width between the margins.
    EXPECT_LE(ink.left(), left + 2);
    EXPECT_GE(ink.right(), right - 2);
}

TEST_F(Renderer, EachPageShowsItsOwnContentOnly) {
    r.Events() = {};
    // Page 2 holds a wide black block; pages 1 and 3 only a short line.
    r.LoadHtml(
        QStringLiteral("<p>one</p><table style=\"page-break-before: always\" "
                       "bgcolor=\"black\" width=\"100%\"><tr><td>") +
        QStringLiteral("&nbsp;<br>").repeated(10) +
        QStringLiteral("</td></tr></table><p style=\"page-break-before: always\">three</p>"));
    ASSERT_EQ(r.PageCount(), 3);
    // The box covers x 300 to 399 and y 100 to 149. It lies inside page 2's black table, but clear
    // of the short lines on pages 1 and 3.
    const QRect middle(300, 100, 100, 50);
    EXPECT_FALSE(HasInk(r.RenderPage(1), middle));
    EXPECT_TRUE(HasInk(r.RenderPage(2), middle));
    EXPECT_FALSE(HasInk(r.RenderPage(3), middle));
}

TEST_F(Renderer, RenderedImageScales) {
    const QImage one = r.RenderPage(1, 1.0);
    const QImage two = r.RenderPage(1, 2.0);
    // At scale 2 the width is the paper width doubled and rounded up, and the ink's corner moves
    // to about twice its place, within 3 px.
    EXPECT_EQ(two.width(), qCeil(r.PaperSize().width() * 2));
    const QRect a = InkBox(one, one.rect()), b = InkBox(two, two.rect());
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NEAR(b.left(), a.left() * 2, 3);
    EXPECT_NEAR(b.top(), a.top() * 2, 3);
}

TEST_F(Renderer, FrozenCopyKeepsItsPages) {
    // The frozen copy keeps its five pages and its paper size after the original loads a two-page
    // report. It also keeps the event hooks, so rendering page 4 of the copy records header 4.
    std::unique_ptr<TPageRenderer> frozen = r.Freeze();
    r.LoadHtml(PagedReport(2));
    EXPECT_EQ(r.PageCount(), 2);
    EXPECT_EQ(frozen->PageCount(), 5);
    EXPECT_EQ(frozen->PaperSize(), r.PaperSize());
    // The callbacks come along.
    frozen->RenderPage(4);
    EXPECT_EQ(headers, (std::vector<int>{4}));
}

TEST(RendererPages, KeepTheBodyBackgroundAndTheTitle) {
    // The pages are laid out in a document of their own: what the report's
    // body and head set for the whole document comes along.
    TPageRenderer r;
    r.LoadHtml(
        QStringLiteral("<html><head><title>Plant report</title></head>"
                       "<body bgcolor=\"#ffff00\"><p>x</p></body></html>"));
    ASSERT_EQ(r.PageCount(), 1);
    // The title and the body's background are kept in the page documents: the centre of page 1 is
    // still yellow.
    EXPECT_EQ(r.Document().metaInformation(QTextDocument::DocumentTitle),
              QStringLiteral("Plant report"));
    const QImage page = r.RenderPage(1);
    EXPECT_EQ(page.pixelColor(page.width() / 2, page.height() / 2), QColor(Qt::yellow));
}

TEST(RendererEmpty, EmptyReports) {
    TPageRenderer r;
    EXPECT_TRUE(r.IsEmpty());
    // A report with no HTML and one with an empty body both count as empty; one paragraph does
    // not.
    r.LoadHtml(QStringLiteral("<html><body></body></html>"));
    EXPECT_TRUE(r.IsEmpty());
    r.LoadHtml(QStringLiteral("<p>x</p>"));
    EXPECT_FALSE(r.IsEmpty());
}

}  // namespace
}  // namespace sedrano::test
