// lvsetup --uninstall FOLDER [--purge] and --help, on installs made by the installer's window.
#include "installer/command_line.h"
#include "tests/installer/menu_fixture.h"

#include <QTextStream>

#include <functional>

#include <sys/stat.h>

namespace {

class Uninstall : public MenuFixture {
  protected:
    // Runs lvsetup's command line from the distribution folder; its output in Out and Err.
    int Run(const QStringList& arguments) {
        Out.clear();
        Err.clear();
        // Each stream is bound to a member string, so the text outlives the local streams and the
        // caller can read it after the return.
        QTextStream out(&Out);
        QTextStream err(&Err);
        return lvsetup::RunCommandLine(arguments, Source + "/", out, err);
    }

    // An install that has been played: both help files, records, the game's lock, and a file
    // and a folder of the player's own.
    void InstallPlayed(const QString& dest) {
        // Italian first, then English into the same folder: the first leaves LUNVEXIT.HTM, the
        // second adds LUNVEX.HTM and writes the shared files again. The order of the removal lines
        // expected below depends on this order of installs.
        Install(dest, true);
        Restart();
        Install(dest);
        // An ASSERT in a helper returns from the helper alone; the calling test is marked failed
        // but runs on.
        ASSERT_TRUE(Completed());
        Restart();
        WriteAll(dest + "/Player.ini", "[ANN]\nSTATS3=40\n");
        WriteAll(dest + "/Player.ini.lock", "");
        WriteAll(dest + "/Decisions.ini", "[ANN]\nDecisions=3\n");
        WriteAll(dest + "/Decisions.ini.lock", "");
        WriteAll(dest + "/notes.txt", "mine");
        // An empty folder is enough to keep the install folder from being removed, even when every
        // file in it goes.
        QDir().mkpath(dest + "/saves");
    }

    // An install run to its end, its window then closed.
    void InstallAndClose(const QString& dest) {
        Install(dest);
        ASSERT_TRUE(Completed());
        Restart();
    }

    // Looks at the menu both ways: the merged menu must no longer show the items or their folder,
    // and the three folders behind it must be empty. An entry file that nothing refers to any more
    // still makes this false.
    bool MenuGone() {
        const QJsonArray menu = ParsedMenu();
        return FoldersHolding(menu, "Lunvex").isEmpty() &&
               FoldersHolding(menu, "Lunvex Help").isEmpty() && Folders(menu, "Lunvex").isEmpty() &&
               EntriesOf(Root + "/data/applications").isEmpty() &&
               EntriesOf(Root + "/data/desktop-directories").isEmpty() &&
               EntriesOf(Root + "/config/menus/applications-merged").isEmpty();
    }

