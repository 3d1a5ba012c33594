// Every window of the game at zoom 2 and 3 is its 1x picture in whole blocks, outside the text.

#include "game/advice/chart_list.h"
#include "game/advice/mistake_choices.h"
#include "game/advice/mistake_list.h"
#include "game/advice/tfm_strategy.h"
#include "game/advice/tfm_your_play.h"
#include "game/dialogs/help_window.h"
#include "game/dialogs/tfm_about.h"
#include "game/dialogs/tfm_player.h"
#include "game/dialogs/tfm_stats.h"
#include "platform/message_box.h"
#include "tests/support/game_folder.h"
#include "tests/support/table_play.h"
#include "tests/support/zoom_pixels.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>

namespace {

using zoom_pixels::ExpectZoomedExactly;
using zoom_pixels::Show;

// A window that stays open: shown, its events handled, then looked at.
Show Shown(QWidget* window) {
    // The pointer is captured by value, so the function can be called after Shown has returned, as
    // long as the window still lives. Events are handled before look, so that the window is laid
    // out and painted at its present zoom.
    return [window](const std::function<void(QWidget*)>& look) {
        window->show();
        QApplication::processEvents();
        look(window);
    };
}

// Five cards on the table as they were dealt, at the first hold or at HOLD AGAIN?.
StrategyHand AsDealt(const Hand& cards, bool holdAgain) {
    // The braces fill the members in order, with no card marked as used yet. The loop then marks
    // just these five: for 0, 13, 26, 11 and 52 those entries become true and the rest stay false.
    StrategyHand hand{cards, {}, holdAgain};
    for (const CardCode c : cards)
        hand.Used[static_cast<std::size_t>(c)] = true;
    return hand;
}

TEST(ZoomPixels, TheTableAndItsPlay) {
    TablePlay t(100);
    t.LoadDisplay();
    // The seed is fixed before the deal, so each run shows the same cards.
    RandSeed = 7;
    TablePlay::Click(t->BT_Bet);
    TablePlay::Click(t->BT_Deal);
    t.Hold(2);
    // The focus is put on a known button after the clicks, so its focus mark stands in the same
    // place in each picture.
    t->BT_Deal->setFocus();
    ExpectZoomedExactly("table", Shown(t.w.get()));
}

TEST(ZoomPixels, ThePlayerDialogWithItsPictureFocusGroupCaptionAndLanguages) {
    TFM_Player player;
    player.ShowLanguages({QStringLiteral("ENG"), QStringLiteral("ITA")}, QStringLiteral("ENG"));
    player.BT_Play->setFocus();
    ExpectZoomedExactly("player", [&](const std::function<void(QWidget*)>& look) {
        // exec() does not return until the dialog closes, so the look is queued first and runs
        // inside the dialog's own event loop. The close() at its end is what lets exec() return;
        // the references captured stay valid meanwhile.
        QTimer::singleShot(0, [&] {
            player.BT_Play->setFocus();
            QApplication::processEvents();
            look(&player);
            player.close();
        });
        player.exec();
    });
}

TEST(ZoomPixels, TheStatisticsAndAboutBoxes) {
    TablePlay t(100);
    TFM_Stats stats;
    stats.ShowStats(QStringLiteral("MR. ACE"), t->ComboTable, {120, 40, 100, 60, 40});
    ExpectZoomedExactly("statistics", Shown(&stats));
    // The box is given the table and declared after it, so it is destroyed first. A Qt parent
    // destroyed before its child would try to delete an object that lives on the stack.
    TFM_About about(t.w.get());
    ExpectZoomedExactly("about", Shown(&about));
}

TEST(ZoomPixels, YourPlay) {
    TablePlay t(100);
    t.LoadDisplay();
    TFM_YourPlay play(t.w.get());
    play.ShowFigures(QStringLiteral("MR. ACE"), t->YourPlay, t->CardsBitmap);
    ExpectZoomedExactly("your-play", Shown(&play));
}

TEST(ZoomPixels, TheStrategyChartWithTheLineOfTheHandMarked) {
    TablePlay t(100, true);
    t.LoadDisplay();
    TFM_Strategy strategy(t.w.get());
    strategy.ShowChart(true, StrategyGame::TwoDeals, t->CardsBitmap,
                       AsDealt({0, 13, 26, 11, 52}, false));
    // With no line marked, the pictures could still agree at each zoom and the marking would go
    // untested.
    ASSERT_GE(strategy.LST_Lines->Marked(), 0);
    ExpectZoomedExactly("strategy", Shown(&strategy));
}

// Its headings, and the line of three aces at HOLD AGAIN? marked under its kind of hand.
TEST(ZoomPixels, TheThreeDealStrategyWithTheChoiceAtHoldAgainMarked) {
    TablePlay t(100, false, true);
    t.LoadDisplay();
    TFM_Strategy strategy(t.w.get());
    strategy.ShowChart(false, StrategyGame::ThreeDeals, t->CardsBitmap,
                       AsDealt({0, 13, 26, 11, 10}, true));
    ASSERT_GE(strategy.LST_Lines->Marked(), 0);
    // The headings' words stand in colours of their own.
    const ChartList& list = *strategy.LST_Lines;
    // The window is shown and its events handled before any position is read, since the rectangles
    // below depend on the finished layout.
    strategy.show();
    QApplication::processEvents();
    // The visible part of the list in the window's own coordinates, the same ones the heading
    // rectangles are mapped to.
    const QRect view(strategy.SCR_Lines->viewport()->mapTo(&strategy, QPoint(0, 0)),
                     strategy.SCR_Lines->viewport()->size());
    QList<QRect> headings;
    // Each row that is neither a line nor plain gives a rectangle from its top to the next row's
    // top: tops at 40 and 58 make it 18 high. For the last row, RowTop is asked for one past the
    // end. Cutting to the view keeps a heading that is scrolled away from covering other parts of
    // the window.
    for (int n = 0; n < list.RowCount(); ++n)
        if (list.Shown()[static_cast<std::size_t>(n)].Type != ChartRow::Kind::Line &&
            list.Shown()[static_cast<std::size_t>(n)].Type != ChartRow::Kind::Plain)
            headings << (QRect(list.mapTo(&strategy, QPoint(0, list.RowTop(n))),
                               QSize(ChartList::ListWidth, list.RowTop(n + 1) - list.RowTop(n))) &
                         view);
    ExpectZoomedExactly("three-deal strategy", Shown(&strategy), headings);
}

TEST(ZoomPixels, AMistakesChoices) {
    TablePlay t(100);
    t.LoadDisplay();
    JudgedHold mistake;
    mistake.Cards = {0, 13, 26, 11, 5};
    // Three cards held against two, so the choice played and the best one differ, and the cost is
    // the difference of their values: 0.75 - 0.5 = 0.25.
    mistake.HeldMask = 0b00111;
    mistake.BestMask = 0b00011;
    mistake.Stake = 5;
    mistake.PlayedValue = 0.5;
    mistake.BestValue = 0.75;
    mistake.Cost = 0.25;
    // Five cards can be held in 32 ways, masks 0 to 31. The values fall by 0.025 a step, from 1.0
    // to 1.0 - 31 / 40 = 0.225, so no two choices tie and their order is fixed.
    for (std::uint8_t choice = 0; choice < 32; ++choice)
        mistake.Choices.push_back({choice, 1.0 - choice / 40.0});
    TFM_MistakeChoices choices(t.w.get());
    choices.ShowMistake(mistake, t->CardsBitmap);
    // The list draws its texts beside the cards in colours of its own.
    const QRect texts(choices.LST_Mistake->mapTo(&choices, QPoint(220, 0)),
                      QSize(choices.LST_Mistake->width() - 220, choices.LST_Mistake->height()));
    // Only the part of the list from 220 pixels rightwards is left out; the cards to its left are
    // still compared block by block.
    ExpectZoomedExactly("mistake-choices", Shown(&choices), {texts});
}

TEST(ZoomPixels, TheHelpWindowsFrameAndButtons) {
    TablePlay t(100);
    HelpWindow help(t.w.get());
    // The page is loaded and its events handled before the geometry is read, as the scroll bar
    // depends on the length of the page.
    help.ShowTopic(QStringLiteral(LUNVEX_DIST_DIR "/LUNVEX.HTM"), QStringLiteral("top_contents"));
    QApplication::processEvents();
    // The page is text throughout.
    const QRect page = help.Browser->viewport()->geometry().translated(help.Browser->pos());
    // The scroll bar's slider follows the length of the page's text.
    const QScrollBar* bar = help.Browser->verticalScrollBar();
    // Leaves out the bar but for a square at each end, where the arrow buttons are. For a bar 16
    // wide and 300 high, the groove starts at 16 and is 300 - 32 = 268 high, so the buttons are
    // still compared.
    const QRect groove(bar->mapTo(&help, QPoint(0, bar->width())),
                       QSize(bar->width(), bar->height() - 2 * bar->width()));
    ExpectZoomedExactly("help", Shown(&help), {page, groove});
}

TEST(ZoomPixels, MessageBoxes) {
    struct Case {
        MessageKind Kind;
        const char* Caption;
        const char* Text;
        MessageButtons Buttons;
    };
    // The cases cover the four kinds of picture and the three sets of buttons, with short texts
    // and long ones, as the box's size may follow its text.
    const Case cases[] = {
        {MessageKind::Confirmation, "Confirm", "Quit Lunvex?", MessageButtons::OkCancel},
        {MessageKind::Warning, "Warning", "Configuration file \"/home/ann/Lunvex.ini\" not found.",
         MessageButtons::Ok},
        {MessageKind::Information, "Information", "Cannot initialize Lunvex.", MessageButtons::Ok},
        {MessageKind::Error, "Lunvex", "Unable to write to /home/ann/Player.ini.",
         MessageButtons::Ok},
        {MessageKind::Confirmation, "Confirm", "Quit Lunvex without saving?",
         MessageButtons::YesNo},
    };
    for (const Case& c : cases) {
        ExpectZoomedExactly(std::string("message-") + c.Caption,
                            [&](const std::function<void(QWidget*)>& look) {
                                // ShowMessage waits for an answer and hands out no pointer to its
                                // box. The queued call therefore finds the box as the active modal
                                // window and closes it, or the test would wait for ever.
                                QTimer::singleShot(0, [&] {
                                    QWidget* box = QApplication::activeModalWidget();
                                    ASSERT_NE(box, nullptr);
                                    look(box);
                                    box->close();
                                });
                                ShowMessage(nullptr, c.Kind, c.Caption, c.Text, c.Buttons);
                            });
    }
}

} // namespace

