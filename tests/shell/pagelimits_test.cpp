// Hostile pages through the real results view and the print report: each
// form that Qt once read differently from a tag scanner, or that makes Qt's
// layout slow or large, reaches Qt only as the page cleaner wrote it,
// answers well within a hang's limit, stays within its structural bound in
// Qt's own document, still shows what came before it, and says which bound
// cut it.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <cmath>
#include <memory>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "plant/calc.h"
#include "plant/datamodul.h"
#include "platform/qt/pagefiles.h"
#include "print/documentbounds.h"
#include "print/pagerenderer.h"
#include "report/report.h"
#include "shell/frameview.h"
#include "shell/mainform.h"
#include "shell/pagehtml.h"
#include "shell/views.h"
#include "tests/shell/shell_support.h"
#include "tests/support/calc_test_support.h"
#include "tests/support/qtfiles.h"
#include "tests/support/reportplants.h"
#include "tests/support/timelimits.h"

namespace sedrano::test {
namespace {

// The shipped templates' output as it was before pages were read as Qt
// reads them.
const char* const kDigests[] = {
    "fa29f93d8b83d375935a1795e3a773054744abe6d21111f75975323d9828257e",
    "a84ade49d0080e820992a1effb1ef95bbcab7dee55d184787aa91572eecee815",
    "16476508125ad1b409f444b9015be5b7454d434b30e709b8b47bcae70c5e79a7",
    "25f1a3d4c5b10889832321b9d9db57cfb0527dff89372fe716d1a609f364ed47",
    "6b1f7a7cc47fcd80f689a397732fd2f5bb5de35c8b871df83ce1fabdb7ffe178",
    "3aa92c5c1d04726e1090a1a0ffba52b34a5bb4088794cf38e06fbef36c01d306",
    "103482434c09d26b82f8cf00a3889e7ae726024d37f742d72997a2bd74e67278",
    "dd2be4eda8d0611781011c22584eb2ecdbf145d3913a049dc65407304395e0f0",
    "9b8a5f18714cef78e337e633851d149593c54bcc31c9d5aea2d4f1789630e8bd",
};

QString Repeat(const QString& s, int n) {
    return s.repeated(n);
}

class PageLimitsTest : public ShellFixture {
  protected:
    std::unique_ptr<TMainForm> Window() {
        auto form =
            std::make_unique<TMainForm>(QStringList{}, std::vector<TMainFormPlugin>{AttachViews});
        form->FirstIdle = false;
        return form;
    }
};

TEST_F(PageLimitsTest, HostilePagesAnswerWithinTheirBoundsAndSayWhatWasCut) {
    QDir().mkpath(root + "/t");
    // One picture of 3,000 x 3,000 pixels: 9 M of the page's 16 M.
    QImage big(3000, 3000, QImage::Format_RGB32);
    big.fill(Qt::white);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        big.save(&buffer, "PNG");
    }
    big = QImage();
    WriteFile(root + "/t/big.png", png);
    const QString data = "<img src=\"" + root + "/t/big.png\"><img src=\"data:image/png;base64," +
                         QString::fromLatin1(png.toBase64()) + "\">";
    WriteFile(root + "/t/big.css", Repeat("* { color: red }\n", 150000).toUtf8());
    WriteFile(root + "/t/a.css", "p { color: blue }");

