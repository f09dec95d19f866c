// The printed report of the default plant: the shipped print template
// generated over the default plant's tables, laid out on pages and printed to
// a PDF file with the page header and footer (kept for a person to look at:
// $SEDRANO_REPORT_PDF, else sedrano-report.pdf in the temporary folder).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <gtest/gtest.h>

#include "plant/calc.h"
#include "plant/datamodul.h"
#include "plant/defaults.h"
#include "platform/qt/modal.h"
#include "print/pagedecor.h"
#include "print/pagerenderer.h"
#include "print/previewform.h"
#include "print/progressform.h"
#include "report/report.h"
#include "tests/print/breaksearch.h"
#include "tests/print/print_support.h"
#include "tests/support/reportplants.h"

namespace sedrano::test {
namespace {

const std::filesystem::path kShip = SEDRANO_SOURCE_DIR "/resources/ship";

// The print template generated for the default plant, load-case row 0.
QString DefaultPlantReport() {
    TDataModul dm;
    dm.Rec = BuiltInDefaults();
    CalcAll(dm.Rec);
    dm.RecordToTables();
    TDataSetList sets{&dm.dp, &dm.dl, &dm.d};
    TReport report;
    report.DataSets(&sets);
    report.LoadVarNames((kShip / "VarNames.tra").string());
    report.SetCurrentRow(0);
    std::ifstream in(kShip / "Standard.gpt", std::ios::binary);
    EXPECT_TRUE(in) << "Standard.gpt";
    std::stringstream text;
    text << in.rdbuf();
    TTemplateStream stream{text.str(), 0};
    std::string out;
    report.Generate(&stream, &out, kShip.string());
    return QString::fromStdString(out);
}

TEST(ShippedReport, DefaultPlantPrintsToPdfWithHeaderAndFooter) {
    const QString html = DefaultPlantReport();
    ASSERT_GT(html.size(), 1000);
    const int breaks = static_cast<int>(html.count(QStringLiteral("page-break-before: always")));

    TPageRenderer r;
    std::vector<int> headers;
    r.Events().OnHeader = [&](QPainter& p, int n, double w, double, bool&) {
        headers.push_back(n);
        DrawPrintHeader(p, n, w);
    };
    r.Events().OnFooter = [](QPainter& p, int, double w, double, bool&) {
        DrawPrintFooter(p, QStringLiteral("/data/Default plant.gda"),
                        QStringLiteral("Sedrano Version 2.01"), w);
    };
    r.LoadHtml(html);
    // At least one page per forced break, plus the first.
    const int pages = r.PageCount();
    EXPECT_GE(pages, breaks + 1);

    const QString path = qEnvironmentVariableIsSet("SEDRANO_REPORT_PDF")
                             ? qEnvironmentVariable("SEDRANO_REPORT_PDF")
                             : QDir::temp().filePath(QStringLiteral("sedrano-report.pdf"));
    {
        QPdfWriter writer(path);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        EXPECT_EQ(r.Print(writer, 1, 99999), TRunResult::Done);
    }
    EXPECT_EQ(PdfPageCount(path), pages);
    std::vector<int> expected(static_cast<std::size_t>(pages));
    for (int i = 0; i < pages; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
    EXPECT_EQ(headers, expected);

    // Every page carries ink in its header band and both halves of its footer band.
    const QImage first = r.RenderPage(1);
    const int footerTop = first.height() - qRound(CmToLayout(3.0));
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QImage img = r.RenderPage(page);
        EXPECT_TRUE(HasInk(img, QRect(0, 0, img.width(), qRound(CmToLayout(2.0)))));
        EXPECT_TRUE(HasInk(img, QRect(0, footerTop, img.width() / 2, img.height() - footerTop)));
        EXPECT_TRUE(HasInk(
            img, QRect(img.width() / 2, footerTop, img.width() / 2, img.height() - footerTop)));
    }
}

// What each page ends with: for every page (0-based), whether its last piece
// of content is a heading or a table's header row.
std::vector<bool> PagesEndingWithAHeading(const QTextDocument& doc) {
    const double h = doc.pageSize().height();
    std::vector<bool> ends(static_cast<std::size_t>(doc.pageCount()), false);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextTable* table = QTextCursor(b).currentTable();
        if (!table && b.text().trimmed().isEmpty()) continue;
        const double y = doc.documentLayout()->blockBoundingRect(b).top();
        const auto page = static_cast<std::size_t>(y / h);
        if (page >= ends.size()) continue;
        const bool header = table && table->cellAt(b.position()).row() == 0 &&
                            b.charFormat().fontWeight() >= QFont::DemiBold;
        ends[page] = b.blockFormat().headingLevel() > 0 || header;
    }
    return ends;
}

// The first line of text on every page (0-based): the line nearest the top
// of the page, the leftmost of equals.
std::vector<QString> FirstLines(const QTextDocument& doc) {
    const double h = doc.pageSize().height();
    std::vector<QString> first(static_cast<std::size_t>(doc.pageCount()));
    std::vector<QPointF> at(first.size(), QPointF(1e12, 1e12));
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        if (!layout) continue;
        const QRectF box = doc.documentLayout()->blockBoundingRect(b);
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QString text = b.text().mid(line.textStart(), line.textLength()).trimmed();
            if (text.isEmpty()) continue;
            const QPointF pos(box.left() + line.x(), box.top() + line.y());
            const auto page = static_cast<std::size_t>(pos.y() / h);
            if (page >= first.size()) continue;
            QPointF& best = at[page];
            if (pos.y() < best.y() || (pos.y() == best.y() && pos.x() < best.x())) {
                best = pos;
                first[page] = text;
            }
        }
    }
    return first;
}

