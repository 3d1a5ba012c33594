#pragma once
// The program group "Lunvex" with the game and its help, asked for in Program Manager's
// command language.

#include <QStringList>

namespace lvsetup {

class MenuConversation;

// The six commands, for the destination (ending in its separator) and the help language.
QStringList GroupCommands(const QString& destDir, int language);

// Hands the commands over one by one; what becomes of them is not looked at.
void SendGroupCommands(MenuConversation& conversation, const QString& destDir, int language);

} // namespace lvsetup