    const QString nesting = "it nests tables more than 4 deep";
    const QString depth = "it nests elements more than 200 deep";
    const QString rules = "it carries more than 256 style rules";
    const QString sheet = "a linked or imported style sheet keeps its first 64 rules";
    const QString matches = "its style rules times the depth of its elements pass";
    const QString higher = "it is higher than";
    const QString grid = "a table has more than 30000 cells in its grid";
    const QString bytes = "it is larger than 256 KB";
    // A form the cleaner bounds by its values alone: nothing is cut.
    const QString whole;
    struct Case {
        const char* name;
        QString body;
        QString note;  // a part of the line that says what was cut
        QString last = {};  // the text the page ends with when nothing is cut
    } const cases[] = {
        // Forms Qt once read as tags where the scan did not: to the parser
        // they are text, and so to Qt.
        {"a blank after '<'", Repeat("< table border=1><tr><td>", 18) + "deep", whole, "deep"},
        {"a quote in an unquoted value", Repeat("<table border=a\"b><tr><td>", 18) + "deep",
         nesting},
        // Its cells get tables of their own.
        {"a character reference in the tag name", Repeat("<t&#97;ble><tr><td>", 18) + "deep",
         nesting},
        {"a quoted tag name", Repeat("<\"table\"><tr><td>", 18) + "deep", whole, "deep"},
        // Text, written with references: past the bytes of a page.
        {"a tag name that starts with a digit, 60,000 times", Repeat("<1a>", 60000) + "<p>x</p>",
         bytes},
        {"a blank after '<', 60,000 times", Repeat("< b>", 60000) + "<p>x</p>", bytes},
        {"divs 10,000 deep", Repeat("<div>a", 10000), depth},
        // Style rules the scan did not see.
        {"a reference in the style tag's name",
         "<st&#121;le>" + Repeat("*{color:red}", 2000) + "</style>" + Repeat("<p>x</p>", 10000),
         whole, "x"},
        {"a letter Qt folds to 's' in the style tag's name",
         "<\u017Ftyle>" + Repeat("*{color:red}", 2000) + "</style>" + Repeat("<p>x</p>", 10000),
         whole, "x"},
        {"style text twice",
         Repeat("<style>" + Repeat("p{color:red}", 200) + "</style>", 2) + "<p>x</p>", rules},
        {"rules times ancestors",
         "<style>" + Repeat("div p {color:red}", 120) + "</style>" +
             Repeat(Repeat("<div>", 150) + Repeat("<p>x</p>", 60) + Repeat("</div>", 150), 3),
         matches},
        {"style rules inline",
         "<style>" + Repeat("*{color:red}", 2000) + "</style>" + Repeat("<p>x</p>", 10000), rules},
        {"a linked style sheet",
         "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + root + "/t/big.css\">" +
             Repeat("<p>x</p>", 20000),
         sheet},
        {"a fan-out of imports", "<style>" + Repeat("@import \"a.css\";", 50) + "</style><p>x</p>",
         whole, "x"},
        // Wide tables.
        {"a few rows with a huge column span",
         "<table>" + Repeat("<tr><td colspan=\"2147483647\">x</td><td>y</td></tr>", 5) +
             "</table><p>x</p>",
         whole, "x"},
        {"a row of many cells, then many rows",
         "<table><tr>" + Repeat("<td>x</td>", 3000) + "</tr>" + Repeat("<tr><td>y</td></tr>", 3000) +
             "</table>",
         grid},
        // Heights the estimate once missed.
        {"forced lines at a huge line height",
         "<p style=\"white-space: pre; line-height: 100000px\">" + Repeat("x\n", 20000) + "</p>",
         higher},
        {"line breaks at a huge line height",
         "<p style=\"line-height: 100000px\">" + Repeat("x<br>", 20000) + "</p>", higher},
        {"line separators at a huge line height",
         "<p style=\"white-space: pre; line-height: 1000%; font-size: 400px\">" +
             Repeat("x\u2028", 20000) + "</p>",
         higher},
        {"negative line heights",
         Repeat("<p style=\"line-height: -100000px\">x</p>", 50) +
             "<p style=\"line-height: -1e30%\">" + Repeat("x<br>", 100) + "</p><p>x</p>",
         whole, "x"},
        {"images without a source, one side given",
         Repeat("<img width=\"10000\">", 200) + "<p>x</p>", higher},
        {"sizes past Qt's layout range",
         Repeat("<p><img width=\"10\" height=\"40000000\"></p>", 200), higher},
        {"a cell outside a table", "<td>x" + Repeat("<table><tr><td>", 4) + "deep", nesting},
        {"a tall image", "<img width=\"10\" height=\"12000000\"><p>x</p>", whole, "x"},
        {"many tall images",
         Repeat("<p><img width=\"10\" height=\"10000\"></p>", 1000) + "<p>x</p>", higher},
        {"a huge line height",
         "<p style=\"line-height: 100000000%\">" + Repeat("word ", 40) + "</p>", whole, "word"},
        {"a huge font size", "<p style=\"font-size: 100000000px\">x</p>", whole, "x"},
        {"an image and its data URL", data, "million pixels on this page are not shown"},
    };

