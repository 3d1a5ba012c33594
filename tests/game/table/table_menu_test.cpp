// The table's menu, its tooltips and its cards: what a player finds by pointing and clicking.
#include "game/advice/tfm_your_play.h"
#include "game/dialogs/help_window.h"
#include "platform/input_block.h"
#include "platform/zoom.h"
#include "tests/support/message_log.h"
#include "tests/support/modal_closer.h"
#include "tests/support/table_play.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// A right-click as the desktop delivers it, on a control of the table.
void RightClick(QWidget* on) {
    // The event carries the same point twice, in the control's coordinates and in the screen's, as
    // a real right-click does.
    const QPoint at = on->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, on->mapToGlobal(at));
    // sendEvent delivers before it returns and leaves ownership with the caller, so the event can
    // live on the stack and the menu can be checked on the next line.
    QApplication::sendEvent(on, &event);
}

// The texts keep the tab and the key after it, as in "Help\tF1", so a comparison covers items,
// keys, order and separators at once.
QStringList MenuTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// The tab is part of the match, so "Zoom" does not find "Zoom in", and an item without a key, such
// as Language, is not found at all. A miss records a failure but returns null, so callers must
// check before using the result.
QAction* MenuAction(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions())
        if (action->text().startsWith(text + u'\t'))
            return action;
    ADD_FAILURE() << "no menu item " << text.toStdString();
    return nullptr;
}

// Opens the menu with a right-click and clicks the item.
void ChooseFromMenu(TablePlay& t, const QString& text) {
    RightClick(t->BT_Deal);
    QMenu& menu = *t->TableMenu;
    ASSERT_TRUE(menu.isVisible());
    QAction* action = MenuAction(menu, text);
    ASSERT_NE(action, nullptr);
    // The click goes to the item's place in the open menu instead of triggering the action
    // directly, so the menu has to be visible and laid out. If the item opens a modal dialog, this
    // call does not return until something closes it.
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
    EXPECT_FALSE(menu.isVisible());
}

// A table with credits in tsHolding, its cards known.
void ToHolding(TablePlay& t) {
    TablePlay::Click(t->BT_Bet);
    // The seed is set between the bet and the deal, so the deal starts from it. A hand of jacks or
    // better already pays, which lets the doubling test below win by holding all five cards.
    RandSeed = SeedFor([](const Hand& h) { return EvaluateHand(h) == JacksOrBetter; });
    TablePlay::Click(t->BT_Deal);
}

} // namespace

TEST(TableMenu, ARightClickShiftF10AndTheMenuKeyOpenItWithEveryKeyShown) {
    TablePlay t(30);
    // The order counts as well as the texts. Language stands without a tab and a key because it is
    // a submenu.
    const QStringList expected{"Best hold\tA",
                               "Your play\tP",
                               "Strategy\tR",
                               "Fair play\tF",
                               "Warning before a costly draw\tW",
                               "-",
                               "Zoom in\tCtrl++",
                               "Zoom out\tCtrl+-",
                               "Automatic zoom\tCtrl+0",
                               "Full screen\tF11",
                               "-",
                               "Help\tF1",
                               "Statistics\tS",
                               "About Lunvex\tI",
                               "-",
                               "Language",
                               "-",
                               "Quit\tCtrl+Q"};
    // The right-clicks go to the panel, a button and the card image in turn, and the keys to the
    // window itself. They must all lead to the one TableMenu.
    const std::function<void()> ways[] = {
        [&] { RightClick(t->PAN_Main); },
        [&] { RightClick(t->BT_H3); },
        [&] { RightClick(t->IM_Cards); },
        [&] { QTest::keyClick(t.w.get(), Qt::Key_F10, Qt::ShiftModifier); },
        [&] { QTest::keyClick(t.w.get(), Qt::Key_Menu); },
    };
    for (std::size_t i = 0; i < std::size(ways); ++i) {
        SCOPED_TRACE(i);
        ways[i]();
        EXPECT_TRUE(t->TableMenu->isVisible());
        EXPECT_EQ(MenuTexts(*t->TableMenu), expected);
        // Without hiding it here, the menu left open by one way would make the visibility check of
        // the next pass.
        t->TableMenu->hide();
    }
    // The block has to stop both routes, the mouse on a control and the key sent to the window, so
    // both are tried before the one check.
    t->PanelBlock->SetBlocked(true);
    RightClick(t->BT_Deal);
    QTest::keyClick(t.w.get(), Qt::Key_Menu);
    EXPECT_FALSE(t->TableMenu->isVisible()) << "not while the cards are dealt";
    t->PanelBlock->SetBlocked(false);
}

