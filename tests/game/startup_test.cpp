/*
 * Runs whole starts and closes of the game on a folder of real files, then checks what the player
 * sees and what is left in Lunvex.ini and Player.ini. A test prepares the settings or a player's
 * record first, because Start reads them; the callback given to Start acts on the player dialog,
 * and the table is then clicked and closed. Saving happens at the close, so the files are read
 * after it, and a second Start shows whether the saved state comes back. A MessageLog collects
 * message boxes and must exist before the step that may raise them. The zoom is shared by the
 * whole process and outlives a test's windows.
 */
#include "game/records/player_record.h"
#include "platform/ini_file.h"
#include "platform/zoom.h"
#include "tests/support/game_folder.h"
#include "tests/support/message_log.h"
#include "tests/support/table_place.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>
#include <csignal>
#include <vector>

namespace {

// Adds nothing to the fixture; it gives these tests their suite name.
class Startup : public GameFolder {};

} // namespace

TEST_F(Startup, AMissingFileStopsTheStartShowingAndSavingNothing) {
    for (const char* missing : DistFiles) {
        SCOPED_TRACE(missing);
        // Must come before the removal on every pass: the file removed by the pass before has to
        // be back, or more than one would be missing.
        Fill();
        ASSERT_TRUE(QFile::remove(Path(missing)));
        // Taken after the removal, so the comparison at the end also fails if the start creates
        // the missing file anew.
        const auto before = Files();
        QStringList texts;
        {
            // Declared before the windows, since constructing them already tries to initialize and
            // may report; it is also destroyed after them.
            MessageLog log;
            LunvexWindows windows(ProgramDir());
            EXPECT_TRUE(windows.FM_Main.InitFailed);
            EXPECT_FALSE(windows.Start());
            // Caption and text are joined so that one comparison covers the number, the order and
            // the wording of the messages.
            for (const MessageRequest& m : log.Messages)
                texts << m.Caption + ": " + m.Text;
            EXPECT_FALSE(windows.FM_Main.isVisible());
            EXPECT_FALSE(windows.FM_Player.isVisible());
            EXPECT_EQ(log.Messages.back().Kind, MessageKind::Information);
        }
        QStringList expected;
        // A missing Lunvex.ini gives two messages, its own warning first; any other missing file
        // gives just the common one.
        if (QString::fromUtf8(missing) == "Lunvex.ini")
            expected << "Warning: Configuration file \"" + Path("Lunvex.ini") + "\" not found.";
        expected << "Information: Cannot initialize Lunvex.";
        EXPECT_EQ(texts, expected);
        EXPECT_EQ(Files(), before) << "nothing written";
    }
}

TEST_F(Startup, ANewPlayerStartsWithTheWelcomeAndOnlyNewEnabled) {
    auto windows = Start(TypeName("bob"));
    TFM_Main& table = windows->FM_Main;
    EXPECT_EQ(table.PlayerName, "BOB");
    EXPECT_EQ(table.windowTitle(), "Lunvex - BOB");
    EXPECT_EQ(table.State, tsGameOver);
    EXPECT_EQ(table.LedTexts, (std::array<QString, 3>{"WELCOME TO", "GRAND LUNVEX", "PRESS NEW"}));
    // Enabled gives one digit for each button. The pieces of 5, 3 and 2 are only for reading:
    // adjacent literals join into one string of ten, and the 1 in ninth place is New.
    EXPECT_EQ(Enabled(table), "00000"
                              "000"
                              "10");
    EXPECT_EQ(table.LAB_Credits->text(), "00000000");
    EXPECT_EQ(table.ComboTable[RoyalFlush].Name, "Royal flush");
    EXPECT_EQ(table.PerfectReturn, nullptr) << "nothing worked out before the about box asks";
    MessageLog log;
    table.close();
}

