/*
 * Builds the menu group as a list of text commands and passes them to a MenuConversation in order.
 * SendGroupCommands leads: it first gives the conversation the descriptive texts of both items,
 * then tries the installed game, and lets the outcome decide which help command GroupCommands
 * writes. The texts start in English, and ItemTexts adds a tagged set for each further language
 * whose translation loads.
 */
#include "installer/group_commands.h"

#include "installer/install_list.h"
#include "installer/menu_conversation.h"
#include "platform/interface_language.h"

#include <QLocale>
#include <QTranslator>

#include <utility>

#include <QProcess>

namespace lvsetup {

namespace {

const QString InstallerName = QStringLiteral("lvsetup");

// What the menu says of the items, in English and in every language lvsetup is translated to.
constexpr auto GameGenericName = QT_TRANSLATE_NOOP("lvsetup::MenuItems", "Video poker");
// The macro only marks the words and leaves them in English. ItemTexts looks them up later under
// the context "lvsetup::MenuItems", so both places must use the same one.
constexpr auto GameComment =
    QT_TRANSLATE_NOOP("lvsetup::MenuItems", "Play video draw poker: jacks or better");
constexpr auto HelpGenericName = QT_TRANSLATE_NOOP("lvsetup::MenuItems", "Game help");
constexpr auto HelpComment = QT_TRANSLATE_NOOP("lvsetup::MenuItems", "Read how to play Lunvex");

} // namespace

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
    // HelpFileName is empty for an unknown language, so anything but Italian falls back to the
    // English document.
    const QString helpFile = HelpFileName(language == Italian ? Italian : English);
    const QString program = destDir + QString::fromLatin1(ProgramName);
    const QString helpCommand =
        gameStarts ? program + QStringLiteral(" --help-window ") + LanguageCode(language)
                   : QStringLiteral("xdg-open ") + destDir + helpFile;
    QString addGame = Quoted(program) + u',' + game;
    if (!icon.isEmpty())
        addGame += u',' + Quoted(icon);
    // In Program Manager's language ReplaceItem deletes an item and keeps its place for the next
    // AddItem, so each pair must stay in this order. Giving both texts to one arg() call keeps a
    // "%2" inside a path from being replaced.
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
    // Also false when the program could not be started at all. After a timeout the second wait
    // lets the killed process end before its QProcess is destroyed.
    if (!game.waitForFinished(5000)) {
        game.kill();
        game.waitForFinished();
        return false;
    }
    // The exit code means nothing after a crash, so the exit status has to be normal too.
    return game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0;
}

EntryTexts ItemTexts(const QString& translationsDir, const char* name, const char* genericName,
                     const char* comment, const char* categories) {
    EntryTexts texts{{QStringLiteral("GenericName"), QString::fromLatin1(genericName)},
                     {QStringLiteral("Comment"), QString::fromLatin1(comment)},
                     {QStringLiteral("Categories"), QString::fromLatin1(categories)}};
    const QStringList languages = InterfaceLanguage::Available(translationsDir, InstallerName);
    // The first language on the list is passed over; the untagged texts above are the English
    // ones.
    for (const QString& language : languages.mid(1)) {
        QTranslator translator;
        const QLocale locale = InterfaceLanguage::LocaleOf(language);
        if (!translator.load(locale, InstallerName, QStringLiteral("_"), translationsDir))
            continue;
        // For Italian the suffix is "[it]", which gives keys such as "Comment[it]". A phrase the
        // translation lacks comes back empty, and an entry leaves empty values out.
        const QString suffix = u'[' + locale.bcp47Name() + u']';
        for (const auto& [key, words] :
             {std::pair{"Name", name}, std::pair{"GenericName", genericName},
              std::pair{"Comment", comment}})
            texts.append({QString::fromLatin1(key) + suffix,
                          translator.translate("lvsetup::MenuItems", words)});
    }
    return texts;
}

void SendGroupCommands(MenuConversation& conversation, const QString& destDir, int language,
                       const QString& icon, const QString& translationsDir) {
    // Desktops that read no menu files list the items by these.
    conversation.SetItemTexts(
        QString::fromLatin1(GameItem),
        ItemTexts(translationsDir, GameItem, GameGenericName, GameComment, "Game;CardGame;"));
    conversation.SetItemTexts(QString::fromLatin1(HelpItem),
                              ItemTexts(translationsDir, HelpItem, HelpGenericName, HelpComment,
                                        "Game;CardGame;Documentation;"));
    // The game must already lie in destDir. One that hangs holds up the caller for the five
    // seconds GameStarts allows, and then the help item uses xdg-open.
    const bool gameStarts = GameStarts(destDir + QString::fromLatin1(ProgramName));
    for (const QString& command : GroupCommands(destDir, language, icon, gameStarts))
        conversation.Execute(command);
}

} // namespace lvsetup
