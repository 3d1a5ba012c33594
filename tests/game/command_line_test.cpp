// The programs' command lines, run as the real processes from the distribution folder.

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// What a finished process leaves behind. Both streams are decoded as UTF-8, so a test can compare
// them with its own literals.
struct Outcome {
    int exitCode;
    QString out;
    QString err;
};

// Runs a program from the distribution folder and waits at most 30 seconds for its end. A wait
// that fails, also because the program could not start, is recorded as a failure but does not stop
// the test, so the outcome returned then says nothing.
Outcome Start(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(LUNVEX_DIST_DIR "/") + program, args);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

TEST(CommandLine, HelpAndVersionPrintAndEndWhileAnyOtherArgumentIsRefused) {
    struct Case {
        const char* program;
        QStringList args;
        int exitCode;
        const char* outStart; // nullptr: nothing on standard output
        const char* errStart; // nullptr: nothing on standard error
    };
    // The whole usage line with its line end. A refusal has to show it together with its reason,
    // while the --help row matches only its beginning.
    const QString usage =
        QStringLiteral("Usage: lunvex [--help | --version | --help-window [ENG | ITA]]\n");
    // Status 2 goes with a refusal that names the first argument that does not belong: for
    // "--version x y" that is x, and for "--help --version" it is --version, since --help takes
    // nothing after it. The language is matched by letter case, so ita is refused.
    const Case cases[] = {
        {"Lunvex", {"--help"}, 0, "Usage: lunvex [--help | --version | --help-window", nullptr},
        {"Lunvex", {"--version"}, 0, "lunvex " LUNVEX_VERSION "\n", nullptr},
        {"Lunvex", {"--wrong"}, 2, nullptr, "lunvex: the game takes no argument \"--wrong\".\n"},
        {"Lunvex", {"PLAYER"}, 2, nullptr, "lunvex: the game takes no argument \"PLAYER\".\n"},
        {"Lunvex",
         {"--help", "--version"},
         2,
         nullptr,
         "lunvex: the game takes no argument \"--version\".\n"},
        {"Lunvex",
         {"--help", "extra"},
         2,
         nullptr,
         "lunvex: the game takes no argument \"extra\".\n"},
        {"Lunvex",
         {"--version", "x", "y"},
         2,
         nullptr,
         "lunvex: the game takes no argument \"x\".\n"},
        {"Lunvex",
         {"--help-window", "ita"},
         2,
         nullptr,
         "lunvex: the help's language is ENG or ITA, not \"ita\".\n"},
        {"Lunvex",
         {"--help-window", "ENG", "x"},
         2,
         nullptr,
         "lunvex: the game takes no argument \"x\".\n"},
        {"lvodds", {"--version"}, 0, "lvodds " LUNVEX_VERSION "\n", nullptr},
        {"lvsetup", {"--version"}, 0, "lvsetup " LUNVEX_VERSION "\n", nullptr},
    };
    for (const Case& c : cases) {
        const Outcome run = Start(c.program, c.args);
        const std::string what = std::string(c.program) + " " + c.args.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << what;
        // A null start asks for an empty stream: a refusal may not write to standard output, nor a
        // normal answer to standard error.
        if (c.outStart == nullptr)
            EXPECT_TRUE(run.out.isEmpty()) << what << ": " << run.out.toStdString();
        else
            EXPECT_TRUE(run.out.startsWith(c.outStart)) << what << ": " << run.out.toStdString();
        if (c.errStart == nullptr) {
            EXPECT_TRUE(run.err.isEmpty()) << what << ": " << run.err.toStdString();
        } else {
            EXPECT_TRUE(run.err.startsWith(c.errStart)) << what << ": " << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(usage)) << what;
        }
    }
}

// Each program's own line and nothing of Qt's: no plugin messages, no advice to reinstall.
TEST(CommandLine, WithoutADisplayEachProgramSaysSoAndEndsWithStatusOne) {
    const struct {
        const char* Display; // nullptr: not set
        const char* Line;
    } cases[] = {
        {nullptr, ": cannot open the display: DISPLAY is not set.\n"},
        {":4242", ": cannot open the display \":4242\".\n"},
    };
    for (const char* program : {"Lunvex", "lvsetup"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(program) + (c.Display == nullptr ? " unset" : c.Display));
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // With the xcb platform asked for by name and no Wayland display, opening a window
            // depends on DISPLAY alone, whatever desktop runs the test.
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
            if (c.Display == nullptr)
                environment.remove(QStringLiteral("DISPLAY"));
            else
                environment.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(c.Display));
            QProcess run;
            run.setProcessEnvironment(environment);
            run.start(QStringLiteral(LUNVEX_DIST_DIR "/") + QString::fromLatin1(program), {});
            // An assertion, because the exit status and code mean nothing while the process still
            // runs.
            ASSERT_TRUE(run.waitForFinished(30000));
            EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << "not Qt's abort";
            EXPECT_EQ(run.exitCode(), 1);
            // Compared whole, so one more line from Qt fails the test. The line opens with the
            // program's name as it was started, such as lvsetup: cannot open the display ":4242".
            EXPECT_EQ(QString::fromUtf8(run.readAllStandardError()),
                      QString::fromLatin1(program) + QString::fromUtf8(c.Line));
        }
    }
}
