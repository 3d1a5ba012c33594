#pragma once
// Taking an installation away again: the menu items that run from its folder, with the menu
// folder once it is empty, and the files that the installer copied into the folder. The
// players' records and the settings stay unless purged; the folder goes when left empty.

#include <QString>
#include <QStringList>

namespace lvsetup {

class MenuConversation;

struct RemovalReport {
    QStringList Removed; // what went, one line each
    QStringList Kept;    // the records and settings that stay
    QString LeftAlone;   // why the folder's files were not looked at, when they were not
    QStringList Failed;  // what could not be removed, with the reason
    QString Refused;     // why nothing at all was touched: the folder's list is not to be believed
};

// folder is absolute. Only files on the folder's list, still as installed, are removed: nothing
// from startDir, the folder the installer runs from, nor from a folder without a list, whose
// files of the installer's names are named as kept; the menu is cleared all the same. A list
// that is no plain file, cannot be read or is damaged stops everything before it starts.
RemovalReport Uninstall(const QString& folder, bool purge, const QString& startDir,
                        MenuConversation& menu);

} // namespace lvsetup
