/*
 * Turns the arguments into one removal at most. A loop reads them and either answers at once, for
 * help, version or a wrong argument, or leaves a folder and the purge flag to the code after it.
 * That code makes the folder absolute, hands it to Uninstall together with a menu conversation,
 * and prints the report that comes back. What was removed or kept goes to out, what failed or was
 * refused goes to err, and the same report settles the exit status.
 */
#include "installer/command_line.h"

#include "installer/directories.h"
#include "installer/menu_conversation.h"
#include "installer/uninstall.h"

#include <QTextStream>

namespace lvsetup {

namespace {

constexpr auto Usage = R"(Usage: lvsetup
       lvsetup --uninstall FOLDER [--purge]
       lvsetup --help
       lvsetup --version

Without arguments lvsetup opens its window, which copies Lunvex from the folder
lvsetup lies in into a folder of your choice and adds a "Lunvex" folder with the
game and its help to your desktop's menu.

  --uninstall FOLDER  removes the menu items that start Lunvex from FOLDER (and
                      the "Lunvex" menu folder once it is empty) and the files
                      the installer copied into FOLDER, those on its list
                      (lvsetup.lst) that are still as it copied them; it names
                      the ones it keeps. Without that list no file is removed.
                      The players' records (Player.ini, Decisions.ini,
                      History.txt) and the settings (Lunvex.ini) stay; FOLDER
                      itself goes only when nothing is left in it. "~" is your
                      home folder, and a relative FOLDER is taken from there.
  --purge             with --uninstall: removes the records and settings too,
                      also after a plain --uninstall.
  --help              prints this text.
  --version           prints the version.
)";

// Returns the status rather than exiting, so the caller can end with it. The usage goes to err
// here, but to out for --help.
int Wrong(QTextStream& err, const QString& message) {
    err << "lvsetup: " << message << "\n\n" << Usage;
    return 2;
}

} // namespace

int RunCommandLine(const QStringList& arguments, const QString& startDir, QTextStream& out,
                   QTextStream& err) {
    bool purge = false;
    std::optional<QString> folder;
    // Arguments are judged from left to right: --help ends the run even after a valid --uninstall,
    // but an unknown argument before it is reported first. Nothing is removed until the loop has
    // read them all.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--help" || argument == u"-h") {
            out << Usage;
            return 0;
        }
        if (argument == u"--version") {
            out << "lvsetup " LUNVEX_VERSION "\n";
            return 0;
        }
        // The order of the branches matters: --uninstall takes the next word as its folder, and
        // only as the last argument does it reach the branch that reports the folder missing.
        // "--uninstall=" is 12 characters long, so mid(12) turns "--uninstall=/opt/x" into
        // "/opt/x". A later folder replaces an earlier one.
        if (argument == u"--purge")
            purge = true;
        else if (argument == u"--uninstall" && i + 1 < arguments.size())
            folder = arguments[++i];
        else if (argument.startsWith(QStringLiteral("--uninstall=")))
            folder = argument.mid(12);
        else if (argument == u"--uninstall")
            return Wrong(err, QStringLiteral("--uninstall needs the folder of the game."));
        else
            return Wrong(err, QStringLiteral("unknown argument \"%1\".").arg(argument));
    }
    // An empty folder, as from "--uninstall=", counts as given here and is caught once TypedFolder
    // has trimmed it.
    if (!folder)
        return Wrong(err, QStringLiteral("--purge goes with --uninstall FOLDER."));
    const QString path = TypedFolder(*folder);
    if (path.isEmpty())
        return Wrong(err, QStringLiteral("--uninstall needs the folder of the game."));

    MenuConversation menu;
    const RemovalReport report = Uninstall(path, purge, startDir, menu);
    if (!report.Refused.isEmpty()) {
        err << "lvsetup: " << report.Refused << "\nlvsetup: nothing was removed.\n";
        return 2;
    }
    for (const QString& line : report.Removed)
        out << "Removed " << line << '\n';
    for (const QString& line : report.Kept)
        out << "Kept " << line << '\n';
    if (!report.Kept.isEmpty() && report.LeftAlone.isEmpty())
        out << "(--purge removes the records and settings too.)\n";
    for (const QString& line : report.Failed)
        err << "lvsetup: cannot remove " << line << '\n';
    if (!report.LeftAlone.isEmpty())
        err << "lvsetup: " << report.LeftAlone << "; its files are left as they are.\n";
    // A run that only kept files ends with 1, just as one that found nothing.
    if (report.Removed.isEmpty() && report.Failed.isEmpty()) {
        err << "lvsetup: nothing was removed.\n";
        return 1;
    }
    // One failure is enough for 1, however many files were removed.
    return report.Failed.isEmpty() ? 0 : 1;
}

} // namespace lvsetup
