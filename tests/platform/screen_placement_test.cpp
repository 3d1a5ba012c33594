/*
 * Tries FrameOnSomeScreen on a 262 by 312 frame at places worked out from the primary screen's
 * available area, and shows that one shared pixel is enough to count as seen.
 */
#include "platform/screen_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

TEST(ScreenPlacement, AFrameCountsAsSeenWhenItOverlapsAScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size(262, 312);
    struct Case {
        const char* what;
        QPoint at;
        bool seen;
    };
    // QRect::right() is the last column inside, so right() + 1 is the first outside. Shifting by
    // 261 and 311 leaves one pixel on the screen.
    const Case cases[] = {
        {"designed place", screen.topLeft() + QPoint(196, 70), true},
        {"one pixel in at the right", QPoint(screen.right() - 0, screen.top()), true},
        {"just beyond the right edge", QPoint(screen.right() + 1, screen.top()), false},
        {"below the screen", QPoint(screen.left(), screen.bottom() + 1), false},
        {"where a second monitor was", screen.topLeft() + QPoint(3000, 100), false},
        {"above and left, one corner in", screen.topLeft() - QPoint(261, 311), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameOnSomeScreen(QRect(c.at, size)), c.seen) << c.what;
}