TEST_F(Startup, APlayerWithCreditsStartsBetting) {
    ComboTable combos = BuiltInPayTable();
    // A count other than the built-in table's shows that the combinations come from the record and
    // not from the defaults.
    combos[ThreeOfAKind].HitCount = 4;
    // The order is high score, hands played, credits spent, credits. The high score of 20 is below
    // the 35 credits on purpose, so that loading has to raise it.
    SavePlayerRecord(Path("Player.ini"), "ANN", combos, PlayerStats{20, 7, 30, 35});
    auto windows = Start(TypeName("ann"));
    TFM_Main& table = windows->FM_Main;
    EXPECT_EQ(table.State, tsBetting);
    EXPECT_EQ(table.Stake, 0);
    EXPECT_EQ(table.Credits, 35);
    EXPECT_EQ(table.HighScore, 35) << "raised to the credits";
    EXPECT_EQ(table.TotalHands, 7);
    EXPECT_EQ(table.CreditsSpent, 30);
    EXPECT_EQ(table.ComboTable[ThreeOfAKind].HitCount, 4);
    // Without a stake the first button of the middle group, Deal, is off and the two bet buttons
    // are on.
    EXPECT_EQ(Enabled(table), "00000"
                              "011"
                              "00");
    EXPECT_EQ(table.LAB_Credits->text(), "00000035");
    MessageLog log;
    table.close();
}

TEST_F(Startup, TheDialogOffersTheSettingsAndItsChoicesHoldForTheRun) {
    // Opt2=2 shows that a number other than 1 also counts as on; Opt3=yes is no number and counts
    // as off. The close writes them back as 1 and 0.
    WriteSettings("[Lunvex]\n[Options]\nPlayer=\nOpt1=0\nOpt2=2\nOpt3=yes\n");
    auto windows = Start([](TFM_Player& dialog) {
        EXPECT_EQ(dialog.ED_Player->text(), "");
        EXPECT_FALSE(dialog.OptionBoxes[1]->isChecked()) << "whatever the designed state";
        EXPECT_TRUE(dialog.OptionBoxes[2]->isChecked());
        EXPECT_FALSE(dialog.OptionBoxes[3]->isChecked());
        // Opt1 was read as off, so this one click turns it on.
        QTest::mouseClick(dialog.CBX_Opt1, Qt::LeftButton);
        // Closing the dialog does not cancel the start: the choices made so far hold, and the
        // empty name becomes MR. ACE.
        dialog.close(); // the window's own close command
    });
    TFM_Main& table = windows->FM_Main;
    EXPECT_EQ(table.PlayerName, "MR. ACE");
    EXPECT_EQ(table.windowTitle(), "Lunvex - MR. ACE");
    // Opt1 gives the deck of 53 cards, Opt2 the third deal.
    EXPECT_EQ(table.DeckSize, 53);
    EXPECT_EQ(table.NumDeals, 3);
    Quit(table);
    EXPECT_TRUE(Read("Lunvex.ini").contains("Player=MR. ACE\nOpt1=1\nOpt2=1\nOpt3=0\n"))
        << Read("Lunvex.ini").toStdString();
}

// A line of 10,000 bytes is read as the old profile routines read it, cut, and written back as
// it was; the keys around it are read as ever.
TEST_F(Startup, ALongLineInTheSettingsIsReadCutAndKept) {
    // "Language=" takes 9 of the 10,000 bytes and the value the other 9,991. The comment line
    // below is made up to the same length after its 2 leading characters.
    const QByteArray language = "Language=" + QByteArray(10000 - 9, 'E');
    const QByteArray comment = "; " + QByteArray(10000 - 2, 'c');
    WriteSettings("[Lunvex]\n" + language + "\nXDelayTime=70\n" + comment +
                  "\nLeft=-1\nTop=-1\n[Options]\nPlayer=ANN\nOpt2=1\n");
    auto windows = Start();
    TFM_Main& table = windows->FM_Main;
    // Of the 9,991 letters the table keeps 8.
    EXPECT_EQ(table.Language, "EEEEEEEE");
    EXPECT_EQ(table.XDelayTime, 70);
    EXPECT_EQ(table.PlayerName, "ANN");
    EXPECT_EQ(table.NumDeals, 3);
    Quit(table);
    const QByteArray saved = Read("Lunvex.ini");
    // Writing the table's 8 letters back would shorten the line, so the whole original value has
    // to survive the save.
    EXPECT_TRUE(
        saved.startsWith("[Lunvex]\n" + language + "\nXDelayTime=70\n" + comment + "\nLeft="));
    // Opt2 was in the file and keeps its place; Opt1 and Opt3 were not and are added behind it, so
    // the order is not 1, 2, 3.
    EXPECT_TRUE(saved.contains("[Options]\nPlayer=ANN\nOpt2=1\nOpt1=0\nOpt3=0\n"));
}