    QString Out;
    QString Err;
};

TEST_F(Uninstall, RemovesTheMenuAndWhatWasCopiedAndNothingElse) {
    const QStringList source = Snapshot(Source);
    const QString dest = Home + "/LUNVEX";
    InstallPlayed(dest);
    // Taken before the run, to be compared after it. The pattern is anchored at the start and
    // leaves Lunvex.ini out, so for that file the test checks only that it is still there.
    const QStringList kept =
        Snapshot(dest).filter(QRegularExpression("^(Player|Decisions|notes|saves)"));

    // No shell is involved here, so the command line itself has to turn "~" into the home folder;
    // the output is expected to name the full path.
    EXPECT_EQ(Run({"--uninstall", "~/LUNVEX"}), 0) << Err.toStdString();
    EXPECT_TRUE(MenuGone());
    EXPECT_EQ(EntriesOf(dest),
              (QStringList{"Decisions.ini", "Decisions.ini.lock", "Lunvex.ini", "Player.ini",
                           "Player.ini.lock", "lvsetup.lst", "notes.txt", "saves"}))
        << "the list stays with the records, for a --purge later";
    EXPECT_EQ(Snapshot(dest).filter(QRegularExpression("^(Player|Decisions|notes|saves)")), kept);
    EXPECT_EQ(Snapshot(Source), source);
    // The expected output is built in the order it is printed: menu first, then files, then what
    // was kept. CopiedNames.mid(0, 1) and mid(2) together give the copied names without the second
    // one.
    QStringList removed{"the menu item \"Lunvex\"", "the menu item \"Lunvex Help\"",
                        "the menu folder \"Lunvex\""};
    // In the order the installer's list holds them: the Italian install's help, then what the
    // English one wrote again.
    for (const QString& name : QStringList{"LUNVEXIT.HTM"} + CopiedNames.mid(0, 1) +
                                   CopiedNames.mid(2) + QStringList{"LUNVEX.HTM"})
        removed.append(dest + "/" + name);
    QStringList lines;
    for (const QString& line : removed)
        lines.append("Removed " + line);
    // Only the settings and the records get a "Kept" line. The locks, the list and the player's
    // own files stay as well but are not mentioned.
    lines << "Kept " + dest + "/Lunvex.ini"
          << "Kept " + dest + "/Player.ini"
          << "Kept " + dest + "/Decisions.ini"
          << "(--purge removes the records and settings too.)";
    // Comparing the whole text makes the order of the lines, and the absence of further ones, part
    // of what is checked. join puts line ends only between the lines, hence the one added at the
    // end.
    EXPECT_EQ(Out, lines.join('\n') + '\n');
    EXPECT_EQ(Err, "");
}

TEST_F(Uninstall, PurgeTakesTheRecordsAndSettingsAndTheFolderWhenEmpty) {
    const QString dest = Home + "/Games/Lunvex";
    InstallPlayed(dest);
    // A relative folder, which here has to lead to the same place as Home + "/Games/Lunvex".
    EXPECT_EQ(Run({"--uninstall", "Games/Lunvex", "--purge"}), 0) << Err.toStdString();
    EXPECT_EQ(EntriesOf(dest), (QStringList{"notes.txt", "saves"}));
    EXPECT_FALSE(Out.contains("Kept"));

    // With the player's own file and folder out of the way, the next purge can leave the install
    // folder empty.
    QFile::remove(dest + "/notes.txt");
    QDir().rmdir(dest + "/saves");
    Install(dest);
    WriteAll(dest + "/Player.ini", "[ANN]\n");
    // The same request with the options the other way round and the folder joined on by "=".
    EXPECT_EQ(Run({"--purge", "--uninstall=" + dest}), 0) << Err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dest));
    // The folder's line comes last because it can go only after its contents.
    EXPECT_TRUE(Out.endsWith("Removed " + dest + "\n")) << Out.toStdString();
    // The parent is empty by now, yet it must stay: removal stops at the install folder.
    EXPECT_TRUE(QFileInfo(Home + "/Games").isDir());
}

TEST_F(Uninstall, AMenuThatStartsAnotherInstallIsLeftInPlace) {
    Install(Root + "/first");
    Restart();
    Install(Root + "/second");
    // The trailing slash must not stop the folder from being recognised. The second install has
    // taken over the menu, so this run has only files to remove.
    EXPECT_EQ(Run({"--uninstall", Root + "/first/"}), 0) << Err.toStdString();
    EXPECT_EQ(EntriesOf(Root + "/first"), (QStringList{"Lunvex.ini", "lvsetup.lst"}));
    EXPECT_EQ(Folders(ParsedMenu(), "Lunvex"),
              (QList{QJsonArray{Item("Lunvex", Root + "/second/Lunvex"),
                                Item("Lunvex Help", "xdg-open " + Root + "/second/LUNVEX.HTM")}}));
    // This searches the paths in the output too, so it relies on a test root without the word
    // "menu" in it.
    EXPECT_FALSE(Out.contains("menu"));

    // The folder named by another path is the same folder.
    ASSERT_TRUE(QFile::link(Root + "/second", Root + "/link"));
    // The menu commands name /second while the argument names /link, so comparing the two as text
    // would leave the menu behind.
    EXPECT_EQ(Run({"--uninstall", Root + "/link"}), 0) << Err.toStdString();
    EXPECT_TRUE(MenuGone());
}

