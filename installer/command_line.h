#pragma once
// lvsetup's command line: the installer's window without arguments, otherwise removal
// (--uninstall FOLDER, --purge) and --help, on standard output and error.

#include <QString>
#include <QStringList>

class QTextStream;

namespace lvsetup {

// The arguments after the program's name; startDir is the folder lvsetup runs from. Returns
// the exit status: 0 done, 1 nothing found or a file that could not be removed, 2 a wrong
// argument.
int RunCommandLine(const QStringList& arguments, const QString& startDir, QTextStream& out,
                   QTextStream& err);

} // namespace lvsetup