// Three spaces are a name, neither trimmed nor replaced by MR. ACE as an empty one is. The title
// therefore ends in four blanks, one of its own and three of the name.
TEST_F(Startup, ABlankNameIsKeptAsItIs) {
    auto windows = Start(TypeName("   "));
    EXPECT_EQ(windows->FM_Main.PlayerName, "   ");
    EXPECT_EQ(windows->FM_Main.windowTitle(), "Lunvex -    ");
    Quit(windows->FM_Main);
    PlayerStats stats{};
    ComboTable combos = BuiltInPayTable();
    LoadPlayerRecord(Path("Player.ini"), "   ", combos, stats);
    EXPECT_TRUE(Read("Player.ini").contains("STATS0=0")) << "the record of the blank name";
}

// A name held in small letters, as an earlier game wrote it, is the name of its record: shown,
// played and written back as it is. Typed, the same letters are capitals, another player.
TEST_F(Startup, AnOldRecordUnderASmallLetterNameIsReachedAndKept) {
    WriteSettings("[Options]\nPlayer=bob\n");
    SavePlayerRecord(Path("Player.ini"), "bob", BuiltInPayTable(), PlayerStats{10, 2, 10, 10});
    {
        // The name is left untouched in the dialog: only typing turns letters into capitals, so
        // pressing Play keeps "bob".
        auto windows = Start([](TFM_Player& dialog) {
            EXPECT_EQ(dialog.ED_Player->text(), "bob");
            PressPlay(dialog);
        });
        TFM_Main& table = windows->FM_Main;
        EXPECT_EQ(table.windowTitle(), "Lunvex - bob");
        EXPECT_EQ(table.Credits, 10);
        EXPECT_EQ(table.State, tsBetting);
        // The close writes both files, so it has to come before they are read below and before the
        // next Start.
        Quit(table);
    }
    EXPECT_TRUE(Read("Lunvex.ini").contains("Player=bob\n")) << Read("Lunvex.ini").toStdString();
    ComboTable combos = BuiltInPayTable();
    PlayerStats stats{};
    LoadPlayerRecord(Path("Player.ini"), "bob", combos, stats);
    EXPECT_EQ(stats, (PlayerStats{10, 2, 10, 10}));

    // The same letters typed become BOB, and the lookup tells the two names apart by case: this
    // player starts without credits although bob has 10.
    auto windows = Start(TypeName("bob"));
    EXPECT_EQ(windows->FM_Main.PlayerName, "BOB");
    EXPECT_EQ(windows->FM_Main.State, tsGameOver) << "BOB has no record yet";
    Quit(windows->FM_Main);
    LoadPlayerRecord(Path("Player.ini"), "bob", combos, stats);
    EXPECT_EQ(stats, (PlayerStats{10, 2, 10, 10})) << "bob's record is kept beside BOB's";
    EXPECT_TRUE(Read("Lunvex.ini").contains("Player=BOB\n"));
}

