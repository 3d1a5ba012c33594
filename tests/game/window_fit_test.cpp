// Every window the table opens stands inside the screen's available area, at every zoom the
// table can take on it: at the largest zoom, up to the table's, at which it fits, beside the
// table where there is room, else over it, and given scroll bars rather than cut where it is
// larger than the screen even at 1x. Run on screens of 800 x 600, 1920 x 1080 and
// 3840 x 2160.

#include "game/advice/chart_list.h"
#include "game/advice/mistake_choices.h"
#include "game/advice/mistake_list.h"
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
    if (!table.isEmpty()) {
        EXPECT_NE(frame.intersected(table), table) << "the table wholly hidden";
    }
    if (designed.isEmpty())
        return;
    // The largest zoom at which it fits, up to the table's.
    const int own = ZoomOf(&window);
    EXPECT_LE(own, Zoom());
    const QSize fits = Room().size() - (frame.size() - window.size());
    if (own < Zoom()) {
        const QSize larger = designed * (own + 1);
        EXPECT_TRUE(larger.width() > fits.width() || larger.height() > fits.height())
            << "it would fit at " << own + 1;
    }
    const QSize content = designed * own;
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
        // A large window's scroll area takes its size from a layout, a few events later.
        if (QScrollArea* area = ScrollBars(*modal)) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return area->size() == modal->size(); }, 5000));
        }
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
        EXPECT_EQ(ZoomOf(t->FM_Help),
                  std::min(zoom, LargestZoomFitting({540, 520}, Room().size())));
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
        CheckModal([&] { QTest::keyClick(t.w.get(), Qt::Key_F); }, table, {520, 400}, "fair play");
        QTest::keyClick(t.w.get(), Qt::Key_P);
        CheckModal([&] { t->FM_YourPlay->BT_HowAmIDoing->click(); }, table, {480, 420},
                   "how am I doing");
        t->FM_YourPlay->close();
        CheckModal([&] { QTest::mouseClick(t->BT_Quit, Qt::LeftButton); }, table, {},
                   "message box");
        TFM_Player player;
        CheckModal([&] { player.exec(); }, QRect(), {380, 113}, "player dialog");
        t->ChangeZoom(0);
    }
    SetZoom(1);
}

// The strategy of a game of three deals, its line of the hand dealt marked, at every zoom.
TEST(WindowFit, TheThreeDealStrategyStandsInsideTheScreenAtEveryZoom) {
    const int largest = std::max(1, std::min(Room().width() / 262, Room().height() / 312));
    for (int zoom = 1; zoom <= largest; ++zoom) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        TablePlay t(30, true, true);
        t.LoadDisplay();
        t->ChangeZoom(zoom);
        t->move(Room().topLeft() + QPoint(Zoomed(20), Zoomed(20)));
        RandSeed = 7;
        QTest::mouseClick(t->BT_Bet, Qt::LeftButton);
        QTest::mouseClick(t->BT_Deal, Qt::LeftButton);
        QTest::keyClick(t.w.get(), Qt::Key_R);
        ASSERT_NE(t->FM_Strategy, nullptr);
        ExpectFits(*t->FM_Strategy, t->frameGeometry(), {520, 500}, "three-deal strategy");
        EXPECT_GE(t->FM_Strategy->LST_Lines->Marked(), 0);
        t->FM_Strategy->close();
        t->ChangeZoom(0);
    }
    SetZoom(1);
}

// The help, "Your play", a mistake's choices and the strategy open together while the zoom keys
// step the table up to its largest zoom: after each step every window takes the largest zoom that
// fits it, and stands inside the screen; at the top, each modal window opens inside it too.
TEST(WindowFit, OpenWindowsFollowTheZoomKeysUpToTheTop) {
    const int largest = std::max(1, std::min(Room().width() / 262, Room().height() / 312));
    TablePlay t(30);
    t->FM_Stats = nullptr;
    t.LoadDisplay();
    t->Language = QStringLiteral("ENG");
    t->ChangeZoom(1);
    // A royal flush thrown away, so that there is a mistake to open.
    QTest::mouseClick(t->BT_Bet, Qt::LeftButton);
    RandSeed = SeedFor([](const Hand& h) { return EvaluateHand(h) == RoyalFlush; });
    QTest::mouseClick(t->BT_Deal, Qt::LeftButton);
    QTest::mouseClick(t->BT_Deal, Qt::LeftButton);
    QTest::keyClick(t.w.get(), Qt::Key_F1);
    QTest::keyClick(t.w.get(), Qt::Key_P);
    TFM_YourPlay* play = t->FM_YourPlay;
    ASSERT_NE(play, nullptr);
    QTest::mouseClick(play->LST_Mistakes, Qt::LeftButton, Qt::NoModifier, QPoint(100, 30));
    ASSERT_NE(play->FM_MistakeChoices, nullptr);
    QTest::keyClick(t.w.get(), Qt::Key_R);
    ASSERT_NE(t->FM_Strategy, nullptr);
    for (int step = 1; step <= largest; ++step) {
        SCOPED_TRACE("zoom " + std::to_string(Zoom()));
        ASSERT_EQ(Zoom(), step);
        const QRect table = t->frameGeometry();
        EXPECT_TRUE(Room().contains(table)) << Text(table);
        for (QWidget* window : {static_cast<QWidget*>(t->FM_Help), static_cast<QWidget*>(play),
                                static_cast<QWidget*>(play->FM_MistakeChoices),
                                static_cast<QWidget*>(t->FM_Strategy)})
            ASSERT_TRUE(window->isVisible());
        ExpectFits(*t->FM_Help, table, {}, "help");
        EXPECT_EQ(ZoomOf(t->FM_Help),
                  std::min(step, LargestZoomFitting({540, 520}, Room().size())));
        ExpectFits(*play, table, {440, 500}, "your play");
        ExpectFits(*play->FM_MistakeChoices, play->frameGeometry(), {440, 480}, "a mistake");
        ExpectFits(*t->FM_Strategy, table, {520, 500}, "strategy");
        QTest::keyClick(t.w.get(), Qt::Key_Plus, Qt::ControlModifier);
    }
    EXPECT_EQ(Zoom(), largest) << "the top";
    const QRect table = t->frameGeometry();
    CheckModal([&] { QTest::mouseClick(t->BT_Stats, Qt::LeftButton); }, table, {295, 402},
               "statistics");
    CheckModal([&] { QTest::mouseClick(t->BT_Info, Qt::LeftButton); }, table, {329, 353}, "about");
    CheckModal([&] { QTest::keyClick(t.w.get(), Qt::Key_F); }, table, {520, 400}, "fair play");
    CheckModal([&] { play->BT_HowAmIDoing->click(); }, table, {480, 420}, "how am I doing");
    TFM_Player player;
    CheckModal([&] { player.exec(); }, QRect(), {380, 113}, "player dialog");
    t->ChangeZoom(0);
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
