// The installer with folders it may not write: a distribution on a read-only medium or in a
// system folder, and an installed folder that is no longer the player's to change. Root
// ignores file modes, so as root each test runs itself again as the unprivileged user named
// by LUNVEX_TEST_USER, and skips without one.
#include "installer/command_line.h"
#include "tests/installer/install_fixture.h"

#include <QProcess>
#include <QTextStream>

#include <pwd.h>
#include <unistd.h>

namespace {

enum class Where { Here, ElsewhereRan, NoUser };

// Runs the current test again as the test user, from a copy of this program in a folder of
// that user's, so that no folder of the build needs to be open to it.
Where RunAsTestUser() {
    if (::geteuid() != 0)
        return Where::Here;
    const QByteArray name = qgetenv("LUNVEX_TEST_USER");
    const passwd* user = name.isEmpty() ? nullptr : ::getpwnam(name.constData());
    if (user == nullptr)
        return Where::NoUser;
    QTemporaryDir scratch(QDir::tempPath() + "/read-only-XXXXXX");
    EXPECT_TRUE(scratch.isValid());
    const QString program = scratch.filePath("read_only_test");
    EXPECT_TRUE(QFile::copy("/proc/self/exe", program));
    for (const QString& path : {scratch.path(), program})
        EXPECT_EQ(::chown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid), 0);
    EXPECT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));

    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LUNVEX_TEST_TMP", scratch.path());
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(scratch.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(
        "setpriv",
        {QStringLiteral("--reuid=%1").arg(user->pw_uid),
         QStringLiteral("--regid=%1").arg(user->pw_gid), "--clear-groups", "--", program,
         QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    EXPECT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
    return Where::ElsewhereRan;
}

#define RUN_AS_TEST_USER()                                                                         \
    switch (RunAsTestUser()) {                                                                     \
    case Where::NoUser:                                                                            \
        GTEST_SKIP() << "run as root without LUNVEX_TEST_USER: file modes do not hold";            \
    case Where::ElsewhereRan:                                                                      \
        return;                                                                                    \
    case Where::Here:                                                                              \
        break;                                                                                     \
    }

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
    RUN_AS_TEST_USER();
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

    // Playing from the read-only folder itself, the language cannot be recorded: said so.
    Restart();
    Window().CBX_Copy->setChecked(false);
    Install(Root + "/dest", true);
    ASSERT_EQ(Log.Messages.size(), 1);
    EXPECT_EQ(Log.Messages[0].Text, "Unable to write to " + Source + "/Lunvex.ini.");
    EXPECT_FALSE(Completed());
    EXPECT_EQ(Snapshot(Source), source);
}

TEST_F(ReadOnly, RemovalSaysWhatItCouldNotRemove) {
    RUN_AS_TEST_USER();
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
