// Every window the table opens stands inside the screen's available area, at every zoom the
// table can take on it: beside the table where there is room, else over it, and given scroll
// bars rather than cut where it is larger than the screen. Run on screens of 800 x 600,
// 1920 x 1080 and 3840 x 2160.

#include "game/advice/tfm_strategy.h"
#include "game/advice/tfm_your_play.h"
#include "game/dialogs/help_window.h"
#include "game/dialogs/tfm_player.h"
#include "platform/zoom.h"
#include "tests/support/table_play.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QRect Room() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

std::string Text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// The scroll area a window larger than the screen is given.
QScrollArea* ScrollBars(const QWidget& window) {
    return window.findChild<QScrollArea*>(QStringLiteral("lunvexScrolled"),
                                          Qt::FindDirectChildrenOnly);
}

// Inside the room; clear of the table where the room has space for it beside the table;
// and its whole content reachable.
void ExpectFits(const QWidget& window, const QRect& table, QSize designed, const char* what) {
    SCOPED_TRACE(what);
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(Room().contains(frame)) << Text(frame) << " in " << Text(Room());
    const bool roomBeside = Room().right() - table.right() >= frame.width() ||
                            table.left() - Room().left() >= frame.width();
    if (roomBeside && frame.height() <= Room().height()) {
        EXPECT_FALSE(frame.intersects(table)) << Text(frame) << " over " << Text(table);
    }
    if (designed.isEmpty())
        return;
    const QSize content = Zoomed(designed);
    if (window.width() >= content.width() && window.height() >= content.height())
        return;
    const auto* area = ScrollBars(window);
    ASSERT_NE(area, nullptr) << "larger than the screen, and no scroll bars";
    EXPECT_EQ(area->widget()->size(), content) << "the content keeps its size";
    EXPECT_EQ(area->verticalScrollBar()->isVisible(), window.height() < content.height());
}

// Opens a modal window with open, and checks it once it is shown.
void CheckModal(const std::function<void()>& open, const QRect& table, QSize designed,
                const char* what) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr) << what;
        seen = true;
        QTest::qWait(20); // the window lays itself out once shown
        ExpectFits(*modal, table, designed, what);
        modal->close();
    });
    open();
    EXPECT_TRUE(seen) << what;
}

} // namespace

TEST(WindowFit, EveryWindowStandsInsideTheScreenAtEveryZoom) {
    // The largest zoom the table itself fits the screen at.
    const int largest = std::max(1, std::min(Room().width() / 262, Room().height() / 312));
    for (int zoom = 1; zoom <= largest; ++zoom) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        TablePlay t(30);
        // The table makes its statistics dialog, as the program's does.
        t->FM_Stats = nullptr;
        t.LoadDisplay();
        t->Language = QStringLiteral("ENG");
        t->ChangeZoom(zoom);
        ASSERT_EQ(Zoom(), zoom);
        t->move(Room().topLeft() + QPoint(Zoomed(20), Zoomed(20)));
        const QRect table = t->frameGeometry();
        ASSERT_TRUE(Room().contains(table));

        QTest::mouseClick(t->BT_Help, Qt::LeftButton);
        ASSERT_NE(t->FM_Help, nullptr);
        ExpectFits(*t->FM_Help, table, {}, "help");
        t->FM_Help->close();

        QTest::keyClick(t.w.get(), Qt::Key_P);
        ASSERT_NE(t->FM_YourPlay, nullptr);
        ExpectFits(*t->FM_YourPlay, table, {440, 500}, "your play");
        t->FM_YourPlay->close();

        QTest::keyClick(t.w.get(), Qt::Key_R);
        ASSERT_NE(t->FM_Strategy, nullptr);
        ExpectFits(*t->FM_Strategy, table, {520, 500}, "strategy");
        t->FM_Strategy->close();

        CheckModal([&] { QTest::mouseClick(t->BT_Stats, Qt::LeftButton); }, table, {295, 402},
                   "statistics");
        CheckModal([&] { QTest::mouseClick(t->BT_Info, Qt::LeftButton); }, table, {329, 353},
                   "about");
        CheckModal([&] { QTest::mouseClick(t->BT_Quit, Qt::LeftButton); }, table, {},
                   "message box");
        TFM_Player player;
        CheckModal([&] { player.exec(); }, QRect(), {380, 113}, "player dialog");
        t->ChangeZoom(0);
    }
    SetZoom(1);
}

TEST(WindowFit, AWindowWithScrollBarsStillWorksAndFollowsTheZoom) {
    const int largest = std::max(1, std::min(Room().width() / 262, Room().height() / 312));
    TablePlay t(30);
    t.LoadDisplay();
    t->ChangeZoom(largest);
    QTest::keyClick(t.w.get(), Qt::Key_P);
    ASSERT_NE(t->FM_YourPlay, nullptr);
    // The close button works wherever the window stands, scrolled or not.
    ASSERT_TRUE(t->FM_YourPlay->isVisible());
    t->FM_YourPlay->BT_Close->click();
    EXPECT_FALSE(t->FM_YourPlay->isVisible());
    if (auto* area = ScrollBars(*t->FM_YourPlay)) {
        t->ChangeZoom(1);
        EXPECT_EQ(area->widget()->size(), QSize(440, 500));
    }
    t->ChangeZoom(0);
    SetZoom(1);
}
