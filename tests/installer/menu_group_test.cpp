/*
 * Runs the installer and checks the desktop menu it leaves. Most tests install into a scratch
 * folder and read the result through ParsedMenu, so they judge what python3-xdg makes of the
 * written files, while ExpectValid has desktop-file-validate check the same files. The steps in
 * between are also tested directly: GroupCommands as bracketed command strings, ExecLine and
 * ExecArguments as inverses of each other. Tests that install more than once call Restart before
 * each round.
 */
#include "installer/desktop_entry.h"
#include "installer/group_commands.h"
#include "installer/install_list.h"
#include "installer/menu_conversation.h"
#include "tests/installer/menu_fixture.h"

namespace {

using lvsetup::GroupCommands;
using lvsetup::MenuConversation;

using MenuGroup = MenuFixture;

TEST_F(MenuGroup, CommandsNameTheDestinationAndTheHelpOfTheLanguage) {
    struct Case {
        bool italian, copy;
        QString dest, help;
    };
    // Without copying, the menu points at Source although Install is still given Root/dest.
    const Case cases[] = {
        {false, true, Root + "/dest/", "LUNVEX.HTM"},
        {true, true, Root + "/dest/", "LUNVEXIT.HTM"},
        {false, false, Source + "/", "LUNVEX.HTM"},
        {true, false, Source + "/", "LUNVEXIT.HTM"},
    };
    for (const Case& c : cases) {
        Restart();
        Window().CBX_Copy->setChecked(c.copy);
        Install(Root + "/dest", c.italian);
        const QStringList expected{
            "[CreateGroup(\"Lunvex\")]",
            "[ShowGroup(\"Lunvex\",1)]",
            "[ReplaceItem(\"Lunvex\")]",
            "[AddItem(\"" + c.dest + "Lunvex\",\"Lunvex\")]",
            "[ReplaceItem(\"Lunvex Help\")]",
            "[AddItem(\"xdg-open " + c.dest + c.help + "\",\"Lunvex Help\")]",
        };
        // The window still holds the install's folder and language. The final false selects
        // xdg-open for the help; with true the item runs the game itself, as the next test shows.
        EXPECT_EQ(GroupCommands(Window().DestDir, Window().LanguageIndex(), {}, false), expected)
            << c.italian << c.copy;
        EXPECT_EQ(Folders(ParsedMenu(), "Lunvex"),
                  (QList{QJsonArray{Item("Lunvex", c.dest + "Lunvex"),
                                    Item("Lunvex Help", "xdg-open " + c.dest + c.help)}}))
            << c.italian << c.copy;
    }
}

// The game that can start opens its own help window, in the help's language, wherever it lies.
TEST_F(MenuGroup, TheHelpItemOpensTheGamesHelpWindowWhenTheGameStarts) {
    const QString game = QStringLiteral(LUNVEX_DIST_DIR "/Lunvex");
    // QFile::copy refuses to overwrite, so the fixture's file has to go first.
    QFile::remove(Source + "/Lunvex");
    ASSERT_TRUE(QFile::copy(game, Source + "/Lunvex"));
    // Index 5 is the help's AddItem, the last of the six commands; value() yields an empty string
    // if the list is shorter.
    EXPECT_EQ(GroupCommands("/opt/games/", lvsetup::Italian, {}, true).value(5),
              "[AddItem(\"/opt/games/Lunvex --help-window ITA\",\"Lunvex Help\")]");
    struct Case {
        bool italian;
        QString dest, language;
    };
    // The last folder has the option's own text in its name: it must stay inside one argument, and
    // the language must still come out as ENG.
    for (const Case& c : {Case{false, Root + "/dest", "ENG"}, Case{true, Root + "/my games", "ITA"},
                          Case{false, Root + "/a --help-window ITA", "ENG"}}) {
        Restart();
        Install(c.dest, c.italian);
        ASSERT_TRUE(Completed());
        for (const QString& file : MenuFiles())
            ExpectValid(file);
        // A missing folder gives an empty array, and the size check then stops the test before the
        // items are indexed.
        const QJsonArray items = Folders(ParsedMenu(), "Lunvex").value(0);
        ASSERT_EQ(items.size(), 2) << c.dest.toStdString();
        EXPECT_EQ(lvsetup::ExecArguments(items[1].toArray()[1].toString()),
                  (QStringList{c.dest + "/Lunvex", "--help-window", c.language}));
    }
}

TEST_F(MenuGroup, OneFolderWithTheTwoItemsAfterEachInstall) {
    const QJsonArray items{Item("Lunvex", Root + "/dest/Lunvex"),
                           Item("Lunvex Help", "xdg-open " + Root + "/dest/LUNVEX.HTM")};
    // The second round installs over the first: neither the folder nor its items may double.
    for (int run = 1; run <= 2; ++run) {
        Restart();
        Install(Root + "/dest");
        ASSERT_TRUE(Completed());
        for (const QString& file : MenuFiles())
            ExpectValid(file);
        const QJsonArray menu = ParsedMenu();
        EXPECT_EQ(Folders(menu, "Lunvex"), QList{items}) << run;
        // The categories put both in the desktop's games as well.
        EXPECT_EQ(FoldersHolding(menu, "Lunvex"), (QStringList{"Games", "Lunvex"})) << run;
        // Neither item appears in Other, which takes only what no folder has claimed.
        EXPECT_EQ(FoldersHolding(menu, "Lunvex Help"), (QStringList{"Games", "Lunvex"})) << run;
        EXPECT_EQ(EntriesOf(Applications()),
                  (QStringList{"lunvex-lunvex-help.desktop", "lunvex-lunvex.desktop"}));
        EXPECT_EQ(EntriesOf(Root + "/config/menus/applications-merged"),
                  QStringList{"lunvex.menu"});
    }
}

// The earlier group lists the help before the game, the reverse of the installer's own order. Both
// items get new commands, yet the help stays first.
TEST_F(MenuGroup, AnItemIsReplacedInItsOldPlace) {
    {
        MenuConversation earlier;
        earlier.Execute("[CreateGroup(\"Lunvex\")]");
        earlier.Execute("[AddItem(\"xdg-open /old/LUNVEX.HTM\",\"Lunvex Help\")]");
        earlier.Execute("[AddItem(\"/old/Lunvex\",\"Lunvex\")]");
    }
    Install(Root + "/dest", true);
    EXPECT_EQ(Folders(ParsedMenu(), "Lunvex"),
              (QList{QJsonArray{Item("Lunvex Help", "xdg-open " + Root + "/dest/LUNVEXIT.HTM"),
                                Item("Lunvex", Root + "/dest/Lunvex")}}));
}

TEST_F(MenuGroup, ADestinationOfAnyCharactersRunsTheSameCommand) {
    const QString dest = Root + "/my \"games\" $HOME `id` a\\b 50% ;|&<>*?#()'~";
    Install(dest);
    ASSERT_TRUE(Completed());
    ExpectCopied(dest, "LUNVEX.HTM");
    for (const QString& file : MenuFiles())
        ExpectValid(file);
    // The reader returns the Exec value as written, so two layers of escaping show. Quoting puts a
    // backslash before a quote, dollar, backtick or backslash, and the desktop file's string rule
    // doubles each backslash: the single one in a\b comes out as four. The percent sign is
    // doubled, and the rest needs only the surrounding quotes.
    EXPECT_EQ(Folders(ParsedMenu(), "Lunvex")[0][0][1].toString(),
              "\"" + Root + R"(/my \\"games\\" \\$HOME \\`id\\` a\\\\b 50%% ;|&<>*?#()'~/Lunvex")");
}

TEST_F(MenuGroup, ExecLinesQuoteWhatTheShellWouldReadOtherwise) {
    struct Case {
        QStringList arguments;
        QString exec;
    };
    // In the raw strings \n and \t are a backslash and a letter, for the real newline and tab on
    // the left. A percent sign is doubled without bringing quotes; a semicolon brings quotes
    // without an escape.
    const Case cases[] = {
        {{"/home/ann/LUNVEX/Lunvex"}, "/home/ann/LUNVEX/Lunvex"},
        {{"xdg-open", "/home/ann/LUNVEX/LUNVEX.HTM"}, "xdg-open /home/ann/LUNVEX/LUNVEX.HTM"},
        {{"/my games/Lunvex"}, "\"/my games/Lunvex\""},
        {{"/a\"b/Lunvex"}, R"("/a\\"b/Lunvex")"},
        {{"/a$b`c/Lunvex"}, R"("/a\\$b\\`c/Lunvex")"},
        {{"/a\\b/Lunvex"}, R"("/a\\\\b/Lunvex")"},
        {{"/50%/Lunvex"}, "/50%%/Lunvex"},
        {{"/a\nb\tc/Lunvex"}, R"("/a\nb\tc/Lunvex")"},
        {{"xdg-open", "/x;y/LUNVEX.HTM"}, "xdg-open \"/x;y/LUNVEX.HTM\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lvsetup::ExecLine(c.arguments), c.exec) << c.arguments.join('|').toStdString();
        EXPECT_EQ(lvsetup::ExecArguments(c.exec), c.arguments) << c.exec.toStdString();
    }
}

TEST_F(MenuGroup, TheGamesItemShowsTheIconInstalledBesideIt) {
    WriteAll(Source + "/lunvex.png", "a picture");
    // The second name contains the quote, comma, quote sequence that parts the two arguments of an
    // AddItem command, so the path must not be cut there.
    for (const QString& dest : {Root + "/dest", Root + "/a \"quoted\", odd\",\"folder"}) {
        Restart();
        Install(dest);
        ASSERT_TRUE(Completed());
        ExpectCopied(dest, "LUNVEX.HTM");
        for (const QString& file : MenuFiles())
            ExpectValid(file);
        const QJsonArray items = Folders(ParsedMenu(), "Lunvex").value(0);
        ASSERT_EQ(items.size(), 2) << dest.toStdString();
        EXPECT_EQ(items[0].toArray()[3].toString(), dest + "/lunvex.png");
        EXPECT_EQ(items[1].toArray()[3].toString(), "");
        EXPECT_EQ(lvsetup::ExecArguments(items[0].toArray()[1].toString()),
                  QStringList{dest + "/Lunvex"});
    }
}

TEST_F(MenuGroup, WithoutGroupNoMenuIsWritten) {
    Window().CBX_Group->setChecked(false);
    Install(Root + "/dest");
    EXPECT_TRUE(Completed());
    EXPECT_FALSE(QFileInfo::exists(Root + "/data"));
    EXPECT_FALSE(QFileInfo::exists(Root + "/config"));
}

TEST_F(MenuGroup, AMenuThatCannotBeWrittenIsLeftSilently) {
    // A plain file as the parent makes creating the data folder fail even for root, which file
    // modes would not.
    WriteAll(Root + "/blocked", "a file, not a folder");
    qputenv("XDG_DATA_HOME", QFile::encodeName(Root + "/blocked/data"));
    Install(Root + "/dest");
    EXPECT_TRUE(Completed());
    EXPECT_TRUE(Log.Messages.isEmpty());
    EXPECT_FALSE(Window().DDE_Progman->IsOpen());
    // The config folder is not blocked, yet no menu file may be left there without its items.
    EXPECT_FALSE(QFileInfo::exists(Root + "/config"));
    ExpectCopied(Root + "/dest", "LUNVEX.HTM");
}

TEST_F(MenuGroup, TheMenuFoldersDefaultToTheHomeDirectory) {
    // With both variables unset, the XDG defaults apply: .local/share and .config under the home
    // directory.
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    Install(Root + "/dest");
    EXPECT_TRUE(QFileInfo::exists(Home + "/.local/share/applications/lunvex-lunvex.desktop"));
    EXPECT_TRUE(QFileInfo::exists(Home + "/.local/share/desktop-directories/lunvex.directory"));
    EXPECT_TRUE(QFileInfo::exists(Home + "/.config/menus/applications-merged/lunvex.menu"));
}

} // namespace
