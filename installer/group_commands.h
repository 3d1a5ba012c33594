#pragma once
// The program group "Lunvex" with the game and its help, asked for in Program Manager's
// command language, and taken away again.

#include <QStringList>

namespace lvsetup {

class MenuConversation;

inline constexpr auto GroupName = "Lunvex";
// The items' names, which the menu also shows in its other languages.
inline constexpr auto GameItem = QT_TRANSLATE_NOOP("lvsetup::MenuItems", "Lunvex");
inline constexpr auto HelpItem = QT_TRANSLATE_NOOP("lvsetup::MenuItems", "Lunvex Help");

// A text argument of a command: in quotes, a quote in it written twice.
QString Quoted(const QString& text);

// The six commands, for the destination (ending in its separator), the help language and the
// game's icon (a path; none when empty). The help item opens the game's own help window, or,
// when the game there cannot start, the help document in the desktop's browser.
QStringList GroupCommands(const QString& destDir, int language, const QString& icon,
                          bool gameStarts);

// True when the program at path starts and answers --version.
bool GameStarts(const QString& program);

// Hands the commands over one by one, with the items' comments; what becomes of them is not
// looked at. The game in destDir is tried first, to know what its help item can start.
// The items' texts come in every language whose lvsetup translation lies in translationsDir.
void SendGroupCommands(MenuConversation& conversation, const QString& destDir, int language,
                       const QString& icon, const QString& translationsDir);

} // namespace lvsetup
