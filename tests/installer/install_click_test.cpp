/*
 * Presses Install in a real installer window over a scratch distribution and checks what lands in
 * the destination, which messages came up and how the window is left. A test usually sets up
 * files, calls Install from the fixture, then reads Log, Completed and the folder. A refused or
 * failed run leaves the window usable, so a test may click BT_Install again, while a finished one
 * needs Restart first. Log outlives Restart and keeps its messages until a test clears them, and
 * YesNoAnswer has to be set before the click that raises the question.
 */
#include "game/table/tfm_main.h"
#include "installer/copy_one_file.h"
#include "installer/installed_list.h"
#include "tests/installer/install_fixture.h"

#include <QGroupBox>
#include <QRegularExpression>

namespace {

using InstallClick = InstallFixture;

// Besides the copy itself this pins that the English settings are copied byte for byte, that the
// source is left as it was, and that both directory fields end in a slash.
TEST_F(InstallClick, CopiesTheWholeListWithContentsAndTimes) {
    const QByteArray settings = ReadAll(Source + "/Lunvex.ini");
    Install(Root + "/games/LUNVEX");
    EXPECT_TRUE(Log.Messages.isEmpty());
    EXPECT_TRUE(Completed());
    ExpectCopied(Root + "/games/LUNVEX", "LUNVEX.HTM");
    EXPECT_EQ(ReadAll(Source + "/Lunvex.ini"), settings);
    // The process's umask can only be read by setting it, so it is set to 0 and put back at once.
    // With a mask of 022 the game must come out as 0755, with 077 as 0700.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(StatOf(Root + "/games/LUNVEX/Lunvex").st_mode & 0777, 0755 & ~mask);
    EXPECT_EQ(Window().DestDir, Root + "/games/LUNVEX/");
    EXPECT_EQ(Window().SourceDir, Source + "/");
}

// All three runs go into the same folder, so the second and third are updates that switch the
// language of an install already there. Being on the installer's list, its files must raise no
// question.
TEST_F(InstallClick, TheLanguageGoesIntoTheInstalledCopyNeverIntoTheSource) {
    const QStringList source = Snapshot(Source);
    struct Step {
        bool italian;
        QString language, help;
    };
    // English after Italian is the run that used to leave the Italian help named.
    for (const Step& step : {Step{true, "ITA", "LUNVEXIT.HTM"}, Step{false, "ENG", "LUNVEX.HTM"},
                             Step{true, "ITA", "LUNVEXIT.HTM"}}) {
        // A finished run hides BT_Install and disables PAN_Cfg, so each round needs a new window.
        Restart();
        Install(Root + "/dest", step.italian);
        EXPECT_TRUE(Log.Messages.isEmpty());
        EXPECT_EQ(Snapshot(Source), source);
        // What the installed game's Help opens: its language's document, beside it.
        TFM_Main game;
        // The settings are read back by the game's own TFM_Main, not the installer's class of the
        // same name, so the test fails if the two disagree on the format.
        ASSERT_TRUE(game.LoadSettings(Root + "/dest/Lunvex.ini"));
        EXPECT_EQ(game.Language, step.language);
        EXPECT_TRUE(FileExistsNoCase(Root + "/dest", step.help));
        EXPECT_EQ(ReadAll(Root + "/dest/" + step.help), ReadAll(Source + "/" + step.help));
    }
}

// With the box unchecked the source itself becomes the destination, and only the value after
// Language= changes in its settings. The typed folder is ignored.
TEST_F(InstallClick, WithoutCopyNothingIsCreatedAndTheLanguageGoesBesideTheGame) {
    Window().CBX_Copy->setChecked(false);
    Install(Root + "/dest", true);
    EXPECT_TRUE(Completed());
    EXPECT_FALSE(QFileInfo::exists(Root + "/dest"));
    EXPECT_EQ(Window().DestDir, Source + "/");
    // The count is unchanged, so no lvsetup.lst is left beside the distribution either.
    EXPECT_EQ(EntriesOf(Source).size(), DistNames.size());
    EXPECT_EQ(ReadAll(Source + "/Lunvex.ini"), "[Lunvex]\nLanguage=ITA\n\n[Options]\nPlayer=ANN\n");
}

// The settings differ from what was installed and even have other letters in their name, yet the
// update must ask nothing, change only the language in them and add no second settings file.
// Player.ini is not the installer's to touch at all.
TEST_F(InstallClick, AnUpdateKeepsThePlayersSettingsAndRecords) {
    Install(Root + "/dest");
    ASSERT_TRUE(Completed());
    const QByteArray played = "[Lunvex]\nLanguage=ENG\nXDelayFlag=0\nXDelayTime=300\nLeft=40\n"
                              "Top=50\n\n[Options]\nPlayer=BOB\nOpt1=1\nOpt2=1\nOpt3=0\n";
    WriteAll(Root + "/dest/lunvex.INI", played);
    ASSERT_TRUE(QFile::remove(Root + "/dest/Lunvex.ini"));
    WriteAll(Root + "/dest/Player.ini", "[BOB]\nSTATS3=120\nCHECKSUM=7\n");
    // A fixed old time makes even a rewrite with the same bytes show up in the snapshot.
    SetModified(Root + "/dest/Player.ini", {1500000000, 42});
    // A snapshot line starts with the entry's name and a space, so the anchored pattern picks the
    // line of Player.ini alone.
    const QString records =
        Snapshot(Root + "/dest").filter(QRegularExpression("^Player.ini ")).join("");
    // A newer game replaces the one installed.
    WriteAll(Source + "/Lunvex", "a newer game");

    Restart();
    Install(Root + "/dest", true);
    EXPECT_TRUE(Log.Messages.isEmpty());
    EXPECT_EQ(ReadAll(Root + "/dest/lunvex.INI"), QByteArray(played).replace("=ENG", "=ITA"));
    EXPECT_FALSE(QFileInfo::exists(Root + "/dest/Lunvex.ini"));
    EXPECT_EQ(Snapshot(Root + "/dest").filter(QRegularExpression("^Player.ini ")).join(""),
              records);
    EXPECT_EQ(ReadAll(Root + "/dest/Lunvex"), ReadAll(Source + "/Lunvex"));
    EXPECT_EQ(ReadAll(Root + "/dest/LUNVEXIT.HTM"), ReadAll(Source + "/LUNVEXIT.HTM"));
}

// Blanks round the text and a trailing slash are dropped, a path without a leading slash counts
// from the home folder, and ~ stands for home only when alone or before a slash. So "Games/Lunvex"
// ends in Home/Games/Lunvex, while "~ann/x" is a plain folder name under Home.
TEST_F(InstallClick, PathsAreTakenAsTypedOnLinux) {
    struct Case {
        QString typed, dest;
    };
    const Case cases[] = {
        {"~", Home},
        {"~/Games/Lunvex", Home + "/Games/Lunvex"},
        {"  ~/Games/Lunvex/  ", Home + "/Games/Lunvex"},
        {"Games/Lunvex", Home + "/Games/Lunvex"},
        {"./Lunvex", Home + "/Lunvex"},
        {Root + "/x/../y/./z", Root + "/y/z"},
        {"~ann/x", Home + "/~ann/x"},
        {Root + "/abs", Root + "/abs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Restart();
        Install(c.typed);
        EXPECT_TRUE(Log.Messages.isEmpty());
        EXPECT_TRUE(Completed());
        // DestDir carries a closing slash, which is added here only where the expected path lacks
        // one.
        EXPECT_EQ(Window().DestDir, c.dest.endsWith('/') ? c.dest : c.dest + "/");
        ExpectCopied(c.dest, "LUNVEX.HTM");
        // A tilde taken literally would leave a folder of that name in the working directory or in
        // the home folder.
        EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("~")));
        EXPECT_FALSE(QFileInfo::exists(Home + "/~"));
        // The x of "/x/../y/./z" must be folded away before any folder is made, or it would stay
        // behind empty.
        EXPECT_FALSE(QFileInfo::exists(Root + "/x"));
        // Three cases share Home/Games/Lunvex, so the copied files are removed for the next one to
        // have something to copy. The list lvsetup.lst stays, as it is in neither set of names.
        for (const QString& name : EntriesOf(c.dest))
            if (CopiedNames.contains(name) || name == "LUNVEX.HTM")
                QFile::remove(c.dest + "/" + name);
    }
}

