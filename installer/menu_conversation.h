#pragma once
// A conversation with the user's freedesktop menu that takes Program Manager's group commands
// as text ([CreateGroup("g")], [ShowGroup("g",n)], [ReplaceItem("i")], [AddItem("cmd","i")])
// and carries them out: a group is a menu folder, an item a desktop entry in it.
//
// The files live under $XDG_DATA_HOME (applications, desktop-directories) and $XDG_CONFIG_HOME
// (menus/applications-merged), by default ~/.local/share and ~/.config.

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
    // An item's command line is a program's path, or a program's name without a separator,
    // one blank and one document's path; paths are taken whole, blanks and all.
    bool Execute(const QString& command);

  private:
    bool CreateGroup(const QString& group);
    bool ReplaceItem(const QString& item);
    bool AddItem(const QString& commandLine, const QString& item);
    QString ItemId(const QString& item) const;
    bool WriteMenu() const;

    bool Opened = false;
    QString ApplicationsDir;
    QString DirectoriesDir;
    QString MergedMenusDir;
    QString Group;
    QStringList Items; // desktop file names, in the folder's order
    std::optional<qsizetype> ReplaceAt;
};

} // namespace lvsetup
