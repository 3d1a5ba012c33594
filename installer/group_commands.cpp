#include "installer/group_commands.h"

#include "installer/install_list.h"
#include "installer/menu_conversation.h"

namespace lvsetup {

QStringList GroupCommands(const QString& destDir, int language) {
    return {
        QStringLiteral("[CreateGroup(\"Lunvex\")]"),
        QStringLiteral("[ShowGroup(\"Lunvex\",1)]"),
        QStringLiteral("[ReplaceItem(\"Lunvex\")]"),
        QStringLiteral("[AddItem(\"%1%2\",\"Lunvex\")]")
            .arg(destDir, QString::fromLatin1(ProgramName)),
        QStringLiteral("[ReplaceItem(\"Lunvex Help\")]"),
        QStringLiteral("[AddItem(\"xdg-open %1%2\",\"Lunvex Help\")]")
            .arg(destDir, HelpFileName(language == Italian ? Italian : English)),
    };
}

void SendGroupCommands(MenuConversation& conversation, const QString& destDir, int language) {
    for (const QString& command : GroupCommands(destDir, language))
        conversation.Execute(command);
}

} // namespace lvsetup
