// F1 opens the help from every window of the game, whichever has the keyboard: over a modal
// dialog or message box the help stands modal in its turn, usable, and leaves it as it was.
#include "game/advice/mistake_choices.h"
#include "game/advice/mistake_list.h"
#include "game/advice/tfm_strategy.h"
#include "game/advice/tfm_your_play.h"
#include "game/dialogs/help_window.h"
#include "game/dialogs/tfm_player.h"
#include "platform/message_box.h"
#include "tests/support/table_play.h"

#include <QApplication>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class HelpKeyTest : public testing::Test {
  protected:
    void SetUp() override {
        t->ProgramDir = QStringLiteral(LUNVEX_DIST_DIR "/");
        t->Language = QStringLiteral("ENG");
    }

    // F1 in window, which has the keyboard: the help is shown at its contents, in front.
    void ExpectHelpFrom(QWidget* window, bool modal) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        if (t->FM_Help != nullptr && window != t->FM_Help)
            t->FM_Help->close();
        QWidget* focused = window->focusWidget() != nullptr ? window->focusWidget() : window;
        QTest::keyClick(focused, Qt::Key_F1);
        ASSERT_NE(t->FM_Help, nullptr);
        EXPECT_TRUE(t->FM_Help->isVisible());
        EXPECT_EQ(t->FM_Help->Browser->source().fileName(), "LUNVEX.HTM");
        EXPECT_EQ(t->FM_Help->Browser->source().fragment(), "top_contents");
        EXPECT_EQ(t->FM_Help->isModal(), modal);
        if (modal) {
            EXPECT_EQ(QApplication::activeModalWidget(), t->FM_Help) << "not blocked by it";
        }
        QTest::keyClick(t->FM_Help->Browser, Qt::Key_Escape);
        EXPECT_FALSE(t->FM_Help->isVisible());
    }

    // F1 in the modal window that opening brings up, then that window closed.
    void ExpectHelpFromModal(const std::function<void()>& opening) {
        bool asked = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            ExpectHelpFrom(modal, true);
            EXPECT_EQ(QApplication::activeModalWidget(), modal) << "back to it";
            asked = true;
            modal->close();
        });
        opening();
        EXPECT_TRUE(asked);
    }

    TablePlay t{500};
};

TEST_F(HelpKeyTest, TheTableAndTheWindowsItOwns) {
    ExpectHelpFrom(t.w.get(), false);
    t.LoadDisplay();
    // A royal flush thrown away, so that there is a mistake to open.
    TablePlay::Click(t->BT_Bet);
    RandSeed = SeedFor([](const Hand& h) { return EvaluateHand(h) == RoyalFlush; });
    TablePlay::Click(t->BT_Deal);
    TablePlay::Click(t->BT_Deal);
    t.Key('p');
    TFM_YourPlay* play = t->FM_YourPlay;
    ASSERT_NE(play, nullptr);
    play->activateWindow();
    play->BT_Close->setFocus();
    ExpectHelpFrom(play, false);
    QTest::mouseClick(play->LST_Mistakes, Qt::LeftButton, Qt::NoModifier, QPoint(100, 30));
    ASSERT_NE(play->FM_MistakeChoices, nullptr);
    ExpectHelpFrom(play->FM_MistakeChoices, false);
    t.Key('r');
    ASSERT_NE(t->FM_Strategy, nullptr);
    ExpectHelpFrom(t->FM_Strategy, false);

    QTest::keyClick(t.w.get(), Qt::Key_F1);
    ASSERT_TRUE(t->FM_Help->isVisible());
    QUrl elsewhere = t->FM_Help->Browser->source();
    elsewhere.setFragment(QStringLiteral("jokers"));
    t->FM_Help->Browser->setSource(elsewhere);
    ExpectHelpFrom(t->FM_Help, false);
}

TEST_F(HelpKeyTest, ModalDialogsAndMessageBoxes) {
    ExpectHelpFromModal([&] { TablePlay::Click(t->BT_Stats); });
    ExpectHelpFromModal([&] { TablePlay::Click(t->BT_Info); });
    ExpectHelpFromModal([&] { t.Key('f'); });
    t.Key('p');
    ExpectHelpFromModal([&] { t->FM_YourPlay->BT_HowAmIDoing->click(); });
    TFM_Player player;
    ExpectHelpFromModal([&] { player.exec(); });
    ExpectHelpFromModal([&] {
        ShowMessage(t.w.get(), MessageKind::Confirmation, QStringLiteral("Confirm"),
                    QStringLiteral("Sure?"), MessageButtons::OkCancel, MessageResult::Cancel);
    });
    // Asked for from the table again, the help is no longer modal.
    ExpectHelpFrom(t.w.get(), false);
}

} // namespace