TEST_F(Uninstall, FoldersThatAreNoInstallLoseNothing) {
    // The player's own files under the installer's names, and no list: nothing proves them
    // the installer's.
    WriteAll(Home + "/readme.txt", "the player's own");
    WriteAll(Home + "/Lunvex.ini", "[Lunvex]\n");
    WriteAll(Home + "/lunvex", "#!/bin/sh\necho my own script\n");
    WriteAll(Home + "/LUNVEX.HTM", "<p>my page</p>");
    const QStringList home = Snapshot(Home);
    const QStringList source = Snapshot(Source);
    const QString kept = " (no lvsetup.lst shows that lvsetup installed it)\n";
    QString homeKept;
    for (const QString name : {"lunvex", "Lunvex.ini", "readme.txt", "LUNVEX.HTM"})
        homeKept += "Kept " + Home + "/" + name + kept;
    struct Case {
        QStringList arguments;
        QString out, error;
    };
    const Case cases[] = {
        {{"--uninstall", "~"}, homeKept, Home + " holds no list of files installed by lvsetup"},
        {{"--uninstall", "~", "--purge"},
         homeKept,
         Home + " holds no list of files installed by lvsetup"},
        {{"--uninstall", Root + "/nowhere"},
         "",
         Root + "/nowhere holds no list of files installed by lvsetup"},
        {{"--uninstall", Source}, "", Source + " is the folder lvsetup runs from"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(Run(c.arguments), 1);
        EXPECT_EQ(Err, "lvsetup: " + c.error +
                           "; its files are left as they are.\nlvsetup: nothing was removed.\n");
        EXPECT_EQ(Out, c.out);
        EXPECT_EQ(Snapshot(Home), home);
        EXPECT_EQ(Snapshot(Source), source);
    }

    // A menu that starts the game where it lies goes, and the files stay.
    Window().CBX_Copy->setChecked(false);
    Install("");
    EXPECT_EQ(Run({"--uninstall", Source, "--purge"}), 0);
    EXPECT_TRUE(MenuGone());
    EXPECT_EQ(Snapshot(Source), source);
}

TEST_F(Uninstall, TheCommandLineIsExplainedAndWrongOnesRefused) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_TRUE(Out.startsWith("Usage: lvsetup\n       lvsetup --uninstall FOLDER [--purge]\n"));
    EXPECT_TRUE(Out.contains("--purge"));
    EXPECT_EQ(Err, "");
    // A folder name of blanks is answered like a missing one.
    const std::pair<QStringList, QString> wrong[] = {
        {{"--uninstall"}, "--uninstall needs the folder of the game."},
        {{"--uninstall", "  "}, "--uninstall needs the folder of the game."},
        {{"--purge"}, "--purge goes with --uninstall FOLDER."},
        {{"--install", "x"}, "unknown argument \"--install\"."},
        {{"x"}, "unknown argument \"x\"."},
    };
    // Exit code 2 marks a wrong command line, as against 1 for a removal that was refused. The
    // usage text follows the error in Err here, while --help prints it to Out.
    for (const auto& [arguments, message] : wrong) {
        EXPECT_EQ(Run(arguments), 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(Err.startsWith("lvsetup: " + message + "\n\nUsage: lvsetup\n"))
            << Err.toStdString();
        EXPECT_EQ(Out, "");
    }
}

TEST_F(Uninstall, TheProgramNeedsNoDisplay) {
    QProcess lvsetup;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    // This goes as well, since a platform such as "offscreen" set for the test run would hide a
    // need for a display.
    environment.remove("QT_QPA_PLATFORM");
    lvsetup.setProcessEnvironment(environment);
    lvsetup.start(LUNVEX_DIST_DIR "/lvsetup", {"--help"});
    // False also when the program could not be started, so the exit code below is read only from a
    // run that ended.
    ASSERT_TRUE(lvsetup.waitForFinished(30000));
    EXPECT_EQ(lvsetup.exitCode(), 0);
    EXPECT_TRUE(lvsetup.readAllStandardOutput().startsWith("Usage: lvsetup\n"));
}

} // namespace