// Blanks alone count as empty. The refusal must come before anything is written, and leaves the
// focus in the box to be filled in.
TEST_F(InstallClick, AnEmptyDestinationIsRefused) {
    for (const QString& typed : {QString(), QString("   ")}) {
        Restart();
        // Restart replaces only the window, so the warning of the round before must be dropped for
        // the count below to hold.
        Log.Messages.clear();
        Install(typed);
        ASSERT_EQ(Log.Messages.size(), 1);
        EXPECT_EQ(Log.Messages[0].Kind, MessageKind::Warning);
        EXPECT_EQ(Log.Messages[0].Text, "Please enter a destination directory.");
        EXPECT_FALSE(Completed());
        EXPECT_TRUE(Window().CBX_Copy->isChecked());
        EXPECT_EQ(Window().focusWidget(), Window().ED_DestDir);
        EXPECT_TRUE(Window().DestDir.isEmpty());
        EXPECT_TRUE(EntriesOf(Home).isEmpty());
        // Root/data is what XDG_DATA_HOME points at, so its absence shows that nothing was written
        // there.
        EXPECT_FALSE(QFileInfo::exists(Root + "/data"));
    }
    // Without a copy the text is not needed.
    Window().CBX_Copy->setChecked(false);
    // This is the window of the last round, with the blanks still in its box.
    QTest::mouseClick(Window().BT_Install, Qt::LeftButton);
    EXPECT_TRUE(Completed());
    EXPECT_EQ(Window().DestDir, Source + "/");
}

