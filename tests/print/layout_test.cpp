// The preview's zoom and layout rules.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "print/previewlayout.h"

namespace sedrano::test {
namespace {

// An A4 page at 96 pixels per inch.
TPageGeometry A4() {
    TPageGeometry g;
    g.Width = 210 / 25.4 * 96;
    g.Height = 297 / 25.4 * 96;
    return g;
}

TEST(PreviewZoom, ZoomInStopsAtTwenty) {
    std::vector<double> seen;
    double z = 19.0;
    for (int i = 0; i < 3; ++i) seen.push_back(z = ZoomIn(z));
    EXPECT_EQ(seen, (std::vector<double>{28.5, 28.5, 28.5}));
    EXPECT_DOUBLE_EQ(ZoomIn(1.0), 1.5);
    EXPECT_DOUBLE_EQ(ZoomIn(20.0), 20.0);
}

TEST(PreviewZoom, ZoomOutStopsAtOneTenth) {
    struct Case {
        double from, to;
    } const cases[] = {{1.5, 1.0}, {0.15, 0.1}, {0.1, 0.1}, {0.12, 0.08}, {0.08, 0.08}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_NEAR(ZoomOut(c.from), c.to, 1e-12);
    }
    double z = 1.0;
    int clicks = 0;
    while (ZoomOut(z) != z && clicks < 100) z = ZoomOut(z), ++clicks;
    EXPECT_LE(z, 0.1);
    EXPECT_GT(z, 0.1 / 1.5);
    EXPECT_EQ(clicks, 6);  // 1 / 1.5^6 = 0.088
}

TEST(PreviewZoom, EntryFactors) {
    const double factors[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
    for (int entry = 3; entry < kZoomEntries; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_DOUBLE_EQ(ZoomOfEntry(entry, 7.0, QSize(500, 500), 96, A4()), factors[entry - 3]);
    }
    EXPECT_DOUBLE_EQ(ZoomOfEntry(kZoomUser, 7.0, QSize(500, 500), 96, A4()), 7.0);
    EXPECT_DOUBLE_EQ(ZoomOfEntry(12, 7.0, QSize(500, 500), 96, A4()), 1.0);
    EXPECT_DOUBLE_EQ(ZoomOfEntry(-5, 7.0, QSize(500, 500), 96, A4()), 1.0);
}

TEST(PreviewLayout, FitPageAndFitWidth) {
    const TPageGeometry g = A4();
    struct Case {
        int entry;
        int ppi;
        QSize visible;
        QSize page;
    } const cases[] = {
        // Page height = visible height - 20.
        {kZoomFitPage, 96, QSize(1000, 820), QSize(qRound(800 * g.Width / g.Height), 800)},
        {kZoomFitPage, 120, QSize(1000, 820), QSize(qRound(800 * g.Width / g.Height), 800)},
        // Page width = visible width - 20.
        {kZoomFitWidth, 96, QSize(620, 400), QSize(600, qRound(600 * g.Height / g.Width))},
        // None selected counts as fit page.
        {-1, 96, QSize(1000, 820), QSize(qRound(800 * g.Width / g.Height), 800)},
        // 100 % is the paper's real size at the screen's pixels per inch.
        {6, 96, QSize(300, 300), QSize(794, 1123)},
        {6, 144, QSize(300, 300), QSize(1191, 1684)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << " at " << c.ppi);
        const TPreviewLayout l = LayoutPreview(c.entry, 1.0, false, c.visible, c.visible, c.ppi, g);
        EXPECT_NEAR(l.PageSize.width(), c.page.width(), 1);
        EXPECT_NEAR(l.PageSize.height(), c.page.height(), 1);
        EXPECT_FALSE(l.SecondVisible);
    }
}

TEST(PreviewLayout, FitPageInTwoPageMode) {
    const TPageGeometry g = A4();
    const QSize visible(1400, 820);
    const TPreviewLayout l = LayoutPreview(kZoomFitPage, 1.0, true, visible, visible, 96, g);
    // The height of one page fits.
    EXPECT_EQ(l.PageSize.height(), 800);
    EXPECT_TRUE(l.SecondVisible);
    // Side by side, 20 apart, on one line.
    EXPECT_EQ(l.SecondPos.x(), l.FirstPos.x() + l.PageSize.width() + 20);
    EXPECT_EQ(l.SecondPos.y(), l.FirstPos.y());
    // Centred: the space left of the first page equals the space right of the
    // second (to a pixel of integer halving).
    const int leftGap = l.FirstPos.x();
    const int rightGap = l.ContainerSize.width() - (l.SecondPos.x() + l.PageSize.width());
    EXPECT_NEAR(leftGap, rightGap, 1);
    EXPECT_EQ(l.ContainerSize, QSize(1399, 820));  // the needed height is larger
    EXPECT_EQ(l.FirstPos.y(), 10);                 // the page fills the height
    EXPECT_FALSE(l.ScrollBars);
}

TEST(PreviewLayout, SmallPageIsCentredBothWays) {
    const TPreviewLayout l =
        LayoutPreview(3, 1.0, false, QSize(1000, 1000), QSize(1000, 1000), 96, A4());
    // 25 %: 198 by 281.
    EXPECT_EQ(l.PageSize, QSize(198, 281));
    EXPECT_EQ(l.ContainerSize, QSize(999, 999));
    EXPECT_EQ(l.FirstPos, QPoint(999 / 2 - 198 / 2, 999 / 2 - 281 / 2));
    EXPECT_FALSE(l.ScrollBars);
}

TEST(PreviewLayout, LargePageNeedsScrollBars) {
    const TPreviewLayout l =
        LayoutPreview(9, 1.0, false, QSize(800, 600), QSize(780, 580), 96, A4());
    // 200 %: larger than the box; the container holds it with 10 around.
    EXPECT_EQ(l.PageSize, QSize(1587, 2245));
    EXPECT_EQ(l.ContainerSize, QSize(1607, 2265));
    EXPECT_EQ(l.FirstPos, QPoint(10, 10));
    EXPECT_TRUE(l.ScrollBars);
}

TEST(PreviewLayout, OnlyTheFirstPageDecidesTheScrollBars) {
    // Two pages do not fit side by side, but one does: no scroll bars.
    const TPreviewLayout l =
        LayoutPreview(3, 1.0, true, QSize(300, 400), QSize(300, 400), 96, A4());
    EXPECT_GT(l.ContainerSize.width(), 300);
    EXPECT_FALSE(l.ScrollBars);
}

TEST(PreviewLayout, ClickedPointComesToTheMiddle) {
    EXPECT_EQ(ScrollToClickedPoint(QSize(2000, 3000), 0.5, 0.25, QSize(800, 600)),
              QPoint(1000 - 400, 750 - 300));
    EXPECT_EQ(ScrollToClickedPoint(QSize(1001, 1000), 0.5, 0.0, QSize(801, 600)),
              QPoint(500 - 400, -300));
}

TEST(PreviewPages, BoxesAndButtons) {
    struct Case {
        int cur, count;
        bool two;
        TShownPages shown;
        bool back, next;
    } const cases[] = {
        // One page: Back and Next disabled; the second box stays empty.
        {0, 1, false, {0, -1}, false, false},
        {0, 1, true, {0, -1}, false, false},
        // Three pages in two-page mode, Next by one page each time.
        {0, 3, true, {0, 1}, false, true},
        {1, 3, true, {1, 2}, true, true},
        {2, 3, true, {2, -1}, true, false},
        // One-page mode never fills the second box.
        {1, 3, false, {1, -1}, true, true},
        // No page at all.
        {0, 0, true, {-1, -1}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cur << "/" << c.count << (c.two ? " two" : " one"));
        EXPECT_EQ(ShownPages(c.cur, c.count, c.two), c.shown);
        EXPECT_EQ(CanGoBack(c.cur), c.back);
        EXPECT_EQ(CanGoNext(c.cur, c.count), c.next);
    }
}

}  // namespace
}  // namespace sedrano::test