TEST_F(Startup, QuitSavesSettingsAndRecordAndTheNextStartResumes) {
    {
        // The option is clicked first, because the callback from TypeName also gets past the
        // dialog, as it does alone in other tests.
        auto windows = Start([](TFM_Player& dialog) {
            QTest::mouseClick(dialog.CBX_Opt3, Qt::LeftButton);
            TypeName("bob")(dialog);
        });
        TFM_Main& table = windows->FM_Main;
        // Without the pause before drawn cards, the clicks below follow one another directly;
        // clicks made during a pause would be ignored.
        table.XDelayFlag = false;
        Click(table.BT_NewGame);
        Click(table.BT_Bet);
        Click(table.BT_Bet);
        Click(table.BT_Deal);
        Click(table.BT_Deal);
        // The cards are random, so the hand may win. Opt3 is on and a click on Collect then cashes
        // only half, so several clicks can be needed to end the hand.
        while (table.State == tsDoubleOffer)
            Click(table.BT_Collect);
        ASSERT_EQ(table.State, tsBetting);
        EXPECT_EQ(table.TotalHands, 1);
        table.move(230, 90);
        Quit(table);
        // High score and credits depend on the random hand and are taken from the table. The 1
        // hand and the 10 spent are fixed: New Game counts its ten credits as spent, the two bets
        // add nothing.
        const PlayerStats expected{table.HighScore, 1, 10, table.Credits};
        ComboTable combos = BuiltInPayTable();
        PlayerStats stats{};
        LoadPlayerRecord(Path("Player.ini"), "BOB", combos, stats);
        EXPECT_EQ(stats, expected);
        EXPECT_EQ(combos[table.ComboIndex].HitCount, 1);
    }
    const QByteArray settings = Read("Lunvex.ini");
    // The place is the one the table was moved to just before Quit.
    EXPECT_TRUE(settings.contains("Left=230\nTop=90\n")) << settings.toStdString();
    EXPECT_TRUE(settings.contains("Player=BOB\nOpt1=0\nOpt2=0\nOpt3=1\n"));

    // Kept to compare byte for byte after a second run in which nothing is played.
    const QByteArray record = Read("Player.ini");
    auto windows = Start([](TFM_Player& dialog) {
        EXPECT_EQ(dialog.ED_Player->text(), "BOB");
        EXPECT_TRUE(dialog.OptionBoxes[3]->isChecked());
        PressPlay(dialog);
    });
    TFM_Main& table = windows->FM_Main;
    EXPECT_EQ(table.pos(), QPoint(230, 90));
    EXPECT_EQ(table.TotalHands, 1);
    EXPECT_EQ(table.CreditsSpent, 10);
    EXPECT_TRUE(table.Options[PartialDoubling]);
    EXPECT_EQ(table.State, table.Credits > 0 ? tsBetting : tsGameOver);
    Quit(table);
    EXPECT_EQ(Read("Player.ini"), record) << "nothing changed, nothing counted again";
}

TEST_F(Startup, ClosingInTheMiddleOfAHandStoresTheCreditsWithoutTheStake) {
    SavePlayerRecord(Path("Player.ini"), "BOB", BuiltInPayTable(), PlayerStats{0, 0, 10, 10});
    {
        auto windows = Start(TypeName("bob"));
        TFM_Main& table = windows->FM_Main;
        table.XDelayFlag = false;
        // Four bets of one credit bring the 10 of the record down to 6.
        for (int i = 0; i < 4; ++i)
            Click(table.BT_Bet);
        Click(table.BT_Deal);
        // The hand must be open, with its cards dealt but not drawn, for the close to fall in the
        // middle of it.
        ASSERT_EQ(table.State, tsHolding);
        EXPECT_EQ(table.Credits, 6);
        table.close(); // by the window manager: no question asked
        EXPECT_FALSE(table.isVisible());
    }
    // No name is typed: the one saved in Lunvex.ini leads back to BOB's record. It holds 6
    // credits, so the stake of 4 was not given back.
    auto windows = Start();
    EXPECT_EQ(windows->FM_Main.Credits, 6);
    EXPECT_EQ(windows->FM_Main.State, tsBetting);
    EXPECT_EQ(windows->FM_Main.Stake, 0);
    MessageLog log;
    windows->FM_Main.close();
}

TEST_F(Startup, AFailedSettingsWriteSavesTheRecordAndKeepsTheTableOpenUntilAnotherCloseSaves) {
    // The returned bytes are what the file holds now; they are compared after the failed close to
    // show that it was not partly rewritten.
    const QByteArray big = WriteUnwritableSettings();
    auto windows = Start(TypeName("bob"));
    TFM_Main& table = windows->FM_Main;
    Click(table.BT_NewGame);
    {
        MessageLog log;
        table.close();
        // First the error, then the question whether to quit all the same. The log's answer here
        // leaves the table open.
        ASSERT_EQ(log.Messages.size(), 2);
        EXPECT_EQ(log.Messages[0].Kind, MessageKind::Error);
        EXPECT_EQ(log.Messages[0].Caption, "Lunvex");
        EXPECT_TRUE(log.Messages[0].Text.startsWith(
            "Not everything could be saved:\nUnable to write to " + table.SettingsPath + ": "))
            << log.Messages[0].Text.toStdString();
        EXPECT_EQ(log.Messages[1].Text, "Quit Lunvex without saving?");
        EXPECT_EQ(log.Messages[1].Buttons, MessageButtons::YesNo);
    }
    EXPECT_TRUE(table.isVisible());
    EXPECT_EQ(Read("Lunvex.ini"), big);
    EXPECT_TRUE(QFile::exists(Path("Player.ini"))) << "the record is written all the same";

    // The settings can be written again, so the second close repeats the whole save and has
    // nothing to report.
    WriteSettings("[Lunvex]\n[Options]\n");
    {
        MessageLog log;
        table.close();
        EXPECT_TRUE(log.Messages.isEmpty());
    }
    EXPECT_FALSE(table.isVisible());
    EXPECT_TRUE(Read("Lunvex.ini").contains("Player=BOB"));
    // The ten credits of New Game, never bet.
    EXPECT_TRUE(Read("Player.ini").contains("STATS3=10"));
}

