#include "installer/group_commands.h"

#include "installer/install_list.h"
#include "installer/menu_conversation.h"

#include <QProcess>

namespace lvsetup {

QString Quoted(const QString& text) {
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QStringList GroupCommands(const QString& destDir, int language, const QString& icon,
                          bool gameStarts) {
    const QString group = Quoted(QString::fromLatin1(GroupName));
    const QString game = Quoted(QString::fromLatin1(GameItem));
    const QString help = Quoted(QString::fromLatin1(HelpItem));
    const QString helpFile = HelpFileName(language == Italian ? Italian : English);
    const QString program = destDir + QString::fromLatin1(ProgramName);
    const QString helpCommand =
        gameStarts ? program + QStringLiteral(" --help-window ") + LanguageCode(language)
                   : QStringLiteral("xdg-open ") + destDir + helpFile;
    QString addGame = Quoted(program) + u',' + game;
    if (!icon.isEmpty())
        addGame += u',' + Quoted(icon);
    return {
        QStringLiteral("[CreateGroup(%1)]").arg(group),
        QStringLiteral("[ShowGroup(%1,1)]").arg(group),
        QStringLiteral("[ReplaceItem(%1)]").arg(game),
        QStringLiteral("[AddItem(%1)]").arg(addGame),
        QStringLiteral("[ReplaceItem(%1)]").arg(help),
        QStringLiteral("[AddItem(%1,%2)]").arg(Quoted(helpCommand), help),
    };
}

bool GameStarts(const QString& program) {
    QProcess game;
    game.start(program, {QStringLiteral("--version")});
    if (!game.waitForFinished(5000)) {
        game.kill();
        game.waitForFinished();
        return false;
    }
    return game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0;
}

void SendGroupCommands(MenuConversation& conversation, const QString& destDir, int language,
                       const QString& icon) {
    conversation.SetItemComment(QString::fromLatin1(GameItem),
                                QStringLiteral("Play video draw poker: jacks or better"));
    conversation.SetItemComment(QString::fromLatin1(HelpItem),
                                QStringLiteral("Read how to play Lunvex"));
    const bool gameStarts = GameStarts(destDir + QString::fromLatin1(ProgramName));
    for (const QString& command : GroupCommands(destDir, language, icon, gameStarts))
        conversation.Execute(command);
}

} // namespace lvsetup
