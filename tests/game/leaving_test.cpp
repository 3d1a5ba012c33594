// The game can always be left: after a failed save the player may quit without saving, and a
// signal or logout saves and ends from every state without a box waiting for anyone.
#include "game/dialogs/tfm_stats.h"
#include "game/records/player_hold.h"
#include "platform/ini_file.h"
#include "rules/evaluator.h"
#include "rules/hand_class.h"
#include "rules/random.h"
#include "tests/support/game_folder.h"
#include "tests/support/table_play.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>

#include <csignal>

namespace {

// Ends the game by Quit, by closing the table and by a raised signal, then checks what is left in
// the program folder. A test starts a game through Start, whose callback answers the player
// dialog, and then clicks on the table it gets back. Where a MessageLog exists it records the
// messages asked for; without one the real boxes open. Signals are raised in the test process
// itself, so a game has to be started first, or the default action would end the test program.
// Tests that signal wait for the table to hide before they read the files.
class Leaving : public GameFolder {};

// Brings a table with credits to the doubling game: a first deal of a pair of jacks or
// better, all held, then Deal for the double.
void StartDoubling(TFM_Main& table) {
    TablePlay::Click(table.BT_Bet);
    // Set between the bet and Deal, so that the deal starts from the seed found for a paying hand.
    RandSeed = SeedFor([](const Hand& h) { return EvaluateHand(h) == JacksOrBetter; });
    TablePlay::Click(table.BT_Deal);
    // With every card held the draw replaces none, so the pair still pays and there is a win to
    // double.
    for (QPushButton* hold : table.HoldButtons)
        TablePlay::Click(hold);
    TablePlay::Click(table.BT_Deal);
    TablePlay::Click(table.BT_Deal);
}

} // namespace

TEST_F(Leaving, AfterAFailedSettingsSaveTheRecordIsStillSavedAndYesQuits) {
    // The save fails on the file's size and not on the folder's modes, which is why the record in
    // the same folder can still be written.
    const QByteArray big = WriteUnwritableSettings();
    auto windows = Start(TypeName("bob"));
    TFM_Main& table = windows->FM_Main;
    Click(table.BT_NewGame);
    // Made only now, so it records the messages of the quit and none from the start.
    MessageLog log(MessageResult::Ok, MessageResult::Yes);
    Click(table.BT_Quit);
    QStringList texts;
    for (const MessageRequest& m : log.Messages)
        texts << m.Text;
    // Comparing the whole list fixes the order too: the question, one report of the failure, then
    // the second question. The report names the settings alone, since the record was saved.
    EXPECT_EQ(texts, (QStringList{"Quit Lunvex?",
                                  "Not everything could be saved:\nUnable to write to " +
                                      table.SettingsPath + ": it would be larger than " +
                                      QString::number(IniFile::MaxFileBytes) +
                                      " bytes.\nFolders tried: " + ProgramDir() + ".",
                                  "Quit Lunvex without saving?"}));
    EXPECT_FALSE(table.isVisible());
    // A failed save must leave the old file byte for byte, neither cut short nor half replaced.
    EXPECT_EQ(Read("Lunvex.ini"), big);
    EXPECT_TRUE(Read("Player.ini").startsWith("[BOB]")) << "the record is saved all the same";
    EXPECT_EQ(Files().size(), std::size(DistFiles) + 2)
        << "the record and its lock; no hold or temporary file is left";
}