TEST_F(Startup, AnUnreadableRecordFileIsReportedPlayedFromZeroAndLeftAsItIs) {
    // A damaged record file, larger than the INI file reads: starting must not be abandoned,
    // and closing must neither be stuck on it nor write over the other players.
    const QByteArray damaged =
        "[ANN]\nSTATS3=500\n; " + QByteArray(qsizetype(IniFile::MaxFileBytes), 'x') + "\n";
    {
        // The filler alone is as long as the limit, so the lines before it push the file over.
        // ANN's 500 credits would show on the table if any of it were used.
        QFile file(Path("Player.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    // Must stand before Start, which is where the unreadable file is reported; it stays in place
    // so that the close adds to the same count.
    MessageLog log;
    auto windows = Start(TypeName("ann"));
    TFM_Main& table = windows->FM_Main;
    ASSERT_EQ(log.Messages.size(), 1);
    EXPECT_EQ(log.Messages[0].Kind, MessageKind::Error);
    EXPECT_TRUE(log.Messages[0].Text.startsWith("Unable to read " + Path("Player.ini")));
    EXPECT_TRUE(log.Messages[0].Text.endsWith("bytes.\nThis run's play will not be saved."))
        << log.Messages[0].Text.toStdString();
    EXPECT_EQ(table.State, tsGameOver);
    EXPECT_EQ(table.Credits, 0);
    EXPECT_EQ(Enabled(table), "0000000010");
    // Gives the run ten credits that would be worth saving, so the unchanged file below proves
    // that the close left it alone.
    Click(table.BT_NewGame);

    table.close();
    EXPECT_EQ(log.Messages.size(), 1) << "the close says nothing more";
    EXPECT_FALSE(table.isVisible());
    EXPECT_EQ(Read("Player.ini"), damaged);
    // Only the record is held back; the settings are saved as usual.
    EXPECT_TRUE(Read("Lunvex.ini").contains("Player=ANN"));
}

TEST_F(Startup, WithoutASavedPlaceOnAScreenTheTableOpensInTheMiddle) {
    struct Case {
        const char* what;
        int left, top;
        QPoint place;
    };
    const QPoint centred = CentredTablePlace();
    // A negative value means no saved place and is centred on its own axis alone: left -5 with top
    // 0 keeps the 0. A place off every screen is dropped whole: with left 5000 the valid top of
    // 100 is not kept either.
    const Case cases[] = {
        {"the first time", -1, -1, centred},
        {"left negative, top 0", -5, 0, {centred.x(), 0}},
        {"saved on this screen", 300, 200, {300, 200}},
        {"on a monitor that is gone", 5000, 100, centred},
        {"below every screen", 100, 9000, centred},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSettings(QStringLiteral("[Lunvex]\nLeft=%1\nTop=%2\n[Options]\n")
                          .arg(c.left)
                          .arg(c.top)
                          .toUtf8());
        auto windows = Start();
        EXPECT_EQ(windows->FM_Main.pos(), c.place);
        MessageLog log;
        windows->FM_Main.close();
    }
}

TEST_F(Startup, ASignalOrLogoutClosesAsQuitDoesAndASecondStoresTheSameAgain) {
    auto windows = Start(TypeName("bob"));
    TFM_Main& table = windows->FM_Main;
    Click(table.BT_NewGame);
    Click(table.BT_Bet10);
    // The statistics dialog is open when the signal comes; the signal closes it.
    QTimer::singleShot(0, [] { ASSERT_EQ(raise(SIGTERM), 0); });
    Click(table.BT_Stats);
    // The table may close only after the click has returned, so the test waits for it instead of
    // checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !table.isVisible(); }));
    const auto saved = Files();
    // New Game gave ten credits and Bet10 staked them all: 10 spent, 0 left.
    EXPECT_TRUE(saved.at("Player.ini").contains("STATS2=10\r\nSTATS3=0\r\n"))
        << "the stake bet before the deal is lost";
    EXPECT_TRUE(saved.at("Lunvex.ini").contains("Player=BOB"));

    table.CloseForShutdown(); // a logout after the signal
    ASSERT_EQ(raise(SIGTERM), 0);
    // The signal is handled through the event loop. As nothing is expected to change, there is no
    // condition to wait for, only time to give a wrong second save its chance.
    QTest::qWait(50);
    EXPECT_EQ(Files(), saved);
    EXPECT_EQ(table.TotalHands, 0);
    EXPECT_EQ(table.CreditsSpent, 10);
}

TEST_F(Startup, ASignalDuringThePlayerDialogTakesTheNameShownAndSaves) {
    auto windows = Start([](TFM_Player& dialog) {
        QTest::keyClicks(dialog.ED_Player, "eve");
        // Nobody presses Play: the signal itself has to end the dialog, or Start would not return.
        ASSERT_EQ(raise(SIGTERM), 0);
    });
    EXPECT_EQ(windows->FM_Main.PlayerName, "EVE");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !windows->FM_Main.isVisible(); }));
    EXPECT_TRUE(Read("Lunvex.ini").contains("Player=EVE"));
    EXPECT_TRUE(Read("Player.ini").contains("[EVE]"));
}

