// Where a restored window goes: the stored rectangle against the available
// areas of the screens.
#include "shell/windowplace.h"

#include <string>

#include <QList>
#include <QMargins>
#include <QRect>

#include <gtest/gtest.h>

namespace sedrano::test {
namespace {

std::string Text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

TEST(WindowPlace, StoredRectangleAgainstTheScreens) {
    // A 1280 x 1024 screen with a 30-pixel panel at the top; the same screen
    // at scale factor 1.5; a second screen of 1920 x 1080 to the right.
    const QRect main(0, 30, 1280, 994);
    const QRect scaled(0, 20, 853, 663);
    const QRect right(1280, 0, 1920, 1080);
    struct Case {
        const char* name;
        QRect stored;
        QList<QRect> areas;
        QRect expected;
    } const cases[] = {
        {"fits: restored exactly", QRect(100, 80, 700, 500), {main}, QRect(100, 80, 700, 500)},
        {"fills the area exactly", main, {main}, main},
        {"fits the second screen",
         QRect(2000, 100, 800, 600),
         {main, right},
         QRect(2000, 100, 800, 600)},
        {"saved at scale 1, restored at 1.5: shrunk and moved",
         QRect(10, 40, 1260, 960),
         {scaled},
         scaled},
        {"larger than the screen both ways", QRect(-50, -50, 3000, 2000), {main}, main},
        {"wider only: shrunk to the width, height kept",
         QRect(200, 100, 1500, 400),
         {main},
         QRect(0, 100, 1280, 400)},
        {"partly off the right edge: moved left",
         QRect(1180, 100, 600, 400),
         {main},
         QRect(680, 100, 600, 400)},
        {"partly above the panel: moved down",
         QRect(100, 0, 600, 400),
         {main},
         QRect(100, 30, 600, 400)},
        {"partly off the bottom left: moved up and right",
         QRect(-100, 900, 600, 400),
         {main},
         QRect(0, 624, 600, 400)},
        {"across two screens: onto the one it overlaps most",
         QRect(1000, 100, 800, 600),
         {main, right},
         QRect(1280, 100, 800, 600)},
        {"across two screens, mostly the first",
         QRect(900, 100, 500, 600),
         {main, right},
         QRect(780, 100, 500, 600)},
        {"on no screen: onto the primary screen, size kept",
         QRect(5000, -5000, 600, 400),
         {main, right},
         QRect(680, 30, 600, 400)},
        {"on no screen and larger: the primary screen's area",
         QRect(50000, 50000, 20000, 20000),
         {main, right},
         main},
        {"no screens: unchanged", QRect(5000, 5000, 600, 400), {}, QRect(5000, 5000, 600, 400)},
        {"only empty areas: unchanged",
         QRect(5000, 5000, 600, 400),
         {QRect()},
         QRect(5000, 5000, 600, 400)},
        {"an empty primary area is skipped",
         QRect(5000, 5000, 600, 400),
         {QRect(), main},
         QRect(680, 624, 600, 400)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect got = FitOnScreens(c.stored, c.areas);
        EXPECT_EQ(got, c.expected) << Text(got);
        // Whatever moved lies wholly on a screen.
        if (got != c.stored) {
            bool inside = false;
            for (const QRect& area : c.areas) inside = inside || area.contains(got);
            EXPECT_TRUE(inside) << Text(got);
        }
    }
}

// The rectangle is the client area; the window is placed by its frame (the
// margins the window system reports, or the estimate before the first show),
// so that the title bar, the close box and the status bar lie on a screen.
TEST(WindowPlace, FrameAgainstTheScreens) {
    const QRect main(0, 30, 1280, 994);      // a 30-pixel panel at the top
    const QRect whole(0, 0, 1280, 1024);     // no panel
    const QRect scaled(0, 20, 853, 663);     // the first at scale factor 1.5
    const QRect right(1280, 0, 1920, 1080);  // a second screen to the right
    const QMargins estimate = FrameMarginsOrEstimate(QMargins());
    const QMargins reported(1, 22, 1, 4);
    struct Case {
        const char* name;
        QRect stored;
        QList<QRect> areas;
        QMargins frame;
        QRect expected;
    } const cases[] = {
        {"fits as a frame: restored exactly",
         QRect(100, 80, 700, 500),
         {main},
         estimate,
         QRect(100, 80, 700, 500)},
        {"the frame fills the area exactly",
         main.marginsRemoved(reported),
         {main},
         reported,
         main.marginsRemoved(reported)},
        {"the client fits, the title bar would be above the area: moved down",
         QRect(100, 40, 600, 400),
         {main},
         estimate,
         QRect(100, 60, 600, 400)},
        {"a saved y of -500",
         QRect(100, -500, 600, 400),
         {main},
         estimate,
         QRect(100, 60, 600, 400)},
        {"x = 3000: moved left with its border",
         QRect(3000, 100, 600, 400),
         {main},
         estimate,
         QRect(672, 100, 600, 400)},
        {"1280 x 990 from scale 1, restored at 1.5: the frame shrunk onto the screen",
         QRect(0, 0, 1280, 990),
         {scaled},
         estimate,
         QRect(8, 50, 837, 625)},
        {"1280 x 990 at y 0 on a screen without panel, reported margins",
         QRect(0, 0, 1280, 990),
         {whole},
         reported,
         QRect(1, 22, 1278, 990)},
        {"1280 x 990 as the window system placed it: restored exactly",
         QRect(1, 22, 1278, 990),
         {whole},
         reported,
         QRect(1, 22, 1278, 990)},
        {"larger than the screen: the frame fills the area",
         QRect(-50, -50, 3000, 2000),
         {main},
         estimate,
         QRect(8, 60, 1264, 956)},
        {"on the second screen, the title bar above it",
         QRect(2000, 10, 800, 600),
         {main, right},
         estimate,
         QRect(2000, 30, 800, 600)},
        {"on no screen: onto the primary screen, size kept",
         QRect(5000, -5000, 600, 400),
         {main, right},
         estimate,
         QRect(672, 60, 600, 400)},
        {"no screens: unchanged",
         QRect(5000, 5000, 600, 400),
         {},
         estimate,
         QRect(5000, 5000, 600, 400)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect got = FitOnScreens(c.stored, c.areas, c.frame);
        EXPECT_EQ(got, c.expected) << Text(got);
        // Whatever moved lies wholly on a screen with its frame.
        if (got != c.stored) {
            bool inside = false;
            for (const QRect& area : c.areas)
                inside = inside || area.contains(got.marginsAdded(c.frame));
            EXPECT_TRUE(inside) << Text(got);
        }
    }
    // Margins the window system reported are used as they are.
    EXPECT_EQ(FrameMarginsOrEstimate(reported), reported);
    EXPECT_EQ(estimate, QMargins(8, 30, 8, 8));
}

}  // namespace
}  // namespace sedrano::test
