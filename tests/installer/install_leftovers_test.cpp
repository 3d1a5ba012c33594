// A copy killed last time left a hidden partial file in the destination: the next Install
// removes it with the rest of its kind, and nothing of the user's.
#include "tests/installer/install_fixture.h"

class InstallLeftovers : public InstallFixture {};

TEST_F(InstallLeftovers, TheNextInstallRemovesWhatAKilledCopyLeft) {
    const QString dest = Root + "/dest";
    ASSERT_TRUE(QDir().mkpath(dest));
    const QStringList leftovers{".Lunvex.0badf00d", ".cards1.bmp.12345678",
                                ".LUNVEXIT.HTM.aaaaaaaa"};
    const QStringList users{".Lunvex.save", "notes.txt", ".notes.txt.12345678"};
    for (const QString& name : leftovers + users)
        WriteAll(dest + "/" + name, "partial");

    Install(dest);
    ASSERT_TRUE(Log.Messages.isEmpty()) << Log.Messages[0].Text.toStdString();
    QStringList expected = CopiedNames + users + QStringList{"LUNVEX.HTM", "lvsetup.lst"};
    expected.sort();
    EXPECT_EQ(EntriesOf(dest), expected);
}