TEST_F(Startup, ASignalDuringThePlayerDialogDropsANameTheFilesCannotStore) {
    MessageLog log;
    auto windows = Start([](TFM_Player& dialog) {
        // The first letter does not exist in Windows-1252, the encoding of the files, so the name
        // cannot be stored and MR. ACE is used instead.
        dialog.ED_Player->setText(QString::fromUtf8("ŁUKASZ"));
        ASSERT_EQ(raise(SIGTERM), 0);
    });
    EXPECT_EQ(windows->FM_Main.PlayerName, "MR. ACE");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !windows->FM_Main.isVisible(); }));
    // A message box would hold up the shutdown until somebody answered it.
    EXPECT_TRUE(log.Messages.isEmpty());
    EXPECT_TRUE(Read("Player.ini").contains("[MR. ACE]"));
}

TEST_F(Startup, ANameInWindows1252IsSavedInItAndResumedByTheNextStart) {
    {
        auto windows = Start(TypeName(QString::fromUtf8("nicolò")));
        EXPECT_EQ(windows->FM_Main.PlayerName, QString::fromUtf8("NICOLÒ"));
        Click(windows->FM_Main.BT_NewGame);
        Quit(windows->FM_Main);
    }
    // Capital O with grave accent is the single byte D2 in Windows-1252 and the pair C3 92 in
    // UTF-8, which the check below rules out.
    EXPECT_TRUE(Read("Lunvex.ini").contains("Player=NICOL\xd2"));
    EXPECT_TRUE(Read("Player.ini").contains("STATS3=10"));
    EXPECT_FALSE(Read("Lunvex.ini").contains("\xc3\x92")) << "not UTF-8";
    auto windows = Start();
    EXPECT_EQ(windows->FM_Main.PlayerName, QString::fromUtf8("NICOLÒ"));
    EXPECT_EQ(windows->FM_Main.Credits, 10);
}

TEST_F(Startup, TheEndOfTheSessionSavesAnOpenTable) {
    auto windows = Start(TypeName("bob"));
    Click(windows->FM_Main.BT_NewGame);
    // Queued, because quit has no effect before exec has started the loop. Nothing here closes the
    // table, so the save has to come from the end of the session itself.
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    EXPECT_TRUE(Read("Player.ini").contains("STATS3=10"));
}