class StartUpBoxes : public GameFolder {};

// The warning of a missing settings file and the failed start that follows come before any
// window: they show at the zoom the player dialog would have had.
TEST_F(StartUpBoxes, ShowAtThePlayerDialogsZoom) {
    ASSERT_TRUE(QFile::remove(Path("Lunvex.ini")));
    // The expected zoom is worked out from the screen and the table's frame, not read back from
    // the program, so a box shown at the wrong zoom is caught.
    const int zoom =
        AutomaticZoom(TableFrameSize, QGuiApplication::primaryScreen()->availableGeometry());
    // At zoom 1 a picture that ignored the zoom would be 32 wide as well and the test would prove
    // nothing.
    ASSERT_GT(zoom, 1);
    QStringList seen;
    QTimer closer;
    // A repeating timer is needed, as two boxes come one after the other while the constructor
    // below is still running. Each is noted and closed from inside its own event loop, which lets
    // the start go on to the next.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            const auto* picture = box->findChild<QLabel*>(QStringLiteral("MessagePicture"));
            seen.append(QStringLiteral("%1 %2").arg(box->windowTitle()).arg(picture->width()));
            box->close();
        }
    });
    closer.start(0);
    LunvexWindows windows(ProgramDir());
    // The list holds the order and the number of boxes too: the warning, then the information, and
    // no third. At zoom 2 both pictures must be 64 wide.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Warning %1").arg(32 * zoom),
                                 QStringLiteral("Information %1").arg(32 * zoom)}));
    SetZoom(1);
}

