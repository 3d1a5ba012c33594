/*
 * Checks CopyOneFile on real files: contents, modification time, permissions, replacing an older
 * copy and the text of its errors. The CopyFile fixture makes sources with a known byte pattern
 * and time, and turns a thrown PlatformError into a string to compare. The failure tests also list
 * the destination folder, so that a partial or temporary file left behind would show.
 */
#include "installer/copy_one_file.h"
#include "platform/platform_error.h"
#include "tests/installer/install_fixture.h"

#include <csignal>

#include <sys/resource.h>

namespace {

using lvsetup::CopyOneFile;

class CopyFile : public InstallFixture {
  protected:
    QString Made(const QString& name, qsizetype size) {
        QByteArray bytes(size, '\0');
        // i * 7 repeats every 256 bytes, so on its own it would make all blocks of 8192 alike. The
        // second term sets neighbouring blocks apart: byte 0 is 0 and byte 8192 is 1. A block
        // copied twice or in the wrong place is therefore noticed.
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i * 7 + i / 8192);
        const QString path = Source + "/" + name;
        WriteAll(path, bytes);
        SetModified(path, {1234567890, 987654321});
        return path;
    }

    QString CopyError(const QString& from, const QString& to) {
        try {
            CopyOneFile(from, to);
        } catch (const PlatformError& e) {
            return e.Message;
        }
        return "no error";
    }
};

TEST_F(CopyFile, CopiesEveryByteAndTheTimeToTheNanosecond) {
    QDir().mkpath(Root + "/dest");
    // Sizes on and around multiples of 8192, an empty file, and one that ends in a part block:
    // 100000 is 12 * 8192 + 1696.
    for (const qsizetype size : {0, 1, 8191, 8192, 8193, 16384, 100000}) {
        const QString from = Made("data", size);
        const QString to = Root + "/dest/data" + QString::number(size);
        CopyOneFile(from, to);
        EXPECT_EQ(ReadAll(to), ReadAll(from)) << size;
        EXPECT_EQ(StatOf(to).st_size, size);
        EXPECT_EQ(StatOf(to).st_mtim.tv_sec, 1234567890);
        EXPECT_EQ(StatOf(to).st_mtim.tv_nsec, 987654321);
    }
    EXPECT_EQ(EntriesOf(Root + "/dest").size(), 7);
}

TEST_F(CopyFile, KeepsTheRunPermissionAndMakesTheCopyWritable) {
    const mode_t mask = ::umask(022);
    QDir().mkpath(Root + "/dest");
    // The owner's write bit is added and the rest kept, so 0444 becomes 0644. The passes share one
    // destination, so the mode of the pass before must not linger.
    const std::pair<mode_t, mode_t> cases[] = {
        {0755, 0755}, {0644, 0644}, {0700, 0700}, {0444, 0644}, {0555, 0755}};
    for (const auto& [mode, copied] : cases) {
        ::chmod(QFile::encodeName(Source + "/Lunvex").constData(), mode);
        CopyOneFile(Source + "/Lunvex", Root + "/dest/Lunvex");
        EXPECT_EQ(StatOf(Root + "/dest/Lunvex").st_mode & 0777, copied) << mode;
    }
    ::umask(mask);
}

TEST_F(CopyFile, OverwritesAnOlderCopy) {
    QDir().mkpath(Root + "/dest");
    WriteAll(Root + "/dest/readme.txt", QByteArray(20000, 'x'));
    CopyOneFile(Source + "/readme.txt", Root + "/dest/readme.txt");
    EXPECT_EQ(ReadAll(Root + "/dest/readme.txt"), ReadAll(Source + "/readme.txt"));
    EXPECT_EQ(EntriesOf(Root + "/dest"), QStringList{"readme.txt"});
}

TEST_F(CopyFile, ReportsWhatCannotBeOpenedOrCreated) {
    QDir().mkpath(Root + "/dest");
    EXPECT_EQ(CopyError(Source + "/none", Root + "/dest/none"),
              "Cannot open file " + Source + "/none");
    EXPECT_EQ(CopyError(Source, Root + "/dest/dist"), "Cannot open file " + Source);
    EXPECT_EQ(EntriesOf(Root + "/dest"), QStringList{});
    EXPECT_EQ(CopyError(Source + "/readme.txt", Root + "/missing/readme.txt"),
              "Cannot create file " + Root + "/missing/readme.txt");
    QDir().mkpath(Root + "/dest/readme.txt");
    EXPECT_EQ(CopyError(Source + "/readme.txt", Root + "/dest/readme.txt"),
              "Cannot create file " + Root + "/dest/readme.txt");
    EXPECT_EQ(EntriesOf(Root + "/dest"), QStringList{"readme.txt"});
}

TEST_F(CopyFile, AFailedWriteLeavesTheOlderCopyWhole) {
    QDir().mkpath(Root + "/dest");
    const QString from = Made("big", 16384);
    const QString to = Root + "/dest/big";
    WriteAll(to, "older copy");
    // A file size limit makes writes beyond it fail, first short and then not at all, as on a
    // full disk.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Passing the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with EFBIG, the "File too large" expected below.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = 10000;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const QString error = CopyError(from, to);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(error, "Cannot write file " + to + ": File too large");
    EXPECT_EQ(ReadAll(to), "older copy");
    EXPECT_EQ(EntriesOf(Root + "/dest"), QStringList{"big"});
}

TEST_F(CopyFile, APathTooLongIsRefusedAndNeverShortened) {
    // A directory whose own path fits the system's limit, but not with a file name added.
    QString dir = Root;
    while (dir.size() < PATH_MAX - 260) {
        dir += "/" + QString(200, 'd');
        ASSERT_TRUE(QDir().mkdir(dir));
    }
    // Brings the path to PATH_MAX - 5 characters, which still fits; "/readme.txt" adds 11 and goes
    // past the limit. The 260 kept free by the loop holds this last name to 254 characters, within
    // the usual 255 for one name.
    dir += "/" + QString(PATH_MAX - 6 - dir.size(), 'e');
    ASSERT_TRUE(QDir().mkdir(dir));
    const QString to = dir + "/readme.txt";
    EXPECT_EQ(CopyError(Source + "/readme.txt", to), "Cannot create file " + to);
    EXPECT_EQ(EntriesOf(dir), QStringList{});
}

} // namespace
