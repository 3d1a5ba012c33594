#pragma once
// The program group "Lunvex" with the game and its help, asked for in Program Manager's
// command language, and taken away again.

#include <QStringList>

namespace lvsetup {

class MenuConversation;

inline constexpr auto GroupName = "Lunvex";
inline constexpr auto GameItem = "Lunvex";
inline constexpr auto HelpItem = "Lunvex Help";

// A text argument of a command: in quotes, a quote in it written twice.
QString Quoted(const QString& text);

// The six commands, for the destination (ending in its separator), the help language and the
// game's icon (a path; none when empty).
QStringList GroupCommands(const QString& destDir, int language, const QString& icon);

// Hands the commands over one by one, with the items' comments; what becomes of them is not
// looked at.
void SendGroupCommands(MenuConversation& conversation, const QString& destDir, int language,
                       const QString& icon);

} // namespace lvsetup