// The preview shows the pages the PDF gets: as many, each starting with the
// same line, for the default plant's report.
TEST(ShippedReport, PreviewAndPdfHaveTheSamePages) {
    const QString html = DefaultPlantReport();

    TPageRenderer printed;
    printed.LoadHtml(html);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    {
        QPdfWriter writer(path);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        ASSERT_EQ(printed.Print(writer, 1, 99999), TRunResult::Done);
    }
    const int pdfPages = PdfPageCount(path);
    const std::vector<QString> pdfLines = FirstLines(printed.Document());
    ASSERT_GT(pdfPages, 1);
    ASSERT_EQ(static_cast<int>(pdfLines.size()), pdfPages);

    TPageRenderer report;
    report.LoadHtml(html);
    int previewPages = -1;
    std::vector<QString> previewLines;
    ScopedModalRunner runner([&](QDialog& d) {
        if (qobject_cast<TPrnStatusForm*>(&d)) return SpinUntilClosed(d);
        if (auto* preview = qobject_cast<TPreviewForm*>(&d)) {
            previewPages = preview->PageCount();
            previewLines = FirstLines(preview->Pages().Document());
        }
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(ShowPrintPreview(nullptr, report, {}));
    EXPECT_EQ(previewPages, pdfPages);
    EXPECT_EQ(previewLines, pdfLines);
    for (const QString& line : pdfLines) EXPECT_FALSE(line.isEmpty());
}

// The plants whose printed reports the page tests lay out.
const ReportPlant kReportPlants[] = {
    {"default plant", CalculatedDefaults},
    {"50,000 population equivalents", LargeTownPlant},
};

TEST(ShippedReport, NoPageEndsWithAHeading) {
    for (const ReportPlant& c : kReportPlants) {
        SCOPED_TRACE(c.name);
        const QString html = QString::fromStdString(ShippedReport(c.make()).Run("Standard.gpt"));
        TPageRenderer r;
        r.LoadHtml(html);
        ASSERT_GT(r.PageCount(), 1);
        const std::vector<bool> ends = PagesEndingWithAHeading(r.Document());
        for (std::size_t page = 0; page < ends.size(); ++page)
            EXPECT_FALSE(ends[page]) << "page " << page + 1 << " of " << ends.size();
    }
}

TEST(ShippedReport, BreaksBySectionAreThoseSetOneByOne) {
    // The report's pages against the report laid out the plain way: the HTML
    // set into a document of the same fonts, margins and paper, and the
    // kept-with-next breaks set either way, one layout after each break or
    // one for all.
    for (const ReportPlant& c : kReportPlants) {
        SCOPED_TRACE(c.name);
        const QString html = QString::fromStdString(ShippedReport(c.make()).Run("Standard.gpt"));
        TPageRenderer r;
        r.LoadHtml(html);
        const QTextDocument& pages = r.Document();
        struct Search {
            const char* name;
            int (*run)(QTextDocument&);
        };
        for (const Search search : {Search{"one by one", KeepHeadingsOneByOne},
                                    Search{"by section", KeepHeadingsWithNext}}) {
            SCOPED_TRACE(search.name);
            QTextDocument plain;
            plain.documentLayout()->setPaintDevice(pages.documentLayout()->paintDevice());
            plain.setDefaultFont(pages.defaultFont());
            plain.setDefaultStyleSheet(pages.defaultStyleSheet());
            plain.setHtml(html);
            plain.rootFrame()->setFrameFormat(pages.rootFrame()->frameFormat());
            plain.setPageSize(pages.pageSize());
            EXPECT_GT(search.run(plain), 0);
            EXPECT_EQ(BreakPolicies(plain), BreakPolicies(pages));
            EXPECT_EQ(plain.pageCount(), pages.pageCount());
            EXPECT_EQ(FirstLines(plain), FirstLines(pages));
        }
    }
}

}  // namespace
}  // namespace sedrano::test
