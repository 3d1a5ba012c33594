// Where the settings and records live: beside the program when the game can create and rename
// files there, else in the user's folders, filled once from the files beside the program.
// The read-only cases need file modes to hold: CI runs this test as an unprivileged user.
#include "game/dialogs/tfm_player.h"
#include "game/lunvex_windows.h"
#include "game/records/file_places.h"
#include "game/records/player_record.h"
#include "platform/ini_file.h"
#include "tests/support/file_modes.h"
#include "tests/support/message_log.h"
#include "tests/support/table_place.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Checks which folders ChooseFilePlaces picks for the settings and records, then plays whole games
// in such folders to see where their files end up. The fixture builds a program folder and a home
// inside one temporary folder and points HOME there, so the user's real folders stay out of it.
// Tests fill the program folder first and take away its write permission afterwards, because
// nothing can be copied in or removed later. Listings taken before and after show whether the game
// left or changed any entry.
QStringList Entries(const QString& dir) {
    // Hidden brings in dot files, such as a temporary file or .config, and System brings in
    // special files and broken links, so such leftovers show in the comparisons.
    QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.sort();
    return entries;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    // A missing file gives a text of its own, so it can't pass for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Gives each test its own program folder and home, and puts the environment back afterwards. The
// environment belongs to the whole process, so a value left behind would reach the tests that run
// next.
class Places : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The program folder ends with a slash and home does not; the paths in the tests are
        // joined on that basis.
        program = dir.path() + "/program/";
        home = dir.path() + "/home";
        ASSERT_TRUE(QDir().mkpath(program));
        ASSERT_TRUE(QDir().mkpath(home));
        // Written in capitals on purpose, so that finding the settings depends on a search that
        // ignores letter case.
        Write(program + "LUNVEX.INI", "[Options]\nPlayer=ANN\n");
        Write(program + "Player.ini", "[ANN]\nSTATS3=5\n");
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            saved.append({name, qgetenv(name)});
        qputenv("HOME", QFile::encodeName(home));
        // With these set by whoever runs the test, the game would look there and not under the
        // test's home.
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
    }

    void TearDown() override {
        // In Qt's permission bits 0x7700 is read, write and execute for the owner and the current
        // user. Without it the temporary folder could not be deleted, as its read-only parts would
        // refuse to give up their entries.
        QFile::setPermissions(program, QFileDevice::Permissions(0x7700));
        QFile::setPermissions(home, QFileDevice::Permissions(0x7700));
        for (const auto& [name, value] : saved) {
            // A null value means the variable was not set before, which is different from set but
            // empty, so it is unset again.
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    void MakeReadOnly(const QString& folder) const {
        // Read and execute remain, so the files can still be listed and opened; without write no
        // entry can be added, renamed or removed.
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    QTemporaryDir dir{QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/places-XXXXXX"};
    QString program, home;
    QList<std::pair<const char*, QByteArray>> saved;
};

} // namespace

TEST_F(Places, AWritableProgramFolderKeepsTheFilesBesideTheProgram) {
    // Listed before the choice, so a file made to try the folder and not removed would show as a
    // difference.
    const QStringList before = Entries(program);
    const FilePlaces places = ChooseFilePlaces(program, {"Player.ini"});
    EXPECT_TRUE(places.BesideProgram);
    EXPECT_EQ(places.SettingsPath(), program + "LUNVEX.INI") << "found in any letter case";
    EXPECT_EQ(places.RecordFile("Player.ini"), program + "Player.ini");
    EXPECT_EQ(Entries(program), before) << "the test of the folder leaves nothing";
    EXPECT_FALSE(QFile::exists(home + "/.config"));
}

TEST_F(Places, AFolderThatTakesNoNewFileSendsThemToTheUserFoldersFilledOnce) {
    SKIP_UNLESS_FILE_MODES_HOLD();
    // Its files may be written, but no file may be created or renamed in it.
    MakeReadOnly(program);
    struct Case {
        const char* what;
        const char* config; // XDG_CONFIG_HOME, or nullptr for unset
        const char* data;
        QString settingsDir, recordDir;
    };
    const Case cases[] = {
        {"unset", nullptr, nullptr, home + "/.config/lunvex/", home + "/.local/share/lunvex/"},
        {"set", "/xdg/config", "/xdg/data", dir.path() + "/xdg/config/lunvex/",
         dir.path() + "/xdg/data/lunvex/"},
        {"relative, so not used", "config", "data", home + "/.config/lunvex/",
         home + "/.local/share/lunvex/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case with an empty home. The first and last cases share the same folders,
        // and files left by the first would hide whether the last one was filled.
        ASSERT_TRUE(QDir(home).removeRecursively() && QDir().mkpath(home));
        for (const auto& [variable, value] :
             {std::pair{"XDG_CONFIG_HOME", c.config}, std::pair{"XDG_DATA_HOME", c.data}}) {
            // A value with a leading slash is moved under the temporary folder: "/xdg/config"
            // becomes its path plus "/xdg/config". "config" is passed as it stands, remains
            // relative, and must lead to the same folders as an unset variable.
            if (value == nullptr)
                qunsetenv(variable);
            else
                qputenv(variable, QByteArray(value).startsWith('/')
                                      ? QFile::encodeName(dir.path()) + value
                                      : QByteArray(value));
        }
        const FilePlaces places = ChooseFilePlaces(program, {"Player.ini"});
        EXPECT_FALSE(places.BesideProgram);
        EXPECT_EQ(places.SettingsDir, c.settingsDir);
        EXPECT_EQ(places.RecordDir, c.recordDir);
        EXPECT_EQ(Read(places.SettingsPath()), "[Options]\nPlayer=ANN\n");
        EXPECT_EQ(Read(places.RecordFile("Player.ini")), "[ANN]\nSTATS3=5\n");
        // The copy is called Lunvex.ini although its source is LUNVEX.INI, and nothing else is
        // left beside it.
        EXPECT_EQ(Entries(c.settingsDir), QStringList{"Lunvex.ini"});
        EXPECT_EQ(Entries(c.recordDir), QStringList{"Player.ini"});

        // Filled once: what the game saved there stays at the next start.
        Write(places.SettingsPath(), "[Options]\nPlayer=BOB\n");
        // Puts the record back under a name in capitals. The next start must recognise it as the
        // player's file and not copy Player.ini in beside it.
        QFile::remove(places.RecordFile("Player.ini"));
        Write(places.RecordDir + "PLAYER.INI", "[BOB]\n");
        const FilePlaces again = ChooseFilePlaces(program, {"Player.ini"});
        EXPECT_EQ(Read(again.SettingsPath()), "[Options]\nPlayer=BOB\n");
        EXPECT_EQ(again.RecordFile("Player.ini"), again.RecordDir + "PLAYER.INI");
        EXPECT_EQ(Read(again.RecordFile("Player.ini")), "[BOB]\n");
    }
    EXPECT_EQ(Entries(program), (QStringList{"LUNVEX.INI", "Player.ini"}));
}

TEST_F(Places, WithNoFolderToWriteTheFilesAreReadBesideTheProgram) {
    SKIP_UNLESS_FILE_MODES_HOLD();
    MakeReadOnly(program);
    MakeReadOnly(home);
    const FilePlaces places = ChooseFilePlaces(program, {"Player.ini"});
    // True here although the folder can't be written: it is where the files are read from when no
    // folder takes them. Unwritable is what tells this from the normal case.
    EXPECT_TRUE(places.BesideProgram);
    EXPECT_EQ(places.SettingsPath(), program + "LUNVEX.INI");
    EXPECT_EQ(Entries(home), QStringList{});
    // One entry for each folder tried, in order: the program's, the settings', the records'. The
    // dialog's warning and the failure message quote them in the same order.
    EXPECT_EQ(places.Unwritable, (QStringList{program + ": Permission denied",
                                              home + "/.config/lunvex/: Permission denied",
                                              home + "/.local/share/lunvex/: Permission denied"}));
}

// Copies the distribution's files into the program folder, for a whole game.
void FillProgram(const QString& program) {
    for (const char* name :
         {"Lunvex.ini", "CARDS1.BMP", "LETTERS.BMP", "LETTERS1.BMP", "BRUSH.BMP", "BRUSH1.BMP"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(LUNVEX_DIST_DIR "/") + name, program + name));
    // The fixture's own files go, since LUNVEX.INI would stand beside Lunvex.ini as a second
    // settings file differing only in case, and Player.ini would bring in ANN's record.
    ASSERT_TRUE(QFile::remove(program + "LUNVEX.INI"));
    ASSERT_TRUE(QFile::remove(program + "Player.ini"));
}

TEST_F(Places, WithNoPlaceToSaveThePlayerDialogSaysSoAndTheGameStillPlays) {
    SKIP_UNLESS_FILE_MODES_HOLD();
    // Must come before the folders are made read-only, or the copies would fail.
    FillProgram(program);
    MakeReadOnly(program);
    MakeReadOnly(home);
    LunvexWindows windows(program);
    QString warning;
    // Queued before Start, which does not return until the dialog is answered.
    QTimer::singleShot(0, [&] {
        const QLabel* label = windows.FM_Player.LAB_SaveWarning;
        // The text is kept only if the label is visible and ends above the dialog's lower edge, so
        // the comparison below also fails for a warning that is cut off. Play is clicked either
        // way, or Start would never return.
        if (label != nullptr && label->isVisible() &&
            label->geometry().bottom() < windows.FM_Player.height())
            warning = label->text();
        QTest::mouseClick(windows.FM_Player.BT_Play, Qt::LeftButton);
    });
    ASSERT_TRUE(windows.Start());
    EXPECT_EQ(warning, "Your play cannot be saved: " + program + ": Permission denied; " + home +
                           "/.config/lunvex/: Permission denied; " + home +
                           "/.local/share/lunvex/: Permission denied.");
    QTest::mouseClick(windows.FM_Main.BT_NewGame, Qt::LeftButton);
    EXPECT_EQ(windows.FM_Main.Credits, 10);
    MessageLog log(MessageResult::Ok, MessageResult::Yes);
    QTest::mouseClick(windows.FM_Main.BT_Quit, Qt::LeftButton);
    ASSERT_EQ(log.Messages.size(), 3);
    EXPECT_TRUE(log.Messages[1].Text.contains(program + "Lunvex.ini: Permission denied"))
        << log.Messages[1].Text.toStdString();
    // The record already fails at its lock file, which the save needs before it can touch
    // Player.ini.
    EXPECT_TRUE(log.Messages[1].Text.contains("Unable to write to " + program +
                                              "Player.ini: its lock file " + program +
                                              "Player.ini.lock: Permission denied"));
    EXPECT_TRUE(log.Messages[1].Text.endsWith("Folders tried: " + program +
                                              ": Permission denied; " + home +
                                              "/.config/lunvex/: Permission denied; " + home +
                                              "/.local/share/lunvex/: Permission denied."));
    EXPECT_TRUE(windows.FM_Main.SaveFailed);
}

TEST_F(Places, AReadOnlySettingsFileLosesOnlyTheSettings) {
    SKIP_UNLESS_FILE_MODES_HOLD();
    FillProgram(program);
    // Only the file is read-only; the folder still takes new files and renames. Putting a new file
    // in its place would therefore work, and the test demands that the game respects the file's
    // own mode.
    ASSERT_TRUE(QFile::setPermissions(program + "Lunvex.ini", QFileDevice::ReadOwner));
    const QByteArray settings = Read(program + "Lunvex.ini");
    LunvexWindows windows(program);
    QTimer::singleShot(0, [&] {
        // The label exists only when there is nowhere to save; one file that can't be written does
        // not bring it up.
        EXPECT_EQ(windows.FM_Player.LAB_SaveWarning, nullptr);
        QTest::mouseClick(windows.FM_Player.BT_Play, Qt::LeftButton);
    });
    ASSERT_TRUE(windows.Start());
    QTest::mouseClick(windows.FM_Main.BT_NewGame, Qt::LeftButton);
    MessageLog log(MessageResult::Ok, MessageResult::Yes);
    QTest::mouseClick(windows.FM_Main.BT_Quit, Qt::LeftButton);
    ASSERT_EQ(log.Messages.size(), 3);
    // The folder is named without a reason, since the folder itself accepted new files.
    EXPECT_EQ(log.Messages[1].Text,
              "Not everything could be saved:\nUnable to write to " + program +
                  "Lunvex.ini: Permission denied.\nFolders tried: " + program + ".");
    EXPECT_EQ(Read(program + "Lunvex.ini"), settings);
    ComboTable table = BuiltInPayTable();
    PlayerStats stats{};
    LoadPlayerRecord(program + "Player.ini", "MR. ACE", table, stats);
    // stats starts out as zeros, so the 10 credits spent by New Game can only have come from the
    // file.
    EXPECT_EQ(stats[2], 10) << "the record is saved all the same";
}

TEST_F(Places, AGameInAReadOnlyFolderPlaysAndSavesInTheUserFolders) {
    SKIP_UNLESS_FILE_MODES_HOLD();
    for (const char* name :
         {"Lunvex.ini", "CARDS1.BMP", "LETTERS.BMP", "LETTERS1.BMP", "BRUSH.BMP", "BRUSH1.BMP"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(LUNVEX_DIST_DIR "/") + name, program + name));
    ASSERT_TRUE(QFile::remove(program + "LUNVEX.INI"));
    // The record has to belong to the name in the shipped settings, because the dialog is answered
    // with Play alone.
    const QString player = IniFile(program + "Lunvex.ini").ReadString("Options", "Player", "");
    SavePlayerRecord(program + "Player.ini", player, BuiltInPayTable(), PlayerStats{5, 0, 10, 5});
    // Saving the record leaves its lock file behind; it is removed so that the folder holds just
    // the game's files and the record.
    ASSERT_TRUE(QFile::remove(program + "Player.ini.lock"));
    MakeReadOnly(program);
    const QStringList before = Entries(program);
    {
        // The block ends the windows before the folders are compared, so what they clear away on
        // closing is gone by then.
        LunvexWindows windows(program);
        QTimer::singleShot(0,
                           [&] { QTest::mouseClick(windows.FM_Player.BT_Play, Qt::LeftButton); });
        ASSERT_TRUE(windows.Start());
        // New Game is not clicked, so the 5 credits come from the record saved above.
        EXPECT_EQ(windows.FM_Main.Credits, 5) << "the record beside the program came along";
        MessageLog log(MessageResult::Ok);
        QTest::mouseClick(windows.FM_Main.BT_Quit, Qt::LeftButton);
        EXPECT_EQ(log.Messages.size(), 1) << "only the question of Quit";
        EXPECT_FALSE(windows.FM_Main.isVisible());
    }
    EXPECT_EQ(Entries(program), before);
    EXPECT_TRUE(Read(home + "/.config/lunvex/Lunvex.ini").contains(CentredTableKeys()));
    // The lock file stays beside the record it guards, but no hold or temporary file does.
    EXPECT_EQ(Entries(home + "/.local/share/lunvex"),
              (QStringList{"Player.ini", "Player.ini.lock"}));
}

TEST(PlacesHelp, BothHelpDocumentsTellWhereTheFilesAre) {
    // Each document quotes the refusal as the game words it in that language.
    for (const auto& [document, refusal] : {std::pair{"LUNVEX.HTM", "not a regular file"},
                                            std::pair{"LUNVEXIT.HTM", "non è un file normale"}}) {
        SCOPED_TRACE(document);
        // Read as bytes, so the accented letter in the Italian refusal is found only if the
        // document uses the same encoding as the strings of this source.
        const QByteArray text = Read(QStringLiteral(LUNVEX_DIST_DIR "/") + document);
        for (const char* place :
             {"~/.config/lunvex", "~/.local/share/lunvex", "$XDG_CONFIG_HOME/lunvex",
              "$XDG_DATA_HOME/lunvex", "<b>Player-rejected-</b>", refusal})
            EXPECT_TRUE(text.contains(place)) << place;
    }
}
