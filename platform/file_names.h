#pragma once
// File names match regardless of letter case within their directory, as on the old file
// system, so "CARDS1.BMP" finds "cards1.bmp".

#include <QString>

// The path of the entry of dir whose name equals name ignoring case (an exact match first);
// dir + name when there is none.
QString FindFileNoCase(const QString& dir, const QString& name);

bool FileExistsNoCase(const QString& dir, const QString& name);
