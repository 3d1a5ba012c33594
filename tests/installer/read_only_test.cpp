// The installer with folders it may not write: a distribution on a read-only medium or in a
// system folder, and an installed folder that is no longer the player's to change.
#include "installer/command_line.h"
#include "tests/installer/install_fixture.h"
#include "tests/support/file_modes.h"

#include <QTextStream>

namespace {

class ReadOnly : public InstallFixture {
  protected:
    void TearDown() override {
        for (const QString& dir : {Source, Root + "/dest"})
            ::chmod(QFile::encodeName(dir).constData(), 0755);
        InstallFixture::TearDown();
    }

    void MakeReadOnly(const QString& dir) {
        for (const QString& name : EntriesOf(dir))
            ASSERT_EQ(::chmod(QFile::encodeName(dir + "/" + name).constData(), 0444), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), 0555), 0);
    }
};

TEST_F(ReadOnly, ASourceThatCannotBeWrittenInstallsInBothLanguages) {
    SKIP_UNLESS_FILE_MODES_HOLD();
    MakeReadOnly(Source);
    const QStringList source = Snapshot(Source);
    for (const bool italian : {true, false, true}) {
        Restart();
        Install(Root + "/dest", italian);
        EXPECT_TRUE(Log.Messages.isEmpty()) << Log.Messages.value(0).Text.toStdString();
        EXPECT_TRUE(Completed());
        EXPECT_EQ(Snapshot(Source), source);
        EXPECT_TRUE(
            ReadAll(Root + "/dest/Lunvex.ini").contains(italian ? "Language=ITA" : "Language=ENG"));
        // The game may save its settings into its copy.
        EXPECT_TRUE(StatOf(Root + "/dest/Lunvex.ini").st_mode & S_IWUSR);
    }

    // Played from the read-only folder itself, the game keeps its settings in the user's
    // folders: the language goes there.
    Restart();
    Window().CBX_Copy->setChecked(false);
    Install(Root + "/dest", true);
    EXPECT_TRUE(Log.Messages.isEmpty()) << Log.Messages.value(0).Text.toStdString();
    EXPECT_TRUE(Completed());
    EXPECT_EQ(Snapshot(Source), source);
    EXPECT_EQ(ReadAll(Root + "/config/lunvex/Lunvex.ini"),
              ReadAll(Source + "/Lunvex.ini").replace("Language=ENG", "Language=ITA"));
}

TEST_F(ReadOnly, RemovalSaysWhatItCouldNotRemove) {
    SKIP_UNLESS_FILE_MODES_HOLD();
    Install(Root + "/dest");
    ASSERT_TRUE(Completed());
    MakeReadOnly(Root + "/dest");
    const QStringList dest = Snapshot(Root + "/dest");
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    EXPECT_EQ(lvsetup::RunCommandLine({"--uninstall", Root + "/dest", "--purge"}, Source + "/",
                                      outStream, errStream),
              1);
    EXPECT_EQ(Snapshot(Root + "/dest"), dest);
    EXPECT_TRUE(out.startsWith("Removed the menu item \"Lunvex\"\n")) << out.toStdString();
    for (const QString& name : CopiedNames)
        EXPECT_TRUE(err.contains("lvsetup: cannot remove " + Root + "/dest/" + name + ": "))
            << name.toStdString() << err.toStdString();
}

} // namespace