// A plain removal keeps the records, the settings and the installer's list; --purge after it
// takes them, their locks, and then the folder once it is empty.
TEST_F(Uninstall, PurgeAfterAPlainRemovalTakesWhatItKeptAndThenTheFolder) {
    const QString dest = Home + "/LUNVEX";
    InstallPlayed(dest);
    WriteAll(dest + "/Player-rejected-20260101-120000.ini", "[ANN]\nSTATS3=41\n");
    EXPECT_EQ(Run({"--uninstall", dest}), 0) << Err.toStdString();
    QFile::remove(dest + "/notes.txt");
    QDir().rmdir(dest + "/saves");
    Out.clear();
    // The first run has already taken the program, so this one meets a folder with just the
    // settings, the records and the list, and must still accept it.
    EXPECT_EQ(Run({"--uninstall", dest, "--purge"}), 0) << Err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dest));
    // Settings, records, locks, then the rejected copy. The list gets no line of its own, though
    // it must be gone for the folder to be removed.
    QStringList lines;
    for (const QString& name :
         QStringList{"Lunvex.ini", "Player.ini", "Decisions.ini", "Player.ini.lock",
                     "Decisions.ini.lock", "Player-rejected-20260101-120000.ini"})
        lines << "Removed " + dest + "/" + name;
    lines << "Removed " + dest;
    EXPECT_EQ(Out, lines.join('\n') + '\n');
}

// Only what the installer copied, as it copied it, goes: a copied file the player changed, or
// replaced by one of the same name, stays and is named. An install from before the list is
// read by the installer's names, once.
TEST_F(Uninstall, RemovesOnlyTheListedFilesThatAreAsInstalled) {
    const QString dest = Home + "/LUNVEX";
    InstallAndClose(dest);
    WriteAll(dest + "/readme.txt", "my notes on the game");
    ASSERT_TRUE(QFile::remove(dest + "/brush.bmp"));
    WriteAll(dest + "/BRUSH.BMP", "a picture of mine");
    EXPECT_EQ(Run({"--uninstall", dest}), 0) << Err.toStdString();
    EXPECT_EQ(EntriesOf(dest),
              (QStringList{"BRUSH.BMP", "Lunvex.ini", "lvsetup.lst", "readme.txt"}));
    EXPECT_TRUE(Out.contains("Kept " + dest + "/readme.txt (changed since lvsetup installed it)\n"))
        << Out.toStdString();
    EXPECT_EQ(ReadAll(dest + "/BRUSH.BMP"), "a picture of mine");

    // A list from before lists were checked is read, and believed as it stands.
    const QString older = Home + "/OLDER";
    InstallAndClose(older);
    QByteArray list = ReadAll(older + "/lvsetup.lst");
    list = list.mid(list.indexOf('\n') + 1);
    list.chop(list.size() - list.lastIndexOf("sha256 "));
    WriteAll(older + "/lvsetup.lst", list);
    WriteAll(older + "/readme.txt", "changed since");
    EXPECT_EQ(Run({"--uninstall", older}), 0) << Err.toStdString();
    EXPECT_EQ(EntriesOf(older), (QStringList{"Lunvex.ini", "lvsetup.lst", "readme.txt"}));
}

