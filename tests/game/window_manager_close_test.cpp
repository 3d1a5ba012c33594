// The real game on a real desktop: an X server of its own (Xvfb) with a window manager
// (openbox), driven by xdotool as a player's keyboard would drive it.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Xvfb on a display number it chooses itself, and openbox managing it.
class Desktop {
  public:
    // False, with the reason in Missing, when a tool is not installed.
    bool Start() {
        for (const char* tool : {"Xvfb", "openbox", "xdotool"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                Missing += QString::fromLatin1(tool) + u' ';
        if (!Missing.isEmpty())
            return false;
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.canReadLine(); }, 20000));
        Display = u':' + QString::fromLatin1(server.readLine().trimmed());
        Environment.insert(QStringLiteral("DISPLAY"), Display);
        Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        manager.setProcessEnvironment(Environment);
        manager.start(QStringLiteral("openbox"), {});
        // The window manager is there once it answers for the desktops. A loaded machine can
        // take long to start it; what it said tells why when it never comes.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Tool({"get_desktop"}).first == 0; }, 60000))
            << "openbox " << (manager.state() == QProcess::Running ? "runs" : "has ended") << ": "
            << manager.readAllStandardError().toStdString();
        return true;
    }

    ~Desktop() {
        for (QProcess* process : {&manager, &server}) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
        }
    }

    // Runs xdotool; its exit code and standard output.
    std::pair<int, QString> Tool(const QStringList& args) {
        QProcess tool;
        tool.setProcessEnvironment(Environment);
        tool.start(QStringLiteral("xdotool"), args);
        tool.waitForFinished(10000);
        return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()).trimmed()};
    }

    // The window whose title is title, once it is shown; empty after 20 s.
    QString WaitForWindow(const QString& title) {
        QString window;
        const bool shown = QTest::qWaitFor(
            [&] {
                const auto [code, found] =
                    Tool({"search", "--onlyvisible", "--name", u'^' + title + u'$'});
                window = code == 0 ? found.section(u'\n', 0, 0) : QString();
                return !window.isEmpty();
            },
            20000);
        return shown ? window : QString();
    }

    // Makes window the active one and types keys into it, through the server as a keyboard
    // does, so that the window manager sees them first.
    void Type(const QString& window, const QStringList& keys) {
        EXPECT_EQ(Tool({"windowactivate", "--sync", window}).first, 0);
        EXPECT_EQ(Tool(QStringList{"key", "--delay", "50"} + keys).first, 0);
    }

    QString Missing;
    QString Display;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();

  private:
    QProcess server;
    QProcess manager;
};

} // namespace

TEST(WindowManager, AltF4AnsweredOkSavesTheRecordAndTheZoomAsQuitDoes) {
    Desktop desktop;
    if (!desktop.Start()) {
        if (!qEnvironmentVariableIsEmpty("CI"))
            FAIL() << "missing on CI: " << desktop.Missing.toStdString();
        GTEST_SKIP() << "not installed: " << desktop.Missing.toStdString();
    }
    QTemporaryDir dir(QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/desktop-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"Lunvex", "Lunvex.ini", "CARDS1.BMP", "LETTERS.BMP", "LETTERS1.BMP",
                             "BRUSH.BMP", "BRUSH1.BMP"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(LUNVEX_DIST_DIR "/") + name, dir.filePath(name)));
    QProcess game;
    game.setProcessEnvironment(desktop.Environment);
    game.start(dir.filePath("Lunvex"), {});
    ASSERT_TRUE(game.waitForStarted());

    const QString dialog = desktop.WaitForWindow(QStringLiteral("Enter your name"));
    ASSERT_FALSE(dialog.isEmpty());
    desktop.Type(dialog, {"Return"});
    const QString table = desktop.WaitForWindow(QStringLiteral("Lunvex - MR. ACE"));
    ASSERT_FALSE(table.isEmpty());
    // New game, a stake of 1 that goes back on leaving, and the zoom one step smaller.
    desktop.Type(table, {"n", "e", "ctrl+minus"});
    desktop.Type(table, {"alt+F4"});
    const QString question = desktop.WaitForWindow(QStringLiteral("Confirm"));
    ASSERT_FALSE(question.isEmpty()) << "the close asks first";
    desktop.Type(question, {"Return"});

    ASSERT_TRUE(game.waitForFinished(20000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    const QByteArray record = Read(dir.filePath("Player.ini"));
    EXPECT_TRUE(record.startsWith("[MR. ACE]\r\n")) << record.toStdString();
    EXPECT_TRUE(record.contains("STATS2=10\r\nSTATS3=10\r\n")) << record.toStdString();
    const QByteArray settings = Read(dir.filePath("Lunvex.ini"));
    EXPECT_TRUE(settings.contains("Zoom=1")) << settings.toStdString();
    EXPECT_TRUE(settings.contains("Player=MR. ACE"));
}
