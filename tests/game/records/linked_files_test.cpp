// The game's own files kept elsewhere through the player's own links, as dotfile managers keep
// them: read, and saved into the files the links point at, the links kept. Any other link in a
// file's place is refused as before.
#include "game/records/player_record.h"
#include "game/records/record_lock.h"
#include "rules/evaluator.h"
#include "rules/random.h"
#include "tests/support/game_folder.h"
#include "tests/support/table_play.h"

#include <sys/stat.h>

namespace {

// Runs the game on files that are symbolic links into a second temporary folder, and checks what
// becomes of links and targets. One test goes through a whole session, from start to one losing
// hand to quit, and then examines both folders. The other puts a link that is not followed, or
// that points at nothing, in the place of Lunvex.ini and compares the boxes of the failed start
// word for word.
class LinkedFiles : public GameFolder {
  protected:
    void SetUp() override {
        GameFolder::SetUp();
        ASSERT_TRUE(dotfiles.isValid());
    }

    // Moves the file of the program's folder to the dotfiles folder under another name, and
    // leaves a link to it in its place; the path it now has.
    QString MoveAndLink(const QString& name) const {
        // The target's name differs from the link's, Player.ini becoming lunvex-player.ini, so a
        // lock or temporary file shows by its name which of the two it was made for.
        const QString target = dotfiles.filePath("lunvex-" + name.toLower());
        // QFile::rename does not overwrite, so a name can be moved only once in a test. The checks
        // are EXPECT because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(QFile::rename(Path(name), target));
        EXPECT_TRUE(QFile::link(target, Path(name)));
        return target;
    }

    // The marker tells a file that cannot be opened from an empty one.
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // System adds FIFOs and broken links, which Files alone leaves out. The sort then puts the
    // names in case-sensitive order, where QDir's own default ignores case.
    static QStringList Entries(const QString& dir) {
        QStringList entries = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
        entries.sort();
        return entries;
    }

    // The boxes of a start that fails.
    QStringList FailedStart() const {
        // The log is set up before the windows, so that it is there for the first box of the
        // start.
        MessageLog log;
        LunvexWindows windows(ProgramDir());
        EXPECT_FALSE(windows.Start());
        QStringList texts;
        for (const MessageRequest& m : log.Messages)
            texts << m.Text;
        return texts;
    }