TEST(ZoomPixels, TheTablesMenuAndTooltips) {
    TablePlay t(100);
    ExpectZoomedExactly("menu", [&](const std::function<void(QWidget*)>& look) {
        // The key click has to return with the menu still open, since the next lines look for it
        // as the active popup. It is hidden after the look, so that the next call opens it anew.
        QTest::keyClick(t.w.get(), Qt::Key_F10, Qt::ShiftModifier);
        QApplication::processEvents();
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        look(menu);
        menu->hide();
    });
    ExpectZoomedExactly("tooltip", [&](const std::function<void(QWidget*)>& look) {
        // The event is sent straight to the button rather than waiting for the mouse to rest on
        // it. It carries the same point twice, in the button's coordinates and in the screen's.
        QHelpEvent asked(QEvent::ToolTip, QPoint(4, 4), t->BT_Deal->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(t->BT_Deal, &asked);
        QApplication::processEvents();
        // Qt's tooltip label is a private class with no public pointer to it, so it is found by
        // class name among the top-level windows.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->inherits("QTipLabel") && window->isVisible())
                look(window);
        QToolTip::hideText();
    });
}

// The table made at the zoom of the screen shows its welcome on the LEDs as one made at 1x.
TEST_F(StartUpBoxes, TheTableMadeAtTheZoomWelcomesAsAt1x) {
    auto windows = Start();
    TFM_Main& table = windows->FM_Main;
    ASSERT_GT(Zoom(), 1);
    // A deep copy, as the canvas is drawn again below; the comparison needs the pixels from
    // before.
    const QImage atZoom = table.IM_Display->Canvas().copy();
    SetZoom(1);
    ASSERT_TRUE(table.LoadTableDisplay());
    EXPECT_EQ(atZoom, table.IM_Display->Canvas());
    // Clearing the LEDs on a copy shows that the welcome was there at all. Two blank displays
    // would pass the comparison above just as well.
    QImage blank = atZoom.copy();
    table.LedMain.Clear(blank);
    EXPECT_NE(atZoom, blank);
    MessageLog log;
    table.close();
}