// Each item does what its key does: the same table, played once with the key and once with
// the menu, ends the same, and differently from where it began.
TEST(TableMenu, EachItemDoesWhatItsKeyDoes) {
    struct Case {
        const char* Item;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        // Reads the state the item changes as text, so that zooms, flags and display lines can be
        // compared by the same code.
        std::function<std::string(TablePlay&)> Seen;
    };
    const auto zoom = [](TablePlay&) { return std::to_string(Zoom()); };
    const Case cases[] = {
        {"Best hold", Qt::Key_A, Qt::NoModifier,
         [](TablePlay& t) { return t->LedTexts[2].toStdString(); }},
        {"Your play", Qt::Key_P, Qt::NoModifier,
         [](TablePlay& t) {
             // The form's pointer may still be null before the first use; that counts as not
             // visible, so the text goes from 0 to 1.
             return std::to_string(t->FM_YourPlay != nullptr && t->FM_YourPlay->isVisible());
         }},
        {"Warning before a costly draw", Qt::Key_W, Qt::NoModifier,
         [](TablePlay& t) {
             // The flag and the display line are joined, so the menu must match the key in what it
             // shows as well as in what it switches.
             return std::to_string(t->HoldWarning) + t->LedTexts[2].toStdString();
         }},
        {"Zoom in", Qt::Key_Plus, Qt::ControlModifier, zoom},
        {"Zoom out", Qt::Key_Minus, Qt::ControlModifier, zoom},
        {"Automatic zoom", Qt::Key_0, Qt::ControlModifier,
         [](TablePlay& t) { return std::to_string(Zoom()) + std::to_string(t->ZoomChoice); }},
        {"Full screen", Qt::Key_F11, Qt::NoModifier,
         [](TablePlay& t) { return std::to_string(t->isFullScreen()); }},
        {"Help", Qt::Key_F1, Qt::NoModifier,
         [](TablePlay& t) {
             return std::to_string(t->FM_Help != nullptr && t->FM_Help->isVisible());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Item);
        std::string before, byKey, byMenu;
        // The key runs first and the menu second, each on its own table, so a toggle starts from
        // the same side both times.
        for (bool menu : {false, true}) {
            TablePlay t(30);
            t.LoadDisplay();
            t->Language = QStringLiteral("ENG");
            // Zoom 2 leaves a step in both directions. Automatic zoom also comes to 2 on a 1920 x
            // 1080 screen, so its row adds ZoomChoice: the text goes from "22" to "20", where the
            // zoom alone would show no change.
            t->ChangeZoom(2);
            ToHolding(t);
            before = c.Seen(t);
            if (menu)
                ChooseFromMenu(t, c.Item);
            else
                QTest::keyClick(t.w.get(), c.Key, c.Modifiers);
            (menu ? byMenu : byKey) = c.Seen(t);
            // The zoom is shared by the whole program and outlives this table, so it is put back
            // to automatic before the next run.
            t->ChangeZoom(0);
        }
        // Without this check, a key and a menu item that both did nothing would count as equal.
        EXPECT_NE(byKey, before);
        EXPECT_EQ(byMenu, byKey);
    }
}

TEST(TableMenu, TheDialogsAndQuitOpenAsFromTheirButtons) {
    const struct {
        const char* Item;
        QPushButton* TFM_Main::*Button;
    } cases[] = {{"Statistics", &TFM_Main::BT_Stats}, {"About Lunvex", &TFM_Main::BT_Info}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Item);
        TablePlay t(30);
        // The spy counts clicks of the button itself: the menu item has to go through it, not
        // merely open the same dialog.
        QSignalSpy pressed((*t).*c.Button, &QPushButton::clicked);
        // The closer must exist before the item is chosen, because the modal dialog holds up the
        // click until it is closed.
        ModalCloser closer;
        ChooseFromMenu(t, c.Item);
        EXPECT_EQ(pressed.count(), 1);
        EXPECT_EQ(closer.Closed, 1);
    }
    TablePlay t(30);
    {
        ModalCloser closer;
        ChooseFromMenu(t, "Fair play");
        EXPECT_EQ(closer.Closed, 1);
        EXPECT_NE(t->FM_FairPlay, nullptr) << "as its key F opens it";
    }
    // The log answers the question with Cancel, so the table must still be visible after Quit was
    // chosen.
    MessageLog log(MessageResult::Cancel);
    ChooseFromMenu(t, "Quit");
    ASSERT_EQ(log.Messages.size(), 1);
    EXPECT_EQ(log.Messages[0].Text, "Quit Lunvex?");
    EXPECT_TRUE(t->isVisible());
}

