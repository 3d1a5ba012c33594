// The temporary files of saves and what a killed save leaves: the next start removes exactly
// those, never a file of the same look that is something else or is being written.
#include "platform/temporary_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Hidden is needed because the temporary names begin with a dot; without it a file left behind
// would go unnoticed.
QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

// A failed ASSERT_TRUE returns from this function only, which is why it must be void; the calling
// test runs on.
void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

TEST(Leftovers, OnlyTheUnheldTemporaryFilesOfTheNamedFilesGo) {
    QTemporaryDir dir(QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/leftovers-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QDir d(dir.path());
    // These have the full form: a dot, a named file in either case, a dot and eight hex digits.
    const QStringList gone{".Lunvex.ini.0123abcd", ".LUNVEX.INI.deadbeef", ".Player.ini.00000000"};
    // Each of these misses the form somewhere: no leading dot, seven or ten digits, a g among the
    // digits, a suffix that is no number, or a file not named in the call.
    const QStringList kept{"Lunvex.ini",          ".Lunvex.ini.bak",     ".Lunvex.ini.0123abc",
                           "Lunvex.ini.0123abcd", ".Other.ini.0123abcd", ".Lunvex.ini.0123abcdef",
                           ".Lunvex.ini.0123abcg"};
    for (const QString& name : gone + kept)
        Touch(d.filePath(name));
    // This link and the directory after it have matching names, so the name alone must not decide
    // what goes.
    ASSERT_TRUE(QFile::link(d.filePath("Lunvex.ini"), d.filePath(".Lunvex.ini.11111111")));
    ASSERT_TRUE(d.mkdir(".Player.ini.22222222"));
    // A save under way in another program: its file is locked while it is written.
    TemporaryFile writing(d.filePath("Player.ini"), 0600);
    ASSERT_TRUE(writing.Open());

    // The count covers removed files only, so the link, the directory and the locked file must not
    // add to it.
    EXPECT_EQ(RemoveLeftovers(dir.path(), {"Lunvex.ini", "Player.ini"}), gone.size());
    QStringList expected =
        kept + QStringList{".Lunvex.ini.11111111", ".Player.ini.22222222",
                           QFileInfo(QFile::decodeName(writing.Path())).fileName()};
    expected.sort();
    QStringList left = Entries(dir.path());
    left.sort();
    EXPECT_EQ(left, expected);
}

TEST(TemporaryFile, IsRemovedUnlessRenamedAndNeverTakenByACleanerMidWrite) {
    QTemporaryDir dir(QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/temporary-XXXXXX");
    const QString target = QDir(dir.path()).filePath("Player.ini");
    {
        TemporaryFile file(target, 0600);
        ASSERT_TRUE(file.Open());
        EXPECT_TRUE(
            QFileInfo(QFile::decodeName(file.Path())).fileName().startsWith(".Player.ini."));
        // The name fits the form, so zero shows that the open file is passed over, even for a
        // caller in the same process.
        EXPECT_EQ(RemoveLeftovers(dir.path(), {"Player.ini"}), 0);
        ASSERT_TRUE(file.WriteAll("new", 3));
        ASSERT_TRUE(file.RenameOver(QFile::encodeName(target)));
    }
    {
        // Goes out of scope without a rename, so its destructor has to remove the file and leave
        // the target's "new" as it was.
        TemporaryFile dropped(target, 0600);
        ASSERT_TRUE(dropped.Open());
    }
    EXPECT_EQ(Entries(dir.path()), QStringList{"Player.ini"});
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "new");
}
