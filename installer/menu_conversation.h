#pragma once
// A conversation with the user's freedesktop menu that takes Program Manager's group commands
// as text ([CreateGroup("g")], [ShowGroup("g",n)], [ReplaceItem("i")], [AddItem("cmd","i")]
// or [AddItem("cmd","i","icon")], [DeleteItem("i")], [DeleteGroup("g")]) and carries them
// out: a group is a menu folder, an item a desktop entry in it. A quote inside a text is
// written twice.
//
// The files live under $XDG_DATA_HOME (applications, desktop-directories) and $XDG_CONFIG_HOME
// (menus/applications-merged), by default ~/.local/share and ~/.config.

#include "installer/desktop_entry.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace lvsetup {

class MenuConversation {
  public:
    // Opens the conversation; it stays closed where the menu folders cannot be written.
    MenuConversation();

    bool IsOpen() const { return Opened; }

    // Carries out one command. False when the conversation is closed, or the command is not
    // understood or could not be carried out.
    //
    // An item's command line is a program's path, then words separated by blanks, its
    // arguments; or a program's name without a separator, one blank and one document's path.
    // Paths are taken whole, blanks and all: the program's path is the longest start of the
    // line that names a file, else the whole line.
    bool Execute(const QString& command);

    // What the items of this name say besides their name (a comment, its translations)
    // when they are added.
    void SetItemTexts(const QString& item, const EntryTexts& texts);

    bool GroupExists(const QString& group) const;

    // The number of items in the open group.
    qsizetype ItemCount() const { return Items.size(); }

    // The program and its arguments that an item of the open group runs; empty when the
    // group has no such item.
    QStringList ItemArguments(const QString& item) const;

  private:
    bool CreateGroup(const QString& group);
    bool DeleteGroup(const QString& group);
    bool DeleteItem(const QString& item);
    bool ReplaceItem(const QString& item);
    bool AddItem(const QString& commandLine, const QString& item, const QString& icon);
    QString ItemId(const QString& item) const;
    QString MenuPath(const QString& group) const;
    QString DirectoryPath(const QString& group) const;
    bool WriteMenu() const;

    bool Opened = false;
    QString ApplicationsDir;
    QString DirectoriesDir;
    QString MergedMenusDir;
    QString Group;
    QStringList Items; // desktop file names, in the folder's order
    std::optional<qsizetype> ReplaceAt;
    QHash<QString, EntryTexts> Texts;
};

} // namespace lvsetup
