// Hostile pages through the real results view and the print report: each
// form that Qt reads differently from a plain tag scanner, or that makes
// Qt's layout slow or large, answers well within a hang's limit, stays
// within its structural bound in Qt's own document, still shows what came
// before it, and says what was cut.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "plant/calc.h"
#include "plant/datamodul.h"
#include "platform/qt/pagefiles.h"
#include "print/documentbounds.h"
#include "print/pagerenderer.h"
#include "report/report.h"
#include "shell/boundedpage.h"
#include "shell/frameview.h"
#include "shell/mainform.h"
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
    const QString elements512 = "elements more than 512 deep";
    const QString rules = "it carries more style rules";
    const QString reduced = "were reduced";
    struct Case {
        const char* name;
        QString body;
        QString note;  // a part of the line that says what was cut
    } const cases[] = {
        {"a blank after '<'", Repeat("< table border=1><tr><td>", 18) + "deep", nesting},
        {"a quote in an unquoted value", Repeat("<table border=a\"b><tr><td>", 18) + "deep",
         nesting},
        {"a character reference in the tag name", Repeat("<t&#97;ble><tr><td>", 18) + "deep",
         nesting},
        {"a quoted tag name", Repeat("<\"table\"><tr><td>", 18) + "deep", nesting},
        {"a tag name that starts with a digit, 60,000 times", Repeat("<1a>", 60000), elements512},
        {"a blank after '<', 60,000 times", Repeat("< b>", 60000), elements512},
        {"a cell outside a table", "<td>x" + Repeat("<table><tr><td>", 4) + "deep", nesting},
        {"a tall image", "<img width=\"10\" height=\"12000000\"><p>x</p>", reduced},
        {"many tall images",
         Repeat("<p><img width=\"10\" height=\"10000\"></p>", 1000) + "<p>x</p>",
         "it is higher than"},
        {"a huge line height",
         "<p style=\"line-height: 100000000%\">" + Repeat("word ", 40) + "</p>", reduced},
        {"a huge font size", "<p style=\"font-size: 100000000px\">x</p>", reduced},
        {"style rules inline",
         "<style>" + Repeat("*{color:red}", 2000) + "</style>" + Repeat("<p>x</p>", 10000), rules},
        {"a linked style sheet",
         "<link rel=\"stylesheet\" type=\"text/css\" href=\"big.css\">" + Repeat("<p>x</p>", 20000),
         rules},
        {"a fan-out of imports", "<style>" + Repeat("@import \"a.css\";", 50) + "</style><p>x</p>",
         rules},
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
        const QString text = view->toPlainText();
        EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);
        EXPECT_LE(TableDepth(*view->document()), 4);
        EXPECT_LE(height, kMaxScreenHeight);
        EXPECT_TRUE(text.startsWith("first")) << text.left(100).toStdString();
        EXPECT_TRUE(text.contains(c.note)) << text.right(300).toStdString();

        // The print report of the same output.
        clock.restart();
        TPageRenderer print;
        print.LoadHtml(BoundedPageHtml(form->Output));
        const int pages = print.PageCount();
        const QString printed = print.Document().toPlainText();
        EXPECT_LT(clock.elapsed(), kAnswerAtOnceMs);
        EXPECT_GE(pages, 1);
        EXPECT_LE(pages, 1300);
        EXPECT_LE(TableDepth(print.Document()), 4);
        EXPECT_TRUE(printed.startsWith("first"));
        EXPECT_TRUE(printed.contains(c.note)) << printed.right(300).toStdString();
    }
}

// The shipped templates hand Qt the very bytes they generate, the same as
// before the pages were bounded as Qt reads them (the digests of the output
// of every load-case row, in turn), and Qt's document of them is within
// every bound, so nothing of it changes before it is laid out.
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
            const QString handed = BoundedPageHtml(out);
            EXPECT_EQ(handed.toUtf8(), QByteArray::fromStdString(out));
            QTextDocument doc;
            doc.setHtml(handed);
            TDocumentLimits limits;
            limits.MaxHeight = kMaxScreenHeight;
            const TDocumentCheck check = BoundDocument(doc, limits);
            EXPECT_FALSE(check.Changed());
            EXPECT_LT(check.Height * 10, kMaxScreenHeight) << "little room left";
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