// When the destination turns out to be the start directory, the installer unchecks the copy box
// itself and finishes as if no copy had been asked for. Comparing the typed text would not do: the
// cases reach the folder through dots, a link and paths relative to home.
TEST_F(InstallClick, TheStartDirectoryInAnyFormIsNotCopiedOnto) {
    ASSERT_TRUE(QFile::link(Source, Root + "/link"));
    // The kernel resolves "/other/../dist" only if other exists.
    QDir().mkpath(Root + "/other");
    // Home and the source are both directly under Root, so the relative forms come out as
    // "../dist" and "~/../dist".
    const QString cases[] = {
        Source,
        Source + "/",
        Source + "/./",
        Root + "/other/../dist",
        Root + "/link",
        Root + "/link/",
        QDir(Home).relativeFilePath(Source),
        "~/" + QDir(Home).relativeFilePath(Source),
    };
    for (const QString& dest : cases) {
        Restart();
        Install(dest);
        EXPECT_FALSE(Window().CBX_Copy->isChecked()) << dest.toStdString();
        EXPECT_TRUE(Completed()) << dest.toStdString();
        // SetUp gave file i the nanoseconds 123456789 + i, so a file copied onto itself or written
        // again would show. This takes in Lunvex.ini, which already holds the chosen language.
        for (int i = 0; i < DistNames.size(); ++i)
            EXPECT_EQ(StatOf(Source + "/" + DistNames[i]).st_mtim.tv_nsec, 123456789 + i)
                << dest.toStdString();
        EXPECT_EQ(EntriesOf(Source).size(), DistNames.size()) << dest.toStdString();
    }
}

// The counterpart of the test above: DIST and dist are two folders on a case-sensitive file
// system, so the copy must go ahead.
TEST_F(InstallClick, AFolderNamedInOtherLettersIsAnotherFolder) {
    QDir().mkpath(Root + "/DIST");
    Install(Root + "/DIST");
    EXPECT_TRUE(Window().CBX_Copy->isChecked());
    ExpectCopied(Root + "/DIST", "LUNVEX.HTM");
}

TEST_F(InstallClick, CreatesMissingParentsThreeLevelsDeep) {
    Install(Root + "/a/b/c/");
    EXPECT_TRUE(Log.Messages.isEmpty());
    ExpectCopied(Root + "/a/b/c", "LUNVEX.HTM");
}

