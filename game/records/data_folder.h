#pragma once
// Where the game's data files (bitmaps, help, the shipped settings) are found: beside the
// program (the distribution folder, a copy made by lvsetup), or else in the data folder of an
// installed package (share/games/lunvex, found from the program's folder).

#include <QString>

// The folder, ending in its separator; the program's own folder when neither holds the data,
// so that the failed start names the files where the program looked first.
QString FindDataFolder(const QString& programDir);
