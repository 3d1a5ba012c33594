/*
 * Builds a throwaway distribution, home and set of XDG folders for each test, and drives the
 * installer's window against them. SetUp redirects the environment before any window exists;
 * Window then creates one on first use, and TearDown destroys it before the old environment
 * returns. The free functions read and prepare files, and Snapshot and ExpectCopied build on them
 * to compare whole folders. Paths are kept without a closing slash and joined with "/".
 */
#pragma once
// A scratch world for the installer's tests: a temporary home and menu folders (never the
// real ones) and a distribution set with known contents and times to the nanosecond.

#include "installer/install_window.h"
#include "platform/file_names.h"
#include "tests/support/message_log.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <fcntl.h>
#include <sys/stat.h>

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of QString,
// the global one. Without it a failed comparison would not show the text readably.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{' << list.join(", ").toStdString() << '}';
}

// The distribution as the build makes it; the installer finds the bitmaps in other letters.
inline const QStringList DistNames{"Lunvex",     "Lunvex.ini",  "readme.txt", "CARDS1.BMP",
                                   "BRUSH.BMP",  "LETTERS.BMP", "BRUSH1.BMP", "LETTERS1.BMP",
                                   "LUNVEX.HTM", "LUNVEXIT.HTM"};

// The names in the destination, in the order copied, without the help file.
inline const QStringList CopiedNames{"Lunvex",    "Lunvex.ini",  "readme.txt", "cards1.bmp",
                                     "brush.bmp", "letters.bmp", "brush1.bmp", "letters1.bmp"};

// A file that cannot be opened gives a marker instead of empty bytes, so it is not mistaken for an
// empty file.
inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed ASSERT leaves only this function, which must return void for it; the calling test
    // runs on with the failure recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline struct stat StatOf(const QString& path) {
    // Zeroed first, so a path that does not exist shows mode 0 and time 0 instead of stray values.
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