// Hides one source file per round, from the game itself to the help file, and expects the copying
// to stop right there with the earlier files in place. The index serves both name lists because
// DistNames and CopiedNames have the same order; index 8, past the end of CopiedNames, is
// LUNVEX.HTM.
TEST_F(InstallClick, AMissingSourceStopsTheListWhereItStands) {
    for (int missing = 0; missing <= CopiedNames.size(); ++missing) {
        SCOPED_TRACE(DistNames[missing].toStdString());
        const QString gone = Source + "/" + DistNames[missing];
        ASSERT_TRUE(QFile::rename(gone, Root + "/aside"));
        Install(Root + "/dest");
        ASSERT_EQ(Log.Messages.size(), 1);
        EXPECT_EQ(Log.Messages[0].Kind, MessageKind::Error);
        // The message uses the destination's spelling: with index 3 hidden it names cards1.bmp,
        // though the distribution has CARDS1.BMP.
        const QString listed = missing < CopiedNames.size() ? CopiedNames[missing] : "LUNVEX.HTM";
        EXPECT_EQ(Log.Messages[0].Text, "Cannot open file " + Source + "/" + listed + ".");
        EXPECT_FALSE(Completed());
        EXPECT_TRUE(Window().PAN_Cfg->isEnabled());
        // What was copied is on the installer's list all the same.
        QStringList earlier = CopiedNames.mid(0, missing) + QStringList{"lvsetup.lst"};
        // EntriesOf returns sorted names, so these must be sorted too. With index 2 hidden they
        // are Lunvex, Lunvex.ini and lvsetup.lst; with index 0 the list is alone, so it is written
        // before the first copy.
        earlier.sort();
        EXPECT_EQ(EntriesOf(Root + "/dest"), earlier) << missing;

        // Put back, a second click copies the whole list again; a copied file changed since
        // is replaced once the player says so.
        ASSERT_TRUE(QFile::rename(Root + "/aside", gone));
        // In round 0 nothing was copied yet, so there is no installed file to alter and no
        // question to expect.
        if (missing > 0)
            WriteAll(Root + "/dest/Lunvex", "stale");
        Log.Messages.clear();
        Log.YesNoAnswer = MessageResult::Yes;
        // Clicked directly, as the failed run left the typed folder and the language in the
        // window.
        QTest::mouseClick(Window().BT_Install, Qt::LeftButton);
        Log.YesNoAnswer = MessageResult::No;
        EXPECT_EQ(Log.Messages.size(), missing > 0 ? 1 : 0);
        EXPECT_TRUE(Completed());
        ExpectCopied(Root + "/dest", "LUNVEX.HTM");
        Restart();
        Log.Messages.clear();
        // The next round counts entries, so it must start without the folder.
        QDir(Root + "/dest").removeRecursively();
    }
}

// Two obstacles: a plain file where a parent folder is needed, and a folder where a file should
// go.
TEST_F(InstallClick, ADestinationThatCannotBeMadeIsReported) {
    WriteAll(Root + "/file", "in the way");
    Install(Root + "/file/sub");
    ASSERT_EQ(Log.Messages.size(), 1);
    // The message names the part of the path that failed, Root/file, not the whole path that was
    // typed.
    EXPECT_EQ(Log.Messages[0].Text, "Cannot create directory " + Root + "/file: File exists.");
    EXPECT_FALSE(Completed());

    QDir().mkpath(Root + "/dest/readme.txt");
    Log.Messages.clear();
    // The folder readme.txt is not on any list, so it first raises the question. Only after Yes
    // does the copy reach it and fail, which makes the error the second message.
    Log.YesNoAnswer = MessageResult::Yes;
    Install(Root + "/dest");
    ASSERT_EQ(Log.Messages.size(), 2);
    EXPECT_EQ(Log.Messages[1].Text, "Cannot create file " + Root + "/dest/readme.txt.");
    // Copying stops at the third name, so the first two are there along with the list, and
    // readme.txt is still the folder.
    EXPECT_EQ(EntriesOf(Root + "/dest"),
              (QStringList{"Lunvex", "Lunvex.ini", "lvsetup.lst", "readme.txt"}));
}

