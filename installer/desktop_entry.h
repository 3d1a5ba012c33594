#pragma once
// The text of freedesktop desktop entries (.desktop and .directory files), with values and
// command lines escaped by the desktop entry rules, so that no path changes the command.

#include <QString>
#include <QStringList>

namespace lvsetup {

// A string value: backslash, newline, tab and carriage return escaped.
QString EscapeValue(const QString& value);

// An Exec value running arguments[0] with the rest as its arguments, each passed as it is.
QString ExecLine(const QStringList& arguments);

// The arguments of an Exec value that ExecLine wrote.
QStringList ExecArguments(const QString& exec);

// An application without categories, so that menus show it only where a menu file puts it;
// an empty comment or icon is left out.
QString ApplicationEntry(const QString& name, const QString& comment, const QStringList& arguments,
                         const QString& icon);
QString DirectoryEntry(const QString& name);

} // namespace lvsetup