    auto form = Window();
    auto* views = dynamic_cast<TViewsPart*>(form->Views());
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
        ASSERT_NE(view, nullptr);
        const double height = view->document()->size().height();  // the whole page laid out
        const QString text = view->toPlainText().trimmed();
        EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);
        EXPECT_LE(TableDepth(*view->document()), page::kMaxTableDepth);
        EXPECT_GE(height, 0);
        EXPECT_LE(height, page::kMaxScreenHeight);
        EXPECT_TRUE(text.startsWith("first")) << text.left(100).toStdString();
        if (!c.note.isEmpty()) {
            EXPECT_TRUE(text.contains(c.note)) << text.right(300).toStdString();
        } else {
            EXPECT_FALSE(text.contains("was cut here")) << text.right(300).toStdString();
            if (!c.last.isEmpty()) {
                EXPECT_TRUE(text.endsWith(c.last)) << text.right(100).toStdString();
            }
        }

        // The print report of the same output.
        clock.restart();
        TPageRenderer print;
        TPageHtmlOptions options;
        options.ProgramRules = kReportStyleRules;
        print.LoadHtml(PageHtml(form->Output, options));
        const int pages = print.PageCount();
        const QString printed = print.Document().toPlainText();
        EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);
        EXPECT_GE(pages, 1);
        EXPECT_LE(pages, page::kMaxReportPages);
        EXPECT_LE(TableDepth(print.Document()), page::kMaxTableDepth);
        EXPECT_TRUE(printed.startsWith("first"));
        if (!c.note.isEmpty()) {
            EXPECT_TRUE(printed.contains(c.note) || printed.contains("it has more than 1000 pages"))
                << printed.right(300).toStdString();
        }
    }
}

