// The player's own links to regular files are followed, for reading and for saving, where no
// one else can have put them there; every other link is refused in the words of a link. The
// cases of another owner need root to be made: the test runs as root and as an unprivileged
// user.
#include "platform/ini_file.h"
#include "platform/platform_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The tests hand folders and links over to this user id. It has to differ from the id the test
// runs under, or the cases of another owner would show nothing.
constexpr uid_t Nobody = 65534;

// Each test gets a fresh folder holding dotfiles/settings.ini with x=1. The links go elsewhere in
// that folder, so a test can compare the file behind a link with what it held before.
class OwnLinks : public testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test runs on a half-made
        // folder.
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkdir(Dotfiles()));
        // The mode is set outright because the one mkdir leaves depends on the umask of whoever
        // runs the test.
        ASSERT_EQ(::chmod(QFile::encodeName(Dotfiles()).constData(), 0700), 0);
        Write(Target(), "[A]\nx=1\n");
    }

    QString PathOf(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QString Dotfiles() const { return PathOf("dotfiles"); }
    QString Target() const { return Dotfiles() + "/settings.ini"; }

    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    static QByteArray Read(const QString& path) {
        QFile file(path);
        // A file that cannot be opened gives a text no settings file holds, so a comparison fails
        // visibly instead of matching an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // A folder of the test's own with the given mode.
    QString Folder(const QString& name, mode_t mode) const {
        const QString folder = PathOf(name);
        EXPECT_TRUE(QDir().mkdir(folder));
        // mkdir is subject to the umask: with 022 a folder meant to be 0777 would come out as
        // 0755, and the cases about folders others may write would test nothing. chmod is not
        // subject to it.
        EXPECT_EQ(::chmod(QFile::encodeName(folder).constData(), mode), 0);
        return folder;
    }

    static QStringList Entries(const QString& folder) {
        // Hidden and System are needed for names that start with a dot and for broken links; a
        // leftover temporary file could otherwise go unseen.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir{QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/links-XXXXXX"};
};

// What reading x from path gives, or the message that refused it.
std::string ReadOrRefusal(const QString& path) {
    // A file without x gives the default, so "0" means that reading was allowed but found no
    // value. Exceptions of other types pass through and fail the test.
    try {
        const IniFile ini(path);
        return std::to_string(ini.ReadInteger("A", "x", 0));
    } catch (const PlatformError& e) {
        return e.Message.toStdString();
    }
}

// The message that refused saving x into path, read before; empty when it was saved. Between
// the reading and the save, meanwhile() runs.
std::string SaveRefusal(
    const QString& path, int x, const std::function<void()>& meanwhile = [] {}) {
    try {
        // A link refused at reading ends here with the message for reading; Commit and meanwhile()
        // are then never reached. The verb in the message so tells which step refused.
        IniFile ini(path);
        ini.WriteInteger("A", "x", x);
        meanwhile();
        ini.Commit();
        return std::string();
    } catch (const PlatformError& e) {
        return e.Message.toStdString();
    }
}

// The message names the link as it was given, not the file it leads to.
std::string LinkRefusal(const char* verb, const QString& link) {
    return verb + (" " + link + ": not a regular file (a symbolic link)").toStdString();
}

} // namespace

TEST_F(OwnLinks, AReadAndASaveGoThroughThePlayersOwnLinksAndTheLinksStay) {
    // 0640 is neither what a usual umask of 022 gives a new file nor a private 0600, so a save
    // that replaced the file without carrying its mode over would show below.
    ASSERT_EQ(::chmod(QFile::encodeName(Target()).constData(), 0640), 0);
    const QString link = PathOf("Lunvex.ini");
    // A relative link counts from the folder it lies in, here dir, and not from the working folder
    // of the test.
    ASSERT_TRUE(QFile::link("dotfiles/settings.ini", link)) << "a relative link";
    const QString chain = PathOf("Chain.ini");
    ASSERT_TRUE(QFile::link(link, chain)) << "a link to a link";

    EXPECT_EQ(ReadOrRefusal(link), "1");
    EXPECT_EQ(SaveRefusal(link, 2), "");
    EXPECT_EQ(Read(Target()), "[A]\nx=2\n");
    EXPECT_EQ(ReadOrRefusal(chain), "2");
    EXPECT_EQ(SaveRefusal(chain, 3), "");
    EXPECT_EQ(Read(Target()), "[A]\nx=3\n");

    // Qt turns the link's text into an absolute path, so this holds for a relative and an absolute
    // link alike. The raw text is read below to show that the link itself was not rewritten.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), Target());
    // readlink adds no terminating zero. The array starts as zeros and its last byte is kept out
    // of the call, so the text ends properly.
    char kept[64] = {};
    EXPECT_GT(::readlink(QFile::encodeName(link).constData(), kept, sizeof kept - 1), 0);
    EXPECT_STREQ(kept, "dotfiles/settings.ini");
    EXPECT_TRUE(QFileInfo(chain).isSymLink());
    // Qt reports the rights of the owner and of the current user as separate flags, so 0640 comes
    // out as two flags for each of them and one for the group.
    EXPECT_EQ(QFileInfo(Target()).permissions() & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser | QFileDevice::ReadGroup)
        << "the file's mode is kept";
    // QDir sorts by name without regard to case by default, which puts dotfiles between the two
    // links.
    EXPECT_EQ(Entries(dir.path()), (QStringList{"Chain.ini", "dotfiles", "Lunvex.ini"}));
    EXPECT_EQ(Entries(Dotfiles()), QStringList{"settings.ini"}) << "no temporary file left";
}

TEST_F(OwnLinks, EveryOtherLinkIsRefusedInTheWordsOfALink) {
    const QByteArray before = Read(Target());
    // The links are made by functions, not up front, so that a case needing root can be passed
    // over before anything is made for it.
    const struct {
        const char* What;
        std::function<QString()> Make; // makes the link and returns its path
        bool NeedsRoot = false;
    } cases[] = {
        {"to a FIFO",
         [&] {
             // The FIFO lies in the 0700 folder and the link in the test's own, so the kind of the
             // target is the one thing wrong here.
             const QString fifo = Dotfiles() + "/fifo";
             EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
             EXPECT_TRUE(QFile::link(fifo, PathOf("Fifo.ini")));
             return PathOf("Fifo.ini");
         }},
        {"to a device",
         [&] {
             EXPECT_TRUE(QFile::link("/dev/null", PathOf("Device.ini")));
             return PathOf("Device.ini");
         }},
        {"to a folder",
         [&] {
             EXPECT_TRUE(QFile::link(Dotfiles(), PathOf("Folder.ini")));
             return PathOf("Folder.ini");
         }},
        {"in a folder others may write",
         [&] {
             const QString link = Folder("shared", 0777) + "/Lunvex.ini";
             EXPECT_TRUE(QFile::link(Target(), link));
             return link;
         }},
        {"in a folder its group may write",
         [&] {
             // Others have no rights at all in this folder: write access for the group is enough
             // for a refusal.
             const QString link = Folder("group", 0770) + "/Lunvex.ini";
             EXPECT_TRUE(QFile::link(Target(), link));
             return link;
         }},
        {"to a link in a folder others may write",
         [&] {
             // The first link lies in the test's own folder; the second lies where anyone may add
             // entries, as in /tmp with its sticky bit. The refusal shows that each link on the
             // way counts, not just the first.
             const QString shared = Folder("open", 01777) + "/Lunvex.ini";
             EXPECT_TRUE(QFile::link(Target(), shared));
             EXPECT_TRUE(QFile::link(shared, PathOf("Through.ini")));
             return PathOf("Through.ini");
         }},
        {"in a folder of another user",
         [&] {
             // With 0755 nobody but the owner may write, so the refusal can rest on the owner of
             // the folder alone.
             const QString folder = Folder("theirs", 0755);
             EXPECT_TRUE(QFile::link(Target(), folder + "/Lunvex.ini"));
             EXPECT_EQ(::chown(QFile::encodeName(folder).constData(), Nobody, Nobody), 0);
             return folder + "/Lunvex.ini";
         },
         true},
        {"of another user",
         [&] {
             EXPECT_TRUE(QFile::link(Target(), PathOf("Theirs.ini")));
             // lchown changes the link itself. chown would follow it and give settings.ini away
             // instead.
             EXPECT_EQ(
                 ::lchown(QFile::encodeName(PathOf("Theirs.ini")).constData(), Nobody, Nobody), 0);
             return PathOf("Theirs.ini");
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // This comes before Make(), as an unprivileged user may not give files away and the chown
        // checks inside would fail.
        if (c.NeedsRoot && ::geteuid() != 0) {
            std::printf("skipped as not root: a link %s\n", c.What);
            continue;
        }
        const QString link = c.Make();
        EXPECT_EQ(ReadOrRefusal(link), LinkRefusal("Unable to read", link));
        // The verb is that of reading although a save was asked for: SaveRefusal opens the file
        // first and is refused there.
        EXPECT_EQ(SaveRefusal(link, 2), LinkRefusal("Unable to read", link));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        // The cases share one target, so a save that slipped through in one of them shows at once
        // under its own trace.
        EXPECT_EQ(Read(Target()), before);
    }
}

// A link that points at nothing is read as a missing file, and refused on saving: nothing is
// made where it points.
TEST_F(OwnLinks, ALinkToNothingReadsAsAMissingFileAndIsNotSavedThrough) {
    const QString link = PathOf("Player.ini");
    ASSERT_TRUE(QFile::link(Dotfiles() + "/missing.ini", link));
    // "0" is the default handed to ReadInteger: no error is raised, and no x is found.
    EXPECT_EQ(ReadOrRefusal(link), "0");
    // Reading went through, so the refusal comes from the save and carries the verb for writing.
    EXPECT_EQ(SaveRefusal(link, 2), LinkRefusal("Unable to write to", link));
    EXPECT_FALSE(QFileInfo::exists(Dotfiles() + "/missing.ini"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// The save looks at the link again: one whose folder others may write by then is refused.
TEST_F(OwnLinks, ALinkNoLongerThePlayersOwnAtTheSaveIsNotSavedThrough) {
    // The folder starts out private so that the reading before the save is allowed.
    const QString folder = Folder("later", 0700);
    const QString link = folder + "/Lunvex.ini";
    ASSERT_TRUE(QFile::link(Target(), link));
    EXPECT_EQ(
        SaveRefusal(link, 2,
                    [&] { ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0); }),
        LinkRefusal("Unable to write to", link));
    EXPECT_EQ(Read(Target()), "[A]\nx=1\n");
    EXPECT_EQ(Entries(Dotfiles()), QStringList{"settings.ini"});
}