    QTemporaryDir dotfiles{QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/dotfiles-XXXXXX"};
};

} // namespace

TEST_F(LinkedFiles, TheSettingsTheRecordsAndAPictureAreReadAndSavedThroughTheirLinks) {
    WriteSettings("[Lunvex]\nXDelayTime=70\n[Options]\nPlayer=ANN\n");
    ComboTable combos = BuiltInPayTable();
    combos[2].HitCount = 4;
    // The last figure, 25, is what the table must show as credits after the start.
    SavePlayerRecord(Path("Player.ini"), "ANN", combos, {30, 3, 10, 25});
    const QString settings = MoveAndLink("Lunvex.ini");
    const QString record = MoveAndLink("Player.ini");
    {
        QFile empty(Path("History.txt"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    const QString history = MoveAndLink("History.txt");
    MoveAndLink("CARDS1.BMP");
    // The save above left a lock beside Player.ini. With it gone, a lock in the program's folder
    // at the end could only come from the game.
    ASSERT_TRUE(QFile::remove(Path("Player.ini.lock")));

    // Tells a replaced file from a rewritten one: writing in place keeps the inode, while renaming
    // a new file over the old one changes it.
    const auto inode = [](const QString& path) {
        struct stat info {};
        EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
        return info.st_ino;
    };
    const auto settingsBefore = inode(settings), recordBefore = inode(record);

    auto windows = Start();
    TFM_Main& table = windows->FM_Main;
    EXPECT_FALSE(table.InitFailed);
    EXPECT_EQ(table.XDelayTime, 70);
    EXPECT_EQ(table.PlayerName, "ANN");
    EXPECT_EQ(table.Credits, 25);
    EXPECT_EQ(table.ComboTable[2].HitCount, 4);
    // A losing hand, played out: a deal of nothing, every card held.
    Click(table.BT_Bet);
    // The seed is chosen so that the first five cards make nothing; with all five held, the second
    // deal cannot change that.
    RandSeed = SeedFor([](const Hand& h) { return EvaluateHand(h) == Nothing; });
    Click(table.BT_Deal);
    for (QPushButton* hold : table.HoldButtons)
        Click(hold);
    Click(table.BT_Deal);
    Quit(table);

    for (const auto& [name, target] :
         {std::pair{"Lunvex.ini", settings}, std::pair{"Player.ini", record},
          std::pair{"History.txt", history}}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(QFileInfo(Path(name)).isSymLink());
        EXPECT_EQ(QFileInfo(Path(name)).symLinkTarget(), target);
    }
    EXPECT_NE(inode(settings), settingsBefore) << "replaced whole";
    EXPECT_NE(inode(record), recordBefore) << "replaced whole";
    EXPECT_TRUE(ReadFile(settings).startsWith("[Lunvex]\nXDelayTime=70\nLeft="));
    EXPECT_TRUE(ReadFile(settings).contains("[Options]\nPlayer=ANN\nOpt1=0"));
    PlayerStats stats{};
    // combos is filled anew from the file, so the counts checked below are those the game saved,
    // not those set at the top.
    EXPECT_EQ(LoadPlayerRecord(Path("Player.ini"), "ANN", combos, stats), "");
    // From {30, 3, 10, 25}: one more in the second figure for the hand played, and one credit less
    // for the lost bet.
    EXPECT_EQ(stats, (PlayerStats{30, 4, 10, 24}));
    EXPECT_EQ(combos[Nothing].HitCount, 1);
    EXPECT_EQ(ReadFile(history).count('\n'), 1) << "the hand played";
    EXPECT_EQ(Entries(dotfiles.path()),
              (QStringList{"lunvex-cards1.bmp", "lunvex-history.txt", "lunvex-history.txt.lock",
                           "lunvex-lunvex.ini", "lunvex-player.ini", "lunvex-player.ini.lock"}))
        << "locked beside the record itself; no temporary file left";
    // Decisions.ini was not linked, so it and its lock are made here, while the locks of the
    // linked files stand beside their targets.
    EXPECT_EQ(
        Entries(dir.path()),
        (QStringList{"BRUSH.BMP", "BRUSH1.BMP", "CARDS1.BMP", "Decisions.ini", "Decisions.ini.lock",
                     "History.txt", "LETTERS.BMP", "LETTERS1.BMP", "Lunvex.ini", "Player.ini"}));
}

// The links the game does not follow stop it or are told in the words they were told before;
// a link that points at nothing is a missing file.
TEST_F(LinkedFiles, AnyOtherLinkIsRefusedAsBefore) {
    const QString refused =
        "Unable to read " + Path("Lunvex.ini") + ": not a regular file (a symbolic link).";
    const struct {
        const char* What;
        std::function<void()> Make;
        QStringList Texts;
    } cases[] = {
        {"a link to a FIFO",
         [&] {
             const QString fifo = dotfiles.filePath("fifo");
             ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
             ASSERT_TRUE(QFile::remove(Path("Lunvex.ini")));
             ASSERT_TRUE(QFile::link(fifo, Path("Lunvex.ini")));
         },
         {refused, "Cannot initialize Lunvex."}},
        {"a link to a folder",
         [&] {
             ASSERT_TRUE(QFile::remove(Path("Lunvex.ini")));
             ASSERT_TRUE(QFile::link(dotfiles.path(), Path("Lunvex.ini")));
         },
         {refused, "Cannot initialize Lunvex."}},
        {"a link in a folder others may write",
         [&] {
             // The same kind of link as the first test follows; only the folder's mode, set
             // afterwards, makes the difference.
             MoveAndLink("Lunvex.ini");
             ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
         },
         {refused, "Cannot initialize Lunvex."}},
        {"a link to nothing",
         [&] {
             ASSERT_TRUE(QFile::remove(Path("Lunvex.ini")));
             ASSERT_TRUE(QFile::link(dotfiles.filePath("gone.ini"), Path("Lunvex.ini")));
         },
         {"Configuration file \"" + Path("Lunvex.ini") + "\" not found.",
          "Cannot initialize Lunvex."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Removes the link a case left, not what it points at, so that Fill finds the place free.
        QFile::remove(Path("Lunvex.ini"));
        Fill();
        // Undoes the 0777 of the case before, which would otherwise decide the outcome of the next
        // one.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0700), 0);
        c.Make();
        // Joined into one text, the boxes are compared in number, order and wording at once.
        EXPECT_EQ(FailedStart().join(" | ").toStdString(), c.Texts.join(" | ").toStdString());
    }
}
