/*
 * Builds a new prefix for each combination of a card image beside the program and one in the share
 * folder, then asks FindDataFolder which folder it picks. The images are empty, so their presence
 * alone decides. The installed copy's name is in capitals, so finding it also needs a search that
 * ignores letter case.
 */
#include "game/records/data_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void Touch(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

// An install puts the program in games/ and its data in share/games/lunvex/ under one prefix.
TEST(DataFolder, BesideTheProgramFirstThenTheInstallsDataFolderElseTheProgramsFolder) {
    struct Case {
        const char* name;
        bool beside;
        bool installed;
        const char* found; // under the prefix
    };
    const Case cases[] = {
        {"distribution folder", true, false, "games/"},
        {"both: the copy beside the program wins", true, true, "games/"},
        {"installed package", false, true, "share/games/lunvex/"},
        {"neither: the failed start looks beside the program", false, false, "games/"},
    };
    for (const Case& c : cases) {
        QTemporaryDir prefix(QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/data-XXXXXX");
        ASSERT_TRUE(prefix.isValid());
        const QString root = prefix.path() + u'/';
        // The program's folder exists in each case, even when empty; share/games/lunvex/ exists
        // only where Touch makes it.
        ASSERT_TRUE(QDir().mkpath(root + "games"));
        if (c.beside)
            Touch(root + "games/cards1.bmp");
        if (c.installed)
            Touch(root + "share/games/lunvex/CARDS1.BMP");
        EXPECT_EQ(FindDataFolder(root + "games/"), root + c.found) << c.name;
    }
}