// A file of the player's under a name the installer copies, in any letter case, or a link in
// its place: nothing is written until the player says so, and then the file is replaced in its
// own letters and the link itself, never the file it points at.
TEST_F(InstallClick, AFileItDidNotInstallIsLeftAloneUnlessThePlayerSaysSo) {
    QDir().mkpath(Root + "/dest");
    WriteAll(Root + "/dest/README.TXT", "the player's own notes");
    WriteAll(Root + "/dest/Brush.bmp", "the player's picture");
    WriteAll(Root + "/elsewhere.ini", "[Other]\nkey=1\n");
    ASSERT_TRUE(QFile::link(Root + "/elsewhere.ini", Root + "/dest/Lunvex.ini"));
    const QStringList before = EntriesOf(Root + "/dest");
    Install(Root + "/dest");
    ASSERT_EQ(Log.Messages.size(), 1);
    EXPECT_EQ(Log.Messages[0].Buttons, MessageButtons::YesNo);
    // The files are named in the order of copying, not of the folder, and in the letters found on
    // disk.
    EXPECT_EQ(Log.Messages[0].Text, "lvsetup did not install these files in " + Root +
                                        "/dest/, or they have changed since:\n" + Root +
                                        "/dest/Lunvex.ini\n" + Root + "/dest/README.TXT\n" + Root +
                                        "/dest/Brush.bmp\nReplace them with the game's own?");
    EXPECT_FALSE(Completed());
    EXPECT_EQ(EntriesOf(Root + "/dest"), before) << "nothing was written";
    EXPECT_EQ(ReadAll(Root + "/dest/README.TXT"), "the player's own notes");
    EXPECT_EQ(ReadAll(Root + "/elsewhere.ini"), "[Other]\nkey=1\n");

    Log.Messages.clear();
    Log.YesNoAnswer = MessageResult::Yes;
    QTest::mouseClick(Window().BT_Install, Qt::LeftButton);
    EXPECT_TRUE(Completed());
    EXPECT_EQ(ReadAll(Root + "/dest/README.TXT"), ReadAll(Source + "/readme.txt"));
    // On a case-sensitive file system a second readme could appear beside README.TXT.
    EXPECT_FALSE(QFileInfo::exists(Root + "/dest/readme.txt"));
    EXPECT_EQ(ReadAll(Root + "/dest/Brush.bmp"), ReadAll(Source + "/BRUSH.BMP"));
    EXPECT_FALSE(QFileInfo(Root + "/dest/Lunvex.ini").isSymLink());
    EXPECT_EQ(ReadAll(Root + "/elsewhere.ini"), "[Other]\nkey=1\n") << "never written through";
}

// An install made before the installer kept its list proves nothing: its files are asked
// about once, every one named, and listed from then on.
TEST_F(InstallClick, AnInstallFromBeforeTheListIsAskedAboutOnce) {
    Install(Root + "/dest");
    ASSERT_TRUE(Completed());
    ASSERT_TRUE(QFile::remove(Root + "/dest/lvsetup.lst"));
    // Only this file differs from the distribution; the others are identical to it and must be
    // named all the same.
    WriteAll(Root + "/dest/readme.txt", "an older readme");
    Restart();
    Log.YesNoAnswer = MessageResult::Yes;
    Install(Root + "/dest");
    ASSERT_EQ(Log.Messages.size(), 1);
    for (const QString& name : CopiedNames + QStringList{"LUNVEX.HTM"})
        EXPECT_TRUE(Log.Messages[0].Text.contains(Root + "/dest/" + name + "\n"))
            << name.toStdString();
    EXPECT_EQ(ReadAll(Root + "/dest/readme.txt"), ReadAll(Source + "/readme.txt"));
    EXPECT_TRUE(ReadAll(Root + "/dest/lvsetup.lst").contains(" readme.txt\n"));

    Log.Messages.clear();
    Restart();
    Install(Root + "/dest");
    // The answer is still set to Yes, so it is the empty log that proves no question was put.
    EXPECT_TRUE(Log.Messages.isEmpty());
    EXPECT_TRUE(Completed());
}

// The readme's list of files, from the build's own distribution folder.
QStringList ReadmeFiles(const QString& readme) {
    QStringList names;
    const QString text = QString::fromUtf8(ReadAll(readme));
    // The text is cut at the FILES heading, so that indented lines before it are not taken for
    // entries.
    const QString files = text.mid(text.indexOf("\nFILES\n"));
    // An entry is a line indented by exactly two blanks, starting with one or more names joined by
    // ", ". A line "  a.bmp, b.bmp  Pictures" gives a.bmp and b.bmp, and deeper indented lines do
    // not match.
    static const QRegularExpression entry("^  ([^\\s,]+(, [^\\s,]+)*)",
                                          QRegularExpression::MultilineOption);
    for (auto match = entry.globalMatch(files); match.hasNext();)
        names += match.next().captured(1).split(", ");
    return names;
}

// Checks the readme in both directions: each installed file is listed, and each listed file is
// installed or one of the three exceptions. It runs on the real build output, so adding a file to
// the distribution means adding it to the readme.
TEST_F(InstallClick, TheReadmeNamesWhatAnInstalledFolderHolds) {
    // Window creates the window on this first call and Install then reuses it. A Restart in
    // between would set StartDir back to the scratch source.
    Window().StartDir = LUNVEX_DIST_DIR "/";
    const QStringList dist = EntriesOf(LUNVEX_DIST_DIR);
    Install(Root + "/dest");
    ASSERT_TRUE(Completed());
    const QStringList listed = ReadmeFiles(Root + "/dest/readme.txt");
    for (const QString& name : EntriesOf(Root + "/dest"))
        EXPECT_TRUE(listed.contains(name, Qt::CaseInsensitive)) << name.toStdString();
    // What the game makes, and the help of the other language.
    for (const QString& name : listed)
        EXPECT_TRUE(FileExistsNoCase(Root + "/dest", name) ||
                    QStringList({"Player.ini", "Decisions.ini", "LUNVEXIT.HTM"}).contains(name))
            << name.toStdString();
    for (const char* tool : {"lvsetup", "lvodds"})
        EXPECT_FALSE(listed.contains(tool)) << tool;
    // The folder belongs to the build and not to the scratch world, so the test must leave no
    // entry in it.
    EXPECT_EQ(EntriesOf(LUNVEX_DIST_DIR), dist);
}

} // namespace

