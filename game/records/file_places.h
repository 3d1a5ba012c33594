#pragma once
// Where the game keeps the settings file, the per-player files and their locks: in the folder
// it reads its data from (beside the program, or an install's data folder) when the game can
// write files there as large as its own and rename them (a portable copy, the installer's
// per-user copy; not a read-only folder, nor a full disk); otherwise Lunvex.ini in
// $XDG_CONFIG_HOME/lunvex and Player.ini in $XDG_DATA_HOME/lunvex, first filled from the files
// of that folder. Chosen once, at start.

#include <QString>
#include <QStringList>

struct FilePlaces {
    QString SettingsDir; // each ending in "/"
    QString RecordDir;
    bool BesideProgram = true;
    // When no place could be written: each folder tried, with the system's reason. Empty when
    // the files can be saved.
    QStringList Unwritable;

    // The settings file, and a file of the record folder by its name, found in any letter case.
    QString SettingsPath() const;
    QString RecordFile(const QString& name) const;

    // Removes what saves of the settings and of the named record files, and the holds, of
    // games that were killed left behind; nothing else.
    void RemoveLeftovers(const QStringList& recordNames) const;
};

// Looks at the program's folder and, when needed, prepares the user's folders, copying the
// settings file and the named record files there that they lack. The program's folder is kept
// when the user's folders cannot be made either: reading then still works.
FilePlaces ChooseFilePlaces(const QString& programDir, const QStringList& recordNames);