// A list that is no plain file, or not whole, stops the removal before anything is touched:
// the menu, the files and the decoy behind a link stay.
TEST_F(Uninstall, AListNotToBeBelievedIsRefusedBeforeAnythingGoes) {
    const QString dest = Home + "/LUNVEX";
    InstallAndClose(dest);
    const QString list = dest + "/lvsetup.lst";
    const QByteArray whole = ReadAll(list);
    WriteAll(Root + "/decoy", whole);
    struct Case {
        const char* what;
        std::function<void()> make;
        QString reason;
    };
    const QString damaged = "the list is damaged";
    // The last digit of the first file's size.
    QByteArray edited = whole;
    const qsizetype digit = edited.indexOf(' ', edited.indexOf('\n')) - 1;
    edited[digit] = edited[digit] == '1' ? '2' : '1';
    const Case cases[] = {
        {"cut by one byte", [&] { WriteAll(list, whole.chopped(1)); }, damaged},
        {"cut before its checksum",
         [&] { WriteAll(list, whole.left(whole.lastIndexOf("sha256 "))); }, damaged},
        {"a size changed", [&] { WriteAll(list, edited); }, damaged},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(list).constData(), 0600), 0); },
         "not a regular file (a FIFO)"},
        {"a link", [&] { ASSERT_TRUE(QFile::link(Root + "/decoy", list)); },
         "not a regular file (a symbolic link)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(list);
        c.make();
        const QStringList before = Snapshot(dest);
        const QStringList menu = Snapshot(Applications());
        EXPECT_EQ(Run({"--uninstall", dest, "--purge"}), 2);
        EXPECT_EQ(Err, "lvsetup: Cannot read " + list + ": " + c.reason +
                           "\nlvsetup: nothing was removed.\n");
        EXPECT_EQ(Out, "");
        EXPECT_EQ(Snapshot(dest), before);
        EXPECT_EQ(Snapshot(Applications()), menu);
        EXPECT_EQ(ReadAll(Root + "/decoy"), whole);
    }
}

// The help item runs the game with an argument of its own: it goes with the game's item, and
// the folder with them.
TEST_F(Uninstall, TheHelpWindowsItemGoesWithTheGames) {
    QFile::remove(Source + "/Lunvex");
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUNVEX_DIST_DIR "/Lunvex"), Source + "/Lunvex"));
    for (const bool purge : {false, true}) {
        SCOPED_TRACE(purge ? "--purge" : "plain");
        Restart();
        Install(Home + "/LUNVEX");
        ASSERT_TRUE(Completed());
        ASSERT_TRUE(
            ReadAll(Applications() + "/lunvex-lunvex-help.desktop").contains("--help-window"));
        EXPECT_EQ(Run(purge ? QStringList{"--uninstall", "~/LUNVEX", "--purge"}
                            : QStringList{"--uninstall", "~/LUNVEX"}),
                  0)
            << Err.toStdString();
        EXPECT_TRUE(MenuGone());
        EXPECT_TRUE(Out.contains("Removed the menu item \"Lunvex Help\"\n")) << Out.toStdString();
    }
}

// A FIFO in the place of a menu entry holds nothing up: the entry is not read, and the
// installed files still go.
TEST_F(Uninstall, AFifoInAMenuEntrysPlaceHoldsNothingUp) {
    const QString dest = Home + "/LUNVEX";
    InstallAndClose(dest);
    const QString applications = Root + "/data/applications";
    const QStringList entries = EntriesOf(applications);
    ASSERT_FALSE(entries.isEmpty());
    for (const QString& entry : entries) {
        ASSERT_TRUE(QFile::remove(applications + "/" + entry));
        ASSERT_EQ(::mkfifo(QFile::encodeName(applications + "/" + entry).constData(), 0600), 0);
    }
    EXPECT_EQ(Run({"--uninstall", dest}), 0) << Err.toStdString();
    EXPECT_EQ(EntriesOf(dest), (QStringList{"Lunvex.ini", "lvsetup.lst"}));
}

TEST_F(Uninstall, TheGamesTranslationsAreRemovedWithIt) {
    // Placed in the distribution before the install, so that the installer copies it along with
    // the rest.
    WriteAll(Source + "/lunvex_it.qm", "the game in Italian");
    const QString dest = Home + "/LUNVEX";
    InstallPlayed(dest);
    // Without this check, a file that was never copied would pass for one that was removed.
    ASSERT_TRUE(QFileInfo::exists(dest + "/lunvex_it.qm"));
    EXPECT_EQ(Run({"--uninstall", "~/LUNVEX"}), 0) << Err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dest + "/lunvex_it.qm"));
    EXPECT_TRUE(Out.contains("Removed " + dest + "/lunvex_it.qm\n")) << Out.toStdString();
}
