#pragma once
// The text of freedesktop desktop entries (.desktop and .directory files), with values and
// command lines escaped by the desktop entry rules, so that no path changes the command.

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace lvsetup {

// A string value: backslash, newline, tab and carriage return escaped.
QString EscapeValue(const QString& value);

// An Exec value running arguments[0] with the rest as its arguments, each passed as it is.
QString ExecLine(const QStringList& arguments);

// The arguments of an Exec value that ExecLine wrote.
QStringList ExecArguments(const QString& exec);

// What an entry says besides its name, as keys and values in the order written ("Comment",
// "GenericName", "Name[it]" ...); an empty value is left out.
using EntryTexts = QList<std::pair<QString, QString>>;

// An application; its categories go among the texts, for the desktops that place items by
// them rather than by menu files. An empty icon is left out.
QString ApplicationEntry(const QString& name, const EntryTexts& texts, const QStringList& arguments,
                         const QString& icon);
QString DirectoryEntry(const QString& name);

} // namespace lvsetup
