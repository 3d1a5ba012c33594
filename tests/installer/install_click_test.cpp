#include "tests/installer/install_fixture.h"

#include <QGroupBox>

namespace {

using InstallClick = InstallFixture;

TEST_F(InstallClick, CopiesTheWholeListWithContentsAndTimes) {
    const QByteArray settings = ReadAll(Source + "/Lunvex.ini");
    Install(Root + "/games/LUNVEX");
    EXPECT_TRUE(Log.Messages.isEmpty());
    EXPECT_TRUE(Completed());
    ExpectCopied(Root + "/games/LUNVEX", "LUNVEX.HTM");
    EXPECT_EQ(ReadAll(Source + "/Lunvex.ini"), settings);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(StatOf(Root + "/games/LUNVEX/Lunvex").st_mode & 0777, 0755 & ~mask);
    EXPECT_EQ(Window().DestDir, Root + "/games/LUNVEX/");
    EXPECT_EQ(Window().SourceDir, Source + "/");
}

TEST_F(InstallClick, ItalianWritesTheLanguageBeforeTheSettingsAreCopied) {
    Install(Root + "/dest", true);
    EXPECT_TRUE(Log.Messages.isEmpty());
    EXPECT_EQ(ReadAll(Source + "/Lunvex.ini"), "[Lunvex]\nLanguage=ITA\n\n[Options]\nPlayer=ANN\n");
    EXPECT_EQ(ReadAll(Root + "/dest/Lunvex.ini"), ReadAll(Source + "/Lunvex.ini"));
    EXPECT_EQ(StatOf(Root + "/dest/Lunvex.ini").st_mtim.tv_nsec,
              StatOf(Source + "/Lunvex.ini").st_mtim.tv_nsec);
    ExpectCopied(Root + "/dest", "LUNVEXIT.HTM");
}

TEST_F(InstallClick, EnglishKeepsALanguageLeftByAnEarlierRun) {
    const QByteArray italian = "[Lunvex]\nLanguage=ITA\n";
    WriteAll(Source + "/Lunvex.ini", italian);
    Install(Root + "/dest");
    EXPECT_EQ(ReadAll(Source + "/Lunvex.ini"), italian);
    EXPECT_EQ(ReadAll(Root + "/dest/Lunvex.ini"), italian);
}

TEST_F(InstallClick, WithoutCopyNothingIsCreatedAndTheStartDirectoryIsTheDestination) {
    Window().CBX_Copy->setChecked(false);
    Install(Root + "/dest");
    EXPECT_TRUE(Completed());
    EXPECT_FALSE(QFileInfo::exists(Root + "/dest"));
    EXPECT_EQ(Window().DestDir, Source + "/");
    EXPECT_EQ(EntriesOf(Source).size(), DistNames.size());
}

TEST_F(InstallClick, TheStartDirectoryInAnyFormIsNotCopiedOnto) {
    ASSERT_TRUE(QFile::link(Source, Root + "/link"));
    QDir().mkpath(Root + "/other");
    const QString cases[] = {
        Source,
        Source + "/",
        Source + "/./",
        Root + "/other/../dist",
        Root + "/link",
        Root + "/link/",
        QDir::current().relativeFilePath(Source),
    };
    for (const QString& dest : cases) {
        Restart();
        Install(dest);
        EXPECT_FALSE(Window().CBX_Copy->isChecked()) << dest.toStdString();
        EXPECT_TRUE(Completed()) << dest.toStdString();
        for (int i = 0; i < DistNames.size(); ++i)
            EXPECT_EQ(StatOf(Source + "/" + DistNames[i]).st_mtim.tv_nsec, 123456789 + i)
                << dest.toStdString();
        EXPECT_EQ(EntriesOf(Source).size(), DistNames.size()) << dest.toStdString();
    }
}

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

TEST_F(InstallClick, ARelativeDestinationIsTakenFromTheCurrentDirectory) {
    const QString relative = QDir::current().relativeFilePath(Root + "/rel");
    Install(relative);
    ExpectCopied(Root + "/rel", "LUNVEX.HTM");
    EXPECT_EQ(Window().DestDir, QDir::current().absoluteFilePath(relative) + "/");
}

TEST_F(InstallClick, AMissingSourceStopsTheListWhereItStands) {
    for (int missing = 0; missing <= CopiedNames.size(); ++missing) {
        SCOPED_TRACE(DistNames[missing].toStdString());
        const QString gone = Source + "/" + DistNames[missing];
        ASSERT_TRUE(QFile::rename(gone, Root + "/aside"));
        Install(Root + "/dest");
        ASSERT_EQ(Log.Messages.size(), 1);
        EXPECT_EQ(Log.Messages[0].Kind, MessageKind::Error);
        const QString listed = missing < CopiedNames.size() ? CopiedNames[missing] : "LUNVEX.HTM";
        EXPECT_EQ(Log.Messages[0].Text, "Cannot open file " + Source + "/" + listed + ".");
        EXPECT_FALSE(Completed());
        EXPECT_TRUE(Window().PAN_Cfg->isEnabled());
        QStringList earlier = CopiedNames.mid(0, missing);
        earlier.sort();
        EXPECT_EQ(EntriesOf(Root + "/dest"), earlier) << missing;

        // Put back, a second click copies the whole list again.
        ASSERT_TRUE(QFile::rename(Root + "/aside", gone));
        if (missing > 0)
            WriteAll(Root + "/dest/Lunvex", "stale");
        Log.Messages.clear();
        QTest::mouseClick(Window().BT_Install, Qt::LeftButton);
        EXPECT_TRUE(Log.Messages.isEmpty());
        EXPECT_TRUE(Completed());
        ExpectCopied(Root + "/dest", "LUNVEX.HTM");
        Restart();
        Log.Messages.clear();
        QDir(Root + "/dest").removeRecursively();
    }
}

TEST_F(InstallClick, ADestinationThatCannotBeMadeIsReported) {
    WriteAll(Root + "/file", "in the way");
    Install(Root + "/file/sub");
    ASSERT_EQ(Log.Messages.size(), 1);
    EXPECT_EQ(Log.Messages[0].Text, "Cannot create directory " + Root + "/file: File exists.");
    EXPECT_FALSE(Completed());

    QDir().mkpath(Root + "/dest/readme.txt");
    Log.Messages.clear();
    Install(Root + "/dest");
    ASSERT_EQ(Log.Messages.size(), 1);
    EXPECT_EQ(Log.Messages[0].Text, "Cannot create file " + Root + "/dest/readme.txt.");
    EXPECT_EQ(EntriesOf(Root + "/dest"), (QStringList{"Lunvex", "Lunvex.ini", "readme.txt"}));
}

TEST_F(InstallClick, AFileInOtherLettersIsTheOneReplaced) {
    QDir().mkpath(Root + "/dest");
    WriteAll(Root + "/dest/CARDS1.bmp", "old");
    Install(Root + "/dest");
    EXPECT_EQ(ReadAll(Root + "/dest/CARDS1.bmp"), ReadAll(Source + "/CARDS1.BMP"));
    EXPECT_FALSE(QFileInfo::exists(Root + "/dest/cards1.bmp"));
}

} // namespace
