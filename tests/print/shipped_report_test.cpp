// The printed report of the default plant: the shipped print template
// generated over the default plant's tables, laid out on pages and printed to
// a PDF file with the page header and footer (kept for a person to look at:
// $SEDRANO_REPORT_PDF, else sedrano-report.pdf in the temporary folder).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include "plant/calc.h"
#include "plant/datamodul.h"
#include "plant/defaults.h"
#include "print/pagedecor.h"
#include "print/pagerenderer.h"
#include "report/report.h"
#include "tests/print/print_support.h"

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

}  // namespace
}  // namespace sedrano::test
