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

#include <csignal>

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

    // The window whose title is title, once it is shown; empty after timeout ms.
    QString WaitForWindow(const QString& title, int timeout = 20000) {
        QString window;
        const bool shown = QTest::qWaitFor(
            [&] {
                const auto [code, found] =
                    Tool({"search", "--onlyvisible", "--name", u'^' + title + u'$'});
                window = code == 0 ? found.section(u'\n', 0, 0) : QString();
                return !window.isEmpty();
            },
            timeout);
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

// The game started from a folder of its own on the desktop, past its player dialog.
class GameOnDesktop {
  public:
    explicit GameOnDesktop(Desktop& desktop) {
        EXPECT_TRUE(dir.isValid());
        for (const char* name : {"Lunvex", "Lunvex.ini", "CARDS1.BMP", "LETTERS.BMP",
                                 "LETTERS1.BMP", "BRUSH.BMP", "BRUSH1.BMP"})
            EXPECT_TRUE(
                QFile::copy(QStringLiteral(LUNVEX_DIST_DIR "/") + name, dir.filePath(name)));
        game.setProcessEnvironment(desktop.Environment);
        game.start(dir.filePath("Lunvex"), {});
        EXPECT_TRUE(game.waitForStarted());
        const QString dialog = desktop.WaitForWindow(QStringLiteral("Enter your name"));
        EXPECT_FALSE(dialog.isEmpty());
        desktop.Type(dialog, {"Return"});
        Table = desktop.WaitForWindow(QStringLiteral("Lunvex - MR. ACE"));
        EXPECT_FALSE(Table.isEmpty());
    }

    bool Running() { return !game.waitForFinished(500); }

    // Waits for the end; the record, once the game has ended normally.
    QByteArray Ended() {
        EXPECT_TRUE(game.waitForFinished(20000));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0);
        return Read(dir.filePath("Player.ini"));
    }

    QByteArray Settings() const { return Read(dir.filePath("Lunvex.ini")); }

    QString Table;
    QProcess game;

  private:
    QTemporaryDir dir{QString::fromLocal8Bit(qgetenv("LUNVEX_TEST_TMP")) + "/desktop-XXXXXX"};
};

// A new player's game of 10 credits with a stake in play: the stake is lost whichever way the
// game is left, and nothing of the hand is counted.
TEST(WindowManager, AltF4AsksWithCancelTheDefaultAndOkOrASignalKeepsOnlyTheCredits) {
    Desktop desktop;
    if (!desktop.Start()) {
        if (!qEnvironmentVariableIsEmpty("CI"))
            FAIL() << "missing on CI: " << desktop.Missing.toStdString();
        GTEST_SKIP() << "not installed: " << desktop.Missing.toStdString();
    }
    const QByteArray untouched = "STATS0=0\r\nSTATS1=0\r\nSTATS2=10\r\n";
    {
        SCOPED_TRACE("Alt+F4 on a stake of 1 bet before the deal");
        GameOnDesktop run(desktop);
        // New game, a stake of 1, and the zoom one step smaller.
        desktop.Type(run.Table, {"n", "e", "ctrl+minus"});
        desktop.Type(run.Table, {"alt+F4"});
        QString question = desktop.WaitForWindow(QStringLiteral("Confirm"));
        ASSERT_FALSE(question.isEmpty()) << "the close asks first";
        desktop.Type(question, {"Return"});
        EXPECT_TRUE(run.Running()) << "Cancel is the default while a stake is in play";
        desktop.Type(run.Table, {"alt+F4"});
        question = desktop.WaitForWindow(QStringLiteral("Confirm"));
        ASSERT_FALSE(question.isEmpty());
        desktop.Type(question, {"shift+Tab", "Return"});
        const QByteArray record = run.Ended();
        EXPECT_TRUE(record.startsWith("[MR. ACE]\r\n")) << record.toStdString();
        EXPECT_TRUE(record.contains(untouched + "STATS3=9\r\n")) << record.toStdString();
        EXPECT_TRUE(run.Settings().contains("Zoom=1")) << run.Settings().toStdString();
        EXPECT_TRUE(run.Settings().contains("Player=MR. ACE"));
    }
    {
        SCOPED_TRACE("a signal with the cards of a stake of 2 dealt, the statistics open");
        GameOnDesktop run(desktop);
        desktop.Type(run.Table, {"n", "e", "e", "d"});
        // The statistics, once open, show that the keys before them were taken; the card pause
        // lets no key through until the cards are out.
        QString stats;
        for (int tries = 0; tries < 20 && stats.isEmpty(); ++tries) {
            desktop.Type(run.Table, {"s"});
            stats = desktop.WaitForWindow(QStringLiteral("MR. ACE statistics ..."), 1000);
        }
        ASSERT_FALSE(stats.isEmpty());
        ::kill(pid_t(run.game.processId()), SIGTERM);
        const QByteArray record = run.Ended();
        EXPECT_TRUE(record.contains(untouched + "STATS3=8\r\n")) << record.toStdString();
        for (int n = 0; n < 10; ++n)
            EXPECT_TRUE(record.contains(QStringLiteral("COMBO%1=0,0,0\r\n").arg(n).toLatin1()));
    }
}