// The results page of a document as the view lays it out: its width, drawn
// on white.
QImage ScreenImage(const QTextDocument& shown) {
    std::unique_ptr<QTextDocument> doc(shown.clone());
    doc->setTextWidth(800);
    QImage image(800, static_cast<int>(std::ceil(doc->size().height())), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    doc->drawContents(&painter);
    return image;
}

// Qt's documents of the raw and the cleaned page are the same: their
// toHtml(), or else the results page and every print page pixel for pixel.
void ExpectSameLook(const std::string& raw, const QString& cleaned, bool print) {
    QTextDocument a;
    QTextDocument b;
    a.setHtml(QString::fromUtf8(raw));
    b.setHtml(cleaned);
    if (a.toHtml() == b.toHtml()) return;
    if (!print) {
        EXPECT_EQ(ScreenImage(a), ScreenImage(b)) << "the results page looks different";
        return;
    }
    TPageRenderer before;
    TPageRenderer after;
    before.LoadHtml(QString::fromUtf8(raw));
    after.LoadHtml(cleaned);
    ASSERT_EQ(before.PageCount(), after.PageCount());
    for (int page = 1; page <= before.PageCount(); ++page)
        EXPECT_EQ(before.RenderPage(page), after.RenderPage(page)) << "print page " << page;
}

// The shipped templates generate the same bytes as before the pages were
// cleaned (the digests of the output of every load-case row, in turn); Qt
// builds the same document of the cleaned page as of the raw one (or the
// same pixels), and that document is within every bound, so nothing of it
// changes before it is laid out. An export is not laid out: its bytes only.
TEST(ShippedPages, ReachQtByteForByteAndWithinEveryBound) {
    const std::filesystem::path ship = SEDRANO_SOURCE_DIR "/resources/ship";
    auto read = [&](const char* name) {
        std::ifstream in(ship / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    struct Case {
        const char* plant;
        TPlantData (*make)();
        const char* file;
        const char* digest;  // SHA-256 of the rows' output, one after the other
    } const cases[] = {
        {"default", CalculatedDefaults, "Standard.gst", kDigests[0]},
        {"default", CalculatedDefaults, "Standard.gpt", kDigests[1]},
        {"default", CalculatedDefaults, "Standard.gxt", kDigests[2]},
        {"typical",
         [] {
             TPlantData p = TypicalPlant();
             CalcAll(p);
             return p;
         },
         "Standard.gst", kDigests[3]},
        {"typical",
         [] {
             TPlantData p = TypicalPlant();
             CalcAll(p);
             return p;
         },
         "Standard.gpt", kDigests[4]},
        {"typical",
         [] {
             TPlantData p = TypicalPlant();
             CalcAll(p);
             return p;
         },
         "Standard.gxt", kDigests[5]},
        {"50,000 PE", LargeTownPlant, "Standard.gst", kDigests[6]},
        {"50,000 PE", LargeTownPlant, "Standard.gpt", kDigests[7]},
        {"50,000 PE", LargeTownPlant, "Standard.gxt", kDigests[8]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.plant) + ", " + c.file);
        TDataModul dm;
        dm.Rec = c.make();
        dm.RecordToTables();
        TDataSetList sets{&dm.dp, &dm.dl, &dm.d};
        TReport report;
        report.DataSets(&sets);
        report.LoadVarNames((ship / "VarNames.tra").string());
        QCryptographicHash all(QCryptographicHash::Sha256);
        for (int row = 0; row < 4; ++row) {
            SCOPED_TRACE(row);
            report.SetCurrentRow(static_cast<std::uint8_t>(row));
            TTemplateStream stream{read(c.file), 0};
            std::string out;
            report.Generate(&stream, &out, ship.string());
            all.addData(QByteArrayView(out.data(), static_cast<qsizetype>(out.size())));
            if (std::string_view(c.file) == "Standard.gxt") continue;  // exported, not shown
            const bool print = std::string_view(c.file) == "Standard.gpt";
            TPageHtmlOptions options;
            if (print) options.ProgramRules = kReportStyleRules;
            const page::TCleanPage clean = CleanedPage(out, options);
            EXPECT_EQ(clean.Cut, page::TCutReason::None);
            const QString handed = QString::fromStdString(clean.Html);
            ExpectSameLook(out, handed, print);
            QTextDocument doc;
            doc.setHtml(handed);
            TDocumentLimits limits;
            limits.MaxHeight = page::kMaxScreenHeight;
            const TDocumentCheck check = BoundDocument(doc, limits);
            EXPECT_FALSE(check.Changed());
            EXPECT_LT(check.Height * 10, page::kMaxScreenHeight) << "little room left";
        }
        EXPECT_EQ(all.result().toHex().toStdString(), c.digest);
    }
}

// The decoded pixels of one page: what the budget holds is shown, the rest
// is refused, however the images are named.
TEST(PageImageBudget, ImagesOfOnePageShareOneBudget) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    struct Case {
        const char* name;
        qint64 budget;
        int images;
        int shown;
    } const cases[] = {
        {"all fit", 100000, 5, 5},
        {"exactly two fit", 20000, 5, 2},
        {"none fit", 9999, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TImageBudget budget(c.budget);
        const TImageBudget::TUse use(budget);
        int shown = 0;
        for (int i = 0; i < c.images; ++i) shown += DecodePageImage(png).width() == 100 ? 1 : 0;
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(budget.Refused(), c.images - c.shown);
    }
    // Without a budget in force an image has one of its own.
    EXPECT_EQ(DecodePageImage(png).size(), QSize(100, 100));
}

TEST(PageStyleSheets, LoadedSheetsKeepTheirFirstSelectors) {
    struct Case {
        const char* name;
        QByteArray css;
        int selectors;
        QByteArray kept;
    } const cases[] = {
        {"within", "a { x: 1 } b { y: 2 }", 4, "a { x: 1 } b { y: 2 }"},
        {"cut after whole rules", "a { x: 1 } b, c { y: 2 } d { z: 3 }", 3,
         "a { x: 1 } b, c { y: 2 }"},
        {"commas in values are no selectors", "a { font-family: A, B, C } b { }", 2,
         "a { font-family: A, B, C } b { }"},
        {"an import past the room is dropped", "@import \"x.css\"; a { }", 1, " a { }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CutStyleSheet(c.css, c.selectors), c.kept);
    }
}

}  // namespace
}  // namespace sedrano::test