// The install is in English, yet the game's Italian translation is copied with it.
TEST_F(InstallClick, TheGamesTranslationsGoWithItAndTheInstallersStay) {
    WriteAll(Source + "/lunvex_it.qm", "the game in Italian");
    WriteAll(Source + "/lvsetup_it.qm", "the installer in Italian");
    Install(Root + "/dest");
    EXPECT_TRUE(Log.Messages.isEmpty());
    EXPECT_EQ(ReadAll(Root + "/dest/lunvex_it.qm"), "the game in Italian");
    EXPECT_FALSE(QFileInfo::exists(Root + "/dest/lvsetup_it.qm"));
}

// Without the installer's list, files of its names are the player's: each is named in the
// question, and No leaves them as they are.
TEST_F(InstallClick, ThePlayersOwnFilesOfTheGamesNamesAreAskedAbout) {
    const QString dest = Root + "/dest";
    QDir().mkpath(dest);
    WriteAll(dest + "/README.TXT", "the player's notes");
    WriteAll(dest + "/Lunvex", "the player's script");
    const QStringList before = Snapshot(dest);
    Install(dest);
    ASSERT_EQ(Log.Messages.size(), 1);
    // The two paths must stand next to each other, in copying order and with the player's own
    // letters.
    EXPECT_TRUE(Log.Messages[0].Text.contains(dest + "/Lunvex\n" + dest + "/README.TXT\n"))
        << Log.Messages[0].Text.toStdString();
    EXPECT_FALSE(Completed());
    EXPECT_EQ(Snapshot(dest), before);
}

// An install killed half-way left its unfinished list: the next one takes up what it copied
// without a question, and asks only about the player's file it had not yet replaced.
TEST_F(InstallClick, AnInstallKilledHalfWayIsTakenUp) {
    const QString dest = Root + "/dest";
    QDir().mkpath(dest);
    WriteAll(dest + "/readme.txt", "the player's notes");
    lvsetup::InstalledList planned;
    // The whole list is planned and written before the first copy, as the state of an install
    // killed after two files.
    for (const QString& name : CopiedNames + QStringList{"LUNVEX.HTM"})
        planned.Plan(FindFileNoCase(Source, name), name);
    planned.Write(dest, false);
    for (const char* name : {"Lunvex", "Lunvex.ini"})
        lvsetup::CopyOneFile(Source + "/" + name, dest + "/" + name);

    Log.YesNoAnswer = MessageResult::Yes;
    Install(dest);
    ASSERT_EQ(Log.Messages.size(), 1);
    // With the colon before it and "Replace" after it, the path can only be the sole file named;
    // the two copied files must not appear.
    EXPECT_TRUE(Log.Messages[0].Text.contains(":\n" + dest + "/readme.txt\nReplace"))
        << Log.Messages[0].Text.toStdString();
    EXPECT_TRUE(Completed());
    ExpectCopied(dest, "LUNVEX.HTM");
    EXPECT_TRUE(ReadAll(dest + "/lvsetup.lst").startsWith("lvsetup list 2 finished\n"));
}

TEST_F(InstallClick, EnterInTheDestinationBoxInstalls) {
    lvsetup::TFM_Main& w = Window();
    w.ED_DestDir->setFocus();
    // Typing goes in at the cursor, so whatever the box holds is selected first to be replaced.
    w.ED_DestDir->selectAll();
    QTest::keyClicks(w.ED_DestDir, Root + "/typed");
    QTest::keyClick(w.ED_DestDir, Qt::Key_Return);
    EXPECT_TRUE(Completed());
    // No language button was clicked, so this also pins English as the choice the window opens
    // with.
    ExpectCopied(Root + "/typed", "LUNVEX.HTM");
}