TEST_F(Leaving, ASignalSavesAndEndsFromEveryStateWithNoBoxWaiting) {
    struct Case {
        const char* what;
        int signal;
        std::function<void(TFM_Main&)> into; // brings the table into the state, and signals
    };
    // Gives back a callable, so a case can raise the signal at once or hand it to a timer.
    auto raising = [](int signal) { return [signal] { ASSERT_EQ(raise(signal), 0); }; };
    const Case cases[] = {
        {"a card pause of a minute", SIGTERM,
         [&](TFM_Main& t) {
             t.XDelayFlag = true;
             t.XDelayTime = 60000;
             Click(t.BT_Bet);
             // Timed before Deal is clicked, so the signal can arrive during the pause: 50 ms
             // against 60000.
             QTimer::singleShot(50, raising(SIGTERM));
             Click(t.BT_Deal);
         }},
        {"the quit question open", SIGINT,
         [&](TFM_Main& t) {
             // The box keeps the click from returning, so the signal is queued first; the timer
             // fires once the box runs its event loop.
             QTimer::singleShot(0, raising(SIGINT));
             Click(t.BT_Quit);
         }},
        {"the statistics open", SIGHUP,
         [&](TFM_Main& t) {
             QTimer::singleShot(0, raising(SIGHUP));
             Click(t.BT_Stats);
         }},
        {"the doubling game", SIGTERM,
         [&](TFM_Main& t) {
             StartDoubling(t);
             // Checked before the signal, or the case could pass without ever reaching the
             // doubling game.
             EXPECT_EQ(t.State, tsPickCard);
             raising(SIGTERM)();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill();
        auto windows = Start(TypeName("bob"));
        TFM_Main& table = windows->FM_Main;
        Click(table.BT_NewGame);
        c.into(table);
        // The wait also runs the event loop, which lets the signal be acted on. The files are read
        // after it, since before the table hides the save may not have run.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !table.isVisible(); }));
        EXPECT_TRUE(Read("Player.ini").contains("[BOB]")) << "saved";
        EXPECT_TRUE(Read("Lunvex.ini").contains("Player=BOB"));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// The real boxes, answered by a player until the question after the failed save, which the
// signal finds open: the box goes, the table closes, and no hold on the record is left.
TEST_F(Leaving, ASignalWhileTheQuestionAfterAFailedSaveIsOpenClosesItAndEnds) {
    WriteUnwritableSettings();
    auto windows = Start(TypeName("bob"));
    TFM_Main& table = windows->FM_Main;
    Click(table.BT_NewGame);
    bool signalled = false;
    QTimer player;
    // Runs from the event loop of whichever box is open, while the click on Quit below is still
    // waiting.
    QObject::connect(&player, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        const auto* text = box ? box->findChild<QLabel*>("MessageText") : nullptr;
        // Once the signal is raised the player does nothing more; a further click would answer the
        // question, and the signal would no longer be what closed it.
        if (text == nullptr || signalled)
            return;
        if (text->text().contains("without saving")) {
            signalled = true;
            ASSERT_EQ(raise(SIGTERM), 0);
        } else {
            // Takes the first button found, which has to be the one that carries the quit onward.
            box->findChild<QPushButton*>()->click();
        }
    });
    player.start(10);
    Click(table.BT_Quit);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !table.isVisible(); }));
    EXPECT_TRUE(signalled);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(QFile::exists(PlayerHoldPath(ProgramDir(), "BOB")));
    EXPECT_TRUE(Read("Player.ini").contains("[BOB]"));
    EXPECT_TRUE(table.SaveFailed) << "the program's status says the settings were not saved";
}

TEST_F(Leaving, ASignalEndsEvenWhenTheSaveFailsAndTellsNoBox) {
    const QByteArray big = WriteUnwritableSettings();
    auto windows = Start(TypeName("bob"));
    TFM_Main& table = windows->FM_Main;
    MessageLog log;
    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !table.isVisible(); }));
    EXPECT_TRUE(log.Messages.isEmpty()) << "the failure went to standard error";
    EXPECT_EQ(Read("Lunvex.ini"), big);
}

TEST_F(Leaving, ANameThePlayerPlaysElsewhereIsRefusedUntilAnotherIsGiven) {
    // Stays open while the second game starts, as it is what makes the name taken. Both games run
    // in one process, so the hold must also work between two windows of the same program.
    auto first = Start(TypeName("bob"));
    MessageLog log;
    auto second = Start([](TFM_Player& dialog) {
        TypeName("bob")(dialog);
        EXPECT_TRUE(dialog.isVisible()) << "the dialog waits for another name";
        // The refused name is left selected, so typing replaces it.
        EXPECT_EQ(dialog.ED_Player->selectedText(), "BOB");
        TypeName("ann")(dialog);
    });
    ASSERT_EQ(log.Messages.size(), 1);
    EXPECT_EQ(log.Messages[0].Kind, MessageKind::Information);
    EXPECT_EQ(log.Messages[0].Text,
              "BOB is already playing in another game.\nPlease enter another name.");
    EXPECT_EQ(second->FM_Main.PlayerName, "ANN");
    second->FM_Main.close();

    // Once the first game has closed, the player may play again.
    first->FM_Main.close();
    auto third = Start(TypeName("bob"));
    // The log has been open through all three starts, so a count still at one means this start was
    // not refused.
    EXPECT_EQ(log.Messages.size(), 1);
    third->FM_Main.close();
}

