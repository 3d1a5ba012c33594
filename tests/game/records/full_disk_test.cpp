// A folder on a full disk is no place to save in: the start says so, naming the folder, as it
// does for a read-only folder, where an empty file could still be made and renamed. The disk
// is a small file system of the test's own, mounted over its folder: the test runs with mounts
// of its own (tests/support/own_mounts.sh) and is skipped where it cannot mount one.
#include "game/records/file_places.h"
#include "game/records/play_record.h"
#include "game/records/player_record.h"
#include "tests/support/game_folder.h"

#include <QLabel>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

class FullDisk : public GameFolder {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Mount = QFile::encodeName(dir.path());
        if (::mount("lunvex-test", Mount.constData(), "tmpfs", 0, "size=2m,mode=0700") != 0)
            GTEST_SKIP() << "no file system of the test's own can be mounted here: "
                         << std::strerror(errno);
        Mounted = true;
        Fill();
        // The user's folders on the same disk, so that none is left to save in.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            Saved.append({name, qgetenv(name)});
            qputenv(name, QFile::encodeName(Path(name)));
        }
    }

    void TearDown() override {
        for (const auto& [name, value] : Saved)
            qputenv(name, value);
        if (Mounted)
            ::umount2(Mount.constData(), MNT_DETACH);
    }

    // Fills the disk but for about left bytes.
    void FillDisk(qint64 left) const {
        const QByteArray filler = QFile::encodeName(Path("filler"));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        static const char block[4096] = {};
        qint64 size = 0;
        while (::write(fd, block, sizeof block) == qint64(sizeof block))
            size += qint64(sizeof block);
        ASSERT_EQ(errno, ENOSPC);
        ASSERT_EQ(::ftruncate(fd, std::max<qint64>(0, size - left)), 0);
        ::close(fd);
    }

    QByteArray Mount;
    bool Mounted = false;
    QList<std::pair<const char*, QByteArray>> Saved;
};

} // namespace

TEST_F(FullDisk, TheStartSaysThatTheFolderCannotTakeTheGamesFiles) {
    // A record file of 40 KB, a disk with room for less than it: the first saves would fail.
    QByteArray records;
    while (records.size() < 40000)
        records += "[PLAYER" + QByteArray::number(records.size()) + "]\nSTATS3=1\n";
    {
        QFile file(Path("Player.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(records);
    }
    const QStringList names{PlayerFileName, PlayRecordFileName};
    EXPECT_TRUE(ChooseFilePlaces(ProgramDir(), names).Unwritable.isEmpty()) << "room enough";

    for (const qint64 left : {qint64(0), qint64(16384)}) {
        SCOPED_TRACE(left);
        FillDisk(left);
        const QStringList unwritable = ChooseFilePlaces(ProgramDir(), names).Unwritable;
        ASSERT_EQ(unwritable.size(), 3) << unwritable.join(" | ").toStdString();
        EXPECT_EQ(unwritable[0], ProgramDir() + ": No space left on device");
        for (const QString& folder : unwritable)
            EXPECT_TRUE(folder.endsWith(": No space left on device")) << folder.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Path("XDG_CONFIG_HOME/lunvex/Lunvex.ini")))
            << "nothing is copied where it could not be saved";
    }

    QString warning;
    auto windows = Start([&](TFM_Player& dialog) {
        if (dialog.LAB_SaveWarning != nullptr)
            warning = dialog.LAB_SaveWarning->text();
        PressPlay(dialog);
    });
    EXPECT_TRUE(warning.startsWith("Your play cannot be saved: " + ProgramDir() +
                                   ": No space left on device; "))
        << warning.toStdString();
    QStringList leftBehind;
    for (const QString& entry : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        if (entry.startsWith(".Lunvex.ini."))
            leftBehind << entry;
    EXPECT_TRUE(leftBehind.isEmpty()) << "no probe left: " << leftBehind.join(" ").toStdString();
}