TEST(TableMenu, TheWarningsItemIsCheckedWhileTheWarningIsOn) {
    TablePlay t(30);
    // The warning starts off, so the first W turns it on and the second off. The menu is opened
    // after each press, which shows whether its check mark follows.
    for (bool on : {true, false}) {
        t.Key('w');
        ASSERT_EQ(t->HoldWarning, on);
        RightClick(t->BT_Deal);
        QAction* warning = MenuAction(*t->TableMenu, "Warning before a costly draw");
        ASSERT_NE(warning, nullptr);
        EXPECT_TRUE(warning->isCheckable());
        EXPECT_EQ(warning->isChecked(), on);
        t->TableMenu->hide();
    }
}

TEST(TableMenu, EveryButtonNamesItsKeyInItsTooltip) {
    TablePlay t(30);
    const struct {
        QPushButton* TFM_Main::*Button;
        const char* Key;
    } cases[] = {
        {&TFM_Main::BT_H1, "(1)"},           {&TFM_Main::BT_H2, "(2)"},
        {&TFM_Main::BT_H3, "(3)"},           {&TFM_Main::BT_H4, "(4)"},
        {&TFM_Main::BT_H5, "(5)"},           {&TFM_Main::BT_Collect, "(C)"},
        {&TFM_Main::BT_Deal, "(D)"},         {&TFM_Main::BT_Bet, "(E)"},
        {&TFM_Main::BT_Bet10, "(T)"},        {&TFM_Main::BT_Info, "(I)"},
        {&TFM_Main::BT_Stats, "(S)"},        {&TFM_Main::BT_NewGame, "(N)"},
        {&TFM_Main::BT_Quit, "(Q, Ctrl+Q)"}, {&TFM_Main::BT_Help, "(H, F1)"},
    };
    for (const auto& c : cases) {
        const QPushButton* button = (*t).*c.Button;
        // The key must stand last in the tooltip. Quit and Help name two keys there, while the
        // menu shows one for each of them.
        EXPECT_TRUE(button->toolTip().endsWith(QString::fromUtf8(c.Key)))
            << button->text().toStdString() << ": " << button->toolTip().toStdString();
    }
}

TEST(TableMenu, TheMenuAndTheTooltipsAreDrawnAtTheZoom) {
    TablePlay t(30);
    for (int zoom : {1, 2, 3}) {
        SCOPED_TRACE(zoom);
        SetZoom(zoom);
        RightClick(t->BT_Deal);
        EXPECT_EQ(t->TableMenu->font().pixelSize(), 13 * zoom);
        // A lower bound, as margins and separators add to it: at zoom 2 the menu must be at least
        // 13 * 2 * 11 = 286 pixels high.
        EXPECT_GE(t->TableMenu->height(), 13 * zoom * 11) << "eleven items and their text";
        t->TableMenu->hide();
        // Sending the help event by hand brings up the tooltip at once, without waiting for the
        // pointer to rest on the button.
        QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), t->BT_Deal->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(t->BT_Deal, &help);
        QWidget* tip = nullptr;
        // Qt keeps the tooltip in a private top-level widget, so it can be found only by its class
        // name among the program's windows.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                tip = w;
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->font().pixelSize(), 13 * zoom);
        EXPECT_GE(tip->height(), 13 * zoom);
        QToolTip::hideText();
        // A tip that is gone is deleted: the next one is made anew, as on the desktop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // These tests have no fixture to reset the shared zoom, so the test puts it back itself.
    SetZoom(1);
}

