// Where a restored window goes: the stored rectangle against the available
// areas of the screens.
#include "shell/windowplace.h"

#include <string>

#include <QList>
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

}  // namespace
}  // namespace sedrano::test