TEST_F(Leaving, ASignalWhileRefusedLeavesWithoutTouchingTheOtherGamesRecord) {
    auto first = Start(TypeName("bob"));
    Click(first->FM_Main.BT_NewGame);
    first->FM_Main.close();
    const QByteArray record = Read("Player.ini");
    // Stands in for a second game that has the name, without opening its windows.
    PlayerHold elsewhere;
    ASSERT_EQ(elsewhere.Take(ProgramDir(), "BOB"), PlayerHold::Outcome::Held);
    auto second = Start([](TFM_Player& dialog) {
        // Queued before the name is typed, because the refusal's box opens inside that call.
        QTimer::singleShot(0, [] { ASSERT_EQ(raise(SIGTERM), 0); });
        TypeName("bob")(dialog); // the refusal's box is open when the signal comes
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !second->FM_Main.isVisible(); }));
    EXPECT_EQ(Read("Player.ini"), record);
}

TEST_F(Leaving, ANameFromTheSettingsIsCleanedAndEveryNameTheDialogTakesIsSaved) {
    // The literal is split because B and C are hex digits: written in one piece, \x01B would be
    // read as a single escape.
    WriteSettings("[Options]\nPlayer=\tA\x01"
                  "B\x1f"
                  "C\x7f\n");
    auto windows = Start([](TFM_Player& dialog) {
        EXPECT_EQ(dialog.ED_Player->text(), "ABC");
        PressPlay(dialog);
    });
    MessageLog log;
    windows->FM_Main.close();
    EXPECT_TRUE(log.Messages.isEmpty());
    EXPECT_EQ(IniFile(Path("Lunvex.ini")).ReadString("Options", "Player", ""), "ABC");

    // Names of every odd kind the box can hold: each is saved and read back as itself.
    for (const QString& name :
         QStringList{"[X]", "A=B", "; C", "~0041", " D ", QString(16, QChar(0x00E9)),
                     QStringLiteral("\u20ac\u0160")}) {
        SCOPED_TRACE(name.toStdString());
        auto game = Start([&](TFM_Player& dialog) {
            // Several of these names would mean something else if written raw to an INI file: a
            // section, a key with its value, a comment, or spaces trimmed at the ends.
            dialog.ED_Player->setText(name);
            PressPlay(dialog);
        });
        Click(game->FM_Main.BT_NewGame);
        game->FM_Main.close();
        EXPECT_TRUE(log.Messages.isEmpty());
        EXPECT_FALSE(game->FM_Main.isVisible());
        // Play is pressed without typing, so the name must come back from the settings; the 10
        // credits spent by New Game must come from the record under that same name.
        auto again = Start(PressPlay);
        EXPECT_EQ(again->FM_Main.PlayerName, name);
        EXPECT_EQ(again->FM_Main.CreditsSpent, 10);
        again->FM_Main.close();
    }
}

TEST_F(Leaving, APlayerFileThatIsAFolderIsToldAtTheStartAndNeverTrapsTheClose) {
    ASSERT_TRUE(QDir(ProgramDir()).mkdir("Player.ini"));
    MessageLog log;
    auto windows = Start(TypeName("bob"));
    ASSERT_EQ(log.Messages.size(), 1);
    EXPECT_EQ(log.Messages[0].Text,
              "Unable to read " + Path("Player.ini") +
                  ": not a regular file (a folder).\nThis run's play will not be saved.");
    Click(windows->FM_Main.BT_NewGame);
    windows->FM_Main.close();
    EXPECT_FALSE(windows->FM_Main.isVisible());
    // Still only the message from the start: the close neither reports the failure again nor asks
    // a question.
    EXPECT_EQ(log.Messages.size(), 1);
    EXPECT_TRUE(QFileInfo(Path("Player.ini")).isDir());
}

TEST_F(Leaving, TheNextStartRemovesWhatKilledGamesLeftAndNothingElse) {
    // The temporary names have a leading dot and eight hex digits at the end. Those kept lack one
    // or the other: .bak and .old are no such digits, and Player.ini.lock has no dot in front.
    // ANN's hold file is there, but nobody holds it.
    const QStringList leftovers{".Lunvex.ini.0123abcd", ".Player.ini.deadbeef",
                                ".Decisions.ini.00c0ffee",
                                QFileInfo(PlayerHoldPath(ProgramDir(), "ANN")).fileName()};
    const QStringList kept{".Player.ini.bak", ".Lunvex.ini.old", "Player.ini.lock"};
    for (const QString& name : leftovers + kept) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A hold of a game still running stays.
    PlayerHold running;
    ASSERT_EQ(running.Take(ProgramDir(), "EVE"), PlayerHold::Outcome::Held);
    // Taken after EVE's hold, so that its file counts among those that must remain.
    const auto before = Files();
    // Constructing the windows is enough for the clearing; Start is not called.
    LunvexWindows windows(ProgramDir());
    auto after = before;
    for (const QString& name : leftovers)
        after.erase(name);
    EXPECT_EQ(Files(), after);
}