inline void SetModified(const QString& path, timespec when) {
    // The first is the access time, the second the modification time.
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

inline QStringList EntriesOf(const QString& dir) {
    // Hidden brings in dot files, and System brings in FIFOs and broken links, so that no leftover
    // goes unseen.
    QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // This order is case-sensitive, capitals before small letters, and expected lists must be
    // sorted the same way to compare equal.
    entries.sort();
    return entries;
}

// Every entry of a folder with its bytes (a plain file's; nothing waits on a FIFO) and
// modification time, to see that nothing changed.
inline QStringList Snapshot(const QString& dir) {
    QStringList lines;
    for (const QString& name : EntriesOf(dir)) {
        const struct stat info = StatOf(dir + "/" + name);
        // One line per entry, as "name seconds.nanoseconds bytes". Base64 keeps any content on
        // that line, so tests can filter lines by name.
        lines.append(QStringLiteral("%1 %2.%3 %4")
                         .arg(name)
                         .arg(info.st_mtim.tv_sec)
                         .arg(info.st_mtim.tv_nsec)
                         .arg(S_ISREG(info.st_mode)
                                  ? QString::fromLatin1(ReadAll(dir + "/" + name).toBase64())
                                  : QStringLiteral("<not a file>")));
    }
    return lines;
}

class InstallFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // LUNVEX_TEST_TMP can move the scratch folders, for instance to another file system.
        const QString tmp = qEnvironmentVariable("LUNVEX_TEST_TMP", QDir::tempPath());
        QDir().mkpath(tmp);
        Scratch.emplace(tmp + "/installer-XXXXXX");
        ASSERT_TRUE(Scratch->isValid());
        Root = Scratch->path();
        // The old values are taken before the first qputenv below; later they would be the scratch
        // ones.
        for (const char* name :
             {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"})
            Saved.append({name, qgetenv(name)});
        Home = Root + "/home";
        QDir().mkpath(Home);
        qputenv("HOME", QFile::encodeName(Home));
        // This folder and the three after it are only named, not created, so a test can tell from
        // their existence that something was written.
        qputenv("XDG_DATA_HOME", QFile::encodeName(Root + "/data"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Root + "/config"));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(Root + "/sysdata"));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(Root + "/sysconfig"));

        Source = Root + "/dist";
        QDir().mkpath(Source);
        for (int i = 0; i < DistNames.size(); ++i) {
            const QString path = Source + "/" + DistNames[i];
            // Each file gets its own text and length, so a mixed-up or cut-off copy cannot match.
            // Lunvex is a single line, while LUNVEXIT.HTM repeats its 25 bytes 2701 times, 67525
            // bytes in all.
            const QByteArray bytes =
                DistNames[i] == "Lunvex.ini"
                    ? QByteArray("[Lunvex]\nLanguage=ENG\n\n[Options]\nPlayer=ANN\n")
                    : ("contents of " + DistNames[i].toUtf8() + "\n").repeated(i * 300 + 1);
            WriteAll(path, bytes);
            // Times differ per file down to the nanosecond: readme.txt, index 2, gets 1600002000 s
            // and 123456791 ns. A copy that kept only whole seconds would fail.
            SetModified(path, {1600000000 + i * 1000, 123456789 + i});
        }
        ::chmod(QFile::encodeName(Source + "/Lunvex").constData(), 0755);
    }

    void TearDown() override {
        // The window goes first, while the environment still points at the scratch folders.
        InstallerWindow.reset();
        for (const auto& [name, value] : Saved) {
            // A null value means the variable was not set at all, which differs from being set to
            // an empty text.
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    // The installer window as it opens, started from the distribution folder.
    lvsetup::TFM_Main& Window() {
        if (!InstallerWindow) {
            InstallerWindow = std::make_unique<lvsetup::TFM_Main>();
            // Set before any click, as this is where the installer looks for the files to copy.
            InstallerWindow->StartDir = Source + "/";
            InstallerWindow->show();
        }
        return *InstallerWindow;
    }

    // A fresh window, as when the installer is started again.
    void Restart() { InstallerWindow.reset(); }

    void Install(const QString& dest, bool italian = false) {
        lvsetup::TFM_Main& w = Window();
        w.ED_DestDir->setText(dest);
        // A radio button reacts only over its mark and label, and a click goes to the widget's
        // centre by default, which may lie beyond them; the point given is near the left edge.
        QTest::mouseClick(italian ? w.RB_Italian : w.RB_English, Qt::LeftButton, {}, {6, 8});
        QTest::mouseClick(w.BT_Install, Qt::LeftButton);
    }

    // Every copied file holds its source's bytes and time, the settings only their language
    // changed; the help file is the only extra.
    void ExpectCopied(const QString& dest, const QString& help) {
        QStringList names = CopiedNames;
        names.append(help);
        // The icon is optional in a distribution, and expected in the copy only when the source
        // has one.
        if (QFileInfo::exists(Source + "/lunvex.png"))
            names.append("lunvex.png");
        // The Italian settings differ from their source in one word and were rewritten, so they
        // are compared here and taken out of the loop, which also demands equal times.
        if (help == "LUNVEXIT.HTM") {
            EXPECT_EQ(ReadAll(dest + "/Lunvex.ini"),
                      ReadAll(Source + "/Lunvex.ini").replace("Language=ENG", "Language=ITA"));
            names.removeOne("Lunvex.ini");
        }
        for (const QString& name : std::as_const(names)) {
            // The source may spell the name in other letters: cards1.bmp is found as CARDS1.BMP.
            const QString from = FindFileNoCase(Source, name);
            const QString to = dest + "/" + name;
            EXPECT_EQ(ReadAll(to), ReadAll(from)) << name.toStdString();
            EXPECT_EQ(StatOf(to).st_mtim.tv_sec, StatOf(from).st_mtim.tv_sec) << name.toStdString();
            EXPECT_EQ(StatOf(to).st_mtim.tv_nsec, StatOf(from).st_mtim.tv_nsec)
                << name.toStdString();
        }
        // Puts the settings back for the folder check. In the English case they were never taken
        // out, hence the removal of duplicates.
        names.append("Lunvex.ini");
        names.append("lvsetup.lst");
        names.removeDuplicates();
        names.sort();
        // An exact match, so a stray temporary file fails the test as surely as a missing one.
        EXPECT_EQ(EntriesOf(dest), names);
    }

    // The child of Panel1 that shows at a point of it.
    QWidget* ShownAt(QPoint point) {
        QWidget* widget = Window().Panel1->childAt(point);
        // childAt gives the innermost widget, so this climbs to the one directly on Panel1. It
        // stays null where no child is at the point.
        while (widget && widget->parentWidget() != Window().Panel1)
            widget = widget->parentWidget();
        return widget;
    }

    bool Completed() {
        lvsetup::TFM_Main& w = Window();
        // Finished means that only the OK button is left and the settings panel is locked. A
        // refused or failed run does not meet this.
        return w.BT_Install->isHidden() && w.BT_Abort->isHidden() && !w.BT_Ok->isHidden() &&
               !w.PAN_Cfg->isEnabled();
    }

    QString Root;
    QString Home;
    QString Source;
    // Collects the messages shown and supplies the answer to yes/no questions.
    MessageLog Log;

  private:
    // Optional because the path is known only in SetUp. The folder is deleted with the fixture,
    // after TearDown.
    std::optional<QTemporaryDir> Scratch;
    QList<std::pair<const char*, QByteArray>> Saved;
    // Null until Window is first called, and again after Restart.
    std::unique_ptr<lvsetup::TFM_Main> InstallerWindow;
};