TEST(CardClick, ACardClickDoesWhatItsHoldButtonDoes) {
    TablePlay t(30);
    const auto clickCard = [&](int slot) {
        // Cards lie 42 designed pixels apart: slot 2 is clicked at 42 * 2 + 20 = 104, 25. Zoomed
        // turns this into the pixels of the current zoom.
        QTest::mouseClick(t->IM_Cards, Qt::LeftButton, {},
                          QPoint(Zoomed(42 * slot + 20), Zoomed(25)));
    };
    clickCard(2);
    EXPECT_EQ(t->HoldFlags, (std::array<bool, 5>{})) << "no hand in play";
    ToHolding(t);
    // Slot 2 is held, then slot 4, then slot 2 is released again, which leaves slot 4 alone.
    for (int slot : {2, 4, 2})
        clickCard(slot);
    EXPECT_EQ(t->HoldFlags, (std::array<bool, 5>{false, false, false, false, true}));
    t->PanelBlock->SetBlocked(true);
    clickCard(0);
    t->PanelBlock->SetBlocked(false);
    EXPECT_FALSE(t->HoldFlags[0]) << "nothing is held while the cards are dealt";
    QTest::mouseClick(t->IM_Cards, Qt::RightButton, {}, QPoint(Zoomed(20), Zoomed(25)));
    EXPECT_FALSE(t->HoldFlags[0]) << "only the left button holds";

    // In the doubling game the computer's card is not picked; the others are.
    clickCard(4);
    // Slot 4 was still held, so the click before this released it. Holding all five now keeps the
    // paying hand through the draw.
    t.HoldAll();
    TablePlay::Click(t->BT_Deal);
    ASSERT_EQ(t->State, tsDoubleOffer);
    // The first press of Deal drew and led to the offer; this second one accepts it and goes on to
    // the choice of a card.
    TablePlay::Click(t->BT_Deal);
    ASSERT_EQ(t->State, tsPickCard);
    clickCard(0);
    EXPECT_EQ(t->State, tsPickCard);
    clickCard(3);
    // The pick may win or lose, so the test asks only that the state has moved on.
    EXPECT_NE(t->State, tsPickCard);
}

// The help's list of the menu's keys, in both languages, is the menu's own: the same keys in
// the same order, and in English the same items.
TEST(TableMenu, TheHelpListsTheMenusKeys) {
    TablePlay t(30);
    QStringList keys, items;
    for (const QAction* action : t->TableMenu->actions()) {
        // The language's submenu is told of in the help's text.
        if (action->isSeparator() || action->menu() != nullptr)
            continue;
        // The part before the tab is the item and the part after it the key: "Zoom in\tCtrl++"
        // gives "Zoom in" and "Ctrl++".
        items << action->text().section(u'\t', 0, 0);
        keys << action->text().section(u'\t', 1);
    }
    for (const char* file : {"LUNVEX.HTM", "LUNVEXIT.HTM"}) {
        SCOPED_TRACE(file);
        QFile help(QStringLiteral(LUNVEX_DIST_DIR "/") + file);
        ASSERT_TRUE(help.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(help.readAll());
        const qsizetype start = text.indexOf(QStringLiteral("name=\"menu\""));
        ASSERT_GE(start, 0);
        // The search for the closing tag starts at the anchor, so rows of other tables in the help
        // are left out.
        const QString table =
            text.mid(start, text.indexOf(QStringLiteral("</table>"), start) - start);
        // The first capture is the key in bold and the second the text of the next cell. A second
        // bold key that ends in a bracket is allowed but not captured: a cell with F1 and then (or
        // H) yields F1.
        const QRegularExpression row(QStringLiteral(
            "<tr><td><b>([^<]*)</b>[^<]*(?:<b>[^<]*</b>\\)\\s*)?</td><td>([^<]*)</td>"));
        QStringList helpKeys, helpItems;
        for (auto match = row.globalMatch(table); match.hasNext();) {
            const auto m = match.next();
            helpKeys << m.captured(1);
            helpItems << m.captured(2);
        }
        EXPECT_EQ(helpKeys, keys);
        // The menu's items are in English here, so the other help file is held to the keys and
        // their order alone.
        if (QString::fromUtf8(file) == u"LUNVEX.HTM") {
            EXPECT_EQ(helpItems, items);
        }
    }
}