TEST_F(Startup, TheZoomChosenIsKeptAcrossARestartAndZeroIsAutomatic) {
    const QByteArray before = Read("Lunvex.ini");
    {
        auto windows = Start();
        EXPECT_EQ(Zoom(), 1) << "automatic on the test screen";
        QTest::keyClick(&windows->FM_Main, Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(Zoom(), 2);
        windows->FM_Main.close();
    }
    EXPECT_TRUE(Read("Lunvex.ini").contains("Zoom=2")) << Read("Lunvex.ini").toStdString();
    // The zoom lives on in the process. Without this reset the 2 found after the next start could
    // be left over instead of read from the file.
    SetZoom(1);
    {
        auto windows = Start();
        EXPECT_EQ(Zoom(), 2);
        EXPECT_EQ(windows->FM_Main.size(), QSize(512, 576));
        EXPECT_EQ(windows->FM_Player.size(), QSize(760, 226)) << "the dialog too";
        QTest::keyClick(&windows->FM_Main, Qt::Key_0, Qt::ControlModifier);
        EXPECT_EQ(Zoom(), 1);
        windows->FM_Main.close();
    }
    // Automatic is stored as 0 and not as the 1 it gives on this screen, so another screen may get
    // another zoom.
    EXPECT_TRUE(Read("Lunvex.ini").contains("Zoom=0"));
    EXPECT_FALSE(before.contains("Zoom")) << "a file without a chosen zoom gains no key";
    // Puts the shared zoom back for the tests that follow.
    SetZoom(1);
}

// A record damaged on the disk still starts anew, silently; its section, as it was read, goes
// into a file of its own beside the records before the close writes over it, one file for each
// rejection.
TEST_F(Startup, ARejectedRecordIsKeptInAFileOfItsOwnBeforeTheCloseWritesOverIt) {
    QStringList kept;
    std::vector<QByteArray> sections;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        SavePlayerRecord(Path("Player.ini"), "ANN", BuiltInPayTable(), PlayerStats{0, 0, 0, 7});
        SavePlayerRecord(Path("Player.ini"), "BOB", BuiltInPayTable(), PlayerStats{50, 9, 40, 25});
        QByteArray record = Read("Player.ini");
        // The credits no longer agree with the rest of the saved record. The two runs use
        // different numbers so that their sections, and the files kept of them, can be told apart.
        record.replace("STATS3=25", run == 0 ? "STATS3=2500" : "STATS3=9999");
        {
            QFile file(Path("Player.ini"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(record);
        }
        // BOB is saved after ANN and stands last, so everything from his heading to the end of the
        // file is his section.
        const QByteArray section = record.mid(record.indexOf("[BOB]"));
        MessageLog log;
        auto windows = Start(TypeName("bob"));
        EXPECT_EQ(windows->FM_Main.Credits, 0) << "started anew";
        // Gives the new record ten credits, so that the close has something to write over the
        // rejected one.
        Click(windows->FM_Main.BT_NewGame);
        windows->FM_Main.close();
        EXPECT_TRUE(log.Messages.isEmpty()) << "silently, as designed";
        const QStringList files =
            QDir(ProgramDir()).entryList({"Player-rejected-*.ini"}, QDir::Files, QDir::Name);
        ASSERT_EQ(files.size(), run + 1);
        sections.push_back(section);
        // The files come sorted by name, which need not be the order they were made in, so each is
        // looked for among all the sections rather than matched by number.
        for (int n = 0; n <= run; ++n)
            EXPECT_TRUE(sections.end() !=
                        std::find(sections.begin(), sections.end(), Read(files[n])))
                << files[n].toStdString() << " holds a rejected section as it was read";
        if (run == 1) {
            EXPECT_NE(Read(files[0]), Read(files[1])) << "the first is not written over";
        }
        ComboTable combos = BuiltInPayTable();
        PlayerStats stats{};
        LoadPlayerRecord(Path("Player.ini"), "BOB", combos, stats);
        // Exactly the 10 of the new game: had the rejected 40 been carried on, this would be 50.
        EXPECT_EQ(stats[2], 10) << "the new record is saved";
        LoadPlayerRecord(Path("Player.ini"), "ANN", combos, stats);
        EXPECT_EQ(stats[3], 7) << "another player's record is untouched";
    }
}
