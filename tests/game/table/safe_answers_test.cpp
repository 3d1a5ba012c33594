// Enter gives the safe answer of every question whose other answer loses data.
#include "game/advice/tfm_your_play.h"
#include "tests/support/game_folder.h"

#include <QApplication>
#include <QTimer>

namespace {

class SafeAnswers : public GameFolder {};

// Shows a real box and presses Enter in it.
MessageResult EnterIn(MessageButtons buttons, std::optional<MessageResult> defaultAnswer) {
    // The timer is set before the box opens because ShowMessage returns only after an answer. It
    // fires in the event loop of the box, when the box is the active modal widget.
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_Return);
    });
    return ShowMessage(nullptr, MessageKind::Confirmation, QStringLiteral("Confirm"),
                       QStringLiteral("Sure?"), buttons, defaultAnswer);
}

} // namespace

// Without a default of its own, a Yes/No box answers No but an OK/Cancel box answers OK. A
// question whose OK loses data must therefore name Cancel itself, as the last test of this file
// checks for Clear.
TEST_F(SafeAnswers, EnterInABoxGivesItsDefault) {
    EXPECT_EQ(EnterIn(MessageButtons::YesNo, std::nullopt), MessageResult::No);
    EXPECT_EQ(EnterIn(MessageButtons::YesNo, MessageResult::Yes), MessageResult::Yes);
    EXPECT_EQ(EnterIn(MessageButtons::OkCancel, std::nullopt), MessageResult::Ok);
    EXPECT_EQ(EnterIn(MessageButtons::OkCancel, MessageResult::Cancel), MessageResult::Cancel);
    EXPECT_EQ(EnterIn(MessageButtons::Ok, std::nullopt), MessageResult::Ok);
}

TEST_F(SafeAnswers, AfterAFailedSaveQuittingWithoutSavingIsNotTheDefault) {
    // The settings cannot be written, so quitting runs into a failed save. The third message then
    // offers to leave without saving, and its No keeps the table open.
    WriteUnwritableSettings();
    auto windows = Start(TypeName("bob"));
    TFM_Main& table = windows->FM_Main;
    MessageLog log(MessageResult::Ok, MessageResult::No);
    Click(table.BT_Quit);
    ASSERT_EQ(log.Messages.size(), 3);
    EXPECT_EQ(log.Messages[2].Text, "Quit Lunvex without saving?");
    EXPECT_EQ(log.Messages[2].Default, MessageResult::No);
    EXPECT_TRUE(table.isVisible());
    table.ShutdownStarted = nullptr;
    table.CloseForShutdown();
}

TEST_F(SafeAnswers, ClearingTheFiguresOfYourPlayIsNotTheDefault) {
    auto windows = Start(TypeName("bob"));
    TFM_Main& table = windows->FM_Main;
    // The P key opens the window with the figures, so its pointer is checked before the Clear
    // button is reached through it.
    QTest::keyClick(&table, Qt::Key_P);
    ASSERT_NE(table.FM_YourPlay, nullptr);
    MessageLog log(MessageResult::Cancel);
    Click(table.FM_YourPlay->BT_Clear);
    ASSERT_EQ(log.Messages.size(), 1);
    EXPECT_EQ(log.Messages[0].Default, MessageResult::Cancel);
    table.FM_YourPlay->close();
    MessageLog quiet;
    table.close();
}
