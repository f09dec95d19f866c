// The header and footer drawn on every printed page.
#include <QFontMetricsF>
#include <QPainter>

#include <gtest/gtest.h>

#include "print/pagedecor.h"
#include "print/pagerenderer.h"
#include "tests/print/print_support.h"

namespace sedrano::test {
namespace {

TEST(PrintHeader, Texts) {
    struct Case {
        int page;
        const char* text;
    } const cases[] = {
        {3, "-  3 -"}, {12, "- 12 -"}, {1, "-  1 -"}, {99, "- 99 -"}, {100, "- 100 -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(PrintHeaderText(c.page), QLatin1String(c.text));
    }
}

// A page of the report with the program's header and footer, rendered at
// `scale` times the layout resolution.
QImage DecoratedPage(int page, const QString& fileName, double scale = 1.0) {
    TPageRenderer r;
    r.LoadHtml(QStringLiteral("<p>Body</p>"));
    r.Events().OnHeader = [](QPainter& p, int n, double w, double, bool&) {
        DrawPrintHeader(p, n, w);
    };
    r.Events().OnFooter = [&](QPainter& p, int, double w, double, bool&) {
        DrawPrintFooter(p, fileName, QStringLiteral("Sedrano Version 2.01"), w);
    };
    return r.RenderPage(page, scale);
}

TEST(PrintHeader, CentredAndAsFarDownAsItIsWide) {
    for (double scale : {1.0, 3.0}) {
        SCOPED_TRACE(scale);
        const QImage img = DecoratedPage(1, QString(), scale);
        const int band = qRound(2.0 / 2.54 * 96 * scale);
        const QRect ink = InkBox(img, QRect(0, 0, img.width(), band));
        ASSERT_FALSE(ink.isEmpty());
        // Centred on the paper width.
        EXPECT_NEAR(ink.center().x(), img.width() / 2.0, 2 * scale);
        // The text's top edge lies as far below the band's top as the text is
        // wide (its advance in Arial 8 at 96 dpi); the ink starts a little
        // below the top of the text's box.
        QImage layout(1, 1, QImage::Format_RGB32);
        layout.setDotsPerMeterX(qRound(96 / 0.0254));
        layout.setDotsPerMeterY(qRound(96 / 0.0254));
        QPainter p(&layout);
        SetLayoutFont(p, QStringLiteral("Arial"), 8);
        const double width = QFontMetricsF(p.font(), &layout).horizontalAdvance(PrintHeaderText(1));
        p.end();
        EXPECT_GT(width, 15);
        EXPECT_LT(width, 45);
        EXPECT_NEAR(ink.width() / scale, width, 6);
        EXPECT_GE(ink.top() / scale, width - 0.5);
        EXPECT_LT(ink.top() / scale, width + 6);
        EXPECT_LT(ink.bottom(), band);
    }
}

TEST(PrintFooter, WithoutFileOnlyTheProductText) {
    const QImage img = DecoratedPage(1, QString());
    const int bandTop = img.height() - qRound(3.0 / 2.54 * 96);
    const QRect left(0, bandTop, img.width() / 2, img.height() - bandTop);
    const QRect right(img.width() / 2, bandTop, img.width() / 2, img.height() - bandTop);
    EXPECT_FALSE(HasInk(img, left));
    const QRect ink = InkBox(img, right);
    ASSERT_FALSE(ink.isEmpty());
    // Right-aligned at 75 pixels from the paper's right edge, top at 40.
    EXPECT_LE(ink.right(), img.width() - 75);
    EXPECT_GE(ink.right(), img.width() - 75 - 6);
    EXPECT_NEAR(ink.top() - bandTop, 40 + 2, 3);
}

TEST(PrintFooter, FileNameWithoutItsFolderAtTheLeft) {
    const QImage withFile = DecoratedPage(1, QStringLiteral("/home/eng/plants/Northfield.gda"));
    const QImage bare = DecoratedPage(1, QStringLiteral("Northfield.gda"));
    const int bandTop = withFile.height() - qRound(3.0 / 2.54 * 96);
    const QRect left(0, bandTop, withFile.width() / 2, withFile.height() - bandTop);
    const QRect ink = InkBox(withFile, left);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.left(), 50, 2);
    EXPECT_NEAR(ink.top() - bandTop, 40 + 2, 3);
    // The folder is not drawn: the same ink as the bare name.
    EXPECT_EQ(InkBox(bare, left), ink);
}

}  // namespace
}  // namespace sedrano::test
